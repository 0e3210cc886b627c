import { stripHarakat } from "./stripHarakat";

// Letter forms a learner types differently or cannot type: alif wasla and the
// hamza seats fold to their bare letter; marks outside the stripped ranges and
// the tatweel go.
const foldedLetters: Readonly<Record<string, string>> = {
  "\u0671": "\u0627", // ٱ
  "\u0623": "\u0627", // أ
  "\u0625": "\u0627", // إ
  "\u0622": "\u0627", // آ
  "\u0624": "\u0648", // ؤ
  "\u0626": "\u064A", // ئ
};
const arabicFoldPattern = /[\u0671\u0623\u0625\u0622\u0624\u0626]|[\u0610-\u061A\u0640\u08D3-\u08FF]/g;

// The keyboard's apostrophe and the typographic ones that titles and transliterations mix.
const apostrophePattern = /[\u0027\u0060\u00B4\u2018\u2019\u02BB\u02BC\u02BE\u02BF]/g;

/** Arabic as search compares it: marks removed as `stripHarakat` does, hamza seats and alif wasla folded. */
function foldArabicForSearch(text: string): string {
  return stripHarakat(text).replace(arabicFoldPattern, (char) => foldedLetters[char] ?? "");
}

/**
 * Any text as search compares it, on both sides of a match: lower-cased, Arabic
 * folded, every apostrophe form made the keyboard's one. What is shown stays as stored.
 */
export function foldForSearch(text: string): string {
  return foldArabicForSearch(text.toLowerCase()).replace(apostrophePattern, "'");
}

/** The query as search uses it: folded and trimmed; "" when nothing but blanks and marks was typed. */
export function searchNeedle(query: string): string {
  return foldForSearch(query).trim();
}
