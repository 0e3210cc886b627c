import { lookupIrabState } from "../grammar/index";
import { readableInk, themeBackgrounds, themeInkVariables, tintOver, type ThemeInk } from "../frame/themeInk";
import type { CSSProperties } from "react";

const inks = new Map<string, ThemeInk>();

/**
 * A state's colour as text where the views draw it: on the cards, on its own
 * soft tint (a role pill) and on that tint again (a pill on a selected chip).
 */
export function stateInk(stateKey: string): ThemeInk {
  let ink = inks.get(stateKey);
  if (!ink) {
    const { accentHex, softBg } = lookupIrabState(stateKey);
    const under = (bases: readonly string[]) =>
      bases.flatMap((base) => [base, tintOver(softBg, base), tintOver(softBg, tintOver(softBg, base))]);
    const hex = accentHex.toLowerCase();
    ink = {
      parchment: readableInk(hex, under(themeBackgrounds.parchment), "#000000"),
      obsidian: readableInk(hex, under(themeBackgrounds.obsidian), "#ffffff"),
    };
    inks.set(stateKey, ink);
  }
  return ink;
}

export const stateInkVariables = (stateKey: string): CSSProperties => themeInkVariables(stateInk(stateKey));
