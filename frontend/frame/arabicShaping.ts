/**
 * Arabic drawn from the face's own outlines at the shaper's positions. The desktop web view
 * drops the vertical offsets of the face's marks (a dagger alif sinks into its fatha, a sukun
 * sits on the tip of its lam); drawing the shaped glyphs ourselves puts every mark where the
 * face places it, the same in every engine. The page's real text stays laid out underneath,
 * invisible, and gives each word its place; this module only says what to draw in a word.
 */

/** One glyph of a shaped word, in font units; `cluster` is the UTF-16 offset of its character in the word. */
export interface ShapedGlyph {
  readonly id: number;
  readonly cluster: number;
  readonly xAdvance: number;
  readonly xOffset: number;
  readonly yOffset: number;
  /** A mark, drawn over or under a letter with no advance of its own. */
  readonly mark: boolean;
}

/** A face the page can shape with: glyphs in visual order, left to right, and their outlines. */
export interface ArabicFont {
  readonly upem: number;
  shape(text: string): readonly ShapedGlyph[];
  /** The glyph's outline as SVG path data in font units, y up. */
  outline(glyph: number): string;
}

/** A stretch of the text drawn in a colour of its own, as UTF-16 offsets into the whole text. */
export interface ArabicPaint {
  readonly start: number;
  readonly end: number;
  readonly colour: string;
}

/** A word (a run without spaces) as the page lays it out: one element of the text layer. */
export interface ArabicUnit {
  readonly start: number;
  readonly end: number;
  readonly text: string;
}

/** A glyph placed in a word: its origin in font units from the word's left edge on its baseline, y up. */
export interface PlacedGlyph {
  readonly id: number;
  readonly x: number;
  readonly y: number;
}

/** Glyphs of a word drawn alike: one paint (or -1 for the text's own colour), optionally cut to a column. */
export interface UnitPiece {
  readonly paint: number;
  readonly glyphs: readonly PlacedGlyph[];
  /** The column the piece is cut to, for a share of a ligature. */
  readonly clip?: { readonly x0: number; readonly x1: number };
}

/** A box in font units, y up. */
export interface InkBox {
  readonly x0: number;
  readonly y0: number;
  readonly x1: number;
  readonly y1: number;
}

/** The columns a paint takes in a word, in font units from its left edge. */
export interface PaintBox {
  readonly paint: number;
  readonly x0: number;
  readonly x1: number;
}

export interface UnitDrawing {
  /** The word's advance in font units. */
  readonly width: number;
  readonly pieces: readonly UnitPiece[];
  readonly boxes: readonly PaintBox[];
  /** What the word's glyphs cover, from its left edge on its baseline; null for a word of no ink. */
  readonly ink: InkBox | null;
}

const space = /\s/u;
const combining = /\p{M}/u;

/**
 * The words of the text, each one element of the text layer. A mark standing alone after a
 * space (a pause sign written apart) is shaped with that space, on which the web view draws it.
 */
export function arabicUnits(text: string): ArabicUnit[] {
  const units: ArabicUnit[] = [];
  let at = 0;
  while (at < text.length) {
    if (space.test(text[at])) {
      const loneMark = at + 1 < text.length && combining.test(text[at + 1]);
      if (!loneMark) {
        at += 1;
        continue;
      }
    }
    let end = at + 1;
    while (end < text.length && !space.test(text[end])) end += 1;
    units.push({ start: at, end, text: text.slice(at, end) });
    at = end;
  }
  return units;
}

const pair = /(-?\d+(?:\.\d+)?),(-?\d+(?:\.\d+)?)/g;

/**
 * The box of an outline's points, control points too: a curve stays within them, so the box
 * holds all the ink, a little more at most. Null for an outline of no ink (a space).
 */
export function outlineBox(d: string): InkBox | null {
  let x0 = Infinity;
  let y0 = Infinity;
  let x1 = -Infinity;
  let y1 = -Infinity;
  for (const [, xText, yText] of d.matchAll(pair)) {
    const x = Number(xText);
    const y = Number(yText);
    if (x < x0) x0 = x;
    if (x > x1) x1 = x;
    if (y < y0) y0 = y;
    if (y > y1) y1 = y;
  }
  return x0 <= x1 ? { x0, y0, x1, y1 } : null;
}

const outlineBoxes = new WeakMap<ArabicFont, Map<number, InkBox | null>>();
function glyphBox(font: ArabicFont, glyph: number): InkBox | null {
  let boxes = outlineBoxes.get(font);
  if (!boxes) outlineBoxes.set(font, (boxes = new Map()));
  let box = boxes.get(glyph);
  if (box === undefined) boxes.set(glyph, (box = outlineBox(font.outline(glyph))));
  return box;
}

/**
 * What to draw for one word: its glyphs grouped by the paint of their characters. A mark takes
 * the paint of its own character; a ligature of letters painted apart (the lam-alif under a
 * rule on its alif) is drawn once per paint, each cut to its letter's equal share of the
 * advance, the first letter on the right, as the web view's own ranges split it.
 * `paintAt` gives the paint of a character of the word by its offset in the word, or -1.
 */
export function drawUnit(font: ArabicFont, text: string, paintAt: (offset: number) => number): UnitDrawing {
  const glyphs = font.shape(text);
  const bases = glyphs.filter((glyph) => !glyph.mark).map((glyph) => glyph.cluster);
  const logical = [...new Set(bases)].sort((a, b) => a - b);
  const spanEnd = (cluster: number) => logical.find((next) => next > cluster) ?? text.length;
  const byPaint = new Map<number, PlacedGlyph[]>();
  const pieces: UnitPiece[] = [];
  const boxes: PaintBox[] = [];
  let ink: InkBox | null = null;
  const add = (paint: number, placed: PlacedGlyph) => {
    const list = byPaint.get(paint);
    if (list) list.push(placed);
    else byPaint.set(paint, [placed]);
  };
  const box = (paint: number, x0: number, x1: number) => {
    if (paint < 0 || x1 <= x0) return;
    const last = boxes[boxes.length - 1];
    // Columns of one paint side by side make one box.
    if (last && last.paint === paint && Math.abs(last.x0 - x1) < 1e-6) boxes[boxes.length - 1] = { paint, x0, x1: last.x1 };
    else if (last && last.paint === paint && Math.abs(last.x1 - x0) < 1e-6) boxes[boxes.length - 1] = { paint, x0: last.x0, x1 };
    else boxes.push({ paint, x0, x1 });
  };
  let pen = 0;
  for (const glyph of glyphs) {
    const outline = glyphBox(font, glyph.id);
    const placed: PlacedGlyph | null = outline && { id: glyph.id, x: pen + glyph.xOffset, y: glyph.yOffset };
    if (outline && placed) {
      const x0 = placed.x + outline.x0;
      const y0 = placed.y + outline.y0;
      const x1 = placed.x + outline.x1;
      const y1 = placed.y + outline.y1;
      ink = ink ? { x0: Math.min(ink.x0, x0), y0: Math.min(ink.y0, y0), x1: Math.max(ink.x1, x1), y1: Math.max(ink.y1, y1) } : { x0, y0, x1, y1 };
    }
    if (glyph.mark) {
      if (placed) add(paintAt(glyph.cluster), placed);
    } else {
      // The letters the glyph stands for: those of its characters that are not marks.
      const end = spanEnd(glyph.cluster);
      const letters: number[] = [];
      for (let at = glyph.cluster; at < end; at += 1) if (!combining.test(text[at]) && !space.test(text[at])) letters.push(at);
      const paints = letters.length > 0 ? letters.map(paintAt) : [paintAt(glyph.cluster)];
      if (paints.every((paint) => paint === paints[0])) {
        if (placed) add(paints[0], placed);
        box(paints[0], pen, pen + glyph.xAdvance);
      } else {
        const share = glyph.xAdvance / paints.length;
        paints.forEach((paint, index) => {
          const x1 = pen + glyph.xAdvance - index * share;
          const x0 = x1 - share;
          if (placed) pieces.push({ paint, glyphs: [placed], clip: { x0, x1 } });
          box(paint, x0, x1);
        });
      }
    }
    pen += glyph.xAdvance;
  }
  for (const [paint, list] of byPaint) pieces.unshift({ paint, glyphs: list });
  return { width: pen, pieces, boxes, ink };
}
