import { BookOpen, Library, Search, Table } from "lucide-react";
import { FilterChipRow } from "../../frame/FilterChipRow";
import { useMemo, useState } from "react";
import type { LibrarySubTab } from "../../frame/appModes";
import { chaptersOfBook } from "../bookChapters";
import { NothingFoundNote } from "../../frame/NothingFoundNote";
import { bookInkVariables } from "../bookInk";
import { allLevels, filterKitabBooks } from "../filterKitabBooks";
import { kitabBooks } from "../kitabBooks";
import { levelStyleClass } from "../levelStyleClass";
import "./kitabSidebar.css";

/** The level chips: the value filters by a book's level, the label is what the chip shows. */
export const kitabLevelChips: readonly { readonly value: string; readonly label: string }[] = [
  { value: allLevels, label: "Semua" },
  { value: "Ajurrumiyyah", label: "Dasar" },
  { value: "Mutammimah", label: "Menengah" },
  { value: "Alfiyah", label: "Alfiyah" },
  { value: "Referensi Lanjut", label: "Syarah" },
  { value: "Balaghah", label: "Balaghah & Qur'an" },
  { value: "Sharaf", label: "Shorofiyah" },
  { value: "Tajwid", label: "Tajwid" },
];

export interface KitabSidebarProps {
  selectedBookId: string;
  /** Passed by the root; the sidebar opens books at their first chapter and never reads it. */
  selectedChapterId?: string;
  subTab: LibrarySubTab;
  onSelectChapter: (bookId: string, chapterId: string) => void;
  onSelectSubTab: (subTab: LibrarySubTab) => void;
}

export function KitabSidebar({ selectedBookId, subTab, onSelectChapter, onSelectSubTab }: KitabSidebarProps) {
  const [query, setQuery] = useState("");
  const [level, setLevel] = useState(allLevels);
  const listed = useMemo(() => filterKitabBooks(kitabBooks, query, level), [query, level]);

  return (
    <div className="kitab-sidebar">
      <div className="kitab-sidebar-top">
        <div className="sidebar-header">
          <span className="kitab-sidebar-heading">
            <Library size={14} color="var(--accent-gold)" />
            Pilih Per Kitab
          </span>
          <span className="kitab-muted">
            {listed.length}/{kitabBooks.length} Kitab
          </span>
        </div>
        <div style={{ position: "relative" }}>
          <Search size={14} color="var(--text-muted)" className="kitab-search-icon" />
          <input
            className="search-input"
            type="text"
            dir="auto"
            placeholder="Cari nama kitab atau pengarang..."
            value={query}
            onChange={(event) => setQuery(event.target.value)}
          />
        </div>
        <FilterChipRow
          chips={kitabLevelChips.map((chip) => chip.value)}
          active={level}
          onSelect={setLevel}
          labelOf={(value) => kitabLevelChips.find((chip) => chip.value === value)?.label ?? value}
        />
        <div className="kitab-shortcuts">
          <button
            type="button"
            className={subTab === "matrix" ? "filter-chip active" : "filter-chip"}
            onClick={() => onSelectSubTab("matrix")}
          >
            <Table size={13} />
            Matriks I’rab
          </button>
          <button
            type="button"
            className={subTab === "pustaka" ? "filter-chip active" : "filter-chip"}
            onClick={() => onSelectSubTab("pustaka")}
          >
            <Library size={13} />
            Peta {kitabBooks.length} Kitab
          </button>
        </div>
      </div>
      <div className="corpus-list">
        {listed.map((book) => {
          const chapters = chaptersOfBook(book.id);
          const active = subTab === "matan" && book.id === selectedBookId;
          return (
            <button
              key={book.id}
              type="button"
              className={active ? "corpus-item active" : "corpus-item"}
              style={{
                borderLeft: `4px solid ${book.accentColor}`,
                ...(active ? { borderColor: book.accentColor, boxShadow: `0 0 0 2px ${book.accentColor}24` } : {}),
              }}
              onClick={() => {
                if (chapters[0] !== undefined) onSelectChapter(book.id, chapters[0].id);
              }}
            >
              <span className="corpus-item-meta">
                <span className={`level-tag ${levelStyleClass(book.level)}`}>{book.level}</span>
                <span className="kitab-muted kitab-chapter-count">
                  <BookOpen size={12} />
                  {chapters.length} bab
                </span>
              </span>
              <span className="arabic-text kitab-sidebar-arabic theme-ink" style={bookInkVariables(book.accentColor)}>
                {book.arabicTitle}
              </span>
              <span className="kitab-sidebar-title">{book.title}</span>
              <span className="kitab-sidebar-author">{book.author}</span>
            </button>
          );
        })}
        {listed.length === 0 && (
          <NothingFoundNote
            what="kitab"
            query={query}
            hint={level !== allLevels ? "Coba pilih tingkat “Semua”." : undefined}
          />
        )}
      </div>
    </div>
  );
}
