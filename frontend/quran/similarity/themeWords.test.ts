import { extractThemeWords, themeStopWords } from "./themeWords";

describe("extractThemeWords", () => {
  it.each([
    ["punctuation splits, stop words go, an ending is cut", "Dan (ingatlah) ketika Kami berfirman: Masuklah!", ["ingat", "masuk"]],
    ["a stop word is dropped whole before any cutting", "dirinya kaumnya rumahnya", ["rumah"]],
    ["a 5-character word keeps its ending", "salah", ["salah"]],
    ["a 6-character word is cut to 3 and counts", "ibunya", ["ibu"]],
    ["a cut that leaves a stop word drops it", "sajalah apanya", []],
    ["allah is a stop word", "Allah", []],
    ["words under 3 characters go", "ya tuan ke", ["tuan"]],
    ["repeats stay, in text order", "langit BUMI langit", ["langit", "bumi", "langit"]],
    ["digits, slashes and quotes split words", "ayat12/13 “surga” fir'aun", ["ayat", "surga", "fir", "aun"]],
    ["hyphens, the ellipsis and the left single quote stay", "rasul-rasul menunggu… fir‘aun", ["rasul-rasul", "menunggu…", "fir‘aun"]],
    ["punctuation and spaces only", " (.,?!) \n ", []],
    ["an empty text", "", []],
  ])("%s", (_, text, words) => {
    expect(extractThemeWords(text)).toEqual(words);
  });

  it.each([undefined, null])("an absent text (%s) gives no words", (text) => {
    expect(extractThemeWords(text)).toEqual([]);
  });

  it("holds 166 distinct lower-case stop words", () => {
    expect(themeStopWords.size).toBe(166);
    expect([...themeStopWords].every((word) => word === word.toLowerCase().trim())).toBe(true);
  });
});
