import type { WordClass } from "../../../frontend/grammar/types";
import { passiveByVowels } from "../glossary/verbVoice";
import type { QuranSegment, QuranWord } from "../quranWords";

/** What a prefix does to its word, from the corpus's part of speech of the prefix segment. */
export type PrefixKind =
  | "article"
  | "preposition"
  | "coordinating"
  | "resumption"
  | "result"
  | "circumstantial"
  | "supplemental"
  | "cause"
  | "comitative"
  | "vocative"
  | "interrogative"
  | "future"
  | "emphatic"
  | "purpose"
  | "imperative";

/** One written word seen through its segments: the stem that decides its class, and what is attached to it. */
export interface WordFacts {
  readonly text: string;
  readonly segments: readonly QuranSegment[];
  /** The first stem; a word written with two stems ("مِمَّا") is analysed by its first. */
  readonly stem: QuranSegment;
  readonly secondStem?: QuranSegment;
  readonly wordClass: WordClass;
  readonly prefixes: ReadonlyMap<PrefixKind, QuranSegment>;
  readonly pronounSuffixes: readonly QuranSegment[];
  /** The emphatic nun joined to a verb. */
  readonly emphaticNun: boolean;
  /**
   * The states the written ending leaves open where the corpus's own cannot be right (a dual's ya
   * stored as nominative): the word's place in the sentence chooses between them.
   */
  readonly caseFromPlace?: readonly ("marfu" | "manshub" | "majrur")[];
}

// Interrogative and conditional words the corpus files as particles though grammar counts them nouns.
const nounLikeParticleLemmas: ReadonlySet<string> = new Set([
  "man",
  "maA",
  "maA*aA",
  "mahomaA",
  "kayof",
  ">an~aY`",
  ">ayon",
  "mataY`",
  ">ay~aAn",
  ">aY~",
  "kam",
  "Hayov2",
  "{l~a*iY",
  "<i*aA",
]);

const particlePrefixKinds: Readonly<Record<string, PrefixKind>> = {
  resumption: "resumption",
  result: "result",
  circumstantial: "circumstantial",
  supplemental: "supplemental",
  cause: "cause",
  comitative: "comitative",
  vocative: "vocative",
  interrogative: "interrogative",
  equalization: "interrogative",
  future: "future",
};

function prefixKind(segment: QuranSegment): PrefixKind | undefined {
  switch (segment.pos) {
    case "determiner":
      return "article";
    case "preposition":
      return "preposition";
    case "conjunction":
      return "coordinating";
    case "particle":
      return particlePrefixKinds[segment.posx ?? ""];
    case "prefix":
      if (segment.posx === "emphatic") return "emphatic";
      if (segment.posx === "purpose") return "purpose";
      if (segment.posx === "imperative") return "imperative";
      return undefined;
    default:
      return undefined;
  }
}

function wordClassOf(stem: QuranSegment): WordClass {
  // رُبَّ is a particle of jar, here kept from its work by ما (رُّبَمَا); the corpus files it as a noun.
  if (stem.lemma === "r~ub") return "harf";
  switch (stem.pos) {
    case "noun":
    case "adjective":
    case "pronoun":
    case "adverb":
      return "ism";
    case "verb":
      return "fiil";
    case "particle":
      if ((stem.posx === "interrogative" || stem.posx === "conditional") && nounLikeParticleLemmas.has(stem.lemma ?? "")) {
        return "ism";
      }
      return "harf";
    default:
      return "harf";
  }
}

export function wordFacts(word: QuranWord): WordFacts {
  const stems = word.segments.filter((s) => s.component === "main");
  const stem = stems[0] !== undefined && stems[0].voice === undefined && passiveByVowels(stems[0]) ? { ...stems[0], voice: "passive" } : stems[0];
  if (stem === undefined) throw new Error(`the word "${word.text}" has no stem`);
  const prefixes = new Map<PrefixKind, QuranSegment>();
  for (const segment of word.segments) {
    if (segment.component !== "prefix") continue;
    const kind = prefixKind(segment);
    if (kind !== undefined && !prefixes.has(kind)) prefixes.set(kind, segment);
  }
  const suffixes = word.segments.filter((s) => s.component === "suffix");
  return {
    text: word.text,
    segments: word.segments,
    stem,
    secondStem: stems[1],
    wordClass: wordClassOf(stem),
    prefixes,
    pronounSuffixes: suffixes.filter((s) => s.pos === "pronoun"),
    emphaticNun: suffixes.some((s) => s.pos === "prefix" && s.posx === "emphatic"),
  };
}

/**
 * مَا that only strengthens the word before it, which the corpus files as a relative: after إِذَا (إِذَا مَا
 * غَضِبُوا۟), after قَلِيلًا (قَلِيلًا مَّا تَشْكُرُونَ) and after أَيْنَ where no sentence it could be the subject of
 * follows (أَيْنَ مَا كُنتُمْ, not أَيْنَ مَا كُنتُمْ تَعْبُدُونَ). It is a particle of no place in the sentence.
 */
export function withRedundantMa(words: readonly WordFacts[]): WordFacts[] {
  return words.map((word, i) => {
    const before = words[i - 1];
    if (before === undefined || word.stem.lemma !== "maA" || word.prefixes.size > 0 || word.pronounSuffixes.length > 0) return word;
    const lemmaBefore = before.stem.lemma;
    const after = words[i + 1];
    const asksWhereOf = lemmaBefore === ">ayon" && after?.stem.lemma === "kaAna" && words[i + 2]?.wordClass === "fiil";
    const redundant = lemmaBefore === "<i*aA" || (lemmaBefore === "qaliyl" && /F/.test(before.stem.ascii)) || (lemmaBefore === ">ayon" && !asksWhereOf);
    if (!redundant) return word;
    const stem: QuranSegment = { ...word.stem, pos: "particle", posx: "supplemental" };
    return { ...word, stem, segments: word.segments.map((s) => (s === word.stem ? stem : s)), wordClass: "harf" };
  });
}
