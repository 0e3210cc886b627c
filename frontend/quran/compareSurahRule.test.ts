import { adjustedCompareSurah } from "./compareSurahRule";
import type { SurahRelationNode } from "./types";

const node = (surahNumber: number, related: number[]): SurahRelationNode =>
  ({
    surahNumber,
    surahName: "",
    surahArabic: "",
    arti: "",
    topRoots: [],
    topThemes: [],
    related: related.map((n) => ({ surahNumber: n })),
  }) as unknown as SurahRelationNode;
const relations = [node(1, [114, 2]), node(2, [3]), node(42, []), node(114, [1])];

describe("the comparison surah", () => {
  it.each([
    ["moves to the first related surah when it is the surah itself", 1, 1, relations, 114],
    ["moves to the first related surah when the relations do not know it", 77, 1, relations, 114],
    ["stays when the relations know it", 2, 1, relations, 2],
    ["becomes 42 on surah 1 without relations", 1, 1, [], 42],
    ["becomes 1 on another surah without relations", 42, 42, [], 1],
    ["becomes 1 when the surah's node has no related surahs", 42, 42, relations, 1],
    ["stays when it differs and there are no relations", 7, 1, [], 7],
  ])("%s", (_, compare, current, nodes, expected) => {
    expect(adjustedCompareSurah(compare, current, nodes)).toBe(expected);
  });
});
