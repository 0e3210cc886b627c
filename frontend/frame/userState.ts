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

/**
 * One of the user's own texts as it is kept: the text and the words the learner corrected. The
 * rest of the analysis is what the analyser gives again for the text, so it is never stored.
 */
export interface CustomXrayEntry {
  /** "custom-" followed by the creation time in milliseconds. */
  readonly id: string;
  readonly title: string;
  /** ISO-8601 in UTC with milliseconds. */
  readonly createdAt: string;
  readonly arabicInput: string;
  /** Corrected words, whole, each laid over the analysed word with the same `token_id`. */
  readonly corrections: readonly CorpusToken[];
}

/** An own text on the canvas: the kept entry with its words analysed and corrected. */
export interface OpenCustomEntry extends CustomXrayEntry {
  /** Empty while a long text is still being analysed. */
  readonly tokens: readonly CorpusToken[];
  readonly analysing?: boolean;
}

/** The longest own text, in characters; the panel says so before the learner goes past it. */
export const ownTextCharacterLimit = 20_000;

/** The largest state text the host reads back (its file limit); a larger state is not saved. */
export const stateFileLimitBytes = 64 * 1024 * 1024;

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
