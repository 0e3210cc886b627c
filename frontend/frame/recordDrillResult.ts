import type { DrillProgress, UserState } from "./userState";

/** The drilled word and the words of its sentence. */
export interface DrilledWord {
  readonly tokenId: number;
  readonly sentenceTokenIds: readonly number[];
}

/** The words of a sentence already answered right; whatever a saved state holds that is no such list counts as none. */
export function solvedWordsOf(progress: DrillProgress, sentenceId: string): readonly number[] {
  const all: unknown = progress.solvedWords;
  if (typeof all !== "object" || all === null || !Object.hasOwn(all, sentenceId)) return [];
  const words: unknown = (all as Record<string, unknown>)[sentenceId];
  return Array.isArray(words) ? words.filter((id): id is number => Number.isInteger(id)) : [];
}

/**
 * One check of the drill: every check is an attempt; a right one raises the streak and
 * marks the word solved, and the sentence is completed once all its words are.
 */
export function recordDrillResult(state: UserState, sentenceId: string, correct: boolean, word: DrilledWord): UserState {
  const progress = state.drillProgress;
  const { completedIds, attempts, correctFirstTry, streak } = progress;
  if (!correct) {
    return { ...state, drillProgress: { ...progress, attempts: attempts + 1, streak: 0 } };
  }
  const solvedBefore = solvedWordsOf(progress, sentenceId);
  const solved = solvedBefore.includes(word.tokenId) ? solvedBefore : [...solvedBefore, word.tokenId];
  const complete = word.sentenceTokenIds.length > 0 && word.sentenceTokenIds.every((id) => solved.includes(id));
  const storedSolved = typeof progress.solvedWords === "object" && progress.solvedWords !== null ? progress.solvedWords : {};
  return {
    ...state,
    drillProgress: {
      ...progress,
      completedIds: complete && !completedIds.includes(sentenceId) ? [...completedIds, sentenceId] : completedIds,
      solvedWords: { ...storedSolved, [sentenceId]: solved },
      attempts: attempts + 1,
      correctFirstTry: correctFirstTry + 1,
      streak: streak + 1,
    },
  };
}
