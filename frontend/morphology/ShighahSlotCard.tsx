import type { ArabicRendering, ShighahSlot } from "./types";

/** One form of a pattern; a form the pattern lacks is drawn the same way, with its dash texts. */
export function ShighahSlotCard({ slot, arabic }: { slot: ShighahSlot; arabic: ArabicRendering }) {
  return (
    <div className="layer-card sharaf-slot">
      <div>
        <div className="sharaf-slot-name">
          <span className="layer-num sharaf-num">{slot.order}</span>
          <strong>{slot.shighah}</strong>
        </div>
        <div className="arabic-text sharaf-muted">{slot.shighahAr}</div>
        <div className="sharaf-hint">{slot.vorelRoleHint}</div>
      </div>
      <div className="sharaf-form-box">
        <div>
          Wazan: <span className="arabic-text sharaf-accent sharaf-wazan">{arabic(slot.wazan)}</span>
        </div>
        <div className="arabic-text sharaf-mawzun">{arabic(slot.mawzun)}</div>
        <div>“{slot.meaning}”</div>
      </div>
      <div>
        <div className="arabic-text sharaf-example">{arabic(slot.exampleSentence)}</div>
        <div>{slot.exampleTranslation}</div>
      </div>
    </div>
  );
}
