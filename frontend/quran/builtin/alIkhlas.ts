import { makeCorpusToken } from "../../grammar/makeCorpusToken";
import { partInPlace } from "../../grammar/partInPlace";
import type { AnalysedAyah } from "../types";

const surah = { surahNumber: 112, surahName: "Al-Ikhlas", surahArabic: "سُورَةُ الْإِخْلَاصِ" } as const;

export const ikhlas1: AnalysedAyah = {
  ...surah,
  id: "q112-1",
  ayahNumber: 1,
  arabicText: "قُلْ هُوَ ٱللَّهُ أَحَدٌ",
  translationDepag: 'Katakanlah (Muhammad), "Dialah Allah, Yang Maha Esa',
  tafsirVorelSummary:
    "قُلْ adalah fi'il amr dari fi'il ajwaf قَالَ - يَقُولُ; Wawu-nya dibuang karena bertemu dua sukun, dan jumlah sesudahnya menjadi maqulul qaul. هُوَ adalah dhamir sya'n yang menjadi mubtada', sedangkan jumlah ٱللَّهُ أَحَدٌ (mubtada' dan khabar) menjadi khabarnya. Dhamir sya'n didahulukan untuk mengagungkan dan menarik perhatian kepada berita sesudahnya.",
  hukumTags: ["Ajwaf Amr", "Dhamir Sya'n", "Mubtada'-Khabar"],
  tokens: [
    makeCorpusToken(1, "قُلْ", "ق-و-ل", "فُلْ", "katakanlah", "fiil", "fiil_amr", "mabni", {
      state: "mabni",
      role: "Fi'il Amr",
      role_ar: "فعل أمر",
      governor_id: null,
      relation_label: "Mabni 'alas sukun; fa'il-nya dhamir tersembunyi أَنْتَ, dan jumlah sesudahnya menjadi maqulul qaul",
      badges: [],
    }),
    makeCorpusToken(2, "هُوَ", "ض-م-ر", "ضَمِيرُ رَفْعٍ مُنْفَصِلٌ", "Dialah", "ism", "mabni_dhamir", "mabni", {
      state: "mabni",
      mahal_state: "marfu",
      role: "Mubtada' (Dhamir Sya'n)",
      role_ar: "ضمير الشأن مبتدأ",
      governor_id: null,
      relation_label: "Dirafa'kan (mahallan) oleh ibtida'; khabarnya jumlah ٱللَّهُ أَحَدٌ",
      badges: ["mahalli"],
    }),
    makeCorpusToken(3, "ٱللَّهُ", "أ-ل-ه", "لَفْظُ الْجَلَالَةِ", "Allah", "ism", "mufrad", "murab", {
      state: "marfu",
      role: "Mubtada' Kedua",
      role_ar: "مبتدأ ثان",
      governor_id: null,
      relation_label: "Dirafa'kan oleh ibtida'; jumlahnya menjadi khabar هُوَ",
    }),
    makeCorpusToken(4, "أَحَدٌ", "أ-ح-د", "فَعَلٌ", "Yang Maha Esa", "ism", "mufrad", "murab", {
      state: "marfu",
      role: "Khabar",
      role_ar: "خبر المبتدأ الثاني",
      governor_id: 3,
      relation_label: "Dirafa'kan sebagai khabar bagi ٱللَّهُ",
    }),
  ],
};

export const ikhlas2: AnalysedAyah = {
  ...surah,
  id: "q112-2",
  ayahNumber: 2,
  arabicText: "ٱللَّهُ ٱلصَّمَدُ",
  translationDepag: "Allah tempat meminta segala sesuatu",
  tafsirVorelSummary:
    "Jumlah ismiyyah ini kedua bagiannya ma'rifah: ٱللَّهُ sebagai mubtada' dan ٱلصَّمَدُ sebagai khabar. Khabar yang ma'rifah dengan alif-lam memberi makna pembatasan: hanya Allah tempat bergantung dan memohon segala kebutuhan. Ayat ini datang tanpa huruf 'athaf karena ia menjelaskan ayat sebelumnya.",
  hukumTags: ["Mubtada'-Khabar", "Ma'rifah"],
  tokens: [
    makeCorpusToken(1, "ٱللَّهُ", "أ-ل-ه", "لَفْظُ الْجَلَالَةِ", "Allah", "ism", "mufrad", "murab", {
      state: "marfu",
      role: "Mubtada'",
      role_ar: "مبتدأ",
      governor_id: null,
      relation_label: "Dirafa'kan oleh ibtida' ('amil maknawi)",
    }),
    makeCorpusToken(2, "ٱلصَّمَدُ", "ص-م-د", "الْفَعَلُ", "tempat bergantung", "ism", "mufrad", "murab", {
      state: "marfu",
      role: "Khabar",
      role_ar: "خبر",
      governor_id: 1,
      relation_label: "Dirafa'kan sebagai khabar bagi ٱللَّهُ",
    }),
  ],
};

export const ikhlas3: AnalysedAyah = {
  ...surah,
  id: "q112-3",
  ayahNumber: 3,
  arabicText: "لَمْ يَلِدْ وَلَمْ يُولَدْ",
  translationDepag: "(Allah) tidak beranak dan tidak pula diperanakkan",
  tafsirVorelSummary:
    "لَمْ adalah harf nafi, jazm dan qalb: ia menjazmkan يَلِدْ dengan sukun dan memalingkan maknanya ke masa lampau. يَلِدْ berasal dari fi'il mitsal وَلَدَ; Wawu di awalnya gugur pada bentuk mudhari' karena terletak di antara Ya' yang berfathah dan huruf yang berkasrah (asalnya يَوْلِدُ). يُولَدْ adalah fi'il mudhari' majhul yang juga dijazmkan oleh لَمْ kedua; na'ibul fa'il-nya dhamir tersembunyi هُوَ.",
  hukumTags: ["Jazm Mudhari", "Sharaf Mitsal", "Majhul"],
  tokens: [
    makeCorpusToken(1, "لَمْ", "ح-ر-ف", "حَرْفُ نَفْيٍ وَجَزْمٍ وَقَلْبٍ", "tidak", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf Nafi, Jazm & Qalb",
      role_ar: "حرف نفي وجزم وقلب",
      governor_id: null,
      relation_label: "'Amil jazm yang menjazmkan يَلِدْ",
      badges: [],
    }),
    makeCorpusToken(2, "يَلِدْ", "و-ل-د", "يَعِلْ", "Dia beranak", "fiil", "fiil_mudhari_shahih", "murab", {
      state: "majzum",
      role: "Fi'il Mudhari' Majzum",
      role_ar: "فعل مضارع مجزوم",
      governor_id: 1,
      relation_label: "Dijazmkan oleh لَمْ; fa'il-nya dhamir tersembunyi هُوَ",
    }),
    makeCorpusToken(3, "وَلَمْ", "ح-ر-ف", "وَاوُ الْعَطْفِ + لَمْ", "dan tidak", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf 'Athaf & Harf Jazm",
      role_ar: "حرف عطف وحرف نفي وجزم وقلب",
      governor_id: null,
      relation_label: "Wawu meng-'athaf-kan, dan لَمْ menjazmkan يُولَدْ",
      badges: [],
    }),
    makeCorpusToken(4, "يُولَدْ", "و-ل-د", "يُفْعَلْ", "Dia diperanakkan", "fiil", "fiil_mudhari_shahih", "murab", {
      state: "majzum",
      role: "Fi'il Mudhari' Majhul Majzum",
      role_ar: "فعل مضارع مبني للمجهول مجزوم",
      governor_id: 3,
      relation_label: "Dijazmkan oleh لَمْ; na'ibul fa'il-nya dhamir tersembunyi هُوَ",
    }),
  ],
};

export const ikhlas4: AnalysedAyah = {
  ...surah,
  id: "q112-4",
  ayahNumber: 4,
  arabicText: "وَلَمْ يَكُن لَّهُۥ كُفُوًا أَحَدٌۢ",
  translationDepag: "Dan tidak ada sesuatu yang setara dengan Dia",
  tafsirVorelSummary:
    "يَكُن adalah fi'il mudhari' naqish (كَانَ) yang dijazmkan oleh لَمْ dengan sukun; Wawu-nya dibuang karena bertemu dua sukun (asalnya يَكُونُ). Khabar-nya كُفُوًا didahulukan atas isimnya أَحَدٌ, dan jar-majrur لَّهُۥ bertaut dengan كُفُوًا. Mendahulukan khabar beserta لَّهُۥ memusatkan perhatian pada penafian adanya sesuatu yang setara dengan Allah.",
  hukumTags: ["Nawasikh", "Jazm Ajwaf", "Taqdim Khabar Kana"],
  tokens: [
    makeCorpusToken(1, "وَلَمْ", "ح-ر-ف", "وَاوُ الْعَطْفِ + لَمْ", "dan tidak", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf 'Athaf & Harf Jazm",
      role_ar: "حرف عطف وحرف نفي وجزم وقلب",
      governor_id: null,
      relation_label: "Wawu meng-'athaf-kan, dan لَمْ menjazmkan يَكُن",
      badges: [],
    }),
    makeCorpusToken(2, "يَكُن", "ك-و-ن", "يَفُلْ", "ada", "fiil", "fiil_mudhari_shahih", "murab", {
      state: "majzum",
      role: "Fi'il Mudhari' Naqish Majzum",
      role_ar: "فعل مضارع ناقص مجزوم",
      governor_id: 1,
      relation_label: "Dijazmkan oleh لَمْ; ia merafa'kan isimnya dan menashabkan khabarnya",
    }),
    makeCorpusToken(3, "لَّهُۥ", "ح-ر-ف + ض-م-ر", "لِ + هُ", "bagi-Nya", "harf", "harf_amil", "mabni", {
      state: "mabni",
      ...partInPlace("هُ", "الهاء", "majrur"),
      role: "Jar-Majrur",
      role_ar: "جار ومجرور",
      governor_id: 4,
      relation_label: "Berta'alluq dengan كُفُوًا",
      reason:
        "Lam adalah harf jar yang tidak memiliki mahal i'rab, dan هُ dhamir muttashil mabni 'alad dhamm fi mahalli jarr; jar-majrur ini berta'alluq dengan كُفُوًا.",
    }),
    makeCorpusToken(4, "كُفُوًا", "ك-ف-أ", "فُعُلًا", "yang setara", "ism", "mufrad", "murab", {
      state: "manshub",
      role: "Khabar Kana Muqaddam",
      role_ar: "خبر يكن مقدم",
      governor_id: 2,
      relation_label: "Dinashabkan oleh يَكُن sebagai khabar yang didahulukan",
    }),
    makeCorpusToken(5, "أَحَدٌۢ", "أ-ح-د", "فَعَلٌ", "sesuatu pun", "ism", "mufrad", "murab", {
      state: "marfu",
      role: "Isim Kana Mu'akhkhar",
      role_ar: "اسم يكن مؤخر",
      governor_id: 2,
      relation_label: "Dirafa'kan oleh يَكُن sebagai isimnya yang diakhirkan",
    }),
  ],
};

export const alIkhlasAyahs: readonly AnalysedAyah[] = [ikhlas1, ikhlas2, ikhlas3, ikhlas4];
