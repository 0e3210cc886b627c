import type { ArabicFont, UnitDrawing, UnitPiece } from "./arabicShaping";

/** Where a word's canvas stands, in em from its anchor (the word's start on the baseline), and its bitmap's size. */
export interface WordCanvasPlace {
  readonly left: number;
  readonly top: number;
  readonly width: number;
  readonly height: number;
  readonly pixelWidth: number;
  readonly pixelHeight: number;
}

/** What a word is painted with: its text's size and the screen's pixels per CSS pixel. */
export interface WordCanvasScale {
  readonly fontSize: number;
  readonly ratio: number;
}

// The underline lies under the letters' descent, where the web view drew its own.
const underlineTop = -0.65;
const underlineDepth = 0.07;
// A device pixel of room round the ink: antialiasing reaches past the outline.
const margin = 1;

/**
 * The canvas box of a word: its ink (and the underline band, when it may be drawn) cut to
 * whole device pixels from the anchor, so the bitmap is shown at its own size, never resampled.
 */
export function wordCanvasPlace(drawing: UnitDrawing, upem: number, underline: boolean, { fontSize, ratio }: WordCanvasScale): WordCanvasPlace | null {
  if (!drawing.ink) return null;
  // Device pixels per font unit.
  const unit = (fontSize * ratio) / upem;
  const bottom = underline ? Math.min(drawing.ink.y0, (underlineTop - underlineDepth) * upem) : drawing.ink.y0;
  const left = Math.floor((drawing.ink.x0 - drawing.width) * unit) - margin;
  const right = Math.ceil((drawing.ink.x1 - drawing.width) * unit) + margin;
  const top = Math.floor(-drawing.ink.y1 * unit) - margin;
  const low = Math.ceil(-bottom * unit) + margin;
  const em = fontSize * ratio;
  return { left: left / em, top: top / em, width: (right - left) / em, height: (low - top) / em, pixelWidth: right - left, pixelHeight: low - top };
}

const glyphPaths = new WeakMap<ArabicFont, Map<number, Path2D>>();
function glyphPath(font: ArabicFont, glyph: number): Path2D {
  let byGlyph = glyphPaths.get(font);
  if (!byGlyph) glyphPaths.set(font, (byGlyph = new Map()));
  let path = byGlyph.get(glyph);
  if (!path) byGlyph.set(glyph, (path = new Path2D(font.outline(glyph))));
  return path;
}

// A piece's glyphs as one outline, filled at once: a word met again is not put together again.
const piecePaths = new WeakMap<UnitPiece, Path2D>();
function piecePath(font: ArabicFont, piece: UnitPiece): Path2D {
  let path = piecePaths.get(piece);
  if (!path) {
    path = new Path2D();
    for (const glyph of piece.glyphs) path.addPath(glyphPath(font, glyph.id), new DOMMatrix([1, 0, 0, 1, glyph.x, glyph.y]));
    piecePaths.set(piece, path);
  }
  return path;
}

/**
 * Paints a word's glyphs on its canvas (sized to `place`): each piece in its paint's colour
 * (`colour(-1)` is the text's own), a ligature's share cut to its column, and a line under
 * each box of the `underlined` paints.
 */
export function paintWord(
  canvas: HTMLCanvasElement,
  font: ArabicFont,
  drawing: UnitDrawing,
  place: WordCanvasPlace,
  { fontSize, ratio }: WordCanvasScale,
  colour: (paint: number) => string,
  underlined: readonly number[],
): void {
  if (canvas.width !== place.pixelWidth) canvas.width = place.pixelWidth;
  if (canvas.height !== place.pixelHeight) canvas.height = place.pixelHeight;
  const context = canvas.getContext("2d");
  if (!context) return;
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.clearRect(0, 0, canvas.width, canvas.height);
  const em = fontSize * ratio;
  const unit = em / font.upem;
  // Font units (y up, from the word's left edge on its baseline) to the bitmap's pixels.
  const originX = -drawing.width * unit - place.left * em;
  const originY = -place.top * em;
  context.setTransform(unit, 0, 0, -unit, originX, originY);
  for (const piece of drawing.pieces) {
    context.fillStyle = colour(piece.paint);
    if (piece.clip) {
      context.save();
      context.beginPath();
      context.rect(piece.clip.x0, -font.upem * 4, piece.clip.x1 - piece.clip.x0, font.upem * 8);
      context.clip();
    }
    context.fill(piecePath(font, piece));
    if (piece.clip) context.restore();
  }
  if (underlined.length === 0) return;
  for (const box of drawing.boxes) {
    if (!underlined.includes(box.paint)) continue;
    context.fillStyle = colour(box.paint);
    context.fillRect(box.x0, (underlineTop - underlineDepth) * font.upem, box.x1 - box.x0, underlineDepth * font.upem);
  }
}
