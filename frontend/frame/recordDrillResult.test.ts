import { recordDrillResult, solvedWordsOf } from "./recordDrillResult";
import { defaultUserState, type DrillProgress } from "./userState";

const progress = (
  completedIds: string[],
  attempts: number,
  correctFirstTry: number,
  streak: number,
  solvedWords?: Record<string, number[]>,
): DrillProgress => ({ completedIds, attempts, correctFirstTry, streak, ...(solvedWords ? { solvedWords } : {}) });
const threeWords = [1, 2, 3];

describe("recordDrillResult", () => {
  it.each([
    ["one right word of three does not complete the sentence", progress([], 0, 0, 0), "a", 2, true, progress([], 1, 1, 1, { a: [2] })],
    [
      "the last unsolved word completes it",
      progress([], 2, 2, 2, { a: [1, 3] }),
      "a",
      2,
      true,
      progress(["a"], 3, 3, 3, { a: [1, 3, 2] }),
    ],
    ["a word solved again is kept once", progress([], 1, 1, 1, { a: [2] }), "a", 2, true, progress([], 2, 2, 2, { a: [2] })],
    [
      "a completed sentence is not listed twice",
      progress(["a"], 4, 3, 2, { a: [1, 2, 3] }),
      "a",
      1,
      true,
      progress(["a"], 5, 4, 3, { a: [1, 2, 3] }),
    ],
    [
      "another sentence's words are kept apart",
      progress(["a"], 1, 1, 1, { a: [1, 2, 3] }),
      "b",
      1,
      true,
      progress(["a"], 2, 2, 2, { a: [1, 2, 3], b: [1] }),
    ],
    ["a wrong result breaks the streak only", progress(["a"], 3, 2, 2, { b: [1] }), "b", 2, false, progress(["a"], 4, 2, 0, { b: [1] })],
  ])("%s", (_name, before, sentenceId, tokenId, correct, after) => {
    const state = { ...defaultUserState, bookmarkedIds: ["q1-1"], drillProgress: before };
    expect(recordDrillResult(state, sentenceId, correct, { tokenId, sentenceTokenIds: threeWords })).toEqual({
      ...state,
      drillProgress: after,
    });
  });

  it("a one-word sentence is completed by its word", () => {
    const after = recordDrillResult(defaultUserState, "x", true, { tokenId: 1, sentenceTokenIds: [1] });
    expect(after.drillProgress.completedIds).toEqual(["x"]);
  });

  it("reads a saved state's word lists defensively", () => {
    const saved = (solvedWords: unknown) => ({ ...progress([], 0, 0, 0), solvedWords }) as DrillProgress;
    expect(solvedWordsOf(saved(undefined), "a")).toEqual([]);
    expect(solvedWordsOf(saved("nonsense"), "a")).toEqual([]);
    expect(solvedWordsOf(saved({ a: "1,2" }), "a")).toEqual([]);
    expect(solvedWordsOf(saved({ a: [1, "2", 3.5, 4] }), "a")).toEqual([1, 4]);
    expect(solvedWordsOf(saved({}), "toString")).toEqual([]);
    // A malformed list is replaced by the words solved from now on.
    const state = { ...defaultUserState, drillProgress: saved({ a: "1,2" }) };
    expect(recordDrillResult(state, "a", true, { tokenId: 1, sentenceTokenIds: [1, 2] }).drillProgress.solvedWords).toEqual({ a: [1] });
  });
});
