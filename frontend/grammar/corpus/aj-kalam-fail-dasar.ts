import { makeCorpusToken } from "../makeCorpusToken";
import type { CorpusSentence } from "../types";
import { binaFiil, binaFiilQuote, binaHuruf, binaHurufQuote, syibhIftiqari, syibhIftiqariQuote } from "./matanRefs";

export const ajKalamFailDasar: CorpusSentence = {
  id: "aj-kalam-fail-dasar",
  title: "Al-Kalam: Fi'il, Fa'il, dan Maf'ul Bih",
  level: "Ajurrumiyyah",
  source_type: "Dasar",
  source_ref: "Contoh Klasik Bab Al-Kalam",
  arabic_full: "فَهِمَ الطَّالِبُ مَا فِي الْكِتَابِ",
  arabic_unvocalized: "فهم الطالب ما في الكتاب",
  translation_id: "Santri itu memahami apa yang ada di dalam kitab.",
  grammar_summary:
    "Kalimat ini adalah kalam yang sempurna: lafaz yang tersusun dan memberi faedah, dan ketiga jenis kata hadir di dalamnya — fi'il (فَهِمَ), isim (الطَّالِبُ, مَا, الْكِتَابِ) dan harf (فِي). فَهِمَ adalah fi'il madhi tsulatsi mujarrad yang mabni 'alal fath; الطَّالِبُ menjadi Fa'il yang marfu' dengan Dhammah; مَا adalah isim maushul yang mabni dan menempati posisi nashab sebagai Maf'ul Bih, sedangkan jar-majrur فِي الْكِتَابِ menjadi shilah-nya.",
  tags: ["Dasar", "Al-Kalam", "Fa'il", "Maf'ul Bih"],
  tokens: [
    makeCorpusToken(1, "فَهِمَ", "ف-ه-م", "فَعِلَ", "telah memahami", "fiil", "fiil_madhi", "mabni", {
      state: "mabni",
      role: "Fi'il Madhi",
      role_ar: "فعل ماض",
      governor_id: null,
      relation_label: "'Amil yang merafa'kan fa'il dan menashabkan maf'ul bih",
      matan_ref: binaFiil,
      matan_quote: binaFiilQuote,
      badges: [],
    }),
    makeCorpusToken(2, "الطَّالِبُ", "ط-ل-ب", "الْفَاعِلُ", "santri itu", "ism", "mufrad", "murab", {
      state: "marfu",
      role: "Fa'il",
      role_ar: "فاعل",
      governor_id: 1,
      relation_label: "Dirafa'kan oleh فَهِمَ",
      matan_ref: "Al-Ajurrumiyyah — Bab Al-Fa’il",
      matan_quote: "الْفَاعِلُ هُوَ الِاسْمُ الْمَرْفُوعُ الْمَذْكُورُ قَبْلَهُ فِعْلُهُ",
    }),
    makeCorpusToken(3, "مَا", "—", "اسْمٌ مَوْصُولٌ", "apa yang", "ism", "mabni_maushul", "mabni", {
      state: "mabni",
      mahal_state: "manshub",
      role: "Maf'ul Bih",
      role_ar: "مفعول به",
      governor_id: 1,
      relation_label: "Dinashabkan (mahallan) oleh فَهِمَ",
      reason: "Isim maushul mabni 'alas sukun, menempati posisi nashab sebagai Maf'ul Bih.",
      matan_ref: syibhIftiqari,
      matan_quote: syibhIftiqariQuote,
      badges: ["mahalli"],
    }),
    makeCorpusToken(4, "فِي", "ح-ر-ف", "حَرْفُ جَرٍّ", "di dalam", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf Jar",
      role_ar: "حرف جر",
      governor_id: null,
      relation_label: "'Amil jar yang menjarkan الْكِتَابِ; jar-majrur-nya menjadi shilah مَا",
      matan_ref: binaHuruf,
      matan_quote: binaHurufQuote,
      badges: [],
    }),
    makeCorpusToken(5, "الْكِتَابِ", "ك-ت-ب", "الْفِعَالِ", "kitab", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Isim Majrur",
      role_ar: "اسم مجرور",
      governor_id: 4,
      relation_label: "Dijarkan oleh فِي",
    }),
  ],
  tree: {
    id: "root",
    label: "Kalam: Jumlah Fi'liyyah",
    label_ar: "جملة فعلية",
    token_ids: [1, 2, 3, 4, 5],
    children: [
      { id: "fiil", label: "Fi'il Madhi", label_ar: "فعل ماض", role_state: "mabni", token_ids: [1] },
      { id: "fail", label: "Fa'il", label_ar: "فاعل مرفوع", role_state: "marfu", token_ids: [2] },
      { id: "maful_bih", label: "Maf'ul Bih (Isim Maushul)", label_ar: "مفعول به", role_state: "mabni", token_ids: [3] },
      { id: "shilah", label: "Shilah Maushul (Jar-Majrur)", label_ar: "صلة الموصول", token_ids: [4, 5] },
    ],
  },
};
