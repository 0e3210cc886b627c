import type { InitialVerseRequest } from "../frame/userState";

export type QuranMode = "per_ayah" | "surah_words" | "global_search" | "nlp_relations";

/** What the Quran view keeps of its own: the place read, the filters and the open panels. */
export interface QuranViewState {
  readonly currentSurah: number;
  /** The ayah asked for; a number the shown list lacks shows its first ayah. */
  readonly currentAyahNumber: number;
  readonly selectedWordId: number;
  readonly quranMode: QuranMode;
  readonly ayahFilterText: string;
  readonly surahQuery: string;
  readonly placeFilter: string;
  readonly ayahPreviewOpen: boolean;
  /** "all" or a key of `irabStates`. */
  readonly stateFilter: string;
  /** "all", "ism", "fiil" or "harf". */
  readonly posFilter: string;
  /** Zero-based. */
  readonly wordsPage: number;
  readonly verseQuery: string;
  readonly compareSurah: number;
  readonly clusterQuery: string;
  readonly tajwidColoursOn: boolean;
  readonly paintSecondaryTajwid: boolean;
  /** "all" or a tajwid category id. */
  readonly tajwidCategoryFilter: string;
  readonly selectedTajwidMatchId: string | null;
}

export const initialQuranViewState: QuranViewState = {
  currentSurah: 1,
  currentAyahNumber: 1,
  selectedWordId: 1,
  quranMode: "per_ayah",
  ayahFilterText: "",
  surahQuery: "",
  placeFilter: "Semua",
  ayahPreviewOpen: false,
  stateFilter: "all",
  posFilter: "all",
  wordsPage: 0,
  verseQuery: "",
  compareSurah: 42,
  clusterQuery: "",
  tajwidColoursOn: true,
  paintSecondaryTajwid: false,
  tajwidCategoryFilter: "all",
  selectedTajwidMatchId: null,
};

/** The state a view mounts with: the start, or the verse the root asks for. */
export function quranViewStateAtMount(initialVerse: InitialVerseRequest | null): QuranViewState {
  return initialVerse ? applyInitialVerse(initialQuranViewState, initialVerse) : initialQuranViewState;
}

/** Filters, queries and the page stay; the tajwid colours come back on. */
function applyInitialVerse(state: QuranViewState, request: InitialVerseRequest): QuranViewState {
  return {
    ...state,
    currentSurah: request.surahNumber,
    currentAyahNumber: request.ayahNumber,
    selectedWordId: 1,
    quranMode: "per_ayah",
    tajwidColoursOn: true,
    selectedTajwidMatchId: null,
  };
}

export type QuranViewAction =
  | { type: "openVerse"; surah: number; ayah: number; word?: number }
  | { type: "openSurah"; surah: number }
  | { type: "applyInitialVerse"; request: InitialVerseRequest }
  | { type: "selectMode"; mode: QuranMode }
  | { type: "chooseAyah"; ayahNumber: number; firstWordId: number }
  | { type: "selectCanvasWord"; wordId: number; firstMatchId: string | null }
  | { type: "selectTableWord"; wordId: number }
  | { type: "selectTajwidMatch"; wordId: number; matchId: string }
  | { type: "setAyahFilterText"; text: string }
  | { type: "setSurahQuery"; text: string }
  | { type: "setPlaceFilter"; place: string }
  | { type: "toggleAyahPreview" }
  | { type: "setStateFilter"; state: string }
  | { type: "setPosFilter"; pos: string }
  | { type: "setWordsPage"; page: number }
  | { type: "setVerseQuery"; text: string }
  | { type: "setCompareSurah"; surah: number }
  | { type: "compareInRelations"; surah: number }
  | { type: "setClusterQuery"; text: string }
  | { type: "toggleTajwidColours" }
  | { type: "toggleSecondaryTajwid" }
  | { type: "toggleTajwidCategory"; category: string };

export function reduceQuranView(state: QuranViewState, action: QuranViewAction): QuranViewState {
  switch (action.type) {
    case "openVerse":
      return {
        ...state,
        currentSurah: action.surah,
        currentAyahNumber: action.ayah,
        selectedWordId: action.word ?? 1,
        selectedTajwidMatchId: null,
        quranMode: "per_ayah",
        wordsPage: 0,
      };
    case "openSurah":
      return {
        ...state,
        currentSurah: action.surah,
        currentAyahNumber: 1,
        selectedWordId: 1,
        selectedTajwidMatchId: null,
        wordsPage: 0,
        quranMode: state.quranMode === "global_search" ? "per_ayah" : state.quranMode,
      };
    case "applyInitialVerse":
      return applyInitialVerse(state, action.request);
    case "selectMode":
      return action.mode === "surah_words"
        ? { ...state, quranMode: action.mode, wordsPage: 0 }
        : { ...state, quranMode: action.mode };
    case "chooseAyah":
      return {
        ...state,
        currentAyahNumber: action.ayahNumber,
        selectedWordId: action.firstWordId,
        selectedTajwidMatchId: null,
      };
    case "selectCanvasWord":
      return { ...state, selectedWordId: action.wordId, selectedTajwidMatchId: action.firstMatchId };
    case "selectTableWord":
      return { ...state, selectedWordId: action.wordId };
    case "selectTajwidMatch":
      return { ...state, selectedWordId: action.wordId, selectedTajwidMatchId: action.matchId };
    case "setAyahFilterText":
      return { ...state, ayahFilterText: action.text, wordsPage: 0 };
    case "setSurahQuery":
      return { ...state, surahQuery: action.text };
    case "setPlaceFilter":
      return { ...state, placeFilter: action.place };
    case "toggleAyahPreview":
      return { ...state, ayahPreviewOpen: !state.ayahPreviewOpen };
    case "setStateFilter":
      return { ...state, stateFilter: action.state, wordsPage: 0 };
    case "setPosFilter":
      return { ...state, posFilter: action.pos, wordsPage: 0 };
    case "setWordsPage":
      return { ...state, wordsPage: Math.max(0, action.page) };
    case "setVerseQuery":
      return { ...state, verseQuery: action.text };
    case "setCompareSurah":
      return { ...state, compareSurah: action.surah };
    case "compareInRelations":
      return { ...state, compareSurah: action.surah, quranMode: "nlp_relations" };
    case "setClusterQuery":
      return { ...state, clusterQuery: action.text };
    case "toggleTajwidColours":
      return { ...state, tajwidColoursOn: !state.tajwidColoursOn };
    case "toggleSecondaryTajwid":
      return { ...state, paintSecondaryTajwid: !state.paintSecondaryTajwid };
    case "toggleTajwidCategory":
      return {
        ...state,
        tajwidCategoryFilter: state.tajwidCategoryFilter === action.category ? "all" : action.category,
      };
  }
}
