import type { TajwidMatch, TajwidSegment } from "../tajwid/index";

/** A stretch of the ayah text painted in one rule's colour, as offsets into the whole text (UTF-16 units). */
export interface PaintedRun {
  start: number;
  end: number;
  match: TajwidMatch;
}

/**
 * The stretches of the text that are painted: segments with a match, of the filtered category
 * unless the filter is "all". The segments' texts concatenate to the ayah text, so their
 * lengths give the offsets.
 */
export function paintedRuns(segments: readonly TajwidSegment[], categoryFilter: string): PaintedRun[] {
  const runs: PaintedRun[] = [];
  let at = 0;
  for (const segment of segments) {
    const end = at + segment.text.length;
    const { match } = segment;
    if (match && (categoryFilter === "all" || match.category === categoryFilter)) runs.push({ start: at, end, match });
    at = end;
  }
  return runs;
}
