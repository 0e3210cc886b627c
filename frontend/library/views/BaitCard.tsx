import { Check, CircleX, Copy } from "lucide-react";
import { stripHarakat } from "../../grammar/index";
import type { ChapterBait } from "../types";
import type { CopyOutcome } from "./useBaitCopy";

interface BaitCardProps {
  bait: ChapterBait;
  accentColor: string;
  showHarakat: boolean;
  /** What became of this bait's last copy while its marker holds, else none. */
  copyOutcome: CopyOutcome | null;
  onCopy: () => void;
}

export function BaitCard({ bait, accentColor, showHarakat, copyOutcome, onCopy }: BaitCardProps) {
  return (
    <article className="layer-card kitab-bait-card" style={{ borderRight: `3px solid ${accentColor}` }}>
      <div className="kitab-bait-head">
        <span className="pill-badge theme-ink" style={{ borderColor: `${accentColor}44` }}>
          {bait.baitRef}
        </span>
        <button type="button" className={copyOutcome === "copied" ? "icon-btn active" : "icon-btn"} onClick={onCopy}>
          {copyOutcome === "copied" ? (
            <>
              <Check size={13} />
              Tersalin!
            </>
          ) : copyOutcome === "failed" ? (
            <>
              <CircleX size={13} />
              Gagal Menyalin
            </>
          ) : (
            <>
              <Copy size={13} />
              Salin Bait
            </>
          )}
        </button>
      </div>
      <p className="arabic-text kitab-bait-arabic" dir="rtl">
        {showHarakat ? bait.arabic : stripHarakat(bait.arabic)}
      </p>
      <p>
        <strong>Arti:</strong> {bait.translation}
      </p>
      {bait.note !== undefined && (
        <p className="kitab-bait-note">
          <strong>Catatan Syarah:</strong> {bait.note}
        </p>
      )}
    </article>
  );
}
