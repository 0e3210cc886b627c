import { Award, CircleCheck, CircleHelp, CircleX, Compass } from "lucide-react";
import { useEffect, useRef, useState, type ReactNode } from "react";
import { useRevealOnChange } from "../frame/revealInView";
import { morphologyOptionsFor, syntacticRoles, type CorpusToken, type SyntacticRole } from "../grammar/index";
import { isArabicPiece } from "./arabicPiece";
import { checkWizardAnswer, type WizardVerdict } from "./checkWizardAnswer";
import { wizardSignOptions } from "./signOptions";
import { stateFixedByRole } from "./wizardRoleState";
import "./sentenceWorkspace.css";

/** The drill counters the header shows. */
export interface DrillCounters {
  readonly completedIds: readonly string[];
  readonly streak: number;
}

export interface GuidedIrabWizardProps {
  sentenceId: string;
  /** The selected word; without one the wizard shows nothing. */
  token: CorpusToken | undefined;
  /** The words of the drilled sentence: a follower's position takes the state of the word it follows. */
  allTokens: readonly CorpusToken[];
  drillProgress: DrillCounters;
  /** The `token_id`s of this sentence's words already answered right. */
  solvedWordIds: readonly number[];
  /** One call per check, with the word checked and the words a completed sentence needs. */
  onRecordResult: (sentenceId: string, correct: boolean, word: { tokenId: number; sentenceTokenIds: readonly number[] }) => void;
  /** true: show the answer; false: lock it again. */
  onSolvedReveal: (revealed: boolean) => void;
}

interface Choices {
  /** The sentence and word the choices belong to. */
  readonly target: string;
  readonly pos?: string;
  readonly roleId?: string;
  readonly state?: string;
  readonly category?: string;
  readonly sign?: string;
  readonly verdict?: WizardVerdict;
}

const wordClasses: readonly [string, string][] = [
  ["ism", "Isim (Kata Benda)"],
  ["fiil", "Fi'il (Kata Kerja)"],
  ["harf", "Harf (Kata Tugas)"],
];

const stepTitle = { fontSize: 12.5, fontWeight: 700, margin: "14px 0 8px" } as const;

function Choice({ selected, onClick, children }: { selected: boolean; onClick: () => void; children: ReactNode }) {
  return (
    <button type="button" className={`wizard-choice${selected ? " selected" : ""}`} onClick={onClick}>
      {children}
    </button>
  );
}

/** Drills the selected word through word class, position, form and sign, and reports each check. */
export function GuidedIrabWizard(props: GuidedIrabWizardProps) {
  const { sentenceId, token, allTokens, drillProgress, onRecordResult } = props;
  const target = `${sentenceId}\u0000${token?.token_id ?? ""}`;
  const [stored, setChoices] = useState<Choices>({ target });
  // Choices made for another word count as none.
  const choices: Choices = stored.target === target ? stored : { target };
  const change = (next: Omit<Choices, "target">) => setChoices({ target, ...next });

  const reveal = useRef(props.onSolvedReveal);
  reveal.current = props.onSolvedReveal;
  useEffect(() => {
    reveal.current(false);
  }, [target]);

  // The verdict appears under the buttons, where a short window hides it: it is brought into view.
  const verdictRef = useRef<HTMLDivElement>(null);
  const [checkCount, setCheckCount] = useState(0);
  useRevealOnChange(choices.verdict ? String(checkCount) : null, () => verdictRef.current, "nearest");

  if (!token) return null;

  const { pos, roleId, state, category, sign, verdict } = choices;
  // A sentence counts as done in the header only when every one of its Arabic words has been
  // answered right; a piece of an own text that is not Arabic has no i'rab to drill.
  const drilledWords = allTokens.filter((word) => isArabicPiece(word.surface_text));
  const solvedCount = drilledWords.filter((word) => props.solvedWordIds.includes(word.token_id)).length;
  const sentenceProgress = !isArabicPiece(token.surface_text)
    ? "Potongan ini bukan teks Arab, jadi tidak ikut diuji; pilih kata Arab di kanvas."
    : solvedCount === drilledWords.length
      ? `Kalimat ini selesai: ${solvedCount} dari ${drilledWords.length} kata tepat.`
      : `Kalimat ini: ${solvedCount} dari ${drilledWords.length} kata tepat (selesai bila semua kata tepat).`;
  const roles = syntacticRoles.filter((role) => role.pos === pos);
  const fixedState = (role: SyntacticRole) => stateFixedByRole(role, token, allTokens);
  const ready = pos !== undefined && state !== undefined && category !== undefined && sign !== undefined;

  const check = () => {
    if (!ready) return;
    const result = checkWizardAnswer(token, { pos, state, morphology: category, selectedSign: sign });
    change({ ...choices, verdict: result });
    setCheckCount((count) => count + 1);
    onRecordResult(sentenceId, result.isCorrect, {
      tokenId: token.token_id,
      sentenceTokenIds: drilledWords.map((word) => word.token_id),
    });
    if (result.isCorrect) reveal.current(true);
  };

  return (
    <section className="zone-card" aria-label="Zona Bawah: Alur Diagnostik Mandiri (Guided I'rab Wizard)">
      <div className="zone-header">
        <div className="zone-title">
          <Compass size={15} />
          Zona 3 · Guided I’rab Wizard (Pohon Keputusan)
        </div>
        <span className="pill-badge">
          <Award size={13} color="var(--accent-gold)" />
          Selesai: {drillProgress.completedIds.length} · Streak: {drillProgress.streak}
        </span>
      </div>

      <div
        style={{
          display: "flex",
          alignItems: "center",
          justifyContent: "space-between",
          gap: 12,
          padding: "10px 14px",
          background: "var(--bg-elevated)",
          border: "1px solid var(--border-color)",
          borderRadius: 10,
        }}
      >
        <div>
          <div style={{ fontSize: 11.5, color: "var(--text-muted)" }}>Target Kata yang Sedang Diuji:</div>
          <div style={{ fontSize: 13, fontWeight: 600 }}>
            Token #{token.token_id} — “{token.gloss_id}”
          </div>
          <div style={{ fontSize: 11.5, color: "var(--text-muted)", marginTop: 2 }}>{sentenceProgress}</div>
        </div>
        <span className="arabic-text" style={{ fontSize: 28, fontWeight: 700 }}>
          {token.surface_text}
        </span>
      </div>

      <div style={stepTitle}>Langkah 1: Kata ini jenisnya apa?</div>
      <div style={{ display: "grid", gridTemplateColumns: "repeat(3, 1fr)", gap: 8 }}>
        {wordClasses.map(([value, label]) => (
          <Choice key={value} selected={pos === value} onClick={() => change({ pos: value })}>
            {label}
          </Choice>
        ))}
      </div>

      {pos !== undefined && (
        <>
          <div style={stepTitle}>Langkah 2: Apa kedudukannya di kalimat ini? (Otomatis mengunci hukum i’rab)</div>
          <div className="wizard-options-grid">
            {roles.map((role) => (
              <Choice
                key={role.id}
                selected={roleId === role.id}
                onClick={() => change({ pos, roleId: role.id, state: fixedState(role), category })}
              >
                <div>{role.label}</div>
                <div style={{ fontSize: 10.5, color: "var(--text-muted)", marginTop: 2 }}>
                  Hukum → {fixedState(role)?.toUpperCase() ?? "tidak ada matbu’ yang diikuti"}
                </div>
              </Choice>
            ))}
          </div>
        </>
      )}

      {pos !== undefined && state !== undefined && (
        <>
          <div style={stepTitle}>Langkah 3: Bentuk / Shighah katanya apa?</div>
          <div className="wizard-options-grid">
            {morphologyOptionsFor(pos).map((option) => (
              <Choice
                key={option.value}
                selected={category === option.value}
                onClick={() => change({ pos, roleId, state, category: option.value, sign })}
              >
                <div>{option.label}</div>
                <div className="arabic-text" style={{ fontSize: 13, color: "var(--text-muted)" }}>
                  {option.label_ar}
                </div>
              </Choice>
            ))}
          </div>
        </>
      )}

      {pos !== undefined && state !== undefined && category !== undefined && (
        <>
          <div style={stepTitle}>Langkah 4: Tentukan Tanda I’rab-nya (Status terkunci: {state.toUpperCase()})</div>
          <div className="wizard-options-grid">
            {wizardSignOptions(pos, state).map((option) => (
              <Choice
                key={option.sign}
                selected={sign === option.sign}
                onClick={() => change({ pos, roleId, state, category, sign: option.sign })}
              >
                <div style={{ fontWeight: 700 }}>{option.sign}</div>
                <div className="arabic-text" style={{ fontSize: 14 }}>
                  {option.sign_ar}
                </div>
                <div style={{ fontSize: 10.5, color: "var(--text-muted)" }}>{option.hint}</div>
              </Choice>
            ))}
          </div>
        </>
      )}

      <div style={{ display: "flex", gap: 8, marginTop: 16, flexWrap: "wrap" }}>
        <button type="button" className="btn-primary" disabled={!ready} onClick={check}>
          <CircleHelp size={14} />
          Periksa Analisis I’rab
        </button>
        <button
          type="button"
          className="icon-btn"
          title="Buka kunci warna dan inspeksi penuh"
          onClick={() => reveal.current(true)}
        >
          Buka Jawaban
        </button>
      </div>

      {verdict && (
        <div
          ref={verdictRef}
          role="status"
          style={{
            marginTop: 14,
            padding: "10px 12px",
            borderRadius: 10,
            background: verdict.isCorrect ? "rgba(5, 150, 105, 0.12)" : "rgba(220, 38, 38, 0.1)",
            border: `1px solid ${verdict.isCorrect ? "rgba(5, 150, 105, 0.4)" : "rgba(220, 38, 38, 0.35)"}`,
          }}
        >
          <div style={{ display: "flex", alignItems: "center", gap: 6, fontWeight: 700, fontSize: 13 }}>
            {verdict.isCorrect ? <CircleCheck size={16} color="#059669" /> : <CircleX size={16} color="#dc2626" />}
            {verdict.isCorrect ? "Analisis Tepat!" : "Belum Tepat — Ikuti Panduan Kaidah:"}
          </div>
          <div style={{ fontSize: 12.5, marginTop: 6 }}>{verdict.guidance}</div>
        </div>
      )}
    </section>
  );
}
