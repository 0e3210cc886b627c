import { contrastRatio, flattenLayers, parseCssColor, textContrastGoal } from "./contrast";

describe("contrast measurement", () => {
  it.each([
    ["rgb(0, 0, 0)", "rgb(255, 255, 255)", 21],
    ["rgb(255, 255, 255)", "rgb(255, 255, 255)", 1],
    ["rgb(118, 118, 118)", "rgb(255, 255, 255)", 4.54],
    ["rgb(37, 99, 235)", "rgb(255, 255, 255)", 5.17],
    ["rgb(255, 255, 255)", "rgb(37, 99, 235)", 5.17],
    // Translucent text is seen mixed with what lies under it.
    ["rgba(0, 0, 0, 0.5)", "rgb(255, 255, 255)", 3.98],
    ["rgba(0 0 0 / 0.5)", "rgb(255 255 255)", 3.98],
  ])("%s on %s is %f:1", (front, back, expected) => {
    expect(contrastRatio(parseCssColor(front), parseCssColor(back))).toBeCloseTo(expected, 2);
  });

  it("lays translucent backgrounds over the first opaque one outside them", () => {
    const layers = ["rgba(5, 150, 105, 0.14)", "rgba(0, 0, 0, 0)", "rgb(255, 255, 255)"].map(parseCssColor);
    expect(flattenLayers(layers).map(Math.round)).toEqual([220, 240, 234, 1]);
    expect(() => flattenLayers([parseCssColor("rgba(0, 0, 0, 0)")])).toThrow(/opaque/);
  });

  it.each([
    ["oklch(0.5 0.1 200)"],
    ["transparent"],
    ["rgb(1, 2)"],
  ])("refuses a colour it cannot read exactly: %s", (text) => {
    expect(() => parseCssColor(text)).toThrow(/computed rgb/);
  });

  it.each([
    [12, 600, 4.5],
    [18.66, 400, 4.5],
    [18.66, 700, 3],
    [24, 400, 3],
  ])("text of %f px at weight %i needs %f:1", (size, weight, goal) => {
    expect(textContrastGoal(size, weight)).toBe(goal);
  });
});
