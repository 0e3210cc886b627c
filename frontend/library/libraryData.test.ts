import { grammarCorpus } from "../grammar/index";
import { tajwidRules } from "../tajwid/ruleTable";
import { allChapterRows } from "./allChapterRows";
import { chaptersOfBook } from "./bookChapters";
import { chapterBaitRefs } from "./chapterBaitRefs";
import { morphologyChapters } from "./chapters/morphologyChapters";
import { rhetoricChapters } from "./chapters/rhetoricChapters";
import { syntaxAdvancedChapters } from "./chapters/syntaxAdvancedChapters";
import { syntaxPrimerChapters } from "./chapters/syntaxPrimerChapters";
import { tajwidChapters } from "./chapters/tajwidChapters";
import { irabMatrixEntries } from "./irabMatrixEntries";
import { kitabBooks } from "./kitabBooks";
import { kitabChapters, resolveChapterBaits } from "./kitabChapters";
import { levelStyleClass } from "./levelStyleClass";
import type { KitabChapter } from "./types";

// [id, level, chapters, prefix, colour, chapter slugs in order]
const catalogue: [string, string, string, string, string[]][] = [
  ["ajurrumiyyah", "Ajurrumiyyah", "aj", "#059669", ["1-kalam", "2-irab", "3-alamat", "4-afal", "5-fail", "6-mubtada-nawasikh", "7-tawabi", "8-mafail", "9-hal-tamyiz-istitsna", "10-makhfudhat"]],
  ["nazham-imrithi", "Ajurrumiyyah", "im", "#0d9488", ["1-kalam", "2-irab-alamat", "3-afal", "4-marifah-mubtada", "5-nawasikh-tawabi", "6-mafail-idhafah"]],
  ["mutammimah", "Mutammimah", "mut", "#2563eb", ["1-taqdiri", "2-marifah-nakirah", "3-far-syarat", "4-ghairu-munsharif", "5-nawasikh-mutammimah", "6-fadhlat"]],
  ["qathrun-nada", "Mutammimah", "qn", "#0284c7", ["1-kalimah", "2-afal-mudhari", "3-nawasikh", "4-isytighal-tanazu", "5-mafail-hal", "6-adad"]],
  ["alfiyah", "Alfiyah", "alf", "#7c3aed", ["1-kalam-mabni", "2-fariyyah-taqdiri", "3-marifah", "4-mubtada-nawasikh", "5-fail-tanazu", "6-mafail-hal", "7-idhafah-tawabi", "8-irab-fiil"]],
  ["syarh-ibnu-aqil", "Referensi Lanjut", "ia", "#9333ea", ["1-mabni", "2-khabar", "3-hamzah-inna", "4-naat-idhafah", "5-badal-taukid", "6-fa-sababiyyah"]],
  ["qawaidul-irab", "Referensi Lanjut", "qi", "#b45309", ["1-mahal", "2-la-mahalla", "3-nakirah-marifah", "4-syibhul-jumlah", "5-adawat"]],
  ["jamiud-durus", "Referensi Lanjut", "jd", "#dc2626", ["1-kata-isim", "2-marifah-nakirah", "3-fiil-taqsim", "4-irab-mamnu", "5-marfuat", "6-manshubat", "7-makhfudhat-tawabi"]],
  ["balaghah-wadhihah", "Balaghah", "bw", "#d97706", ["1-tasybih", "2-istiarah", "3-majaz-kinayah", "4-khabar-insya", "5-badi"]],
  ["jawahirul-balaghah", "Balaghah", "jb", "#b45309", ["1-fashahah", "2-isnad-taqdim", "3-qashr", "4-fashl-washl", "5-ijaz-ithnab"]],
  ["dalailul-ijaz", "Balaghah", "dj", "#991b1b", ["1-nazhm", "2-taqdim-takhir", "3-hadzf-balaghi", "4-ismiyyah-filiyyah", "5-innama-fashl"]],
  ["asrarul-balaghah", "Balaghah", "ab", "#7f1d1d", ["1-psikologi-tasybih", "2-istiarah-tajassud", "3-majaz-aqli", "4-kinayah", "5-iltifat"]],
  ["bina-wal-asas", "Sharaf", "bn", "#0f766e", ["1-tsulatsi-mujarrad", "2-mazid-1", "3-mazid-2-3", "4-rubai", "5-aqsam-tsamaniyah"]],
  ["nazham-maqshud", "Sharaf", "mq", "#0d9488", ["1-muqaddimah", "2-tashrif-afal", "3-ilal-ibdal", "4-idgham"]],
  ["tashrif-izzi", "Sharaf", "iz", "#047857", ["1-dravo", "2-isytiqaq-isim", "3-zaman-makan-alat", "4-taukid-mutal"]],
  ["lamiyyah-afal", "Sharaf", "lm", "#115e59", ["1-wazan-mujarrad", "2-mashdar", "3-tashrif-asma", "4-ibdal-hamzah"]],
  ["tuhfatul-athfal", "Tajwid", "ta", "#db2777", ["1-nun-tanwin", "2-ghunnah-mim", "3-lam-al", "4-mitslain-mutaqaribain", "5-pembagian-mad", "6-ahkam-mad"]],
  ["muqaddimah-jazariyyah", "Tajwid", "jz", "#be185d", ["1-makharij", "2-shifat-mutadhadah", "3-shifat-ghair", "4-tafkhim-ra", "5-dhad-zha-lahn", "6-waqaf-ibtida"]],
  ["hidayatul-mustafid", "Tajwid", "hm", "#9d174d", ["1-istiazah-basmalah", "2-qalqalah-ghunnah", "3-gharib-hafsh", "4-waqaf-tilawah"]],
  ["al-mufid-tajwid", "Tajwid", "mf", "#e11d48", ["1-maratib-qiraah", "2-iltiqa-nun-wiqayah", "3-rasm-uthmani", "4-aqwas-sababain"]],
];

const chapterIdsOf = (prefix: string, slugs: string[]) => slugs.map((slug) => `${prefix}-bab-${slug}`);
const expectedIds = catalogue.flatMap(([, , prefix, , slugs]) => chapterIdsOf(prefix, slugs));
const chapterById = new Map(kitabChapters.map((chapter) => [chapter.id, chapter]));
const countBy = (values: readonly number[]) =>
  values.reduce<Record<number, number>>((counts, value) => ({ ...counts, [value]: (counts[value] ?? 0) + 1 }), {});

const corpusLinks: Record<string, string[]> = {
  "aj-muslimun-sadiqun": ["aj-bab-6-mubtada-nawasikh", "mut-bab-5-nawasikh-mutammimah", "qn-bab-3-nawasikh", "alf-bab-2-fariyyah-taqdiri", "alf-bab-4-mubtada-nawasikh", "ia-bab-3-hamzah-inna", "bw-bab-4-khabar-insya", "bn-bab-2-mazid-1", "iz-bab-1-dravo", "ta-bab-2-ghunnah-mim"],
  "aj-asmaul-khamsah": ["aj-bab-3-alamat", "im-bab-2-irab-alamat", "mut-bab-3-far-syarat", "jd-bab-5-marfuat"],
  "mut-taqdiri-qadhi-fata": ["aj-bab-2-irab", "mut-bab-1-taqdiri", "jd-bab-4-irab-mamnu", "mq-bab-3-ilal-ibdal"],
  "mut-mamnu-masajida": ["aj-bab-10-makhfudhat", "mut-bab-4-ghairu-munsharif", "ia-bab-4-naat-idhafah", "jd-bab-7-makhfudhat-tawabi", "iz-bab-3-zaman-makan-alat"],
  "qur-afalul-khamsah": ["aj-bab-4-afal", "im-bab-3-afal", "qn-bab-2-afal-mudhari", "alf-bab-3-marifah", "ia-bab-6-fa-sababiyyah", "ab-bab-1-psikologi-tasybih", "ab-bab-4-kinayah", "mq-bab-4-idgham", "iz-bab-4-taukid-mutal", "ta-bab-1-nun-tanwin"],
  "alf-la-taqrabu": ["im-bab-6-mafail-idhafah", "mut-bab-6-fadhlat", "alf-bab-6-mafail-hal", "qi-bab-1-mahal", "qi-bab-3-nakirah-marifah", "qi-bab-5-adawat", "bw-bab-5-badi", "dj-bab-4-ismiyyah-filiyyah", "lm-bab-3-tashrif-asma"],
  "alf-subhana-rabbiya": ["alf-bab-7-idhafah-tawabi", "dj-bab-3-hadzf-balaghi", "mq-bab-1-muqaddimah", "iz-bab-2-isytiqaq-isim"],
  "hadis-innamal-amalu": ["im-bab-5-nawasikh-tawabi", "ia-bab-2-khabar", "qi-bab-4-syibhul-jumlah", "jb-bab-3-qashr", "dj-bab-5-innama-fashl"],
  "turats-qullataini": ["qn-bab-6-adad", "alf-bab-8-irab-fiil", "qi-bab-2-la-mahalla", "bn-bab-5-aqsam-tsamaniyah", "mf-bab-2-iltiqa-nun-wiqayah"],
  "qur-dzalika-kitabu": ["aj-bab-9-hal-tamyiz-istitsna", "im-bab-4-marifah-mubtada", "mut-bab-2-marifah-nakirah", "alf-bab-1-kalam-mabni", "ia-bab-1-mabni", "ia-bab-5-badal-taukid", "jd-bab-2-marifah-nakirah", "bw-bab-1-tasybih", "jb-bab-1-fashahah", "jb-bab-4-fashl-washl"],
  "aj-kalam-fail-dasar": ["aj-bab-1-kalam", "im-bab-1-kalam", "qn-bab-1-kalimah", "jd-bab-1-kata-isim", "bn-bab-1-tsulatsi-mujarrad", "bn-bab-4-rubai", "lm-bab-1-wazan-mujarrad"],
  "aj-naibul-fail-tawabi": ["aj-bab-5-fail", "aj-bab-7-tawabi", "qn-bab-4-isytighal-tanazu", "alf-bab-5-fail-tanazu", "jd-bab-3-fiil-taqsim", "lm-bab-4-ibdal-hamzah"],
  "aj-manshubat-tamyiz-ajlih": ["aj-bab-8-mafail", "qn-bab-5-mafail-hal", "jd-bab-6-manshubat", "lm-bab-2-mashdar"],
  "qur-iyyaka-nabudu": ["jb-bab-2-isnad-taqdim", "dj-bab-1-nazhm", "dj-bab-2-taqdim-takhir", "ab-bab-5-iltifat", "jz-bab-6-waqaf-ibtida"],
  "qur-isytaala-rasu": ["bw-bab-2-istiarah", "ab-bab-2-istiarah-tajassud", "bn-bab-3-mazid-2-3"],
  "qur-wasalil-qaryah": ["bw-bab-3-majaz-kinayah", "jb-bab-5-ijaz-ithnab", "ab-bab-3-majaz-aqli", "mq-bab-2-tashrif-afal"],
};

const verseLinks: [string, number, number, string][] = [
  ["ta-bab-1-nun-tanwin", 112, 4, "QS. Al-Ikhlas [112:4] (Idgham, Idzhar & Iqlab)"],
  ["ta-bab-2-ghunnah-mim", 105, 4, "QS. Al-Fil [105:4] (Ikhfa Syafawi تَرْمِيهِم بِحِجَارَةٍ)"],
  ["ta-bab-3-lam-al", 1, 7, "QS. Al-Fatihah [1:7] (Qamariyyah الْـمَغْضُوبِ vs Syamsiyyah الضَّالِّينَ)"],
  ["ta-bab-4-mitslain-mutaqaribain", 2, 256, "QS. Al-Baqarah [2:256] (Mutajanisain قَد تَّبَيَّنَ)"],
  ["ta-bab-5-pembagian-mad", 1, 2, "QS. Al-Fatihah [1:2] (Mad Thabi’i & Mad ‘Aridh)"],
  ["ta-bab-6-ahkam-mad", 2, 1, "QS. Al-Baqarah [2:1–5] (Mad Lazim Harfi المٓ, Muttashil & Munfashil)"],
  ["jz-bab-1-makharij", 1, 1, "QS. Al-Fatihah [1:1] (Latihan Makhraj بِسْمِ اللَّهِ)"],
  ["jz-bab-2-shifat-mutadhadah", 1, 6, "QS. Al-Fatihah [1:6] (Isti’la & Ithbaq pada الصِّرَاطَ)"],
  ["jz-bab-3-shifat-ghair", 112, 3, "QS. Al-Ikhlas [112:3] (Qalqalah لَمْ يَلِدْ وَلَمْ يُولَدْ)"],
  ["jz-bab-4-tafkhim-ra", 1, 1, "QS. Al-Fatihah [1:1–2] (Tarqiq بِسْمِ اللَّهِ vs Tafkhim الرَّحْمَٰنِ)"],
  ["jz-bab-5-dhad-zha-lahn", 1, 7, "QS. Al-Fatihah [1:7] (Praktek ض pada الضَّآلِّينَ)"],
  ["jz-bab-6-waqaf-ibtida", 2, 2, "QS. Al-Baqarah [2:2] (Waqaf Mu’anaqah ۛ رَيْبَ ۛ فِيهِ)"],
  ["hm-bab-1-istiazah-basmalah", 1, 1, "QS. Al-Fatihah [1:1] (Basmalah)"],
  ["hm-bab-2-qalqalah-ghunnah", 112, 1, "QS. Al-Ikhlas [112:1–4] (Qalqalah أَحَدْ، ٱلصَّمَدْ & لَمْ يَلِدْ وَلَمْ يُولَدْ)"],
  ["hm-bab-3-gharib-hafsh", 83, 14, "QS. Al-Muthaffifin [83:14] (Saktah بَلْۜ رَانَ)"],
  ["hm-bab-4-waqaf-tilawah", 2, 2, "QS. Al-Baqarah [2:2] (Tanda Waqaf Mu’anaqah ۛ)"],
  ["mf-bab-1-maratib-qiraah", 73, 4, "QS. Al-Muzzammil [73:4] (Perintah Tartil)"],
  ["mf-bab-2-iltiqa-nun-wiqayah", 1, 6, "QS. Al-Fatihah [1:6–7] (Hamzah Washal ٱهْدِنَا & وَلَا ٱلضَّآلِّينَ)"],
  ["mf-bab-3-rasm-uthmani", 2, 5, "QS. Al-Baqarah [2:5] (Sifr Mustadir & Alif Khanjariyah أُو۟لَـٰٓئِكَ)"],
  ["mf-bab-4-aqwas-sababain", 2, 13, "QS. Al-Baqarah [2:13] (Kombinasi Mad & Aqwas Sababain السُّفَهَآءُ)"],
];

// [chapter, baits, kept on the row (else in the side table)]
const baitPlaces: [string, number, boolean][] = [
  ["aj-bab-1-kalam", 2, false], ["aj-bab-3-alamat", 1, false],
  ["im-bab-1-kalam", 2, false], ["im-bab-2-irab-alamat", 1, false], ["im-bab-3-afal", 1, false],
  ["im-bab-4-marifah-mubtada", 1, false], ["im-bab-5-nawasikh-tawabi", 1, false], ["im-bab-6-mafail-idhafah", 1, false],
  ["mut-bab-4-ghairu-munsharif", 1, false],
  ["alf-bab-1-kalam-mabni", 4, false], ["alf-bab-2-fariyyah-taqdiri", 6, false], ["alf-bab-3-marifah", 4, false],
  ["alf-bab-4-mubtada-nawasikh", 4, false], ["alf-bab-5-fail-tanazu", 2, false], ["alf-bab-6-mafail-hal", 3, false],
  ["alf-bab-7-idhafah-tawabi", 2, false], ["alf-bab-8-irab-fiil", 3, false], ["ia-bab-6-fa-sababiyyah", 1, false],
  ["jb-bab-3-qashr", 1, false], ["dj-bab-1-nazhm", 1, false], ["ab-bab-2-istiarah-tajassud", 1, false],
  ["bn-bab-1-tsulatsi-mujarrad", 1, true], ["bn-bab-2-mazid-1", 1, true], ["mq-bab-1-muqaddimah", 1, true],
  ["iz-bab-1-dravo", 1, true], ["lm-bab-1-wazan-mujarrad", 1, true], ["ta-bab-1-nun-tanwin", 3, true],
  ["ta-bab-2-ghunnah-mim", 1, true], ["ta-bab-6-ahkam-mad", 2, true], ["jz-bab-1-makharij", 1, true],
  ["jz-bab-2-shifat-mutadhadah", 1, true], ["mf-bab-4-aqwas-sababain", 1, true],
];

const tagOrder = [
  "Dasar", "Al-Kalam", "I'rab", "Taqdiri", "Tanda Far'iyyah", "Asma'ul Khamsah", "Af'alul Khamsah", "Nashab Mudhari",
  "Fa'il", "Na'ibul Fa'il", "Nawasikh", "Kana wa Akhawatuha", "Tawabi'", "Na'at", "Badal", "Maf'ul Li-ajlih", "Zharaf",
  "Hal", "Tamyiz", "La Nafiyah lil Jinsi", "Idhafah", "Huruf Jar", "Nazham", "Ma'rifah", "Ma Kaffah", "Isim Maqshur",
  "Isim Manqush", "Mahalli", "Mutsanna", "Mamnu' minash Sharf", "Mahdzuf / Taqdir", "Isim Isyarah", "Hal Jumlah Ismiyyah",
  "Maf'ul Muthlaq", "Jazm Mudhari", "Turats", "Mabni", "Hadis", "Ilmu Bayan", "Tasybih", "Sastra Quran", "Isti'arah",
  "Majaz Mursal", "Ilmu Ma'ani", "Ilmu Badi'", "Balaghah", "Qashr", "An-Nazhm", "Sharaf", "Tsulatsi Mujarrad",
  "Tsulatsi Mazid", "I'lal", "Dravo Sharfi", "Tajwid", "Nun Sukun & Tanwin", "Ghunnah & Mim Sukun", "Alif Lam", "Idgham",
  "Mad Ashli", "Mad Far’i", "Makharijul Huruf", "Shifatul Huruf", "Qalqalah", "Tafkhim & Tarqiq", "Waqaf & Vorel",
  "Adab & Basmalah", "Bacaan Gharib", "Waqaf & Tilawah", "Maratib Qira’ah", "Rasm Uthmani & Vorel", "Rasm Uthmani",
];

const arabicLetter = /[\u0621-\u064A\u0671-\u06D3]/u;
const arabicMark = /[\u064B-\u0652\u0670]/u;
/** Every Arabic word of two letters or more carries at least one mark. */
function unmarkedWords(text: string): string[] {
  return text
    .split(/[\s\n.،,:;!?()«»"“”…\-–—]+/u)
    .filter((word) => [...word].filter((char) => arabicLetter.test(char)).length >= 2)
    .filter((word) => !arabicMark.test(word));
}
const placeholder = /\b(TODO|TBD|FIXME|lorem|ipsum|placeholder)\b|xxx|\?\?\?/iu;

describe("the catalogue", () => {
  it("holds the twenty books in their fixed order, levels, colours and chapter counts", () => {
    expect(kitabBooks.map((book) => [book.id, book.level, book.accentColor])).toEqual(
      catalogue.map(([id, level, , colour]) => [id, level, colour]),
    );
    expect(kitabBooks.map((book) => chaptersOfBook(book.id).length)).toEqual([10, 6, 6, 6, 8, 6, 5, 7, 5, 5, 5, 5, 5, 4, 4, 4, 6, 6, 4, 4]);
  });

  it.each(kitabBooks.map((book) => [book.id, book] as const))("%s has every field written", (_, book) => {
    for (const [field, value] of Object.entries(book)) {
      expect(value.trim(), field).not.toBe("");
      expect(value, field).not.toMatch(placeholder);
    }
    expect(book.accentColor).toMatch(/^#[0-9a-f]{6}$/u);
    expect(book.id).toMatch(/^[a-z]+(-[a-z]+)*$/u);
  });

  it.each([
    ["Ajurrumiyyah", "level-Ajurrumiyyah"],
    ["Referensi Lanjut", "level-Alfiyah"],
    ["Tajwid", "level-Tajwid"],
  ] as const)("styles the level %s as %s", (level, style) => {
    expect(levelStyleClass(level)).toBe(style);
  });
});

describe("the chapters", () => {
  it("are the 111 listed ids, in catalogue order, each book's orders running 1, 2, … as their ids say", () => {
    expect(kitabChapters.map((chapter) => chapter.id)).toEqual(expectedIds);
    expect(new Set(expectedIds).size).toBe(111);
    for (const chapter of kitabChapters) {
      const [, order] = /^[a-z]+-bab-(\d+)-/u.exec(chapter.id) ?? [];
      expect(chapter.order, chapter.id).toBe(Number(order));
      const [bookId, , prefix] = catalogue.find(([id]) => id === chapter.bookId) ?? [];
      expect(chapter.id.startsWith(`${prefix}-bab-`), chapter.id).toBe(true);
      expect(bookId).toBeDefined();
    }
  });

  it.each([
    ["syntaxPrimerChapters", syntaxPrimerChapters, 0, 4, 28],
    ["syntaxAdvancedChapters", syntaxAdvancedChapters, 4, 8, 26],
    ["rhetoricChapters", rhetoricChapters, 8, 12, 20],
    ["morphologyChapters", morphologyChapters, 12, 16, 17],
    ["tajwidChapters", tajwidChapters, 16, 20, 20],
  ] as const)("%s holds the rows of its four books", (_, table, from, to, rows) => {
    const books = catalogue.slice(from, to).map(([id]) => id);
    expect(table).toHaveLength(rows);
    expect(new Set(table.map((chapter) => chapter.bookId))).toEqual(new Set(books));
  });

  it("puts every sentence link where the catalogue of links says, and nowhere else", () => {
    const linked = Object.fromEntries(
      Object.entries(corpusLinks).flatMap(([sentence, chapters]) => chapters.map((id) => [id, sentence])),
    );
    expect(kitabChapters.map((chapter) => [chapter.id, chapter.linkedCorpusId])).toEqual(
      expectedIds.map((id) => [id, linked[id]]),
    );
    expect(Object.keys(corpusLinks).sort()).toEqual(grammarCorpus.map((sentence) => sentence.id).sort());
  });

  it("links the twenty tajwid chapters, and only they, to their verses", () => {
    const links = kitabChapters.filter((chapter) => chapter.linkedQuranRef !== undefined);
    expect(links.map((chapter) => [chapter.id, chapter.linkedQuranRef?.surahNumber, chapter.linkedQuranRef?.ayahNumber, chapter.linkedQuranRef?.label])).toEqual(verseLinks);
  });

  it("carries the 57 baits in their places, the first two of the Alfiyah's first chapter with a note", () => {
    const withBaits = kitabChapters.filter((chapter) => (chapter.baits?.length ?? 0) > 0);
    expect(withBaits.map((chapter) => [chapter.id, chapter.baits?.length])).toEqual(baitPlaces.map(([id, count]) => [id, count]));
    for (const [id, , onRow] of baitPlaces) {
      const row = allChapterRows.find((chapter) => chapter.id === id);
      expect(row?.baits !== undefined, id).toBe(onRow);
      expect(Object.hasOwn(chapterBaitRefs, id), id).toBe(!onRow);
    }
    expect(Object.keys(chapterBaitRefs)).toHaveLength(21);
    const notes = kitabChapters.flatMap((chapter) => (chapter.baits ?? []).filter((bait) => bait.note !== undefined).map(() => chapter.id));
    expect(notes).toEqual(["alf-bab-1-kalam-mabni", "alf-bab-1-kalam-mabni"]);
    expect(chapterById.get("alf-bab-1-kalam-mabni")?.baits?.slice(0, 2).every((bait) => bait.note)).toBe(true);
    expect(chapterById.get("ta-bab-1-nun-tanwin")?.baits?.map((bait) => bait.baitRef)).toEqual([
      "Tuhfatul Athfal Bait 6–8",
      "Tuhfatul Athfal Bait 11–13",
      "Tuhfatul Athfal Bait 15–17",
    ]);
  });

  it("uses the 71 tags in their order of first use, as often as the catalogue says", () => {
    const firstUse = [...new Set(kitabChapters.flatMap((chapter) => chapter.tags))];
    expect(firstUse).toEqual(tagOrder);
    const used = (tag: string) => kitabChapters.filter((chapter) => chapter.tags.includes(tag)).length;
    expect([used("Tajwid"), used("Sastra Quran"), used("Sharaf"), used("Mahalli"), used("Nawasikh"), used("Nazham")]).toEqual([20, 17, 17, 9, 8, 8]);
    expect(countBy(kitabChapters.map((chapter) => chapter.tags.length))).toEqual({ 1: 6, 2: 83, 3: 22 });
    for (const chapter of kitabChapters) expect(new Set(chapter.tags).size, chapter.id).toBe(chapter.tags.length);
  });

  it("states 260 key rules, one to five a chapter", () => {
    expect(countBy(kitabChapters.map((chapter) => chapter.keyRules.length))).toEqual({ 1: 10, 2: 65, 3: 28, 4: 4, 5: 4 });
    expect([
      chapterById.get("aj-bab-1-kalam")?.keyRules.length,
      chapterById.get("aj-bab-3-alamat")?.keyRules.length,
      chapterById.get("alf-bab-1-kalam-mabni")?.keyRules.length,
      chapterById.get("ta-bab-1-nun-tanwin")?.keyRules.length,
    ]).toEqual([3, 3, 2, 5]);
    expect(chapterById.get("aj-bab-3-alamat")?.quickFormula).toBe("Rafa'(4) · Nashab(5) · Jar(3) · Jazm(2)");
  });

  // A chapter whose quoted text is not its own book's words says on screen whose words they are.
  it.each<[string, string]>([
    ...["1-mabni", "2-khabar", "3-hamzah-inna", "4-naat-idhafah", "5-badal-taukid", "6-fa-sababiyyah"].map(
      (slug): [string, string] => [`ia-bab-${slug}`, "Bait Alfiyah Ibnu Malik yang disyarah Ibnu ‘Aqil dalam bab ini: "],
    ),
    ...["2-marifah-nakirah", "4-ghairu-munsharif", "5-nawasikh-mutammimah", "6-fadhlat"].map(
      (slug): [string, string] => [`mut-bab-${slug}`, "Lafaz asal Al-Ajurrumiyyah yang dijabarkan dalam bab ini: "],
    ),
    ["ab-bab-4-kinayah", "Asrarul Balaghah tidak memuat pasal tentang kinayah; Al-Jurjani membahasnya dalam kitabnya yang lain, Dala’ilul I‘jaz"],
    ["ab-bab-5-iltifat", "Asrarul Balaghah tidak memuat pasal tentang iltifat. Kutipan ini dari Al-Kasysyaf karya Az-Zamakhsyari"],
  ])("%s says whose words it quotes", (id, opening) => {
    expect(chapterById.get(id)?.translation.startsWith(opening)).toBe(true);
  });

  it("teaches the taukid of a khabar by the listener's state and mubtada'-khabar with an example of one reading", () => {
    const khabar = chapterById.get("bw-bab-4-khabar-insya")!;
    expect(khabar.keyRules[1]).toContain("thalabi untuk yang ragu, yang baik dikuatkan dengan satu penguat");
    expect(khabar.keyRules[1]).toContain("wajib dikuatkan dengan satu penguat atau lebih menurut kuat-lemahnya pengingkaran");
    const mubtada = chapterById.get("im-bab-4-marifah-mubtada")!.keyRules[1];
    expect(mubtada).toContain("seperti الْمُسْلِمُونَ صَادِقُونَ");
    expect(mubtada).toContain("الْكِتَابُ badal");
  });

  it.each([
    ["Bab", (chapter: KitabChapter) => chapter.bookId !== "alfiyah" && chapter.bookId !== "qawaidul-irab" && chapter.bookId !== "balaghah-wadhihah", /^Bab (\d+): \S/u],
    ["Alfiyah", (chapter: KitabChapter) => chapter.bookId === "alfiyah", /^Bait \d+–\d+: \S/u],
    ["Qawa'id", (chapter: KitabChapter) => chapter.bookId === "qawaidul-irab", /^Kaidah (1A|1B|2|3|4): \S/u],
    ["Balaghah Wadhihah", (chapter: KitabChapter) => chapter.bookId === "balaghah-wadhihah", /^(Ilmu Bayan [1-3]|Ilmu Ma'ani|Ilmu Badi'): \S/u],
  ] as const)("titles the %s chapters as their books do", (_, inBook, pattern) => {
    for (const chapter of kitabChapters.filter(inBook)) {
      expect(chapter.title, chapter.id).toMatch(pattern);
      // Only "Bab N" titles count chapters; the Qawa'id's rule numbers split the first rule in two.
      const number = /^Bab (\d+):/u.exec(chapter.title)?.[1];
      if (number !== undefined) expect(Number(number), chapter.id).toBe(chapter.order);
    }
  });

  it.each(kitabChapters.map((chapter) => [chapter.id, chapter] as const))("%s is written out, its Arabic vocalised", (_, chapter) => {
    const texts = [chapter.title, chapter.arabicTitle, chapter.matanArabic, chapter.translation, chapter.quickFormula, ...chapter.keyRules, ...chapter.tags];
    for (const bait of chapter.baits ?? []) texts.push(bait.baitRef, bait.arabic, bait.translation, ...(bait.note === undefined ? [] : [bait.note]));
    for (const text of texts) {
      expect(text.trim()).not.toBe("");
      expect(text).not.toMatch(placeholder);
    }
    expect(chapter.keyRules.length).toBeGreaterThanOrEqual(1);
    expect(chapter.keyRules.length).toBeLessThanOrEqual(5);
    expect(chapter.tags.length).toBeGreaterThanOrEqual(1);
    expect(chapter.tags.length).toBeLessThanOrEqual(3);
    for (const arabic of [chapter.arabicTitle, chapter.matanArabic, ...(chapter.baits ?? []).map((bait) => bait.arabic)]) {
      expect(arabic).toMatch(arabicLetter);
      expect(unmarkedWords(arabic), arabic).toEqual([]);
    }
  });
});

describe("the i'rab matrix", () => {
  it("shows its eleven cards in order, each example taken from its sentence", () => {
    expect(irabMatrixEntries.map((card) => [card.category, card.name, card.nameAr, card.linkedCorpusId])).toEqual([
      ["Marfuat", "Fa'il", "الفاعل", "mut-taqdiri-qadhi-fata"],
      ["Marfuat", "Na'ibul Fa'il", "نائب الفاعل", "aj-naibul-fail-tawabi"],
      ["Marfuat", "Mubtada' & Khabar", "المبتدأ والخبر", "aj-asmaul-khamsah"],
      ["Marfuat", "Ism Kana & Khabar Inna", "اسم كان وخبر إنّ", "aj-muslimun-sadiqun"],
      ["Manshubat", "Maf'ul Bih", "المفعول به", "turats-qullataini"],
      ["Manshubat", "Maf'ul Muthlaq", "المفعول المطلق", "alf-subhana-rabbiya"],
      ["Manshubat", "Hal", "الحال", "alf-la-taqrabu"],
      ["Manshubat", "Tamyiz & Maf'ul li-Ajlih", "التمييز والمفعول لأجله", "aj-manshubat-tamyiz-ajlih"],
      ["Makhfudhat", "Isim Majrur (Harf Jar)", "المجرور بالحرف", "mut-mamnu-masajida"],
      ["Makhfudhat", "Mudhaf Ilaih (Idhafah)", "المضاف إليه", "aj-asmaul-khamsah"],
      ["Fiil", "Mudhari' Manshub & Majzum", "نصب وجزم المضارع", "qur-afalul-khamsah"],
    ]);
    for (const card of irabMatrixEntries) {
      const sentence = grammarCorpus.find((candidate) => candidate.id === card.linkedCorpusId);
      expect(sentence?.arabic_full, card.name).toContain(card.exampleAr);
      expect(unmarkedWords(card.exampleAr)).toEqual([]);
      for (const text of [card.ruleSummary, card.exampleNote]) expect(text.trim()).not.toBe("");
    }
  });
});

describe("links from the rest of the system", () => {
  const named: [string, string][] = [
    ["ajurrumiyyah", "aj-bab-1-kalam"],
    ["bina-wal-asas", "bn-bab-1-tsulatsi-mujarrad"],
    ...["ta-bab-1-nun-tanwin", "ta-bab-2-ghunnah-mim", "ta-bab-3-lam-al", "ta-bab-5-pembagian-mad", "ta-bab-6-ahkam-mad"].map((id) => ["tuhfatul-athfal", id] as [string, string]),
    ["muqaddimah-jazariyyah", "jz-bab-3-shifat-ghair"],
    ["muqaddimah-jazariyyah", "jz-bab-4-tafkhim-ra"],
    ["hidayatul-mustafid", "hm-bab-2-qalqalah-ghunnah"],
    ["hidayatul-mustafid", "hm-bab-4-waqaf-tilawah"],
    ["al-mufid-tajwid", "mf-bab-3-rasm-uthmani"],
    ...["aj-bab-2-irab", "aj-bab-4-afal", "aj-bab-5-fail", "aj-bab-6-mubtada-nawasikh", "aj-bab-8-mafail", "aj-bab-9-hal-tamyiz-istitsna", "aj-bab-10-makhfudhat"].map((id) => ["ajurrumiyyah", id] as [string, string]),
    ...Object.values(tajwidRules).map((rule) => [rule.kitabRef.bookId, rule.kitabRef.chapterId] as [string, string]),
  ];
  const distinct = [...new Map(named.map((pair) => [pair.join(" "), pair])).values()];
  it.each(distinct)("%s holds %s", (bookId, chapterId) => {
    expect(chapterById.get(chapterId)?.bookId).toBe(bookId);
  });
});

describe("resolving the baits", () => {
  const row = (id: string, baits?: KitabChapter["baits"]): KitabChapter => ({
    id, bookId: "b", order: 1, title: "t", arabicTitle: "ت", matanArabic: "م", translation: "t", keyRules: ["k"], quickFormula: "f", tags: ["x"], ...(baits === undefined ? {} : { baits }),
  });
  const side = { "x-bab-1-a": [{ baitRef: "side", arabic: "بَ", translation: "t" }], "x-bab-9-gone": [{ baitRef: "orphan", arabic: "بَ", translation: "t" }] };
  it.each([
    ["takes the side table's list for a row without its own", row("x-bab-1-a"), ["side"]],
    ["keeps a row's own list over the side table's", row("x-bab-1-a", [{ baitRef: "own", arabic: "بَ", translation: "t" }]), ["own"]],
    ["keeps an own empty list empty", row("x-bab-1-a", []), []],
    ["leaves a row without any list without baits", row("x-bab-2-b"), undefined],
  ] as const)("%s", (_, input, refs) => {
    const [resolved] = resolveChapterBaits([input], side);
    expect(resolved.baits?.map((bait) => bait.baitRef)).toEqual(refs);
  });
});
