import { foldForSearch, searchNeedle } from "../grammar/searchFold";
import type { CorpusToken } from "../grammar/types";
import type { AnalysedAyah, SurahIndexEntry } from "./types";

/** "all" or a key of `irabStates`. */
export type StateFilter = string;
/** "all", "ism", "fiil" or "harf". */
export type PosFilter = string;

// The searched fields of a record, folded once and joined by a character no query holds,
// so a keystroke is one substring test per record and no match spans two fields.
const fieldJoint = "\u0000";
function foldedSearchText<T extends object>(fields: (record: T) => readonly string[]): (record: T) => string {
  const folded = new WeakMap<T, string>();
  return (record) => {
    let text = folded.get(record);
    if (text === undefined) {
      text = fields(record).map(foldForSearch).join(fieldJoint);
      folded.set(record, text);
    }
    return text;
  };
}

const ayahSearchText = foldedSearchText((ayah: AnalysedAyah) => [
  ayah.arabicText,
  ayah.translationDepag,
  ...ayah.tokens.flatMap((token) => [token.gloss_id, token.irab.role]),
]);
const wordSearchText = foldedSearchText((token: CorpusToken) => [
  token.surface_text,
  token.unvocalized,
  token.gloss_id,
  token.irab.role,
  token.irab.sign,
  token.root,
]);
const surahSearchText = foldedSearchText((surah: SurahIndexEntry) => [surah.surahName, surah.arti, surah.surahArabic]);

/**
 * The ayahs the filter box keeps: by number, Arabic, translation, glosses or roles.
 * Marks, alif forms, apostrophes and case are folded on both sides.
 */
export function filterAyahs(ayahs: readonly AnalysedAyah[], filterText: string): readonly AnalysedAyah[] {
  const q = searchNeedle(filterText);
  if (q === "") return ayahs;
  return ayahs.filter((ayah) => String(ayah.ayahNumber) === q || ayahSearchText(ayah).includes(q));
}

/** Whether a word passes the state and word-class chips. */
export function passesWordChips(token: CorpusToken, stateFilter: StateFilter, posFilter: PosFilter): boolean {
  return (stateFilter === "all" || token.irab.state === stateFilter) && (posFilter === "all" || token.pos === posFilter);
}

/** One row of the all-words table. */
export interface SurahWordRow {
  readonly ayah: AnalysedAyah;
  readonly token: CorpusToken;
}

/** Every word of the ayahs kept by the chips and the filter box; the ayah number is not matched. */
export function surahWordRows(
  ayahs: readonly AnalysedAyah[],
  filterText: string,
  stateFilter: StateFilter,
  posFilter: PosFilter,
): SurahWordRow[] {
  const q = searchNeedle(filterText);
  const rows: SurahWordRow[] = [];
  for (const ayah of ayahs) {
    for (const token of ayah.tokens) {
      if (!passesWordChips(token, stateFilter, posFilter)) continue;
      if (q === "" || wordSearchText(token).includes(q)) rows.push({ ayah, token });
    }
  }
  return rows;
}

export const wordsPageSize = 80;

/** At least one page. */
export function pageCount(rowCount: number): number {
  return Math.max(1, Math.ceil(rowCount / wordsPageSize));
}

/** The page shown: the asked one, or the last when the rows have shrunk below it. */
export function clampPage(page: number, rowCount: number): number {
  return Math.min(Math.max(0, page), pageCount(rowCount) - 1);
}

/** "Semua", "Mekah" or "Madinah". */
export const placeChips = ["Semua", "Mekah", "Madinah"] as const;

/** The surahs the sidebar lists under its place chip and search box; the query is folded as the filter box's is. */
export function filterSidebarSurahs(
  surahs: readonly SurahIndexEntry[],
  placeFilter: string,
  surahQuery: string,
): readonly SurahIndexEntry[] {
  const q = searchNeedle(surahQuery);
  const place = placeFilter.toLowerCase();
  return surahs.filter(
    (surah) =>
      (placeFilter === "Semua" || surah.tempatTurun.toLowerCase() === place) &&
      (q === "" || String(surah.surahNumber) === q || surahSearchText(surah).includes(q)),
  );
}
