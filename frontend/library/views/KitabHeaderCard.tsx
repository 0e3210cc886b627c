import { BookOpenCheck, Eye, EyeOff, Library, Table } from "lucide-react";
import { bookInkVariables } from "../bookInk";
import type { KitabBook } from "../types";
import type { ReactNode } from "react";
import type { LibrarySubTab } from "../../frame/appModes";

interface KitabHeaderCardProps {
  book: KitabBook;
  chapterCount: number;
  bookCount: number;
  subTab: LibrarySubTab;
  showHarakat: boolean;
  onSelectSubTab: (subTab: LibrarySubTab) => void;
  onToggleHarakat: () => void;
}

export function KitabHeaderCard(props: KitabHeaderCardProps) {
  const { book, subTab, showHarakat } = props;
  const reading = subTab === "matan";
  const tabButton = (id: LibrarySubTab, icon: ReactNode, label: string) => (
    <button
      type="button"
      className={subTab === id ? "icon-btn active" : "icon-btn"}
      onClick={() => props.onSelectSubTab(id)}
    >
      {icon}
      {label}
    </button>
  );
  return (
    <section className="zone-card" style={reading ? { borderTop: `4px solid ${book.accentColor}` } : undefined}>
      <div className="zone-title">
        <Library size={16} />
        {reading ? `Kitab Terpilih · ${book.level}` : "Pustaka Dasar & Referensi Kitab Kuning Vorel"}
      </div>
      {reading ? (
        <>
          <div className="kitab-header-titles">
            <h2 className="kitab-book-title">{book.title}</h2>
            <span className="arabic-text kitab-book-arabic theme-ink" style={bookInkVariables(book.accentColor)}>
              {book.arabicTitle}
            </span>
          </div>
          <p className="kitab-muted">
            {book.author} ({book.era}) · {props.chapterCount} Bab Pembahasan
          </p>
        </>
      ) : (
        <p className="kitab-muted">
          Ringkasan Jabatan I’rab &amp; Kurikulum {props.bookCount} Kitab Klasik (Vorel, Sharaf, Balaghah &amp; Tajwid
          Al-Qur’an)
        </p>
      )}
      <div className="kitab-header-actions">
        {tabButton("matan", <BookOpenCheck size={14} />, "Baca Per Kitab")}
        {tabButton("matrix", <Table size={14} />, "Matriks Ringkas")}
        {tabButton("pustaka", <Library size={14} />, `Peta ${props.bookCount} Kitab`)}
        <button
          type="button"
          className={showHarakat ? "icon-btn active" : "icon-btn"}
          onClick={props.onToggleHarakat}
        >
          {showHarakat ? <Eye size={14} /> : <EyeOff size={14} />}
          {showHarakat ? "Harakat: Tampil" : "Matan Gundul"}
        </button>
      </div>
      {reading && (
        <div className="kitab-shaded-box">
          <strong>Tentang Kitab:</strong> {book.description} <strong>Fokus:</strong> {book.focus}
        </div>
      )}
    </section>
  );
}
