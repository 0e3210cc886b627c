import type { TajwidMatch, TajwidSegment } from "../tajwid/index";

/** A stretch of the painted ayah drawn alike: in one rule's colour, or plain. */
export interface PaintedPiece {
  text: string;
  match: TajwidMatch | null;
}

const zeroWidthJoiner = "\u200d";
const isBlank = (character: string | undefined) => character === undefined || /\s/u.test(character);

/**
 * The ayah cut where its colour changes: segments with a match of the filtered category (any
 * category under "all") are painted, the rest plain, and plain neighbours are one piece. A cut
 * inside a word gets a zero-width joiner on both sides, so each piece, shaped on its own,
 * keeps the joined forms of the letters at the cut. Segments end only between letter
 * clusters, never between a letter and its marks.
 */
export function paintedPieces(segments: readonly TajwidSegment[], categoryFilter: string): PaintedPiece[] {
  const pieces: PaintedPiece[] = [];
  for (const segment of segments) {
    const shown = segment.match && (categoryFilter === "all" || segment.match.category === categoryFilter) ? segment.match : null;
    const last = pieces[pieces.length - 1];
    if (last && last.match === null && shown === null) {
      last.text += segment.text;
    } else {
      pieces.push({ text: segment.text, match: shown });
    }
  }
  for (let k = 1; k < pieces.length; k++) {
    const before = pieces[k - 1];
    const after = pieces[k];
    if (!isBlank([...before.text].pop()) && !isBlank([...after.text][0])) {
      before.text += zeroWidthJoiner;
      after.text = zeroWidthJoiner + after.text;
    }
  }
  return pieces;
}
