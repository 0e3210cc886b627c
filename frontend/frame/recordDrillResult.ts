import type { UserState } from "./userState";

export function recordDrillResult(state: UserState, sentenceId: string, correct: boolean): UserState {
  const { completedIds, attempts, correctFirstTry, streak } = state.drillProgress;
  return {
    ...state,
    drillProgress: {
      completedIds: correct && !completedIds.includes(sentenceId) ? [...completedIds, sentenceId] : completedIds,
      attempts: attempts + 1,
      correctFirstTry: correct ? correctFirstTry + 1 : correctFirstTry,
      streak: correct ? streak + 1 : 0,
    },
  };
}
