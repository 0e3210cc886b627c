import { useCallback, useEffect, useLayoutEffect, useMemo, useReducer, useRef, useState } from "react";
import { grammarCorpus, type CorpusSentence, type CorpusToken } from "../grammar/index";
import { ayahToCorpusSentence } from "../quran/ayahToCorpusSentence";
import { QuranStudyView } from "../quran/QuranStudyView";
import type { AnalysedAyah } from "../quran/types";
import { AmilSandboxPanel } from "../workspace/AmilSandboxPanel";
import { analyseIfShort, analyseInSlices } from "../workspace/analyseInSlices";
import { applyAmilModifier } from "../workspace/applyAmilModifier";
import { CustomTextXrayPanel } from "../workspace/CustomTextXrayPanel";
import { GuidedIrabWizard } from "../workspace/GuidedIrabWizard";
import { IrabInspector } from "../workspace/IrabInspector";
import { presetById } from "../workspace/sandboxPresets";
import type { SandboxPreset } from "../workspace/sandboxTypes";
import { SentenceCanvas } from "../workspace/SentenceCanvas";
import { SharafView } from "../morphology/SharafView";
import { kitabBooks } from "../library/index";
import { KitabReaderView } from "../library/views/KitabReaderView";
import { KitabSidebar } from "../library/views/KitabSidebar";
import { AboutDialog } from "./AboutDialog";
import { isWorkspaceMode, type AppMode, type LibrarySubTab, type SidebarTab } from "../frame/appModes";
import { CorpusPane } from "./CorpusPane";
import { filterCorpus } from "./corpusFilter";
import { currentSentenceOf } from "./currentSentence";
import { makeCustomXrayEntry } from "../frame/makeCustomXrayEntry";
import { solvedWordsOf, type DrilledWord } from "../frame/recordDrillResult";
import { reduceShellState } from "./reduceShellState";
import { SaveFailureNotice } from "../frame/SaveFailureNotice";
import { initialShellState } from "./shellState";
import { Sidebar } from "./Sidebar";
import { StateNotice } from "../frame/StateNotice";
import { SplashDialog } from "./SplashDialog";
import { applyThemeAttribute } from "../frame/themeAttribute";
import { selectedTokenOf } from "./tokenSelection";
import { pageOfTokens } from "./tokenPages";
import { TokenPager } from "./TokenPager";
import { TopBar } from "./TopBar";
import { withCorrections } from "../frame/customTexts";
import { createTaskSlicer } from "../frame/taskSlices";
import { ownTextCharacterLimit, type CustomXrayEntry, type OpenCustomEntry } from "../frame/userState";
import { restoreUserState, userStateStore } from "../frame/userStateStore";
import { deriveWorkspaceView } from "./workspaceView";
import { WorkspaceArea } from "./WorkspaceArea";

/**
 * Puts the main area back at its top whenever what it shows is another view
 * or another sentence, so nothing new opens at the old scroll offset. It sits
 * first in the main area: its effect runs before the views', which may then
 * bring what they opened further into view.
 */
function TopOnLanding({ landing }: { landing: string }) {
  const markRef = useRef<HTMLSpanElement>(null);
  useLayoutEffect(() => {
    const main = markRef.current?.parentElement;
    if (main) main.scrollTop = 0;
  }, [landing]);
  return <span ref={markRef} hidden />;
}

export function AppShell() {
  const [state, dispatch] = useReducer(reduceShellState, initialShellState);
  const { userState, userStateLoaded, appMode, activeCustomEntry, drillRevealed } = state;
  const { corpusQuery, corpusLevelFilter, corpusTagFilter } = state;

  useEffect(() => {
    let current = true;
    void restoreUserState().then((restored) => {
      if (current) dispatch({ type: "restored", userState: restored });
    });
    return () => {
      current = false;
    };
  }, []);

  // A save still waiting for its frame is made before the root goes away.
  useEffect(() => () => userStateStore.flush(), []);

  useEffect(() => {
    applyThemeAttribute(userState.theme);
    if (userStateLoaded) userStateStore.persistSoon(userState);
  }, [userState, userStateLoaded]);

  const filteredCorpus = useMemo(
    () => filterCorpus(grammarCorpus, corpusQuery, corpusLevelFilter, corpusTagFilter),
    [corpusQuery, corpusLevelFilter, corpusTagFilter],
  );
  const currentSentence = currentSentenceOf(state.ayahSentence, state.selectedCorpusId, grammarCorpus);
  const activePreset = presetById(state.activePresetId);
  const { activeModifierId } = state;
  const sandboxEvaluation = useMemo(
    () => applyAmilModifier(activePreset, activeModifierId),
    [activePreset, activeModifierId],
  );
  const workspaceView = useMemo(
    () =>
      deriveWorkspaceView({
        appMode,
        currentSentence,
        activeCustomEntry,
        drillRevealed,
        sandbox: { preset: activePreset, evaluation: sandboxEvaluation },
      }),
    [appMode, currentSentence, activeCustomEntry, drillRevealed, activePreset, sandboxEvaluation],
  );
  const selectedToken = selectedTokenOf(workspaceView.tokens, state.selectedTokenId);
  // A long own text is drawn a page at a time; the page follows the selected word.
  const canvasPage = useMemo(
    () => (workspaceView.editable ? pageOfTokens(workspaceView.tokens, selectedToken?.token_id) : undefined),
    [workspaceView, selectedToken],
  );
  const { showHarakat, showTranslation, drillProgress, customXrayEntries } = userState;

  const selectMode = useCallback(
    (mode: AppMode) => dispatch({ type: "selectMode", mode, sandboxTokens: sandboxEvaluation.tokens }),
    [sandboxEvaluation],
  );
  const selectSidebarTab = useCallback((tab: SidebarTab) => dispatch({ type: "selectSidebarTab", tab }), []);
  const selectTag = useCallback((tag: string) => dispatch({ type: "setCorpusTagFilter", tag }), []);
  const selectSentence = useCallback(
    (sentence: CorpusSentence) => dispatch({ type: "selectCorpusSentence", sentence }),
    [],
  );
  const selectChapterFrom = useCallback(
    (from: "sidebar" | "reader") => (bookId: string, chapterId: string) =>
      dispatch({ type: "selectChapter", bookId, chapterId, from }),
    [],
  );
  const selectSubTabFrom = useCallback(
    (from: "sidebar" | "reader") => (subTab: LibrarySubTab) => dispatch({ type: "selectSubTab", subTab, from }),
    [],
  );
  const selectToken = useCallback((tokenId: number) => dispatch({ type: "selectToken", tokenId }), []);
  const toggleHarakat = useCallback(() => dispatch({ type: "toggleHarakat" }), []);
  const toggleTranslation = useCallback(() => dispatch({ type: "toggleTranslation" }), []);
  const updateToken = useCallback((token: CorpusToken) => dispatch({ type: "updateToken", token }), []);
  const selectPreset = useCallback(
    (preset: SandboxPreset) => dispatch({ type: "selectPreset", presetId: preset.id, kind: preset.kind }),
    [],
  );
  const selectModifier = useCallback((modifierId: string) => dispatch({ type: "selectModifier", modifierId }), []);
  const recordResult = useCallback(
    (sentenceId: string, correct: boolean, word: DrilledWord) => dispatch({ type: "recordDrillResult", sentenceId, correct, word }),
    [],
  );
  const setRevealed = useCallback((revealed: boolean) => dispatch({ type: "setDrillRevealed", revealed }), []);
  // A long text is analysed a slice at a time, off the input path; its words arrive when done.
  const analyseLater = useCallback((entryId: string, text: string) => {
    void analyseInSlices(text, createTaskSlicer().pause).then((tokens) =>
      dispatch({ type: "customAnalysed", entryId, tokens }),
    );
  }, []);
  const parseArabic = useCallback(
    (title: string, text: string) => {
      const words = analyseIfShort(text);
      const entry = makeCustomXrayEntry(title, text, words, new Date());
      dispatch({ type: "parseArabic", entry });
      if (!words) analyseLater(entry.id, text);
    },
    [analyseLater],
  );
  const loadCustom = useCallback(
    (entry: CustomXrayEntry) => {
      const words = analyseIfShort(entry.arabicInput);
      const open: OpenCustomEntry = words
        ? { ...entry, tokens: withCorrections(words, entry.corrections) }
        : { ...entry, tokens: [], analysing: true };
      dispatch({ type: "loadCustom", entry: open });
      if (!words) analyseLater(entry.id, entry.arabicInput);
    },
    [analyseLater],
  );
  const saveCustom = useCallback(() => dispatch({ type: "saveCurrentCustom" }), []);
  const deleteCustom = useCallback((entryId: string) => dispatch({ type: "deleteCustom", entryId }), []);
  const toggleBookmark = useCallback((ayahId: string) => dispatch({ type: "toggleBookmark", ayahId }), []);
  const openWazanInSharaf = useCallback((patternId: string) => dispatch({ type: "openWazanInSharaf", patternId }), []);
  const openIrabInKitab = useCallback(
    (bookId: string, chapterId: string) => dispatch({ type: "openIrabInKitab", bookId, chapterId }),
    [],
  );
  const openAyahInXray = useCallback(
    (ayah: AnalysedAyah, tokenId?: number) => dispatch({ type: "openAyahInXray", sentence: ayahToCorpusSentence(ayah), tokenId }),
    [],
  );

  // The splash covers the Quran view at start. The view's first render takes longer than the rest
  // of the page together, so the window is painted first (top bar, splash) and the view mounts
  // behind the splash a frame later, instead of the window staying blank until the view is done.
  const [firstFramePainted, setFirstFramePainted] = useState(false);
  useEffect(() => {
    const frame = requestAnimationFrame(() => setFirstFramePainted(true));
    return () => cancelAnimationFrame(frame);
  }, []);

  return (
    <div className={state.splashOpen ? "app-shell splash-open" : "app-shell"}>
      <TopBar
        appMode={appMode}
        theme={userState.theme}
        onSelectMode={selectMode}
        onOpenAbout={() => dispatch({ type: "openAbout" })}
        onToggleTheme={() => dispatch({ type: "toggleTheme" })}
      />
      <div className="workspace-body" style={appMode === "quran" ? { gridTemplateColumns: "1fr" } : undefined}>
        {appMode !== "quran" && (
          <Sidebar
            sidebarTab={state.sidebarTab}
            corpusCount={grammarCorpus.length}
            bookCount={kitabBooks.length}
            onSelectTab={selectSidebarTab}
            libraryPane={
              <KitabSidebar
                selectedBookId={state.selectedBookId}
                selectedChapterId={state.selectedChapterId}
                subTab={state.subTab}
                onSelectChapter={selectChapterFrom("sidebar")}
                onSelectSubTab={selectSubTabFrom("sidebar")}
              />
            }
            corpusPane={
              <CorpusPane
                filteredCorpus={filteredCorpus}
                totalCount={grammarCorpus.length}
                corpusQuery={corpusQuery}
                corpusLevelFilter={corpusLevelFilter}
                corpusTagFilter={corpusTagFilter}
                activeSentenceId={activeCustomEntry ? null : currentSentence.id}
                showHarakat={userState.showHarakat}
                onQueryChange={(query) => dispatch({ type: "setCorpusQuery", query })}
                onSelectLevel={(level) => dispatch({ type: "setCorpusLevelFilter", level })}
                onSelectTag={selectTag}
                onSelectSentence={selectSentence}
              />
            }
          />
        )}
        <main className="canvas-scroll">
          <TopOnLanding
            landing={
              isWorkspaceMode(appMode) ? `${appMode} ${currentSentence.id} ${activeCustomEntry?.id ?? ""}` : appMode
            }
          />
          {appMode === "quran" && firstFramePainted && (
            <QuranStudyView
              showHarakat={showHarakat}
              onToggleHarakat={toggleHarakat}
              initialVerse={state.pendingVerse}
              bookmarkedIds={userState.bookmarkedIds}
              onToggleBookmark={toggleBookmark}
              onOpenWazanInSharaf={openWazanInSharaf}
              onOpenIrabInKitab={openIrabInKitab}
              onOpenAyahInXray={openAyahInXray}
            />
          )}
          {isWorkspaceMode(appMode) && (
            <WorkspaceArea
              appMode={appMode}
              drillRevealed={drillRevealed}
              hasCustomEntry={activeCustomEntry !== null}
              currentSentence={currentSentence}
              selectedToken={selectedToken}
              onSelectTag={selectTag}
              canvas={
                <SentenceCanvas
                  title={workspaceView.title}
                  subtitle={workspaceView.subtitle}
                  translation={workspaceView.translation}
                  tokens={canvasPage?.tokens ?? workspaceView.tokens}
                  tree={workspaceView.tree}
                  diffs={workspaceView.diffs}
                  hideStateColors={workspaceView.hideStateColors}
                  selectedTokenId={selectedToken?.token_id ?? 1}
                  onSelectToken={selectToken}
                  showHarakat={showHarakat}
                  onToggleHarakat={toggleHarakat}
                  showTranslation={showTranslation}
                  onToggleTranslation={toggleTranslation}
                />
              }
              inspector={
                <IrabInspector
                  token={selectedToken}
                  allTokens={workspaceView.tokens}
                  onSelectToken={selectToken}
                  editable={workspaceView.editable}
                  onUpdateToken={updateToken}
                />
              }
              sandboxPanel={
                <AmilSandboxPanel
                  activePreset={activePreset}
                  onSelectPreset={selectPreset}
                  activeModifierId={activeModifierId}
                  onSelectModifier={selectModifier}
                  evaluation={sandboxEvaluation}
                />
              }
              wizard={
                <GuidedIrabWizard
                  sentenceId={currentSentence.id}
                  token={selectedToken}
                  allTokens={workspaceView.tokens}
                  drillProgress={drillProgress}
                  solvedWordIds={solvedWordsOf(drillProgress, currentSentence.id)}
                  onRecordResult={recordResult}
                  onSolvedReveal={setRevealed}
                />
              }
              canvasPager={
                canvasPage && canvasPage.pageCount > 1 ? <TokenPager page={canvasPage} onSelectToken={selectToken} /> : null
              }
              customTextPanel={
                <CustomTextXrayPanel
                  onParseArabic={parseArabic}
                  savedEntries={customXrayEntries}
                  activeCustomId={activeCustomEntry?.id ?? null}
                  onLoadCustom={loadCustom}
                  onSaveCurrentCustom={saveCustom}
                  onDeleteCustom={deleteCustom}
                  canSaveCurrent={activeCustomEntry !== null}
                  characterLimit={ownTextCharacterLimit}
                />
              }
            />
          )}
          {appMode === "sharaf" && (
            <SharafView
              showHarakat={userState.showHarakat}
              onToggleHarakat={() => dispatch({ type: "toggleHarakat" })}
              initialPatternId={state.pendingPatternId}
              onOpenKitabSharaf={() => dispatch({ type: "openKitabSharaf" })}
            />
          )}
          {appMode === "kitab" && (
            <KitabReaderView
              showHarakat={userState.showHarakat}
              onToggleHarakat={() => dispatch({ type: "toggleHarakat" })}
              selectedBookId={state.selectedBookId}
              selectedChapterId={state.selectedChapterId}
              subTab={state.subTab}
              onSelectChapter={selectChapterFrom("reader")}
              onSelectSubTab={selectSubTabFrom("reader")}
              onOpenQuranVerse={(surahNumber, ayahNumber) =>
                dispatch({ type: "openQuranVerse", surahNumber, ayahNumber, nonce: Date.now() })
              }
              onOpenCorpusInXray={(sentenceId) => dispatch({ type: "openCorpusInXray", sentenceId })}
            />
          )}
        </main>
      </div>
      {state.aboutOpen && (
        <AboutDialog
          onClose={() => dispatch({ type: "closeAbout" })}
          onShowSplash={() => dispatch({ type: "reopenSplash" })}
        />
      )}
      {state.splashOpen && <SplashDialog onEnterApp={() => dispatch({ type: "enterApp" })} />}
      <SaveFailureNotice />
      <StateNotice />
    </div>
  );
}
