import { makeCorpusToken } from "../makeCorpusToken";
import type { CorpusSentence } from "../types";
import { binaHuruf, binaHurufQuote, syibhWadhi, syibhWadhiMaknawiQuote } from "./matanRefs";

export const qurIyyakaNabudu: CorpusSentence = {
  id: "qur-iyyaka-nabudu",
  title: "Qashr dengan Mendahulukan Maf'ul Bih",
  level: "Balaghah",
  source_type: "Al-Quran",
  source_ref: "QS. Al-Fatihah [1]: 5 · Dala'ilul I'jaz",
  arabic_full: "إِيَّاكَ نَعْبُدُ وَإِيَّاكَ نَسْتَعِينُ",
  arabic_unvocalized: "إياك نعبد وإياك نستعين",
  translation_id: "Hanya kepada-Mu kami menyembah dan hanya kepada-Mu kami memohon pertolongan.",
  grammar_summary:
    "Susunan asalnya adalah fi'il lalu maf'ul (نَعْبُدُكَ), tetapi maf'ul bih didahulukan dalam bentuk dhamir munfashil إِيَّاكَ. Dalam teori nazhm, pendahuluan yang semestinya diakhirkan ini melahirkan qashr: ibadah dan permohonan pertolongan dikhususkan hanya kepada Allah. Secara i'rab, إِيَّاكَ mabni fi mahalli nashb dan di-'amil-i oleh fi'il yang datang sesudahnya; pengulangan إِيَّاكَ menegaskan bahwa masing-masing perbuatan dikhususkan bagi-Nya.",
  tags: ["Qashr", "An-Nazhm", "Mahalli", "Sastra Quran", "Al-Quran"],
  tokens: [
    makeCorpusToken(1, "إِيَّاكَ", "ض-م-ر", "ضَمِيرُ نَصْبٍ مُنْفَصِلٌ", "hanya kepada-Mu", "ism", "mabni_dhamir", "mabni", {
      state: "mabni",
      mahal_state: "manshub",
      role: "Maf'ul Bih Muqaddam",
      role_ar: "مفعول به مقدم",
      governor_id: 2,
      relation_label: "Dinashabkan (mahallan) oleh نَعْبُدُ yang datang sesudahnya",
      reason:
        "Dhamir nashab munfashil mabni 'alas sukun dengan kaf sebagai huruf khithab, fi mahalli nashb; didahulukan untuk qashr.",
      matan_ref: "Alfiyah — Bab An-Nakirah wal Ma’rifah",
      matan_quote: "وَذُو انْتِصَابٍ فِي انْفِصَالٍ جُعِلَا ... إِيَّايَ وَالتَّفْرِيعُ لَيْسَ مُشْكِلَا",
      badges: ["mahalli"],
    }),
    makeCorpusToken(2, "نَعْبُدُ", "ع-ب-د", "نَفْعُلُ", "kami menyembah", "fiil", "fiil_mudhari_shahih", "murab", {
      state: "marfu",
      role: "Fi'il Mudhari' Marfu'",
      role_ar: "فعل مضارع مرفوع",
      governor_id: null,
      relation_label: "Marfu' karena bebas dari nashib dan jazim; fa'il-nya dhamir tersembunyi نَحْنُ",
    }),
    makeCorpusToken(3, "وَ", "ح-ر-ف", "حَرْفُ عَطْفٍ", "dan", "harf", "harf_ghairu_amil", "mabni", {
      state: "mabni",
      role: "Harf 'Athaf",
      role_ar: "حرف عطف",
      governor_id: null,
      relation_label: "Meng-'athaf-kan jumlah kedua kepada jumlah pertama",
      matan_ref: binaHuruf,
      matan_quote: binaHurufQuote,
      badges: [],
    }),
    makeCorpusToken(4, "إِيَّاكَ", "ض-م-ر", "ضَمِيرُ نَصْبٍ مُنْفَصِلٌ", "hanya kepada-Mu", "ism", "mabni_dhamir", "mabni", {
      state: "mabni",
      mahal_state: "manshub",
      role: "Maf'ul Bih Muqaddam",
      role_ar: "مفعول به مقدم",
      governor_id: 5,
      relation_label: "Dinashabkan (mahallan) oleh نَسْتَعِينُ yang datang sesudahnya",
      matan_ref: syibhWadhi,
      matan_quote: syibhWadhiMaknawiQuote,
      badges: ["mahalli"],
    }),
    makeCorpusToken(5, "نَسْتَعِينُ", "ع-و-ن", "نَسْتَفْعِلُ", "kami memohon pertolongan", "fiil", "fiil_mudhari_shahih", "murab", {
      state: "marfu",
      role: "Fi'il Mudhari' Marfu'",
      role_ar: "فعل مضارع مرفوع",
      governor_id: null,
      relation_label: "Marfu' karena bebas dari nashib dan jazim; fa'il-nya dhamir tersembunyi نَحْنُ",
    }),
  ],
  tree: {
    id: "root",
    label: "Dua Jumlah Fi'liyyah dengan Qashr",
    label_ar: "جملتان فعليتان معطوفتان",
    token_ids: [1, 2, 3, 4, 5],
    children: [
      {
        id: "qashr_1",
        label: "Qashr: Maf'ul Muqaddam & Fi'il",
        label_ar: "إِيَّاكَ نَعْبُدُ",
        token_ids: [1, 2],
      },
      { id: "athaf", label: "Harf 'Athaf", label_ar: "حرف عطف", role_state: "mabni", token_ids: [3] },
      {
        id: "qashr_2",
        label: "Qashr: Maf'ul Muqaddam & Fi'il",
        label_ar: "إِيَّاكَ نَسْتَعِينُ",
        token_ids: [4, 5],
      },
    ],
  },
};
