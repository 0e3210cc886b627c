import { useMemo, useState } from "react";
import type { LibrarySubTab } from "../../frame/appModes";
import { chaptersOfBook } from "../bookChapters";
import { kitabBooks } from "../kitabBooks";
import { ChapterReader } from "./ChapterReader";
import { KitabHeaderCard } from "./KitabHeaderCard";
import { MatrixPanel } from "./MatrixPanel";
import { PustakaPanel } from "./PustakaPanel";
import "./kitabReader.css";

export interface KitabReaderViewProps {
  showHarakat: boolean;
  onToggleHarakat: () => void;
  selectedBookId: string;
  selectedChapterId: string;
  subTab: LibrarySubTab;
  onSelectChapter: (bookId: string, chapterId: string) => void;
  onSelectSubTab: (subTab: LibrarySubTab) => void;
  onOpenQuranVerse?: (surahNumber: number, ayahNumber: number) => void;
  onOpenCorpusInXray: (sentenceId: string) => void;
}

/**
 * The library's main view. It keeps no selection: an unknown book shows the
 * first of the catalogue, and a chapter not in the shown book shows its first.
 */
export function KitabReaderView(props: KitabReaderViewProps) {
  const { selectedBookId, selectedChapterId, subTab, showHarakat } = props;
  const [matrixFilter, setMatrixFilter] = useState("Semua");
  const book = kitabBooks.find((candidate) => candidate.id === selectedBookId) ?? kitabBooks[0];
  const chapters = useMemo(() => chaptersOfBook(book.id), [book.id]);
  const found = chapters.findIndex((chapter) => chapter.id === selectedChapterId);
  const position = found === -1 ? 0 : found;

  return (
    <div className="kitab-reader">
      <KitabHeaderCard
        book={book}
        chapterCount={chapters.length}
        bookCount={kitabBooks.length}
        subTab={subTab}
        showHarakat={showHarakat}
        onSelectSubTab={props.onSelectSubTab}
        onToggleHarakat={props.onToggleHarakat}
      />
      {subTab === "matan" && chapters.length > 0 && (
        <ChapterReader
          book={book}
          chapters={chapters}
          position={position}
          showHarakat={showHarakat}
          onSelectChapter={props.onSelectChapter}
          onOpenQuranVerse={props.onOpenQuranVerse}
          onOpenCorpusInXray={props.onOpenCorpusInXray}
        />
      )}
      {subTab === "matrix" && (
        <MatrixPanel
          showHarakat={showHarakat}
          filter={matrixFilter}
          onSelectFilter={setMatrixFilter}
          onOpenCorpusInXray={props.onOpenCorpusInXray}
        />
      )}
      {subTab === "pustaka" && <PustakaPanel onSelectChapter={props.onSelectChapter} />}
    </div>
  );
}
