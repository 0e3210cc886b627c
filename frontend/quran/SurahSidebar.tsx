import { BookOpen, Bookmark } from "lucide-react";
import { memo, useMemo, useState, type ReactNode } from "react";
import { NothingFoundNote } from "../frame/NothingFoundNote";
import { PageTurner, pageOf } from "../frame/PageTurner";
import { parseAyahId } from "./ayahId";
import { placeChips } from "./quranFilters";
import { QuranSearchBox } from "./QuranSearchBox";
import type { SurahIndexEntry } from "./types";

interface SurahSidebarProps {
  surahList: readonly SurahIndexEntry[];
  sidebarSurahs: readonly SurahIndexEntry[];
  currentSurah: number;
  surahQuery: string;
  placeFilter: string;
  bookmarkedIds: readonly string[];
  /** Says the surah index could not be loaded, or null. */
  notice: ReactNode;
  onSurahQuery: (text: string) => void;
  onPlaceFilter: (place: string) => void;
  onOpenSurah: (surah: number) => void;
  onOpenVerse: (surah: number, ayah: number) => void;
}

/** Bookmark chips drawn at once; with thousands, drawing every chip held each bookmark toggle for a second. */
const bookmarkPageSize = 20;

interface AyahBookmark {
  readonly id: string;
  readonly surahNumber: number;
  readonly ayahNumber: number;
}

// A toggle changes one id of the list; reading thousands of ids again at each took the window
// tens of milliseconds, so each id is read once per page.
const readBookmarks = new Map<string, AyahBookmark | null>();

function ayahBookmarksOf(ids: readonly string[]): AyahBookmark[] {
  const bookmarks: AyahBookmark[] = [];
  for (const id of ids) {
    let bookmark = readBookmarks.get(id);
    if (bookmark === undefined) {
      const verse = parseAyahId(id);
      bookmark = verse ? { id, ...verse } : null;
      readBookmarks.set(id, bookmark);
    }
    if (bookmark) bookmarks.push(bookmark);
  }
  return bookmarks;
}

// Unchanged while the learner steps through a surah: 114 entries not built again at every ayah.
export const SurahSidebar = memo(function SurahSidebar(props: SurahSidebarProps) {
  const { sidebarSurahs, currentSurah, onOpenSurah, onOpenVerse, bookmarkedIds } = props;
  const [bookmarkPage, setBookmarkPage] = useState(0);
  // The default bookmarks are example-sentence ids; only ayah ids are listed here.
  const ayahBookmarks = useMemo(() => ayahBookmarksOf(bookmarkedIds), [bookmarkedIds]);
  const { shown: shownBookmarks, shownPage, pageCount } = pageOf(ayahBookmarks, bookmarkPage, bookmarkPageSize);

  return (
    <aside className="zone-card quran-surah-sidebar" aria-label="Sidebar Indeks Surah Al-Qur'an">
      <div className="sidebar-header">
        <span className="quran-inline">
          <BookOpen size={14} color="#1d4ed8" aria-hidden="true" />
          Indeks Surah
        </span>
        <span className="pill-badge">
          {sidebarSurahs.length}/{props.surahList.length}
        </span>
      </div>
      {props.notice}
      <QuranSearchBox value={props.surahQuery} placeholder="Cari no, nama, Arab, arti..." onChange={props.onSurahQuery} />
      <div className="filter-chips">
        {placeChips.map((place) => (
          <button
            key={place}
            type="button"
            className={place === props.placeFilter ? "filter-chip active" : "filter-chip"}
            onClick={() => props.onPlaceFilter(place)}
          >
            {place}
          </button>
        ))}
      </div>
      {ayahBookmarks.length > 0 && (
        <div className="quran-bookmarks-box">
          <div className="quran-inline quran-box-title">
            <Bookmark size={13} aria-hidden="true" />
            Ayat Tersimpan ({ayahBookmarks.length})
          </div>
          <div className="filter-chips">
            {shownBookmarks.map((bookmark, k) => (
              <button
                key={`${bookmark.id}-${shownPage * bookmarkPageSize + k}`}
                type="button"
                className="filter-chip"
                onClick={() => onOpenVerse(bookmark.surahNumber, bookmark.ayahNumber)}
              >
                QS {bookmark.surahNumber}:{bookmark.ayahNumber}
              </button>
            ))}
          </div>
          {pageCount > 1 && (
            <PageTurner label="Halaman ayat tersimpan" page={shownPage} pageCount={pageCount} onPage={setBookmarkPage} />
          )}
        </div>
      )}
      <div className="quran-surah-list">
        {sidebarSurahs.map((surah) => (
          <button
            key={surah.surahNumber}
            type="button"
            className={surah.surahNumber === currentSurah ? "quran-surah-item active" : "quran-surah-item"}
            onClick={() => onOpenSurah(surah.surahNumber)}
          >
            <span className="quran-surah-num">{surah.surahNumber}</span>
            <span className="quran-surah-body">
              <span className="quran-surah-line">
                <span className="quran-ellipsis quran-surah-name">{surah.surahName}</span>
                <span className="arabic-text quran-surah-arabic">{surah.surahArabic}</span>
              </span>
              <span className="quran-surah-line quran-muted">
                <span className="quran-ellipsis">{surah.arti}</span>
                <span className="quran-nowrap">{surah.jumlahAyat} ayat</span>
              </span>
            </span>
          </button>
        ))}
        {sidebarSurahs.length === 0 && <NothingFoundNote what="surah" query={props.surahQuery} />}
      </div>
    </aside>
  );
});
