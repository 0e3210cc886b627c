// A blurred box shadow rebuilt from unblurred layers of growing spread, for the stylesheet.
// The web view draws a blurred shadow on the CPU by sampling a blurred image all along the box,
// again at every repaint of anything it touches; a shadow without blur is a plain filled shape.
// Stacked, the layers step down the Gaussian edge of the blurred shadow a band of pixels at a time.

export interface BlurredShadow {
  readonly offsetY: number;
  /** The CSS blur radius; the edge is a Gaussian of half this as its standard deviation. */
  readonly blur: number;
  readonly rgb: readonly [number, number, number];
  readonly alpha: number;
}

export interface ShadowLayer {
  /** How far the layer reaches past the shadow's own edge, in px. */
  readonly spread: number;
  readonly alpha: number;
}

/** Error function (Abramowitz and Stegun 7.1.26; off by at most 1.5e-7). */
function erf(x: number): number {
  const t = 1 / (1 + 0.3275911 * Math.abs(x));
  const y = 1 - ((((1.061405429 * t - 1.453152027) * t + 1.421413741) * t - 0.284496736) * t + 0.254829592) * t * Math.exp(-x * x);
  return x < 0 ? -y : y;
}

/** Opacity of the blurred shadow at `x` px outside its edge (negative inside), as a share of its colour's. */
export function blurredEdge(x: number, blur: number): number {
  const sigma = blur / 2;
  return 0.5 * (1 - erf(x / (sigma * Math.SQRT2)));
}

/** Where the blurred shadow's opacity falls to `share` of its colour's: the inverse of `blurredEdge`. */
function edgeAt(share: number, blur: number): number {
  let inside = -4 * blur;
  let outside = 4 * blur;
  for (let step = 0; step < 60; step += 1) {
    const middle = (inside + outside) / 2;
    if (blurredEdge(middle, blur) > share) inside = middle;
    else outside = middle;
  }
  return (inside + outside) / 2;
}

/**
 * `count` layers, innermost first. Only what lies outside the box shows, so the darkest the
 * shadow gets is where the box's own lower edge lies (the shadow's edge moved up by the offset);
 * from there the layers end, one after another, where the blurred shadow falls past each of
 * `count` even steps of that opacity, so each adds the same step and every band lies within half
 * a step of the blurred shadow.
 */
export function shadowLayers(shadow: BlurredShadow, count: number): ShadowLayer[] {
  const darkest = shadow.alpha * blurredEdge(-shadow.offsetY, shadow.blur);
  // Layer k (from 1, innermost) ends where the shadow falls below (count - k + 0.5) steps; inside
  // it, the layers from k outwards make (count - k + 1) steps together.
  const ends = Array.from({ length: count }, (_, i) => edgeAt((darkest * (count - i - 0.5)) / count / shadow.alpha, shadow.blur));
  const layers: ShadowLayer[] = [];
  let clearOutside = 1;
  for (let k = count - 1; k >= 0; k -= 1) {
    const together = (darkest * (count - k)) / count;
    const alpha = 1 - (1 - together) / clearOutside;
    clearOutside *= 1 - alpha;
    layers.unshift({ spread: ends[k], alpha });
  }
  return layers;
}

const px = (value: number) => (value === 0 ? "0" : `${Number(value.toFixed(2))}px`);

/** The layers as a CSS shadow list. */
export function layeredShadowCss(shadow: BlurredShadow, band: number): string {
  const [r, g, b] = shadow.rgb;
  return shadowLayers(shadow, band)
    .map(({ spread, alpha }) => `0 ${px(shadow.offsetY)} 0 ${px(spread)} rgba(${r}, ${g}, ${b}, ${Number(alpha.toFixed(4))})`)
    .join(", ");
}

/** The stylesheet's blurred shadows, as its look was drawn, and how many layers stand in for each. */
export const stylesheetShadows = [
  { name: "--shadow-sm (parchment)", shadow: { offsetY: 1, blur: 3, rgb: [23, 26, 33], alpha: 0.06 }, layers: 4 },
  { name: "--shadow-sm (obsidian)", shadow: { offsetY: 1, blur: 3, rgb: [0, 0, 0], alpha: 0.35 }, layers: 6 },
  { name: "--shadow-md (parchment)", shadow: { offsetY: 8, blur: 24, rgb: [23, 26, 33], alpha: 0.08 }, layers: 8 },
  { name: "--shadow-md (obsidian)", shadow: { offsetY: 10, blur: 28, rgb: [0, 0, 0], alpha: 0.45 }, layers: 12 },
  { name: ".token-chip.selected", shadow: { offsetY: 8, blur: 20, rgb: [0, 0, 0], alpha: 0x1f / 255 }, layers: 8 },
] as const satisfies readonly { name: string; shadow: BlurredShadow; layers: number }[];
