import { analyseTajwid } from "../tajwid/index";
import { paintedPieces } from "./paintedRuns";

const zwj = "\u200d";

describe("the painted pieces of an ayah", () => {
  const text = "لَمْ يَلِدْ وَلَمْ يُولَدْ";

  it.each([
    // Core painting: the mims and the final dals coloured, each cut inside a word joined on both sides.
    ["all", false, ["لَ" + zwj, zwj + "مْ", " يَلِ" + zwj, zwj + "دْ", " وَلَ" + zwj, zwj + "مْ", " يُولَ" + zwj, zwj + "دْ"]],
    // One category: the others fall back into the plain pieces around them.
    ["qalqalah", false, ["لَمْ يَلِ" + zwj, zwj + "دْ", " وَلَمْ يُولَ" + zwj, zwj + "دْ"]],
  ])("under the filter %s", (filter, secondary, expected) => {
    const pieces = paintedPieces(analyseTajwid(text, { includeSecondaryInSegments: secondary }).segments, filter);
    expect(pieces.map((piece) => piece.text)).toEqual(expected);
    // Without the joiners the pieces are the text itself.
    expect(pieces.map((piece) => piece.text.replaceAll(zwj, "")).join("")).toBe(text);
  });

  it("never cuts a letter from its marks", () => {
    const ayah = "ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ ٱلْحَىُّ ٱلْقَيُّومُ";
    for (const piece of paintedPieces(analyseTajwid(ayah, { includeSecondaryInSegments: true }).segments, "all")) {
      const first = [...piece.text.replace(zwj, "")][0];
      expect(/[\u064b-\u065f\u0670\u06d6-\u06ed]/u.test(first), piece.text).toBe(false);
    }
  });
});
