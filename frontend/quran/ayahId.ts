/** "q{surah}-{ayah}" in decimal without leading zeros, e.g. "q2-255". */
export function ayahIdOf(surahNumber: number, ayahNumber: number): string {
  return `q${surahNumber}-${ayahNumber}`;
}

const ayahIdPattern = /^q(\d+)-(\d+)$/;

/** The surah and ayah an ayah id names, or null for any other text (the corpus ids among the bookmarks). */
export function parseAyahId(id: string): { readonly surahNumber: number; readonly ayahNumber: number } | null {
  const match = ayahIdPattern.exec(id);
  if (!match) return null;
  return { surahNumber: Number(match[1]), ayahNumber: Number(match[2]) };
}
