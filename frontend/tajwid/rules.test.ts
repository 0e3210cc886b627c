import { analyseTajwid, type TajwidCategoryId } from "./index";

/** Maddah above, written as its own mark (the Uthmani text never uses the precomposed آ). */
const MADDAH = "\u0653";

type RuleRow = [
  test: number,
  text: string,
  ruleName: string,
  category: TajwidCategoryId,
  clusterIndices: number[],
  snippetAr: string,
  chapterId: string,
  explanation: string,
];

function onlyMatch(text: string) {
  const { matches } = analyseTajwid(text);
  expect(matches).toHaveLength(1);
  return matches[0];
}

function expectRow([, text, ruleName, category, clusterIndices, snippetAr, chapterId, explanation]: RuleRow) {
  const match = onlyMatch(text);
  expect(match.ruleName).toBe(ruleName);
  expect(match.category).toBe(category);
  expect(match.clusterIndices).toEqual(clusterIndices);
  expect(match.snippetAr).toBe(snippetAr);
  expect(match.kitabRef.chapterId).toBe(chapterId);
  expect(match.explanation).toBe(explanation);
}

describe("the rule tests, each on the smallest text that fires it", () => {
  it.each<RuleRow>([
    [1, "ا۟", "Sifr Mustadir (Huruf Tidak Dibaca)", "tafkhim_tarqiq", [0], "ا۟", "mf-bab-3-rasm-uthmani",
      "Lingkaran bulat kecil (۟) di atas huruf \"ا\" menandakan huruf tersebut hanya tertulis dalam Rasm Uthmani namun tidak dibaca baik saat washal maupun waqaf."],
    [2, "ا۠", "Sifr Mustathil (Alif Dibaca Saat Waqaf)", "tafkhim_tarqiq", [0], "ا۠", "mf-bab-3-rasm-uthmani",
      "Bulatan lonjong tegak (۠) di atas Alif pada \"ا۠\" menandakan Alif tidak dibaca panjang jika disambung (washal), namun dibaca panjang 2 harakat jika berhenti (waqaf)."],
    [3, "ٱللَّهُ", "Lam Jalalah Tafkhim (Tebal)", "tafkhim_tarqiq", [0, 1, 2, 3], "ٱللَّهُ", "jz-bab-4-tafkhim-ra",
      "Lam pada Lafzhul Jalalah \"ٱللَّهُ\" didahului Fathah/Dhammah atau berada di awal bacaan, maka dibaca tebal (Tafkhim)."],
    [4, "ٱلْحَ", "Alif Lam Qamariyyah (Idzhar Qamari)", "lam_tarif", [0, 1], "ٱلْحَ", "ta-bab-3-lam-al",
      "Lam Ta’rif bertanda sukun bertemu huruf Qamariyyah \"ح\" pada \"ٱلْحَ\", sehingga bunyi Lam terbaca jelas."],
    [5, "ٱلشَّ", "Alif Lam Syamsiyyah (Idgham Syamsi)", "lam_tarif", [0, 1, 2], "ٱلشَّ", "ta-bab-3-lam-al",
      "Lam Ta’rif tidak berharakat dan langsung melebur (idgham) ke huruf Syamsiyyah \"ش\" yang bertasydid pada \"ٱلشَّ\"."],
    [6, "إِنَّ", "Ghunnah Musyaddadah (Nun Tasydid)", "ghunnah", [1], "إِنَّ", "ta-bab-2-ghunnah-mim",
      "Huruf \"نّ\" bertasydid pada kata \"إِنَّ\" wajib dibaca dengan dengung (ghunnah) sempurna sepanjang 2 harakat."],
    [7, "بًا", "Mad ‘Iwadh (Waqaf Tanwin Fathah)", "mad_ringan", [0, 1], "بًا", "hm-bab-4-waqaf-tilawah",
      "Tanwin fathatain pada akhir ayat \"بًا\" diganti menjadi bacaan mad 2 harakat (tidak dibaca bunyi \"n\") apabila berhenti (waqaf)."],
    [8, "نۢبَت", "Iqlab", "iqlab", [0], "نۢبَت", "ta-bab-1-nun-tanwin",
      "Nun sukun/tanwin bertemu huruf Ba' (ب) pada \"نۢبَت\", ditandai Mim kecil (ۢ) sehingga dibaca menyerupai Mim samar disertai dengung 2 harakat."],
    [9, "نبَت", "Iqlab", "iqlab", [0], "نبَت", "ta-bab-1-nun-tanwin",
      "Nun sukun bertemu huruf Ba’ (ب) pada \"نبَت\", sehingga berubah menjadi bunyi Mim samar dengan dengung 2 harakat."],
    [10, "نْح", "Idzhar Halqi", "idzhar", [0], "نْح", "ta-bab-1-nun-tanwin",
      "Nun sukun bertemu huruf tenggorokan (Halqi) \"ح\" pada \"نْح\", wajib dibaca terang dan jelas."],
    [11, "نْي", "Idzhar Muthlaq (Pengecualian Idgham)", "idzhar", [0], "نْي", "ta-bab-1-nun-tanwin",
      "Nun sukun bertemu \"ي\" dalam satu kata (\"نْي\"), sehingga tidak boleh diidghamkan melainkan dibaca jelas (Idzhar Muthlaq)."],
    [12, "ن مَّ", "Idgham Bighunnah", "idgham_ghunnah", [0, 2], "ن مَّ", "ta-bab-1-nun-tanwin",
      "Nun sukun bertemu huruf \"م\" pada \"ن مَّ\", melebur ke huruf berikutnya disertai dengung 2 harakat."],
    [13, "ن لَّ", "Idgham Bilaghunnah", "idgham_bila", [0, 2], "ن لَّ", "ta-bab-1-nun-tanwin",
      "Nun sukun bertemu huruf \"ل\" pada \"ن لَّ\", melebur sempurna tanpa suara dengung."],
    [14, "نت", "Ikhfa Haqiqi", "ikhfa", [0], "نت", "ta-bab-1-nun-tanwin",
      "Nun sukun bertemu huruf Ikhfa \"ت\" pada \"نت\", dibaca samar antara Idzhar dan Idgham disertai dengung 2 harakat."],
    [15, "م بَت", "Ikhfa Syafawi", "ikhfa", [0], "م بَت", "ta-bab-2-ghunnah-mim",
      "Mim sukun bertemu huruf Ba’ (ب) pada \"م بَت\", dibaca samar di bibir disertai dengung 2 harakat."],
    [16, "م مَّ", "Idgham Mimi (Mutamatsilain)", "idgham_ghunnah", [0, 2], "م مَّ", "ta-bab-2-ghunnah-mim",
      "Mim sukun bertemu Mim berharakat pada \"م مَّ\", melebur menjadi satu Mim bertasydid dengan dengung 2 harakat."],
    [17, "مْ ي", "Idzhar Syafawi", "idzhar", [0], "مْ ي", "ta-bab-2-ghunnah-mim",
      "Mim sukun bertemu huruf \"ي\" (selain م dan ب) pada \"مْ ي\", dibaca jelas tanpa dengung panjang (terutama lebih ditekankan saat bertemu و atau ف)."],
    [18, "دْ", "Qalqalah Kubra", "qalqalah", [0], "دْ", "jz-bab-3-shifat-ghair",
      "Huruf Qalqalah \"دْ\" bersukun di akhir kata \"دْ\" — memantul lebih kuat terutama jika berhenti (waqaf)."],
    [19, "دُ", "Qalqalah Kubra (Waqaf)", "qalqalah", [0], "دُ", "hm-bab-2-qalqalah-ghunnah",
      "Huruf Qalqalah \"د\" di akhir ayat \"دُ\" menjadi sukun saat berhenti (waqaf), sehingga wajib dipantulkan."],
    [20, `ا${MADDAH}لِّ`, "Mad Lazim Mutsaqqal Kilmi", "mad_panjang", [0], `ا${MADDAH}لِّ`, "ta-bab-6-ahkam-mad",
      `Huruf mad bertemu huruf bertasydid ("لّ") dalam satu kata "ا${MADDAH}لِّ" — wajib dipanjangkan 6 harakat.`],
    [21, `ل${MADDAH}`, "Mad Lazim Harfi (Fawatihus Suwar)", "mad_panjang", [0], `ل${MADDAH}`, "ta-bab-6-ahkam-mad",
      `Huruf pembuka surah (Fawatihus Suwar) pada "ل${MADDAH}" bertanda maddah (~), dibaca 6 harakat sesuai nama huruf hijaiyahnya.`],
    [22, `جَا${MADDAH}ءَ`, "Mad Wajib Muttashil", "mad_panjang", [1], `جَا${MADDAH}ءَ`, "ta-bab-6-ahkam-mad",
      `Huruf mad bertemu Hamzah (ء) dalam satu kata "جَا${MADDAH}ءَ" — wajib dipanjangkan 4–5 harakat.`],
    [23, `مَا${MADDAH} أَ`, "Mad Jaiz Munfashil", "mad_panjang", [1], `مَا${MADDAH} أَ`, "ta-bab-6-ahkam-mad",
      `Huruf mad di akhir kata "مَا${MADDAH}" bertemu Hamzah (أ) di awal kata "أَ" — dibaca 4–5 harakat (boleh 2 di jalur Qashr).`],
    [24, `مَا${MADDAH} ت`, "Mad Far’i (Bertanda Maddah)", "mad_panjang", [1], `مَا${MADDAH}`, "ta-bab-6-ahkam-mad",
      `Huruf mad bertanda Maddah (~) pada "مَا${MADDAH}" dipanjangkan melebihi kadar Mad Thabi’i.`],
    [25, "هُۥ ت", "Mad Shilah Qashirah", "mad_ringan", [0], "هُۥ", "ta-bab-5-pembagian-mad",
      "Ha’ dhamir berharakat dhammah/kasrah di antara dua huruf hidup pada \"هُۥ\" dibaca panjang 2 harakat saat washal."],
    [26, "مَا", "Mad Thabi’i (Mad Ashli)", "mad_ringan", [0, 1], "مَا", "ta-bab-5-pembagian-mad",
      "Huruf mad (ا / و / ي / ٰ) pada \"مَا\" dibaca panjang 2 harakat tanpa sebab Hamzah atau Sukun."],
  ])("test %i on %s", (...row) => expectRow(row));
});

describe("the other outcome of the tests that choose between two names", () => {
  it.each<RuleRow>([
    [3, "لِلَّهِ", "Lam Jalalah Tarqiq (Tipis)", "tafkhim_tarqiq", [0, 1, 2], "لِلَّهِ", "jz-bab-4-tafkhim-ra",
      "Lam pada Lafzhul Jalalah \"لِلَّهِ\" didahului harakat Kasrah, maka wajib dibaca tipis (Tarqiq)."],
    [6, "ثُمَّ", "Ghunnah Musyaddadah (Mim Tasydid)", "ghunnah", [1], "ثُمَّ", "ta-bab-2-ghunnah-mim",
      "Huruf \"مّ\" bertasydid pada kata \"ثُمَّ\" wajib dibaca dengan dengung (ghunnah) sempurna sepanjang 2 harakat."],
    [8, "نۢ", "Iqlab (Saat Washal ke ب)", "iqlab", [0], "نۢ", "ta-bab-1-nun-tanwin",
      "Tanda Mim kecil (ۢ) pada akhir ayat \"نۢ\" menandakan hukum Iqlab apabila bacaan disambung (washal) ke Basmalah / huruf Ba' berikutnya."],
    [18, "دْت", "Qalqalah Shughra", "qalqalah", [0], "دْت", "jz-bab-3-shifat-ghair",
      "Huruf Qalqalah \"دْ\" bersukun asli di tengah kata \"دْت\" — dibaca memantul ringan."],
    [19, "دُّ", "Qalqalah Akbar (Waqaf Tasydid)", "qalqalah", [0], "دُّ", "hm-bab-2-qalqalah-ghunnah",
      "Huruf Qalqalah \"د\" di akhir ayat \"دُّ\" menjadi sukun saat berhenti (waqaf), sehingga wajib dipantulkan dengan penekanan tasydid (Qalqalah Akbar)."],
    [23, `هُۥ${MADDAH} أَ`, "Mad Shilah Thawilah", "mad_panjang", [0], `هُۥ${MADDAH} أَ`, "ta-bab-6-ahkam-mad",
      `Ha’ dhamir bersambung dengan Mad Shilah bertemu Hamzah di awal kata berikutnya ("هُۥ${MADDAH} أَ") — dibaca 4–5 harakat.`],
    [26, "حِيمِ", "Mad ‘Aridh Lissukun (Akhir Ayat)", "mad_ringan", [0, 1], "حِيمِ", "ta-bab-6-ahkam-mad",
      "Huruf mad bertemu huruf akhir ayat yang disukunkan karena waqaf pada \"حِيمِ\" — boleh dibaca 2, 4, atau 6 harakat saat berhenti."],
    [26, "مَٰ", "Mad Thabi’i (Mad Ashli)", "mad_ringan", [0], "مَٰ", "ta-bab-5-pembagian-mad",
      "Huruf mad (ا / و / ي / ٰ) pada \"مَٰ\" dibaca panjang 2 harakat tanpa sebab Hamzah atau Sukun."],
  ])("test %i on %s", (...row) => expectRow(row));
});

/** A match as [ruleName, tokenIndex, clusterIndices]. */
type Found = [string, number, number[]];

function found(text: string): Found[] {
  return analyseTajwid(text).matches.map((m) => [m.ruleName, m.tokenIndex, [...m.clusterIndices]]);
}

describe("worked examples", () => {
  it.each<[string, string, Found[]]>([
    ["the name of God at the start is thick, over the whole word", "ٱللَّهُ",
      [["Lam Jalalah Tafkhim (Tebal)", 1, [0, 1, 2, 3]]]],
    ["after a mim with kasra it is thin", "بِسْمِ ٱللَّهِ",
      [["Lam Jalalah Tarqiq (Tipis)", 2, [4, 5, 6, 7]]]],
    ["with its preposition written on it is thin whatever precedes", "قَالَ لِلَّهِ",
      [["Mad Thabi’i (Mad Ashli)", 1, [0, 1]], ["Lam Jalalah Tarqiq (Tipis)", 2, [4, 5, 6]]]],
    ["with a conjunction written on, the name of God still, and no article", "وَٱللَّهُ",
      [["Lam Jalalah Tafkhim (Tebal)", 1, [0, 1, 2, 3, 4]]]],
    ["no article in ٱلَّذِينَ", "ٱلَّذِينَ",
      [["Mad ‘Aridh Lissukun (Akhir Ayat)", 1, [2, 3]]]],
    ["the article fires once per word", "ٱلْقَالْمَ",
      [["Alif Lam Qamariyyah (Idzhar Qamari)", 1, [0, 1]], ["Mad Thabi’i (Mad Ashli)", 1, [2, 3]]]],
    ["an alif-lam fitting neither case leaves the word open for a later alif", "ٱلِكَالْمَ",
      [["Alif Lam Qamariyyah (Idzhar Qamari)", 1, [3, 4]], ["Mad Thabi’i (Mad Ashli)", 1, [2, 3]]]],
    ["a doubled mim after a nun sakin: idgham over both, no ghunnah", "مِن مَّا",
      [["Idgham Bighunnah", 1, [1, 3]], ["Mad Thabi’i (Mad Ashli)", 2, [3, 4]]]],
    ["a doubled nun after a tanwin: no ghunnah", "خَيْرٌ نَّ",
      [["Idgham Bighunnah", 1, [2, 4]]]],
    ["a doubled nun after a vowel", "إِنَّ",
      [["Ghunnah Musyaddadah (Nun Tasydid)", 1, [1]]]],
    ["fathatan and its alif ending the text: Mad ‘Iwadh only", "عَلِيمًا",
      [["Mad Thabi’i (Mad Ashli)", 1, [1, 2]], ["Mad ‘Iwadh (Waqaf Tanwin Fathah)", 1, [3, 4]]]],
    ["the same pair inside the text reads past the alif", "عَلِيمًا حَ",
      [["Mad Thabi’i (Mad Ashli)", 1, [1, 2]], ["Idzhar Halqi", 1, [3, 4]]]],
    ["tanwin before an alif wasla", "رَجُلٌ ٱسْ", []],
    ["the small meem gives iqlab even before an alif wasla", "مِنۢ ٱ",
      [["Iqlab (Saat Washal ke ب)", 1, [1]]]],
    ["nun sakin before ya in one word", "دُنْيَا",
      [["Idzhar Muthlaq (Pengecualian Idgham)", 1, [1]], ["Mad Thabi’i (Mad Ashli)", 1, [2, 3]]]],
    ["nun sakin before ra in one word", "نْرَ", []],
    ["nun sakin before lam in the next word", "مِنْ لَ", [["Idgham Bilaghunnah", 1, [1]]]],
    ["mim without a written sukun before another letter", "م ت", []],
    ["a long ya ending the text before its last letter", "ٱلرَّحِيمِ",
      [["Alif Lam Syamsiyyah (Idgham Syamsi)", 1, [0, 1, 2]], ["Mad ‘Aridh Lissukun (Akhir Ayat)", 1, [3, 4]]]],
    ["the same word inside the text", "ٱلرَّحِيمِ رَ",
      [["Alif Lam Syamsiyyah (Idgham Syamsi)", 1, [0, 1, 2]], ["Mad Thabi’i (Mad Ashli)", 1, [3, 4]]]],
    ["a maddah letter gets one lengthening and no short silah", `لَهُۥ${MADDAH} ت`,
      [["Mad Far’i (Bertanda Maddah)", 1, [1]]]],
    ["lam yalid", "لَمْ يَلِدْ وَلَمْ يُولَدْ",
      [["Idzhar Syafawi", 1, [1]], ["Qalqalah Kubra", 2, [5]], ["Idzhar Syafawi", 3, [9]],
        ["Mad Thabi’i (Mad Ashli)", 4, [11, 12]], ["Qalqalah Kubra", 4, [14]]]],
    // The final dal with dammatan is read with sukun in pause.
    ["wa lam yakun", "وَلَمْ يَكُنْ لَهُ كُفُوًا أَحَدٌ",
      [["Idzhar Syafawi", 1, [2]], ["Idgham Bilaghunnah", 2, [6]], ["Idzhar Halqi", 4, [13, 14]],
        ["Qalqalah Kubra (Waqaf)", 5, [18]]]],
    ["plain alifs: the article's alif takes a Mad Thabi’i across words", "اهْدِنَا الصِّرَاطَ الْمُسْتَقِيمَ",
      [["Mad Thabi’i (Mad Ashli)", 1, [3, 4]], ["Alif Lam Syamsiyyah (Idgham Syamsi)", 2, [6, 7, 8]],
        ["Mad Thabi’i (Mad Ashli)", 2, [9, 10]], ["Alif Lam Qamariyyah (Idzhar Qamari)", 3, [13, 14]],
        ["Mad Thabi’i (Mad Ashli)", 3, [11, 13]], ["Mad ‘Aridh Lissukun (Akhir Ayat)", 3, [18, 19]]]],
  ])("%s", (_, text, expected) => {
    expect(found(text)).toEqual(expected);
  });
});

/** The one match of the row's rule among those the text gives. */
function expectOutcome([, text, ruleName, category, clusterIndices, snippetAr, chapterId, explanation]: RuleRow) {
  const named = analyseTajwid(text).matches.filter((m) => m.ruleName === ruleName);
  expect(named).toHaveLength(1);
  const [match] = named;
  expect(match.category).toBe(category);
  expect(match.clusterIndices).toEqual(clusterIndices);
  expect(match.snippetAr).toBe(snippetAr);
  expect(match.kitabRef.chapterId).toBe(chapterId);
  expect(match.explanation).toBe(explanation);
}

describe("the outcomes added for Hafs, the pause and the Uthmani spelling", () => {
  it.each<RuleRow>([
    [1, "ٱلصَّلَوٰةَ", "Wau Rasm (Tidak Dibaca)", "tafkhim_tarqiq", [4], "ٱلصَّلَوٰةَ", "mf-bab-3-rasm-uthmani",
      "Huruf Wau pada \"ٱلصَّلَوٰةَ\" hanya tertulis dalam Rasm Uthmani sebagai ganti Alif dan tidak dibaca, baik saat washal maupun waqaf; yang dibaca panjang adalah Alif kecil (ٰ) di atasnya."],
    [12, "نٓ وَٱلْقَلَمِ", "Idzhar (Fawatihus Suwar)", "idzhar", [0], "نٓ وَٱلْقَلَمِ", "hm-bab-3-gharib-hafsh",
      "Nun sukun di akhir nama huruf \"نٓ\" bertemu huruf \"و\" pada \"نٓ وَٱلْقَلَمِ\"; dalam riwayat Hafsh dibaca jelas (Idzhar), tidak diidghamkan."],
    [12, "مَنْ رَاقٍ", "Idzhar (Saktah)", "idzhar", [1], "مَنْ رَاقٍ", "hm-bab-3-gharib-hafsh",
      "Pada \"مَنْ رَاقٍ\" riwayat Hafsh membaca Saktah (berhenti sejenak tanpa mengambil napas) sesudah Nun sukun, sehingga Nun dibaca jelas dan tidak diidghamkan ke huruf \"ر\"."],
    [20, "ءَآلْـَٰٔنَ", "Mad Lazim Mukhaffaf Kilmi", "mad_panjang", [1], "ءَآلْـَٰٔنَ", "ta-bab-6-ahkam-mad",
      "Huruf mad bertemu huruf bersukun asli (\"لْ\") dalam satu kata \"ءَآلْـَٰٔنَ\" — wajib dipanjangkan 6 harakat."],
    [23, "لِتَشْقَىٰٓ", "Mad Jaiz Munfashil (Saat Washal)", "mad_panjang", [4], "لِتَشْقَىٰٓ", "ta-bab-6-ahkam-mad",
      "Huruf mad bertanda Maddah (~) di akhir ayat \"لِتَشْقَىٰٓ\" dibaca 4–5 harakat (boleh 2 di jalur Qashr) apabila bacaan disambung (washal) ke Hamzah di awal ayat berikutnya; jika berhenti (waqaf), dibaca 2 harakat."],
    [26, "قُرَيْشٍ", "Mad Lin (Akhir Ayat)", "mad_ringan", [1, 2], "قُرَيْشٍ", "ta-bab-5-pembagian-mad",
      "Huruf Lin \"يْ\" sesudah Fathah bertemu huruf akhir ayat yang disukunkan karena waqaf pada \"قُرَيْشٍ\" — boleh dibaca 2, 4, atau 6 harakat saat berhenti; saat washal tidak dipanjangkan."],
  ])("test %i on %s", (...row) => expectOutcome(row));
});

// Each fault was found over the whole Quran; the texts are the ayahs' own words.
describe("faults a teacher would not sign", () => {
  it.each<[string, string, Found[]]>([
    ["tanwin read past its alif merges into the doubled mim: no ghunnah of its own (2:5)", "هُدًى مِّن رَّبِّهِمْ",
      [["Idgham Bighunnah", 1, [1, 2, 4]], ["Idgham Bilaghunnah", 2, [5, 7]]]],
    ["the same past a written alif into a doubled nun (2:100)", "عَٰهَدُوا۟ عَهْدًا نَّبَذَهُۥ",
      [["Mad Thabi’i (Mad Ashli)", 1, [0]], ["Mad Thabi’i (Mad Ashli)", 1, [2, 3]], ["Sifr Mustadir (Huruf Tidak Dibaca)", 1, [4]], ["Idgham Bighunnah", 2, [8, 9, 11]]]],
    ["a doubled letter opening the ayah is read single when starting there (2:105)", "مَّا يَوَدُّ ٱلَّذِينَ",
      [["Mad Thabi’i (Mad Ashli)", 1, [0, 1]], ["Mad ‘Aridh Lissukun (Akhir Ayat)", 3, [9, 10]]]],
    ["the same with a nun (17:47)", "نَّحْنُ أَعْلَمُ",
      []],
    ["the ya of the call written joined: Munfashil (2:21)", "يَٰٓأَيُّهَا ٱلنَّاسُ",
      [["Mad Jaiz Munfashil", 1, [0]], ["Alif Lam Syamsiyyah (Idgham Syamsi)", 2, [6, 7, 8]], ["Ghunnah Musyaddadah (Nun Tasydid)", 2, [8]], ["Mad ‘Aridh Lissukun (Akhir Ayat)", 2, [8, 9]]]],
    ["the ha of attention, and the first madd of هَٰٓؤُلَآءِ; the second stays Muttashil (3:66)", "هَٰٓأَنتُمْ هَٰٓؤُلَآءِ",
      [["Mad Jaiz Munfashil", 1, [0]], ["Ikhfa Haqiqi", 1, [2]], ["Idzhar Syafawi", 1, [4]], ["Mad Jaiz Munfashil", 2, [6]], ["Mad Wajib Muttashil", 2, [9]]]],
    ["a hamza on a tatweel makes the madd before it Muttashil (2:81)", "خَطِيٓـَٔتُهُۥ فَأُو۟لَٰٓئِكَ",
      [["Mad Wajib Muttashil", 1, [2]], ["Mad Shilah Qashirah", 1, [5]], ["Sifr Mustadir (Huruf Tidak Dibaca)", 2, [9]], ["Mad Wajib Muttashil", 2, [10]]]],
    ["and after the joined ya of the call, Munfashil (7:19)", "وَيَٰٓـَٔادَمُ ٱسْكُنْ",
      [["Mad Jaiz Munfashil", 1, [1]], ["Mad Thabi’i (Mad Ashli)", 1, [2, 3]]]],
    ["the silah of the ayah's last word falls away in the pause (74:55)", "فَمَن شَآءَ ذَكَرَهُۥ",
      [["Ikhfa Haqiqi", 1, [2]], ["Mad Wajib Muttashil", 2, [5]]]],
    ["and so does one carrying a maddah (75:16)", "لِسَانَكَ لِتَعْجَلَ بِهِۦٓ",
      [["Mad Thabi’i (Mad Ashli)", 1, [1, 2]]]],
    ["a waw or ya sakin after fatha before the pause: Mad Lin (106:1)", "لِإِيلَٰفِ قُرَيْشٍ",
      [["Mad Thabi’i (Mad Ashli)", 1, [1, 2]], ["Mad Thabi’i (Mad Ashli)", 1, [3]], ["Mad Lin (Akhir Ayat)", 2, [7, 8]]]],
    ["the same with a waw (106:4)", "مِّنْ خَوْفٍۭ",
      [["Idzhar Halqi", 1, [1]], ["Mad Lin (Akhir Ayat)", 2, [3, 4]]]],
    ["a maddah letter ending the ayah carries its washal condition (20:2)", "لِتَشْقَىٰٓ",
      [["Mad Jaiz Munfashil (Saat Washal)", 1, [4]]]],
    ["a final qalqalah letter written without a mark (94:8)", "وَإِلَىٰ رَبِّكَ فَٱرْغَب",
      [["Mad Thabi’i (Mad Ashli)", 1, [3]], ["Qalqalah Kubra", 3, [13]]]],
    ["the name of God after bi-: thin (2:8)", "ءَامَنَّا بِٱللَّهِ",
      [["Mad Thabi’i (Mad Ashli)", 1, [0, 1]], ["Ghunnah Musyaddadah (Nun Tasydid)", 1, [3]], ["Mad Thabi’i (Mad Ashli)", 1, [3, 4]], ["Lam Jalalah Tarqiq (Tipis)", 2, [6, 7, 8, 9, 10]]]],
    ["after the ta of the oath: thick (12:73)", "قَالُوا۟ تَٱللَّهِ",
      [["Mad Thabi’i (Mad Ashli)", 1, [0, 1]], ["Mad Thabi’i (Mad Ashli)", 1, [2, 3]], ["Sifr Mustadir (Huruf Tidak Dibaca)", 1, [4]], ["Lam Jalalah Tafkhim (Tebal)", 2, [6, 7, 8, 9, 10]]]],
    ["after fa-li-: thin (6:149)", "قُلْ فَلِلَّهِ",
      [["Lam Jalalah Tarqiq (Tipis)", 2, [3, 4, 5, 6]]]],
    ["ٱللَّهُمَّ takes its ruling from the vowel before it (3:26)", "قُلِ ٱللَّهُمَّ مَٰلِكَ",
      [["Lam Jalalah Tarqiq (Tipis)", 2, [3, 4, 5, 6, 7]], ["Ghunnah Musyaddadah (Mim Tasydid)", 2, [7]], ["Mad Thabi’i (Mad Ashli)", 3, [9]]]],
    ["the article's lam after li-: Syamsiyyah (2:125)", "بَيْتِىَ لِلطَّآئِفِينَ",
      [["Alif Lam Syamsiyyah (Idgham Syamsi)", 2, [6, 7]], ["Mad Wajib Muttashil", 2, [8]], ["Mad ‘Aridh Lissukun (Akhir Ayat)", 2, [10, 11]]]],
    ["and Qamariyyah (2:24)", "أُعِدَّتْ لِلْكَٰفِرِينَ",
      [["Alif Lam Qamariyyah (Idzhar Qamari)", 2, [6]], ["Mad Thabi’i (Mad Ashli)", 2, [7]], ["Mad ‘Aridh Lissukun (Akhir Ayat)", 2, [9, 10]]]],
    ["and Syamsiyyah on لِلنَّاسِ (2:83)", "لِلنَّاسِ حُسْنًا",
      [["Alif Lam Syamsiyyah (Idgham Syamsi)", 1, [1, 2]], ["Ghunnah Musyaddadah (Nun Tasydid)", 1, [2]], ["Mad Thabi’i (Mad Ashli)", 1, [2, 3]], ["Mad ‘Iwadh (Waqaf Tanwin Fathah)", 2, [8, 9]]]],
    ["the nun of نٓ before the waw: izhar (68:1)", "نٓ وَٱلْقَلَمِ",
      [["Idzhar (Fawatihus Suwar)", 1, [0]], ["Mad Lazim Harfi (Fawatihus Suwar)", 1, [0]], ["Alif Lam Qamariyyah (Idzhar Qamari)", 2, [3, 4]]]],
    ["the sakt after مَنْ: no idgham (75:27)", "وَقِيلَ مَنْ رَاقٍ",
      [["Mad Thabi’i (Mad Ashli)", 1, [1, 2]], ["Idzhar (Saktah)", 2, [6]], ["Mad ‘Aridh Lissukun (Akhir Ayat)", 3, [8, 9]], ["Qalqalah Kubra (Waqaf)", 3, [10]]]],
    ["the small high noon: a nun sakin hidden before the jim (21:88)", "وَكَذَٰلِكَ نُۨجِى",
      [["Mad Thabi’i (Mad Ashli)", 1, [2]], ["Ikhfa Haqiqi", 2, [6]], ["Mad Thabi’i (Mad Ashli)", 2, [7, 8]]]],
    ["ءَآ before the merged article: Mad Lazim Mutsaqqal (6:143)", "قُلْ ءَآلذَّكَرَيْنِ حَرَّمَ",
      [["Alif Lam Syamsiyyah (Idgham Syamsi)", 2, [4, 5, 6]], ["Mad Lazim Mutsaqqal Kilmi", 2, [4]]]],
    ["ءَآ before the article's lam sakin: Mad Lazim Mukhaffaf (10:51)", "بِهِۦٓ ءَآلْـَٰٔنَ وَقَدْ",
      [["Mad Shilah Thawilah", 1, [1]], ["Alif Lam Qamariyyah (Idzhar Qamari)", 2, [4, 5]], ["Mad Lazim Mukhaffaf Kilmi", 2, [4]], ["Mad Thabi’i (Mad Ashli)", 2, [6]], ["Qalqalah Kubra", 3, [11]]]],
    ["ءَآللَّهُ: Mad Lazim, and the name of God thick after it (10:59)", "قُلْ ءَآللَّهُ أَذِنَ",
      [["Lam Jalalah Tafkhim (Tebal)", 2, [3, 4, 5, 6, 7]], ["Mad Lazim Mutsaqqal Kilmi", 2, [4]]]],
    ["a small yeh with its own vowel is a consonant (7:196)", "إِنَّ وَلِۦِّىَ ٱللَّهُ",
      [["Ghunnah Musyaddadah (Nun Tasydid)", 1, [1]], ["Lam Jalalah Tafkhim (Tebal)", 3, [7, 8, 9, 10]]]],
    ["the same after a ha sakin (25:49)", "لِّنُحْۦِىَ بِهِۦ بَلْدَةً",
      [["Mad Shilah Qashirah", 2, [6]]]],
    ["the waw of ٱلصَّلَوٰةَ is not read (2:43)", "وَأَقِيمُوا۟ ٱلصَّلَوٰةَ",
      [["Mad Thabi’i (Mad Ashli)", 1, [2, 3]], ["Sifr Mustadir (Huruf Tidak Dibaca)", 1, [6]], ["Alif Lam Syamsiyyah (Idgham Syamsi)", 2, [8, 9, 10]], ["Wau Rasm (Tidak Dibaca)", 2, [12]], ["Mad ‘Aridh Lissukun (Akhir Ayat)", 2, [12]]]],
  ])("%s", (_, text, expected) => {
    expect(found(text)).toEqual(expected);
  });
});

describe("mended rules", () => {
  // A qalqalah letter ending the text is read with sukun in pause; only fathatan becomes an alif.
  it.each<[string, string[]]>([
    ["أَحَدٌ", ["Qalqalah Kubra (Waqaf)"]],
    ["أَحَدٍ", ["Qalqalah Kubra (Waqaf)"]],
    ["حَقٌّ", ["Qalqalah Akbar (Waqaf Tasydid)"]],
    ["دً", []],
    ["أَحَدًا", ["Mad ‘Iwadh (Waqaf Tanwin Fathah)"]],
  ])("qalqalah at the end of %s", (text, names) => {
    expect(found(text).map(([name]) => name)).toEqual(names);
  });

  it.each([
    ["فِى ٱللَّهِ", "Lam Jalalah Tarqiq (Tipis)"],
    ["يَهْدِى ٱللَّهُ", "Lam Jalalah Tarqiq (Tipis)"],
    ["أَحَدٌ ٱللَّهُ", "Lam Jalalah Tarqiq (Tipis)"],
    ["خَيْرًا ٱللَّهُ", "Lam Jalalah Tarqiq (Tipis)"],
    ["عَلَى ٱللَّهِ", "Lam Jalalah Tafkhim (Tebal)"],
    ["يَدْعُوا ٱللَّهَ", "Lam Jalalah Tafkhim (Tebal)"],
    ["إِنَّ ٱللَّهَ", "Lam Jalalah Tafkhim (Tebal)"],
  ])("the lam of the name of God in %s", (text, name) => {
    const jalalah = analyseTajwid(text).matches.filter((m) => m.ruleName.startsWith("Lam Jalalah"));
    expect(jalalah.map((m) => m.ruleName)).toEqual([name]);
  });

  // A small waw or yeh that is not the silah of the pronoun ha is named as the lengthening it is.
  it.each<[string, number, string, TajwidCategoryId, string]>([
    ["دَاوُۥدَ", 2, "Mad Thabi’i (Mad Ashli)", "mad_ringan", "2 harakat"],
    ["إِبْرَٰهِۦمَ", 3, "Mad Thabi’i (Mad Ashli)", "mad_ringan", "2 harakat"],
    [`يَسْتَحْىِۦ${MADDAH} أَن`, 4, "Mad Jaiz Munfashil", "mad_panjang", "4–5 harakat"],
    ["بِهِۦ كَ", 1, "Mad Shilah Qashirah", "mad_ringan", "2 harakat"],
    [`بِهِۦ${MADDAH} أَ`, 1, "Mad Shilah Thawilah", "mad_panjang", "4–5 harakat"],
  ])("the small waw or yeh in %s", (text, cluster, name, category, length) => {
    const onCluster = analyseTajwid(text).matches.filter((m) => m.clusterIndices.includes(cluster));
    expect(onCluster.map((m) => [m.ruleName, m.category, m.harakatCount])).toEqual([[name, category, length]]);
  });
});
