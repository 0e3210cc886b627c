import { BookOpen, Eye, EyeOff, Globe, ListFilter, Network, Palette, type LucideIcon } from "lucide-react";
import { memo } from "react";
import { irabStates } from "../grammar/states";
import { QuranSearchBox } from "./QuranSearchBox";
import type { QuranMode } from "./quranViewState";
import type { SurahIndexEntry, SurahRelationNode } from "./types";

const numberFormat = new Intl.NumberFormat("id-ID");

const posChips: readonly { value: string; label: string }[] = [
  { value: "all", label: "Semua" },
  { value: "ism", label: "Isim" },
  { value: "fiil", label: "Fi'il" },
  { value: "harf", label: "Harf" },
];

interface QuranHeaderProps {
  /** Entries of the loaded surah index; 0 while it is missing. */
  indexCount: number;
  totalWordCount: number;
  currentIndexEntry: SurahIndexEntry | undefined;
  quranMode: QuranMode;
  wordRowCount: number;
  tajwidColoursOn: boolean;
  showHarakat: boolean;
  ayahFilterText: string;
  stateFilter: string;
  posFilter: string;
  relationNode: SurahRelationNode | undefined;
  onSelectMode: (mode: QuranMode) => void;
  onToggleTajwid: () => void;
  onToggleHarakat: () => void;
  onAyahFilterText: (text: string) => void;
  onStateFilter: (state: string) => void;
  onPosFilter: (pos: string) => void;
  onCompareInRelations: (surah: number) => void;
}

export const QuranHeader = memo(function QuranHeader(props: QuranHeaderProps) {
  const { currentIndexEntry: entry, quranMode, relationNode } = props;
  const tabs: readonly { mode: QuranMode; label: string; icon: LucideIcon }[] = [
    { mode: "per_ayah", label: "Pecah Per Ayat", icon: BookOpen },
    { mode: "surah_words", label: `Semua Kata Surah (${props.wordRowCount})`, icon: ListFilter },
    { mode: "global_search", label: "Cari 6.236 Ayat", icon: Globe },
    { mode: "nlp_relations", label: "Relasi NLP Surah", icon: Network },
  ];
  const related = relationNode?.related ?? [];

  return (
    <section className="zone-card quran-header">
      <h2 className="zone-title quran-inline">
        <BookOpen size={16} color="#1d4ed8" aria-hidden="true" />
        Al-Qur’an Kemenag (Depag RI) Full 30 Juz · {props.indexCount || 114} Surah · 6.236 Ayat ·{" "}
        {numberFormat.format(props.totalWordCount)} Kata
      </h2>
      <p className="quran-muted quran-header-subtitle">
        {entry
          ? `QS. ${entry.surahNumber}. ${entry.surahName} (${entry.arti}) — ${entry.jumlahAyat} Ayat · ${entry.tempatTurun}`
          : "Al-Qur’an Per-Kata, I’rab & Hukumnya (100% Offline)"}
      </p>
      <div className="quran-toolbar">
        {tabs.map(({ mode, label, icon: Icon }) => (
          <button
            key={mode}
            type="button"
            className={mode === quranMode ? "icon-btn active" : "icon-btn"}
            onClick={() => props.onSelectMode(mode)}
          >
            <Icon size={14} aria-hidden="true" />
            {label}
          </button>
        ))}
        <button
          type="button"
          className={props.tajwidColoursOn ? "icon-btn active" : "icon-btn"}
          title="Tampilkan atau sembunyikan warna hukum Tajwid pada teks ayat"
          onClick={props.onToggleTajwid}
        >
          <Palette size={14} aria-hidden="true" />
          {props.tajwidColoursOn ? "Tajwid Warna: Aktif" : "Tajwid Warna: Mati"}
        </button>
        <button type="button" className={props.showHarakat ? "icon-btn active" : "icon-btn"} onClick={props.onToggleHarakat}>
          {props.showHarakat ? <Eye size={14} aria-hidden="true" /> : <EyeOff size={14} aria-hidden="true" />}
          {props.showHarakat ? "Harakat: Tampil" : "Teks Gundul"}
        </button>
      </div>
      <QuranSearchBox
        value={props.ayahFilterText}
        placeholder="Filter ayat/kata di surah aktif (cth: nomor ayat, Arab, arti, Fa'il)..."
        onChange={props.onAyahFilterText}
      />
      <div className="quran-chip-rows">
        <div className="filter-chips">
          <span className="quran-chip-label">I’rab:</span>
          <button
            type="button"
            className={props.stateFilter === "all" ? "filter-chip active" : "filter-chip"}
            onClick={() => props.onStateFilter("all")}
          >
            Semua
          </button>
          {Object.values(irabStates).map((state) => {
            const active = props.stateFilter === state.id;
            return (
              <button
                key={state.id}
                type="button"
                className={active ? "filter-chip active" : "filter-chip"}
                style={active ? { background: state.accentHex, borderColor: state.accentHex, color: "#ffffff" } : undefined}
                onClick={() => props.onStateFilter(state.id)}
              >
                {state.label}
              </button>
            );
          })}
        </div>
        <div className="filter-chips">
          <span className="quran-chip-label">Jenis:</span>
          {posChips.map((chip) => (
            <button
              key={chip.value}
              type="button"
              className={props.posFilter === chip.value ? "filter-chip active" : "filter-chip"}
              onClick={() => props.onPosFilter(chip.value)}
            >
              {chip.label}
            </button>
          ))}
        </div>
      </div>
      {related.length > 0 && (
        <div className="filter-chips quran-related-strip">
          <span className="quran-chip-label quran-inline">
            <Network size={13} color="#1d4ed8" aria-hidden="true" />
            Surah Terkait (NLP):
          </span>
          {related.slice(0, 4).map((entry) => (
            <button
              key={entry.surahNumber}
              type="button"
              className="filter-chip"
              title={`Kemiripan NLP ${entry.overallPct}% (Akar ${entry.rootPct}% · Tema ${entry.themePct}%)`}
              onClick={() => props.onCompareInRelations(entry.surahNumber)}
            >
              {entry.surahNumber}. {entry.surahName} ({entry.overallPct}%)
            </button>
          ))}
          <button type="button" className="filter-chip active" onClick={() => props.onSelectMode("nlp_relations")}>
            Peta &amp; Bandingkan NLP →
          </button>
        </div>
      )}
    </section>
  );
});
