import { stripHarakat } from "../grammar/stripHarakat";
import type { CorpusToken } from "../grammar/types";
import type { AnalysedAyah, SurahIndexEntry } from "./types";

/** "all" or a key of `irabStates`. */
export type StateFilter = string;
/** "all", "ism", "fiil" or "harf". */
export type PosFilter = string;

const normalisedQuery = (text: string) => text.trim().toLowerCase();

/** The ayahs the filter box keeps: by number, Arabic with or without marks, translation, glosses or roles. */
export function filterAyahs(ayahs: readonly AnalysedAyah[], filterText: string): readonly AnalysedAyah[] {
  const q = normalisedQuery(filterText);
  if (q === "") return ayahs;
  return ayahs.filter(
    (ayah) =>
      String(ayah.ayahNumber) === q ||
      ayah.arabicText.includes(q) ||
      stripHarakat(ayah.arabicText).includes(q) ||
      ayah.translationDepag.toLowerCase().includes(q) ||
      ayah.tokens.some(
        (token) => token.gloss_id.toLowerCase().includes(q) || token.irab.role.toLowerCase().includes(q),
      ),
  );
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
  const q = normalisedQuery(filterText);
  const rows: SurahWordRow[] = [];
  for (const ayah of ayahs) {
    for (const token of ayah.tokens) {
      if (!passesWordChips(token, stateFilter, posFilter)) continue;
      if (
        q === "" ||
        token.surface_text.includes(q) ||
        token.unvocalized.includes(q) ||
        token.gloss_id.toLowerCase().includes(q) ||
        token.irab.role.toLowerCase().includes(q) ||
        token.irab.sign.toLowerCase().includes(q) ||
        token.root.includes(q)
      ) {
        rows.push({ ayah, token });
      }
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

/** The surahs the sidebar lists under its place chip and search box. */
export function filterSidebarSurahs(
  surahs: readonly SurahIndexEntry[],
  placeFilter: string,
  surahQuery: string,
): readonly SurahIndexEntry[] {
  const q = normalisedQuery(surahQuery);
  const place = placeFilter.toLowerCase();
  return surahs.filter(
    (surah) =>
      (placeFilter === "Semua" || surah.tempatTurun.toLowerCase() === place) &&
      (q === "" ||
        String(surah.surahNumber) === q ||
        surah.surahName.toLowerCase().includes(q) ||
        surah.arti.toLowerCase().includes(q) ||
        surah.surahArabic.includes(q) ||
        stripHarakat(surah.surahArabic).includes(q)),
  );
}
