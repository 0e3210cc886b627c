import { makeCorpusToken } from "../makeCorpusToken";
import type { CorpusSentence } from "../types";
import { binaHuruf, syibhWadhi } from "./matanRefs";

export const alfLaTaqrabu: CorpusSentence = {
  id: "alf-la-taqrabu",
  title: "Hal Berupa Jumlah Ismiyyah (Wawu Haliyah)",
  level: "Alfiyah",
  source_type: "Al-Quran",
  source_ref: "QS. An-Nisa [4]: 43",
  arabic_full: "لَا تَقْرَبُوا الصَّلَاةَ وَأَنْتُمْ سُكَارَىٰ",
  arabic_unvocalized: "لا تقربوا الصلاة وأنتم سكارى",
  translation_id: "Janganlah kalian mendekati shalat, sedangkan kalian dalam keadaan mabuk.",
  grammar_summary:
    "لَا nahiyah menjazmkan تَقْرَبُوا dengan membuang Nun karena ia termasuk Af'alul Khamsah, dan الصَّلَاةَ menjadi Maf'ul Bih-nya. Sesudahnya datang jumlah ismiyyah وَأَنْتُمْ سُكَارَىٰ yang diikat dengan Wawu Haliyah: أَنْتُمْ Mubtada' yang mabni fi mahalli raf', dan سُكَارَىٰ Khabar yang marfu' dengan Dhammah muqaddarah karena berakhiran Alif. Seluruh jumlah itu menempati posisi nashab sebagai Hal, menerangkan keadaan orang-orang yang dilarang.",
  tags: ["Hal Jumlah Ismiyyah", "Mahalli", "Taqdiri", "Af'alul Khamsah", "Al-Quran"],
  tokens: [
    makeCorpusToken(1, "لَا", "ح-ر-ف", "حَرْفُ نَهْيٍ وَجَزْمٍ", "janganlah", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "La Nahiyah (Harf Jazm)",
      role_ar: "لا الناهية",
      governor_id: null,
      relation_label: "'Amil jazm yang menjazmkan تَقْرَبُوا",
      matan_ref: binaHuruf,
      badges: [],
    }),
    makeCorpusToken(2, "تَقْرَبُوا", "ق-ر-ب", "تَفْعَلُوا", "kalian mendekati", "fiil", "afalul_khamsah", "murab", {
      state: "majzum",
      role: "Fi'il Mudhari' Majzum",
      role_ar: "فعل مضارع مجزوم",
      governor_id: 1,
      relation_label: "Dijazmkan oleh لَا nahiyah",
    }),
    makeCorpusToken(3, "الصَّلَاةَ", "ص-ل-و", "الْفَعَالَةَ", "shalat", "ism", "mufrad", "murab", {
      state: "manshub",
      role: "Maf'ul Bih",
      role_ar: "مفعول به",
      governor_id: 2,
      relation_label: "Dinashabkan oleh تَقْرَبُوا",
    }),
    makeCorpusToken(4, "وَ", "ح-ر-ف", "وَاوُ الْحَالِ", "sedangkan", "harf", "harf_ghairu_amil", "mabni", {
      state: "mabni",
      role: "Wawu Haliyah",
      role_ar: "واو الحال",
      governor_id: null,
      relation_label: "Pengikat jumlah hal dengan shahibul hal (dhamir الواو pada تَقْرَبُوا)",
      reason: "Wawu haliyah mabni 'alal fath, tidak beramal dan tidak memiliki mahal i'rab.",
      matan_ref: "Alfiyah — Bab Al-Hal",
      matan_quote: "وَمَوْضِعَ الْحَالِ تَجِيءُ جُمْلَهْ ... كَجَاءَ زَيْدٌ وَهْوَ نَاوٍ رِحْلَهْ",
      badges: [],
    }),
    makeCorpusToken(5, "أَنْتُمْ", "ض-م-ر", "ضَمِيرُ رَفْعٍ مُنْفَصِلٌ", "kalian", "ism", "mabni_dhamir", "mabni", {
      state: "mabni",
      mahal_state: "marfu",
      role: "Mubtada'",
      role_ar: "مبتدأ",
      governor_id: null,
      relation_label: "Dirafa'kan (mahallan) oleh ibtida'",
      reason: "Dhamir rafa' munfashil mabni 'alas sukun, menempati posisi rafa' sebagai Mubtada'.",
      matan_ref: syibhWadhi,
      badges: ["mahalli"],
    }),
    makeCorpusToken(6, "سُكَارَىٰ", "س-ك-ر", "فُعَالَى", "dalam keadaan mabuk", "ism", "isim_maqshur", "murab", {
      state: "marfu",
      role: "Khabar",
      role_ar: "خبر",
      governor_id: 5,
      relation_label: "Dirafa'kan oleh Mubtada' أَنْتُمْ",
      badges: ["taqdiri", "mamnu_minash_sharf"],
    }),
  ],
  tree: {
    id: "root",
    label: "Jumlah Nahyi dengan Hal Berupa Jumlah Ismiyyah",
    label_ar: "جملة نهي وجملة حالية",
    token_ids: [1, 2, 3, 4, 5, 6],
    children: [
      {
        id: "nahyi",
        label: "Jumlah Nahyi (Larangan)",
        label_ar: "لَا تَقْرَبُوا الصَّلَاةَ",
        token_ids: [1, 2, 3],
      },
      {
        id: "hal_clause",
        label: "Hal: Jumlah Ismiyyah",
        label_ar: "وَأَنْتُمْ سُكَارَىٰ",
        role_state: "manshub",
        token_ids: [4, 5, 6],
        note: "Keseluruhan jumlah ismiyyah menempati posisi nashab sebagai Hal dari dhamir الواو pada تَقْرَبُوا.",
        children: [
          { id: "wawu_hal", label: "Wawu Haliyah", label_ar: "واو الحال", role_state: "mabni", token_ids: [4] },
          { id: "mubtada", label: "Mubtada' (Dhamir)", label_ar: "مبتدأ", role_state: "mabni", token_ids: [5] },
          { id: "khabar", label: "Khabar (Isim Maqshur)", label_ar: "خبر", role_state: "marfu", token_ids: [6] },
        ],
      },
    ],
  },
};
