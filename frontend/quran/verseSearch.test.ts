import { foldForSearch } from "../grammar/searchFold";
import { prepareVerseIndex, searchVerses } from "./verseSearch";
import type { VerseSearchEntry } from "./types";

const entry = (s: number, a: number, ar: string, tr: string, sn = "Al-Baqarah"): VerseSearchEntry => ({ s, a, sn, ar, tr });
const index = prepareVerseIndex([
  entry(1, 1, "بسم ٱلله ٱلرحمن ٱلرحيم", "Dengan nama Allah Yang Maha Pengasih", "Al-Fatihah"),
  entry(2, 2, "ذلك ٱلكتب لا ريب فيه هدى للمتقين", "petunjuk bagi mereka yang bertakwa"),
  entry(2, 25, "وبشر ٱلذين ءامنوا", "Dan sampaikanlah kabar gembira (2:25) kepada orang-orang yang beriman"),
  entry(2, 255, "ٱلله لا إله إلا هو ٱلحى ٱلقيوم", "Allah, tidak ada tuhan selain Dia. (Kursi)"),
  entry(3, 7, "هو ٱلذى أنزل عليك ٱلكتب", "Dialah yang menurunkan Kitab .* kepadamu", "Ali ’Imran"),
]);
const found = (query: string) => searchVerses(index, query).map((hit) => `${hit.s}:${hit.a}`);

describe("the verse search", () => {
  it.each([
    ["a reference", "2:255", ["2:255"]],
    ["a reference with blanks around it", "  2:255 ", ["2:255"]],
    ["an unfinished reference only as text", "2:", ["2:25"]],
    ["an Indonesian word in any case", "Bertakwa", ["2:2"]],
    ["a vocalised query without its marks", "الرَّحْمَٰنِ", ["1:1"]],
    ["a plain alif against alif wasla", "الرحمن", ["1:1"]],
    ["hamza seats typed bare", "انزل", ["3:7"]],
    ["hamza on the line typed as alif madda", "آمنوا", ["2:25"]],
    ["a surah name", "fatihah", ["1:1"]],
    ["a surah name with the keyboard's apostrophe against a typographic one", "ali 'imran", ["3:7"]],
    ["a typographic apostrophe against the keyboard's", "Ali ‘Imran", ["3:7"]],
    ["pattern characters as plain text", ".*", ["3:7"]],
    ["a bracket that is no pattern", "(kursi", ["2:255"]],
    ["no hit that runs from an entry's translation into its Arabic", "bertakwa\nذلك", []],
    ["no hit that runs from an entry's Arabic into its surah name", "الرحيم\nal-fatihah", []],
  ])("finds %s", (_, query, references) => {
    expect(found(query)).toEqual(references);
  });

  it("lists the first 40 entries for a blank query and caps a common word at 120", () => {
    const many = prepareVerseIndex(Array.from({ length: 300 }, (_, k) => entry(2, k + 1, "قال", "dan")));
    expect(searchVerses(many, "   ")).toHaveLength(40);
    expect(searchVerses(many, "dan")).toHaveLength(120);
    expect(searchVerses(many, "dan").at(-1)?.a).toBe(120);
    // Marks alone leave nothing to look for: the query counts as empty, not as one every entry contains.
    expect(searchVerses(many, " َُ ")).toHaveLength(40);
  });

  it("finds nothing without an index", () => {
    expect(searchVerses(null, "Allah")).toEqual([]);
  });

  it("folds only for comparison: the stored Arabic is shown as it is", () => {
    expect(foldForSearch("ٱلْحَمْدُ لِلَّهِ")).toBe("الحمد لله");
    expect(index.entries[0].ar).toBe("بسم ٱلله ٱلرحمن ٱلرحيم");
  });
});
