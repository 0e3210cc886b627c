import { analyseTajwid } from "../tajwid/index";
import { paintedRuns } from "./paintedRuns";

describe("the painted runs of an ayah", () => {
  const text = "لَمْ يَلِدْ وَلَمْ يُولَدْ";
  const runTexts = (filter: string, secondary: boolean) =>
    paintedRuns(analyseTajwid(text, { includeSecondaryInSegments: secondary }).segments, filter).map((run) =>
      text.slice(run.start, run.end),
    );

  it.each([
    ["all", false, ["مْ", "دْ", "مْ", "دْ"]],
    // The Mad Thabi’i takes the ya with its damma and the waw: one run, the mark with its letter.
    ["all", true, ["مْ", "دْ", "مْ", "يُو", "دْ"]],
    ["qalqalah", true, ["دْ", "دْ"]],
    ["ikhfa", true, []],
  ])("under the filter %s with the secondary painting %s", (filter, secondary, expected) => {
    expect(runTexts(filter, secondary)).toEqual(expected);
  });

  it("counts offsets in the text's own units past letters outside the basic plane", () => {
    const runs = paintedRuns(
      [
        { text: "𝔸 ", tokenIndex: 1, match: null },
        { text: "مْ", tokenIndex: 2, match: analyseTajwid("لَمْ يَلِدْ").matches[0] },
      ],
      "all",
    );
    expect(runs.map(({ start, end }) => [start, end])).toEqual([[3, 5]]);
  });
});
