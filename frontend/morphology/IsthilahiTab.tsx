import { useRef } from "react";
import { useRevealOnChange } from "../frame/revealInView";
import { currentPatternOf, filterPatterns, groupFilterChips, type GroupFilter } from "./sharafViewState";
import { ShighahSlotCard } from "./ShighahSlotCard";
import type { ArabicRendering } from "./types";

interface IsthilahiTabProps {
  selectedPatternId: string;
  groupFilter: GroupFilter;
  arabic: ArabicRendering;
  onSelectPattern: (patternId: string) => void;
  onSelectGroupFilter: (filter: GroupFilter) => void;
  /** A pattern asked for from another view: its detail is brought into view at once. */
  landOnDetail?: boolean;
}

/** Between the scale and the sample verb in the detail's headline. */
const separator = " \u00A0|\u00A0 ";

export function IsthilahiTab(props: IsthilahiTabProps) {
  const { selectedPatternId, groupFilter, arabic, onSelectPattern, onSelectGroupFilter } = props;
  const patterns = filterPatterns(groupFilter);
  const current = currentPatternOf(selectedPatternId);
  // Where the detail stands under the list, a chosen pattern's detail is brought up to its title.
  const detailRef = useRef<HTMLSpanElement>(null);
  useRevealOnChange(current.id, () => detailRef.current, "start", props.landOnDetail ?? false);
  return (
    <div className="lower-zones-grid sharaf-isthilahi">
      <div className="zone-card sharaf-column">
        <div className="zone-title">Pilih Bab Wazan ({patterns.length})</div>
        <div className="filter-chips">
          {groupFilterChips.map(({ value, label }) => (
            <button
              key={value}
              type="button"
              className={value === groupFilter ? "filter-chip active" : "filter-chip"}
              onClick={() => onSelectGroupFilter(value)}
            >
              {label}
            </button>
          ))}
        </div>
        <div className="sharaf-pattern-list">
          {patterns.map((pattern) => (
            <button
              key={pattern.id}
              type="button"
              className={pattern.id === current.id ? "corpus-item active" : "corpus-item"}
              style={{ borderLeft: `4px solid ${pattern.group === "Tsulatsi Mujarrad" ? "#059669" : "#0f766e"}` }}
              onClick={() => onSelectPattern(pattern.id)}
            >
              <div className="corpus-item-meta">
                <span className="pill-badge">{pattern.group}</span>“{pattern.meaning}”
              </div>
              <div className="arabic-text sharaf-list-verb">{arabic(pattern.sampleVerb)}</div>
              <div className="sharaf-list-title">{pattern.title}</div>
            </button>
          ))}
        </div>
      </div>
      <div className="zone-card sharaf-column sharaf-detail">
        <span className="pill-badge sharaf-detail-badge" ref={detailRef}>{current.group} · 11 Shighah Lengkap</span>
        <h2 className="sharaf-detail-title">{current.title}</h2>
        <div className="sharaf-arabic-font sharaf-detail-scale">
          Wazan: {arabic(current.wazanLabel)}
          {separator}Mauzun: {arabic(current.sampleVerb)} ({current.meaning})
        </div>
        <div className="sharaf-benefit">
          <strong>Faedah Wazan:</strong> {current.semanticBenefit}
        </div>
        <div className="sharaf-gold-box">
          <strong>Kaitan Vorel ↔ Sharaf:</strong> {current.vorelConnection}
        </div>
        {current.slots.map((slot) => (
          <ShighahSlotCard key={slot.order} slot={slot} arabic={arabic} />
        ))}
      </div>
    </div>
  );
}
