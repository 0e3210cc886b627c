/** Colour contrast as WCAG 2 defines it, for colours read from computed styles. */

export type Rgba = readonly [number, number, number, number];

/** Parses the forms a computed colour takes: "rgb(r, g, b)", "rgba(r, g, b, a)", and their space-separated kind. */
export function parseCssColor(text: string): Rgba {
  const match = /^rgba?\(([^)]*)\)$/.exec(text.trim());
  if (!match) throw new Error(`not a computed rgb colour: ${text}`);
  const parts = match[1].split(/[\s,/]+/).filter(Boolean).map(Number);
  if (parts.length < 3 || parts.some(Number.isNaN)) throw new Error(`not a computed rgb colour: ${text}`);
  return [parts[0], parts[1], parts[2], parts[3] ?? 1];
}

/** A colour laid over an opaque one. */
export function composite(top: Rgba, below: Rgba): Rgba {
  const a = top[3];
  return [0, 1, 2].map((i) => top[i] * a + below[i] * (1 - a)).concat(1) as unknown as Rgba;
}

/** Lays background layers, listed from the element outwards and ending in an opaque one, into one colour. */
export function flattenLayers(layers: readonly Rgba[]): Rgba {
  const base = layers[layers.length - 1];
  if (!base || base[3] < 1) throw new Error("the layers end in no opaque background");
  return layers.slice(0, -1).reduceRight((below, layer) => composite(layer, below), base);
}

export function relativeLuminance([r, g, b]: Rgba): number {
  const channel = (value: number) => {
    const c = value / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

/** The ratio of a colour drawn (possibly translucent) over an opaque background. */
export function contrastRatio(foreground: Rgba, background: Rgba): number {
  const front = relativeLuminance(composite(foreground, background));
  const back = relativeLuminance(background);
  return (Math.max(front, back) + 0.05) / (Math.min(front, back) + 0.05);
}

/** 3:1 for large text (24 px, or 18.66 px bold), 4.5:1 for the rest. */
export function textContrastGoal(fontSizePx: number, fontWeight: number): number {
  return fontSizePx >= 24 || (fontSizePx >= 18.66 && fontWeight >= 700) ? 3 : 4.5;
}
