import { arabicUnits, drawUnit, movedOutline, type ArabicFont, type ShapedGlyph } from "./arabicShaping";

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

  it("gives each mark the paint of its own character and moves it by its offsets", () => {
    const drawing = drawUnit(ligatureFace, lamAlif, (offset) => (offset >= 2 ? 0 : -1));
    const madda = drawing.pieces.find((piece) => !piece.clip && piece.paint === 0);
    const fatha = drawing.pieces.find((piece) => !piece.clip && piece.paint === -1);
    expect(madda?.d).toBe("M102,300L102,310Z");
    expect(fatha?.d).toBe("M703,200L703,210Z");
  });

  it("moves only coordinate pairs of an outline, to whole units", () => {
    expect(movedOutline("M1,2Q3.5,-4 5,6Z", 10, -1)).toBe("M11,1Q14,-5 15,5Z");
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
