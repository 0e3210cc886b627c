import { grammarCorpus, type CorpusSentence, type CorpusToken } from "../grammar/index";
import { makeCustomXrayEntry } from "../frame/makeCustomXrayEntry";
import { reduceShellState, type ShellAction } from "./reduceShellState";
import { initialShellState, type ShellState } from "./shellState";
import { keptEntry } from "../frame/customTexts";
import type { CustomXrayEntry, OpenCustomEntry, UserState } from "../frame/userState";

const [first, second] = grammarCorpus;
const word = (token_id: number, surface_text = "كَلِمَةٌ"): CorpusToken => ({ ...first.tokens[0], token_id, surface_text });

const ayah: CorpusSentence = { ...second, id: "quran-q2-2", tokens: [word(1), word(2), word(3)] };
const emptySentence: CorpusSentence = { ...second, id: "quran-q1-1", tokens: [] };
const entry = makeCustomXrayEntry("Latihan", "ذهب زيد", [word(1), word(2)], new Date(Date.UTC(2025, 0, 31, 8, 15)));
const otherEntry: OpenCustomEntry = { ...entry, id: "custom-1", title: "Lain" };
const editedWord = word(2, "زَيْدٌ");
const edited: OpenCustomEntry = { ...entry, corrections: [editedWord], tokens: [word(1), editedWord] };
const analysing: OpenCustomEntry = { ...entry, corrections: [editedWord], tokens: [], analysing: true };

const user = (change: Partial<UserState>): UserState => ({ ...initialShellState.userState, ...change });
const saved = (...entries: (CustomXrayEntry | OpenCustomEntry)[]) => user({ customXrayEntries: entries.map(keptEntry) });

type Row = [name: string, before: Partial<ShellState>, action: ShellAction, after: Partial<ShellState>];

// Each row: the state before (over the initial state), the action, and every field that changes.
const rows: Row[] = [
  ["restore answers", {}, { type: "restored", userState: user({ theme: "obsidian" }) },
    { userState: user({ theme: "obsidian" }), userStateLoaded: true }],
  ["mode tab quran keeps the sidebar tab", { appMode: "xray", sidebarTab: "kitab" }, { type: "selectMode", mode: "quran" },
    { appMode: "quran" }],
  ["mode tab xray", { appMode: "kitab", sidebarTab: "kitab" }, { type: "selectMode", mode: "xray" },
    { appMode: "xray", sidebarTab: "corpus" }],
  ["mode tab sandbox selects the inserted governor", { appMode: "xray", selectedTokenId: 3 },
    { type: "selectMode", mode: "sandbox", sandboxTokens: [word(0), word(1)] }, { appMode: "sandbox", selectedTokenId: 0 }],
  ["mode tab sandbox with no evaluated words", { selectedTokenId: 3 }, { type: "selectMode", mode: "sandbox" },
    { appMode: "sandbox", selectedTokenId: 1 }],
  ["mode tab drill", { appMode: "xray", sidebarTab: "kitab", activeCustomEntry: entry, drillRevealed: true },
    { type: "selectMode", mode: "drill" }, { appMode: "drill", sidebarTab: "corpus", activeCustomEntry: null, drillRevealed: false }],
  ["mode tab kitab", { appMode: "xray" }, { type: "selectMode", mode: "kitab" }, { appMode: "kitab", sidebarTab: "kitab" }],
  ["mode tab sharaf", { appMode: "xray" }, { type: "selectMode", mode: "sharaf" }, { appMode: "sharaf" }],
  ["sidebar tab Korpus keeps the mode", { appMode: "kitab", sidebarTab: "kitab" }, { type: "selectSidebarTab", tab: "corpus" },
    { sidebarTab: "corpus" }],
  ["sidebar tab Kitab opens the library", { appMode: "xray" }, { type: "selectSidebarTab", tab: "kitab" },
    { sidebarTab: "kitab", appMode: "kitab" }],
  ["search field", {}, { type: "setCorpusQuery", query: " inna " }, { corpusQuery: " inna " }],
  ["level chip", {}, { type: "setCorpusLevelFilter", level: "Alfiyah" }, { corpusLevelFilter: "Alfiyah" }],
  ["tag chip, also one outside the chip row", {}, { type: "setCorpusTagFilter", tag: "Idhafah" }, { corpusTagFilter: "Idhafah" }],
  ["corpus item from the sandbox", { appMode: "sandbox", ayahSentence: ayah, activeCustomEntry: entry, drillRevealed: true, selectedTokenId: 0 },
    { type: "selectCorpusSentence", sentence: second },
    { selectedCorpusId: second.id, ayahSentence: null, activeCustomEntry: null, selectedTokenId: 1, drillRevealed: false, appMode: "xray" }],
  ["corpus item in the drill stays in the drill", { appMode: "drill", drillRevealed: true, selectedTokenId: 3 },
    { type: "selectCorpusSentence", sentence: second }, { selectedCorpusId: second.id, selectedTokenId: 1, drillRevealed: false }],
  ["corpus item without words", { appMode: "quran", selectedTokenId: 3 }, { type: "selectCorpusSentence", sentence: emptySentence },
    { selectedCorpusId: emptySentence.id, selectedTokenId: 1, appMode: "xray" }],
  ["about button", {}, { type: "openAbout" }, { aboutOpen: true }],
  ["about closes", { aboutOpen: true }, { type: "closeAbout" }, { aboutOpen: false }],
  ["about shows the splash", { aboutOpen: true, splashOpen: false }, { type: "reopenSplash" }, { aboutOpen: false, splashOpen: true }],
  ["splash enters the app", {}, { type: "enterApp" }, { splashOpen: false }],
  ["theme parchment to obsidian", {}, { type: "toggleTheme" }, { userState: user({ theme: "obsidian" }) }],
  ["theme obsidian to parchment", { userState: user({ theme: "obsidian" }) }, { type: "toggleTheme" },
    { userState: user({ theme: "parchment" }) }],
  ["an unknown theme goes to parchment", { userState: user({ theme: "sepia" }) }, { type: "toggleTheme" },
    { userState: user({ theme: "parchment" }) }],
  ["harakat switch", {}, { type: "toggleHarakat" }, { userState: user({ showHarakat: false }) }],
  ["translation switch", {}, { type: "toggleTranslation" }, { userState: user({ showTranslation: false }) }],
  ["word selected", {}, { type: "selectToken", tokenId: 4 }, { selectedTokenId: 4 }],
  ["bookmark added first", {}, { type: "toggleBookmark", ayahId: "q2-2" },
    { userState: user({ bookmarkedIds: ["q2-2", "aj-muslimun-sadiqun", "alf-la-taqrabu"] }) }],
  ["bookmark removed everywhere", { userState: user({ bookmarkedIds: ["q2-2", "q1-1", "q2-2"] }) },
    { type: "toggleBookmark", ayahId: "q2-2" }, { userState: user({ bookmarkedIds: ["q1-1"] }) }],
  ["pattern opened in sharaf", { appMode: "quran" }, { type: "openWazanInSharaf", patternId: "fa3ala" },
    { pendingPatternId: "fa3ala", sidebarTab: "kitab", appMode: "sharaf" }],
  ["a pattern request stays while sharaf is shown", { appMode: "sharaf", pendingPatternId: "fa3ala" },
    { type: "toggleHarakat" }, { userState: user({ showHarakat: false }) }],
  ["leaving sharaf by its tab drops the pattern request", { appMode: "sharaf", pendingPatternId: "fa3ala" },
    { type: "selectMode", mode: "quran" }, { appMode: "quran", pendingPatternId: null }],
  ["leaving sharaf for its library chapter drops the pattern request", { appMode: "sharaf", pendingPatternId: "fa3ala", subTab: "pustaka" },
    { type: "openKitabSharaf" },
    { pendingPatternId: null, selectedBookId: "bina-wal-asas", selectedChapterId: "bn-bab-1-tsulatsi-mujarrad", subTab: "matan", sidebarTab: "kitab", appMode: "kitab" }],
  ["i'rab chapter opened", { appMode: "quran", subTab: "matrix" }, { type: "openIrabInKitab", bookId: "alfiyah", chapterId: "alf-bab-2-x" },
    { selectedBookId: "alfiyah", selectedChapterId: "alf-bab-2-x", subTab: "matan", sidebarTab: "kitab", appMode: "kitab" }],
  ["ayah opened on a given word", { appMode: "quran", sidebarTab: "kitab", activeCustomEntry: entry },
    { type: "openAyahInXray", sentence: ayah, tokenId: 3 },
    { ayahSentence: ayah, activeCustomEntry: null, selectedTokenId: 3, sidebarTab: "corpus", appMode: "xray" }],
  ["ayah opened without a word", { appMode: "quran", selectedTokenId: 5 }, { type: "openAyahInXray", sentence: ayah },
    { ayahSentence: ayah, selectedTokenId: 1, appMode: "xray" }],
  ["ayah without words", { appMode: "quran", selectedTokenId: 5 }, { type: "openAyahInXray", sentence: emptySentence },
    { ayahSentence: emptySentence, selectedTokenId: 1, appMode: "xray" }],
  ["sharaf opens its library chapter", { appMode: "sharaf", subTab: "pustaka" }, { type: "openKitabSharaf" },
    { selectedBookId: "bina-wal-asas", selectedChapterId: "bn-bab-1-tsulatsi-mujarrad", subTab: "matan", sidebarTab: "kitab", appMode: "kitab" }],
  ["chapter chosen in the library sidebar", { appMode: "xray", sidebarTab: "kitab", subTab: "matrix" },
    { type: "selectChapter", bookId: "alfiyah", chapterId: "alf-bab-1-x", from: "sidebar" },
    { selectedBookId: "alfiyah", selectedChapterId: "alf-bab-1-x", subTab: "matan", appMode: "kitab" }],
  ["chapter chosen in the reader", { appMode: "kitab", subTab: "matrix" },
    { type: "selectChapter", bookId: "alfiyah", chapterId: "alf-bab-1-x", from: "reader" },
    { selectedBookId: "alfiyah", selectedChapterId: "alf-bab-1-x", subTab: "matan" }],
  ["sub-tab chosen in the library sidebar", { appMode: "drill", sidebarTab: "kitab" }, { type: "selectSubTab", subTab: "pustaka", from: "sidebar" },
    { subTab: "pustaka", appMode: "kitab" }],
  ["sub-tab chosen in the reader", { appMode: "kitab" }, { type: "selectSubTab", subTab: "matrix", from: "reader" }, { subTab: "matrix" }],
  ["verse opened in the Quran view", { appMode: "kitab" }, { type: "openQuranVerse", surahNumber: 2, ayahNumber: 255, nonce: 1700000000000 },
    { pendingVerse: { surahNumber: 2, ayahNumber: 255, nonce: 1700000000000 }, appMode: "quran" }],
  ["example sentence opened from the library", { appMode: "kitab", sidebarTab: "kitab", ayahSentence: ayah, activeCustomEntry: entry, selectedTokenId: 4 },
    { type: "openCorpusInXray", sentenceId: second.id },
    { ayahSentence: null, selectedCorpusId: second.id, activeCustomEntry: null, selectedTokenId: 1, sidebarTab: "corpus", appMode: "xray" }],
  ["unknown sentence id changes nothing", { appMode: "kitab" }, { type: "openCorpusInXray", sentenceId: "q2-2" }, {}],
  ["token edit without a custom entry changes nothing", {}, { type: "updateToken", token: editedWord }, {}],
  ["token edit of an unsaved entry keeps it, first in the archive", { activeCustomEntry: entry, userState: saved(otherEntry) },
    { type: "updateToken", token: editedWord }, { activeCustomEntry: edited, userState: saved(edited, otherEntry) }],
  ["token edit while the text is still analysed changes nothing", { activeCustomEntry: analysing }, { type: "updateToken", token: editedWord }, {}],
  ["token edit of a saved entry is saved", { activeCustomEntry: entry, userState: saved(otherEntry, entry) },
    { type: "updateToken", token: editedWord }, { activeCustomEntry: edited, userState: saved(otherEntry, edited) }],
  ["nominal preset", { selectedTokenId: 0, activeModifierId: "lam" }, { type: "selectPreset", presetId: "sb-x", kind: "jumlah_ismiyyah" },
    { activePresetId: "sb-x", activeModifierId: "inna", selectedTokenId: 1 }],
  ["verbal preset", {}, { type: "selectPreset", presetId: "sb-y", kind: "jumlah_filiyyah" },
    { activePresetId: "sb-y", activeModifierId: "lam" }],
  ["other preset", {}, { type: "selectPreset", presetId: "sb-mamnu-maqshur", kind: "jar_mamnu" },
    { activePresetId: "sb-mamnu-maqshur", activeModifierId: "fi" }],
  ["modifier", {}, { type: "selectModifier", modifierId: "kana" }, { activeModifierId: "kana" }],
  ["drill result", {}, { type: "recordDrillResult", sentenceId: first.id, correct: true, word: { tokenId: 1, sentenceTokenIds: [1] } },
    { userState: user({ drillProgress: { completedIds: [first.id], attempts: 1, correctFirstTry: 1, streak: 1, solvedWords: { [first.id]: [1] } } }) }],
  ["answer revealed", {}, { type: "setDrillRevealed", revealed: true }, { drillRevealed: true }],
  ["own text analysed", { selectedTokenId: 4 }, { type: "parseArabic", entry }, { activeCustomEntry: entry, selectedTokenId: 1 }],
  ["own text with no words", { selectedTokenId: 4 }, { type: "parseArabic", entry: { ...entry, tokens: [] } },
    { activeCustomEntry: { ...entry, tokens: [] }, selectedTokenId: 1 }],
  ["saved text loaded", { selectedTokenId: 4 }, { type: "loadCustom", entry: otherEntry }, { activeCustomEntry: otherEntry, selectedTokenId: 1 }],
  ["save without a custom entry changes nothing", {}, { type: "saveCurrentCustom" }, {}],
  ["new entry saved first", { activeCustomEntry: entry, userState: saved(otherEntry) }, { type: "saveCurrentCustom" },
    { userState: saved(entry, otherEntry) }],
  ["saved entry replaced where it stands", { activeCustomEntry: edited, userState: saved(otherEntry, entry) },
    { type: "saveCurrentCustom" }, { userState: saved(otherEntry, edited) }],
  ["entry on the canvas deleted", { activeCustomEntry: entry, userState: saved(entry, otherEntry) },
    { type: "deleteCustom", entryId: entry.id }, { activeCustomEntry: null, userState: saved(otherEntry) }],
  ["deleting removes one entry even where ids repeat", { userState: saved(otherEntry, entry, entry) },
    { type: "deleteCustom", entryId: entry.id }, { userState: saved(otherEntry, entry) }],
  ["a long text's words arrive with the corrections laid over them", { activeCustomEntry: analysing, selectedTokenId: 4 },
    { type: "customAnalysed", entryId: entry.id, tokens: [word(1), word(2)] }, { activeCustomEntry: edited, selectedTokenId: 1 }],
  ["words of a text no longer on the canvas are dropped", { activeCustomEntry: analysing },
    { type: "customAnalysed", entryId: otherEntry.id, tokens: [word(1)] }, {}],
  ["another entry deleted", { activeCustomEntry: entry, userState: saved(entry, otherEntry) },
    { type: "deleteCustom", entryId: otherEntry.id }, { userState: saved(entry) }],
];

describe("reduceShellState", () => {
  it.each(rows)("%s", (_name, before, action, after) => {
    const start: ShellState = { ...initialShellState, ...before };
    expect(reduceShellState(start, action)).toEqual({ ...start, ...after });
  });

  it("starts in the Quran view with the first example sentence and the splash open", () => {
    expect(initialShellState).toMatchObject({
      appMode: "quran",
      selectedCorpusId: "aj-muslimun-sadiqun",
      selectedTokenId: 1,
      splashOpen: true,
      userStateLoaded: false,
    });
  });

  it("stamps a new custom entry with the time it was made", () => {
    expect(entry).toMatchObject({ id: "custom-1738311300000", createdAt: "2025-01-31T08:15:00.000Z", arabicInput: "ذهب زيد" });
  });
});
