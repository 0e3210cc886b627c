import { arabicUnits, type ArabicPaint } from "../frame/arabicShaping";

/** A stretch of the ayah text, as offsets into the whole text; it begins at a word. */
export interface AyahPart {
  readonly start: number;
  readonly end: number;
}

/** The text cut before every `wordsPerPart`-th word; the parts put together are the text. */
export function ayahParts(text: string, wordsPerPart: number): AyahPart[] {
  const starts = arabicUnits(text)
    .filter((_, index) => index > 0 && index % wordsPerPart === 0)
    .map((unit) => unit.start);
  return [0, ...starts].map((start, index) => ({ start, end: starts[index] ?? text.length }));
}

/**
 * The paints as a part sees them: the same list, so a paint keeps its index (its rule), with
 * offsets into the part's text and whatever lies outside the part cut off.
 */
export function paintsOfPart(paints: readonly ArabicPaint[], part: AyahPart): ArabicPaint[] {
  const length = part.end - part.start;
  const within = (offset: number) => Math.min(length, Math.max(0, offset - part.start));
  return paints.map((paint) => ({ ...paint, start: within(paint.start), end: within(paint.end) }));
}
