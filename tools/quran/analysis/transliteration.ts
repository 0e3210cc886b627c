// Reading the corpus's transliterated stems and lemmas letter by letter.

/** Vowels, shadda, sukun, tanwin and the Quranic marks: everything that is not a letter. */
const markCharacters = /[aiuoFNK~^#:@"\[;!\-+%\]]/g;

/** Hamza carriers, the dagger alif, alif wasla, alif maqsura and ta marbuta each folded into one letter. */
const letterFolds: Readonly<Record<string, string>> = {
  ">": "'",
  "<": "'",
  "&": "'",
  "}": "'",
  "`": "A",
  "{": "A",
  Y: "y",
  p: "t",
};

/** The letters of a transliterated text, folded so that a stem and its lemma compare letter for letter. */
export function letterSkeleton(ascii: string): string {
  const letters = ascii
    .replace(/\d+$/, "")
    // A hamza on a tatweel seat is a hamza; the small waw and ya stand for the letters.
    .replace(/_#/g, "'")
    .replace(/,/g, "w")
    .replace(/\./g, "y")
    .replace(markCharacters, "")
    .replace(/_/g, "");
  // Alif with maddah is hamza and alif: fold "ءا" and "آ" together.
  return [...letters].map((ch) => letterFolds[ch] ?? ch).join("").replace(/'A/g, "A");
}

/** The lemma without the digit that separates homographs ("ma`lik2"). */
export function plainLemma(lemma: string | undefined): string {
  return (lemma ?? "").replace(/\d+$/, "");
}

/** The transliterated text without its trailing Quranic marks, so endings can be read. */
export function withoutTrailingMarks(ascii: string): string {
  return ascii.replace(/[:@"\[;,.!\-+%\]^#]+$/, "");
}
