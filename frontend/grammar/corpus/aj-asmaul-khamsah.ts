import { makeCorpusToken } from "../makeCorpusToken";
import type { CorpusSentence } from "../types";
import { syibhWadhi, syibhWadhiMaknawiQuote } from "./matanRefs";

export const ajAsmaulKhamsah: CorpusSentence = {
  id: "aj-asmaul-khamsah",
  title: "Asma'ul Khamsah: Rafa' dengan Wawu dalam Idhafah",
  level: "Ajurrumiyyah",
  source_type: "Dasar",
  source_ref: "Contoh Klasik Bab Al-Asma' Al-Khamsah",
  arabic_full: "أَبُوكَ ذُو عِلْمٍ",
  arabic_unvocalized: "أبوك ذو علم",
  translation_id: "Ayahmu adalah orang yang berilmu.",
  grammar_summary:
    "أَبُو dan ذُو termasuk Asma'ul Khamsah: keduanya dirafa'kan dengan Wawu sebagai pengganti Dhammah karena di-idhafah-kan kepada selain Ya' Mutakallim. أَبُو menjadi Mubtada' dan ذُو menjadi Khabar. Dhamir كَ mabni 'alal fath dan hanya menempati posisi jar sebagai Mudhaf Ilaih (mahalli), sedangkan عِلْمٍ dijarkan dengan Kasrah zhahirah karena menjadi Mudhaf Ilaih bagi ذُو.",
  tags: ["Asma'ul Khamsah", "Idhafah", "Tanda Far'iyyah", "Mahalli"],
  tokens: [
    makeCorpusToken(1, "أَبُو", "أ-ب-و", "فَعَلٌ", "ayah", "ism", "asmaul_khamsah", "murab", {
      state: "marfu",
      role: "Mubtada'",
      role_ar: "مبتدأ",
      governor_id: null,
      relation_label: "Dirafa'kan oleh ibtida' ('amil maknawi)",
      matan_ref: "Al-Ajurrumiyyah — Bab Ma’rifat ‘Alamatil I’rab",
      matan_quote:
        "وَأَمَّا الْوَاوُ فَتَكُونُ عَلَامَةً لِلرَّفْعِ فِي مَوْضِعَيْنِ: فِي جَمْعِ الْمُذَكَّرِ السَّالِمِ، وَفِي الْأَسْمَاءِ الْخَمْسَةِ، وَهِيَ: أَبُوكَ، وَأَخُوكَ، وَحَمُوكَ، وَفُوكَ، وَذُو مَالٍ",
    }),
    makeCorpusToken(2, "كَ", "ض-م-ر", "ضَمِيرٌ مُتَّصِلٌ", "-mu", "ism", "mabni_dhamir", "mabni", {
      state: "mabni",
      mahal_state: "majrur",
      role: "Mudhaf Ilaih",
      role_ar: "مضاف إليه",
      governor_id: 1,
      relation_label: "Dijarkan (mahallan) oleh idhafah kepada أَبُو",
      reason: "Dhamir muttashil كَ mabni 'alal fath, menempati posisi jar sebagai Mudhaf Ilaih.",
      matan_ref: syibhWadhi,
      matan_quote: syibhWadhiMaknawiQuote,
      badges: ["mahalli"],
    }),
    makeCorpusToken(3, "ذُو", "ذ-و-ي", "اسْمٌ بِمَعْنَى صَاحِبٍ", "pemilik", "ism", "asmaul_khamsah", "murab", {
      state: "marfu",
      role: "Khabar",
      role_ar: "خبر",
      governor_id: 1,
      relation_label: "Dirafa'kan oleh Mubtada' أَبُو",
    }),
    makeCorpusToken(4, "عِلْمٍ", "ع-ل-م", "فِعْلٌ", "ilmu", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Mudhaf Ilaih",
      role_ar: "مضاف إليه",
      governor_id: 3,
      relation_label: "Dijarkan oleh idhafah kepada ذُو",
    }),
  ],
  tree: {
    id: "root",
    label: "Jumlah Ismiyyah (Mubtada' & Khabar)",
    label_ar: "جملة اسمية",
    token_ids: [1, 2, 3, 4],
    children: [
      {
        id: "mubtada",
        label: "Mubtada' (Mudhaf & Mudhaf Ilaih)",
        label_ar: "مبتدأ مضاف",
        role_state: "marfu",
        token_ids: [1, 2],
        children: [
          { id: "m1", label: "Mudhaf (Asma'ul Khamsah)", label_ar: "أَبُو", role_state: "marfu", token_ids: [1] },
          { id: "m2", label: "Mudhaf Ilaih (Dhamir)", label_ar: "كَ", role_state: "mabni", token_ids: [2] },
        ],
      },
      {
        id: "khabar",
        label: "Khabar (Mudhaf & Mudhaf Ilaih)",
        label_ar: "خبر مضاف",
        role_state: "marfu",
        token_ids: [3, 4],
        children: [
          { id: "k1", label: "Mudhaf (Asma'ul Khamsah)", label_ar: "ذُو", role_state: "marfu", token_ids: [3] },
          { id: "k2", label: "Mudhaf Ilaih", label_ar: "عِلْمٍ", role_state: "majrur", token_ids: [4] },
        ],
      },
    ],
  },
};
