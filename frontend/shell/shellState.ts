import { grammarCorpus, type CorpusSentence } from "../grammar/index";
import type { AppMode, LibrarySubTab, SidebarTab } from "../frame/appModes";
import { allChip } from "./corpusFilter";
import { defaultUserState, type InitialVerseRequest, type OpenCustomEntry, type UserState } from "../frame/userState";

/** Everything the root holds that more than one view needs. Only `userState` is persisted. */
export interface ShellState {
  readonly userState: UserState;
  /** Saving starts only once the restore has answered. */
  readonly userStateLoaded: boolean;
  readonly appMode: AppMode;
  readonly corpusQuery: string;
  readonly corpusLevelFilter: string;
  readonly corpusTagFilter: string;
  readonly selectedCorpusId: string;
  /** An ayah opened on the X-ray canvas; it takes the place of the selected example sentence. */
  readonly ayahSentence: CorpusSentence | null;
  readonly selectedTokenId: number;
  /** The user's own text on the X-ray canvas, saved or not. */
  readonly activeCustomEntry: OpenCustomEntry | null;
  readonly activePresetId: string;
  readonly activeModifierId: string;
  readonly drillRevealed: boolean;
  readonly sidebarTab: SidebarTab;
  readonly selectedBookId: string;
  readonly selectedChapterId: string;
  readonly subTab: LibrarySubTab;
  /** Kept after use, so every later mount of the Quran view opens the verse again. */
  readonly pendingVerse: InitialVerseRequest | null;
  /** Held only while the morphology view is shown, so it opens its pattern once. */
  readonly pendingPatternId: string | null;
  readonly aboutOpen: boolean;
  readonly splashOpen: boolean;
}

export const initialShellState: ShellState = {
  userState: defaultUserState,
  userStateLoaded: false,
  appMode: "quran",
  corpusQuery: "",
  corpusLevelFilter: allChip,
  corpusTagFilter: allChip,
  selectedCorpusId: grammarCorpus[0]?.id ?? "",
  ayahSentence: null,
  selectedTokenId: 1,
  activeCustomEntry: null,
  activePresetId: "sb-jamak-mudzakkar",
  activeModifierId: "inna",
  drillRevealed: false,
  sidebarTab: "corpus",
  selectedBookId: "ajurrumiyyah",
  selectedChapterId: "aj-bab-1-kalam",
  subTab: "matan",
  pendingVerse: null,
  pendingPatternId: null,
  aboutOpen: false,
  splashOpen: true,
};
