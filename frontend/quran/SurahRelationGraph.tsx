import { GitCompareArrows, Network } from "lucide-react";
import { graphCentre, graphRadius, graphViewBox, layoutRelationGraph } from "./relationGraphLayout";
import type { SurahRelationNode } from "./types";
import { isolate } from "../frame/bidi";
import { themeInkOf, themeInkVariables, tintOver } from "../frame/themeInk";
import { SharedRootList } from "./SharedRootList";

interface SurahRelationGraphProps {
  node: SurahRelationNode;
  selectedCompareSurahNum: number;
  onSelectCompareSurah: (surah: number) => void;
  onOpenSurah: (surah: number) => void;
}

const nodeWidth = 132;
const nodeHeight = 48;
const selectedNodeTint = "rgba(37, 99, 235, 0.14)";
// The selected node's blue second line, as dark or as light as its tinted box needs in each theme.
const selectedLineInk = themeInkVariables(themeInkOf("#1d4ed8", (cards) => cards.map((card) => tintOver(selectedNodeTint, card))));

/** The surah at the centre and its eight most related surahs around it. */
export function SurahRelationGraph({ node, selectedCompareSurahNum, onSelectCompareSurah, onOpenSurah }: SurahRelationGraphProps) {
  const entries = layoutRelationGraph(node, selectedCompareSurahNum);
  const selected = entries.find((entry) => entry.selected)?.entry;
  return (
    <section className="zone-card">
      <div className="zone-header quran-wrap">
        <h3 className="zone-title quran-inline">
          <Network size={14} aria-hidden="true" />
          Peta Graf Jaringan Relasi NLP · QS. {node.surahNumber}. {node.surahName}
        </h3>
        <span className="quran-muted quran-small">Klik simpul surah untuk sorot relasi &amp; bandingkan langsung</span>
      </div>
      <div className="quran-graph-layout">
        <svg
          viewBox={`0 0 ${graphViewBox.width} ${graphViewBox.height}`}
          width="100%"
          role="img"
          aria-label={`Graf jaringan NLP Surah ${node.surahName}`}
          className="quran-graph"
        >
          <defs>
            <radialGradient id="nlpCenterGrad" cx="50%" cy="50%" r="60%">
              <stop offset="0%" stopColor="#2563eb" />
              <stop offset="100%" stopColor="#1e40af" />
            </radialGradient>
          </defs>
          <ellipse
            cx={graphCentre.x}
            cy={graphCentre.y}
            rx={graphRadius.x}
            ry={graphRadius.y}
            fill="none"
            style={{ stroke: "var(--border-color)" }}
            strokeDasharray="4 6"
            strokeWidth={1.2}
          />
          {entries.map(({ entry, x, y, labelX, labelY, selected: isSelected, edgeWidth }) => (
            <g key={`edge-${entry.surahNumber}`}>
              <line
                x1={graphCentre.x}
                y1={graphCentre.y}
                x2={x}
                y2={y}
                stroke={isSelected ? "#2563eb" : "rgba(100, 116, 139, 0.35)"}
                strokeWidth={edgeWidth}
                strokeLinecap="round"
              />
              <rect
                x={labelX - 19}
                y={labelY - 10}
                width={38}
                height={19}
                rx={9}
                style={{
                  fill: isSelected ? "#2563eb" : "var(--bg-surface)",
                  stroke: isSelected ? "#2563eb" : "var(--border-color)",
                }}
              />
              <text
                x={labelX}
                y={labelY + 3.5}
                textAnchor="middle"
                fontSize={10.5}
                fontWeight={700}
                style={{ fill: isSelected ? "#ffffff" : "var(--text-secondary)" }}
              >
                {entry.overallPct}%
              </text>
            </g>
          ))}
          {entries.map(({ entry, x, y, selected: isSelected }) => (
            <g
              key={`node-${entry.surahNumber}`}
              className="quran-graph-node"
              role="button"
              aria-label={`${entry.surahNumber}. ${entry.surahName}`}
              onClick={() => onSelectCompareSurah(entry.surahNumber)}
            >
              <rect
                x={x - nodeWidth / 2}
                y={y - nodeHeight / 2}
                width={nodeWidth}
                height={nodeHeight}
                rx={12}
                style={{
                  fill: isSelected ? selectedNodeTint : "var(--bg-surface)",
                  stroke: isSelected ? "#2563eb" : "var(--border-color)",
                }}
                strokeWidth={isSelected ? 2.2 : 1.2}
              />
              <text x={x} y={y - 4} textAnchor="middle" fontSize={11.5} fontWeight={700} style={{ fill: "var(--text-primary)" }}>
                {entry.surahNumber}. {entry.surahName}
              </text>
              <text
                x={x}
                y={y + 13}
                textAnchor="middle"
                fontSize={12}
                fontWeight={600}
                className={isSelected ? "theme-ink" : undefined}
                style={isSelected ? { ...selectedLineInk, fill: "currentColor" } : { fill: "var(--text-muted)" }}
              >
                {isolate(entry.surahArabic)} · {entry.jumlahAyat} ayat
              </text>
            </g>
          ))}
          <circle cx={graphCentre.x} cy={graphCentre.y} r={58} fill="url(#nlpCenterGrad)" stroke="#ffffff" strokeWidth={3} />
          <text x={graphCentre.x} y={graphCentre.y - 12} textAnchor="middle" fontSize={11} fontWeight={700} fill="rgba(255,255,255,0.85)">
            QS. {node.surahNumber}
          </text>
          <text x={graphCentre.x} y={graphCentre.y + 6} textAnchor="middle" fontSize={13.5} fontWeight={800} fill="#ffffff">
            {node.surahName}
          </text>
          <text x={graphCentre.x} y={graphCentre.y + 25} textAnchor="middle" fontSize={14} fontWeight={700} fill="#dbeafe">
            {node.surahArabic}
          </text>
        </svg>
        {selected && (
          <div className="layer-card quran-blue-rule">
            <div className="quran-inline quran-wrap">
              <span className="token-role-pill quran-blue-pill">Simpul Terpilih</span>
              <strong>{selected.overallPct}% Mirip</strong>
            </div>
            <div className="quran-card-title">
              QS. {selected.surahNumber}. {selected.surahName}
            </div>
            <div className="quran-muted">
              {selected.arti} · {selected.tempatTurun} · {selected.jumlahAyat} ayat
            </div>
            <p className="quran-paragraph">
              <strong>Akar Bersama:</strong>{" "}
              {selected.sharedRoots.length > 0
                ? <SharedRootList roots={selected.sharedRoots} separator=" · " />
                : "—"}
            </p>
            <p className="quran-paragraph">
              <strong>Tema Bersama:</strong> {selected.sharedThemes.length > 0 ? selected.sharedThemes.join(", ") : "—"}
            </p>
            <div className="quran-toolbar">
              <button type="button" className="btn-primary" onClick={() => onOpenSurah(selected.surahNumber)}>
                Buka QS. {selected.surahName}
              </button>
              <button type="button" className="icon-btn" onClick={() => onSelectCompareSurah(selected.surahNumber)}>
                <GitCompareArrows size={14} aria-hidden="true" />
                Detail Live
              </button>
            </div>
          </div>
        )}
      </div>
    </section>
  );
}
