import type { MorphologyTypeKey } from "../../../frontend/grammar/types";
import type { QuranSegment } from "../quranWords";
import { letterSkeleton, plainLemma, withoutTrailingMarks } from "./transliteration";
import type { WordFacts } from "./wordFacts";

/** A word's category and whether words of its kind change their ending at all. */
export interface WordCategory {
  readonly morphology: MorphologyTypeKey;
  /** False for the indeclinable kinds; a declinable word may still stand indeclinable in context. */
  readonly declinable: boolean;
}

/** Nouns known to be diptotes, by `diptoteKey`; built from the whole text before any word is analysed. */
export type DiptoteLexicon = ReadonlySet<string>;

// The corpus writes the lemma of "father" as ">abN".
const fiveNounLemmas: ReadonlySet<string> = new Set([">ab", ">abN", ">ax", "*uw", "fuw", "Ham"]);
const dualDemonstrativeLemmas: ReadonlySet<string> = new Set(["ha`*a`n", "ha`tayon", "*a`nik"]);
const adverbialQuestionLemmas: ReadonlySet<string> = new Set([
  "kayof",
  ">an~aY`",
  ">ayon",
  "mataY`",
  ">ay~aAn",
  "Hayov2",
  "<i*aA",
]);
const weakLetters = /[wyY]$/;

export function diptoteKey(stem: QuranSegment): string {
  return `${plainLemma(stem.lemma)}|${stem.pos}|${stem.nu ?? ""}|${stem.gn ?? ""}`;
}

function hasTanwin(stem: QuranSegment): boolean {
  return /[FNK]/.test(stem.ascii);
}

function hasFirstPersonSingularSuffix(facts: WordFacts): boolean {
  return facts.pronounSuffixes.some((s) => s.ps === "1" && s.nu === "s");
}

/** Sound masculine plurals, the words joined to them ("عَالَمِينَ") included. */
function isSoundMasculinePlural(stem: QuranSegment): boolean {
  if (stem.nu !== "p" || stem.gn === "f") return false;
  const word = letterSkeleton(stem.ascii).replace(/A$/, "");
  const lemma = letterSkeleton(plainLemma(stem.lemma));
  if (!/(wn|yn|w|y)$/.test(word)) return false;
  // The corpus gives some plurals their own plural lemma ("m~uhotaduwn"), and "عَالَمِينَ" is one.
  if (/(wn|yn)$/.test(lemma) && word === lemma) return true;
  const bases = [lemma, lemma.replace(/[wyA]$/, ""), lemma.replace(/(wn|yn)$/, "")];
  return bases.some((base) => ["wn", "yn", "w", "y"].some((ending) => word === base + ending));
}

function isSoundFemininePlural(stem: QuranSegment): boolean {
  return stem.nu === "p" && stem.gn === "f" && /At$/.test(letterSkeleton(stem.ascii));
}

/** A noun ending in a fixed alif: the lemma ends in one and the stem shows no case vowel after it. */
function isMaqshur(stem: QuranSegment): boolean {
  const lemma = plainLemma(stem.lemma);
  // "أَيُّهَا" ends in the particle ha of calling, not in a fixed alif.
  if (lemma === ">ay~uhaA") return false;
  // ٱلْمُهْتَدِى، مُخْزِى: the corpus writes a weak root's ya after kasrah as Y too; that ya is a manqush's.
  if (!/(Y|Y`|aA)$/.test(lemma) || (/iY$/.test(lemma) && weakLetters.test(stem.root ?? ""))) return false;
  return /(Y|Y`|A)$/.test(withoutTrailingMarks(stem.ascii));
}

/**
 * A noun ending in a fixed ya after kasrah, from a root whose last letter is weak. A broken plural is
 * one too where it ends so (أَيْدِى، ٱلْجَوَارِ); a dual and a sound plural never are.
 */
function isManqush(stem: QuranSegment): boolean {
  if (stem.nu === "d") return false;
  const lemma = plainLemma(stem.lemma);
  const root = stem.root ?? "";
  if (!weakLetters.test(root)) return false;
  if (stem.nu !== "p" && /i[yY]$/.test(lemma)) return true;
  const written = withoutTrailingMarks(stem.ascii);
  // ٱلزَّانِى، أَيْدِيهِمْ: the ya written after the middle radical's kasrah, whatever the corpus's lemma keeps.
  if (root.length === 3 && (written.endsWith(`${root[1]}iy`) || written.endsWith(`${root[1]}iY`) || written.endsWith(`${root[1]}~iy`))) return true;
  if (stem.tense === "participle" && stem.voice !== "passive" && /[yY]i$/.test(written)) return true; // لَمُحْىِ ٱلْمَوْتَىٰ
  // بَاغٍ، عَادٍ، مُفْتَرٍ، ٱلدَّاعِ: the ya fell before the tanwin of kasrah or in writing, whatever the corpus's lemma
  // keeps; the alif of فَاعِل or a participle's pattern tells it from a noun that lost its last radical for good (يَدٍ، دَمٍ، أَخٍ).
  // The weak radical written after the middle one (صِنْوَانٍ) makes the last letter a suffix's.
  const stemLetters = written.slice(0, -1);
  return (
    root.length === 3 &&
    /[Ki]$/.test(written) &&
    stemLetters.endsWith(root[1]) &&
    !stemLetters.slice(stemLetters.indexOf(root[1])).includes(root[2]) &&
    (stemLetters.endsWith(`A${root[1]}`) || stem.tense === "participle")
  );
}

function isFiveNoun(facts: WordFacts): boolean {
  const stem = facts.stem;
  if (!fiveNounLemmas.has(plainLemma(stem.lemma)) || stem.nu === "d" || stem.nu === "p") return false;
  if (hasFirstPersonSingularSuffix(facts)) return false;
  return /(uw|aA|iy|iY)$/.test(withoutTrailingMarks(stem.ascii));
}

function nounCategory(facts: WordFacts, diptotes: DiptoteLexicon): MorphologyTypeKey {
  const stem = facts.stem;
  if (stem.nu === "d") return "mutsanna";
  // Written with alif maqsurah after fathah, a noun hides its case in all three states, a broken plural
  // (ٱلْيَتَٰمَىٰ، ٱلْقَتْلَى) as much as any.
  if (/[aF]Y`?$/.test(withoutTrailingMarks(stem.ascii))) return "isim_maqshur";
  if (isSoundMasculinePlural(stem)) return "jamak_mudzakkar_salim";
  if (isSoundFemininePlural(stem)) return "jamak_muannats_salim";
  if (isFiveNoun(facts)) return "asmaul_khamsah";
  if (isMaqshur(stem)) return "isim_maqshur";
  if (hasFirstPersonSingularSuffix(facts)) return "mudhaf_ya_mutakallim";
  if (isManqush(stem)) return "isim_manqush";
  const bare = !facts.prefixes.has("article") && facts.pronounSuffixes.length === 0 && !hasTanwin(stem);
  // In the genitive the ending settles it; elsewhere the diptote lexicon does.
  if (bare && diptotes.has(diptoteKey(stem))) {
    if (stem.case !== "genitive" || /a$/.test(withoutTrailingMarks(stem.ascii))) return "mamnu_minash_sharf";
  }
  return stem.nu === "p" ? "jamak_taksir" : "mufrad";
}

function nounLikeCategory(facts: WordFacts, diptotes: DiptoteLexicon): WordCategory {
  const stem = facts.stem;
  const lemma = plainLemma(stem.lemma);
  if (stem.pos === "pronoun") {
    if (stem.posx === "personal") return { morphology: "mabni_dhamir", declinable: false };
    if (stem.posx === "demonstrative") {
      return dualDemonstrativeLemmas.has(lemma)
        ? { morphology: "mutsanna", declinable: true }
        : { morphology: "mabni_isyarah", declinable: false };
    }
    return stem.nu === "d"
      ? { morphology: "mutsanna", declinable: true }
      : { morphology: "mabni_maushul", declinable: false };
  }
  // The corpus sometimes files "كَيْفَ" and "أَنَّىٰ" as declinable nouns; they are fixed on fathah.
  if (stem.pos === "noun" && (lemma === "kayof" || lemma === ">an~aY`")) return { morphology: "mabni_zarf", declinable: false };
  if (stem.pos === "particle") {
    if (lemma === ">aY~" && stem.case) return { morphology: "mufrad", declinable: true };
    if (adverbialQuestionLemmas.has(lemma)) return { morphology: "mabni_zarf", declinable: false };
    return { morphology: "mabni_maushul", declinable: false };
  }
  if (stem.pos === "adverb" && !stem.case) return { morphology: "mabni_zarf", declinable: false };
  if (!stem.case) return { morphology: "mufrad", declinable: false };
  return { morphology: nounCategory(facts, diptotes), declinable: true };
}

/** The verb takes one of the five-verb endings: dual, masculine plural of the 2nd or 3rd person, or "you" feminine. */
export function isFiveVerb(stem: QuranSegment): boolean {
  if (stem.nu === "d") return true;
  if (stem.nu === "p" && stem.gn !== "f" && stem.ps !== "1") return true;
  return stem.ps === "2" && stem.gn === "f" && stem.nu === "s";
}

function verbCategory(facts: WordFacts): WordCategory {
  const stem = facts.stem;
  if (stem.tense === "perfect") return { morphology: "fiil_madhi", declinable: false };
  if (stem.tense === "imperative") return { morphology: "fiil_amr", declinable: false };
  const five = isFiveVerb(stem);
  const morphology: MorphologyTypeKey = five
    ? "afalul_khamsah"
    : weakLetters.test(stem.root ?? "")
      ? "fiil_mudhari_mutal"
      : "fiil_mudhari_shahih";
  // The feminine plural nun, and the emphatic nun joined straight to the verb, fix its ending.
  const feminineNun = stem.nu === "p" && stem.gn === "f" && stem.ps !== "1";
  return { morphology, declinable: !feminineNun && !(facts.emphaticNun && !five) };
}

/** Particles that govern: prepositions, inna and its sisters, and the particles of the subjunctive and jussive. */
function particleGoverns(facts: WordFacts): boolean {
  const stem = facts.stem;
  const lemma = plainLemma(stem.lemma);
  if (stem.pos === "preposition") return true;
  if (stem.sp === "<in~") return facts.secondStem?.posx !== "preventive";
  if (stem.sp === "kaAn") return true;
  if (stem.posx === "negative") return lemma === "lam" || lemma === "lan";
  if (stem.posx === "prohibition" || stem.posx === "vocative") return true;
  if (stem.posx === "conditional") return lemma === "<in" || lemma === "<im~aA";
  if (stem.posx === "subordinating") return lemma === ">an" || lemma === "kaY";
  return false;
}

export function wordCategory(facts: WordFacts, diptotes: DiptoteLexicon): WordCategory {
  switch (facts.wordClass) {
    case "ism":
      return nounLikeCategory(facts, diptotes);
    case "fiil":
      return verbCategory(facts);
    default:
      return { morphology: particleGoverns(facts) ? "harf_amil" : "harf_ghairu_amil", declinable: false };
  }
}

/**
 * The diptotes of the text: a noun seen bare (no article, no suffix, no tanwin) in the
 * genitive with fathah, and never with tanwin anywhere.
 */
export function buildDiptoteLexicon(words: Iterable<WordFacts>): DiptoteLexicon {
  const seenDiptote = new Set<string>();
  const seenTanwin = new Set<string>();
  for (const facts of words) {
    const stem = facts.stem;
    if (facts.wordClass !== "ism" || (stem.pos !== "noun" && stem.pos !== "adjective") || !stem.case) continue;
    const key = diptoteKey(stem);
    if (hasTanwin(stem)) {
      seenTanwin.add(key);
      continue;
    }
    const base = nounCategory(facts, new Set());
    if (base !== "mufrad" && base !== "jamak_taksir") continue;
    const bare = !facts.prefixes.has("article") && facts.pronounSuffixes.length === 0;
    if (bare && stem.case === "genitive" && /a$/.test(withoutTrailingMarks(stem.ascii))) seenDiptote.add(key);
  }
  return new Set([...seenDiptote].filter((key) => !seenTanwin.has(key)));
}
