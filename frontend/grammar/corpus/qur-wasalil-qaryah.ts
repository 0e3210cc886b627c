import { makeCorpusToken } from "../makeCorpusToken";
import { partInPlace } from "../partInPlace";
import type { CorpusSentence } from "../types";
import { binaFiil, binaFiilQuote, binaHuruf, binaHurufQuote, syibhIftiqari, syibhIftiqariQuote } from "./matanRefs";

export const qurWasalilQaryah: CorpusSentence = {
  id: "qur-wasalil-qaryah",
  title: "Majaz Mursal: Menyebut Negeri, Memaksudkan Penduduknya",
  level: "Balaghah",
  source_type: "Al-Quran",
  source_ref: "QS. Yusuf [12]: 82 · Jawahirul Balaghah",
  arabic_full: "وَاسْأَلِ الْقَرْيَةَ الَّتِي كُنَّا فِيهَا",
  arabic_unvocalized: "واسأل القرية التي كنا فيها",
  translation_id: "Dan tanyakanlah (penduduk) negeri tempat kami berada.",
  grammar_summary:
    "Yang ditanya sesungguhnya penduduk negeri, bukan bangunannya: tempat disebut padahal yang dimaksud adalah yang menempatinya. Inilah majaz mursal dengan hubungan mahalliyyah. Ahli nahwu menjelaskannya sebagai mudhaf yang dibuang (أَهْلَ الْقَرْيَةِ), lalu الْقَرْيَةَ menggantikan tempatnya dan mengambil i'rab-nya sebagai Maf'ul Bih yang manshub. الَّتِي adalah isim maushul yang mabni fi mahalli nashb sebagai Na'at, dan shilah-nya كُنَّا فِيهَا: كَانَ dengan isim-nya نَا, sedangkan jar-majrur فِيهَا menempati posisi nashab sebagai Khabar-nya.",
  tags: ["Majaz Mursal", "Ilmu Bayan", "Mahalli", "Sastra Quran", "Al-Quran"],
  tokens: [
    makeCorpusToken(1, "وَ", "ح-ر-ف", "حَرْفُ عَطْفٍ", "dan", "harf", "harf_ghairu_amil", "mabni", {
      state: "mabni",
      role: "Harf 'Athaf",
      role_ar: "حرف عطف",
      governor_id: null,
      relation_label: "Meng-'athaf-kan perintah ini kepada perkataan sebelumnya",
      matan_ref: binaHuruf,
      matan_quote: binaHurufQuote,
      badges: [],
    }),
    makeCorpusToken(2, "اسْأَلِ", "س-ء-ل", "افْعَلْ", "tanyakanlah", "fiil", "fiil_amr", "mabni", {
      state: "mabni",
      role: "Fi'il Amr",
      role_ar: "فعل أمر",
      governor_id: null,
      relation_label: "'Amil yang menashabkan الْقَرْيَةَ",
      reason:
        "Fi'il amr mabni 'alas sukun, lalu dikasrahkan karena bertemu dua sukun (iltiqa'us sakinain); fa'il-nya dhamir tersembunyi أَنْتَ.",
      matan_ref: binaFiil,
      matan_quote: binaFiilQuote,
      badges: [],
    }),
    makeCorpusToken(3, "الْقَرْيَةَ", "ق-ر-ي", "الْفَعْلَةَ", "negeri", "ism", "mufrad", "murab", {
      state: "manshub",
      role: "Maf'ul Bih",
      role_ar: "مفعول به",
      governor_id: 2,
      relation_label: "Dinashabkan oleh اسْأَلِ",
      reason:
        "Mudhaf-nya dibuang (asalnya أَهْلَ الْقَرْيَةِ), lalu ia menggantikan tempatnya dan dinashabkan dengan Fathah zhahirah.",
      badges: ["taqdir_hadzf"],
    }),
    makeCorpusToken(4, "الَّتِي", "—", "اسْمٌ مَوْصُولٌ لِلْمُفْرَدَةِ الْمُؤَنَّثَةِ", "yang", "ism", "mabni_maushul", "mabni", {
      state: "mabni",
      mahal_state: "manshub",
      role: "Na'at",
      role_ar: "نعت",
      governor_id: 3,
      relation_label: "Mengikuti man'ut الْقَرْيَةَ (fi mahalli nashb)",
      matan_ref: syibhIftiqari,
      matan_quote: syibhIftiqariQuote,
      badges: ["mahalli"],
    }),
    makeCorpusToken(5, "كُنَّا", "ك-و-ن + ض-م-ر", "كَانَ + نَا", "kami berada", "fiil", "fiil_madhi", "mabni", {
      state: "mabni",
      ...partInPlace("نَا", "نا", "marfu"),
      role: "Fi'il Madhi Naqish & Isim-nya",
      role_ar: "فعل ماض ناقص واسمه",
      governor_id: null,
      relation_label: "'Amil yang merafa'kan isim-nya (نَا) dan menashabkan khabar-nya",
      reason:
        "Fi'il madhi naqish mabni 'alas sukun karena bersambung dengan dhamir rafa' نَا; نَا sendiri mabni 'alas sukun fi mahalli raf' sebagai isim-nya. Jumlahnya adalah shilah yang tidak memiliki mahal i'rab.",
      matan_ref: binaFiil,
      matan_quote: binaFiilQuote,
    }),
    makeCorpusToken(6, "فِيهَا", "ح-ر-ف + ض-م-ر", "حَرْفُ جَرٍّ + ضَمِيرٌ مُتَّصِلٌ", "di sana", "harf", "harf_amil", "mabni", {
      state: "mabni",
      ...partInPlace("هَا", "ها", "majrur", "manshub"),
      role: "Khabar Kana (Syibhul Jumlah)",
      role_ar: "خبر كان",
      governor_id: 5,
      relation_label: "Dinashabkan (mahallan) oleh كُنَّا",
      reason:
        "فِي harf jar yang tidak memiliki mahal i'rab, dan dhamir هَا mabni 'alas sukun fi mahalli jarr; jar-majrur فِيهَا menempati posisi nashab sebagai khabar كَانَ.",
      matan_ref: binaHuruf,
      matan_quote: binaHurufQuote,
      badges: ["mahalli"],
    }),
  ],
  tree: {
    id: "root",
    label: "Jumlah Fi'liyyah Amr dengan Majaz Mursal",
    label_ar: "جملة فعلية طلبية",
    token_ids: [1, 2, 3, 4, 5, 6],
    children: [
      { id: "amr", label: "'Athaf & Fi'il Amr", label_ar: "وَاسْأَلِ", role_state: "mabni", token_ids: [1, 2] },
      {
        id: "maful_bih",
        label: "Maf'ul Bih (Majaz Mursal)",
        label_ar: "مفعول به",
        role_state: "manshub",
        token_ids: [3],
      },
      {
        id: "naat",
        label: "Na'at: Isim Maushul & Shilah",
        label_ar: "الَّتِي كُنَّا فِيهَا",
        role_state: "manshub",
        token_ids: [4, 5, 6],
      },
    ],
  },
};
