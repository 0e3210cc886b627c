import { makeCorpusToken } from "../makeCorpusToken";
import type { CorpusSentence } from "../types";
import { syibhWadhi, syibhWadhiMaknawiQuote } from "./matanRefs";

export const alfSubhanaRabbiya: CorpusSentence = {
  id: "alf-subhana-rabbiya",
  title: "Maf'ul Muthlaq dengan 'Amil Mahdzuf dan Ya' Mutakallim",
  level: "Alfiyah",
  source_type: "Turats",
  source_ref: "Al-Adzkar (Imam An-Nawawi) — Bab Adzkar As-Sujud",
  arabic_full: "سُبْحَانَ رَبِّيَ الْأَعْلَى",
  arabic_unvocalized: "سبحان ربي الأعلى",
  translation_id: "Mahasuci Tuhanku Yang Mahatinggi.",
  grammar_summary:
    "سُبْحَانَ adalah mashdar yang menggantikan fi'il-nya, maka 'amil-nya (أُسَبِّحُ) wajib dibuang dan ia dinashabkan sebagai Maf'ul Muthlaq. رَبِّ menjadi Mudhaf Ilaih yang majrur dengan Kasrah muqaddarah, karena tempat harakatnya ditempati kasrah yang menyesuaikan Ya' Mutakallim, dan Ya' itu sendiri mabni fi mahalli jarr. الْأَعْلَى adalah Na'at bagi رَبِّ; karena berakhiran Alif lazimah, Kasrah-nya pun hanya dikira-kirakan.",
  tags: ["Maf'ul Muthlaq", "Mudhaf Ya' Mutakallim", "Taqdiri", "Isim Maqshur", "Turats"],
  tokens: [
    makeCorpusToken(1, "سُبْحَانَ", "س-ب-ح", "فُعْلَانَ", "Mahasuci", "ism", "mufrad", "murab", {
      state: "manshub",
      role: "Maf'ul Muthlaq",
      role_ar: "مفعول مطلق لفعل محذوف",
      governor_id: null,
      relation_label: "Dinashabkan oleh fi'il yang dibuang (أُسَبِّحُ)",
      reason:
        "Mashdar pengganti fi'il-nya; 'amil-nya (أُسَبِّحُ) wajib dibuang, dan ia dinashabkan dengan Fathah zhahirah.",
      matan_ref: "Alfiyah — Bab Al-Maf’ul Al-Muthlaq",
      matan_quote: "وَالْحَذْفُ حَتْمٌ مَعَ آتٍ بَدَلَا ... مِنْ فِعْلِهِ كَنَدْلًا اللَّذْ كَانْدُلَا",
      badges: ["taqdir_hadzf"],
    }),
    makeCorpusToken(2, "رَبِّ", "ر-ب-ب", "فَعْلٌ", "Tuhan", "ism", "mudhaf_ya_mutakallim", "murab", {
      state: "majrur",
      role: "Mudhaf Ilaih",
      role_ar: "مضاف إليه",
      governor_id: 1,
      relation_label: "Dijarkan oleh idhafah kepada سُبْحَانَ",
    }),
    makeCorpusToken(3, "يَ", "ض-م-ر", "يَاءُ الْمُتَكَلِّمِ", "-ku", "ism", "mabni_dhamir", "mabni", {
      state: "mabni",
      mahal_state: "majrur",
      role: "Mudhaf Ilaih",
      role_ar: "مضاف إليه",
      governor_id: 2,
      relation_label: "Dijarkan (mahallan) oleh idhafah kepada رَبِّ",
      reason: "Ya' Mutakallim mabni 'alal fath, menempati posisi jar sebagai Mudhaf Ilaih.",
      matan_ref: syibhWadhi,
      matan_quote: syibhWadhiMaknawiQuote,
      badges: ["mahalli"],
    }),
    makeCorpusToken(4, "الْأَعْلَى", "ع-ل-و", "الْأَفْعَلُ", "Yang Mahatinggi", "ism", "isim_maqshur", "murab", {
      state: "majrur",
      role: "Na'at",
      role_ar: "نعت",
      governor_id: 2,
      relation_label: "Mengikuti man'ut رَبِّ dalam jar",
    }),
  ],
  tree: {
    id: "root",
    label: "Maf'ul Muthlaq dengan Fi'il Mahdzuf",
    label_ar: "سُبْحَانَ رَبِّيَ الْأَعْلَى",
    token_ids: [1, 2, 3, 4],
    children: [
      {
        id: "maful_muthlaq",
        label: "Maf'ul Muthlaq ('Amil Dibuang)",
        label_ar: "مفعول مطلق",
        role_state: "manshub",
        token_ids: [1],
      },
      {
        id: "mudhaf_ilaih",
        label: "Mudhaf Ilaih (رَبِّ & Ya' Mutakallim)",
        label_ar: "مضاف إليه",
        role_state: "majrur",
        token_ids: [2, 3],
      },
      { id: "naat", label: "Na'at", label_ar: "نعت مجرور", role_state: "majrur", token_ids: [4] },
    ],
  },
};
