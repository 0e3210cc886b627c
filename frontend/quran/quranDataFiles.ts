import { morphologyTypes } from "../grammar/morphologyTypes";
import { specialCaseNotes } from "../grammar/specialCaseNotes";
import { irabStates } from "../grammar/states";
import type { CorpusToken } from "../grammar/types";
import type {
  AnalysedAyah,
  RelatedSurah,
  SurahFile,
  SurahIndexEntry,
  SurahRelationNode,
  TopRoot,
  TopTheme,
  VerseSearchEntry,
} from "./types";

// The Quran data files and the checks their readers make. The view looks states,
// categories and badges up without a fallback, so a record that would break it
// is refused here rather than drawn.

export const surahIndexPath = "/quran/surahs-index.kzv";
export const verseSearchPath = "/quran/verses-search.kzv";
export const surahRelationsPath = "/quran/surah-relations.kzv";

/** "/quran/surah-001.kzv" … "/quran/surah-114.kzv". */
export function surahFilePath(surahNumber: number): string {
  return `/quran/surah-${String(surahNumber).padStart(3, "0")}.kzv`;
}

type Fields = Record<string, unknown>;

const isRecord = (value: unknown): value is Fields => typeof value === "object" && value !== null && !Array.isArray(value);
const isText = (value: unknown): value is string => typeof value === "string";
const isNumber = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);
const isInteger = (value: unknown): value is number => Number.isInteger(value);
const isTextList = (value: unknown): value is string[] => Array.isArray(value) && value.every(isText);
const hasKey = (table: object, key: unknown) => isText(key) && Object.hasOwn(table, key);

/** Keeps the well-formed entries of a list; null when the value is no list or nothing is left. */
function wellFormedEntries<T>(value: unknown, isEntry: (entry: unknown) => boolean): T[] | null {
  if (!Array.isArray(value)) return null;
  const entries = value.filter(isEntry) as T[];
  return entries.length > 0 ? entries : null;
}

function isIndexEntry(entry: unknown): boolean {
  return (
    isRecord(entry) &&
    isInteger(entry.surahNumber) &&
    isText(entry.surahName) &&
    isText(entry.surahArabic) &&
    isText(entry.arti) &&
    isText(entry.tempatTurun) &&
    isInteger(entry.jumlahAyat) &&
    isNumber(entry.totalWords)
  );
}

export function readSurahIndex(value: unknown): SurahIndexEntry[] | null {
  return wellFormedEntries<SurahIndexEntry>(value, isIndexEntry);
}

function isToken(value: unknown): value is CorpusToken {
  if (!isRecord(value) || !isRecord(value.irab)) return false;
  const irab = value.irab;
  return (
    isInteger(value.token_id) &&
    isText(value.surface_text) &&
    isText(value.unvocalized) &&
    isText(value.root) &&
    (value.wazan === undefined || isText(value.wazan)) &&
    isText(value.gloss_id) &&
    (value.pos === "ism" || value.pos === "fiil" || value.pos === "harf") &&
    hasKey(morphologyTypes, value.morphology_type) &&
    hasKey(irabStates, irab.state) &&
    (irab.mahal_state === undefined || irab.mahal_state === null || hasKey(irabStates, irab.mahal_state)) &&
    isText(irab.role) &&
    isText(irab.role_ar) &&
    isText(irab.relation_label) &&
    isText(irab.sign) &&
    isText(irab.reason) &&
    (irab.governor_id === undefined || irab.governor_id === null || isInteger(irab.governor_id)) &&
    Array.isArray(irab.badges) &&
    irab.badges.every((badge) => hasKey(specialCaseNotes, badge))
  );
}

function isAyahOf(value: unknown, surahNumber: number, ayahNumber: number): value is AnalysedAyah {
  return (
    isRecord(value) &&
    value.id === `q${surahNumber}-${ayahNumber}` &&
    value.surahNumber === surahNumber &&
    value.ayahNumber === ayahNumber &&
    isText(value.surahName) &&
    isText(value.surahArabic) &&
    isText(value.arabicText) &&
    isText(value.translationDepag) &&
    isText(value.tafsirVorelSummary) &&
    isTextList(value.hukumTags) &&
    Array.isArray(value.tokens) &&
    value.tokens.every(isToken)
  );
}

/**
 * The file of `surahNumber`, or null when the value is not that surah's file:
 * another surah's number, or ayahs that are not numbered 1 to n or not whole.
 */
export function readSurahFile(value: unknown, surahNumber: number): SurahFile | null {
  if (!isRecord(value) || value.surahNumber !== surahNumber || !Array.isArray(value.ayahs)) return null;
  const { ayahs } = value;
  if (ayahs.length === 0 || !ayahs.every((ayah, k) => isAyahOf(ayah, surahNumber, k + 1))) return null;
  return value as unknown as SurahFile;
}

function isSearchEntry(entry: unknown): boolean {
  return (
    isRecord(entry) && isInteger(entry.s) && isInteger(entry.a) && isText(entry.sn) && isText(entry.ar) && isText(entry.tr)
  );
}

export function readVerseSearchIndex(value: unknown): VerseSearchEntry[] | null {
  return wellFormedEntries<VerseSearchEntry>(value, isSearchEntry);
}

const isTopRoot = (value: unknown): value is TopRoot =>
  isRecord(value) &&
  isText(value.root) &&
  isText(value.sampleArabic) &&
  isText(value.gloss_id) &&
  (value.weight === undefined || isNumber(value.weight)) &&
  (value.count === undefined || isNumber(value.count));

const isTopTheme = (value: unknown): value is TopTheme =>
  isRecord(value) && isText(value.word) && isNumber(value.weight) && isNumber(value.count);

function isRelatedSurah(value: unknown): value is RelatedSurah {
  if (!isRecord(value)) return false;
  const pair = value.bestPair;
  return (
    isIndexEntry({ ...value, totalWords: 0 }) &&
    isNumber(value.overallPct) &&
    isNumber(value.rootPct) &&
    isNumber(value.themePct) &&
    isNumber(value.vorelPct) &&
    Array.isArray(value.sharedRoots) &&
    value.sharedRoots.every((shared) => isRecord(shared) && isText(shared.root) && isText(shared.sampleArabic)) &&
    isTextList(value.sharedThemes) &&
    (pair === undefined ||
      (isRecord(pair) &&
        isInteger(pair.ayahA) &&
        isInteger(pair.ayahB) &&
        isText(pair.textA) &&
        isText(pair.textB) &&
        isText(pair.trA) &&
        isText(pair.trB)))
  );
}

const isSearchWord = (value: unknown): boolean =>
  Array.isArray(value) && value.length === 2 && isText(value[0]) && isInteger(value[1]) && value[1] > 0;

function isRelationNode(value: unknown): boolean {
  return (
    isRecord(value) &&
    isInteger(value.surahNumber) &&
    isText(value.surahName) &&
    isText(value.surahArabic) &&
    isText(value.arti) &&
    Array.isArray(value.topRoots) &&
    value.topRoots.every(isTopRoot) &&
    Array.isArray(value.topThemes) &&
    value.topThemes.every(isTopTheme) &&
    Array.isArray(value.related) &&
    value.related.every(isRelatedSurah) &&
    (value.searchWords === undefined || (Array.isArray(value.searchWords) && value.searchWords.every(isSearchWord)))
  );
}

export function readSurahRelations(value: unknown): SurahRelationNode[] | null {
  return wellFormedEntries<SurahRelationNode>(value, isRelationNode);
}
