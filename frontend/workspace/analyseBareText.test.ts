import { analyseBareText } from "./analyseBareText";
import { guessMorphologyType } from "./guessMorphologyType";
import { xraySampleTexts } from "./xraySampleTexts";

// text → per word: bare form, category, state, role, governor, relation (— for the default)
type Row = [string, string, string, string, number | null, string][];

const fallback = "Analisis heuristik awal — klik token untuk menyempurnakan i’rab";
const lexicon = "Terdeteksi otomatis oleh kamus amil & mabniyat";
const readAs = (key: string) => `${lexicon} (dikenali sebagai ${key})`;
const written = "Status mengikuti harakat akhir yang ditulis — klik token untuk menyempurnakan i’rab";
const notArabic = "Bukan teks Arab (angka atau huruf Latin) — tidak dii’rab";
const pastVerb = "Harakatnya sesuai pola fi’il madhi di awal kalimat dan diikuti isim marfu’ — klik token untuk menyempurnakan i’rab";
const madhi = (bare: string) => [bare, "fiil_madhi", "mabni", "Fi'il Madhi (Saran)", null, pastVerb] as [string, string, string, string, null, string];

describe("analyseBareText", () => {
  it.each<[string, Row]>([
    ["إن الطالبين مجتهدون في الدرس", [
      ["إن", "harf_amil", "mabni", "Harf Taukid & Nashab", null, lexicon],
      ["الطالبين", "jamak_mudzakkar_salim", "manshub", "Manshub (Maf'ul / Ism Inna)", 1, "Dipengaruhi oleh 'إن'"],
      ["مجتهدون", "jamak_mudzakkar_salim", "marfu", "Marfu' (Fa'il / Khabar)", null, fallback],
      ["في", "harf_amil", "mabni", "Harf Jar", null, lexicon],
      ["الدرس", "mufrad", "majrur", "Isim Majrur (Saran)", 4, "Dipengaruhi oleh 'في'"],
    ]],
    ["يكتب الطالب الدرس ثم يقرأ الكتاب", [
      ["يكتب", "fiil_mudhari_shahih", "marfu", "Fi'il (Predikat Awal)", null, fallback],
      ["الطالب", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, fallback],
      ["الدرس", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, fallback],
      ["ثم", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, fallback],
      ["يقرأ", "fiil_mudhari_shahih", "marfu", "Fi'il Mudhari'", null, fallback],
      ["الكتاب", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, fallback],
    ]],
    ["لم يدع المؤمن إلا الله", [
      ["لم", "harf_amil", "mabni", "Harf Nafyu & Jazm", null, lexicon],
      ["يدع", "mufrad", "majzum", "Fi'il Mudhari' Majzum", 1, "Dipengaruhi oleh 'لم'"],
      ["المؤمن", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, fallback],
      ["إلا", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, fallback],
      ["الله", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, fallback],
    ]],
    ["كان الجو", [
      ["كان", "fiil_madhi", "mabni", "Fi'il Madhi Naqish", null, lexicon],
      ["الجو", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", 1, "Dipengaruhi oleh 'كان'"],
    ]],
    ["إن هو الطالبين", [
      ["إن", "harf_amil", "mabni", "Harf Taukid & Nashab", null, lexicon],
      ["هو", "mabni_dhamir", "mabni", "Dhamir Munfashil", null, lexicon],
      ["الطالبين", "jamak_mudzakkar_salim", "manshub", "Manshub (Maf'ul / Ism Inna)", null, fallback],
    ]],
    ["الطالبين", [["الطالبين", "jamak_mudzakkar_salim", "manshub", "Manshub (Maf'ul / Ism Inna)", null, fallback]]],
    ["في الطالبين", [
      ["في", "harf_amil", "mabni", "Harf Jar", null, lexicon],
      ["الطالبين", "jamak_mudzakkar_salim", "majrur", "Isim Majrur (Saran)", 1, "Dipengaruhi oleh 'في'"],
    ]],
    ["أن يدعو", [
      ["أن", "harf_amil", "mabni", "Harf Mashdari & Nashab", null, lexicon],
      ["يدعو", "fiil_mudhari_mutal", "manshub", "Fi'il Mudhari' Manshub", 1, "Dipengaruhi oleh 'أن'"],
    ]],
    ["من يكتب", [
      ["من", "harf_amil", "mabni", "Harf Jar", null, lexicon],
      ["يكتب", "fiil_mudhari_shahih", "majrur", "Isim Majrur (Saran)", 1, "Dipengaruhi oleh 'من'"],
    ]],
    // The usual hamza-less spellings; a tatweel or an attached letter still makes another word.
    ["ان الى ـفي وفي", [
      ["ان", "harf_amil", "mabni", "Harf Taukid & Nashab", null, readAs("إن")],
      ["الى", "harf_amil", "mabni", "Harf Jar", null, readAs("إلى")],
      ["ـفي", "mufrad", "majrur", "Isim Majrur (Saran)", 2, "Dipengaruhi oleh 'الى'"],
      ["وفي", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, fallback],
    ]],
    ["قال ان الله", [
      ["قال", "mufrad", "marfu", "Mubtada' (Saran)", null, fallback],
      ["ان", "harf_amil", "mabni", "Harf Mashdari & Nashab", null, readAs("أن")],
      ["الله", "mufrad", "manshub", "Manshub (Maf'ul / Ism Inna)", 2, "Dipengaruhi oleh 'ان'"],
    ]],
    // The vowel under or over the alif chooses between the two particles.
    ["قال اِنَّ", [
      ["قال", "mufrad", "marfu", "Mubtada' (Saran)", null, fallback],
      ["ان", "harf_amil", "mabni", "Harf Taukid & Nashab", null, readAs("إن")],
    ]],
    ["اَنْ", [["ان", "harf_amil", "mabni", "Harf Mashdari & Nashab", null, readAs("أن")]]],
    // As the Quran's script writes them.
    ["ٱلَّذِى فِى", [
      ["ٱلذى", "mabni_maushul", "mabni", "Isim Maushul", null, readAs("الذي")],
      ["فى", "harf_amil", "mabni", "Harf Jar", null, readAs("في")],
    ]],
    // The article written with alif wasla, as the Quran's script has it.
    ["ٱلْمُؤْمِنَاتِ ٱلْمُسْلِمِينَ", [
      ["ٱلمؤمنات", "jamak_muannats_salim", "majrur", "Isim Majrur (Saran)", null, written],
      ["ٱلمسلمين", "jamak_mudzakkar_salim", "manshub", "Manshub (Maf'ul / Ism Inna)", null, fallback],
    ]],
    // A case vowel the learner wrote decides; the governor stays linked only where it agrees.
    ["اللَّهِ", [["الله", "mufrad", "majrur", "Isim Majrur (Saran)", null, written]]],
    ["فِي الْبَيْتُ", [
      ["في", "harf_amil", "mabni", "Harf Jar", null, lexicon],
      ["البيت", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, written],
    ]],
    ["إِنَّ الطَّالِبَ كِتَابًا", [
      ["إن", "harf_amil", "mabni", "Harf Taukid & Nashab", null, lexicon],
      ["الطالب", "mufrad", "manshub", "Manshub (Maf'ul / Ism Inna)", 1, "Dipengaruhi oleh 'إِنَّ'"],
      ["كتابا", "mufrad", "manshub", "Manshub (Maf'ul / Ism Inna)", null, written],
    ]],
    ["لَنْ يَكْتُبَ يَكْتُبْ يَكْتُبِ", [
      ["لن", "harf_amil", "mabni", "Harf Nafyu & Nashab", null, lexicon],
      ["يكتب", "fiil_mudhari_shahih", "manshub", "Fi'il Mudhari' Manshub", 1, "Dipengaruhi oleh 'لَنْ'"],
      ["يكتب", "fiil_mudhari_shahih", "majzum", "Fi'il Mudhari' Majzum", null, written],
      // A kasrah on a verb only keeps two sukuns apart.
      ["يكتب", "fiil_mudhari_shahih", "marfu", "Fi'il Mudhari'", null, fallback],
    ]],
    // The dhammah left on a short verb after lam is no case vowel; nor is the nun's vowel of a sound plural.
    ["لَمْ يَدْعُ الْمُسْلِمُونَ", [
      ["لم", "harf_amil", "mabni", "Harf Nafyu & Jazm", null, lexicon],
      ["يدع", "mufrad", "majzum", "Fi'il Mudhari' Majzum", 1, "Dipengaruhi oleh 'لَمْ'"],
      ["المسلمون", "jamak_mudzakkar_salim", "marfu", "Marfu' (Fa'il / Khabar)", null, fallback],
    ]],
    // The kasrah of a sound feminine plural is jarr unless a nashab is pending.
    ["الْمُسْلِمَاتِ إِنَّ الْمُسْلِمَاتِ", [
      ["المسلمات", "jamak_muannats_salim", "majrur", "Isim Majrur (Saran)", null, written],
      ["إن", "harf_amil", "mabni", "Harf Taukid & Nashab", null, lexicon],
      ["المسلمات", "jamak_muannats_salim", "manshub", "Manshub (Maf'ul / Ism Inna)", 2, "Dipengaruhi oleh 'إِنَّ'"],
    ]],
    // A word vocalised as a past verb that heads its clause before a marfu' noun is a fi'il madhi.
    ["كَتَبَ الطَّالِبُ الدَّرْسَ", [
      madhi("كتب"),
      ["الطالب", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, written],
      ["الدرس", "mufrad", "manshub", "Manshub (Maf'ul / Ism Inna)", null, written],
    ]],
    ["ذَهَبَ مُحَمَّدٌ", [madhi("ذهب"), ["محمد", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, written]]],
    ["جَاءَ زَيْدٌ", [madhi("جاء"), ["زيد", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, written]]],
    // Added letters: the hamza of أَفْعَلَ is no imperfect prefix once the vowels are written.
    ["أَكْرَمَ الْأُسْتَاذُ الطَّالِبَ", [
      madhi("أكرم"),
      ["الأستاذ", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, written],
      ["الطالب", "mufrad", "manshub", "Manshub (Maf'ul / Ism Inna)", null, written],
    ]],
    ["اِسْتَقَامَ الْأَمْرُ", [madhi("استقام"), ["الأمر", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, written]]],
    ["رَمَى الْوَلَدُ", [madhi("رمى"), ["الولد", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, written]]],
    // A full stop or an Arabic comma opens a new clause; an unvocalised noun is marfu' by default.
    ["ذَهَبَ زَيْدٌ، جَلَسَ عمرو", [
      madhi("ذهب"),
      ["زيد", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, written],
      madhi("جلس"),
      ["عمرو", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, fallback],
    ]],
    ["قَالَ ٱلْمَلَأُ", [madhi("قال"), ["ٱلملأ", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, written]]],
    // Without a marfu' noun after it the word may still be a verb: its fatha is no sign of nashab.
    ["كَتَبَ الدَّرْسَ", [
      ["كتب", "mufrad", "marfu", "Mubtada' (Saran)", null, fallback],
      ["الدرس", "mufrad", "manshub", "Manshub (Maf'ul / Ism Inna)", null, written],
    ]],
    // Not at the head of its clause; nor a word whose vowels fit no past verb; nor one with the article.
    ["الطَّالِبُ كَتَبَ", [
      ["الطالب", "mufrad", "marfu", "Mubtada' (Saran)", null, written],
      ["كتب", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, fallback],
    ]],
    ["كِتَابَ زَيْدٌ", [
      ["كتاب", "mufrad", "manshub", "Manshub (Maf'ul / Ism Inna)", null, written],
      ["زيد", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, written],
    ]],
    ["الْقَمَرَ زَيْدٌ", [
      ["القمر", "mufrad", "manshub", "Manshub (Maf'ul / Ism Inna)", null, written],
      ["زيد", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, written],
    ]],
    // After a governing particle the word is no past verb, and its written vowel counts again.
    ["إِنَّ قَمَرَ", [
      ["إن", "harf_amil", "mabni", "Harf Taukid & Nashab", null, lexicon],
      ["قمر", "mufrad", "manshub", "Manshub (Maf'ul / Ism Inna)", 1, "Dipengaruhi oleh 'إِنَّ'"],
    ]],
    // Pieces with no Arabic letter get no i'rab and break a pending government.
    ["في 2024 البيت ١٢ Allah", [
      ["في", "harf_amil", "mabni", "Harf Jar", null, lexicon],
      ["2024", "harf_ghairu_amil", "mabni", "Bukan Teks Arab", null, notArabic],
      ["البيت", "mufrad", "marfu", "Marfu' (Fa'il / Khabar)", null, fallback],
      ["١٢", "harf_ghairu_amil", "mabni", "Bukan Teks Arab", null, notArabic],
      ["Allah", "harf_ghairu_amil", "mabni", "Bukan Teks Arab", null, notArabic],
    ]],
    ["constructor __proto__", [
      ["constructor", "harf_ghairu_amil", "mabni", "Bukan Teks Arab", null, notArabic],
      ["__proto__", "harf_ghairu_amil", "mabni", "Bukan Teks Arab", null, notArabic],
    ]],
  ])("%s", (text, expected) => {
    expect(analyseBareText(text).map((token) => [
      token.unvocalized,
      token.morphology_type,
      token.irab.state,
      token.irab.role,
      token.irab.governor_id,
      token.irab.relation_label,
    ])).toEqual(expected);
  });

  it("builds lexicon words and guessed words in their two shapes", () => {
    const [fi, word] = analyseBareText("فِي الْبَيْتِ");
    expect(fi).toMatchObject({ token_id: 1, surface_text: "فِي", unvocalized: "في", root: "—", gloss_id: "di / dalam", inflectable: "mabni" });
    expect(fi.irab).toMatchObject({ sign: "Mabni (Tetap)", badges: [], role_ar: "حرف جر" });
    expect(fi.irab).not.toHaveProperty("mahal_state");
    expect(word).toMatchObject({ token_id: 2, root: "— (klik edit)", gloss_id: "Sesuaikan arti", inflectable: "murab" });
    expect(word.irab).toMatchObject({ role_ar: "تحليل مبدئي", sign: "Kasrah" });
    for (const token of [fi, word]) {
      expect(token).not.toHaveProperty("wazan");
      expect(token).not.toHaveProperty("forms");
    }
    const [huwa] = analyseBareText("هو");
    expect(huwa.irab).toMatchObject({ mahal_state: "marfu", badges: ["mahalli"], sign: "Mabni (Tetap)" });
    // A past verb has no place in i'rab; the token keeps the analyser's shape.
    const [kataba] = analyseBareText("كَتَبَ الطَّالِبُ");
    expect(kataba).toMatchObject({ surface_text: "كَتَبَ", pos: "fiil", inflectable: "mabni", root: "— (klik edit)" });
    expect(kataba.irab).toMatchObject({ sign: "Mabni (Tetap)", sign_type: "la_mahalla", badges: [], role_ar: "تحليل مبدئي" });
    expect(kataba.irab).not.toHaveProperty("mahal_state");
    // A state the category never takes gets the generic sign.
    expect(analyseBareText("لم يدع")[1].irab.sign).toBe("Mabni / Mahalli");
  });

  it("gives a piece that is not Arabic no sign, source or badge", () => {
    const [digits] = analyseBareText("123");
    expect(digits).toMatchObject({ surface_text: "123", gloss_id: "—", root: "—", pos: "harf", inflectable: "mabni" });
    expect(digits.irab).toMatchObject({ sign: "—", sign_ar: "—", matan_ref: "", matan_quote: "", badges: [], role_ar: "—" });
  });

  it.each([
    ["في البيت", "في البيت."],
    ["في البيت", "(في البيت)"],
    ["في البيت", "  «في»، البيت؟! \"؛ "],
  ])("reads %s the same as %s", (plain, punctuated) => {
    expect(analyseBareText(punctuated)).toEqual(analyseBareText(plain));
  });

  it.each(["", "   ", "\n\t", "،؛؟.!«»\"()", " ( . ) "])("gives no word for %j", (text) => {
    expect(analyseBareText(text)).toEqual([]);
  });

  it("analyses the three sample texts", () => {
    expect(xraySampleTexts.map((sample) => analyseBareText(sample.text).length)).toEqual([5, 6, 5]);
  });

  it("never throws on random text", () => {
    // Arabic letters and marks, Latin, CJK, an emoji, controls, separators and white space.
    const alphabet = Array.from(
      "ابتثجحخدذرزسشصضطظعغفقكلمنهويءأإآؤئىةـ\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652\u0670\u06E5\u06DD" +
        "abcXYZ漢字😀\u0000\u0007\u001B\u200F\u202E\uFEFF،؛؟.!«»\"() \n\t",
    );
    let seed = 20240601;
    const next = () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed / 2147483648;
    };
    const misnumbered: string[] = [];
    for (let run = 0; run < 10_000; run += 1) {
      const length = Math.floor(next() * 24);
      let text = "";
      for (let i = 0; i < length; i += 1) text += alphabet[Math.floor(next() * alphabet.length)];
      const tokens = analyseBareText(text);
      if (tokens.some((token, index) => token.token_id !== index + 1)) misnumbered.push(text);
    }
    expect(misnumbered).toEqual([]);
  });
});

describe("guessMorphologyType", () => {
  it.each([
    ["زيتون", "ism", "jamak_mudzakkar_salim"],
    ["بنون", "ism", "mufrad"],
    ["مسلمات", "ism", "jamak_muannats_salim"],
    ["بنات", "ism", "mufrad"],
    ["يدعو", "fiil", "fiil_mudhari_mutal"],
    ["يدع", "ism", "mufrad"],
    ["يكتبون", "fiil", "afalul_khamsah"],
    ["تسعى", "fiil", "fiil_mudhari_mutal"],
    ["نكتب", "fiil", "fiil_mudhari_shahih"],
    ["إكرام", "ism", "mufrad"],
    ["الفتى", "ism", "isim_maqshur"],
    ["الكتابان", "ism", "mutsanna"],
    ["المسلمات", "ism", "jamak_muannats_salim"],
    ["المسلمون", "ism", "jamak_mudzakkar_salim"],
    ["", "ism", "mufrad"],
  ])("%s → %s, %s", (word, pos, morphology) => {
    expect(guessMorphologyType(word)).toEqual({ pos, morphology });
  });
});
