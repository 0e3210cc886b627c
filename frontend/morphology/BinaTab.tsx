import { Sparkles } from "lucide-react";
import { binaTypes } from "./binaTypes";
import type { ArabicRendering } from "./types";

export function BinaTab({ arabic }: { arabic: ArabicRendering }) {
  return (
    <div className="zone-card sharaf-column">
      <div className="zone-title">
        <Sparkles size={15} />
        7 Jenis Bina’ Sharaf &amp; Dampaknya pada I’rab Vorel
      </div>
      <div className="sharaf-bina-grid">
        {binaTypes.map((bina) => (
          <div key={bina.id} className="layer-card sharaf-bina-card">
            <div className="sharaf-bina-head">
              <strong>{bina.name}</strong>
              <span className="arabic-text sharaf-bina-ar">{bina.nameAr}</span>
            </div>
            <div>{bina.definition}</div>
            <div className="sharaf-bina-change" dir="rtl">
              <span className="arabic-text sharaf-muted">{arabic(bina.exampleOrigin)}</span>
              <span className="sharaf-gold-arrow">←</span>
              <strong className="arabic-text">{arabic(bina.exampleFinal)}</strong>
            </div>
            <div>
              <strong>Kaidah Sharaf/I’lal:</strong> {bina.ilalRule}
            </div>
            <div className="sharaf-gold-box">
              <strong>Dampak Vorel:</strong> {bina.vorelImpact}
            </div>
          </div>
        ))}
      </div>
    </div>
  );
}
