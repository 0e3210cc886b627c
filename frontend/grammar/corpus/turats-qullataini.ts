import { makeCorpusToken } from "../makeCorpusToken";
import type { CorpusSentence } from "../types";
import { binaFiil, binaFiilQuote, binaHuruf, binaHurufQuote, syibhIftiqari, syibhIftiqariQuote } from "./matanRefs";

export const turatsQullataini: CorpusSentence = {
  id: "turats-qullataini",
  title: "Jazm Mudhari' dan Iltiqa'us Sakinain dalam Hadis Qullatain",
  level: "Alfiyah",
  source_type: "Turats",
  source_ref: "Al-Jami' Ash-Shaghir (Imam As-Suyuthi) — Hadis Qullatain",
  arabic_full: "إِذَا بَلَغَ الْمَاءُ قُلَّتَيْنِ لَمْ يَحْمِلِ الْخَبَثَ",
  arabic_unvocalized: "إذا بلغ الماء قلتين لم يحمل الخبث",
  translation_id: "Apabila air telah mencapai dua qullah, ia tidak menanggung najis.",
  grammar_summary:
    "إِذَا adalah zharaf untuk masa mendatang yang mengandung makna syarat; ia mabni fi mahalli nashb, dan jumlah syarat بَلَغَ الْمَاءُ قُلَّتَيْنِ menempati posisi jar sebagai Mudhaf Ilaih-nya. قُلَّتَيْنِ adalah Mutsanna yang menjadi Maf'ul Bih, manshub dengan Ya'. Jawab-nya, لَمْ يَحْمِلِ الْخَبَثَ, tidak memiliki mahal i'rab karena إِذَا tidak menjazmkan. يَحْمِلِ dijazmkan oleh لَمْ dengan Sukun, lalu dikasrahkan karena bertemu dengan sukun lam pada الْخَبَثَ (iltiqa'us sakinain).",
  tags: ["Mutsanna", "Jazm Mudhari", "Turats", "Tanda Far'iyyah", "Taqdiri"],
  tokens: [
    makeCorpusToken(1, "إِذَا", "—", "ظَرْفٌ لِمَا يُسْتَقْبَلُ مِنَ الزَّمَانِ", "apabila", "ism", "mabni_zarf", "mabni", {
      state: "mabni",
      mahal_state: "manshub",
      role: "Zharaf Syarat",
      role_ar: "ظرف لما يستقبل من الزمان متضمن معنى الشرط",
      governor_id: null,
      relation_label: "Zharaf yang mengandung makna syarat; 'amil-nya adalah jawab syarat",
      reason:
        "Zharaf zaman mabni 'alas sukun fi mahalli nashb; ia di-idhafah-kan kepada jumlah syarat sesudahnya.",
      matan_ref: syibhIftiqari,
      matan_quote: syibhIftiqariQuote,
      badges: ["mahalli"],
    }),
    makeCorpusToken(2, "بَلَغَ", "ب-ل-غ", "فَعَلَ", "telah mencapai", "fiil", "fiil_madhi", "mabni", {
      state: "mabni",
      role: "Fi'il Madhi (Fi'il Syarat)",
      role_ar: "فعل ماض فعل الشرط",
      governor_id: null,
      relation_label: "'Amil yang merafa'kan الْمَاءُ dan menashabkan قُلَّتَيْنِ",
      matan_ref: binaFiil,
      matan_quote: binaFiilQuote,
      badges: [],
    }),
    makeCorpusToken(3, "الْمَاءُ", "م-و-ه", "الْفَعَلُ", "air", "ism", "mufrad", "murab", {
      state: "marfu",
      role: "Fa'il",
      role_ar: "فاعل",
      governor_id: 2,
      relation_label: "Dirafa'kan oleh بَلَغَ",
    }),
    makeCorpusToken(4, "قُلَّتَيْنِ", "ق-ل-ل", "فُعْلَتَيْنِ", "dua qullah", "ism", "mutsanna", "murab", {
      state: "manshub",
      role: "Maf'ul Bih",
      role_ar: "مفعول به",
      governor_id: 2,
      relation_label: "Dinashabkan oleh بَلَغَ",
    }),
    makeCorpusToken(5, "لَمْ", "ح-ر-ف", "حَرْفُ نَفْيٍ وَجَزْمٍ وَقَلْبٍ", "tidak", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf Jazm",
      role_ar: "حرف نفي وجزم وقلب",
      governor_id: null,
      relation_label: "'Amil jazm yang menjazmkan يَحْمِلِ",
      matan_ref: binaHuruf,
      matan_quote: binaHurufQuote,
      badges: [],
    }),
    makeCorpusToken(6, "يَحْمِلِ", "ح-م-ل", "يَفْعِلُ", "menanggung", "fiil", "fiil_mudhari_shahih", "murab", {
      state: "majzum",
      role: "Fi'il Mudhari' Majzum (Jawab Syarat)",
      role_ar: "فعل مضارع مجزوم",
      governor_id: 5,
      relation_label: "Dijazmkan oleh لَمْ",
      sign_type: "ashliyyah",
      sign: "Sukun (dikasrahkan krn iltiqa'us sakinain)",
      sign_ar: "السكون وحرك بالكسر لالتقاء الساكنين",
      reason:
        "Dijazmkan dengan Sukun; huruf akhirnya diberi Kasrah hanya untuk menghindari bertemunya dua huruf mati (iltiqa'us sakinain) dengan lam sukun pada الْخَبَثَ, maka Kasrah itu bukan tanda i'rab.",
      badges: [],
    }),
    makeCorpusToken(7, "الْخَبَثَ", "خ-ب-ث", "الْفَعَلَ", "najis", "ism", "mufrad", "murab", {
      state: "manshub",
      role: "Maf'ul Bih",
      role_ar: "مفعول به",
      governor_id: 6,
      relation_label: "Dinashabkan oleh يَحْمِلِ",
    }),
  ],
  tree: {
    id: "root",
    label: "Jumlah Syarthiyyah dengan إِذَا",
    label_ar: "جملة شرطية غير جازمة",
    token_ids: [1, 2, 3, 4, 5, 6, 7],
    children: [
      {
        id: "syarth",
        label: "Jumlah Syarat (Mudhaf Ilaih bagi إِذَا)",
        label_ar: "بَلَغَ الْمَاءُ قُلَّتَيْنِ",
        role_state: "majrur",
        token_ids: [2, 3, 4],
      },
      {
        id: "jawab",
        label: "Jawab Syarat (Tidak Memiliki Mahal I'rab)",
        label_ar: "لَمْ يَحْمِلِ الْخَبَثَ",
        token_ids: [5, 6, 7],
      },
    ],
  },
};
