import type { CorpusToken } from "../grammar/index";
import { correctionsOf, withUniqueIds } from "./customTexts";
import { nestsWithin } from "./jsonNesting";
import { hasAyahIdForm, parseAyahId } from "../quran/ayahId";
import {
  defaultDrillProgress,
  defaultUserState,
  type CustomXrayEntry,
  type DrillProgress,
  type UserState,
} from "./userState";

type Fields = Record<string, unknown>;

const isFields = (value: unknown): value is Fields =>
  typeof value === "object" && value !== null && !Array.isArray(value);

const isText = (value: unknown): value is string => typeof value === "string";

// A bookmark written as an ayah id must name an ayah that exists, or the Quran view would open
// another one in its place; other texts (the example-sentence ids) are kept as they are.
const isBookmark = (value: unknown): value is string =>
  isText(value) && (!hasAyahIdForm(value) || parseAyahId(value) !== null);

const isCount = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

// An entry as stored: with its corrections, or (as saved before) with its whole analysis.
type StoredEntry = Fields & { id: string; title: string; createdAt: string; arabicInput: string };

function isStoredEntry(value: unknown): value is StoredEntry {
  return (
    isFields(value) &&
    isText(value.id) &&
    isText(value.title) &&
    isText(value.createdAt) &&
    isText(value.arabicInput) &&
    (Array.isArray(value.corrections) || Array.isArray(value.tokens)) &&
    // An entry too deep to be written back would stop every later save.
    nestsWithin(value)
  );
}

export interface MergedUserState {
  readonly state: UserState;
  /**
   * False when something that was stored did not make it into the state: the value was not an
   * object, or a known field or list item of the wrong shape was replaced or left out.
   */
  readonly whole: boolean;
}

/**
 * A parsed saved state laid one level deep over the defaults. Fields the
 * defaults lack are carried along untouched; a known field of the wrong shape
 * takes its default, because every view trusts these types and a bad file
 * would otherwise break the page at every start. List fields keep their
 * well-formed items. What was left out is reported, so the stored original
 * can be kept aside before it is overwritten.
 */
export function mergeStoredUserStateReport(stored: unknown): MergedUserState {
  let whole = isFields(stored);
  const given: Fields = isFields(stored) ? stored : {};
  const merged: Fields = { ...defaultUserState, ...given };
  const wasStored = (key: string) => Object.hasOwn(given, key);

  function field<T>(key: string, fits: boolean, value: T, fallback: T): T {
    if (fits) return value;
    if (wasStored(key)) whole = false;
    return fallback;
  }
  function wellFormed<T>(list: unknown[], keep: (item: unknown) => item is T): T[] {
    const kept = list.filter(keep);
    if (kept.length !== list.length) whole = false;
    return kept;
  }
  function checkedDrillProgress(value: unknown): DrillProgress {
    if (!isFields(value) || !nestsWithin(value)) {
      return field("drillProgress", false, defaultDrillProgress, defaultDrillProgress);
    }
    const counter = (name: string): number => {
      const count = value[name];
      if (isCount(count)) return count;
      if (Object.hasOwn(value, name)) whole = false;
      return 0;
    };
    const completed = value.completedIds;
    if (completed !== undefined && !Array.isArray(completed)) whole = false;
    return {
      ...value,
      completedIds: Array.isArray(completed) ? wellFormed(completed, isText) : [],
      attempts: counter("attempts"),
      correctFirstTry: counter("correctFirstTry"),
      streak: counter("streak"),
    };
  }

  // A damaged word costs only that word: the user's text, title and other words stay. An entry
  // saved with its whole analysis keeps only what the analyser would not give again.
  function keptForm(entry: StoredEntry): CustomXrayEntry {
    const { tokens, corrections, ...rest } = entry;
    const words = Array.isArray(corrections) ? corrections : (tokens as unknown[]);
    const checked = wellFormed(words, isFields) as unknown as CorpusToken[];
    return {
      ...rest,
      corrections: Array.isArray(corrections) ? checked : correctionsOf(entry.arabicInput, checked),
    } as CustomXrayEntry;
  }

  // Reassigning existing keys keeps the defaults' field order.
  const state: UserState = {
    ...merged,
    theme: field("theme", isText(merged.theme), merged.theme as string, defaultUserState.theme),
    showHarakat: field(
      "showHarakat",
      typeof merged.showHarakat === "boolean",
      merged.showHarakat as boolean,
      defaultUserState.showHarakat,
    ),
    showTranslation: field(
      "showTranslation",
      typeof merged.showTranslation === "boolean",
      merged.showTranslation as boolean,
      defaultUserState.showTranslation,
    ),
    customXrayEntries: Array.isArray(merged.customXrayEntries)
      ? withUniqueIds(wellFormed(merged.customXrayEntries, isStoredEntry).map(keptForm))
      : field("customXrayEntries", false, defaultUserState.customXrayEntries, defaultUserState.customXrayEntries),
    drillProgress: checkedDrillProgress(merged.drillProgress),
    bookmarkedIds: Array.isArray(merged.bookmarkedIds)
      ? wellFormed(merged.bookmarkedIds, isBookmark)
      : field("bookmarkedIds", false, defaultUserState.bookmarkedIds, defaultUserState.bookmarkedIds),
  };
  return { state, whole };
}

export function mergeStoredUserState(stored: unknown): UserState {
  return mergeStoredUserStateReport(stored).state;
}
