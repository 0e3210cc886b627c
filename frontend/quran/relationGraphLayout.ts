import type { RelatedSurah, SurahRelationNode } from "./types";

export const graphViewBox = { width: 720, height: 410 } as const;
export const graphCentre = { x: 360, y: 205 } as const;
export const graphRadius = { x: 250, y: 148 } as const;
export const drawnEntryLimit = 8;
/** Where an edge's percentage label sits, as a share of the way from the centre. */
export const edgeLabelShare = 0.56;

/** A related surah placed on the ellipse. */
export interface GraphEntry {
  readonly entry: RelatedSurah;
  readonly x: number;
  readonly y: number;
  readonly labelX: number;
  readonly labelY: number;
  readonly selected: boolean;
  readonly edgeWidth: number;
}

/**
 * The first eight related surahs around the centre, the first at the top and
 * the rest clockwise at equal angles. The selected one is the comparison surah
 * when it is drawn, else the first.
 */
export function layoutRelationGraph(node: SurahRelationNode, selectedSurah: number): GraphEntry[] {
  const drawn = node.related.slice(0, drawnEntryLimit);
  const step = (2 * Math.PI) / Math.max(1, drawn.length);
  const selectedAt = Math.max(
    0,
    drawn.findIndex((entry) => entry.surahNumber === selectedSurah),
  );
  return drawn.map((entry, i) => {
    const angle = -Math.PI / 2 + i * step;
    const x = graphCentre.x + graphRadius.x * Math.cos(angle);
    const y = graphCentre.y + graphRadius.y * Math.sin(angle);
    const selected = i === selectedAt;
    return {
      entry,
      x,
      y,
      labelX: graphCentre.x + (x - graphCentre.x) * edgeLabelShare,
      labelY: graphCentre.y + (y - graphCentre.y) * edgeLabelShare,
      selected,
      edgeWidth: selected ? 3.4 : Math.max(1.4, entry.overallPct / 15),
    };
  });
}
