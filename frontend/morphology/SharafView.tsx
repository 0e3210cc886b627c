import { ArrowRight, Eye, EyeOff, Layers, Repeat, Sparkles, Split, type LucideIcon } from "lucide-react";
import { useCallback, useEffect, useReducer } from "react";
import { stripHarakat } from "../grammar/index";
import { BinaTab } from "./BinaTab";
import { IsthilahiTab } from "./IsthilahiTab";
import { LughawiTab } from "./LughawiTab";
import { initialSharafViewState, reduceSharafView, type SharafTab } from "./sharafViewState";
import type { ArabicRendering } from "./types";
import "./sharafView.css";

export interface SharafViewProps {
  showHarakat: boolean;
  onToggleHarakat: () => void;
  /** The pattern a Quran word's link asked for; the root drops it once the view is left. */
  initialPatternId?: string | null;
  onOpenKitabSharaf: () => void;
}

const tabs: readonly { readonly id: SharafTab; readonly label: string; readonly icon: LucideIcon }[] = [
  { id: "isthilahi", label: "Tashrif 11 (Isthilahi)", icon: Layers },
  { id: "lughawi", label: "Tashrif 14 (Lughawi)", icon: Split },
  { id: "bina", label: "7 Bina’ & I’lal", icon: Sparkles },
];

export function SharafView({ showHarakat, onToggleHarakat, initialPatternId, onOpenKitabSharaf }: SharafViewProps) {
  const [state, dispatch] = useReducer(reduceSharafView, initialPatternId, initialSharafViewState);

  useEffect(() => {
    if (initialPatternId) dispatch({ type: "openPattern", patternId: initialPatternId });
  }, [initialPatternId]);

  const arabic: ArabicRendering = useCallback((text) => (showHarakat ? text : stripHarakat(text)), [showHarakat]);

  return (
    <div className="sharaf-view">
      <div className="zone-card sharaf-header">
        <div className="zone-title">
          <Repeat size={15} />
          Laboratorium Shorofiyah (Tashrif 11 &amp; Tashrif 14 Lengkap)
        </div>
        <div className="sharaf-headline">Wazan, Mauzun &amp; Contoh Kalimat — Jembatan Langsung Ilmu Sharaf ke Vorel</div>
        <div className="sharaf-lede">
          Penjabaran lengkap 11 Shighah (Tashrif Isthilahi) dan 14 Dhamir (Tashrif Lughawi) lengkap dengan timbangan
          Wazan, kata Mauzun, contoh kalimat Arab, dan dampaknya pada hukum I’rab.
        </div>
        <div className="sharaf-actions">
          {tabs.map(({ id, label, icon: Icon }) => (
            <button
              key={id}
              type="button"
              className={id === state.tab ? "icon-btn active" : "icon-btn"}
              onClick={() => dispatch({ type: "selectTab", tab: id })}
            >
              <Icon size={14} />
              {label}
            </button>
          ))}
          <button type="button" className={showHarakat ? "icon-btn active" : "icon-btn"} onClick={onToggleHarakat}>
            {showHarakat ? <Eye size={14} /> : <EyeOff size={14} />}
            {showHarakat ? "Harakat: Tampil" : "Teks Gundul"}
          </button>
          <button type="button" className="btn-primary sharaf-kitab-btn" onClick={onOpenKitabSharaf}>
            Buka Kitab Sharaf
            <ArrowRight size={14} />
          </button>
        </div>
      </div>
      {state.tab === "isthilahi" && (
        <IsthilahiTab
          selectedPatternId={state.selectedPatternId}
          groupFilter={state.groupFilter}
          arabic={arabic}
          onSelectPattern={(patternId) => dispatch({ type: "selectPattern", patternId })}
          onSelectGroupFilter={(filter) => dispatch({ type: "selectGroupFilter", filter })}
          landOnDetail={Boolean(initialPatternId)}
        />
      )}
      {state.tab === "lughawi" && (
        <LughawiTab
          selectedTableId={state.selectedTableId}
          arabic={arabic}
          onSelectTable={(tableId) => dispatch({ type: "selectTable", tableId })}
        />
      )}
      {state.tab === "bina" && <BinaTab arabic={arabic} />}
    </div>
  );
}
