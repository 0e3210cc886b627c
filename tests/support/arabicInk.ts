/**
 * Pixel checks of Arabic as a web view draws it, shared by the desktop window's tests and
 * Chromium's: every vowel mark is drawn where it belongs, and painting the tajwid colours
 * never changes where the ink of the letters and marks falls.
 */
import type { RgbaImage } from "./png";

/**
 * Words whose marks a face or a text shaper has been seen to lose or misplace: the fatha
 * and sukun of a closed syllable before a pronoun, fatha over a lam-alif, the small waw of
 * the pronoun, sukun over ya and waw, fatha over fa's dot, tanwin over alif maqsura, and
 * shadda with its vowel.
 */
export const hardWords: readonly string[] = [
  "خَلْفَهُمْ",
  "وَلَا",
  "لَآ",
  "تَأْخُذُهُۥ",
  "ٱلْحَىُّ",
  "ٱلْقَيُّومُ",
  "الْكَلَامُ",
  "ثَلَاثَةٌ",
  "فَعَلَ",
  "هُدًى",
  "لِّلْمُتَّقِينَ",
  "سِنَةٌ",
];

/** The marks a base letter carries in the stored Quran text: harakat, dagger alif, Quranic signs. */
export const isMark = (codePoint: number) =>
  (codePoint >= 0x064b && codePoint <= 0x065f) || codePoint === 0x0670 || (codePoint >= 0x06d6 && codePoint <= 0x06ed);

/** One mark of a word, and the word drawn without it. */
export interface MarkCase {
  word: string;
  mark: string;
  /** Code point position of the mark in the word. */
  at: number;
  without: string;
}

/** Every mark that follows a letter in the word, each with the word left without it. */
export function markCases(word: string): MarkCase[] {
  const points = [...word];
  const cases: MarkCase[] = [];
  points.forEach((point, at) => {
    if (at === 0 || !isMark(point.codePointAt(0)!)) return;
    cases.push({ word, mark: point, at, without: [...points.slice(0, at), ...points.slice(at + 1)].join("") });
  });
  return cases;
}

/** The words of a text that hold at least one letter with a mark (pause signs standing alone are left out). */
export const markedWords = (text: string) =>
  [...new Set(text.split(/\s+/).filter((word) => markCases(word).length > 0))];

export interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** One cell of the probe sheet: a word (or the word without one mark) drawn alone in a fixed box. */
export interface ProbeCell {
  text: string;
  box: Box;
}

/**
 * Runs in the page. Lays the texts out on a sheet over the whole window, black on white, each
 * in a cell as wide as the widest text of its group so that a word and its variants line up
 * at their right edge; returns the boxes of the cells that fit in the window, in order.
 * Called again with the rest until every text was drawn. Self-contained: it travels as text.
 */
export function layOutProbeSheet(
  groups: string[][],
  style: { fontSize: number; fontWeight: number; className: string },
): { cells: { text: string; box: { x: number; y: number; width: number; height: number } }[]; groupsShown: number } {
  document.getElementById("ink-probe-sheet")?.remove();
  const sheet = document.createElement("div");
  sheet.id = "ink-probe-sheet";
  sheet.style.cssText =
    "position:fixed;inset:0;z-index:2147483647;background:#ffffff;color:#000000;display:flex;flex-wrap:wrap;" +
    "align-content:flex-start;gap:8px;padding:8px;overflow:hidden;direction:rtl";
  document.body.append(sheet);
  const lineHeight = Math.round(style.fontSize * 2.6);
  const cellStyle =
    `display:inline-block;box-sizing:border-box;white-space:nowrap;text-align:right;direction:rtl;` +
    `font-size:${style.fontSize}px;font-weight:${style.fontWeight};line-height:${lineHeight}px;` +
    `height:${lineHeight}px;padding:0 12px;color:#000000;background:#ffffff`;
  // Every text is laid out at once and measured in two passes: each forced layout of a large page is slow.
  const groupSpans = groups.map((group) =>
    group.map((text) => {
      const span = document.createElement("span");
      span.className = style.className;
      span.textContent = text;
      span.style.cssText = cellStyle;
      sheet.append(span);
      return span;
    }),
  );
  const widths = groupSpans.map((spans) => Math.ceil(Math.max(...spans.map((span) => span.getBoundingClientRect().width))));
  groupSpans.forEach((spans, g) => spans.forEach((span) => (span.style.width = `${widths[g]}px`)));
  const cells: { text: string; box: { x: number; y: number; width: number; height: number } }[] = [];
  let groupsShown = 0;
  for (const spans of groupSpans) {
    const boxes = spans.map((span) => span.getBoundingClientRect());
    if (groupsShown > 0 && boxes.some((box) => box.bottom > innerHeight - 2)) break;
    boxes.forEach((box, k) => cells.push({ text: spans[k].textContent ?? "", box: { x: box.x, y: box.y, width: box.width, height: box.height } }));
    groupsShown += 1;
  }
  for (const spans of groupSpans.slice(groupsShown)) for (const span of spans) span.remove();
  return { cells, groupsShown };
}

/** Runs in the page: takes the probe sheet away. */
export function removeProbeSheet(): void {
  document.getElementById("ink-probe-sheet")?.remove();
}

/** The number of pixels in which two equally sized boxes of an image differ by more than a faint shade. */
export function changedPixels(image: RgbaImage, a: Box, b: Box): number {
  const width = Math.round(Math.min(a.width, b.width));
  const height = Math.round(Math.min(a.height, b.height));
  let changed = 0;
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const p = ((Math.round(a.y) + y) * image.width + Math.round(a.x) + x) * 4;
      const q = ((Math.round(b.y) + y) * image.width + Math.round(b.x) + x) * 4;
      const difference = Math.max(
        Math.abs(image.data[p] - image.data[q]),
        Math.abs(image.data[p + 1] - image.data[q + 1]),
        Math.abs(image.data[p + 2] - image.data[q + 2]),
      );
      if (difference > 8) changed += 1;
    }
  }
  return changed;
}

/** The commonest colour of a box: the background the text there is drawn on. */
function backgroundOf(image: RgbaImage, box: Box): number {
  const counts = new Map<number, number>();
  for (let y = Math.round(box.y); y < Math.round(box.y + box.height); y++) {
    for (let x = Math.round(box.x); x < Math.round(box.x + box.width); x++) {
      const p = (y * image.width + x) * 4;
      const colour = (image.data[p] << 16) | (image.data[p + 1] << 8) | image.data[p + 2];
      counts.set(colour, (counts.get(colour) ?? 0) + 1);
    }
  }
  return [...counts].reduce((best, entry) => (entry[1] > best[1] ? entry : best))[0];
}

/**
 * Which pixels of a box hold ink: those standing clearly off the box's background, whatever
 * the ink's colour (a faint edge of a pale colour and of a dark one count alike only
 * roughly, which keeps a right drawing a little under 1).
 */
export function inkMask(image: RgbaImage, box: Box): Uint8Array {
  const background = backgroundOf(image, box);
  const bg = [(background >> 16) & 0xff, (background >> 8) & 0xff, background & 0xff];
  const width = Math.round(box.width);
  const height = Math.round(box.height);
  const mask = new Uint8Array(width * height);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const p = ((Math.round(box.y) + y) * image.width + Math.round(box.x) + x) * 4;
      const distance =
        Math.abs(image.data[p] - bg[0]) + Math.abs(image.data[p + 1] - bg[1]) + Math.abs(image.data[p + 2] - bg[2]);
      mask[y * width + x] = distance > 60 ? 1 : 0;
    }
  }
  return mask;
}

/** Intersection over union of two ink masks of one box: 1 when the ink lies in the same pixels. */
export function inkOverlap(a: Uint8Array, b: Uint8Array): number {
  let both = 0;
  let either = 0;
  for (let i = 0; i < a.length; i++) {
    if (a[i] && b[i]) both += 1;
    if (a[i] || b[i]) either += 1;
  }
  return either === 0 ? 1 : both / either;
}

/**
 * Words with a fatha and a dagger alif on one letter, each with the word less its first dagger
 * alif and the word less that fatha too: the pixels each mark adds are told apart by difference.
 */
export const daggerAlifWords: readonly (readonly [string, string, string])[] = [
  ["مَٰلِكِ", "مَلِكِ", "ملِكِ"],
  ["إِلَٰهَ", "إِلَهَ", "إِلهَ"],
  ["ذَٰلِكَ", "ذَلِكَ", "ذلِكَ"],
  ["هَٰذَا", "هَذَا", "هذَا"],
  ["ٱلرَّحْمَٰنِ", "ٱلرَّحْمَنِ", "ٱلرَّحْمنِ"],
  ["ٱلْكِتَٰبُ", "ٱلْكِتَبُ", "ٱلْكِتبُ"],
];

/** Words of the article with its sukun, each with the word less that sukun. */
export const articleSukunWords: readonly (readonly [string, string])[] = [
  ["ٱلْحَىُّ", "ٱلحَىُّ"],
  ["ٱلْقَيُّومُ", "ٱلقَيُّومُ"],
  ["ٱلْأَرْضِ", "ٱلأَرْضِ"],
  ["ٱلْعَظِيمُ", "ٱلعَظِيمُ"],
];

/** Where a drawn word stands: the right edge of its first letter's box and its baseline, in pixels. */
export interface WordAnchor {
  right: number;
  baseline: number;
}

/** The ink of a word in a box of fixed size hung from its anchor, so variants of a word line up. */
export function anchoredInk(image: RgbaImage, anchor: WordAnchor, size: { width: number; above: number; below: number }): Uint8Array {
  return inkMask(image, {
    x: Math.round(anchor.right) - size.width,
    y: Math.round(anchor.baseline) - size.above,
    width: size.width,
    height: size.above + size.below,
  });
}

/** The ink of `a` that `b` does not have. */
export const inkAdded = (a: Uint8Array, b: Uint8Array) => a.map((value, i) => (value && !b[i] ? 1 : 0));

/**
 * The pixels of a mask with no ink of `other` within `reach` pixels in their own row: what a
 * mark adds, without the slivers left where the rest of the word moved a little.
 */
export function apartFrom(mask: Uint8Array, other: Uint8Array, width: number, reach: number): Uint8Array {
  return mask.map((value, i) => {
    if (!value) return 0;
    const x = i % width;
    for (let dx = -reach; dx <= reach; dx++) if (x + dx >= 0 && x + dx < width && other[i + dx]) return 0;
    return 1;
  });
}

/** The largest 8-connected patch of ink of a mask: a mark, without stray pixels of edges that moved. */
export function largestBlob(mask: Uint8Array, width: number): Uint8Array {
  const label = new Int32Array(mask.length).fill(-1);
  let best: number[] = [];
  for (let start = 0; start < mask.length; start++) {
    if (!mask[start] || label[start] >= 0) continue;
    const patch: number[] = [];
    const stack = [start];
    label[start] = start;
    while (stack.length > 0) {
      const at = stack.pop()!;
      patch.push(at);
      const x = at % width;
      for (const dy of [-1, 0, 1]) {
        for (const dx of [-1, 0, 1]) {
          const next = at + dy * width + dx;
          if ((dx || dy) && x + dx >= 0 && x + dx < width && next >= 0 && next < mask.length && mask[next] && label[next] < 0) {
            label[next] = start;
            stack.push(next);
          }
        }
      }
    }
    if (patch.length > best.length) best = patch;
  }
  const blob = new Uint8Array(mask.length);
  for (const at of best) blob[at] = 1;
  return blob;
}

/** The first row of a mask with at least `least` pixels of ink, or -1. */
export function topRow(mask: Uint8Array, width: number, least = 2): number {
  for (let y = 0; y * width < mask.length; y++) {
    let count = 0;
    for (let x = 0; x < width; x++) count += mask[y * width + x];
    if (count >= least) return y;
  }
  return -1;
}

/**
 * How the pixels a mark adds lie against the rest of the word in the same columns: the number
 * of columns where the mark reaches down to or below the top of the word's other ink under it,
 * of all the columns where both have ink.
 */
export function columnsTouching(mark: Uint8Array, rest: Uint8Array, width: number): { touching: number; shared: number } {
  let touching = 0;
  let shared = 0;
  const height = mark.length / width;
  for (let x = 0; x < width; x++) {
    let markTop = -1;
    let markBottom = -1;
    let restTop = -1;
    for (let y = 0; y < height; y++) {
      if (mark[y * width + x]) {
        if (markTop < 0) markTop = y;
        markBottom = y;
      }
    }
    // The rest of the word from the mark's top down: ink above the mark is no letter under it.
    for (let y = Math.max(0, markTop); y < height && markTop >= 0; y++) {
      if (rest[y * width + x]) {
        restTop = y;
        break;
      }
    }
    if (markBottom < 0 || restTop < 0) continue;
    shared += 1;
    if (markBottom >= restTop) touching += 1;
  }
  return { touching, shared };
}

/**
 * Runs in the page. The drawn words of the elements the selector finds: their text, whether
 * they are drawn from the shaped glyphs, and their anchor. Self-contained: it travels as text.
 */
export function drawnWordAnchors(selector: string): { text: string; shaped: boolean; right: number; baseline: number; width: number }[] {
  return [...document.querySelectorAll<HTMLElement>(selector)].map((node) => {
    // A word's drawing hangs from its start (the element's right edge) and its line's baseline.
    const baseline = node.querySelector(".shaped-arabic-baseline")?.getBoundingClientRect();
    const word = node.querySelector(".shaped-arabic-word")?.getBoundingClientRect();
    return {
      text: node.textContent ?? "",
      shaped: node.getAttribute("data-shaped") === "true",
      right: word?.right ?? 0,
      baseline: baseline?.top ?? 0,
      width: word?.width ?? 0,
    };
  });
}

/**
 * Runs in the page. Each painted rule of the ayah text: the box of the words whose canvases
 * paint it (empty when none) and its colour as the page computes it.
 */
export function paintedRuleBoxes(): { runs: number; rules: { x: number; y: number; width: number; height: number; colour: string }[] } {
  const text = document.querySelector(".quran-ayah-text")!;
  const runs = Number(text.getAttribute("data-painted-runs") ?? 0);
  const colours = (text.querySelector("[data-paint-colours]")?.getAttribute("data-paint-colours") ?? "").split(" ");
  const canvases = [...text.querySelectorAll<HTMLCanvasElement>("canvas[data-paints]")];
  const rules = Array.from({ length: runs }, (_, index) => {
    const boxes = canvases
      .filter((canvas) => canvas.getAttribute("data-paints")!.split(" ").includes(String(index)))
      .map((canvas) => canvas.getBoundingClientRect())
      .filter((box) => box.width > 0 && box.height > 0);
    if (boxes.length === 0) return { x: 0, y: 0, width: 0, height: 0, colour: "" };
    const left = Math.min(...boxes.map((box) => box.left));
    const top = Math.min(...boxes.map((box) => box.top));
    const right = Math.max(...boxes.map((box) => box.right));
    const bottom = Math.max(...boxes.map((box) => box.bottom));
    const probe = document.createElement("span");
    probe.style.color = colours[index] ?? "";
    text.append(probe);
    const colour = getComputedStyle(probe).color;
    probe.remove();
    return { x: left, y: top, width: right - left, height: bottom - top, colour };
  });
  return { runs, rules };
}

/** The pixels of a box within a small distance of a CSS colour "rgb(r, g, b)". */
export function pixelsOfColour(image: RgbaImage, box: Box, colour: string): number {
  const [r, g, b] = (colour.match(/\d+/g) ?? []).map(Number);
  let count = 0;
  for (let y = Math.max(0, Math.floor(box.y)); y < Math.min(image.height, Math.ceil(box.y + box.height)); y++) {
    for (let x = Math.max(0, Math.floor(box.x)); x < Math.min(image.width, Math.ceil(box.x + box.width)); x++) {
      const p = (y * image.width + x) * 4;
      if (Math.abs(image.data[p] - r) + Math.abs(image.data[p + 1] - g) + Math.abs(image.data[p + 2] - b) < 40) count += 1;
    }
  }
  return count;
}

/**
 * Where the marks of the placement words land, from the ink of each word hung from its anchor
 * in a box as wide as the narrowest of its variants (wider, it would take in the sides of the
 * boxes the words stand in). `seen` names the words whose variants were all in the image;
 * `faults` has none when every dagger alif of those reaches above its fatha and every
 * article's sukun lies above the lam in the columns they share.
 */
export function markPlacement(
  image: RgbaImage,
  anchors: readonly { text: string; right: number; baseline: number; width: number }[],
): { seen: string[]; faults: string[] } {
  const byText = new Map(anchors.map((anchor) => [anchor.text, anchor]));
  // Up to the marks' height at the chips' size, short of the top border of the box around them.
  const above = 36;
  const below = 10;
  // Right-aligned for the dagger alif (its word keeps its width); left-aligned for the article,
  // whose alif wasla the face widens to clear the lam's sukun.
  const inks = (words: readonly string[], fromLeft = false) => {
    const found = words.map((word) => byText.get(word));
    if (found.some((anchor) => !anchor || anchor.baseline - above < 0 || anchor.baseline + below > image.height)) return null;
    const width = Math.floor(Math.min(...found.map((anchor) => anchor!.width)));
    const hung = (anchor: WordAnchor & { width: number }) => (fromLeft ? { ...anchor, right: anchor.right - anchor.width + width } : anchor);
    return { width, masks: found.map((anchor) => anchoredInk(image, hung(anchor!), { width, above, below })) };
  };
  const faults: string[] = [];
  const seen: string[] = [];
  for (const words of daggerAlifWords) {
    const drawn = inks(words);
    if (!drawn) continue;
    seen.push(words[0]);
    const [full, noDagger, bare] = drawn.masks;
    const daggerTop = topRow(inkAdded(full, noDagger), drawn.width);
    const fathaTop = topRow(inkAdded(noDagger, bare), drawn.width);
    if (daggerTop < 0 || fathaTop < 0 || daggerTop >= fathaTop - 2) faults.push(`${words[0]}: dagger alif top ${daggerTop}, fatha top ${fathaTop}`);
  }
  for (const words of articleSukunWords) {
    const drawn = inks(words, true);
    if (!drawn) continue;
    seen.push(words[0]);
    const [full, noSukun] = drawn.masks;
    const sukun = largestBlob(apartFrom(inkAdded(full, noSukun), noSukun, drawn.width, 2), drawn.width);
    const { touching, shared } = columnsTouching(sukun, noSukun, drawn.width);
    if (shared === 0 || touching > 0) faults.push(`${words[0]}: sukun over ${shared} columns of the word, touching in ${touching}`);
  }
  return { seen, faults };
}
