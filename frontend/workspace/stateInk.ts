import { lookupIrabState } from "../grammar/index";
import { themeInkOf, themeInkVariables, tintOver, type ThemeInk } from "../frame/themeInk";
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
    ink = themeInkOf(accentHex.toLowerCase(), (cards) =>
      cards.flatMap((card) => [card, tintOver(softBg, card), tintOver(softBg, tintOver(softBg, card))]),
    );
    inks.set(stateKey, ink);
  }
  return ink;
}

export const stateInkVariables = (stateKey: string): CSSProperties => themeInkVariables(stateInk(stateKey));
