import { RotateCcw, Sparkles, WandSparkles } from "lucide-react";
import { amilModifiers } from "./amilModifiers";
import { sandboxPresets } from "./sandboxPresets";
import type { SandboxEvaluation, SandboxPreset } from "./sandboxTypes";
import "./sentenceWorkspace.css";

export interface AmilSandboxPanelProps {
  activePreset: SandboxPreset;
  onSelectPreset: (preset: SandboxPreset) => void;
  activeModifierId: string;
  onSelectModifier: (modifierId: string) => void;
  evaluation: SandboxEvaluation;
}

const stepHeading = { fontSize: 11.5, fontWeight: 700, color: "var(--text-muted)", margin: "12px 0 8px" } as const;

/** Chooses the base sentence and the governing word, and tells what the governing word changed. */
export function AmilSandboxPanel({
  activePreset,
  onSelectPreset,
  activeModifierId,
  onSelectModifier,
  evaluation,
}: AmilSandboxPanelProps) {
  const diffs = Object.values(evaluation.diffs).sort((a, b) => a.token_id - b.token_id);
  return (
    <section className="zone-card" aria-label="Zona Bawah: Simulator Perubahan 'Amil Sandbox">
      <div className="zone-header">
        <div className="zone-title">
          <WandSparkles size={15} />
          Zona 3 · Simulator ‘Amil Sandbox (“What-If” Modifiers)
        </div>
        <button
          type="button"
          className="icon-btn"
          disabled={activeModifierId === "none"}
          onClick={() => onSelectModifier("none")}
        >
          <RotateCcw size={13} />
          Reset ke Asal
        </button>
      </div>

      <div style={stepHeading}>1. PILIH POLA KALIMAT DASAR</div>
      <div className="filter-chips">
        {sandboxPresets.map((preset) => (
          <button
            key={preset.id}
            type="button"
            className={`filter-chip${preset.id === activePreset.id ? " active" : ""}`}
            onClick={() => onSelectPreset(preset)}
          >
            {preset.title}
          </button>
        ))}
      </div>

      <div style={stepHeading}>2. SISIPKAN ‘AMIL (LIHAT EFEK HARAKAT & HURUF REAL-TIME)</div>
      <div className="modifier-grid">
        {amilModifiers.map((modifier) => {
          const available = modifier.compatibleKinds.includes(activePreset.kind);
          return (
            <button
              key={modifier.id}
              type="button"
              className={`modifier-btn${modifier.id === activeModifierId ? " active" : ""}`}
              disabled={!available}
              title={available ? modifier.effectSummary : `Hanya untuk pola ${modifier.compatibleKinds.join(", ")}`}
              onClick={() => onSelectModifier(modifier.id)}
            >
              <span style={{ display: "flex", alignItems: "center", justifyContent: "space-between", width: "100%", gap: 6 }}>
                <span className="arabic-text" style={{ fontSize: 20, fontWeight: 700 }}>
                  {modifier.arabic}
                </span>
                <span style={{ fontSize: 10, fontWeight: 700, color: "var(--text-muted)" }}>{available ? "Aktif" : "N/A"}</span>
              </span>
              <span style={{ fontSize: 11.5 }}>{modifier.label}</span>
            </button>
          );
        })}
      </div>

      <div
        style={{
          marginTop: 14,
          padding: "12px 14px",
          background: "var(--bg-elevated)",
          border: "1px solid var(--border-color)",
          borderRadius: 11,
        }}
      >
        <div style={{ display: "flex", alignItems: "center", gap: 6, fontSize: 13, fontWeight: 700 }}>
          <Sparkles size={14} color="var(--accent-gold)" />
          {evaluation.headline}
        </div>
        <p style={{ fontSize: 12.5, color: "var(--text-secondary)", margin: "6px 0 0" }}>{evaluation.explanation}</p>
        {diffs.length > 0 && (
          <div style={{ borderTop: "1px dashed var(--border-strong)", marginTop: 10, paddingTop: 8 }}>
            {diffs.map((diff) => (
              <div key={diff.token_id} style={{ fontSize: 12.5, marginTop: 3 }}>
                • <strong>Token #{diff.token_id}:</strong> {diff.changeNote}
              </div>
            ))}
          </div>
        )}
      </div>
    </section>
  );
}
