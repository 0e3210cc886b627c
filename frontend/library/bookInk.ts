import { themeInkOf, themeInkVariables, type ThemeInk } from "../frame/themeInk";
import type { CSSProperties } from "react";

const inks = new Map<string, ThemeInk>();

/** A book's colour as text on the cards of each theme. */
export function bookInk(accentColor: string): ThemeInk {
  let ink = inks.get(accentColor);
  if (!ink) {
    ink = themeInkOf(accentColor);
    inks.set(accentColor, ink);
  }
  return ink;
}

export const bookInkVariables = (accentColor: string): CSSProperties => themeInkVariables(bookInk(accentColor));
