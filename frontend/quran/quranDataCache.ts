import type { SurahFile, SurahRelationNode } from "./types";

// Page-wide: every view of the Quran shares them, and an unmounted view leaves
// them behind for the next. Nothing is evicted; a surah is fetched once per page.

export const surahFileCache = new Map<number, SurahFile>();

export const relationsCache: { nodes: readonly SurahRelationNode[] | null } = { nodes: null };
