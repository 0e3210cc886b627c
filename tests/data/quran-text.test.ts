import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  parseTextFabricFeature,
  quranDataDir,
  readQuranAyahs,
  type QuranAyahText,
} from "../../tools/quran/index";

describe("the Text-Fabric feature reader", () => {
  it("reads implicit, explicit and ranged nodes, escapes and empty values", () => {
    const text = ["@node", "@valueType=str", "", "a", "", "5\tb\\tc", "c", "8-9\td\\\\", ""].join("\n");
    const feature = parseTextFabricFeature(text, "fixture.tf");
    expect(feature.kind).toBe("node");
    expect(feature.meta).toEqual({ valueType: "str" });
    expect([...feature.values]).toEqual([undefined, "a", "", undefined, undefined, "b\tc", "c", undefined, "d\\", "d\\"]);
  });

  it("reads edge targets as written", () => {
    const feature = parseTextFabricFeature("@edge\n\n10\t1-7\n8-14\n", "oslots.tf");
    expect(feature.values[10]).toBe("1-7");
    expect(feature.values[11]).toBe("8-14");
  });

  it.each([
    ["a file that is not a feature", "hello\n", /not a Text-Fabric feature file/],
    ["a bad node number", "@node\n\nx\tvalue\n", /fixture\.tf:3: bad node list "x"/],
    ["a reversed range", "@node\n\n9-3\tvalue\n", /bad node list "9-3"/],
  ])("rejects %s with the place of the fault", (_, text, message) => {
    expect(() => parseTextFabricFeature(text, "fixture.tf")).toThrow(message);
  });
});

describe("the data folder", () => {
  const saved = process.env.ORVANTA_QURAN_DATA;
  afterEach(() => {
    if (saved === undefined) delete process.env.ORVANTA_QURAN_DATA;
    else process.env.ORVANTA_QURAN_DATA = saved;
  });

  it("names the path and the setting when the folder is missing", () => {
    process.env.ORVANTA_QURAN_DATA = join(tmpdir(), "no-such-quran-folder");
    expect(() => quranDataDir()).toThrow(/no-such-quran-folder.*ORVANTA_QURAN_DATA/);
  });

  it("names the file and the setting when a file is missing", () => {
    const empty = mkdtempSync(join(tmpdir(), "quran-"));
    try {
      expect(() => readQuranAyahs(empty)).toThrow(/otype\.tf.*ORVANTA_QURAN_DATA/);
    } finally {
      rmSync(empty, { recursive: true });
    }
  });
});

describe("the Quran text", () => {
  let ayahs: QuranAyahText[] = [];
  beforeAll(() => {
    ayahs = readQuranAyahs(quranDataDir());
  }, 60_000);

  it("holds 114 surahs, 6,236 ayahs and 77,429 words, in order", () => {
    expect(new Set(ayahs.map((a) => a.surah)).size).toBe(114);
    expect(ayahs).toHaveLength(6236);
    expect(ayahs.reduce((n, a) => n + a.words.length, 0)).toBe(77429);
    expect(ayahs.at(-1)).toMatchObject({ surah: 114, ayah: 6 });
    expect(ayahs.filter((a) => a.surah === 2)).toHaveLength(286);
  });

  // Tanzil writes shadda before the vowel; the text is compared code point by code point.
  it("gives each ayah its words joined with one space", () => {
    expect(ayahs[0]).toEqual({
      surah: 1,
      ayah: 1,
      text: "بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ",
      words: ["بِسْمِ", "ٱللَّهِ", "ٱلرَّحْمَٰنِ", "ٱلرَّحِيمِ"],
    });
    expect(ayahs.every((a) => a.text === a.words.join(" "))).toBe(true);
  });
});
