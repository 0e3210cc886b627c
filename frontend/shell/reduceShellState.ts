import { grammarCorpus, type CorpusSentence, type CorpusToken } from "../grammar/index";
import type { AppMode, LibrarySubTab, SidebarTab } from "../frame/appModes";
import { recordDrillResult, type DrilledWord } from "../frame/recordDrillResult";
import type { ShellState } from "./shellState";
import { firstTokenId } from "./tokenSelection";
import { correctWord, keptEntry, withCorrections } from "../frame/customTexts";
import type { CustomXrayEntry, OpenCustomEntry, UserState } from "../frame/userState";

/**
 * Every move the root makes. Values that need the clock or another
 * subsystem (a request's nonce, a new custom entry, an ayah made into a
 * sentence, the sandbox's evaluated words) come ready-made in the action, so
 * the reducer stays pure.
 */
export type ShellAction =
  | { type: "restored"; userState: UserState }
  | { type: "selectMode"; mode: AppMode; sandboxTokens?: readonly CorpusToken[] }
  | { type: "selectSidebarTab"; tab: SidebarTab }
  | { type: "setCorpusQuery"; query: string }
  | { type: "setCorpusLevelFilter"; level: string }
  | { type: "setCorpusTagFilter"; tag: string }
  | { type: "selectCorpusSentence"; sentence: CorpusSentence }
  | { type: "openAbout" }
  | { type: "closeAbout" }
  | { type: "reopenSplash" }
  | { type: "enterApp" }
  | { type: "toggleTheme" }
  | { type: "toggleHarakat" }
  | { type: "toggleTranslation" }
  | { type: "selectToken"; tokenId: number }
  | { type: "toggleBookmark"; ayahId: string }
  | { type: "openWazanInSharaf"; patternId: string }
  | { type: "openIrabInKitab"; bookId: string; chapterId: string }
  | { type: "openAyahInXray"; sentence: CorpusSentence; tokenId?: number }
  | { type: "openKitabSharaf" }
  | { type: "selectChapter"; bookId: string; chapterId: string; from: "sidebar" | "reader" }
  | { type: "selectSubTab"; subTab: LibrarySubTab; from: "sidebar" | "reader" }
  | { type: "openQuranVerse"; surahNumber: number; ayahNumber: number; nonce: number }
  | { type: "openCorpusInXray"; sentenceId: string }
  | { type: "updateToken"; token: CorpusToken }
  | { type: "selectPreset"; presetId: string; kind: string }
  | { type: "selectModifier"; modifierId: string }
  | { type: "recordDrillResult"; sentenceId: string; correct: boolean; word: DrilledWord }
  | { type: "setDrillRevealed"; revealed: boolean }
  | { type: "parseArabic"; entry: OpenCustomEntry }
  | { type: "loadCustom"; entry: OpenCustomEntry }
  | { type: "customAnalysed"; entryId: string; tokens: readonly CorpusToken[] }
  | { type: "saveCurrentCustom" }
  | { type: "deleteCustom"; entryId: string };

const modifierForPresetKind = (kind: string): string =>
  kind === "jumlah_ismiyyah" ? "inna" : kind === "jumlah_filiyyah" ? "lam" : "fi";

function selectMode(state: ShellState, mode: AppMode, sandboxTokens: readonly CorpusToken[] = []): ShellState {
  switch (mode) {
    case "xray":
      return { ...state, appMode: mode, sidebarTab: "corpus" };
    case "sandbox":
      return { ...state, appMode: mode, selectedTokenId: firstTokenId(sandboxTokens) };
    case "drill":
      return { ...state, appMode: mode, sidebarTab: "corpus", activeCustomEntry: null, drillRevealed: false };
    case "kitab":
      return { ...state, appMode: mode, sidebarTab: "kitab" };
    default:
      return { ...state, appMode: mode };
  }
}

function withUserState(state: ShellState, change: Partial<UserState>): ShellState {
  return { ...state, userState: { ...state.userState, ...change } };
}

// The entry goes into the archive in place of the one with its id, or first when it is new.
function keepInArchive(state: ShellState, entry: OpenCustomEntry): ShellState {
  const kept = keptEntry(entry);
  const entries = state.userState.customXrayEntries;
  const at = entries.findIndex((old) => old.id === kept.id);
  const saved = at < 0 ? [kept, ...entries] : entries.map((old, index) => (index === at ? kept : old));
  return withUserState(state, { customXrayEntries: saved });
}

// A correction is the learner's work: it goes into the archive at once, with the text, so no
// later analysis, loaded entry or change of view can drop it.
function updateCustomToken(state: ShellState, token: CorpusToken): ShellState {
  const active = state.activeCustomEntry;
  if (!active || active.analysing) return state;
  const edited = correctWord(active, token);
  return { ...keepInArchive(state, edited), activeCustomEntry: edited };
}

function saveCurrentCustom(state: ShellState): ShellState {
  const active = state.activeCustomEntry;
  if (!active || active.analysing) return state;
  return keepInArchive(state, active);
}

function deleteOneEntry(entries: readonly CustomXrayEntry[], entryId: string): readonly CustomXrayEntry[] {
  const at = entries.findIndex((entry) => entry.id === entryId);
  return at < 0 ? entries : [...entries.slice(0, at), ...entries.slice(at + 1)];
}

function customAnalysed(state: ShellState, entryId: string, tokens: readonly CorpusToken[]): ShellState {
  const active = state.activeCustomEntry;
  if (!active?.analysing || active.id !== entryId) return state;
  const words = withCorrections(tokens, active.corrections);
  const { analysing: _done, ...entry } = active;
  return { ...state, activeCustomEntry: { ...entry, tokens: words }, selectedTokenId: firstTokenId(words) };
}

/**
 * A pattern request opens its pattern once: it is dropped as soon as the root is in another
 * mode, so a later visit to the morphology view starts afresh instead of going back to it.
 */
export function reduceShellState(state: ShellState, action: ShellAction): ShellState {
  const next = reduceMove(state, action);
  return next.pendingPatternId !== null && next.appMode !== "sharaf" ? { ...next, pendingPatternId: null } : next;
}

function reduceMove(state: ShellState, action: ShellAction): ShellState {
  switch (action.type) {
    case "restored":
      return { ...state, userState: action.userState, userStateLoaded: true };
    case "selectMode":
      return selectMode(state, action.mode, action.sandboxTokens);
    case "selectSidebarTab":
      return action.tab === "kitab"
        ? { ...state, sidebarTab: "kitab", appMode: "kitab" }
        : { ...state, sidebarTab: "corpus" };
    case "setCorpusQuery":
      return { ...state, corpusQuery: action.query };
    case "setCorpusLevelFilter":
      return { ...state, corpusLevelFilter: action.level };
    case "setCorpusTagFilter":
      return { ...state, corpusTagFilter: action.tag };
    case "selectCorpusSentence":
      return {
        ...state,
        selectedCorpusId: action.sentence.id,
        ayahSentence: null,
        activeCustomEntry: null,
        selectedTokenId: firstTokenId(action.sentence.tokens),
        drillRevealed: false,
        appMode: state.appMode === "xray" || state.appMode === "drill" ? state.appMode : "xray",
      };
    case "openAbout":
      return { ...state, aboutOpen: true };
    case "closeAbout":
      return { ...state, aboutOpen: false };
    case "reopenSplash":
      return { ...state, aboutOpen: false, splashOpen: true };
    case "enterApp":
      return { ...state, splashOpen: false };
    case "toggleTheme":
      return withUserState(state, { theme: state.userState.theme === "parchment" ? "obsidian" : "parchment" });
    case "toggleHarakat":
      return withUserState(state, { showHarakat: !state.userState.showHarakat });
    case "toggleTranslation":
      return withUserState(state, { showTranslation: !state.userState.showTranslation });
    case "selectToken":
      return { ...state, selectedTokenId: action.tokenId };
    case "toggleBookmark": {
      const ids = state.userState.bookmarkedIds;
      return withUserState(state, {
        bookmarkedIds: ids.includes(action.ayahId)
          ? ids.filter((id) => id !== action.ayahId)
          : [action.ayahId, ...ids],
      });
    }
    case "openWazanInSharaf":
      return { ...state, pendingPatternId: action.patternId, sidebarTab: "kitab", appMode: "sharaf" };
    case "openIrabInKitab":
      return {
        ...state,
        selectedBookId: action.bookId,
        selectedChapterId: action.chapterId,
        subTab: "matan",
        sidebarTab: "kitab",
        appMode: "kitab",
      };
    case "openAyahInXray":
      return {
        ...state,
        ayahSentence: action.sentence,
        activeCustomEntry: null,
        selectedTokenId: action.tokenId ?? firstTokenId(action.sentence.tokens),
        sidebarTab: "corpus",
        appMode: "xray",
      };
    case "openKitabSharaf":
      return {
        ...state,
        selectedBookId: "bina-wal-asas",
        selectedChapterId: "bn-bab-1-tsulatsi-mujarrad",
        subTab: "matan",
        sidebarTab: "kitab",
        appMode: "kitab",
      };
    case "selectChapter":
      return {
        ...state,
        selectedBookId: action.bookId,
        selectedChapterId: action.chapterId,
        subTab: "matan",
        appMode: action.from === "sidebar" ? "kitab" : state.appMode,
      };
    case "selectSubTab":
      return { ...state, subTab: action.subTab, appMode: action.from === "sidebar" ? "kitab" : state.appMode };
    case "openQuranVerse":
      return {
        ...state,
        pendingVerse: { surahNumber: action.surahNumber, ayahNumber: action.ayahNumber, nonce: action.nonce },
        appMode: "quran",
      };
    case "openCorpusInXray": {
      const sentence = grammarCorpus.find((candidate) => candidate.id === action.sentenceId);
      if (!sentence) return state;
      return {
        ...state,
        ayahSentence: null,
        selectedCorpusId: sentence.id,
        activeCustomEntry: null,
        selectedTokenId: firstTokenId(sentence.tokens),
        sidebarTab: "corpus",
        appMode: "xray",
      };
    }
    case "updateToken":
      return updateCustomToken(state, action.token);
    case "selectPreset":
      return {
        ...state,
        activePresetId: action.presetId,
        activeModifierId: modifierForPresetKind(action.kind),
        selectedTokenId: 1,
      };
    case "selectModifier":
      return { ...state, activeModifierId: action.modifierId };
    case "recordDrillResult":
      return { ...state, userState: recordDrillResult(state.userState, action.sentenceId, action.correct, action.word) };
    case "setDrillRevealed":
      return { ...state, drillRevealed: action.revealed };
    case "parseArabic":
    case "loadCustom":
      return { ...state, activeCustomEntry: action.entry, selectedTokenId: firstTokenId(action.entry.tokens) };
    case "saveCurrentCustom":
      return saveCurrentCustom(state);
    case "customAnalysed":
      return customAnalysed(state, action.entryId, action.tokens);
    case "deleteCustom":
      return {
        ...withUserState(state, { customXrayEntries: deleteOneEntry(state.userState.customXrayEntries, action.entryId) }),
        activeCustomEntry: state.activeCustomEntry?.id === action.entryId ? null : state.activeCustomEntry,
      };
  }
}
