import type { CSSProperties } from "react";

/** The card backgrounds of each theme: surface, elevated and subtle (the stylesheet's values). */
export const themeBackgrounds = {
  parchment: ["#ffffff", "#fcfaf5", "#efeae0"],
  obsidian: ["#151b24", "#1b222e", "#1c2430"],
} as const;

/** Small text needs 4.5:1. */
const inkContrastGoal = 4.5;

type Rgb = readonly [number, number, number];

function parseHex(hex: string): Rgb {
  const match = /^#([0-9a-f]{6})$/i.exec(hex);
  if (!match) throw new Error(`not a #rrggbb colour: ${hex}`);
  const value = parseInt(match[1], 16);
  return [(value >> 16) & 255, (value >> 8) & 255, value & 255];
}

const toHex = (rgb: Rgb) => `#${rgb.map((channel) => Math.round(channel).toString(16).padStart(2, "0")).join("")}`;

function luminance([r, g, b]: Rgb): number {
  const linear = (value: number) => {
    const c = value / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

/** WCAG 2 contrast of two #rrggbb colours. */
export function contrastOf(a: string, b: string): number {
  const [high, low] = [luminance(parseHex(a)), luminance(parseHex(b))].sort((x, y) => y - x);
  return (high + 0.05) / (low + 0.05);
}

/** A tint written "rgba(r, g, b, a)" laid over an opaque #rrggbb colour. */
export function tintOver(tint: string, below: string): string {
  const match = /^rgba\(\s*(\d+),\s*(\d+),\s*(\d+),\s*([\d.]+)\s*\)$/.exec(tint);
  if (!match) throw new Error(`not an rgba tint: ${tint}`);
  const alpha = Number(match[4]);
  const base = parseHex(below);
  return toHex([1, 2, 3].map((i, k) => Number(match[i]) * alpha + base[k] * (1 - alpha)) as unknown as Rgb);
}

/**
 * The colour itself where it already reads at 4.5:1 on every background given,
 * else the least mix of it towards `toward` (black on light pages, white on
 * dark ones) that does, so its hue stays.
 */
export function readableInk(hex: string, backgrounds: readonly string[], toward: "#000000" | "#ffffff"): string {
  const from = parseHex(hex);
  const to = parseHex(toward);
  for (let step = 0; step <= 100; step += 1) {
    const t = step / 100;
    const mixed = toHex(from.map((channel, i) => channel + (to[i] - channel) * t) as unknown as Rgb);
    if (backgrounds.every((background) => contrastOf(mixed, background) >= inkContrastGoal)) return mixed;
  }
  return toward;
}

/** A data colour (a book's, a state's) as text in each theme. */
export interface ThemeInk {
  /** On the light theme's cards; also dark enough under white text in both themes. */
  readonly parchment: string;
  /** On the dark theme's cards. */
  readonly obsidian: string;
}

/**
 * The two inks as style variables for the stylesheet's "theme-ink" class,
 * which shows the one of the theme in force; borders and fills keep the data's own colour.
 */
export function themeInkVariables(ink: ThemeInk): CSSProperties {
  return { "--ink-parchment": ink.parchment, "--ink-obsidian": ink.obsidian } as CSSProperties;
}

/**
 * A data colour as text in each theme, at 4.5:1 on the backgrounds `under`
 * makes of that theme's cards (the cards themselves unless told otherwise).
 */
export function themeInkOf(hex: string, under: (cards: readonly string[]) => readonly string[] = (cards) => cards): ThemeInk {
  return {
    parchment: readableInk(hex, under(themeBackgrounds.parchment), "#000000"),
    obsidian: readableInk(hex, under(themeBackgrounds.obsidian), "#ffffff"),
  };
}
