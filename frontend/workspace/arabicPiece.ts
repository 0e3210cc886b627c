// Arabic letters proper: hamza to ghain, fa to ya, alif wasla and the extended letters.
// Marks, tatweel and the Arabic-Indic digits are not letters.
const arabicLetter = /[\u0621-\u063A\u0641-\u064A\u066E-\u066F\u0671-\u06D3\u06D5\u06EE-\u06EF\u06FA-\u06FC\u06FF]/;

/** Whether a piece of typed text is an Arabic word at all: it holds at least one Arabic letter. */
export function isArabicPiece(text: string): boolean {
  return arabicLetter.test(text);
}

/**
 * Whether a typed text holds anything to analyse: a letter or a digit of any script.
 * Punctuation, symbols and marks alone would give an entry without a word.
 */
export function holdsWord(text: string): boolean {
  return /[\p{L}\p{N}]/u.test(text);
}
