import { buckwalterToArabic } from "./buckwalter";

/** Shown for a word without a root; the similarity engine reads it as absent. */
export const noRoot = "\u2014";

/**
 * A corpus root ("rHm") as Arabic letters joined by "-" ("ر-ح-م"). The corpus writes the
 * hamza radical as "A", which is the letter alif in the general scheme.
 */
export function rootText(root: string | undefined): string {
  if (!root) return noRoot;
  return [...root].map((letter) => (letter === "A" ? "\u0623" : buckwalterToArabic(letter))).join("-");
}
