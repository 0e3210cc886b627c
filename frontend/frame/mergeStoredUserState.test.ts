import { analyseBareText } from "../workspace/analyseBareText";
import { editState } from "../workspace/inspectorEdits";
import { withCorrections } from "./customTexts";
import { mergeStoredUserState, mergeStoredUserStateReport } from "./mergeStoredUserState";
import { defaultUserState, type UserState } from "./userState";

// As saved before own texts were kept compactly: with the whole analysis.
const goodEntry = { id: "custom-1", title: "A", createdAt: "2025-01-31T08:15:00.000Z", arabicInput: "ذهب", tokens: [{ token_id: 1 }] };
const { tokens: _analysis, ...goodText } = goodEntry;
const goodKept = { ...goodText, corrections: [{ token_id: 1 }] };

const rows: [name: string, stored: unknown, expected: Partial<UserState> & Record<string, unknown>][] = [
  ["a state lacking fields gets them from the defaults", { theme: "obsidian" }, { theme: "obsidian" }],
  ["an unknown theme text is kept", { theme: "sepia" }, { theme: "sepia" }],
  ["extra fields ride along", { lastSurah: 2, theme: "obsidian" }, { theme: "obsidian", lastSurah: 2 }],
  ["a stored drill record keeps its counters and extras", { drillProgress: { completedIds: ["a"], attempts: 4, correctFirstTry: 2, streak: 1, best: 3 } },
    { drillProgress: { completedIds: ["a"], attempts: 4, correctFirstTry: 2, streak: 1, best: 3 } as UserState["drillProgress"] }],
  ["bookmarks null", { bookmarkedIds: null }, {}],
  ["bookmarks an empty list stays empty", { bookmarkedIds: [] }, { bookmarkedIds: [] }],
  ["bookmarks with a non-text item", { bookmarkedIds: ["q2-2", 7, null] }, { bookmarkedIds: ["q2-2"] }],
  // An id of the ayah form must name an ayah; the example-sentence ids and other texts stay.
  ["bookmarks that name no ayah are dropped",
    { bookmarkedIds: ["q1-7", "q1-8", "q114-6", "q115-1", "q0-1", "q2-0", "q02-255", "q1000000000000000000000-1", "q2-286", "alf-la-taqrabu", "q2-x"] },
    { bookmarkedIds: ["q1-7", "q114-6", "q2-286", "alf-la-taqrabu", "q2-x"] }],
  ["theme a number", { theme: 1 }, {}],
  ["switches as text", { showHarakat: "false", showTranslation: 0 }, {}],
  ["drill record without completedIds", { drillProgress: { attempts: 5, correctFirstTry: 3, streak: 2 } },
    { drillProgress: { completedIds: [], attempts: 5, correctFirstTry: 3, streak: 2 } }],
  ["drill record with a missing or text counter", { drillProgress: { completedIds: ["a"], attempts: "5" } },
    { drillProgress: { completedIds: ["a"], attempts: 0, correctFirstTry: 0, streak: 0 } }],
  ["drill record a list", { drillProgress: [1, 2] }, {}],
  ["custom entries not a list", { customXrayEntries: { id: "custom-1" } }, {}],
  ["malformed custom entries dropped, good ones kept", { customXrayEntries: [goodEntry, null, { ...goodEntry, tokens: null }] },
    { customXrayEntries: [goodKept] as unknown as UserState["customXrayEntries"] }],
  ["a damaged word drops only that word", { customXrayEntries: [{ ...goodEntry, tokens: [3, { token_id: 2 }, null] }] },
    { customXrayEntries: [{ ...goodText, corrections: [{ token_id: 2 }] }] as unknown as UserState["customXrayEntries"] }],
  ["a damaged correction drops only that correction", { customXrayEntries: [{ ...goodText, corrections: [3, { token_id: 2 }] }] },
    { customXrayEntries: [{ ...goodText, corrections: [{ token_id: 2 }] }] as unknown as UserState["customXrayEntries"] }],
  ["a JSON list gives the defaults", [1, 2], {}],
  ["JSON null gives the defaults", null, {}],
];

describe("mergeStoredUserState", () => {
  it.each(rows)("%s", (_name, stored, expected) => {
    expect(mergeStoredUserState(stored)).toEqual({ ...defaultUserState, ...expected });
  });

  it("leaves the defaults record untouched", () => {
    const merged = mergeStoredUserState({ theme: "obsidian" });
    expect(merged).not.toBe(defaultUserState);
    expect(defaultUserState.theme).toBe("parchment");
    expect(Object.isFrozen(defaultUserState)).toBe(true);
  });
});

describe("mergeStoredUserStateReport", () => {
  // Whole: nothing that was stored was replaced or left out; fields only filled in from the defaults do not count.
  it.each([
    ["a complete state", { ...defaultUserState, theme: "obsidian" }, true],
    ["a state lacking fields", { theme: "obsidian" }, true],
    ["extra fields", { lastSurah: 2, notes: { a: [1] } }, true],
    ["a drill record without completedIds", { drillProgress: { attempts: 5 } }, true],
    ["an empty object", {}, true],
    ["a theme that is a number", { theme: 1 }, false],
    ["switches as text", { showHarakat: "false" }, false],
    ["bookmarks null", { bookmarkedIds: null }, false],
    ["a bookmark that is not text", { bookmarkedIds: ["q2-2", 7] }, false],
    ["a bookmark past its surah's last ayah", { bookmarkedIds: ["q2-2", "q1-8"] }, false],
    ["bookmarks of existing ayahs and example sentences", { bookmarkedIds: ["q2-286", "aj-muslimun-sadiqun"] }, true],
    ["a malformed custom entry", { customXrayEntries: [goodEntry, { ...goodEntry, tokens: null }] }, false],
    ["a custom entry with a damaged word", { customXrayEntries: [{ ...goodEntry, tokens: [{ token_id: 1 }, 7] }] }, false],
    ["custom entries not a list", { customXrayEntries: {} }, false],
    ["a drill record that is a list", { drillProgress: [1] }, false],
    ["a drill counter that is text", { drillProgress: { attempts: "5" } }, false],
    ["completed ids that are not a list", { drillProgress: { completedIds: "a" } }, false],
    ["a JSON list", [1, 2], false],
    ["JSON null", null, false],
    ["a JSON string", "obsidian", false],
  ])("%s: %s", (_name, stored, whole) => {
    const report = mergeStoredUserStateReport(stored);
    expect(report.whole).toBe(whole);
    expect(report.state).toEqual(mergeStoredUserState(stored));
  });
});

describe("known fields too deep to be written back", () => {
  let deep: unknown = [];
  for (let i = 0; i < 5000; i += 1) deep = [deep];
  it.each([
    ["a custom entry with a deep token", { customXrayEntries: [goodEntry, { ...goodEntry, tokens: [{ token_id: 1, extra: deep }] }] }, { customXrayEntries: [goodKept] }],
    ["a drill record with a deep extra", { drillProgress: { attempts: 2, extra: deep } }, {}],
  ])("%s are left out and reported", (_name, stored, expected) => {
    const report = mergeStoredUserStateReport(stored);
    expect(report.whole).toBe(false);
    expect(report.state).toEqual({ ...defaultUserState, ...expected });
  });
});

describe("own texts saved with their whole analysis", () => {
  const text = "إن الطالبين مجتهدون في الدرس";
  const analysed = analyseBareText(text);
  const corrected = editState(analysed[2], "manshub");
  const stored = { id: "custom-5", title: "Nawasikh", createdAt: "2025-01-31T08:15:00.000Z", arabicInput: text, tokens: analysed.map((word) => (word.token_id === 3 ? corrected : word)) };

  it("keep only the learner's corrections, and give back every word as it was", () => {
    const report = mergeStoredUserStateReport({ customXrayEntries: [stored] });
    expect(report.whole).toBe(true);
    const [entry] = report.state.customXrayEntries;
    expect(entry).toEqual({ id: stored.id, title: stored.title, createdAt: stored.createdAt, arabicInput: text, corrections: [corrected] });
    expect(withCorrections(analyseBareText(entry.arabicInput), entry.corrections)).toEqual(stored.tokens);
  });

  it("a word stored with its keys in another order is no correction", () => {
    const reordered = analysed.map((word) => Object.fromEntries(Object.entries(word).reverse()));
    const [entry] = mergeStoredUserState({ customXrayEntries: [{ ...stored, tokens: reordered }] }).customXrayEntries;
    expect(entry.corrections).toEqual([]);
  });
});

describe("own texts with a repeated id", () => {
  it("get ids of their own on load, the first keeping its id", () => {
    const entry = { ...goodKept, id: "custom-7" };
    const { customXrayEntries } = mergeStoredUserState({
      customXrayEntries: [entry, { ...entry, title: "B" }, { ...entry, id: "custom-7-2" }, { ...entry, title: "C" }],
    });
    expect(customXrayEntries.map((kept) => kept.id)).toEqual(["custom-7", "custom-7-3", "custom-7-2", "custom-7-4"]);
    expect(customXrayEntries.map((kept) => kept.title)).toEqual(["A", "B", "A", "C"]);
  });
});
