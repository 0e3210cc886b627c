let context: OffscreenCanvasRenderingContext2D | null | undefined;
// Labels repeat on every render of the canvas; each text is measured once.
const measured = new Map<string, number>();

/**
 * How wide an arc label's text is drawn (10 px, bold, the interface face), so
 * its box fits the whole label; a page without a canvas gets a close estimate.
 */
export function arcLabelTextWidth(text: string): number {
  if (context === undefined) {
    context = typeof OffscreenCanvas === "function" ? new OffscreenCanvas(1, 1).getContext("2d") : null;
  }
  if (!context) return Array.from(text).length * 6.2;
  let width = measured.get(text);
  if (width === undefined) {
    context.font = `700 10px ${getComputedStyle(document.body).fontFamily}`;
    width = context.measureText(text).width;
    measured.set(text, width);
  }
  return width;
}
