import { morphologyTypes } from "./morphologyTypes";
import type { MorphologyTypeKey } from "./types";

/** One form answer of the wizard. */
export interface MorphologyOption {
  readonly value: MorphologyTypeKey;
  readonly label: string;
  readonly label_ar: string;
}

/** The categories of one word class, in table order; an unknown class gives none. */
export function morphologyOptionsFor(wordClass: string): MorphologyOption[] {
  return (Object.keys(morphologyTypes) as MorphologyTypeKey[])
    .filter((key) => morphologyTypes[key].pos === wordClass)
    .map((key) => ({ value: key, label: morphologyTypes[key].id, label_ar: morphologyTypes[key].ar }));
}
