import { readSurahRelations } from "./quranDataFiles";

const node = (searchWords?: unknown) => ({
  surahNumber: 71,
  surahName: "Nuh",
  surahArabic: "نوح",
  arti: "Nabi Nuh",
  topRoots: [],
  topThemes: [],
  related: [],
  ...(searchWords === undefined ? {} : { searchWords }),
});

describe("reading the relations file's search words", () => {
  it.each([
    ["absent, as older files have it", undefined, true],
    ["word and ayah-count pairs", [["nuh", 28], ["bahtera", 4]], true],
    ["a pair without its count", [["nuh"]], false],
    ["a count that is no whole number of ayahs", [["nuh", 0.5]], false],
    ["a zero count", [["nuh", 0]], false],
    ["no list", { nuh: 28 }, false],
  ])("keeps a node with %s: %s", (_, searchWords, kept) => {
    expect(readSurahRelations([node(searchWords), node()])?.length).toBe(kept ? 2 : 1);
  });
});
