import { denseCosine, logNormalizeCounts, sparseDot } from "./vectors";

describe("logNormalizeCounts", () => {
  it("weights 1 + ln(count), scaled to unit length, keeping key order", () => {
    const weights = logNormalizeCounts(new Map([["b", Math.E], ["a", 1]]));
    expect([...weights.keys()]).toEqual(["b", "a"]);
    expect(weights.get("b")).toBeCloseTo(2 / Math.sqrt(5), 12);
    expect(weights.get("a")).toBeCloseTo(1 / Math.sqrt(5), 12);
  });

  it("leaves an empty map empty", () => {
    expect(logNormalizeCounts(new Map()).size).toBe(0);
  });
});

describe("sparseDot", () => {
  it.each([
    ["keys of both maps only", new Map([["a", 2], ["b", 3]]), new Map([["b", 5], ["c", 7]]), 15],
    ["whichever map is smaller", new Map([["b", 5]]), new Map([["a", 2], ["b", 3], ["c", 1]]), 15],
    ["nothing shared", new Map([["a", 1]]), new Map(), 0],
  ])("sums the products over %s", (_, a, b, dot) => {
    expect(sparseDot(a, b)).toBe(dot);
  });
});

describe("denseCosine", () => {
  it.each([
    ["parallel", [1, 2, 0], [2, 4, 0], 1],
    ["orthogonal", [1, 0, 0], [0, 3, 0], 0],
    ["a zero list", [0, 0, 0], [1, 2, 3], 0],
    ["two zero lists", [0, 0], [0, 0], 0],
  ])("%s", (_, a, b, cosine) => {
    expect(denseCosine(a, b)).toBeCloseTo(cosine, 12);
  });
});
