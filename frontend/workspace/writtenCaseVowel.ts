import type { IrabStateId, MorphologyTypeKey, WordClass } from "../grammar/index";
import {
  dammaMark,
  dammatanMark,
  fathaMark,
  fathatanMark,
  harakatMarkPattern,
  kasraMark,
  kasratanMark,
  sukunMark,
} from "../tajwid/marks";

export type WrittenVowel = "dhammah" | "fathah" | "kasrah" | "sukun";

const vowelOfMark: Readonly<Record<string, WrittenVowel>> = {
  [dammatanMark]: "dhammah",
  [dammaMark]: "dhammah",
  [fathatanMark]: "fathah",
  [fathaMark]: "fathah",
  [kasratanMark]: "kasrah",
  [kasraMark]: "kasrah",
  [sukunMark]: "sukun",
  "\u06E1": "sukun", // the Quran script's sukun
};
const letter = /[\u0621-\u063A\u0641-\u064A\u0671]/;

/** The letters of a word, each with the marks written on it. */
export function letterClusters(word: string): { letter: string; marks: string }[] {
  const clusters: { letter: string; marks: string }[] = [];
  for (const char of word) {
    if (letter.test(char)) clusters.push({ letter: char, marks: "" });
    else if (clusters.length > 0 && harakatMarkPattern.test(char)) clusters[clusters.length - 1].marks += char;
  }
  return clusters;
}

const vowelIn = (marks: string): WrittenVowel | undefined => {
  for (const mark of marks) if (vowelOfMark[mark]) return vowelOfMark[mark];
  return undefined;
};

/**
 * The vowel written on a word's last letter, if any. Tanwin of fathah written before
 * a final bare alif or alif maqsura (كِتَابًا, هُدًى) counts as the last letter's.
 */
export function finalWrittenVowel(word: string): WrittenVowel | undefined {
  const clusters = letterClusters(word);
  const last = clusters.at(-1);
  if (!last) return undefined;
  const own = vowelIn(last.marks);
  if (own) return own;
  const before = clusters.at(-2);
  if ((last.letter === "\u0627" || last.letter === "\u0649") && before?.marks.includes(fathatanMark)) return "fathah";
  return undefined;
}

/**
 * The state a written case vowel gives a word of the guessed category, or undefined
 * when the vowel says nothing of its case: the nun of a dual, a sound plural or the
 * five verbs carries a fixed vowel, a maqshur noun shows none, and a kasrah on a verb
 * only keeps two sukuns apart.
 */
export function stateFromWrittenVowel(
  vowel: WrittenVowel | undefined,
  pos: WordClass,
  morphology: MorphologyTypeKey,
  pendingState: IrabStateId | undefined,
): IrabStateId | undefined {
  if (!vowel) return undefined;
  if (pos === "fiil") {
    if (morphology === "fiil_mudhari_shahih") {
      return vowel === "dhammah" ? "marfu" : vowel === "fathah" ? "manshub" : vowel === "sukun" ? "majzum" : undefined;
    }
    return morphology === "fiil_mudhari_mutal" && vowel === "fathah" ? "manshub" : undefined;
  }
  // After a jazm particle a word guessed as a noun is a short verb the guess missed (لَمْ يَدْعُ):
  // the vowel left on it is no case vowel.
  if (pendingState === "majzum") return undefined;
  if (morphology === "mufrad") {
    return vowel === "dhammah" ? "marfu" : vowel === "fathah" ? "manshub" : vowel === "kasrah" ? "majrur" : undefined;
  }
  if (morphology === "jamak_muannats_salim") {
    // The kasrah of a sound feminine plural marks nashab and jarr alike; a pending nashab decides.
    if (vowel === "dhammah") return "marfu";
    if (vowel === "kasrah") return pendingState === "manshub" ? "manshub" : "majrur";
  }
  return undefined;
}
