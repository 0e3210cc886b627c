import { recordDrillResult } from "./recordDrillResult";
import { defaultUserState, type DrillProgress } from "./userState";

const progress = (completedIds: string[], attempts: number, correctFirstTry: number, streak: number): DrillProgress => ({
  completedIds,
  attempts,
  correctFirstTry,
  streak,
});

describe("recordDrillResult", () => {
  it.each([
    ["first correct result lists the sentence", progress([], 0, 0, 0), "a", true, progress(["a"], 1, 1, 1)],
    ["a solved sentence is not listed twice", progress(["a", "b"], 4, 3, 2), "a", true, progress(["a", "b"], 5, 4, 3)],
    ["a new sentence goes to the end", progress(["a"], 1, 1, 1), "c", true, progress(["a", "c"], 2, 2, 2)],
    ["a wrong result breaks the streak only", progress(["a"], 3, 2, 2), "b", false, progress(["a"], 4, 2, 0)],
  ])("%s", (_name, before, sentenceId, correct, after) => {
    const state = { ...defaultUserState, bookmarkedIds: ["q1-1"], drillProgress: before };
    expect(recordDrillResult(state, sentenceId, correct)).toEqual({ ...state, drillProgress: after });
  });
});
