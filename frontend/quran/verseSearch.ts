import { stripHarakat } from "../grammar/stripHarakat";
import type { VerseSearchEntry } from "./types";

export const emptyQueryResultLimit = 40;
export const queryResultLimit = 120;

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
const foldPattern = /[\u0671\u0623\u0625\u0622\u0624\u0626]|[\u0610-\u061A\u0640\u08D3-\u08FF]/g;

/**
 * The text as search compares it: marks removed as `stripHarakat` does, hamza
 * seats and alif wasla folded. A match rule only; what is shown stays as stored.
 */
export function foldForSearch(text: string): string {
  return stripHarakat(text).replace(foldPattern, (char) => foldedLetters[char] ?? "");
}

/** The index with each entry's searched texts prepared once, so a keystroke is one pass of substring tests. */
export interface PreparedVerseIndex {
  readonly entries: readonly VerseSearchEntry[];
  readonly arabic: readonly string[];
  readonly translation: readonly string[];
  readonly surahName: readonly string[];
  readonly reference: readonly string[];
}

const prepared = new WeakMap<readonly VerseSearchEntry[], PreparedVerseIndex>();

export function prepareVerseIndex(entries: readonly VerseSearchEntry[]): PreparedVerseIndex {
  let index = prepared.get(entries);
  if (!index) {
    index = {
      entries,
      arabic: entries.map((entry) => foldForSearch(entry.ar)),
      translation: entries.map((entry) => entry.tr.toLowerCase()),
      surahName: entries.map((entry) => entry.sn.toLowerCase()),
      reference: entries.map((entry) => `${entry.s}:${entry.a}`),
    };
    prepared.set(entries, index);
  }
  return index;
}

/**
 * The entries a query finds, in file order: the first 40 for a blank query,
 * else at most 120 whose translation, Arabic or surah name contains it, or
 * whose "surah:ayah" reference equals it. The query is matched as plain text.
 */
export function searchVerses(index: PreparedVerseIndex | null, query: string): VerseSearchEntry[] {
  if (!index) return [];
  const q = query.trim().toLowerCase();
  if (q === "") return index.entries.slice(0, emptyQueryResultLimit);
  const arabicQuery = foldForSearch(q);
  const hits: VerseSearchEntry[] = [];
  const { entries, arabic, translation, surahName, reference } = index;
  for (let at = 0; at < entries.length && hits.length < queryResultLimit; at += 1) {
    if (
      translation[at].includes(q) ||
      arabic[at].includes(arabicQuery) ||
      surahName[at].includes(q) ||
      reference[at] === q
    ) {
      hits.push(entries[at]);
    }
  }
  return hits;
}
