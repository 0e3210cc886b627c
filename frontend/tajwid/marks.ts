/**
 * Vowel and Quranic marks: the ranges the grammar model's mark stripping removes.
 * A code point of this class that follows a base belongs to that base's cluster.
 */
export const harakatMarkPattern = /[\u064B-\u065F\u0670\u06D6-\u06ED]/u;

/** A whole base that is one small pause sign, END OF AYAH or START OF RUB EL HIZB. */
export const waqfSignPattern = /^[\u06D6-\u06DE]$/u;

/** The same class as `harakatMarkPattern`, by number, for the segmentation's inner loop. */
export function isHarakatMarkCodePoint(cp: number): boolean {
  return (cp >= 0x064b && cp <= 0x065f) || cp === 0x0670 || (cp >= 0x06d6 && cp <= 0x06ed);
}

/** The same class as `waqfSignPattern`, by number. */
export function isWaqfSignCodePoint(cp: number): boolean {
  return cp >= 0x06d6 && cp <= 0x06de;
}

export const fathaMark = "\u064E";
export const dammaMark = "\u064F";
export const kasraMark = "\u0650";
export const fathatanMark = "\u064B";
export const dammatanMark = "\u064C";
export const kasratanMark = "\u064D";
export const shaddaMark = "\u0651";
export const sukunMark = "\u0652";
export const maddahMark = "\u0653";
export const daggerAlefMark = "\u0670";
/** Small high rounded zero: the letter is written but never read. */
export const sifrMustadirMark = "\u06DF";
/** Small high upright rectangular zero: an alif read only in pause. */
export const sifrMustathilMark = "\u06E0";
/** Small high meem (isolated form): the iqlab sign. */
export const smallMeemMark = "\u06E2";
/** Small waw: the silah of the pronoun ha. */
export const smallWawMark = "\u06E5";
/** Small yeh: the silah of the pronoun ha. */
export const smallYehMark = "\u06E6";
/** Hamza above as a mark: on a tatweel it is a hamza letter of its own (خَطِيٓـَٔةٌ). */
export const hamzaAboveMark = "\u0654";
export const hamzaBelowMark = "\u0655";
/** Small high seen written on a letter: the sakt, a breathless pause (مَنْ ۜ رَاقٍ). */
export const smallHighSeenMark = "\u06DC";
/** Small high noon: a nun sakin not written as a letter (نُۨجِى). */
export const smallHighNoonMark = "\u06E8";

/** Sukun, shadda and maddah are not vowels. */
export const vowelMarks: readonly string[] = [
  fathaMark,
  dammaMark,
  kasraMark,
  fathatanMark,
  dammatanMark,
  kasratanMark,
];

export function containsMark(marks: string, mark: string): boolean {
  return marks.includes(mark);
}

/** Contains one of `vowelMarks` (U+064B–U+0650). */
export function hasVowel(marks: string): boolean {
  for (let i = 0; i < marks.length; i++) {
    const code = marks.charCodeAt(i);
    if (code >= 0x064b && code <= 0x0650) return true;
  }
  return false;
}

/** Contains fathatan, dammatan or kasratan (U+064B–U+064D). */
export function hasTanwin(marks: string): boolean {
  for (let i = 0; i < marks.length; i++) {
    const code = marks.charCodeAt(i);
    if (code >= 0x064b && code <= 0x064d) return true;
  }
  return false;
}

/** One bit per mark the rules test, so a cluster's marks are read once per analysis. */
export const markBit = {
  fatha: 1 << 0,
  damma: 1 << 1,
  kasra: 1 << 2,
  fathatan: 1 << 3,
  dammatan: 1 << 4,
  kasratan: 1 << 5,
  shadda: 1 << 6,
  sukun: 1 << 7,
  maddah: 1 << 8,
  daggerAlef: 1 << 9,
  sifrMustadir: 1 << 10,
  sifrMustathil: 1 << 11,
  smallMeem: 1 << 12,
  smallWaw: 1 << 13,
  smallYeh: 1 << 14,
  hamzaAbove: 1 << 15,
  hamzaBelow: 1 << 16,
  smallHighSeen: 1 << 17,
  smallHighNoon: 1 << 18,
} as const;

export const tanwinBits = markBit.fathatan | markBit.dammatan | markBit.kasratan;
export const vowelBits = markBit.fatha | markBit.damma | markBit.kasra | tanwinBits;

const markBitPairs: readonly (readonly [string, number])[] = [
  [fathaMark, markBit.fatha],
  [dammaMark, markBit.damma],
  [kasraMark, markBit.kasra],
  [fathatanMark, markBit.fathatan],
  [dammatanMark, markBit.dammatan],
  [kasratanMark, markBit.kasratan],
  [shaddaMark, markBit.shadda],
  [sukunMark, markBit.sukun],
  [maddahMark, markBit.maddah],
  [daggerAlefMark, markBit.daggerAlef],
  [sifrMustadirMark, markBit.sifrMustadir],
  [sifrMustathilMark, markBit.sifrMustathil],
  [smallMeemMark, markBit.smallMeem],
  [smallWawMark, markBit.smallWaw],
  [smallYehMark, markBit.smallYeh],
  [hamzaAboveMark, markBit.hamzaAbove],
  [hamzaBelowMark, markBit.hamzaBelow],
  [smallHighSeenMark, markBit.smallHighSeen],
  [smallHighNoonMark, markBit.smallHighNoon],
];

// Every mark lies in U+064B–U+06ED: a flat table over that range, zero for marks the rules do not test.
const firstMarkCode = 0x064b;
const bitByCode = new Uint32Array(0x06ed - firstMarkCode + 1);
for (const [mark, bit] of markBitPairs) bitByCode[mark.charCodeAt(0) - firstMarkCode] = bit;

/** The `markBit` of one mark code unit of `harakatMarkPattern`; 0 for marks the rules do not test. */
export function markBitOfCode(code: number): number {
  return bitByCode[code - firstMarkCode] ?? 0;
}

/** The `markBit` set of a marks text; marks the rules do not test add nothing. */
export function markBits(marks: string): number {
  let bits = 0;
  for (let i = 0; i < marks.length; i++) bits |= bitByCode[marks.charCodeAt(i) - firstMarkCode] ?? 0;
  return bits;
}
