import type { CSSProperties } from "react";
import { themeInkOf, themeInkVariables } from "../frame/themeInk";
import { arcLabelBox, type ArcLabelPlace, type RelationArc as RelationArcRecord } from "./relationArcs";

/**
 * The arrowhead of the arcs in one colour. A marker's content takes its colour
 * from the marker's own ancestors, not from the path that uses it, so a
 * single marker in "currentColor" would draw every head black: there is one
 * marker per arc colour instead.
 */
export const arrowMarkerId = (color: string): string => `vorel-arrow-${color.replace(/[^0-9A-Za-z]/g, "")}`;

export function ArrowMarkers({ colors }: { colors: readonly string[] }) {
  return (
    <defs>
      {[...new Set(colors)].map((color) => (
        <marker
          key={color}
          id={arrowMarkerId(color)}
          viewBox="0 0 10 10"
          refX={7}
          refY={5}
          markerWidth={6}
          markerHeight={6}
          orient="auto-start-reverse"
        >
          <path d="M 0 1 L 10 5 L 0 9 z" fill={color} />
        </marker>
      ))}
    </defs>
  );
}

const labelInks = new Map<string, CSSProperties>();

/** A label's text in its arc's colour, as dark or as light as the theme's card needs for 4.5:1. */
function labelInk(color: string): CSSProperties {
  let ink = labelInks.get(color);
  if (!ink) {
    const hex = color.toLowerCase();
    ink = themeInkVariables(/^#[0-9a-f]{6}$/.test(hex) ? themeInkOf(hex) : { parchment: color, obsidian: color });
    labelInks.set(color, ink);
  }
  return ink;
}

/** One arc: its path with the arrowhead and, when it touches the selected word, its whole label where it was placed. */
export function RelationArc({ arc, labelPlace }: { arc: RelationArcRecord; labelPlace?: ArcLabelPlace }) {
  const { isHighlighted, color } = arc;
  return (
    <g style={{ color }} opacity={isHighlighted ? 1 : 0.38} data-arc-id={arc.id}>
      <path
        d={arc.d}
        fill="none"
        stroke={color}
        strokeWidth={isHighlighted ? "2.4" : "1.5"}
        strokeDasharray={isHighlighted ? undefined : "4 3"}
        strokeLinecap="round"
        markerEnd={`url(#${arrowMarkerId(color)})`}
      />
      {isHighlighted && labelPlace && (
        <>
          <rect
            x={labelPlace.x}
            y={labelPlace.y}
            width={labelPlace.width}
            height={arcLabelBox.height}
            rx={arcLabelBox.radius}
            fill="var(--bg-surface)"
            stroke={color}
            strokeWidth={1}
          />
          <text
            className="theme-ink"
            x={labelPlace.x + labelPlace.width / 2}
            y={labelPlace.y - arcLabelBox.offsetY + 2}
            textAnchor="middle"
            fontSize={10}
            fontWeight={700}
            fill="currentColor"
            style={labelInk(color)}
          >
            {arc.label}
          </text>
        </>
      )}
    </g>
  );
}
