import type { CorpusToken } from "../grammar/types";

/** One ayah with its words, as the built-in analyses and the surah files both hold it. */
export interface AnalysedAyah {
  /** "q{surah}-{ayah}" without leading zeros, e.g. "q2-2". */
  readonly id: string;
  readonly surahNumber: number;
  /** Latin-script surah name. */
  readonly surahName: string;
  readonly surahArabic: string;
  /** From 1 within the surah. */
  readonly ayahNumber: number;
  /** Fully vocalised; words separated by single spaces, a waqf sign may stand alone. */
  readonly arabicText: string;
  /** Indonesian translation of the Ministry of Religious Affairs. */
  readonly translationDepag: string;
  /** One Indonesian paragraph on the ayah's syntax and rhetoric. */
  readonly tafsirVorelSummary: string;
  readonly hukumTags: readonly string[];
  /** Reading order, `token_id` 1 to n; a particle written onto the next word may be a token of its own. */
  readonly tokens: readonly CorpusToken[];
}

/** One surah in "/quran/surahs-index.kzv". */
export interface SurahIndexEntry {
  readonly surahNumber: number;
  readonly surahName: string;
  readonly surahArabic: string;
  /** Indonesian meaning of the name. */
  readonly arti: string;
  /** "Mekah" or "Madinah". */
  readonly tempatTurun: string;
  readonly jumlahAyat: number;
  readonly totalWords: number;
}

/** "/quran/surah-NNN.kzv": the surah's ayahs numbered 1 to n without gaps. */
export interface SurahFile {
  readonly surahNumber: number;
  readonly ayahs: readonly AnalysedAyah[];
}

/** One ayah of "/quran/verses-search.kzv"; the keys are short because the file holds all 6,236. */
export interface VerseSearchEntry {
  readonly s: number;
  readonly a: number;
  /** Latin-script surah name. */
  readonly sn: string;
  /** Arabic text without marks. */
  readonly ar: string;
  /** Indonesian translation. */
  readonly tr: string;
}

/** A characteristic root of a surah. */
export interface TopRoot {
  /** Root letters joined by "-". */
  readonly root: string;
  /** A vocalised word of the surah built on the root. */
  readonly sampleArabic: string;
  /** Possibly empty. */
  readonly gloss_id: string;
  /** Read as 0.2 when absent. */
  readonly weight?: number;
  /** Read as 1 when absent. */
  readonly count?: number;
}

/** A theme word of a surah's translation. */
export interface TopTheme {
  /** Lower case. */
  readonly word: string;
  readonly weight: number;
  readonly count: number;
}

/** The most similar pair of ayahs of two related surahs. */
export interface BestVersePair {
  /** Ayah number in the node's own surah. */
  readonly ayahA: number;
  /** Ayah number in the related surah. */
  readonly ayahB: number;
  readonly textA: string;
  readonly textB: string;
  readonly trA: string;
  readonly trB: string;
}

/** A surah related to a node's surah, with the similarities in percent. */
export interface RelatedSurah
  extends Pick<SurahIndexEntry, "surahNumber" | "surahName" | "surahArabic" | "arti" | "tempatTurun" | "jumlahAyat"> {
  readonly overallPct: number;
  readonly rootPct: number;
  readonly themePct: number;
  readonly vorelPct: number;
  readonly sharedRoots: readonly { readonly root: string; readonly sampleArabic: string }[];
  readonly sharedThemes: readonly string[];
  /** Without it the view shows no pair box. */
  readonly bestPair?: BestVersePair;
}

/** One surah of "/quran/surah-relations.kzv", its lists in rank order. */
export interface SurahRelationNode {
  readonly surahNumber: number;
  readonly surahName: string;
  readonly surahArabic: string;
  readonly arti: string;
  readonly topRoots: readonly TopRoot[];
  readonly topThemes: readonly TopTheme[];
  readonly related: readonly RelatedSurah[];
  /**
   * Every theme word of the surah's translation and of its words' glosses, each with the
   * number of ayahs holding it, in order of first occurrence. Absent in older files.
   */
  readonly searchWords?: readonly SearchWord[];
}

/** A word the cluster search finds a surah by, and the number of the surah's ayahs that hold it. */
export type SearchWord = readonly [word: string, ayahCount: number];
