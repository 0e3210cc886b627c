import { makeCorpusToken } from "../makeCorpusToken";
import type { CorpusSentence } from "../types";
import { binaHuruf, binaHurufQuote, syibhMaknawi, syibhWadhiMaknawiQuote } from "./matanRefs";

export const qurDzalikaKitabu: CorpusSentence = {
  id: "qur-dzalika-kitabu",
  title: "Isim Isyarah, Badal, dan La Nafiyah lil Jinsi",
  level: "Alfiyah",
  source_type: "Al-Quran",
  source_ref: "QS. Al-Baqarah [2]: 2",
  arabic_full: "ذَٰلِكَ الْكِتَابُ لَا رَيْبَ فِيهِ",
  arabic_unvocalized: "ذلك الكتاب لا ريب فيه",
  translation_id: "Kitab itu, tidak ada keraguan padanya.",
  grammar_summary:
    "ذَٰلِكَ adalah isim isyarah yang mabni, menempati posisi rafa' sebagai Mubtada'; الْكِتَابُ menjadi Badal-nya dan tampak marfu' dengan Dhammah. Khabar-nya adalah jumlah لَا رَيْبَ فِيهِ: لَا nafiyah lil jinsi beramal seperti إِنَّ, isim-nya رَيْبَ dimabnikan 'alal fath fi mahalli nashb karena berupa isim mufrad, dan jar-majrur فِيهِ menempati posisi rafa' sebagai Khabar-nya. Sebagian mu'rib menjadikan الْكِتَابُ sebagai Khabar dan jumlah sesudahnya sebagai Hal atau Khabar kedua.",
  tags: ["Mahalli", "Isim Isyarah", "La Nafiyah lil Jinsi", "Badal", "Al-Quran"],
  tokens: [
    makeCorpusToken(1, "ذَٰلِكَ", "—", "اسْمُ إِشَارَةٍ لِلْبَعِيدِ", "itu", "ism", "mabni_isyarah", "mabni", {
      state: "mabni",
      mahal_state: "marfu",
      role: "Mubtada'",
      role_ar: "مبتدأ",
      governor_id: null,
      relation_label: "Dirafa'kan (mahallan) oleh ibtida'",
      reason:
        "ذَا isim isyarah mabni 'alas sukun fi mahalli raf' sebagai Mubtada'; lam untuk jarak jauh dan kaf adalah huruf khithab.",
      matan_ref: syibhMaknawi,
      matan_quote: syibhWadhiMaknawiQuote,
      badges: ["mahalli"],
    }),
    makeCorpusToken(2, "الْكِتَابُ", "ك-ت-ب", "الْفِعَالُ", "Kitab (Al-Qur'an)", "ism", "mufrad", "murab", {
      state: "marfu",
      role: "Badal",
      role_ar: "بدل",
      governor_id: 1,
      relation_label: "Mengikuti ذَٰلِكَ sebagai Badal dalam rafa'",
    }),
    makeCorpusToken(3, "لَا", "ح-ر-ف", "حَرْفُ نَفْيٍ لِلْجِنْسِ", "tidak ada", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "La Nafiyah lil Jinsi",
      role_ar: "لا النافية للجنس",
      governor_id: null,
      relation_label: "'Amil yang menashabkan isim dan merafa'kan khabar seperti إِنَّ",
      reason: "Harf nafi lil jinsi mabni 'alas sukun, beramal seperti إِنَّ dan tidak memiliki mahal i'rab.",
      matan_ref: binaHuruf,
      matan_quote: binaHurufQuote,
      badges: [],
    }),
    makeCorpusToken(4, "رَيْبَ", "ر-ي-ب", "فَعْلَ", "keraguan", "ism", "mufrad", "mabni", {
      state: "mabni",
      mahal_state: "manshub",
      role: "Ism La",
      role_ar: "اسم لا",
      governor_id: 3,
      relation_label: "Dinashabkan (mahallan) oleh لَا",
      sign_type: "mahalli",
      sign: "Mabni 'alal Fath (fi mahalli nashbin)",
      sign_ar: "مبني على الفتح في محل نصب",
      reason:
        "Ism لَا berupa isim mufrad (bukan mudhaf dan bukan syibh mudhaf), maka dimabnikan 'alal fath dan menempati posisi nashab.",
      matan_ref: "Alfiyah — Bab La Allati li Nafyil Jinsi",
      matan_quote: "وَرَكِّبِ الْمُفْرَدَ فَاتِحًا كَلَا ... حَوْلَ وَلَا قُوَّةَ وَالثَّانِ اجْعَلَا",
      badges: ["mahalli"],
    }),
    makeCorpusToken(5, "فِيهِ", "ح-ر-ف + ض-م-ر", "حَرْفُ جَرٍّ + ضَمِيرٌ مُتَّصِلٌ", "padanya", "harf", "harf_amil", "mabni", {
      state: "mabni",
      mahal_state: "marfu",
      role: "Khabar La (Syibhul Jumlah)",
      role_ar: "خبر لا",
      governor_id: 3,
      relation_label: "Dirafa'kan (mahallan) oleh لَا",
      matan_ref: binaHuruf,
      matan_quote: binaHurufQuote,
      badges: ["mahalli"],
    }),
  ],
  tree: {
    id: "root",
    label: "Jumlah Ismiyyah dengan Khabar Jumlah",
    label_ar: "جملة اسمية",
    token_ids: [1, 2, 3, 4, 5],
    children: [
      { id: "mubtada", label: "Mubtada' (Isim Isyarah)", label_ar: "مبتدأ", role_state: "mabni", token_ids: [1] },
      { id: "badal", label: "Badal", label_ar: "بدل مرفوع", role_state: "marfu", token_ids: [2] },
      {
        id: "khabar",
        label: "Khabar: Jumlah La Nafiyah lil Jinsi",
        label_ar: "لَا رَيْبَ فِيهِ",
        role_state: "marfu",
        token_ids: [3, 4, 5],
      },
    ],
  },
};
