import { makeCorpusToken } from "../makeCorpusToken";
import type { CorpusSentence } from "../types";
import { jamakMudzakkarVerses } from "./matanRefs";

export const ajMuslimunSadiqun: CorpusSentence = {
  id: "aj-muslimun-sadiqun",
  title: "Nawasikh: Inna pada Jamak Mudzakkar Salim",
  level: "Ajurrumiyyah",
  source_type: "Dasar",
  source_ref: "Contoh Klasik Bab Inna wa Akhawatuha",
  arabic_full: "إِنَّ الْمُسْلِمِينَ صَادِقُونَ",
  arabic_unvocalized: "إن المسلمين صادقون",
  translation_id: "Sesungguhnya orang-orang Muslim itu adalah orang-orang yang jujur.",
  grammar_summary:
    "Masuknya harf nasikh إِنَّ mengubah Mubtada' (الْمُسْلِمُونَ) menjadi Ism Inna yang manshub dengan Ya', sementara Khabar tetap marfu' dengan Wawu.",
  tags: ["Nawasikh", "Jamak Mudzakkar Salim", "Tanda Far'iyyah"],
  tokens: [
    makeCorpusToken(1, "إِنَّ", "ح-ر-ف", "حَرْفٌ مُشَبَّهٌ بِالْفِعْلِ", "Sesungguhnya", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf Taukid & Nashab",
      role_ar: "حرف توكيد ونصب",
      governor_id: null,
      relation_label: "'Amil nasikh yang menashabkan isim dan merafa'kan khabar",
      reason: "Harf musyabbah bil fi'il mabni 'alal fath, tidak memiliki mahal i'rab.",
      matan_ref: "Al-Ajurrumiyyah — Bab Inna wa Akhawatuha",
      matan_quote: "وَأَمَّا إِنَّ وَأَخَوَاتُهَا فَإِنَّهَا تَنْصِبُ الِاسْمَ وَتَرْفَعُ الْخَبَرَ",
      badges: [],
    }),
    makeCorpusToken(2, "الْمُسْلِمِينَ", "س-ل-م", "الْمُفْعِلِينَ", "orang-orang Muslim", "ism", "jamak_mudzakkar_salim", "murab", {
      state: "manshub",
      role: "Ism Inna",
      role_ar: "اسم إنّ",
      governor_id: 1,
      relation_label: "Dinashabkan oleh إِنَّ",
      matan_ref: jamakMudzakkarVerses,
    }),
    makeCorpusToken(3, "صَادِقُونَ", "ص-د-ق", "فَاعِلُونَ", "orang-orang yang jujur", "ism", "jamak_mudzakkar_salim", "murab", {
      state: "marfu",
      role: "Khabar Inna",
      role_ar: "خبر إنّ",
      governor_id: 1,
      relation_label: "Dirafa'kan oleh إِنَّ",
    }),
  ],
  tree: {
    id: "root",
    label: "Jumlah Ismiyyah Mansukhah (Masuknya Inna)",
    label_ar: "جملة اسمية منسوخة بإنّ",
    token_ids: [1, 2, 3],
    children: [
      { id: "n1", label: "Harf Nasikh ('Amil)", label_ar: "حرف ناسخ", role_state: "mabni", token_ids: [1] },
      { id: "n2", label: "Ism Inna (Manshub)", label_ar: "اسم إنّ منصوب", role_state: "manshub", token_ids: [2] },
      { id: "n3", label: "Khabar Inna (Marfu')", label_ar: "خبر إنّ مرفوع", role_state: "marfu", token_ids: [3] },
    ],
  },
};
