import { makeCorpusToken } from "../../grammar/makeCorpusToken";
import { partInPlace } from "../../grammar/partInPlace";
import type { AnalysedAyah } from "../types";

// The plural wawu on the past verbs of the third ayah is their fa'il.
const wawuJamakInPlace = partInPlace("Wawu jamak", "واو الجماعة", "marfu");
const tawashawReason =
  "Wawu di awalnya harf 'athaf yang tidak memiliki mahal i'rab; تَوَاصَوْا fi'il madhi yang huruf akhirnya (alif) dibuang karena bertemu dua sukun, dan Wawu jamak padanya dhamir muttashil mabni 'alas sukun fi mahalli raf' sebagai fa'il. Jumlahnya di-'athaf-kan kepada shilah, maka tidak memiliki mahal i'rab.";

const surah = { surahNumber: 103, surahName: "Al-'Ashr", surahArabic: "سُورَةُ الْعَصْرِ" } as const;

export const ashr1: AnalysedAyah = {
  ...surah,
  id: "q103-1",
  ayahNumber: 1,
  arabicText: "وَٱلْعَصْرِ",
  translationDepag: "Demi masa.",
  tafsirVorelSummary:
    "Wawu Qasam (huruf sumpah yang beramal menjarkan isim setelahnya) bertautan dengan fi’il sumpah mahdzuf (أُقْسِمُ).",
  hukumTags: ["Wawu Qasam", "Huruf Jar"],
  tokens: [
    makeCorpusToken(1, "وَ", "ح-ر-ف", "وَاوُ الْقَسَمِ", "Demi", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Wawu Qasam (Harf Jar)",
      role_ar: "واو القسم حرف جر",
      governor_id: null,
      relation_label: "Menjarkan ٱلْعَصْرِ",
      badges: [],
    }),
    makeCorpusToken(2, "ٱلْعَصْرِ", "ع-ص-ر", "الْفَعْلِ", "masa / waktu asar", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Isim Majrur (Muqsam Bih)",
      role_ar: "اسم مجرور بواو القسم وعلامة جره الكسرة",
      governor_id: 1,
      relation_label: "Dijarkan oleh Wawu Qasam",
    }),
  ],
};

export const ashr2: AnalysedAyah = {
  ...surah,
  id: "q103-2",
  ayahNumber: 2,
  arabicText: "إِنَّ ٱلْإِنسَٰنَ لَفِى خُسْرٍ",
  translationDepag: "Sungguh, manusia berada dalam kerugian",
  tafsirVorelSummary:
    "Ayat ini adalah jawab qasam. Selain dengan sumpah, beritanya dikuatkan lagi dengan إِنَّ dan lam muzahlaqah pada لَفِى; penegasan berlapis seperti ini disebut khabar inkari, yaitu berita bagi orang yang mengingkarinya. إِنَّ menashabkan ٱلْإِنسَٰنَ sebagai isimnya, dan jar-majrur لَفِى خُسْرٍ menempati posisi rafa' sebagai khabarnya. Alif-lam pada ٱلْإِنسَٰنَ menunjukkan jenis, sehingga mencakup seluruh manusia.",
  hukumTags: ["Nawasikh", "Lam Muzahlaqah", "Khabar Inkari"],
  tokens: [
    makeCorpusToken(1, "إِنَّ", "ح-ر-ف", "حَرْفٌ مُشَبَّهٌ بِالْفِعْلِ", "sesungguhnya", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf Taukid & Nashab",
      role_ar: "حرف توكيد ونصب",
      governor_id: null,
      relation_label: "'Amil nasikh yang menashabkan isim dan merafa'kan khabar",
      badges: [],
    }),
    makeCorpusToken(2, "ٱلْإِنسَٰنَ", "أ-ن-س", "الْفِعْلَانَ", "manusia", "ism", "mufrad", "murab", {
      state: "manshub",
      role: "Ism Inna",
      role_ar: "اسم إنّ",
      governor_id: 1,
      relation_label: "Dinashabkan oleh إِنَّ",
    }),
    makeCorpusToken(3, "لَفِى", "ح-ر-ف", "لَامُ الْمُزَحْلَقَةِ + فِي", "benar-benar dalam", "harf", "harf_amil", "mabni", {
      state: "mabni",
      mahal_state: "marfu",
      role: "Khabar Inna (Jar-Majrur)",
      role_ar: "اللام المزحلقة وحرف جر",
      governor_id: 1,
      relation_label: "Jar-majrur لَفِى خُسْرٍ dirafa'kan (mahallan) oleh إِنَّ sebagai khabarnya",
      badges: ["mahalli"],
    }),
    makeCorpusToken(4, "خُسْرٍ", "خ-س-ر", "فُعْلٍ", "kerugian", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Isim Majrur",
      role_ar: "اسم مجرور بفي",
      governor_id: 3,
      relation_label: "Dijarkan oleh فِي",
    }),
  ],
};

export const ashr3: AnalysedAyah = {
  ...surah,
  id: "q103-3",
  ayahNumber: 3,
  arabicText:
    "إِلَّا ٱلَّذِينَ ءَامَنُوا۟ وَعَمِلُوا۟ ٱلصَّٰلِحَٰتِ وَتَوَاصَوْا۟ بِٱلْحَقِّ وَتَوَاصَوْا۟ بِٱلصَّبْرِ",
  translationDepag:
    "kecuali orang-orang yang beriman dan mengerjakan kebajikan serta saling menasihati untuk kebenaran dan saling menasihati untuk kesabaran",
  tafsirVorelSummary:
    "إِلَّا mengecualikan ٱلَّذِينَ dari ٱلْإِنسَٰنَ pada ayat sebelumnya (istitsna' muttashil), sehingga isim maushul yang mabni itu menempati posisi nashab sebagai mustatsna. Jumlah ءَامَنُوا۟ menjadi shilah-nya, dan tiga fi'il sesudahnya di-'athaf-kan kepadanya. ٱلصَّٰلِحَٰتِ adalah jamak mu'annats salim yang dinashabkan dengan Kasrah sebagai maf'ul bih. تَوَاصَوْا۟ berasal dari bab tsulatsi mazid dua huruf تَفَاعَلَ yang bermakna musyarakah (saling); Ya' di akhirnya (asalnya تَوَاصَيُوا) dibuang karena bertemu dua sukun dengan Wawu jamak, sehingga wazannya menjadi تَفَاعَوْا.",
  hukumTags: ["Istitsna'", "Shilah Maushul", "Jamak Mu'annats Salim", "Mazid +2 Huruf"],
  tokens: [
    makeCorpusToken(1, "إِلَّا", "ح-ر-ف", "حَرْفُ اسْتِثْنَاءٍ", "kecuali", "harf", "harf_ghairu_amil", "mabni", {
      state: "mabni",
      role: "Harf Istitsna'",
      role_ar: "حرف استثناء",
      governor_id: null,
      relation_label: "Mengeluarkan ٱلَّذِينَ dari hukum ٱلْإِنسَٰنَ pada ayat sebelumnya",
      badges: [],
    }),
    makeCorpusToken(2, "ٱلَّذِينَ", "—", "اسْمٌ مَوْصُولٌ لِجَمْعِ الْمُذَكَّرِ", "orang-orang yang", "ism", "mabni_maushul", "mabni", {
      state: "mabni",
      mahal_state: "manshub",
      role: "Mustatsna",
      role_ar: "مستثنى",
      governor_id: null,
      relation_label: "Dinashabkan (mahallan) sebagai mustatsna; menurut jumhur 'amil-nya adalah kalimat sebelum إِلَّا, dengan perantaraan إِلَّا (Ibnu Malik memilih إِلَّا sendiri sebagai penashabnya)",
      badges: ["mahalli"],
    }),
    makeCorpusToken(3, "ءَامَنُوا۟", "أ-م-ن", "أَفْعَلُوا", "beriman", "fiil", "fiil_madhi", "mabni", {
      state: "mabni",
      ...wawuJamakInPlace,
      role: "Fi'il Madhi (Shilah)",
      role_ar: "فعل ماض",
      governor_id: 2,
      relation_label: "Jumlah ءَامَنُوا۟ menjadi shilah bagi ٱلَّذِينَ; fa'il-nya Wawu jamak",
      reason:
        "ءَامَنَ fi'il madhi mabni 'alad dhamm karena bersambung dengan Wawu jamak; Wawu jamak adalah dhamir muttashil mabni 'alas sukun fi mahalli raf' sebagai fa'il, dan alif sesudahnya alif fariqah. Jumlahnya menjadi shilah bagi ٱلَّذِينَ, maka tidak memiliki mahal i'rab.",
    }),
    makeCorpusToken(4, "وَعَمِلُوا۟", "ع-م-ل", "وَ + فَعِلُوا", "dan mengerjakan", "fiil", "fiil_madhi", "mabni", {
      state: "mabni",
      ...wawuJamakInPlace,
      role: "Fi'il Madhi Ma'thuf",
      role_ar: "فعل ماض معطوف",
      governor_id: null,
      relation_label: "Di-'athaf-kan kepada ءَامَنُوا۟; fa'il-nya Wawu jamak",
      reason:
        "Wawu di awalnya harf 'athaf yang tidak memiliki mahal i'rab; عَمِلَ fi'il madhi mabni 'alad dhamm karena bersambung dengan Wawu jamak, dan Wawu jamak itu dhamir muttashil mabni 'alas sukun fi mahalli raf' sebagai fa'il. Jumlahnya di-'athaf-kan kepada shilah, maka tidak memiliki mahal i'rab.",
    }),
    makeCorpusToken(5, "ٱلصَّٰلِحَٰتِ", "ص-ل-ح", "الْفَاعِلَاتِ", "amal-amal saleh", "ism", "jamak_muannats_salim", "murab", {
      state: "manshub",
      role: "Maf'ul Bih",
      role_ar: "مفعول به",
      governor_id: 4,
      relation_label: "Dinashabkan oleh عَمِلُوا۟; ia sifat bagi kata yang dibuang (الْأَعْمَالَ)",
      badges: ["fariyyah", "taqdir_hadzf"],
    }),
    makeCorpusToken(6, "وَتَوَاصَوْا۟", "و-ص-ي", "وَ + تَفَاعَوْا", "dan saling menasihati", "fiil", "fiil_madhi", "mabni", {
      state: "mabni",
      ...wawuJamakInPlace,
      role: "Fi'il Madhi Ma'thuf",
      role_ar: "فعل ماض معطوف",
      governor_id: null,
      relation_label: "Di-'athaf-kan kepada ءَامَنُوا۟; fa'il-nya Wawu jamak",
      reason: tawashawReason,
    }),
    makeCorpusToken(7, "بِٱلْحَقِّ", "ح-ق-ق", "بِ + الْفَعْلِ", "dengan kebenaran", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Isim Majrur",
      role_ar: "اسم مجرور بالباء",
      governor_id: 6,
      relation_label: "Dijarkan oleh بِ; jar-majrur ini berta'alluq dengan تَوَاصَوْا۟",
    }),
    makeCorpusToken(8, "وَتَوَاصَوْا۟", "و-ص-ي", "وَ + تَفَاعَوْا", "dan saling menasihati", "fiil", "fiil_madhi", "mabni", {
      state: "mabni",
      ...wawuJamakInPlace,
      role: "Fi'il Madhi Ma'thuf",
      role_ar: "فعل ماض معطوف",
      governor_id: null,
      relation_label: "Di-'athaf-kan kepada ءَامَنُوا۟ seperti fi'il-fi'il sebelumnya; fa'il-nya Wawu jamak",
      reason: tawashawReason,
    }),
    makeCorpusToken(9, "بِٱلصَّبْرِ", "ص-ب-ر", "بِ + الْفَعْلِ", "dengan kesabaran", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Isim Majrur",
      role_ar: "اسم مجرور بالباء",
      governor_id: 8,
      relation_label: "Dijarkan oleh بِ; jar-majrur ini berta'alluq dengan تَوَاصَوْا۟",
    }),
  ],
};

export const alAshrAyahs: readonly AnalysedAyah[] = [ashr1, ashr2, ashr3];
