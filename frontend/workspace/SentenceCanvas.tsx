import { Eye, EyeOff, GitFork, Languages, Rows3 } from "lucide-react";
import { useCallback, useMemo, useRef, useState, type ReactNode } from "react";
import { irabStates, type CorpusToken, type SyntaxTreeNode } from "../grammar/index";
import { arcLabelTextWidth } from "./arcLabelWidth";
import { ArrowMarkers, RelationArc } from "./RelationArc";
import { placeArcLabels, type ArcScope } from "./relationArcs";
import type { TokenDiff } from "./sandboxTypes";
import { SyntaxTreeView } from "./SyntaxTreeView";
import { TokenChip } from "./TokenChip";
import { useRelationArcs } from "./useRelationArcs";
import "./sentenceWorkspace.css";

export interface SentenceCanvasProps {
  title: string;
  subtitle?: string;
  translation?: string;
  tokens: readonly CorpusToken[];
  tree?: SyntaxTreeNode;
  /** Per-word change notes of a sandbox evaluation, keyed by token_id. */
  diffs?: Readonly<Record<number, TokenDiff>>;
  /** True in the drill until the answer is shown. */
  hideStateColors?: boolean;
  selectedTokenId: number;
  onSelectToken: (tokenId: number) => void;
  showHarakat: boolean;
  onToggleHarakat: () => void;
  showTranslation: boolean;
  onToggleTranslation: () => void;
  /** Without header and translation box; the reader chooses which arcs to draw. */
  embedded?: boolean;
  /** Appended at the foot of every chip. */
  renderExtraBadge?: (token: CorpusToken) => ReactNode;
}

type DisplayMode = "linear" | "tree";

const stateLegend = Object.values(irabStates);

function Legend() {
  return (
    <div className="irab-legend" style={{ marginTop: 12 }}>
      <strong>Kode Warna I’rab:</strong>
      {stateLegend.map((state) => (
        <span key={state.id}>
          <span className="legend-dot" style={{ background: state.accentHex }} />
          {state.label}
        </span>
      ))}
    </div>
  );
}

/**
 * A sentence as a right-to-left ribbon of word chips coloured by state, with
 * arcs from each governing word to the words it governs, or as its syntax tree.
 */
export function SentenceCanvas(props: SentenceCanvasProps) {
  const { tokens, tree, diffs, showHarakat, showTranslation, embedded = false, hideStateColors = false } = props;
  const [displayMode, setDisplayMode] = useState<DisplayMode>("linear");
  const [arcScope, setArcScope] = useState<ArcScope>(embedded ? "all" : "selected");
  const showTree = !embedded && displayMode === "tree" && tree !== undefined;
  const selected = tokens.find((token) => token.token_id === props.selectedTokenId) ?? tokens[0];
  const selectedId = selected?.token_id;
  const scope: ArcScope = embedded ? arcScope : "selected";

  const { stageRef, onStageTransitionEnd, chipRef, arcs } = useRelationArcs(
    { active: !showTree && !hideStateColors && selected !== undefined, tokens, selectedTokenId: selectedId ?? 1, scope },
    [showHarakat, showTranslation, diffs, props.renderExtraBadge],
  );
  // One handler for the life of the canvas, so a parent's new arrow function does not render every chip again.
  const onSelectLatest = useRef(props.onSelectToken);
  onSelectLatest.current = props.onSelectToken;
  const onSelectToken = useCallback((tokenId: number) => onSelectLatest.current(tokenId), []);
  // Built once per text: a new badge element at each render would render every chip again when only the arcs moved.
  const extraBadges = useMemo(
    () => (props.renderExtraBadge ? tokens.map((token) => props.renderExtraBadge?.(token)) : undefined),
    [tokens, props.renderExtraBadge],
  );
  const background = useMemo(() => arcs.filter((arc) => !arc.isHighlighted), [arcs]);
  const highlighted = useMemo(() => arcs.filter((arc) => arc.isHighlighted), [arcs]);
  // The arcs were measured from the laid-out chips; the labels go where they cover no other label,
  // placed again only when the arcs are.
  const svgRef = useRef<SVGSVGElement>(null);
  const labelPlaces = useMemo(
    () => placeArcLabels(highlighted, arcLabelTextWidth, svgRef.current?.clientWidth || Number.POSITIVE_INFINITY),
    [highlighted],
  );

  const ribbon = (
    <div className="token-stage-wrap" ref={stageRef} onTransitionEnd={onStageTransitionEnd}>
      <svg className="arcs-svg" aria-hidden="true" ref={svgRef}>
        <ArrowMarkers colors={arcs.map((arc) => arc.color)} />
        {background.map((arc) => (
          <RelationArc key={arc.id} arc={arc} />
        ))}
        {highlighted.map((arc) => (
          <RelationArc key={arc.id} arc={arc} labelPlace={labelPlaces.get(arc.id)} />
        ))}
      </svg>
      <div className="token-row-rtl">
        {tokens.map((token, at) => (
          <TokenChip
            key={token.token_id}
            token={token}
            isSelected={token.token_id === selectedId}
            isGovernorOfSelected={selected !== undefined && selected.irab.governor_id === token.token_id}
            hideStateColors={hideStateColors}
            showHarakat={showHarakat}
            showTranslation={showTranslation}
            diff={diffs?.[token.token_id]}
            extraBadge={extraBadges?.[at]}
            chipRef={chipRef(token.token_id)}
            onSelect={onSelectToken}
            drawWhenNear={embedded}
          />
        ))}
      </div>
    </div>
  );

  if (embedded) {
    return (
      <div>
        {!hideStateColors && (
          <div className="filter-chips" style={{ justifyContent: "flex-end", marginBottom: 4 }}>
            <button
              type="button"
              className={`filter-chip${arcScope === "all" ? " active" : ""}`}
              onClick={() => setArcScope("all")}
            >
              Semua Panah Relasi
            </button>
            <button
              type="button"
              className={`filter-chip${arcScope === "selected" ? " active" : ""}`}
              onClick={() => setArcScope("selected")}
            >
              Hanya Kata Terpilih
            </button>
          </div>
        )}
        {ribbon}
        <Legend />
      </div>
    );
  }

  return (
    <section className="zone-card" aria-label="Zona Atas: Pita Teks & Penanda Visual">
      <div className="zone-header">
        <div style={{ minWidth: 0 }}>
          <div className="zone-title">Zona 1 · Kanvas Pita Token & Relasi Sintaksis</div>
          <div className="canvas-title" style={{ fontSize: 14, fontWeight: 700, marginTop: 4 }}>
            {props.title}
          </div>
          {props.subtitle && <div style={{ fontSize: 12, color: "var(--text-muted)" }}>{props.subtitle}</div>}
        </div>
        <div style={{ display: "flex", flexWrap: "wrap", gap: 6 }}>
          <button
            type="button"
            className={`icon-btn${showHarakat ? " active" : ""}`}
            title="Sembunyikan harakat untuk berlatih membaca teks gundul"
            onClick={props.onToggleHarakat}
          >
            {showHarakat ? <Eye size={14} /> : <EyeOff size={14} />}
            {showHarakat ? "Harakat: Tampil" : "Teks Gundul"}
          </button>
          <button
            type="button"
            className={`icon-btn${showTranslation ? " active" : ""}`}
            onClick={props.onToggleTranslation}
          >
            <Languages size={14} />
            Terjemah
          </button>
          {tree && (
            <button
              type="button"
              className={`icon-btn${displayMode === "tree" ? " active" : ""}`}
              title="Beralih antara Pita Linear dan Pohon Hirarki (Syajarah)"
              onClick={() => setDisplayMode(displayMode === "tree" ? "linear" : "tree")}
            >
              {displayMode === "tree" ? <Rows3 size={14} /> : <GitFork size={14} />}
              {displayMode === "tree" ? "Pita Linear" : "Syajarah (Tree)"}
            </button>
          )}
        </div>
      </div>
      {showTree && tree ? (
        <div style={{ marginTop: 4 }}>
          <SyntaxTreeView
            node={tree}
            tokens={tokens}
            selectedTokenId={selectedId ?? 1}
            onSelectToken={props.onSelectToken}
            showHarakat={showHarakat}
            depth={0}
            hideStateColors={hideStateColors}
          />
        </div>
      ) : (
        ribbon
      )}
      {showTranslation && props.translation && (
        <div
          style={{
            marginTop: 12,
            padding: "10px 12px",
            borderRadius: 9,
            background: "var(--bg-subtle)",
            color: "var(--text-secondary)",
            fontSize: 13,
          }}
        >
          <strong>Terjemah:</strong> “{props.translation}”
        </div>
      )}
      <Legend />
    </section>
  );
}
