import { layoutRelationGraph } from "./relationGraphLayout";
import type { RelatedSurah, SurahRelationNode } from "./types";

const related = (surahNumber: number, overallPct = 20): RelatedSurah => ({
  surahNumber,
  surahName: `Surah ${surahNumber}`,
  surahArabic: "سورة",
  arti: "",
  tempatTurun: "Mekah",
  jumlahAyat: 10,
  overallPct,
  rootPct: 0,
  themePct: 0,
  vorelPct: 0,
  sharedRoots: [],
  sharedThemes: [],
});
const node = (entries: RelatedSurah[]): SurahRelationNode => ({
  surahNumber: 1,
  surahName: "Al-Fatihah",
  surahArabic: "الفاتحة",
  arti: "",
  topRoots: [],
  topThemes: [],
  related: entries,
});
const rounded = (value: number) => Math.round(value * 10) / 10;

describe("the relation graph's layout", () => {
  it("puts three entries at -90°, 30° and 150° on the ellipse, labels at 0.56 of each edge", () => {
    const entries = layoutRelationGraph(node([related(2), related(3), related(4)]), 2);
    expect(entries.map(({ x, y }) => [rounded(x), rounded(y)])).toEqual([
      [360, 57],
      [576.5, 279],
      [143.5, 279],
    ]);
    expect([rounded(entries[0].labelX), rounded(entries[0].labelY)]).toEqual([360, 122.1]);
  });

  it("draws only the first eight, 45° apart", () => {
    const entries = layoutRelationGraph(node(Array.from({ length: 10 }, (_, k) => related(k + 2))), 2);
    expect(entries).toHaveLength(8);
    expect([rounded(entries[2].x), rounded(entries[2].y)]).toEqual([610, 205]);
    expect([rounded(entries[4].x), rounded(entries[4].y)]).toEqual([360, 353]);
  });

  it.each([
    ["the comparison surah when drawn", 3, [false, true, false]],
    ["the first entry when the comparison surah is not drawn", 99, [true, false, false]],
  ])("selects %s", (_, selected, flags) => {
    expect(layoutRelationGraph(node([related(2), related(3), related(4)]), selected).map((entry) => entry.selected)).toEqual(flags);
  });

  it("widens an edge with its similarity, from 1.4, and draws the selected one at 3.4", () => {
    const entries = layoutRelationGraph(node([related(2, 90), related(3, 30), related(4, 12)]), 2);
    expect(entries.map((entry) => entry.edgeWidth)).toEqual([3.4, 2, 1.4]);
  });
});
