import { Palette } from "lucide-react";
import { tajwidCategories } from "../tajwid/categories";
import type { TajwidAnalysis, TajwidMatch } from "../tajwid/types";
import { KitabLinkButton } from "./KitabLinkButton";
import { onTajwidColour, tajwidColour } from "./tajwidColours";

interface TajwidLegendProps {
  analysis: TajwidAnalysis;
  paintSecondary: boolean;
  categoryFilter: string;
  selectedMatch: TajwidMatch | null;
  onToggleSecondary: () => void;
  onToggleCategory: (category: string) => void;
  onOpenKitab?: (bookId: string, chapterId: string) => void;
}

export function TajwidLegend(props: TajwidLegendProps) {
  const { analysis, categoryFilter, selectedMatch } = props;
  const selectedCategory = selectedMatch ? tajwidCategories[selectedMatch.category] : null;
  return (
    <div className="quran-tajwid-legend">
      <div className="quran-inline quran-box-title">
        <Palette size={14} color="#be185d" aria-hidden="true" />
        Legenda Tajwid Ayat Ini ({analysis.matches.length} kaidah terdeteksi)
      </div>
      <div className="filter-chips">
        <button
          type="button"
          className={props.paintSecondary ? "filter-chip active" : "filter-chip"}
          onClick={props.onToggleSecondary}
        >
          {props.paintSecondary ? "Sembunyikan Warna Mad 2 Harakat & Al-Ta’rif" : "+ Warnai Mad Ashli & Alif Lam"}
        </button>
        <button
          type="button"
          className={categoryFilter === "all" ? "filter-chip active" : "filter-chip"}
          onClick={() => props.onToggleCategory("all")}
        >
          Semua ({analysis.matches.length})
        </button>
        {Object.values(tajwidCategories).map((category) => {
          const count = analysis.categoryCounts[category.id] ?? 0;
          if (count <= 0) return null;
          const active = categoryFilter === category.id;
          return (
            <button
              key={category.id}
              type="button"
              className="filter-chip"
              title={category.shortDesc}
              style={{
                borderColor: tajwidColour(category.id),
                background: active ? tajwidColour(category.id) : category.softBg,
                color: active ? onTajwidColour : tajwidColour(category.id),
              }}
              onClick={() => props.onToggleCategory(category.id)}
            >
              {category.label} ({count})
            </button>
          );
        })}
      </div>
      {selectedMatch && selectedCategory && (
        <div className="layer-card quran-selected-rule" style={{ borderLeft: `4px solid ${tajwidColour(selectedMatch.category)}` }}>
          <div className="quran-inline quran-wrap">
            <span className="token-role-pill" style={{ background: selectedCategory.softBg, color: tajwidColour(selectedMatch.category) }}>
              {selectedMatch.ruleName}
            </span>
            <span className="arabic-text quran-rule-ar">{selectedMatch.ruleNameAr}</span>
            <span className="edge-badge">{selectedMatch.harakatCount}</span>
            {props.onOpenKitab && <KitabLinkButton kitabRef={selectedMatch.kitabRef} onOpen={props.onOpenKitab} />}
          </div>
          <p className="quran-paragraph">{selectedMatch.explanation}</p>
        </div>
      )}
    </div>
  );
}
