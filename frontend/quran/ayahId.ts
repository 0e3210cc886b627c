import { surahAyahCounts } from "./surahAyahCounts";

/** "q{surah}-{ayah}" in decimal without leading zeros, e.g. "q2-255". */
export function ayahIdOf(surahNumber: number, ayahNumber: number): string {
  return `q${surahNumber}-${ayahNumber}`;
}

const ayahIdPattern = /^q(\d+)-(\d+)$/;

/** Whether a text is written as an ayah id, whether or not that ayah exists. */
export const hasAyahIdForm = (id: string): boolean => ayahIdPattern.test(id);

/**
 * The surah and ayah an ayah id names, or null for any other text (the corpus ids among the
 * bookmarks) and for an id that names no ayah: a surah past 114, an ayah past its surah's end,
 * or a number written other than the page writes it.
 */
export function parseAyahId(id: string): { readonly surahNumber: number; readonly ayahNumber: number } | null {
  const match = ayahIdPattern.exec(id);
  if (!match) return null;
  const surahNumber = Number(match[1]);
  const ayahNumber = Number(match[2]);
  const count = surahAyahCounts[surahNumber - 1];
  if (count === undefined || ayahNumber < 1 || ayahNumber > count) return null;
  return ayahIdOf(surahNumber, ayahNumber) === id ? { surahNumber, ayahNumber } : null;
}
