import { FilePlus, Save, ScanSearch, Trash2 } from "lucide-react";
import { useState } from "react";
import { PageTurner, pageOf } from "../frame/PageTurner";
import { holdsWord } from "./arabicPiece";
import { xraySampleTexts } from "./xraySampleTexts";
import "./sentenceWorkspace.css";

/** One of the user's own analysed texts, as the archive lists it. */
export interface CustomTextEntry {
  readonly id: string;
  readonly title: string;
  readonly arabicInput: string;
}

export interface CustomTextXrayPanelProps<Entry extends CustomTextEntry = CustomTextEntry> {
  onParseArabic: (title: string, text: string) => void;
  /** Newest first. */
  savedEntries: readonly Entry[];
  activeCustomId: string | null;
  onLoadCustom: (entry: Entry) => void;
  onSaveCurrentCustom: () => void;
  onDeleteCustom: (id: string) => void;
  /** An own text is on the canvas. */
  canSaveCurrent: boolean;
  /** The longest text that may be sent, in characters. */
  characterLimit: number;
}

/** Archived entries listed at once; a longer archive is paged. */
const archivePageSize = 20;
// A row shows the start of its text; the whole text opens on the canvas.
const previewCharacters = 160;

const count = (n: number) => n.toLocaleString("id-ID");
const preview = (text: string) => (text.length > previewCharacters ? `${text.slice(0, previewCharacters)}…` : text);

const initialTitle = "Bedah Teks Gundul Mandiri";
const initialText = "إن المسافرين عائدون إلى الوطن";

/** Sends typed or pasted Arabic to the canvas, and keeps the archive of the user's own texts. */
export function CustomTextXrayPanel<Entry extends CustomTextEntry>(props: CustomTextXrayPanelProps<Entry>) {
  const [title, setTitle] = useState(initialTitle);
  const [text, setText] = useState(initialText);
  const [archivePage, setArchivePage] = useState(0);
  const { savedEntries, characterLimit } = props;
  const tooLong = text.length > characterLimit;
  // A blank text is refused without a word; one of punctuation alone says why.
  const wordless = text.trim() !== "" && !holdsWord(text);
  const { shown: shownEntries, shownPage, pageCount } = pageOf(savedEntries, archivePage, archivePageSize);

  return (
    <section className="zone-card" aria-label="Zona Bawah: Bedah Teks Arab Gundul (X-Ray Tarkib)">
      <div className="zone-header">
        <div className="zone-title">
          <ScanSearch size={15} />
          Zona 3 · Input Teks Arab Gundul (X-Ray Tarkib)
        </div>
        {props.canSaveCurrent && (
          <button type="button" className="icon-btn active" onClick={props.onSaveCurrentCustom}>
            <Save size={13} />
            Simpan Lokal (Offline)
          </button>
        )}
      </div>

      <input
        className="workspace-field"
        dir="auto"
        value={title}
        placeholder="Judul catatan tarkib..."
        onChange={(event) => setTitle(event.target.value)}
      />
      <textarea
        className="workspace-field arabic-text"
        dir="auto"
        rows={2}
        value={text}
        placeholder="Tempel teks Arab gundul (ghairu masyakul) atau berharakat di sini..."
        onChange={(event) => setText(event.target.value)}
        style={{ marginTop: 8, fontSize: 22, resize: "vertical", lineHeight: 1.6 }}
      />
      <div className={`custom-text-length${tooLong || wordless ? " over" : ""}`} aria-live="polite">
        {tooLong
          ? `Teks ini ${count(text.length)} karakter, melebihi batas ${count(characterLimit)} karakter per teks. Bagilah menjadi beberapa teks, lalu bedah satu per satu.`
          : wordless
            ? "Teks ini hanya berisi tanda baca atau simbol. Tuliskan kata Arab untuk dibedah."
            : `${count(text.length)} / ${count(characterLimit)} karakter — satu teks paling panjang ${count(characterLimit)} karakter.`}
      </div>

      <div style={{ display: "flex", alignItems: "center", justifyContent: "space-between", gap: 8, marginTop: 8, flexWrap: "wrap" }}>
        <div className="filter-chips">
          {xraySampleTexts.map((sample) => (
            <button
              key={sample.label}
              type="button"
              className="filter-chip"
              onClick={() => {
                setTitle(sample.label);
                setText(sample.text);
              }}
            >
              {sample.label}
            </button>
          ))}
        </div>
        <button
          type="button"
          className="btn-primary"
          disabled={text.trim() === "" || wordless || tooLong}
          onClick={() => props.onParseArabic(title.trim() || "Teks Mandiri", text)}
        >
          <FilePlus size={14} />
          Bedah ke Kanvas Token
        </button>
      </div>

      {savedEntries.length > 0 && (
        <div style={{ borderTop: "1px dashed var(--border-strong)", marginTop: 14, paddingTop: 10 }}>
          <div style={{ fontSize: 11.5, fontWeight: 700, color: "var(--text-muted)", marginBottom: 4 }}>
            ARSIP BEDAH LOKAL ({savedEntries.length})
          </div>
          <div style={{ fontSize: 11.5, color: "var(--text-muted)", marginBottom: 8 }}>
            Koreksi kata di Panel Inspeksi tersimpan otomatis bersama teksnya di arsip ini.
          </div>
          <div style={{ display: "flex", flexDirection: "column", gap: 6 }}>
            {shownEntries.map((entry, index) => (
              <div
                key={`${entry.id}-${shownPage * archivePageSize + index}`}
                className="workspace-archive-entry"
                style={entry.id === props.activeCustomId ? { borderColor: "#2563eb" } : undefined}
              >
                <button
                  type="button"
                  onClick={() => props.onLoadCustom(entry)}
                  style={{ flex: 1, textAlign: "left", background: "none", border: "none", cursor: "pointer", minWidth: 0 }}
                >
                  <div className="archive-entry-title">{entry.title}</div>
                  <div className="arabic-text archive-entry-text">{preview(entry.arabicInput)}</div>
                </button>
                <button
                  type="button"
                  className="icon-btn"
                  title="Hapus arsip"
                  aria-label={`Hapus arsip ${entry.title}`}
                  onClick={() => props.onDeleteCustom(entry.id)}
                >
                  <Trash2 size={13} />
                </button>
              </div>
            ))}
          </div>
          {pageCount > 1 && (
            <PageTurner label="Halaman arsip" page={shownPage} pageCount={pageCount} onPage={setArchivePage} />
          )}
        </div>
      )}
    </section>
  );
}
