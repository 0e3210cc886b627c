import { filterAyahs, filterSidebarSurahs, surahWordRows } from "./quranFilters";
import { fileAyah, word } from "./testFixtures";
import type { SurahIndexEntry } from "./types";

// Surah texts as the data files hold them: alif wasla, hamza seats and full marks.
const ayahs = [
  fileAyah(2, 1, [word(1, { text: "الٓمٓ" })], "الٓمٓ"),
  fileAyah(2, 2, [word(1, { text: "ذَٰلِكَ" }), word(2, { text: "ٱلْكِتَٰبُ" })], "ذَٰلِكَ ٱلْكِتَٰبُ لَا رَيْبَ فِيهِ"),
  fileAyah(2, 3, [word(1, { text: "ٱلَّذِينَ", role: "Na’t" })], "ٱلَّذِينَ يُؤْمِنُونَ بِٱلْغَيْبِ"),
  fileAyah(2, 7, [word(1, { text: "خَتَمَ" }), word(2, { text: "ٱللَّهُ" })], "خَتَمَ ٱللَّهُ عَلَىٰ قُلُوبِهِمْ"),
];
const kept = (filter: string) => filterAyahs(ayahs, filter).map((ayah) => ayah.ayahNumber);

describe("the filter box of a surah", () => {
  it.each([
    ["plain alif finds alif wasla", "الله", [7]],
    ["the same word typed with its marks", "ٱللَّهِ", [7]],
    ["a hamza seat typed bare", "يومنون", [3]],
    ["an ayah number", "3", [3]],
    ["a role typed with the keyboard's apostrophe", "na't", [3]],
    ["translation in any case", "TERJEMAH 2:2", [2]],
    ["marks alone keep every ayah", "ُ", [1, 2, 3, 7]],
    ["nothing for a word no ayah has", "زكاة", []],
  ])("%s", (_, filter, expected) => {
    expect(kept(filter)).toEqual(expected);
  });

  it("folds the all-words list alike and matches no word across two fields", () => {
    const words = (filter: string) => surahWordRows(ayahs, filter, "all", "all").map((row) => row.token.surface_text);
    expect(words("الكتب")).toEqual(["ٱلْكِتَٰبُ"]);
    expect(words("الله")).toEqual(["ٱللَّهُ"]);
    // The word "خَتَمَ" ends and its gloss "-" follows: the joint between fields is never matched.
    expect(words("ختم-")).toEqual([]);
  });
});

describe("the surah sidebar's search", () => {
  const surah = (surahNumber: number, surahName: string, surahArabic: string, arti: string): SurahIndexEntry => ({
    surahNumber, surahName, surahArabic, arti, tempatTurun: "Mekah", jumlahAyat: 7, totalWords: 29,
  });
  const surahs = [surah(1, "Al-Fatihah", "ٱلْفَاتِحَة", "Pembukaan"), surah(3, "Ali ‘Imran", "آلِ عِمْرَان", "Keluarga Imran")];
  it.each([
    ["bare Arabic against wasla and marks", "الفاتحة", [1]],
    ["alif madda typed bare", "ال عمران", [3]],
    ["the keyboard's apostrophe", "ali 'imran", [3]],
    ["a number", "1", [1]],
  ])("%s", (_, query, expected) => {
    expect(filterSidebarSurahs(surahs, "Semua", query).map((found) => found.surahNumber)).toEqual(expected);
  });
});
