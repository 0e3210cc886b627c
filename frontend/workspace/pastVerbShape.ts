import { alifLetter, alifWaslaLetter } from "../tajwid/letters";
import { dammaMark, fathaMark, kasraMark, shaddaMark, sukunMark } from "../tajwid/marks";
import { letterClusters } from "./writtenCaseVowel";

const alifMaqsuraLetter = "\u0649";
const quranSukunMark = "\u06E1";
const tanwinMarks = /[\u064B-\u064D]/u;

/**
 * One letter of a vocalised word as a shape sign: a fatha, kasra or dhammah
 * (upper case when doubled), a sukun, the opening alif of a hamzat al-wasl,
 * a bare alif or alif maqsura standing for a long vowel, or "?" for anything
 * else (a bare letter, a tanwin).
 */
function shapeSign(letter: string, marks: string, isFirst: boolean): string {
  if (tanwinMarks.test(marks)) return "?";
  if (letter === alifWaslaLetter) return "W";
  const doubled = marks.includes(shaddaMark);
  if (marks.includes(sukunMark) || marks.includes(quranSukunMark)) return "o";
  if (marks.includes(fathaMark)) return doubled ? "A" : "a";
  if (marks.includes(kasraMark)) return isFirst && letter === alifLetter ? "W" : doubled ? "I" : "i";
  if (marks.includes(dammaMark)) return doubled ? "U" : "u";
  if (letter === alifLetter) return isFirst ? "W" : "L";
  if (letter === alifMaqsuraLetter) return "L";
  return "?";
}

// The vowel shapes of the past tense, active and the common passives: each letter
// by its sign, the root letters and the added ones alike.
const pastVerbShapes: readonly RegExp[] = [
  /^a[aiu]a$/u, // كَتَبَ عَلِمَ كَرُمَ
  /^aLa$/u, // قَالَ جَاءَ
  /^aA$/u, // مَدَّ
  /^aaL$/u, // دَعَا رَمَى
  /^aA[aL]$/u, // عَلَّمَ سَمَّى
  /^aLaa$/u, // قَاتَلَ
  /^aoa[aL]$/u, // أَكْرَمَ دَحْرَجَ أَعْطَى
  /^aaA[aL]$/u, // تَعَلَّمَ تَزَكَّى
  /^aaLa[aL]$/u, // تَوَاصَلَ تَوَاصَى
  /^Wo(aaa|aLa|aA|aaL)$/u, // اِنْكَسَرَ اِجْتَمَعَ اِخْتَارَ اِحْمَرَّ اِهْتَدَى
  /^Woao(aa|aL)$/u, // اِسْتَخْرَجَ اِسْتَغْنَى
  /^WoaaLa$/u, // اِسْتَقَامَ
  /^uia$/u, // كُتِبَ
  /^uoia$/u, // أُكْرِمَ
];

/**
 * Whether the vowels written on a word fit a verb in the past tense (كَتَبَ،
 * جَاءَ، أَكْرَمَ، اِسْتَخْرَجَ). Only a fully vocalised word can fit; the article
 * or a tanwin rules it out.
 */
export function fitsPastVerb(word: string): boolean {
  const clusters = letterClusters(word);
  if (clusters.length < 2) return false;
  const shape = clusters.map(({ letter, marks }, index) => shapeSign(letter, marks, index === 0)).join("");
  // The article: an opening alif without a kasrah, then a lam with no vowel of its own.
  const [first, second] = clusters;
  if (shape[0] === "W" && !first.marks.includes(kasraMark) && second.letter === "\u0644" && shape[1] !== "a") return false;
  return pastVerbShapes.some((pattern) => pattern.test(shape));
}
