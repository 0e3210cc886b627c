import { makeCorpusToken } from "../../grammar/makeCorpusToken";
import type { CorpusToken, IrabStateId, MorphologyTypeKey, WordClass } from "../../grammar/types";
import type { AnalysedAyah } from "../types";
import { buildSurahProfile, compareSurahProfiles, compareSurahs } from "./index";

interface TestWord {
  readonly root: string;
  readonly gloss?: string;
  readonly text?: string;
  readonly pos?: WordClass;
  readonly state?: IrabStateId;
}

const categoryOf: Record<WordClass, MorphologyTypeKey> = {
  ism: "mufrad",
  fiil: "fiil_mudhari_shahih",
  harf: "harf_ghairu_amil",
};

function word(entry: TestWord | string, tokenId: number): CorpusToken {
  const { root, gloss = "", text = `kata-${root}`, pos = "ism", state = "marfu" } =
    typeof entry === "string" ? { root: entry } : entry;
  return makeCorpusToken(tokenId, text, root, "", gloss, pos, categoryOf[pos], state === "mabni" ? "mabni" : "murab", {
    state,
    role: "",
    role_ar: "",
    governor_id: null,
    relation_label: "",
  });
}

/** An ayah of surah 1 whose words are given as roots or fuller words. */
function ayah(ayahNumber: number, translation: string, words: readonly (TestWord | string)[]): AnalysedAyah {
  return {
    id: `q1-${ayahNumber}`,
    surahNumber: 1,
    surahName: "Uji",
    surahArabic: "",
    ayahNumber,
    arabicText: `نص ${ayahNumber}`,
    translationDepag: translation,
    tafsirVorelSummary: "",
    hukumTags: [],
    tokens: words.map((entry, at) => word(entry, at + 1)),
  };
}

const noSimilarity = {
  overallPct: 1,
  rootPct: 0,
  themePct: 0,
  vorelPct: 0,
  sharedRoots: [],
  sharedThemes: [],
  topVerseMatches: [],
};

describe("buildSurahProfile", () => {
  it("counts every root occurrence but a theme once per ayah, skipping words without a root", () => {
    const profile = buildSurahProfile([
      ayah(1, "langit langit bumi", ["ك-ت-ب", "", "—", "  ", "ك-ت-ب", "ق-و-ل"]),
      ayah(2, "langit", ["—"]),
    ]);
    const [strong, weak] = [1 + Math.log(2), 1];
    const norm = Math.hypot(strong, weak);
    expect([...profile.rootVec.keys()]).toEqual(["ك-ت-ب", "ق-و-ل"]);
    expect(profile.rootVec.get("ك-ت-ب")).toBeCloseTo(strong / norm, 12);
    expect(profile.rootVec.get("ق-و-ل")).toBeCloseTo(weak / norm, 12);
    expect([...profile.themeVec.keys()]).toEqual(["langit", "bumi"]);
    expect(profile.themeVec.get("langit")).toBeCloseTo(strong / norm, 12);
    expect(profile.themeVec.get("bumi")).toBeCloseTo(weak / norm, 12);
    expect(profile.verseData.map((verse) => [[...verse.vRoots], [...verse.vThemes]])).toEqual([
      [["ك-ت-ب", "ق-و-ل"], ["langit", "bumi"]],
      [[], ["langit"]],
    ]);
  });

  it("divides the states and word classes by all words, rootless ones included", () => {
    const profile = buildSurahProfile([
      ayah(1, "", [
        { root: "ك-ت-ب", state: "marfu" },
        { root: "—", state: "majrur" },
        { root: "ق-و-ل", pos: "fiil", state: "majzum" },
        { root: "", pos: "harf", state: "mabni" },
      ]),
    ]);
    expect(profile.vorelVec).toEqual([0.25, 0, 0.25, 0.25, 0.25, 0.5, 0.25, 0.25]);
  });

  it("samples a root from its first word with a usable gloss", () => {
    const profile = buildSurahProfile([
      ayah(1, "", [
        { root: "ك-ت-ب", gloss: "-", text: "كَتَبَ" },
        { root: "ك-ت-ب", gloss: "", text: "كُتُبٌ" },
        { root: "ك-ت-ب", gloss: "kitab", text: "كِتَابٌ" },
        { root: "ك-ت-ب", gloss: "penulis", text: "كَاتِبٌ" },
        { root: "ق-و-ل", gloss: "-" },
      ]),
    ]);
    expect([...profile.rootMeta]).toEqual([["ك-ت-ب", { sampleArabic: "كِتَابٌ", gloss_id: "kitab" }]]);
  });

  it("reduces no ayahs to empty maps and a zero grammar profile", () => {
    const profile = buildSurahProfile([]);
    expect([profile.rootVec.size, profile.themeVec.size, profile.rootMeta.size, profile.verseData.length]).toEqual([
      0, 0, 0, 0,
    ]);
    expect(profile.vorelVec).toEqual([0, 0, 0, 0, 0, 0, 0, 0]);
  });
});

describe("compareSurahs", () => {
  const sample = [
    ayah(1, "Segala puji bagi Tuhan seluruh alam", ["ح-م-د", { root: "ر-ب-ب", state: "majrur" }, "ع-ل-م"]),
    ayah(2, "Yang Maha Pengasih, Maha Penyayang", [{ root: "ر-ح-م", pos: "fiil", state: "manshub" }, "ر-ح-م"]),
  ];

  it("rates a surah against itself 99 everywhere, each ayah pairing best with itself", () => {
    const comparison = compareSurahs(sample, sample);
    expect([comparison.overallPct, comparison.rootPct, comparison.themePct, comparison.vorelPct]).toEqual([
      99, 99, 99, 99,
    ]);
    expect(comparison.topVerseMatches.map((pair) => [pair.ayahA, pair.ayahB, pair.score])).toEqual([
      [1, 1, 99],
      [2, 2, 99],
    ]);
  });

  it.each([
    [
      "nothing shared and no grammar slot in common",
      [ayah(1, "kitab suci", [{ root: "ك-ت-ب", state: "marfu" }])],
      [ayah(1, "langit biru", [{ root: "ق-و-ل", pos: "fiil", state: "majzum" }])],
    ],
    ["two empty surahs", [], []],
    ["an empty surah", [], sample],
  ])("rates %s at overallPct 1 with nothing else", (_, a, b) => {
    expect(compareSurahs(a, b)).toEqual(noSimilarity);
  });

  it.each([
    ["roots and themes, paired with itself", ["a-b-c", "d-e-f"], "kitab suci", ["a-b-c", "d-e-f"], "kitab suci", 99],
    ["five roots and no themes, paired with itself", ["a", "b", "c", "d", "e"], "", ["a", "b", "c", "d", "e"], "", 70],
    ["one root of three", ["a", "b"], "", ["b", "c"], "", 22],
    ["one theme of two", [], "langit", [], "langit bumi", 22],
    ["one root of two and one theme of three", ["a"], "langit", ["a", "b"], "langit bumi laut", 47],
  ])("scores an ayah pair with %s", (_, rootsA, trA, rootsB, trB, score) => {
    const [pair] = compareSurahs([ayah(1, trA, rootsA)], [ayah(1, trB, rootsB)]).topVerseMatches;
    expect(pair.score).toBe(score);
  });

  it.each([
    ["first", "A"],
    ["second", "B"],
  ])("pairs only the first 120 ayahs of the %s surah, though the rest count in the percentages", (_, side) => {
    const long = Array.from({ length: 121 }, (_, at) => ayah(at + 1, "", [at === 120 ? "ش-ر-ك" : `r${at}`]));
    const short = [ayah(1, "", ["ش-ر-ك"])];
    const comparison = side === "A" ? compareSurahs(long, short) : compareSurahs(short, long);
    expect(comparison.rootPct).toBeGreaterThan(0);
    expect(comparison.sharedRoots.map((shared) => shared.root)).toEqual(["ش-ر-ك"]);
    expect(comparison.topVerseMatches).toEqual([]);
  });

  it("keeps equally scored pairs in the order they were made and lets only a higher score pass", () => {
    const surahA = [1, 2, 3, 4, 5, 6, 7].map((n) => ayah(n, "", ["a", "x"]));
    surahA.push(ayah(8, "", ["a"]));
    const comparison = compareSurahs(surahA, [ayah(1, "", ["a"]), ayah(2, "", ["a"])]);
    expect(comparison.topVerseMatches.map((pair) => [pair.ayahA, pair.ayahB, pair.score])).toEqual([
      [8, 1, 62],
      [8, 2, 62],
      [1, 1, 32],
      [1, 2, 32],
      [2, 1, 32],
    ]);
  });

  it("ranks shared roots by the product of their weights, ties in the first surah's order", () => {
    const surahA = [ayah(1, "", ["c", "a", "b", "b"])];
    const surahB = [ayah(1, "", ["a", "b", "c"])];
    expect(compareSurahs(surahA, surahB).sharedRoots.map((shared) => shared.root)).toEqual(["b", "c", "a"]);
  });

  it("samples a shared root from the first surah, else the second, else the root itself", () => {
    const surahA = [ayah(1, "", [{ root: "a", gloss: "satu", text: "أَ" }, "b", "c"])];
    const surahB = [ayah(1, "", [{ root: "a", gloss: "esa", text: "إِ" }, { root: "b", gloss: "dua", text: "بِ" }, "c"])];
    expect(compareSurahs(surahA, surahB).sharedRoots).toEqual([
      { root: "a", sampleArabic: "أَ", gloss_id: "satu" },
      { root: "b", sampleArabic: "بِ", gloss_id: "dua" },
      { root: "c", sampleArabic: "c", gloss_id: "" },
    ]);
  });

  it("lists at most 8 shared roots and themes and 5 matches of each per pair", () => {
    const roots = Array.from({ length: 10 }, (_, at) => `r${at}`);
    const themes = "alpha bravo charlie delta echo foxtrot golf hotel india juliet";
    const comparison = compareSurahs([ayah(1, themes, roots)], [ayah(1, themes, roots)]);
    expect(comparison.sharedRoots).toHaveLength(8);
    expect(comparison.sharedThemes).toEqual(themes.split(" ").slice(0, 8));
    expect(comparison.topVerseMatches[0].matchedRoots).toEqual(roots.slice(0, 5));
    expect(comparison.topVerseMatches[0].matchedThemes).toEqual(themes.split(" ").slice(0, 5));
  });

  it("gives the same result from profiles built once", () => {
    const other = [ayah(1, "alam semesta", ["ع-ل-م", "ح-م-د"])];
    expect(compareSurahProfiles(buildSurahProfile(sample), buildSurahProfile(other))).toEqual(
      compareSurahs(sample, other),
    );
  });
});
