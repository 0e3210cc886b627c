// Followers: the word a conjunct, a na'at or a badal follows, and how the follower takes its state.
import type { IrabStateId } from "../../../../frontend/grammar/types";
import type { PositionRoleId } from "../positionRoles";
import { zharafLemmas } from "../lexicalSets";
import { plainLemma, withoutTrailingMarks } from "../transliteration";
import type { WordFacts } from "../wordFacts";
import { hasTanwin, isAdjectival, isDefinite } from "../wordTraits";
import { positionState, type AnalysedWord } from "./analysedWord";
import { setNoun, type AyahState } from "./ayahState";
import { indefiniteAt } from "./wordPlace";

/** A word standing inside the complement of a construct: a mudhaf ilaih, or a follower of one. */
function insideComplement(ayah: AyahState, k: number): boolean {
  const { out } = ayah;
  for (let at: number | undefined = k, depth = 0; at !== undefined && depth < 8; depth++) {
    const word: AnalysedWord = out[at];
    if (word.role === "mudhaf_ilaih") return true;
    if (word.follows === undefined) return false;
    at = word.link;
  }
  return false;
}

/**
 * The noun a word joined by a conjunction follows: the nearest earlier noun, in `state` where
 * given, that is not itself a na'at, badal or taukid or annexed to one (their head comes first).
 * A conjunct that is itself the first of a construct is joined to a first of a construct, not to
 * the complement before it (بُيُوتِ ءَابَآئِكُمْ أَوْ بُيُوتِ أُمَّهَٰتِكُمْ).
 */
export function conjunctHead(ayah: AyahState, i: number, state?: IrabStateId, strict = false): { word: AnalysedWord; index?: number } | undefined {
  const { words, carry, out } = ayah;
  const facts = words[i];
  const next = words[i + 1];
  const ownConstruct =
    !facts.prefixes.has("article") &&
    facts.pronounSuffixes.length === 0 &&
    !hasTanwin(facts) &&
    next !== undefined &&
    next.wordClass === "ism" &&
    !next.prefixes.has("preposition") &&
    next.stem.case === "genitive" &&
    !isAdjectival(next);
  // A pronoun in a clause between (وَصِيَّةٍ يُوصِى بِهَآ أَوْ دَيْنٍ) is passed over for a noun, where there is one.
  for (const pronouns of strict ? [false] : [false, true]) {
    for (let k = i - 1; k >= 0; k--) {
      const w = out[k];
      if (w.facts.wordClass === "fiil" && k < i - 6) break;
      if (w.facts.wordClass !== "ism") continue;
      if (!pronouns && w.facts.stem.pos === "pronoun" && w.facts.stem.posx === "personal") continue;
      // The one called and the noun that names it are not joined to (يَٰٓأَيُّهَا ٱلنَّاسُ ... وَأُنثَىٰ).
      if (strict && (w.role === "munada" || out[w.link ?? -1]?.role === "munada")) continue;
      // An adverb is joined only to an adverb, even after a preposition (رَحْمَةً مِّنْ عِندِنَا وَذِكْرَىٰ).
      if ((w.role === "zharaf" || w.facts.stem.pos === "adverb" || zharafLemmas.has(plainLemma(w.facts.stem.lemma)) || plainLemma(w.facts.stem.lemma) === "Eind") && facts.stem.pos !== "adverb") continue;
      // A na'at or taukid is passed over for its noun; a badal stands for its matbu' and is joined to itself (هَٰرُوتَ وَمَٰرُوتَ).
      // A taukid of a verb's own pronoun (وُعِدْنَا نَحْنُ وَءَابَآؤُنَا) stands for that pronoun and is joined to.
      // A describing word joined to another (صَغِيرَةً وَلَا كَبِيرَةً) is joined to that one.
      if (((w.follows === "naat" && !isAdjectival(facts)) || (w.follows === "taukid" && out[w.link ?? -1]?.facts.wordClass !== "fiil")) && w.link !== undefined) continue;
      if (w.role === "mudhaf_ilaih" && w.link !== undefined && (out[w.link].follows === "naat" || out[w.link].follows === "taukid")) continue;
      if (ownConstruct && insideComplement(ayah, k)) continue;
      const position = positionState(w);
      if (state === undefined ? position !== undefined && position !== "mabni" && position !== "majzum" : position === state) {
        // A definite word is not joined to the indefinite one a restriction names, but to the definite one before it
        // (وَمَا جَعَلْنَا ٱلرُّءْيَا … إِلَّا فِتْنَةً لِّلنَّاسِ وَٱلشَّجَرَةَ).
        if (state !== undefined && isDefinite(facts) && !isDefinite(w.facts) && plainLemma(words[k - 1]?.stem.lemma ?? "") === "<il~aA") {
          const before = out.slice(0, k - 1).findLastIndex((o) => o.facts.wordClass === "ism" && o.facts.stem.pos !== "pronoun" && o.follows === undefined && positionState(o) === state && isDefinite(o.facts));
          if (before >= 0) return { word: out[before], index: before };
        }
        return { word: w, index: k };
      }
    }
  }
  const last = carry.lastNoun;
  if (i <= 3 && last && (state === undefined || positionState(last.word) === state)) return { word: last.word };
  return undefined;
}

/** What an indeclinable word after a conjunction is joined to: the same relative before it ("بِمَآ أُنزِلَ إِلَيْكَ وَمَآ أُنزِلَ"), else the nearest noun. */
export function indeclinableConjunctHead(ayah: AyahState, i: number): { word: AnalysedWord; index?: number } | undefined {
  const { words, out } = ayah;
  const stem = words[i].stem;
  if (stem.pos === "pronoun" && stem.posx !== "personal" && stem.posx !== "demonstrative") {
    for (let k = i - 1; k >= 0; k--) {
      const other = words[k];
      if (other.stem.lemma === stem.lemma || other.secondStem?.lemma === stem.lemma) return { word: out[k], index: k };
    }
  }
  return conjunctHead(ayah, i);
}

const cutOffAdverb = (w: AnalysedWord) =>
  ["qabol", "baEod"].includes(plainLemma(w.facts.stem.lemma)) && w.facts.pronounSuffixes.length === 0 && /u$/.test(withoutTrailingMarks(w.facts.stem.ascii));

/** The nearest earlier noun standing in `state`, in this ayah or carried from the one before. */
export function nearestInState(ayah: AyahState, state: IrabStateId, before: number): { word: AnalysedWord; index?: number } | undefined {
  const { words, carry, out } = ayah;
  for (let k = before - 1; k >= 0; k--) {
    const w = out[k];
    // An adverb is joined only to an adverb.
    // So is قَبْلُ or بَعْدُ cut off from its complement, though a preposition makes it majrur.
    const adverb = (w.role === "zharaf" || cutOffAdverb(w)) && words[before]?.stem.pos !== "adverb";
    if (w.facts.wordClass === "ism" && positionState(w) === state && !adverb) return { word: w, index: k };
    if (w.facts.wordClass === "fiil" && k < before - 6) break;
  }
  const last = carry.lastNoun;
  if (before <= 3 && last && positionState(last.word) === state) return { word: last.word };
  return undefined;
}

/** Makes `w` follow `matbu` as a ma'thuf (through `via`), a na'at or a badal, in its position. */
export function follow(w: AnalysedWord, how: "athaf" | "naat" | "badal", matbu: { word: AnalysedWord; index?: number } | undefined, via?: string) {
  w.follows = how;
  const name = matbu ? (matbu.index === undefined ? `${matbu.word.facts.text} pada ayat sebelumnya` : matbu.word.facts.text) : undefined;
  const position = matbu ? positionState(matbu.word) : undefined;
  let relation: string;
  if (how === "athaf") {
    relation = name
      ? `Ma'thuf: mengikuti i'rab ${name} melalui huruf 'athaf ${via ?? ""}`.trim()
      : `Ma'thuf melalui huruf 'athaf ${via ?? ""}; i'rabnya mengikuti kata yang di-'athaf-i`;
  } else if (how === "naat") {
    relation = `Na'at (sifat) yang mengikuti i'rab ${name ?? "kata sebelumnya"}`;
  } else {
    relation = `Badal yang mengikuti i'rab ${name ?? "kata sebelumnya"}`;
  }
  const role: PositionRoleId = how === "athaf" ? "mathuf" : how === "badal" ? "badal" : "naat";
  setNoun(w, role, position === "mabni" || position === "majzum" ? undefined : position, relation, matbu?.index);
}

/**
 * Can the relative describe the noun: ٱلَّذِينَ only a plural (or a collective), ٱلَّذِى only a masculine
 * singular, ٱلَّتِى a feminine, a collective or a plural of things?
 */
export function relativeAgrees(relative: WordFacts, noun: WordFacts): boolean {
  const rnu = relative.stem.nu ?? "s";
  const nnu = noun.stem.nu ?? "s";
  // The name of God, a name, or one person: never described by a plural.
  const one = noun.stem.posx === "proper" || plainLemma(noun.stem.lemma) === "{ll~ah";
  if (rnu === "p") return !one && nnu !== "d";
  if (rnu === "d") return nnu === "d";
  // The name of God is no feminine's (سُنَّةَ ٱللَّهِ ٱلَّتِى).
  if (relative.stem.gn === "f") return !(one && (noun.stem.gn === "m" || plainLemma(noun.stem.lemma) === "{ll~ah"));
  return !(noun.stem.gn === "f" && nnu === "s");
}

/** The indefinite noun right before a jar-majrur that ends just before word `i`. */
export function describedAcrossJar(ayah: AyahState, i: number): number | undefined {
  const { out } = ayah;
  let k = i - 1;
  if (out[k] === undefined) return undefined;
  if (out[k].role === "mudhaf_ilaih" && out[k - 1]?.role === "ism_majrur") k -= 1;
  if (out[k]?.role === "ism_majrur") {
    if (out[k].facts.prefixes.has("preposition")) k -= 1;
    else if (out[k - 1]?.facts.stem.pos === "preposition") k -= 2;
    else return undefined;
  } else if (out[k].facts.stem.pos === "preposition" && out[k].facts.pronounSuffixes.length > 0) {
    k -= 1;
  } else {
    return undefined;
  }
  const noun = out[k];
  if (noun === undefined || noun.facts.wordClass !== "ism" || !indefiniteAt(ayah, k) || noun.facts.stem.pos === "pronoun") return undefined;
  return k;
}
