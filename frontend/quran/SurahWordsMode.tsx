import { ChevronLeft, ChevronRight, ListFilter } from "lucide-react";
import { memo, type ReactNode } from "react";
import { NothingFoundNote } from "../frame/NothingFoundNote";
import { irabStates } from "../grammar/states";
import { pageCount, wordsPageSize, type SurahWordRow } from "./quranFilters";
import { stateInkVariables } from "../workspace/stateInk";
import { ShapedArabicWhenNear } from "../frame/ShapedArabicWhenNear";
import { useNearView } from "../frame/useNearView";

interface SurahWordsModeProps {
  surahName: string;
  /** The filter box's text, quoted when no word passes. */
  filterText: string;
  /** Null while the surah's own file is not there. */
  rows: readonly SurahWordRow[] | null;
  /** Zero-based, already within the pages. */
  page: number;
  notice: ReactNode;
  shownText: (text: string) => string;
  onPage: (page: number) => void;
  onOpenVerse: (surah: number, ayah: number, word: number) => void;
}

export function SurahWordsMode(props: SurahWordsModeProps) {
  const { rows, page, shownText, onOpenVerse } = props;
  if (!rows) {
    return (
      props.notice ?? (
        <section className="zone-card">
          <p className="quran-muted">Memuat kata-kata surah...</p>
        </section>
      )
    );
  }
  const pages = pageCount(rows.length);
  const pageRows = rows.slice(page * wordsPageSize, (page + 1) * wordsPageSize);
  return (
    <section className="zone-card">
      <div className="zone-header quran-wrap">
        <h3 className="zone-title quran-inline">
          <ListFilter size={14} aria-hidden="true" />
          Semua Kata Surah {props.surahName} ({rows.length} kata · Hal {page + 1}/{pages})
        </h3>
        {pages > 1 && (
          <div className="quran-toolbar">
            <button type="button" className="icon-btn" disabled={page === 0} onClick={() => props.onPage(page - 1)}>
              <ChevronLeft size={14} aria-hidden="true" />
              Prev
            </button>
            <button type="button" className="icon-btn" disabled={page >= pages - 1} onClick={() => props.onPage(page + 1)}>
              Next
              <ChevronRight size={14} aria-hidden="true" />
            </button>
          </div>
        )}
      </div>
      {rows.length === 0 && <NothingFoundNote what="kata" query={props.filterText} />}
      <div className="quran-table-wrap">
        <table className="quran-table">
          <thead>
            <tr>
              <th>Ayat</th>
              <th className="quran-cell-ar">Lafaz</th>
              <th>Arti Per-Kata</th>
              <th>Status I’rab</th>
              <th>Jabatan &amp; Tanda</th>
              <th>Hukum &amp; Segmen</th>
              <th>Aksi</th>
            </tr>
          </thead>
          <tbody>
            {pageRows.map(({ ayah, token }) => (
              <SurahWordTableRow key={`${ayah.id}-${token.token_id}`} ayah={ayah} token={token} text={shownText(token.surface_text)} onOpenVerse={onOpenVerse} />
            ))}
          </tbody>
        </table>
      </div>
    </section>
  );
}

/** A page holds up to eighty words: each row's word is drawn as it comes near the view. */
const SurahWordTableRow = memo(function SurahWordTableRow({
  ayah,
  token,
  text,
  onOpenVerse,
}: SurahWordRow & { text: string; onOpenVerse: (surah: number, ayah: number, word: number) => void }) {
  const state = irabStates[token.irab.state];
  const { ref, near } = useNearView<HTMLTableRowElement>(text);
  return (
    <tr ref={ref}>
      <td className="quran-nowrap">
        <strong>
          {ayah.surahNumber}:{ayah.ayahNumber}
        </strong>
      </td>
      <td className="quran-cell-ar arabic-text quran-word-medium" dir="rtl">
        <ShapedArabicWhenNear near={near} bold text={text} />
      </td>
      <td>{token.gloss_id}</td>
      <td>
        <span className="token-role-pill theme-ink" style={{ background: state.softBg, ...stateInkVariables(token.irab.state) }}>
          {state.label}
        </span>
      </td>
      <td>
        <strong>{token.irab.role}</strong>
        <div className="quran-muted quran-small">{token.irab.sign}</div>
      </td>
      <td>{token.irab.reason}</td>
      <td>
        <button type="button" className="icon-btn" onClick={() => onOpenVerse(ayah.surahNumber, ayah.ayahNumber, token.token_id)}>
          Lihat Ayat
        </button>
      </td>
    </tr>
  );
});
