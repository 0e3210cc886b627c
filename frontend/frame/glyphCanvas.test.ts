import type { UnitDrawing } from "./arabicShaping";
import { wordCanvasPlace } from "./glyphCanvas";

// A word 1000 units wide whose ink reaches past its left edge and above and below the line.
const drawing: UnitDrawing = {
  width: 1000,
  pieces: [],
  boxes: [{ paint: 0, x0: 0, x1: 400 }],
  ink: { x0: -37, y0: -310, x1: 1013, y1: 1421 },
};

describe("placing a word's canvas", () => {
  it.each([
    { fontSize: 36, ratio: 1, underline: false },
    { fontSize: 36, ratio: 2, underline: false },
    { fontSize: 17.5, ratio: 1.25, underline: true },
    { fontSize: 48, ratio: 2, underline: true },
  ])("holds the ink on whole device pixels at $fontSize px, ratio $ratio, underline $underline", ({ fontSize, ratio, underline }) => {
    const place = wordCanvasPlace(drawing, 2048, underline, { fontSize, ratio })!;
    const em = fontSize * ratio;
    const devicePixels = (value: number) => value * em;
    // Whole device pixels from the anchor, and the bitmap the size of the box: shown unscaled.
    for (const value of [place.left, place.top, place.width, place.height]) expect(Math.abs(devicePixels(value) - Math.round(devicePixels(value)))).toBeLessThan(1e-6);
    expect(Math.round(devicePixels(place.width))).toBe(place.pixelWidth);
    expect(Math.round(devicePixels(place.height))).toBe(place.pixelHeight);
    // The anchor stands at the word's right edge on the baseline; font units go up.
    const unit = em / 2048;
    expect(devicePixels(place.left)).toBeLessThanOrEqual((drawing.ink!.x0 - drawing.width) * unit - 1);
    expect(devicePixels(place.left + place.width)).toBeGreaterThanOrEqual((drawing.ink!.x1 - drawing.width) * unit + 1);
    expect(devicePixels(place.top)).toBeLessThanOrEqual(-drawing.ink!.y1 * unit - 1);
    const lowest = underline ? 0.72 * 2048 : -drawing.ink!.y0;
    expect(devicePixels(place.top + place.height)).toBeGreaterThanOrEqual(lowest * unit + 1 - 1e-6);
  });

  it("gives a word of no ink no canvas", () => {
    expect(wordCanvasPlace({ ...drawing, ink: null }, 2048, false, { fontSize: 36, ratio: 1 })).toBeNull();
  });
});
