import { memo } from "react";
import { NothingFoundNote } from "../frame/NothingFoundNote";
import type { AnalysedAyah } from "./types";
import { ShapedArabicWhenNear } from "../frame/ShapedArabicWhenNear";
import { useNearView } from "../frame/useNearView";

interface AyahPickerCardProps {
  surahLoading: boolean;
  shownAyah: AnalysedAyah;
  filteredAyahs: readonly AnalysedAyah[];
  previewOpen: boolean;
  /** The filter box holds more than blanks, which opens the previews too. */
  filtering: boolean;
  /** The filter box's text, quoted when it keeps no ayah. */
  filterText: string;
  shownText: (text: string) => string;
  onTogglePreview: () => void;
  onChooseAyah: (ayah: AnalysedAyah) => void;
}

export function AyahPickerCard(props: AyahPickerCardProps) {
  const { shownAyah, filteredAyahs, shownText, onChooseAyah } = props;
  const isShown = (ayah: AnalysedAyah) => ayah.id === shownAyah.id;
  return (
    <section className="zone-card">
      <div className="zone-header">
        <h3 className="zone-title">
          {props.surahLoading ? "Memuat daftar ayat..." : `Pilih Ayat · ${shownAyah.surahName} (${filteredAyahs.length} ayat)`}
        </h3>
        <button type="button" className={props.previewOpen ? "icon-btn active" : "icon-btn"} onClick={props.onTogglePreview}>
          {props.previewOpen ? "Tutup Pratinjau Ayat" : "Lihat Teks Daftar Ayat"}
        </button>
      </div>
      <div className="quran-ayah-pills">
        {filteredAyahs.map((ayah) => (
          <AyahPill key={ayah.id} ayah={ayah} active={isShown(ayah)} onChooseAyah={onChooseAyah} />
        ))}
      </div>
      {props.filtering && filteredAyahs.length === 0 && (
        <NothingFoundNote what="ayat" query={props.filterText} hint="Ayat yang sedang dibuka tetap ditampilkan di bawah." />
      )}
      {(props.previewOpen || props.filtering) && (
        <div className="quran-preview-list">
          {filteredAyahs.map((ayah) => (
            <AyahPreview key={ayah.id} ayah={ayah} active={isShown(ayah)} text={shownText(ayah.arabicText)} onChooseAyah={onChooseAyah} />
          ))}
        </div>
      )}
    </section>
  );
}

// A step changes two pills of up to 286; the others keep their element and skip the render.
const AyahPill = memo(function AyahPill({
  ayah,
  active,
  onChooseAyah,
}: {
  ayah: AnalysedAyah;
  active: boolean;
  onChooseAyah: (ayah: AnalysedAyah) => void;
}) {
  return (
    <button type="button" className={active ? "quran-ayah-pill active" : "quran-ayah-pill"} onClick={() => onChooseAyah(ayah)}>
      {ayah.ayahNumber}
    </button>
  );
});

// Up to 286 whole ayahs in a list that shows a few: each is drawn as it comes near the view.
const AyahPreview = memo(function AyahPreview({
  ayah,
  active,
  text,
  onChooseAyah,
}: {
  ayah: AnalysedAyah;
  active: boolean;
  text: string;
  onChooseAyah: (ayah: AnalysedAyah) => void;
}) {
  const { ref, near } = useNearView<HTMLButtonElement>(text);
  return (
    <button ref={ref} type="button" className={active ? "corpus-item active" : "corpus-item"} onClick={() => onChooseAyah(ayah)}>
      <span className="corpus-item-meta">
        <span className="pill-badge">
          Ayat {ayah.surahNumber}:{ayah.ayahNumber}
        </span>
        <span>{ayah.tokens.length} kata</span>
      </span>
      <ShapedArabicWhenNear near={near} className="corpus-item-ar arabic-text" dir="rtl" text={text} />
      <span className="quran-preview-translation">{ayah.translationDepag}</span>
    </button>
  );
});
