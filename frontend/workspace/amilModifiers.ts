import type { AmilModifier } from "./sandboxTypes";

const deepFreeze = (rows: AmilModifier[]): readonly AmilModifier[] =>
  Object.freeze(rows.map((row) => Object.freeze({ ...row, compatibleKinds: Object.freeze([...row.compatibleKinds]) })));

/** The sandbox's governing words, in the order of the panel's grid; "none" is the neutral one. */
export const amilModifiers: readonly AmilModifier[] = deepFreeze([
  {
    id: "none",
    arabic: "أَصْلٌ",
    unvocalized: "أصل",
    label: "Kalimat Asal (Netral)",
    category: "neutral",
    compatibleKinds: ["jumlah_ismiyyah", "jumlah_filiyyah", "jar_mamnu"],
    effectSummary: "Tanpa sisipan ‘amil baru; struktur berada pada hukum asalnya.",
    matanRef: "Al-Ajurrumiyyah — Bab Al-Mubtada’ wal Khabar",
  },
  {
    id: "inna",
    arabic: "إِنَّ",
    unvocalized: "إن",
    label: "إِنَّ (Taukid)",
    category: "nawasikh_inna",
    compatibleKinds: ["jumlah_ismiyyah"],
    effectSummary: "Menashabkan Mubtada' (menjadi Ism Inna) dan tetap merafa'kan Khabar (Khabar Inna).",
    matanRef: "Alfiyah Bait 174 — لِإِنَّ أَنَّ لَيْتَ لَكِنَّ لَعَلّْ ... كَأَنَّ عَكْسُ مَا لِكَانَ مِنْ عَمَلْ",
  },
  {
    id: "laalla",
    arabic: "لَعَلَّ",
    unvocalized: "لعل",
    label: "لَعَلَّ (Tarajji)",
    category: "nawasikh_inna",
    compatibleKinds: ["jumlah_ismiyyah"],
    effectSummary: "Saudara Inna: menashabkan Mubtada' dan merafa'kan Khabar dengan makna harapan.",
    matanRef: "Al-Ajurrumiyyah — Bab Inna wa Akhawatuha",
  },
  {
    id: "kana",
    arabic: "كَانَ",
    unvocalized: "كان",
    label: "كَانَ (Madi Naqish)",
    category: "nawasikh_kana",
    compatibleKinds: ["jumlah_ismiyyah"],
    effectSummary: "Merafa'kan Mubtada' (menjadi Ism Kana) dan menashabkan Khabar (menjadi Khabar Kana).",
    matanRef: "Alfiyah Bait 143 — تَرْفَعُ كَانَ الْمُبْتَدَا اسْمًا وَالْخَبَرْ ... تَنْصِبُهُ كَكَانَ سَيِّدًا عُمَرْ",
  },
  {
    id: "laysa",
    arabic: "لَيْسَ",
    unvocalized: "ليس",
    label: "لَيْسَ (Nafyu)",
    category: "nawasikh_kana",
    compatibleKinds: ["jumlah_ismiyyah"],
    effectSummary: "Saudara Kana: merafa'kan Isim-nya dan menashabkan Khabar-nya dengan makna peniadaan.",
    matanRef: "Al-Ajurrumiyyah — Bab Kana wa Akhawatuha",
  },
  {
    id: "zhanna",
    arabic: "ظَنَنْتُ",
    unvocalized: "ظننت",
    label: "ظَنَنْتُ (Zhanna)",
    category: "nawasikh_zhanna",
    compatibleKinds: ["jumlah_ismiyyah"],
    effectSummary: "Menashabkan kedua unsur (Mubtada' & Khabar) sekaligus sebagai Maf'ul Bih Pertama dan Kedua!",
    matanRef: "Al-Ajurrumiyyah — Bab Zhanna wa Akhawatuha",
  },
  {
    id: "lan",
    arabic: "لَنْ",
    unvocalized: "لن",
    label: "لَنْ (Nashab Mudhari’)",
    category: "mudhari_nashab",
    compatibleKinds: ["jumlah_filiyyah"],
    effectSummary:
      "Menashabkan Fi'il Mudhari' (Fathah pada Shahih/Mu'tal Wawu-Ya', Hadzfun Nun pada Af'alul Khamsah).",
    matanRef: "Al-Ajurrumiyyah — Bab Nawashibul Mudhari’",
  },
  {
    id: "lam",
    arabic: "لَمْ",
    unvocalized: "لم",
    label: "لَمْ (Jazm Mudhari’)",
    category: "mudhari_jazm",
    compatibleKinds: ["jumlah_filiyyah"],
    effectSummary:
      "Menjazmkan Fi'il Mudhari' (Sukun pada Shahih, buang huruf 'illat pada Mu'tal, buang Nun pada Af'alul Khamsah).",
    matanRef: "Al-Ajurrumiyyah — Bab Jawazimul Mudhari’",
  },
  {
    id: "fi",
    arabic: "فِي",
    unvocalized: "في",
    label: "فِي (Harf Jar)",
    category: "harf_jar",
    compatibleKinds: ["jar_mamnu"],
    effectSummary:
      "Menjarkan isim setelahnya; pada Mamnu' minash Sharf tanda jar-nya Fathah, pada Maqshur tetap Muqaddarah!",
    matanRef: "Alfiyah Bait 43 & 47",
  },
]);

/** The modifier with the id, or the neutral first row for an id that names none. */
export function modifierById(id: string): AmilModifier {
  return amilModifiers.find((modifier) => modifier.id === id) ?? amilModifiers[0];
}
