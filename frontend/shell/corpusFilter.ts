import type { CorpusSentence } from "../grammar/index";

/** The chip that filters nothing, first in both rows. */
export const allChip = "Semua";

export const corpusLevelFilters: readonly string[] = [allChip, "Ajurrumiyyah", "Mutammimah", "Alfiyah", "Balaghah"];

export const corpusTagFilters: readonly string[] = [
  allChip,
  "Sastra Quran",
  "Qashr",
  "Taqdiri",
  "Mahalli",
  "Mamnu' minash Sharf",
  "Hal Jumlah Ismiyyah",
  "Maf'ul Muthlaq",
  "Nawasikh",
];

/**
 * The corpus sidebar's list. Latin fields match without regard to case; the
 * Arabic fields match as written, so a bare query finds a sentence through
 * its unvocalised text.
 */
export function filterCorpus(
  corpus: readonly CorpusSentence[],
  query: string,
  levelFilter: string,
  tagFilter: string,
): CorpusSentence[] {
  const q = query.trim().toLowerCase();
  return corpus.filter((sentence) => {
    if (levelFilter !== allChip && levelFilter !== sentence.level) return false;
    if (tagFilter !== allChip && !sentence.tags.includes(tagFilter)) return false;
    if (q === "") return true;
    return (
      sentence.title.toLowerCase().includes(q) ||
      sentence.arabic_full.includes(q) ||
      sentence.arabic_unvocalized.includes(q) ||
      sentence.translation_id.toLowerCase().includes(q) ||
      sentence.tags.some((tag) => tag.toLowerCase().includes(q))
    );
  });
}
