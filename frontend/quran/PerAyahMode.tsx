import { ArrowRight, Bookmark, ChevronLeft, ChevronRight, Sparkles } from "lucide-react";
import { useCallback, useDeferredValue, useLayoutEffect, useRef, type ReactNode } from "react";
import type { CorpusToken } from "../grammar/types";
import type { TajwidAnalysis, TajwidMatch } from "../tajwid/index";
import { AyahPickerCard } from "./AyahPickerCard";
import { PaintedAyahText } from "./PaintedAyahText";
import { TajwidLegend } from "./TajwidLegend";
import { TajwidTableCard } from "./TajwidTableCard";
import type { AnalysedAyah } from "./types";
import { WordCard } from "./WordCard";
import { WordTableCard } from "./WordTableCard";

export interface VerseRef {
  readonly surah: number;
  readonly ayah: number;
}

export interface PerAyahModeProps {
  shownAyah: AnalysedAyah;
  /** Where "Ayat Sebelum" and "Ayat Lanjut" lead; null disables the button. */
  previousVerse: VerseRef | null;
  nextVerse: VerseRef | null;
  filteredAyahs: readonly AnalysedAyah[];
  surahLoading: boolean;
  previewOpen: boolean;
  /** The filter box's text. */
  filterText: string;
  bookmarked: boolean;
  tajwidColoursOn: boolean;
  showHarakat: boolean;
  paintSecondary: boolean;
  categoryFilter: string;
  analysis: TajwidAnalysis;
  listedMatches: readonly TajwidMatch[];
  selectedMatch: TajwidMatch | null;
  selectedWord: CorpusToken | undefined;
  selectedWordMatches: readonly TajwidMatch[];
  tableWords: readonly CorpusToken[];
  /** The embedded word canvas. */
  canvas: ReactNode;
  /** Shown above everything when the surah's own file could not be read. */
  notice: ReactNode;
  shownText: (text: string) => string;
  onTogglePreview: () => void;
  onChooseAyah: (ayah: AnalysedAyah) => void;
  onOpenVerse: (surah: number, ayah: number) => void;
  onSelectMatch: (match: TajwidMatch) => void;
  onSelectTableWord: (tokenId: number) => void;
  onToggleSecondary: () => void;
  onToggleCategory: (category: string) => void;
  onOpenAyahInXray: () => void;
  onToggleBookmark?: () => void;
  onOpenWazanInSharaf?: (patternId: string) => void;
  onOpenIrabInKitab?: (bookId: string, chapterId: string) => void;
}

export function PerAyahMode(props: PerAyahModeProps) {
  const { shownAyah, shownText, analysis, selectedWord } = props;
  return (
    <>
      {props.notice}
      <AyahPickerCard
        surahLoading={props.surahLoading}
        shownAyah={shownAyah}
        filteredAyahs={props.filteredAyahs}
        previewOpen={props.previewOpen}
        filtering={props.filterText.trim() !== ""}
        filterText={props.filterText}
        shownText={shownText}
        onTogglePreview={props.onTogglePreview}
        onChooseAyah={props.onChooseAyah}
      />
      <section className="zone-card quran-ayah-card">
        <div className="zone-header quran-wrap">
          <div>
            <span className="pill-badge">
              Al-Qur’an Kemenag RI · QS. {shownAyah.surahName} [{shownAyah.surahNumber}:{shownAyah.ayahNumber}]
            </span>
            <div className="arabic-text quran-surah-title-ar" dir="rtl">
              {shownAyah.surahArabic}
            </div>
          </div>
          <div className="quran-toolbar">
            {props.onToggleBookmark && (
              <button
                type="button"
                className={props.bookmarked ? "icon-btn active" : "icon-btn"}
                title="Simpan ayat ke Bookmark Offline"
                onClick={props.onToggleBookmark}
              >
                <Bookmark size={14} aria-hidden="true" />
                {props.bookmarked ? "Tersimpan" : "Bookmark"}
              </button>
            )}
            <button
              type="button"
              className="icon-btn"
              disabled={!props.previousVerse}
              onClick={() => props.previousVerse && props.onOpenVerse(props.previousVerse.surah, props.previousVerse.ayah)}
            >
              <ChevronLeft size={14} aria-hidden="true" />
              Ayat Sebelum
            </button>
            <button
              type="button"
              className="icon-btn"
              disabled={!props.nextVerse}
              onClick={() => props.nextVerse && props.onOpenVerse(props.nextVerse.surah, props.nextVerse.ayah)}
            >
              Ayat Lanjut
              <ChevronRight size={14} aria-hidden="true" />
            </button>
            <button type="button" className="btn-primary" onClick={props.onOpenAyahInXray}>
              Bedah di Kanvas X-Ray
              <ArrowRight size={14} aria-hidden="true" />
            </button>
          </div>
        </div>
        <PaintedAyahText
          arabicText={shownAyah.arabicText}
          painted={props.tajwidColoursOn && props.showHarakat}
          analysis={analysis}
          categoryFilter={props.categoryFilter}
          selectedMatchId={props.selectedMatch?.id ?? null}
          shownText={shownText}
          onSelectMatch={props.onSelectMatch}
        />
        {props.tajwidColoursOn && (
          <TajwidLegend
            analysis={analysis}
            paintSecondary={props.paintSecondary}
            categoryFilter={props.categoryFilter}
            selectedMatch={props.selectedMatch}
            onToggleSecondary={props.onToggleSecondary}
            onToggleCategory={props.onToggleCategory}
            onOpenKitab={props.onOpenIrabInKitab}
          />
        )}
        <p className="quran-paragraph quran-translation">
          <strong>Terjemah Kemenag (Depag):</strong> “{shownAyah.translationDepag}”
        </p>
        <div className="quran-canvas-caption">
          PECAHAN PER-KATA &amp; GARIS RELASI SINTAKSIS ({shownAyah.tokens.length} KATA — KLIK KATA UNTUK MELIHAT ‘AMIL →
          MA’MUL)
        </div>
        {props.canvas}
      </section>
      {selectedWord && (
        <WordCard
          word={selectedWord}
          matches={props.selectedWordMatches}
          shownText={shownText}
          onOpenWazanInSharaf={props.onOpenWazanInSharaf}
          onOpenIrabInKitab={props.onOpenIrabInKitab}
        />
      )}
      <div className="quran-ayah-note">
        <Sparkles size={14} color="var(--accent-gold)" aria-hidden="true" />
        <p className="quran-paragraph">
          <strong>Ringkasan Hukum Ayat:</strong> {shownAyah.tafsirVorelSummary}
        </p>
      </div>
      <LowerTables
        tables={{
          listedMatches: props.listedMatches,
          totalMatches: analysis.matches.length,
          categoryFilter: props.categoryFilter,
          selectedMatchId: props.selectedMatch?.id ?? null,
          tableWords: props.tableWords,
          totalWords: shownAyah.tokens.length,
          selectedWordId: selectedWord?.token_id ?? 1,
          shownText,
        }}
        onSelectMatch={props.onSelectMatch}
        onSelectTableWord={props.onSelectTableWord}
        onOpenIrabInKitab={props.onOpenIrabInKitab}
      />
    </>
  );
}

interface TablesInput {
  listedMatches: readonly TajwidMatch[];
  totalMatches: number;
  categoryFilter: string;
  selectedMatchId: string | null;
  tableWords: readonly CorpusToken[];
  totalWords: number;
  selectedWordId: number;
  shownText: (text: string) => string;
}

/**
 * The two tables below the ayah, which hold hundreds of elements in a long one: the ayah is
 * drawn first and their rows follow in a render that gives way to the frame. Only this
 * component renders again then; the tables themselves render only when their own input changed.
 */
function LowerTables(props: {
  tables: TablesInput;
  onSelectMatch: (match: TajwidMatch) => void;
  onSelectTableWord: (tokenId: number) => void;
  onOpenIrabInKitab?: (bookId: string, chapterId: string) => void;
}) {
  const tables = useDeferredValue(props.tables);
  // A click on a row still showing the previous ayah would name a word or rule of another ayah.
  const showsCurrent = useRef(true);
  useLayoutEffect(() => {
    showsCurrent.current = tables === props.tables;
  });
  const { onSelectMatch, onSelectTableWord } = props;
  const selectMatch = useCallback(
    (match: TajwidMatch) => {
      if (showsCurrent.current) onSelectMatch(match);
    },
    [onSelectMatch],
  );
  const selectWord = useCallback(
    (tokenId: number) => {
      if (showsCurrent.current) onSelectTableWord(tokenId);
    },
    [onSelectTableWord],
  );
  return (
    <>
      <TajwidTableCard
        listedMatches={tables.listedMatches}
        totalMatches={tables.totalMatches}
        categoryFilter={tables.categoryFilter}
        selectedMatchId={tables.selectedMatchId}
        shownText={tables.shownText}
        onSelectMatch={selectMatch}
        onOpenIrabInKitab={props.onOpenIrabInKitab}
      />
      <WordTableCard
        tableWords={tables.tableWords}
        totalWords={tables.totalWords}
        selectedWordId={tables.selectedWordId}
        shownText={tables.shownText}
        onSelectWord={selectWord}
      />
    </>
  );
}
