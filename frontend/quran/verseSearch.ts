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
  /** Translation, Arabic and surah name joined by a line break: one substring test finds a hit in any of them. */
  readonly searched: readonly string[];
}

// A text box holds no line break, so a query never reaches across two of the joined texts.
const fieldBreak = "\n";

const prepared = new WeakMap<readonly VerseSearchEntry[], PreparedVerseIndex>();

export function prepareVerseIndex(entries: readonly VerseSearchEntry[]): PreparedVerseIndex {
  let index = prepared.get(entries);
  if (!index) {
    const arabic = entries.map((entry) => foldForSearch(entry.ar));
    const translation = entries.map((entry) => foldForSearch(entry.tr));
    const surahName = entries.map((entry) => foldForSearch(entry.sn));
    index = {
      entries,
      arabic,
      translation,
      surahName,
      reference: entries.map((entry) => `${entry.s}:${entry.a}`),
      searched: entries.map((_, at) => translation[at] + fieldBreak + arabic[at] + fieldBreak + surahName[at]),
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
  const { entries, arabic, translation, surahName, reference, searched } = index;
  // A pasted line break could join the end of one text to the start of the next: such a query is tested text by text.
  const contains = q.includes(fieldBreak)
    ? (at: number) => translation[at].includes(q) || arabic[at].includes(q) || surahName[at].includes(q)
    : (at: number) => searched[at].includes(q);
  for (let at = 0; at < entries.length && hits.length < queryResultLimit; at += 1) {
    if (contains(at) || reference[at] === q) hits.push(entries[at]);
  }
  return hits;
}
