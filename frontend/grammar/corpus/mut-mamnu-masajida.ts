import { makeCorpusToken } from "../makeCorpusToken";
import type { CorpusSentence } from "../types";
import { binaFiil, binaFiilQuote, binaHuruf, binaHurufQuote, syibhWadhi, syibhWadhiMaknawiQuote } from "./matanRefs";

export const mutMamnuMasajida: CorpusSentence = {
  id: "mut-mamnu-masajida",
  title: "Mamnu' minash Sharf: Jar dengan Fathah",
  level: "Mutammimah",
  source_type: "Dasar",
  source_ref: "Contoh Klasik Bab Ma La Yansharif",
  arabic_full: "صَلَّيْتُ فِي مَسَاجِدَ كَثِيرَةٍ",
  arabic_unvocalized: "صليت في مساجد كثيرة",
  translation_id: "Aku telah shalat di banyak masjid.",
  grammar_summary:
    "مَسَاجِدَ berpola مَفَاعِلُ (shighat muntahal jumu'), maka ia mamnu' minash sharf: tidak bertanwin, dan meskipun dijarkan oleh فِي, tanda jar-nya Fathah sebagai pengganti Kasrah karena tidak beralif-lam dan tidak mudhaf. Na'at-nya, كَثِيرَةٍ, mengikutinya dalam jar tetapi tetap memakai Kasrah dan tanwin karena ia sendiri munsharif.",
  tags: ["Mamnu' minash Sharf", "Tanda Far'iyyah", "Na'at"],
  tokens: [
    makeCorpusToken(1, "صَلَّيْ", "ص-ل-و", "فَعَّلَ", "telah shalat", "fiil", "fiil_madhi", "mabni", {
      state: "mabni",
      role: "Fi'il Madhi",
      role_ar: "فعل ماض",
      governor_id: null,
      relation_label: "'Amil yang merafa'kan fa'il تُ",
      reason: "Fi'il madhi mabni 'alas sukun karena bersambung dengan dhamir rafa' mutaharrik تُ.",
      matan_ref: binaFiil,
      matan_quote: binaFiilQuote,
      badges: [],
    }),
    makeCorpusToken(2, "تُ", "ض-م-ر", "ضَمِيرُ رَفْعٍ مُتَّصِلٌ", "aku", "ism", "mabni_dhamir", "mabni", {
      state: "mabni",
      mahal_state: "marfu",
      role: "Fa'il",
      role_ar: "فاعل",
      governor_id: 1,
      relation_label: "Dirafa'kan (mahallan) oleh صَلَّيْ",
      matan_ref: syibhWadhi,
      matan_quote: syibhWadhiMaknawiQuote,
      badges: ["mahalli"],
    }),
    makeCorpusToken(3, "فِي", "ح-ر-ف", "حَرْفُ جَرٍّ", "di", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf Jar",
      role_ar: "حرف جر",
      governor_id: null,
      relation_label: "'Amil jar yang menjarkan مَسَاجِدَ",
      matan_ref: binaHuruf,
      matan_quote: binaHurufQuote,
      badges: [],
    }),
    makeCorpusToken(4, "مَسَاجِدَ", "س-ج-د", "مَفَاعِلُ", "masjid-masjid", "ism", "mamnu_minash_sharf", "murab", {
      state: "majrur",
      role: "Isim Majrur",
      role_ar: "اسم مجرور",
      governor_id: 3,
      relation_label: "Dijarkan oleh فِي",
      reason:
        "Berpola shighat muntahal jumu' (مَفَاعِلُ) sehingga mamnu' minash sharf; dijarkan dengan Fathah pengganti Kasrah karena tidak beralif-lam dan tidak mudhaf.",
    }),
    makeCorpusToken(5, "كَثِيرَةٍ", "ك-ث-ر", "فَعِيلَةٌ", "banyak", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Na'at",
      role_ar: "نعت",
      governor_id: 4,
      relation_label: "Mengikuti man'ut مَسَاجِدَ dalam jar",
      reason:
        "Na'at mengikuti man'ut-nya dalam jar, tetapi karena ia munsharif, tanda jar-nya Kasrah zhahirah dengan tanwin.",
    }),
  ],
  tree: {
    id: "root",
    label: "Jumlah Fi'liyyah dengan Jar-Majrur",
    label_ar: "جملة فعلية",
    token_ids: [1, 2, 3, 4, 5],
    children: [
      { id: "fiil_fail", label: "Fi'il & Fa'il", label_ar: "صَلَّيْتُ", role_state: "mabni", token_ids: [1, 2] },
      {
        id: "jar_majrur",
        label: "Jar-Majrur dengan Na'at",
        label_ar: "جار ومجرور ونعت",
        role_state: "majrur",
        token_ids: [3, 4, 5],
        children: [
          { id: "harf_jar", label: "Harf Jar", label_ar: "حرف جر", role_state: "mabni", token_ids: [3] },
          {
            id: "majrur",
            label: "Isim Majrur (Mamnu' minash Sharf)",
            label_ar: "اسم مجرور بالفتحة",
            role_state: "majrur",
            token_ids: [4],
          },
          { id: "naat", label: "Na'at", label_ar: "نعت مجرور", role_state: "majrur", token_ids: [5] },
        ],
      },
    ],
  },
};
