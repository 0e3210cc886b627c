import { ArrowUpRight, BookOpen, Layers, ShieldAlert } from "lucide-react";
import { useState, type ReactNode } from "react";
import {
  lookupIrabState,
  lookupMorphologyType,
  morphologyTypes,
  signTypeLabel,
  specialCaseNoteFor,
  type CorpusToken,
  type IrabStateId,
  type MorphologyTypeKey,
  type WordClass,
} from "../grammar/index";
import { isArabicPiece } from "./arabicPiece";
import { editCategory, editGloss, editRole, editRoot, editState, editWordClass } from "./inspectorEdits";
import { stateInkVariables } from "./stateInk";
import "./sentenceWorkspace.css";

export interface IrabInspectorProps {
  token: CorpusToken | undefined;
  /** The words of the shown sentence, searched for the governor. */
  allTokens: readonly CorpusToken[];
  onSelectToken: (tokenId: number) => void;
  /** True only for the user's own text. */
  editable?: boolean;
  onUpdateToken?: (token: CorpusToken) => void;
}

const layerCount = 4;

const wordClassNames: Readonly<Record<string, string>> = { ism: "Isim (اسم)", fiil: "Fi'il (فعل)" };
const wordClassChoices: readonly [WordClass, string][] = [
  ["ism", "Isim (Kata Benda)"],
  ["fiil", "Fi'il (Kata Kerja)"],
  ["harf", "Harf (Kata Tugas)"],
];
const stateChoices: readonly [IrabStateId, string][] = [
  ["marfu", "Marfu'"],
  ["manshub", "Manshub"],
  ["majrur", "Majrur"],
  ["majzum", "Majzum"],
  ["mabni", "Mabni"],
];
const categoryChoices = (Object.entries(morphologyTypes) as [MorphologyTypeKey, { id: string }][]).map(
  ([key, row]) => [key, row.id] as const,
);

interface LayerProps {
  number: number;
  title: string;
  side?: ReactNode;
  open: boolean;
  children: ReactNode;
}

function Layer({ number, title, side, open, children }: LayerProps) {
  return (
    <div className="layer-card">
      <div className="layer-card-header">
        <span className="layer-num">{number}</span>
        <span style={{ flex: 1 }}>{title}</span>
        {side}
      </div>
      {open ? (
        children
      ) : (
        <div style={{ fontSize: 12, color: "var(--text-muted)", fontStyle: "italic" }}>
          Lapis {number} tersembunyi — klik “Buka Lapis {number}”.
        </div>
      )}
    </div>
  );
}

/** One of the editor's drop-down fields: its choices as [value, label] pairs. */
function ChoiceField<T extends string>(props: {
  label: string;
  value: T;
  choices: readonly (readonly [T, string])[];
  onChoose: (value: T) => void;
  compact?: boolean;
}) {
  return (
    <select
      className="workspace-field"
      style={props.compact ? { width: "auto" } : undefined}
      aria-label={props.label}
      title={props.choices.find(([value]) => value === props.value)?.[1]}
      value={props.value}
      onChange={(event) => props.onChoose(event.target.value as T)}
    >
      {props.choices.map(([value, label]) => (
        <option key={value} value={value}>
          {label}
        </option>
      ))}
    </select>
  );
}

/** A box holding a drop-down takes a whole row, so its longest choice is shown whole. */
function KvBox({ label, children, wide = false }: { label: ReactNode; children: ReactNode; wide?: boolean }) {
  return (
    <div className={wide ? "kv-box kv-box-wide" : "kv-box"}>
      <div className="kv-label">{label}</div>
      <div className="kv-value">{children}</div>
    </div>
  );
}

/**
 * The selected word's analysis in four layers, which can be opened one by
 * one; for the user's own text, an editor whose every change resolves a fresh
 * sign and hands a whole new token to the caller.
 */
export function IrabInspector({ token, allTokens, onSelectToken, editable = false, onUpdateToken }: IrabInspectorProps) {
  const [stepwise, setStepwise] = useState(false);
  const [openLayers, setOpenLayers] = useState(layerCount);

  if (!token) {
    return (
      <section className="zone-card">
        <div className="zone-title">Zona 2 · Panel Inspeksi I’rab Bertingkat</div>
        <p style={{ fontSize: 13, color: "var(--text-muted)", margin: "10px 0 0" }}>
          Klik salah satu token kata di kanvas atas untuk membedah struktur i’rab-nya.
        </p>
      </section>
    );
  }

  if (!isArabicPiece(token.surface_text)) {
    return (
      <section className="zone-card" aria-label="Zona Tengah: Panel Inspeksi I'rab Bertingkat">
        <div className="zone-title">
          <Layers size={15} />
          Zona 2 · Panel Inspeksi I’rab (4 Lapis)
        </div>
        <p style={{ fontSize: 13, color: "var(--text-secondary)", margin: "10px 0 0" }}>
          “<bdi>{token.surface_text}</bdi>” bukan teks Arab (angka atau huruf Latin), jadi tidak memiliki i’rab. Tulis kata
          Arabnya di teks Anda bila ingin membedahnya.
        </p>
      </section>
    );
  }

  const { irab } = token;
  const state = lookupIrabState(irab.state);
  const badges = Array.isArray(irab.badges) ? irab.badges : [];
  const governor =
    irab.governor_id === null || irab.governor_id === undefined
      ? undefined
      : allTokens.find((candidate) => candidate.token_id === irab.governor_id);
  const editing = editable && onUpdateToken !== undefined;
  const update = (next: CorpusToken) => onUpdateToken?.(next);
  const isOpen = (layer: number) => !stepwise || openLayers >= layer;

  const toggleStepwise = () => {
    setOpenLayers(stepwise ? layerCount : 1);
    setStepwise(!stepwise);
  };

  return (
    <section className="zone-card" aria-label="Zona Tengah: Panel Inspeksi I'rab Bertingkat">
      <div className="zone-header">
        <div style={{ minWidth: 0 }}>
          <div className="zone-title">
            <Layers size={15} />
            Zona 2 · Panel Inspeksi I’rab (4 Lapis)
          </div>
          <div style={{ display: "flex", alignItems: "center", gap: 10, marginTop: 6, flexWrap: "wrap" }}>
            <span className="arabic-text inspector-word" style={{ fontSize: 28, fontWeight: 700 }}>
              {token.surface_text}
            </span>
            <span className="token-role-pill theme-ink" style={{ fontSize: 12, background: state.softBg, ...stateInkVariables(irab.state) }}>
              {state.label}
            </span>
          </div>
        </div>
        <div style={{ display: "flex", gap: 6, flexWrap: "wrap" }}>
          <button
            type="button"
            className={`icon-btn${stepwise ? " active" : ""}`}
            title="Mode Bertahap: buka lapis analisis satu per satu untuk melatih hafalan"
            onClick={toggleStepwise}
          >
            {stepwise ? "Bertahap: Aktif" : "Mode Bertahap"}
          </button>
          {stepwise && openLayers < layerCount && (
            <button
              type="button"
              className="btn-primary"
              onClick={() => setOpenLayers(Math.min(layerCount, openLayers + 1))}
            >
              Buka Lapis {openLayers + 1}
            </button>
          )}
        </div>
      </div>

      {badges.length > 0 && (
        <div
          style={{
            marginBottom: 12,
            padding: "10px 12px",
            borderRadius: 10,
            background: "var(--accent-gold-soft)",
            border: "1px solid rgba(180, 83, 9, 0.25)",
          }}
        >
          <div
            style={{ display: "flex", alignItems: "center", gap: 6, fontSize: 12, fontWeight: 700, color: "var(--accent-gold)" }}
          >
            <ShieldAlert size={14} />
            Perhatian Kasus Khusus
          </div>
          {badges.map((badge, index) => {
            const note = specialCaseNoteFor(badge, token);
            return (
              <div key={`${badge}-${index}`} style={{ fontSize: 12, marginTop: 4, color: "var(--text-secondary)" }}>
                <strong>
                  {note.label} (<span className="arabic-text">{note.labelAr}</span>):
                </strong>{" "}
                {note.description}
              </div>
            );
          })}
        </div>
      )}

      <div className="layers-stack">
        <Layer
          number={1}
          title="Identitas Kata & Morfologi"
          open
          side={
            <span style={{ fontSize: 11, color: "var(--text-muted)" }}>
              {token.inflectable === "murab" ? "Mu'rab (Berubah)" : "Mabni (Tetap)"}
            </span>
          }
        >
          <div className="kv-grid">
            <KvBox label="Jenis Kata" wide={editing}>
              {editing ? (
                <ChoiceField
                  label="Jenis Kata"
                  value={token.pos}
                  choices={wordClassChoices}
                  onChoose={(value) => update(editWordClass(token, value))}
                />
              ) : (
                (wordClassNames[token.pos] ?? "Harf (حرف)")
              )}
            </KvBox>
            <KvBox label="Bentuk / Shighah" wide={editing}>
              {editing ? (
                <ChoiceField
                  label="Bentuk / Shighah"
                  value={token.morphology_type}
                  choices={categoryChoices}
                  onChoose={(value) => update(editCategory(token, value))}
                />
              ) : (
                lookupMorphologyType(token.morphology_type).id
              )}
            </KvBox>
            <KvBox label="Akar & Wazan">
              {editing ? (
                <>
                  <input
                    aria-label="Akar"
                    className="workspace-field arabic-text"
                    dir="auto"
                    placeholder="ك-ت-ب"
                    style={{ fontSize: 16 }}
                    value={token.root}
                    onFocus={(event) => event.target.select()}
                    onChange={(event) => update(editRoot(token, event.target.value))}
                  />
                  {token.wazan && (
                    <span className="arabic-text" style={{ fontSize: 16 }}>
                      {" · "}
                      <bdi>{token.wazan}</bdi>
                    </span>
                  )}
                </>
              ) : (
                <span className="arabic-text" style={{ fontSize: 16 }}>
                  <bdi>{token.root}</bdi>
                  {token.wazan ? <> · <bdi>{token.wazan}</bdi></> : ""}
                </span>
              )}
            </KvBox>
            {editing && (
              <KvBox label="Arti Kata">
                <input
                  aria-label="Arti"
                  className="workspace-field"
                  dir="auto"
                  placeholder="arti dalam bahasa Indonesia"
                  value={token.gloss_id}
                  onFocus={(event) => event.target.select()}
                  onChange={(event) => update(editGloss(token, event.target.value))}
                />
              </KvBox>
            )}
          </div>
        </Layer>

        <Layer
          number={2}
          title="Kedudukan (Mahal / Jabatan Sintaksis)"
          open={isOpen(2)}
          side={
            governor && (
              <button type="button" className="icon-btn" onClick={() => onSelectToken(governor.token_id)}>
                ‘Amil: <span className="arabic-text">{governor.surface_text}</span>
                <ArrowUpRight size={13} />
              </button>
            )
          }
        >
          <div style={{ display: "flex", alignItems: "baseline", justifyContent: "space-between", gap: 10, flexWrap: "wrap" }}>
            {editing ? (
              <input
                aria-label="Jabatan"
                className="workspace-field"
                dir="auto"
                style={{ maxWidth: 260, fontSize: 14, fontWeight: 700 }}
                value={irab.role}
                onChange={(event) => update(editRole(token, event.target.value))}
              />
            ) : (
              <span style={{ fontSize: 14, fontWeight: 700 }}>{irab.role}</span>
            )}
            <span className="arabic-text" style={{ fontSize: 17 }}>
              {irab.role_ar}
            </span>
          </div>
          {irab.relation_label && (
            <div style={{ fontSize: 12, color: "var(--text-secondary)", marginTop: 4 }}>{irab.relation_label}</div>
          )}
        </Layer>

        <Layer
          number={3}
          title="Hukum, Tanda & Alasan I’rab"
          open={isOpen(3)}
          side={
            editing && (
              <ChoiceField
                label="Status Hukum"
                value={irab.state}
                choices={stateChoices}
                onChoose={(value) => update(editState(token, value))}
                compact
              />
            )
          }
        >
          <div className="kv-grid">
            <KvBox label="Status Hukum">
              <span className="theme-ink" style={stateInkVariables(irab.state)}>{state.label}</span>
              {irab.mahal_state ? ` → Fi Mahalli ${irab.mahal_state}` : ""}
            </KvBox>
            <KvBox label={`Tanda I’rab (${signTypeLabel(irab.sign_type)})`}>
              {irab.sign} <span className="arabic-text">({irab.sign_ar})</span>
            </KvBox>
          </div>
          <div style={{ fontSize: 12.5, marginTop: 8, color: "var(--text-secondary)" }}>
            <strong>Alasan Kaidah:</strong> {irab.reason}
          </div>
        </Layer>

        <Layer
          number={4}
          title="Rujukan Matan (Ajurrumiyyah / Alfiyah)"
          open={isOpen(4)}
          side={<BookOpen size={14} color="var(--accent-gold)" />}
        >
          <div style={{ fontSize: 12.5, fontWeight: 700, color: "var(--accent-gold)" }}>{irab.matan_ref}</div>
          {irab.matan_quote && <div className="matan-quote-box">{irab.matan_quote}</div>}
        </Layer>
      </div>
    </section>
  );
}
