import { filterKitabBooks } from "./filterKitabBooks";
import type { KitabBook, KitabChapter } from "./types";

const book = (id: string, level: KitabBook["level"], title: string, arabicTitle: string, author: string, focus: string): KitabBook => ({
  id, level, title, arabicTitle, author, focus, era: "Abad 8 H", description: "rahasia deskripsi", accentColor: "#000000",
});
const chapter = (bookId: string, order: number, title: string, arabicTitle: string): KitabChapter => ({
  id: `${bookId}-bab-${order}-x`, bookId, order, title, arabicTitle,
  matanArabic: "مَتْنٌ", translation: "rahasia terjemah", keyRules: ["k"], quickFormula: "f", tags: ["t"],
});

const books = [
  book("primer", "Ajurrumiyyah", "Matan Al-Ajurrumiyyah", "متن الآجرومية", "Ibnu Ajurrum", "Dasar-dasar nahwu"),
  book("tuhfah", "Tajwid", "Tuhfatul Athfal", "تحفة الأطفال", "Al-Jamzuri", "Hukum nun sukun & mad far'i"),
  book("dalail", "Balaghah", "Dala’ilul I‘jaz", "دلائل الإعجاز", "‘Abdul Qahir", "Teori nazhm"),
];
const chapters = [
  chapter("primer", 1, "Bab 1: Al-Kalam", "بَابُ الْكَلَامِ"),
  chapter("primer", 3, "Bab 3: Tanda-Tanda I’rab", "بَابُ الْعَلَامَاتِ"),
  chapter("tuhfah", 1, "Bab 1: Mim Sukun", "أَحْكَامُ الْمِيمِ"),
];

describe("filterKitabBooks", () => {
  it.each([
    ["an empty query lists every book", "", "Semua", ["primer", "tuhfah", "dalail"]],
    ["a query of blanks lists every book", "   ", "Semua", ["primer", "tuhfah", "dalail"]],
    ["case and outer blanks do not matter", "  MATAN AL ", "Semua", ["primer"]],
    ["blanks inside do", "matan  al", "Semua", []],
    ["author and focus are searched", "jamzuri", "Semua", ["tuhfah"]],
    ["a third chapter's title finds its book", "tanda-tanda", "Semua", ["primer"]],
    ["vocalised Arabic finds the vocalised chapter title", "الْكَلَامِ", "Semua", ["primer"]],
    ["bare Arabic finds the vocalised chapter title", "الكلام", "Semua", ["primer"]],
    ["a hamza seat typed as plain alif finds it", "الاطفال", "Semua", ["tuhfah"]],
    ["bare Arabic finds a bare book title", "تحفة", "Semua", ["tuhfah"]],
    ["the keyboard's apostrophe finds a typographic one", "dala'il", "Semua", ["dalail"]],
    ["and the other typographic one", "i'jaz", "Semua", ["dalail"]],
    ["a typographic apostrophe finds the keyboard's", "far’i", "Semua", ["tuhfah"]],
    ["a chapter title's typographic apostrophe is found from the keyboard", "i'rab", "Semua", ["primer"]],
    ["marks alone count as no query", " ً ", "Semua", ["primer", "tuhfah", "dalail"]],
    ["descriptions, source texts, translations and ids are not searched", "rahasia", "Semua", []],
    ["ids are not searched", "primer-bab", "Semua", []],
    ["the level applies before the query", "sukun", "Ajurrumiyyah", []],
    ["within its level a book is found", "sukun", "Tajwid", ["tuhfah"]],
    ["a level alone lists its books", "", "Balaghah", ["dalail"]],
  ])("%s", (_, query, level, expected) => {
    expect(filterKitabBooks(books, query, level, chapters).map((found) => found.id)).toEqual(expected);
  });
});
