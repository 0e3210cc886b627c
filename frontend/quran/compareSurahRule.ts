import type { SurahRelationNode } from "./types";

/**
 * The comparison surah to use for `currentSurah`: with relations for it, its
 * first related surah whenever the choice is the surah itself or a surah the
 * relations do not know; without them, surah 1 (42 from surah 1) when the
 * choice is the surah itself. Any other choice stays.
 */
export function adjustedCompareSurah(
  compareSurah: number,
  currentSurah: number,
  relationNodes: readonly SurahRelationNode[],
): number {
  const node = relationNodes.find((candidate) => candidate.surahNumber === currentSurah);
  if (node && node.related.length > 0) {
    const known = relationNodes.some((candidate) => candidate.surahNumber === compareSurah);
    return compareSurah === currentSurah || !known ? node.related[0].surahNumber : compareSurah;
  }
  if (compareSurah === currentSurah) return currentSurah === 1 ? 42 : 1;
  return compareSurah;
}
