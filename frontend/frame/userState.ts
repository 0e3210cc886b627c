import type { CorpusToken } from "../grammar/index";

export interface DrillProgress {
  /** Sentences every word of which has had a correct result, in the order each was completed. */
  readonly completedIds: readonly string[];
  /**
   * Per sentence id, the `token_id`s of its words with a correct result, in the order solved.
   * Absent in states saved before words were counted; read through `solvedWordsOf`.
   */
  readonly solvedWords?: Readonly<Record<string, readonly number[]>>;
  readonly attempts: number;
  readonly correctFirstTry: number;
  readonly streak: number;
}

export interface CustomXrayEntry {
  /** "custom-" followed by the creation time in milliseconds. */
  readonly id: string;
  readonly title: string;
  /** ISO-8601 in UTC with milliseconds. */
  readonly createdAt: string;
  readonly arabicInput: string;
  readonly tokens: readonly CorpusToken[];
}

export interface InitialVerseRequest {
  readonly surahNumber: number;
  readonly ayahNumber: number;
  /** Request time in milliseconds; tells a new request from the last one. */
  readonly nonce: number;
}

/**
 * The one persisted record. A restored record may carry further fields; every
 * update spreads the old record, so they ride along and are saved back.
 */
export interface UserState {
  /** "parchment" or "obsidian"; any other stored text is kept and shows the light theme. */
  readonly theme: string;
  readonly showHarakat: boolean;
  readonly showTranslation: boolean;
  /** Newest first. */
  readonly customXrayEntries: readonly CustomXrayEntry[];
  readonly drillProgress: DrillProgress;
  /** Ayah ids, newest first. */
  readonly bookmarkedIds: readonly string[];
}

export const defaultDrillProgress: DrillProgress = Object.freeze({
  completedIds: Object.freeze([]),
  attempts: 0,
  correctFirstTry: 0,
  streak: 0,
});

// The field order here is the field order of the saved text.
export const defaultUserState: UserState = Object.freeze({
  theme: "parchment",
  showHarakat: true,
  showTranslation: true,
  customXrayEntries: Object.freeze([]),
  drillProgress: defaultDrillProgress,
  bookmarkedIds: Object.freeze(["aj-muslimun-sadiqun", "alf-la-taqrabu"]),
});
