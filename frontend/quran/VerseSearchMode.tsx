import { Globe } from "lucide-react";
import { memo, type ReactNode } from "react";
import { NothingFoundNote } from "../frame/NothingFoundNote";
import { searchNeedle } from "../grammar/searchFold";
import { QuranSearchBox } from "./QuranSearchBox";
import type { VerseSearchEntry } from "./types";
import { ShapedArabicText } from "../frame/ShapedArabicText";

interface VerseSearchModeProps {
  verseQuery: string;
  loading: boolean;
  /** Says the index could not be loaded, or null. */
  notice: ReactNode;
  results: readonly VerseSearchEntry[];
  onQuery: (text: string) => void;
  onOpenVerse: (surah: number, ayah: number) => void;
}

export function VerseSearchMode({ verseQuery, loading, notice, results, onQuery, onOpenVerse }: VerseSearchModeProps) {
  const countText = loading ? "Memuat indeks 6.236 ayat..." : notice ? "Indeks belum termuat" : `${results.length} hasil ditampilkan`;
  return (
    <section className="zone-card">
      <div className="zone-header quran-wrap">
        <h3 className="zone-title quran-inline">
          <Globe size={14} aria-hidden="true" />
          Pencarian Lintas 114 Surah (6.236 Ayat Kemenag RI)
        </h3>
        <span className="pill-badge">{countText}</span>
      </div>
      {notice}
      <QuranSearchBox
        value={verseQuery}
        placeholder="Ketik kata Arab gundul (cth: الرحمن), terjemah Indonesia (cth: bertakwa), nama surah, atau 2:255..."
        label="Cari ayat"
        onChange={onQuery}
      />
      {!loading && !notice && results.length === 0 && searchNeedle(verseQuery) !== "" && (
        <NothingFoundNote what="ayat" query={verseQuery} />
      )}
      <div className="quran-search-results">
        {results.map((entry) => (
          <VerseResultRow key={`${entry.s}:${entry.a}`} entry={entry} onOpenVerse={onOpenVerse} />
        ))}
      </div>
    </section>
  );
}

interface VerseResultRowProps {
  entry: VerseSearchEntry;
  onOpenVerse: (surah: number, ayah: number) => void;
}

// Most rows stay from one keystroke to the next: those are not rendered again.
const VerseResultRow = memo(function VerseResultRow({ entry, onOpenVerse }: VerseResultRowProps) {
  return (
    <button type="button" className="corpus-item" onClick={() => onOpenVerse(entry.s, entry.a)}>
      <span className="corpus-item-meta quran-spread">
        <span className="pill-badge">
          QS. {entry.sn} [{entry.s}:{entry.a}]
        </span>
        <span className="quran-open-link">Buka Pecahan Per-Kata →</span>
      </span>
      <ShapedArabicText className="arabic-text quran-search-ar" dir="rtl" text={entry.ar} />
      <span className="quran-preview-translation">{entry.tr}</span>
    </button>
  );
});
