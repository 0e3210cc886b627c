import { arabicUnits, drawUnit, outlineBox, type ArabicFont, type ShapedGlyph } from "./arabicShaping";

// A face of three glyphs shaped as the bundled one shapes لَآ: the lam-alif ligature (clusters
// 0 to 3, advance 1000) and, over it, the fatha of the lam and the madda of the alif, each mark
// keeping its own character.
const ligatureFace: ArabicFont = {
  upem: 1000,
  shape: (): ShapedGlyph[] => [
    { id: 2, cluster: 3, xAdvance: 0, xOffset: 100, yOffset: 300, mark: true },
    { id: 3, cluster: 1, xAdvance: 0, xOffset: 700, yOffset: 200, mark: true },
    { id: 1, cluster: 0, xAdvance: 1000, xOffset: 0, yOffset: 0, mark: false },
  ],
  outline: (glyph) => `M${glyph},0L${glyph},10Z`,
};
const lamAlif = "\u0644\u064E\u0627\u0653";

describe("drawing a shaped word", () => {
  it.each([
    { case: "one paint over the whole word", paints: [0, 0, 0, 0], boxes: [{ paint: 0, x0: 0, x1: 1000 }], clipped: [] as number[] },
    // The rule on the alif takes the left half of the ligature; the lam keeps the right half.
    { case: "a rule on the alif alone", paints: [-1, -1, 0, 0], boxes: [{ paint: 0, x0: 0, x1: 500 }], clipped: [-1, 0] },
    { case: "two rules, on the lam and on the alif", paints: [1, 1, 0, 0], boxes: [{ paint: 1, x0: 500, x1: 1000 }, { paint: 0, x0: 0, x1: 500 }], clipped: [1, 0] },
  ])("splits a lam-alif by its letters' paints: $case", ({ paints, boxes, clipped }) => {
    const drawing = drawUnit(ligatureFace, lamAlif, (offset) => paints[offset]);
    expect(drawing.width).toBe(1000);
    expect(drawing.boxes).toEqual(boxes);
    expect(drawing.pieces.filter((piece) => piece.clip).map((piece) => piece.paint)).toEqual(clipped);
  });

  it("gives each mark the paint of its own character, places it by its offsets and takes its ink into the word's", () => {
    const drawing = drawUnit(ligatureFace, lamAlif, (offset) => (offset >= 2 ? 0 : -1));
    const madda = drawing.pieces.find((piece) => !piece.clip && piece.paint === 0);
    const fatha = drawing.pieces.find((piece) => !piece.clip && piece.paint === -1);
    expect(madda?.glyphs).toEqual([{ id: 2, x: 100, y: 300 }]);
    expect(fatha?.glyphs).toEqual([{ id: 3, x: 700, y: 200 }]);
    expect(drawing.ink).toEqual({ x0: 1, y0: 0, x1: 703, y1: 310 });
  });

  it.each([
    { d: "M1,2Q3.5,-4 5,6Z", box: { x0: 1, y0: -4, x1: 5, y1: 6 } },
    { d: "M-10,0C-20,30 40,-50 7,8L0,0Z", box: { x0: -20, y0: -50, x1: 40, y1: 30 } },
    { d: "", box: null },
  ])("holds the outline $d within its points' box", ({ d, box }) => {
    expect(outlineBox(d)).toEqual(box);
  });

  it.each([
    { text: "", units: [] },
    { text: "  ", units: [] },
    { text: "بِسْمِ ٱللَّهِ", units: ["بِسْمِ", "ٱللَّهِ"] },
    // A pause sign written apart is shaped with the space it is drawn on.
    { text: "رَيْبَ ۛ فِيهِ", units: ["رَيْبَ", " ۛ", "فِيهِ"] },
  ])("cuts «$text» into the words the text layer holds", ({ text, units }) => {
    const found = arabicUnits(text);
    expect(found.map((unit) => unit.text)).toEqual(units);
    for (const unit of found) expect(text.slice(unit.start, unit.end)).toBe(unit.text);
  });
});
