import { useCallback, useEffect, useMemo, useReducer, useRef } from "react";
import type { InitialVerseRequest } from "../frame/userState";
import { stripHarakat } from "../grammar/stripHarakat";
import { analyseTajwid, type TajwidMatch } from "../tajwid/index";
import { SentenceCanvas } from "../workspace/SentenceCanvas";
import { adjustedCompareSurah } from "./compareSurahRule";
import { DataLoadNotice } from "./DataLoadNotice";
import { inferGovernors } from "./inferGovernors";
import { PerAyahMode, type VerseRef } from "./PerAyahMode";
import { QuranHeader } from "./QuranHeader";
import { clampPage, filterAyahs, filterSidebarSurahs, passesWordChips, surahWordRows } from "./quranFilters";
import { quranViewStateAtMount, reduceQuranView, type QuranMode } from "./quranViewState";
import { RelationsMode, relationsTitleName, type ComparisonWait } from "./RelationsMode";
import { ownSurahAyahs, shownAyahsFor } from "./shownAyahs";
import { compareSurahs, searchRelationClusters } from "./similarity/index";
import { SurahLoadNotice } from "./SurahLoadNotice";
import { SurahSidebar } from "./SurahSidebar";
import { SurahWordsMode } from "./SurahWordsMode";
import { useQuranLanding } from "./useQuranLanding";
import { joinTajwidToTokens } from "./tajwidWordJoin";
import type { AnalysedAyah, SurahIndexEntry } from "./types";
import { useCompareSurahFile, useSurahFile, useSurahIndex, useSurahRelations, useVerseSearchIndex } from "./useQuranDataFiles";
import { VerseSearchMode } from "./VerseSearchMode";
import { searchVerses } from "./verseSearch";
import { tajwidColour } from "./tajwidColours";
import "./quranStudy.css";

export interface QuranStudyViewProps {
  showHarakat: boolean;
  onToggleHarakat: () => void;
  initialVerse: InitialVerseRequest | null;
  /** Newest first; ids that are not ayah ids are not listed. */
  bookmarkedIds?: readonly string[];
  onToggleBookmark?: (ayahId: string) => void;
  onOpenWazanInSharaf?: (patternId: string) => void;
  onOpenIrabInKitab?: (bookId: string, chapterId: string) => void;
  onOpenAyahInXray: (ayah: AnalysedAyah, tokenId?: number) => void;
}

/** What the picker offers while the surah index is missing. */
const fallbackSurahList: readonly SurahIndexEntry[] = [
  {
    surahNumber: 1,
    surahName: "Al-Fatihah",
    surahArabic: "الفاتحة",
    arti: "Pembukaan",
    tempatTurun: "Mekah",
    jumlahAyat: 7,
    totalWords: 29,
  },
];
const fallbackWordCount = 77429;
const noMatches: readonly TajwidMatch[] = [];
const noBookmarks: readonly string[] = [];

/** The Quran read surah by surah and word by word, searched across all ayahs, and its surahs compared. */
export function QuranStudyView(props: QuranStudyViewProps) {
  const { showHarakat, initialVerse, onOpenAyahInXray, onToggleBookmark } = props;
  const bookmarkedIds = props.bookmarkedIds ?? noBookmarks;
  const [state, dispatch] = useReducer(reduceQuranView, initialVerse, quranViewStateAtMount);
  const { currentSurah, quranMode, compareSurah } = state;

  // Every new request record is applied, even one naming the verse already shown.
  const appliedRequest = useRef(initialVerse);
  useEffect(() => {
    if (initialVerse && initialVerse !== appliedRequest.current) dispatch({ type: "applyInitialVerse", request: initialVerse });
    appliedRequest.current = initialVerse;
  }, [initialVerse]);

  const { surahIndex, surahIndexFailed, retrySurahIndex } = useSurahIndex();
  const { surahFile, surahLoading, surahLoadFailed, retrySurahLoad } = useSurahFile(currentSurah);
  const pageRef = useRef<HTMLDivElement>(null);
  const wordChosenOnCanvas = useQuranLanding(pageRef, {
    mode: quranMode,
    surah: currentSurah,
    ayah: state.currentAyahNumber,
    surahLoading,
    landOnMount: initialVerse !== null,
  });
  const { verseIndex, verseSearchLoading, verseSearchFailed, retryVerseSearch } = useVerseSearchIndex(
    quranMode === "global_search",
  );
  const { relationNodes, relationsLoading, relationsFailed, retryRelations } = useSurahRelations();
  const { compareSurahFile, compareLoadFailed, retryCompareLoad } = useCompareSurahFile(
    quranMode === "nlp_relations",
    compareSurah,
  );

  const shownText = useCallback((text: string) => (showHarakat ? text : stripHarakat(text)), [showHarakat]);
  const openVerse = useCallback((surah: number, ayah: number, word = 1) => dispatch({ type: "openVerse", surah, ayah, word }), []);
  const openSurah = useCallback((surah: number) => dispatch({ type: "openSurah", surah }), []);
  // Stable handlers let the sidebar, the header and the ayah pills skip a render when only the ayah changes.
  const openVerseAtFirstWord = useCallback((surah: number, ayah: number) => openVerse(surah, ayah), [openVerse]);
  const setSurahQuery = useCallback((text: string) => dispatch({ type: "setSurahQuery", text }), []);
  const setPlaceFilter = useCallback((place: string) => dispatch({ type: "setPlaceFilter", place }), []);
  const selectMode = useCallback((mode: QuranMode) => dispatch({ type: "selectMode", mode }), []);
  const toggleTajwidColours = useCallback(() => dispatch({ type: "toggleTajwidColours" }), []);
  const setAyahFilterText = useCallback((text: string) => dispatch({ type: "setAyahFilterText", text }), []);
  const setStateFilter = useCallback((stateId: string) => dispatch({ type: "setStateFilter", state: stateId }), []);
  const setPosFilter = useCallback((pos: string) => dispatch({ type: "setPosFilter", pos }), []);
  const compareInRelations = useCallback((surah: number) => dispatch({ type: "compareInRelations", surah }), []);
  const toggleAyahPreview = useCallback(() => dispatch({ type: "toggleAyahPreview" }), []);
  const setVerseQuery = useCallback((text: string) => dispatch({ type: "setVerseQuery", text }), []);

  const shownAyahs = useMemo(() => shownAyahsFor(surahFile, currentSurah), [surahFile, currentSurah]);
  // The all-words list and the live comparison read the surah's own file only, never a fallback of other surahs.
  const ownAyahs = useMemo(() => ownSurahAyahs(surahFile, currentSurah), [surahFile, currentSurah]);
  const filteredAyahs = useMemo(() => filterAyahs(shownAyahs, state.ayahFilterText), [shownAyahs, state.ayahFilterText]);
  const shownAyah = shownAyahs.find((ayah) => ayah.ayahNumber === state.currentAyahNumber) ?? shownAyahs[0];

  const canvasTokens = useMemo(() => inferGovernors(shownAyah.tokens), [shownAyah]);
  const includeSecondary = state.paintSecondaryTajwid || state.tajwidCategoryFilter !== "all";
  const tajwidAnalysis = useMemo(
    () => analyseTajwid(shownAyah.arabicText, { includeSecondaryInSegments: includeSecondary }),
    [shownAyah.arabicText, includeSecondary],
  );
  const tajwidJoin = useMemo(
    () => joinTajwidToTokens(shownAyah.arabicText, shownAyah.tokens, tajwidAnalysis),
    [shownAyah, tajwidAnalysis],
  );
  const matchesOf = useCallback((tokenId: number) => tajwidJoin.matchesByToken.get(tokenId) ?? noMatches, [tajwidJoin]);
  const listedMatches = useMemo(
    () =>
      state.tajwidCategoryFilter === "all"
        ? tajwidAnalysis.matches
        : tajwidAnalysis.matches.filter((match) => match.category === state.tajwidCategoryFilter),
    [tajwidAnalysis, state.tajwidCategoryFilter],
  );
  const selectedMatch = tajwidAnalysis.matches.find((match) => match.id === state.selectedTajwidMatchId) ?? null;
  const selectedWord = shownAyah.tokens.find((token) => token.token_id === state.selectedWordId) ?? shownAyah.tokens[0];
  const tableWords = useMemo(
    () => shownAyah.tokens.filter((token) => passesWordChips(token, state.stateFilter, state.posFilter)),
    [shownAyah, state.stateFilter, state.posFilter],
  );

  const wordRows = useMemo(
    () => (ownAyahs ? surahWordRows(ownAyahs, state.ayahFilterText, state.stateFilter, state.posFilter) : null),
    [ownAyahs, state.ayahFilterText, state.stateFilter, state.posFilter],
  );
  const wordsPage = clampPage(state.wordsPage, wordRows?.length ?? 0);

  const surahList = surahIndex.length > 0 ? surahIndex : fallbackSurahList;
  const sidebarSurahs = useMemo(
    () => filterSidebarSurahs(surahList, state.placeFilter, state.surahQuery),
    [surahList, state.placeFilter, state.surahQuery],
  );
  const currentIndexEntry = surahIndex.find((entry) => entry.surahNumber === currentSurah);
  const indexWordSum = surahIndex.reduce((sum, entry) => sum + entry.totalWords, 0);
  const relationNode = relationNodes.find((node) => node.surahNumber === currentSurah);

  const verseResults = useMemo(() => searchVerses(verseIndex, state.verseQuery), [verseIndex, state.verseQuery]);
  const clusterHits = useMemo(
    () => (relationNodes.length > 0 && state.clusterQuery.trim() !== "" ? searchRelationClusters(relationNodes, state.clusterQuery) : []),
    [relationNodes, state.clusterQuery],
  );
  const inRelations = quranMode === "nlp_relations";
  const comparisonFile = compareSurahFile?.surahNumber === compareSurah ? compareSurahFile : null;
  const comparison = useMemo(
    () => (inRelations && ownAyahs && ownAyahs.length > 0 && comparisonFile ? compareSurahs(ownAyahs, comparisonFile.ayahs) : null),
    [inRelations, ownAyahs, comparisonFile],
  );

  useEffect(() => {
    const adjusted = adjustedCompareSurah(compareSurah, currentSurah, relationNodes);
    if (adjusted !== compareSurah) dispatch({ type: "setCompareSurah", surah: adjusted });
  }, [compareSurah, currentSurah, relationNodes]);

  const loadNotice = (fallbackNote?: string) =>
    surahLoadFailed ? <SurahLoadNotice surahNumber={currentSurah} onRetry={retrySurahLoad} fallbackNote={fallbackNote} /> : null;

  // With the surah's own file the buttons step through its ayahs; over a fallback list, through the list.
  const stepFrom = (offset: -1 | 1): VerseRef | null => {
    if (ownAyahs) {
      const ayah = shownAyah.ayahNumber + offset;
      return ayah >= 1 && ayah <= ownAyahs.length ? { surah: shownAyah.surahNumber, ayah } : null;
    }
    const neighbour = shownAyahs[shownAyahs.indexOf(shownAyah) + offset];
    return neighbour ? { surah: neighbour.surahNumber, ayah: neighbour.ayahNumber } : null;
  };

  const chooseAyah = useCallback(
    (ayah: AnalysedAyah) => {
      const firstWordId = ayah.tokens[0]?.token_id ?? 1;
      // A fallback list may hold other surahs' ayahs: choosing one opens it in its own surah.
      if (ayah.surahNumber !== currentSurah) openVerse(ayah.surahNumber, ayah.ayahNumber, firstWordId);
      else dispatch({ type: "chooseAyah", ayahNumber: ayah.ayahNumber, firstWordId });
    },
    [currentSurah, openVerse],
  );
  // Stable, so the tables below the ayah are not built again before their own deferred render.
  const shownJoin = useRef(tajwidJoin);
  shownJoin.current = tajwidJoin;
  const selectMatch = useCallback(
    (match: TajwidMatch) =>
      dispatch({
        type: "selectTajwidMatch",
        wordId: shownJoin.current.tokenOfMatch.get(match.id) ?? match.tokenIndex,
        matchId: match.id,
      }),
    [],
  );
  const selectTableWord = useCallback((tokenId: number) => dispatch({ type: "selectTableWord", wordId: tokenId }), []);

  const renderExtraBadge = useCallback(
    (token: { token_id: number }) => {
      if (!state.tajwidColoursOn) return null;
      const matches = matchesOf(token.token_id);
      if (matches.length === 0) return null;
      return (
        <span className="quran-chip-tajwid" dir="ltr" style={{ color: tajwidColour(matches[0].category) }}>
          <span className="quran-chip-tajwid-dot" style={{ background: tajwidColour(matches[0].category) }} />
          {matches.length} Tajwid
        </span>
      );
    },
    [state.tajwidColoursOn, matchesOf],
  );

  const comparisonWait: ComparisonWait | null = comparison
    ? null
    : !ownAyahs
      ? {
          kind: "current",
          notice: loadNotice() ?? (
            <p className="quran-muted">Memuat data QS. {currentSurah} untuk analisis live NLP...</p>
          ),
        }
      : {
          kind: "compare",
          notice: compareLoadFailed ? (
            <SurahLoadNotice
              surahNumber={compareSurah}
              onRetry={retryCompareLoad}
              fallbackNote="Komparasi langsung dengan surah ini belum dapat dihitung."
            />
          ) : null,
        };

  let body;
  if (quranMode === "nlp_relations") {
    body = (
      <RelationsMode
        currentSurah={currentSurah}
        currentName={relationsTitleName(relationNode, currentIndexEntry)}
        relationNode={relationNode}
        relationsLoading={relationsLoading}
        relationsNotice={
          relationsFailed ? (
            <DataLoadNotice
              title="Data relasi antarsurah tidak dapat dimuat."
              note="Graf, kata khas, pencarian klaster dan surah terkait belum dapat ditampilkan; komparasi langsung tetap berjalan."
              onRetry={retryRelations}
            />
          ) : null
        }
        surahList={surahList}
        compareSurah={compareSurah}
        clusterQuery={state.clusterQuery}
        clusterHits={clusterHits}
        comparison={comparison}
        comparisonWait={comparisonWait}
        shownText={shownText}
        onSelectCompareSurah={(surah) => dispatch({ type: "setCompareSurah", surah })}
        onOpenSurah={openSurah}
        onOpenVerse={(surah, ayah) => openVerse(surah, ayah)}
        onClusterQuery={(text) => dispatch({ type: "setClusterQuery", text })}
      />
    );
  } else if (quranMode === "global_search") {
    body = (
      <VerseSearchMode
        verseQuery={state.verseQuery}
        loading={verseSearchLoading}
        notice={
          verseSearchFailed ? (
            <DataLoadNotice title="Indeks pencarian 6.236 ayat tidak dapat dimuat." onRetry={retryVerseSearch} />
          ) : null
        }
        results={verseResults}
        onQuery={setVerseQuery}
        onOpenVerse={openVerseAtFirstWord}
      />
    );
  } else if (quranMode === "surah_words") {
    body = (
      <SurahWordsMode
        surahName={currentIndexEntry?.surahName ?? shownAyah.surahName}
        filterText={state.ayahFilterText}
        rows={wordRows}
        page={wordsPage}
        notice={loadNotice()}
        shownText={shownText}
        onPage={(page) => dispatch({ type: "setWordsPage", page })}
        onOpenVerse={openVerse}
      />
    );
  } else {
    body = (
      <PerAyahMode
        shownAyah={shownAyah}
        previousVerse={stepFrom(-1)}
        nextVerse={stepFrom(1)}
        filteredAyahs={filteredAyahs}
        surahLoading={surahLoading}
        previewOpen={state.ayahPreviewOpen}
        filterText={state.ayahFilterText}
        bookmarked={bookmarkedIds.includes(shownAyah.id)}
        tajwidColoursOn={state.tajwidColoursOn}
        showHarakat={showHarakat}
        paintSecondary={state.paintSecondaryTajwid}
        categoryFilter={state.tajwidCategoryFilter}
        analysis={tajwidAnalysis}
        listedMatches={listedMatches}
        selectedMatch={selectedMatch}
        selectedWord={selectedWord}
        selectedWordMatches={selectedWord ? matchesOf(selectedWord.token_id) : noMatches}
        tableWords={tableWords}
        notice={loadNotice("Sementara itu ditampilkan ayat-ayat analisis bawaan.")}
        canvas={
          <SentenceCanvas
            embedded
            title={`QS. ${shownAyah.surahName} [${shownAyah.surahNumber}:${shownAyah.ayahNumber}]`}
            tokens={canvasTokens}
            selectedTokenId={selectedWord?.token_id ?? 1}
            onSelectToken={(tokenId) => {
              dispatch({ type: "selectCanvasWord", wordId: tokenId, firstMatchId: matchesOf(tokenId)[0]?.id ?? null });
              wordChosenOnCanvas();
            }}
            showHarakat={showHarakat}
            onToggleHarakat={props.onToggleHarakat}
            showTranslation
            onToggleTranslation={ignoreTranslationToggle}
            renderExtraBadge={renderExtraBadge}
          />
        }
        shownText={shownText}
        onTogglePreview={toggleAyahPreview}
        onChooseAyah={chooseAyah}
        onOpenVerse={openVerseAtFirstWord}
        onSelectMatch={selectMatch}
        onSelectTableWord={selectTableWord}
        onToggleSecondary={() => dispatch({ type: "toggleSecondaryTajwid" })}
        onToggleCategory={(category) => dispatch({ type: "toggleTajwidCategory", category })}
        onOpenAyahInXray={() => onOpenAyahInXray(shownAyah, selectedWord?.token_id)}
        onToggleBookmark={onToggleBookmark && (() => onToggleBookmark(shownAyah.id))}
        onOpenWazanInSharaf={props.onOpenWazanInSharaf}
        onOpenIrabInKitab={props.onOpenIrabInKitab}
      />
    );
  }

  return (
    <div className="quran-page-layout" ref={pageRef}>
      <SurahSidebar
        surahList={surahList}
        sidebarSurahs={sidebarSurahs}
        currentSurah={currentSurah}
        surahQuery={state.surahQuery}
        placeFilter={state.placeFilter}
        bookmarkedIds={bookmarkedIds}
        notice={
          surahIndexFailed ? (
            <DataLoadNotice
              title="Daftar surah tidak dapat dimuat."
              note="Sementara itu hanya Al-Fatihah yang ditawarkan."
              onRetry={retrySurahIndex}
            />
          ) : null
        }
        onSurahQuery={setSurahQuery}
        onPlaceFilter={setPlaceFilter}
        onOpenSurah={openSurah}
        onOpenVerse={openVerseAtFirstWord}
      />
      <div className="quran-main-pane">
        <QuranHeader
          indexCount={surahIndex.length}
          totalWordCount={indexWordSum > 0 ? indexWordSum : fallbackWordCount}
          currentIndexEntry={currentIndexEntry}
          quranMode={quranMode}
          wordRowCount={wordRows?.length ?? 0}
          tajwidColoursOn={state.tajwidColoursOn}
          showHarakat={showHarakat}
          ayahFilterText={state.ayahFilterText}
          stateFilter={state.stateFilter}
          posFilter={state.posFilter}
          relationNode={relationNode}
          onSelectMode={selectMode}
          onToggleTajwid={toggleTajwidColours}
          onToggleHarakat={props.onToggleHarakat}
          onAyahFilterText={setAyahFilterText}
          onStateFilter={setStateFilter}
          onPosFilter={setPosFilter}
          onCompareInRelations={compareInRelations}
        />
        {body}
      </div>
    </div>
  );
}

// The embedded canvas always shows glosses; its translation switch has nothing to do here.
function ignoreTranslationToggle() {}
