import { stripHarakat } from "../../grammar/stripHarakat";
import type { SurahRelationNode, TopRoot, TopTheme } from "../types";
import { extractThemeWords, searchRelationClusters, themeQueryPresets } from "./index";

// The real mark stripping, counted.
vi.mock("../../grammar/stripHarakat", async (original) => {
  const real = await original<typeof import("../../grammar/stripHarakat")>();
  return { ...real, stripHarakat: vi.fn(real.stripHarakat) };
});

function node(
  surahNumber: number,
  topRoots: readonly TopRoot[] = [],
  topThemes: readonly TopTheme[] = [],
  names: { surahName?: string; arti?: string } = {},
): SurahRelationNode {
  return {
    surahNumber,
    surahName: names.surahName ?? `Surah ${surahNumber}`,
    surahArabic: "",
    arti: names.arti ?? "",
    topRoots,
    topThemes,
    related: [],
  };
}

const theme = (word: string, weight = 0.1, count = 1): TopTheme => ({ word, weight, count });

/** A node whose top themes are those of a translation, all weighted alike. */
function nodeOfTranslation(surahNumber: number, translation: string): SurahRelationNode {
  return node(surahNumber, [], [...new Set(extractThemeWords(translation))].map((word) => theme(word)));
}

const rahmah: TopRoot = { root: "ر-ح-م", sampleArabic: "الرَّحْمَٰنِ", gloss_id: "Maha Pengasih", weight: 0.5, count: 4 };

describe("searchRelationClusters", () => {
  it.each([
    ["the root as written", "ر-ح-م"],
    ["the root without dashes", "رحم"],
    ["the sample word with its marks", "الرَّحْمَٰنِ"],
    ["the gloss in another case", "PENGASIH"],
  ])("finds a top root by %s", (_, query) => {
    expect(searchRelationClusters([node(1), node(2, [rahmah])], query)).toEqual([
      { node: node(2, [rahmah]), score: 56, matchedRoots: ["ر-ح-م (الرَّحْمَٰنِ)"], matchedThemes: [] },
    ]);
  });

  it("finds nothing for a query of bare vowel marks", () => {
    expect(searchRelationClusters([node(2, [rahmah])], "\u064E\u0650 \u064F\u0651")).toEqual([]);
  });

  it("scores a root matching the whole Arabic query once per term but lists it once", () => {
    const basmalah: TopRoot = { root: "س-م-و", sampleArabic: "بِسْمِ اللَّهِ", gloss_id: "" };
    const [hit] = searchRelationClusters([node(1, [basmalah])], "بسم الله");
    expect([hit.score, hit.matchedRoots]).toEqual([43, ["س-م-و (بِسْمِ اللَّهِ)"]]);
  });

  it("reads an absent root weight as 0.2 and count as 1, rounding the half up", () => {
    const [hit] = searchRelationClusters([node(1, [{ root: "ك-ت-ب", sampleArabic: "كِتَاب", gloss_id: "" }])], "ك-ت-ب");
    expect(hit.score).toBe(22);
  });

  it.each([
    ["the theme itself", "surga", "surga"],
    ["one word of a doubled theme", "berhala", "berhala-berhala"],
    ["a theme with a clitic ending", "tongkat", "tongkatmu"],
    ["a term cut as theme words are", "surganya", "surga"],
  ])("matches a theme by %s", (_, query, word) => {
    const [hit] = searchRelationClusters([node(1, [], [theme(word, 0.3, 5)])], query);
    expect([hit.score, hit.matchedThemes]).toEqual([36, [word]]);
  });

  it.each([
    ["a theme that contains the term inside a word", "nuh", theme("pembunuh")],
    ["a theme that the term contains", "firaun", theme("fir")],
  ])("matches whole words only: not %s", (_, query, top) => {
    expect(searchRelationClusters([node(1, [], [top])], query)).toEqual([]);
  });

  it("finds a surah by any word of its translation and glosses, more for more ayahs, without counting a top theme twice", () => {
    const withWords = (surahNumber: number, searchWords: [string, number][], topThemes: TopTheme[] = []) => ({
      ...node(surahNumber, [], topThemes),
      searchWords,
    });
    const nodes = [
      withWords(1, [["pembunuh", 9]]),
      withWords(2, [["musa", 1], ["laut", 2]]),
      withWords(3, [["musa", 20]]),
      withWords(4, [["musa", 20]], [theme("musa", 0.5, 20)]),
    ];
    const hits = searchRelationClusters(nodes, "Musa");
    expect(hits.map((hit) => [hit.node.surahNumber, hit.score, hit.matchedThemes])).toEqual([
      [4, 74, ["musa"]],
      [3, 40, ["musa"]],
      [2, 10, ["musa"]],
    ]);
    expect(searchRelationClusters(nodes, "nuh")).toEqual([]);
  });

  it.each([
    ["the Latin name", "baqarah", [18]],
    ["the meaning", "betina", [18]],
    ["part of a word of the meaning", "bet", []],
  ])("adds 18 for %s", (_, query, scores) => {
    const hits = searchRelationClusters([node(2, [], [], { surahName: "Al-Baqarah", arti: "Sapi Betina" })], query);
    expect(hits.map((hit) => hit.score)).toEqual(scores);
  });

  it.each([
    ["one-character words only", "a ر b"],
    ["commas, semicolons and spaces only", " ,; , "],
    ["an empty query", ""],
  ])("finds nothing for %s", (_, query) => {
    const everything = node(1, [rahmah], [theme("a"), theme("ر")], { surahName: "a", arti: "b" });
    expect(searchRelationClusters([everything], query)).toEqual([]);
  });

  it("ranks by rounded score, keeps list order among equals and returns at most 24 hits", () => {
    const nodes = Array.from({ length: 30 }, (_, at) => node(at + 1, [], [theme("surga", at === 27 ? 0.5 : 0.2)]));
    const hits = searchRelationClusters(nodes, "surga");
    expect(hits.map((hit) => hit.node.surahNumber)).toEqual([28, ...Array.from({ length: 23 }, (_, at) => at + 1)]);
  });

  it("keeps the first 5 matched roots and 6 matched themes", () => {
    const roots = ["a", "b", "c", "d", "e", "f"].map((letter): TopRoot => ({ root: letter, sampleArabic: "", gloss_id: "langit" }));
    const themes = ["langit1", "langit2", "langit3", "langit4", "langit5", "langit6", "langit7"].map((word) => theme(word));
    const [hit] = searchRelationClusters([node(1, roots, themes)], "langit");
    expect(hit.matchedRoots).toEqual(["a ()", "b ()", "c ()", "d ()", "e ()"]);
    expect(hit.matchedThemes).toEqual(themes.slice(0, 6).map((entry) => entry.word));
  });

  it.each([
    [
      "musa",
      "Kemudian Musa berkata kepada Fir'aun: Wahai Bani Israil dan Harun, pukullah laut dengan tongkatmu!",
      [["musa"], ["fir", "aun"], ["israil"], ["harun"], ["laut"], ["tongkatmu"]],
    ],
    [
      "ibrahim",
      "Ibrahim dan Ismail, nabi dan rasul-Nya, menerima wahyu lalu menghancurkan berhala-berhala.",
      [["ibrahim"], ["nabi"], ["rasul-"], ["wahyu"], ["ismail"], ["berhala-berhala"]],
    ],
  ])("every word of the %s preset finds its name in a translation's theme words", (id, translation, matched) => {
    const story = nodeOfTranslation(1, translation);
    const words = themeQueryPresets.find((preset) => preset.id === id)?.query.split(" ") ?? [];
    expect(words.map((word) => searchRelationClusters([story], word)[0]?.matchedThemes)).toEqual(matched);
  });
});

describe("themeQueryPresets", () => {
  it("holds six presets of lower-case words separated by single spaces", () => {
    expect(themeQueryPresets.map((preset) => preset.id)).toEqual(["tauhid", "kiamat", "musa", "ibrahim", "ibadah", "alam"]);
    for (const preset of themeQueryPresets) {
      expect(preset.query).toMatch(/^[a-z']+( [a-z']+)*$/);
    }
  });
});

describe("the cost of a long query", () => {
  it("strips each root's sample word of its marks once, not once per term and search", () => {
    vi.mocked(stripHarakat).mockClear();
    const roots = Array.from({ length: 20 }, (_, n): TopRoot => ({ ...rahmah, root: `ر-ح-${n}`, sampleArabic: `الرَّحْمَٰنِ${n}` }));
    const nodes = Array.from({ length: 10 }, (_, n) => node(n + 1, roots));
    const query = "علم كتب قول سمع بصر نور هدى رزق خلق أرض سماء ماء نار جنة";
    searchRelationClusters(nodes, query);
    searchRelationClusters(nodes, `${query} س`);
    // Two queries, and one strip per distinct root: not 2 × 14 terms × 10 surahs × 20 roots.
    expect(vi.mocked(stripHarakat).mock.calls.length).toBeLessThanOrEqual(2 + roots.length);
  });
});
