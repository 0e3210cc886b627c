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

/** Glyphs of a word drawn alike: one paint (or -1 for the text's own colour), optionally cut to a column. */
export interface UnitPiece {
  readonly paint: number;
  /** Path data in font units, y up, from the word's left edge on its baseline. */
  readonly d: string;
  /** The column the piece is cut to, for a share of a ligature. */
  readonly clip?: { readonly x0: number; readonly x1: number };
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
 * An outline moved by (dx, dy) font units, to whole units: a unit is a fiftieth of a pixel at
 * the largest size drawn, and shorter path data is parsed faster by the web view.
 */
export function movedOutline(d: string, dx: number, dy: number): string {
  return d.replace(pair, (_, x: string, y: string) => `${Math.round(Number(x) + dx)},${Math.round(Number(y) + dy)}`);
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
  const byPaint = new Map<number, string[]>();
  const pieces: UnitPiece[] = [];
  const boxes: PaintBox[] = [];
  const add = (paint: number, d: string) => {
    if (!d) return;
    const list = byPaint.get(paint);
    if (list) list.push(d);
    else byPaint.set(paint, [d]);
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
    const d = movedOutline(font.outline(glyph.id), pen + glyph.xOffset, glyph.yOffset);
    if (glyph.mark) {
      add(paintAt(glyph.cluster), d);
    } else {
      // The letters the glyph stands for: those of its characters that are not marks.
      const end = spanEnd(glyph.cluster);
      const letters: number[] = [];
      for (let at = glyph.cluster; at < end; at += 1) if (!combining.test(text[at]) && !space.test(text[at])) letters.push(at);
      const paints = letters.length > 0 ? letters.map(paintAt) : [paintAt(glyph.cluster)];
      if (paints.every((paint) => paint === paints[0])) {
        add(paints[0], d);
        box(paints[0], pen, pen + glyph.xAdvance);
      } else {
        const share = glyph.xAdvance / paints.length;
        paints.forEach((paint, index) => {
          const x1 = pen + glyph.xAdvance - index * share;
          const x0 = x1 - share;
          pieces.push({ paint, d, clip: { x0, x1 } });
          box(paint, x0, x1);
        });
      }
    }
    pen += glyph.xAdvance;
  }
  for (const [paint, list] of byPaint) pieces.unshift({ paint, d: list.join("") });
  return { width: pen, pieces, boxes };
}
