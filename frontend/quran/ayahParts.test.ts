import { ayahParts, paintsOfPart } from "./ayahParts";

// 2:255's opening, its first pause sign written apart after a space.
const text = "ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ ٱلْحَىُّ ٱلْقَيُّومُ ۚ لَا تَأْخُذُهُۥ سِنَةٌ وَلَا نَوْمٌ";

describe("an ayah cut into parts drawn apart", () => {
  it.each([1, 2, 3, 100])("at %i words a part, puts the whole text back together", (wordsPerPart) => {
    const parts = ayahParts(text, wordsPerPart);
    expect(parts.map((part) => text.slice(part.start, part.end)).join("")).toBe(text);
  });

  it.each([
    [8, ["ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ ٱلْحَىُّ ٱلْقَيُّومُ ۚ ", "لَا تَأْخُذُهُۥ سِنَةٌ وَلَا نَوْمٌ"]],
    // A pause sign written apart is drawn with the space before it: the cut comes before both.
    [7, ["ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ ٱلْحَىُّ ٱلْقَيُّومُ", " ۚ لَا تَأْخُذُهُۥ سِنَةٌ وَلَا نَوْمٌ"]],
  ])("at %i words a part, cuts only where a word begins", (wordsPerPart, expected) => {
    expect(ayahParts(text, wordsPerPart).map((part) => text.slice(part.start, part.end))).toEqual(expected);
  });

  it("gives each part every paint at its own index, cut to the part, and nothing of those outside it", () => {
    const [first, second] = ayahParts(text, 2);
    const paints = [
      { start: 0, end: 3, colour: "red" },
      // Across the cut between the two parts.
      { start: first.end - 2, end: first.end + 2, colour: "green" },
      { start: second.end + 1, end: second.end + 4, colour: "blue" },
    ];
    expect(paintsOfPart(paints, second).map(({ start, end }) => [start, end])).toEqual([
      [0, 0],
      [0, 2],
      // An end past the part's is the part's end, never an offset counted back from it.
      [second.end - second.start, second.end - second.start],
    ]);
    expect(paintsOfPart(paints, first).map(({ start, end, colour }) => [start, end, colour])).toEqual([
      [0, 3, "red"],
      [first.end - 2, first.end, "green"],
      [first.end, first.end, "blue"],
    ]);
  });
});
