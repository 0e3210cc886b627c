import { syibhMaknawi, syibhWadhiMaknawiQuote } from "../../grammar/corpus/matanRefs";
import { makeCorpusToken } from "../../grammar/makeCorpusToken";
import { partInPlace } from "../../grammar/partInPlace";
import type { AnalysedAyah } from "../types";

export const baqarah2: AnalysedAyah = {
  id: "q2-2",
  surahNumber: 2,
  surahName: "Al-Baqarah",
  surahArabic: "سُورَةُ الْبَقَرَةِ",
  ayahNumber: 2,
  arabicText: "ذَٰلِكَ ٱلْكِتَٰبُ لَا رَيْبَ فِيهِ هُدًى لِّلْمُتَّقِينَ",
  translationDepag: "Kitab (Alquran) ini tidak ada keraguan padanya; petunjuk bagi mereka yang bertakwa",
  tafsirVorelSummary:
    "ذَٰلِكَ adalah isim isyarah untuk yang jauh, mabni dan menempati posisi rafa' sebagai mubtada'; isyarah jauh ini mengisyaratkan ketinggian martabat Al-Qur'an. ٱلْكِتَٰبُ menjadi badal-nya. لَا nafiyah lil jinsi menafikan seluruh jenis keraguan: isimnya رَيْبَ mabni 'alal fath dan menempati posisi nashab, sedangkan jar-majrur فِيهِ menjadi khabarnya; jumlah لَا رَيْبَ فِيهِ itu menempati posisi rafa' sebagai khabar pertama bagi ذَٰلِكَ. هُدًى adalah khabar kedua yang marfu' dengan Dhammah yang dikira-kirakan karena isim maqshur.",
  hukumTags: ["Isim Isyarah", "La Nafiyah lil Jinsi", "Mahalli", "Taqdiri"],
  tokens: [
    makeCorpusToken(1, "ذَٰلِكَ", "—", "اسْمُ إِشَارَةٍ لِلْبَعِيدِ", "itu", "ism", "mabni_isyarah", "mabni", {
      state: "mabni",
      mahal_state: "marfu",
      role: "Mubtada'",
      role_ar: "مبتدأ",
      governor_id: null,
      relation_label: "Dirafa'kan (mahallan) oleh ibtida'",
      matan_ref: syibhMaknawi,
      matan_quote: syibhWadhiMaknawiQuote,
      badges: ["mahalli"],
    }),
    makeCorpusToken(2, "ٱلْكِتَٰبُ", "ك-ت-ب", "الْفِعَالُ", "Kitab (Al-Qur'an)", "ism", "mufrad", "murab", {
      state: "marfu",
      role: "Badal",
      role_ar: "بدل",
      governor_id: 1,
      relation_label: "Mengikuti ذَٰلِكَ sebagai badal dalam rafa'",
    }),
    makeCorpusToken(3, "لَا", "ح-ر-ف", "حَرْفُ نَفْيٍ لِلْجِنْسِ", "tidak ada", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "La Nafiyah lil Jinsi",
      role_ar: "لا النافية للجنس",
      governor_id: null,
      relation_label: "'Amil yang menashabkan isim dan merafa'kan khabar seperti إِنَّ",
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
        "Isim لَا berupa isim mufrad (bukan mudhaf dan bukan syibh mudhaf), maka dimabnikan 'alal fath dan menempati posisi nashab.",
      badges: ["mahalli"],
    }),
    makeCorpusToken(5, "فِيهِ", "ح-ر-ف + ض-م-ر", "حَرْفُ جَرٍّ + ضَمِيرٌ مُتَّصِلٌ", "padanya", "harf", "harf_amil", "mabni", {
      state: "mabni",
      ...partInPlace("هِ", "الهاء", "majrur", "marfu"),
      role: "Khabar La (Jar-Majrur)",
      role_ar: "خبر لا",
      governor_id: 3,
      relation_label: "Dirafa'kan (mahallan) oleh لَا",
      badges: ["mahalli"],
      reason:
        "فِي harf jar yang tidak memiliki mahal i'rab, dan هِ dhamir muttashil mabni 'alal kasr fi mahalli jarr; jar-majrur فِيهِ menempati posisi rafa' sebagai khabar لَا.",
    }),
    makeCorpusToken(6, "هُدًى", "ه-د-ي", "فُعَلٌ (مَقْصُورٌ)", "petunjuk", "ism", "isim_maqshur", "murab", {
      state: "marfu",
      role: "Khabar Kedua",
      role_ar: "خبر ثان",
      governor_id: 1,
      relation_label: "Dirafa'kan sebagai khabar kedua bagi ذَٰلِكَ",
      badges: ["taqdiri"],
    }),
    makeCorpusToken(7, "لِّلْمُتَّقِينَ", "و-ق-ي", "لِ + الْمُفْتَعِينَ", "bagi orang-orang yang bertakwa", "ism", "jamak_mudzakkar_salim", "murab", {
      state: "majrur",
      role: "Isim Majrur",
      role_ar: "اسم مجرور باللام",
      governor_id: 6,
      relation_label: "Dijarkan oleh huruf jar لِ yang tersambung dengannya; jar-majrur ini berta'alluq dengan هُدًى",
      badges: ["fariyyah"],
    }),
  ],
};

// The analysis covers the ayah up to its first stop: the text, the words and
// the translation are that part of the ayah.
export const aliImran92: AnalysedAyah = {
  id: "q3-92",
  surahNumber: 3,
  surahName: "Ali 'Imran",
  surahArabic: "سُورَةُ آلِ عِمْرَانَ",
  ayahNumber: 92,
  arabicText: "لَن تَنَالُوا۟ ٱلْبِرَّ حَتَّىٰ تُنفِقُوا۟ مِمَّا تُحِبُّونَ",
  translationDepag: "Kamu tidak akan memperoleh kebajikan, sebelum kamu menginfakkan sebagian harta yang kamu cintai.",
  tafsirVorelSummary:
    "لَن menashabkan تَنَالُوا۟ dengan membuang Nun, karena fi'il ini termasuk af'alul khamsah (asalnya تَنَالُونَ), dan ٱلْبِرَّ menjadi maf'ul bih-nya. تُنفِقُوا۟ juga dinashabkan dengan membuang Nun sesudah حَتَّىٰ; menurut Al-Ajurrumiyyah حَتَّىٰ sendiri termasuk nawashib, sedangkan menurut ulama Bashrah yang menashabkan adalah أَنْ yang wajib disembunyikan sesudahnya. Sebaliknya تُحِبُّونَ tetap bernun karena tidak didahului nashib maupun jazim; jumlahnya menjadi shilah bagi مَا dalam مِمَّا.",
  hukumTags: ["Af'alul Khamsah", "Nashab Mudhari", "Isim Maushul"],
  tokens: [
    makeCorpusToken(1, "لَن", "ح-ر-ف", "حَرْفُ نَفْيٍ وَنَصْبٍ وَاسْتِقْبَالٍ", "tidak akan", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf Nashab",
      role_ar: "حرف نفي ونصب واستقبال",
      governor_id: null,
      relation_label: "'Amil nashab yang menashabkan تَنَالُوا۟",
      badges: [],
    }),
    makeCorpusToken(2, "تَنَالُوا۟", "ن-ي-ل", "تَفْعَلُوا", "kalian meraih", "fiil", "afalul_khamsah", "murab", {
      state: "manshub",
      role: "Fi'il Mudhari' Manshub",
      role_ar: "فعل مضارع منصوب",
      governor_id: 1,
      relation_label: "Dinashabkan oleh لَن",
    }),
    makeCorpusToken(3, "ٱلْبِرَّ", "ب-ر-ر", "الْفِعْلَ", "kebajikan", "ism", "mufrad", "murab", {
      state: "manshub",
      role: "Maf'ul Bih",
      role_ar: "مفعول به",
      governor_id: 2,
      relation_label: "Dinashabkan oleh تَنَالُوا۟",
    }),
    makeCorpusToken(4, "حَتَّىٰ", "ح-ر-ف", "حَرْفُ غَايَةٍ وَنَصْبٍ", "hingga", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf Ghayah & Nashab",
      role_ar: "حرف غاية ونصب",
      governor_id: null,
      relation_label: "'Amil nashab bagi تُنفِقُوا۟ (menurut ulama Bashrah, yang menashabkan adalah أَنْ yang wajib disembunyikan sesudahnya)",
      badges: ["taqdir_hadzf"],
    }),
    makeCorpusToken(5, "تُنفِقُوا۟", "ن-ف-ق", "تُفْعِلُوا", "kalian menafkahkan", "fiil", "afalul_khamsah", "murab", {
      state: "manshub",
      role: "Fi'il Mudhari' Manshub",
      role_ar: "فعل مضارع منصوب",
      governor_id: 4,
      relation_label: "Dinashabkan oleh حَتَّىٰ",
    }),
    makeCorpusToken(6, "مِمَّا", "ح-ر-ف + —", "مِنْ + مَا", "sebagian dari apa yang", "ism", "mabni_maushul", "mabni", {
      state: "mabni",
      ...partInPlace("مَا", "ما", "majrur"),
      role: "Isim Maushul Majrur (dengan مِنْ)",
      role_ar: "اسم موصول في محل جر بمن",
      governor_id: 5,
      relation_label: "مَا dijarkan (mahallan) oleh مِنْ; jar-majrur ini berta'alluq dengan تُنفِقُوا۟",
      badges: ["mahalli"],
      reason:
        "مِنْ harf jar yang tidak memiliki mahal i'rab, dan مَا isim maushul mabni 'alas sukun fi mahalli jarr; jar-majrur ini berta'alluq dengan تُنفِقُوا۟.",
    }),
    makeCorpusToken(7, "تُحِبُّونَ", "ح-ب-ب", "تُفْعِلُونَ", "kalian cintai", "fiil", "afalul_khamsah", "murab", {
      state: "marfu",
      role: "Fi'il Mudhari' Marfu' (Shilah)",
      role_ar: "فعل مضارع مرفوع",
      governor_id: null,
      relation_label: "Marfu' karena bebas dari nashib dan jazim; jumlahnya menjadi shilah bagi مَا",
    }),
  ],
};

// The analysis covers the first two sentences of Zakaria's prayer.
export const maryam4: AnalysedAyah = {
  id: "q19-4",
  surahNumber: 19,
  surahName: "Maryam",
  surahArabic: "سُورَةُ مَرْيَمَ",
  ayahNumber: 4,
  arabicText: "قَالَ رَبِّ إِنِّى وَهَنَ ٱلْعَظْمُ مِنِّى وَٱشْتَعَلَ ٱلرَّأْسُ شَيْبًا",
  translationDepag: 'Dia (Zakaria) berkata, "Ya Tuhanku, sungguh tulangku telah melemah dan kepalaku telah dipenuhi uban',
  tafsirVorelSummary:
    "Zakaria membuka doanya dengan رَبِّ, munada mudhaf yang harf nida' (يَا) dan Ya' mutakallim-nya dibuang, tanda kelembutan dan kedekatan. إِنِّى menegaskan keluhannya, dan jumlah وَهَنَ ٱلْعَظْمُ مِنِّى menjadi khabar-nya. Pada وَٱشْتَعَلَ ٱلرَّأْسُ شَيْبًا, menyebarnya uban diserupakan dengan nyala api (isti'arah), dan شَيْبًا adalah tamyiz yang dipindahkan dari fa'il: asalnya اشْتَعَلَ شَيْبُ الرَّأْسِ.",
  hukumTags: ["Munada", "Isti'arah", "Tamyiz"],
  tokens: [
    makeCorpusToken(1, "قَالَ", "ق-و-ل", "فَعَلَ (أَجْوَفُ وَاوِيٌّ)", "dia berkata", "fiil", "fiil_madhi", "mabni", {
      state: "mabni",
      role: "Fi'il Madhi",
      role_ar: "فعل ماض",
      governor_id: null,
      relation_label: "Mabni 'alal fath; fa'il-nya dhamir tersembunyi هُوَ (Zakaria), dan doa sesudahnya menjadi maqulul qaul",
    }),
    makeCorpusToken(2, "رَبِّ", "ر-ب-ب", "فَعْلِ", "wahai Tuhanku", "ism", "mudhaf_ya_mutakallim", "murab", {
      state: "manshub",
      role: "Munada Mudhaf",
      role_ar: "منادى مضاف منصوب",
      governor_id: null,
      relation_label: "Dinashabkan oleh harf nida' يَا yang dibuang; Ya' mutakallim juga dibuang dan kasrahnya tetap",
      badges: ["taqdiri", "taqdir_hadzf"],
    }),
    makeCorpusToken(3, "إِنِّى", "ح-ر-ف + ض-م-ر", "إِنَّ + يَاءُ الْمُتَكَلِّمِ", "sesungguhnya aku", "harf", "harf_amil", "mabni", {
      state: "mabni",
      ...partInPlace("Ya' mutakallim", "ياء المتكلم", "manshub"),
      role: "Harf Nasikh & Ism Inna (Ya' Mutakallim)",
      role_ar: "إنّ واسمها ياء المتكلم",
      governor_id: null,
      relation_label: "Ya' mutakallim menempati posisi nashab sebagai isim إِنَّ; khabarnya jumlah وَهَنَ ٱلْعَظْمُ مِنِّى",
      badges: ["mahalli"],
      reason:
        "إِنَّ harf taukid dan nashab yang tidak memiliki mahal i'rab, dan Ya' mutakallim mabni 'alas sukun fi mahalli nashb sebagai isim إِنَّ.",
    }),
    makeCorpusToken(4, "وَهَنَ", "و-ه-ن", "فَعَلَ (مِثَالٌ)", "telah lemah", "fiil", "fiil_madhi", "mabni", {
      state: "mabni",
      mahal_state: "marfu",
      role: "Fi'il Madhi (Khabar Inna)",
      role_ar: "فعل ماض والجملة خبر إنّ",
      governor_id: 3,
      relation_label: "Jumlah وَهَنَ ٱلْعَظْمُ مِنِّى menempati posisi rafa' sebagai khabar إِنَّ",
      badges: ["mahalli"],
    }),
    makeCorpusToken(5, "ٱلْعَظْمُ", "ع-ظ-م", "الْفَعْلُ", "tulang", "ism", "mufrad", "murab", {
      state: "marfu",
      role: "Fa'il",
      role_ar: "فاعل",
      governor_id: 4,
      relation_label: "Dirafa'kan oleh وَهَنَ",
    }),
    makeCorpusToken(6, "مِنِّى", "ح-ر-ف + ض-م-ر", "مِنْ + يَاءُ الْمُتَكَلِّمِ", "dariku", "harf", "harf_amil", "mabni", {
      state: "mabni",
      ...partInPlace("Ya' mutakallim", "ياء المتكلم", "majrur"),
      role: "Jar-Majrur",
      role_ar: "جار ومجرور",
      governor_id: 4,
      relation_label: "Berta'alluq dengan وَهَنَ (ada pula yang menjadikannya hal dari ٱلْعَظْمُ)",
      reason:
        "مِنْ harf jar yang tidak memiliki mahal i'rab, dan Ya' mutakallim mabni 'alas sukun fi mahalli jarr; jar-majrur ini berta'alluq dengan وَهَنَ.",
    }),
    makeCorpusToken(7, "وَٱشْتَعَلَ", "ش-ع-ل", "وَ + اِفْتَعَلَ", "dan telah menyala", "fiil", "fiil_madhi", "mabni", {
      state: "mabni",
      mahal_state: "marfu",
      role: "Fi'il Madhi Ma'thuf",
      role_ar: "فعل ماض معطوف",
      governor_id: 3,
      relation_label: "Di-'athaf-kan kepada وَهَنَ, maka jumlahnya ikut menempati posisi rafa' sebagai khabar إِنَّ",
      badges: ["mahalli"],
    }),
    makeCorpusToken(8, "ٱلرَّأْسُ", "ر-أ-س", "الْفَعْلُ", "kepala", "ism", "mufrad", "murab", {
      state: "marfu",
      role: "Fa'il",
      role_ar: "فاعل",
      governor_id: 7,
      relation_label: "Dirafa'kan oleh ٱشْتَعَلَ",
    }),
    makeCorpusToken(9, "شَيْبًا", "ش-ي-ب", "فَعْلًا", "uban", "ism", "mufrad", "murab", {
      state: "manshub",
      role: "Tamyiz",
      role_ar: "تمييز محول عن الفاعل",
      governor_id: 7,
      relation_label: "Menjelaskan penyandaran ٱشْتَعَلَ kepada ٱلرَّأْسُ",
    }),
  ],
};
