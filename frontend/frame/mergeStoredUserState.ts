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

const isCount = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

function isCustomXrayEntry(value: unknown): value is CustomXrayEntry {
  return (
    isFields(value) &&
    isText(value.id) &&
    isText(value.title) &&
    isText(value.createdAt) &&
    isText(value.arabicInput) &&
    Array.isArray(value.tokens) &&
    value.tokens.every(isFields)
  );
}

function checkedDrillProgress(value: unknown): DrillProgress {
  if (!isFields(value)) return defaultDrillProgress;
  return {
    ...value,
    completedIds: Array.isArray(value.completedIds) ? value.completedIds.filter(isText) : [],
    attempts: isCount(value.attempts) ? value.attempts : 0,
    correctFirstTry: isCount(value.correctFirstTry) ? value.correctFirstTry : 0,
    streak: isCount(value.streak) ? value.streak : 0,
  };
}

/**
 * A parsed saved state laid one level deep over the defaults. Fields the
 * defaults lack are carried along untouched; a known field of the wrong shape
 * takes its default, because every view trusts these types and a bad file
 * would otherwise break the page at every start. List fields keep their
 * well-formed items.
 */
export function mergeStoredUserState(stored: unknown): UserState {
  const merged: Fields = { ...defaultUserState, ...(isFields(stored) ? stored : {}) };
  // Reassigning existing keys keeps the defaults' field order.
  return {
    ...merged,
    theme: isText(merged.theme) ? merged.theme : defaultUserState.theme,
    showHarakat: typeof merged.showHarakat === "boolean" ? merged.showHarakat : defaultUserState.showHarakat,
    showTranslation:
      typeof merged.showTranslation === "boolean" ? merged.showTranslation : defaultUserState.showTranslation,
    customXrayEntries: Array.isArray(merged.customXrayEntries)
      ? merged.customXrayEntries.filter(isCustomXrayEntry)
      : defaultUserState.customXrayEntries,
    drillProgress: checkedDrillProgress(merged.drillProgress),
    bookmarkedIds: Array.isArray(merged.bookmarkedIds)
      ? merged.bookmarkedIds.filter(isText)
      : defaultUserState.bookmarkedIds,
  };
}
