import { foldForSearch, searchNeedle } from "../grammar/searchFold";
import type { VerseSearchEntry } from "./types";

export const emptyQueryResultLimit = 40;
export const queryResultLimit = 120;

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
      translation: entries.map((entry) => foldForSearch(entry.tr)),
      surahName: entries.map((entry) => foldForSearch(entry.sn)),
      reference: entries.map((entry) => `${entry.s}:${entry.a}`),
    };
    prepared.set(entries, index);
  }
  return index;
}

/**
 * The entries a query finds, in file order: the first 40 for a query with
 * nothing but blanks and marks, else at most 120 whose translation, Arabic or
 * surah name contains it, or whose "surah:ayah" reference equals it. Both
 * sides are folded alike (marks, alif forms, apostrophes); the query is plain text.
 */
export function searchVerses(index: PreparedVerseIndex | null, query: string): VerseSearchEntry[] {
  if (!index) return [];
  const q = searchNeedle(query);
  if (q === "") return index.entries.slice(0, emptyQueryResultLimit);
  const hits: VerseSearchEntry[] = [];
  const { entries, arabic, translation, surahName, reference } = index;
  for (let at = 0; at < entries.length && hits.length < queryResultLimit; at += 1) {
    if (
      translation[at].includes(q) ||
      arabic[at].includes(q) ||
      surahName[at].includes(q) ||
      reference[at] === q
    ) {
      hits.push(entries[at]);
    }
  }
  return hits;
}
