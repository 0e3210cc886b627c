import {
  binaFiil,
  binaFiilQuote,
  mulhaqJamakQuote,
  mulhaqJamakVerse,
  syibhIftiqari,
  syibhIftiqariQuote,
  syibhWadhi,
  syibhWadhiMaknawiQuote,
} from "../../grammar/corpus/matanRefs";
import { makeCorpusToken } from "../../grammar/makeCorpusToken";
import { partInPlace } from "../../grammar/partInPlace";
import type { AnalysedAyah } from "../types";

const surah = { surahNumber: 1, surahName: "Al-Fatihah", surahArabic: "سُورَةُ الْفَاتِحَةِ" } as const;

export const fatihah1: AnalysedAyah = {
  ...surah,
  id: "q1-1",
  ayahNumber: 1,
  arabicText: "بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ",
  translationDepag: "Dengan nama Allah Yang Maha Pengasih, Maha Penyayang",
  tafsirVorelSummary:
    "Basmalah dibuka dengan jar-majrur بِ ٱسْمِ yang bertaut (muta'allaq) dengan fi'il yang dibuang, diperkirakan أَبْتَدِئُ (aku memulai); dengan dibuangnya fi'il itu, nama Allah-lah yang disebut pertama kali. ٱسْمِ menjadi mudhaf dan ٱللَّهِ mudhaf ilaih, lalu ٱلرَّحْمَٰنِ dan ٱلرَّحِيمِ mengikuti ٱللَّهِ sebagai dua na'at yang sama-sama majrur.",
  hukumTags: ["Basmalah", "Jar-Majrur", "Idhafah", "Na'at"],
  tokens: [
    makeCorpusToken(1, "بِ", "ح-ر-ف", "حَرْفُ جَرٍّ", "dengan", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf Jar",
      role_ar: "حرف جر",
      governor_id: null,
      relation_label: "Menjarkan ٱسْمِ; jar-majrur ini bertaut dengan fi'il yang dibuang (أَبْتَدِئُ)",
      badges: ["taqdir_hadzf"],
    }),
    makeCorpusToken(2, "ٱسْمِ", "س-م-و", "اِفْعِ (أَصْلُهُ سِمْوٌ)", "nama", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Isim Majrur",
      role_ar: "اسم مجرور بالباء",
      governor_id: 1,
      relation_label: "Dijarkan oleh بِ",
    }),
    makeCorpusToken(3, "ٱللَّهِ", "أ-ل-ه", "لَفْظُ الْجَلَالَةِ", "Allah", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Mudhaf Ilaih",
      role_ar: "مضاف إليه",
      governor_id: 2,
      relation_label: "Dijarkan karena ٱسْمِ disandarkan kepadanya",
    }),
    makeCorpusToken(4, "ٱلرَّحْمَٰنِ", "ر-ح-م", "الْفَعْلَانِ", "Yang Maha Pengasih", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Na'at Pertama",
      role_ar: "نعت أول",
      governor_id: 3,
      relation_label: "Mengikuti ٱللَّهِ dalam jar sebagai na'at",
    }),
    makeCorpusToken(5, "ٱلرَّحِيمِ", "ر-ح-م", "الْفَعِيلِ", "Yang Maha Penyayang", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Na'at Kedua",
      role_ar: "نعت ثان",
      governor_id: 3,
      relation_label: "Mengikuti ٱللَّهِ dalam jar sebagai na'at kedua",
    }),
  ],
};

export const fatihah2: AnalysedAyah = {
  ...surah,
  id: "q1-2",
  ayahNumber: 2,
  arabicText: "ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ",
  translationDepag: "Segala puji bagi Allah, Tuhan seluruh alam",
  tafsirVorelSummary:
    "ٱلْحَمْدُ adalah mubtada' yang dirafa'kan oleh ibtida', sedangkan khabarnya adalah jar-majrur لِ ٱللَّهِ yang bertaut dengan kata yang dibuang, diperkirakan كَائِنٌ atau ثَابِتٌ. Alif-lam pada ٱلْحَمْدُ mencakup seluruh jenis pujian. رَبِّ menjadi na'at bagi ٱللَّهِ, dan ٱلْعَٰلَمِينَ mudhaf ilaih yang dijarkan dengan Ya' karena termasuk mulhaq jamak mudzakkar salim.",
  hukumTags: ["Mubtada'-Khabar", "Jar-Majrur", "Mulhaq Jamak Mudzakkar", "Idhafah"],
  tokens: [
    makeCorpusToken(1, "ٱلْحَمْدُ", "ح-م-د", "الْفَعْلُ", "segala puji", "ism", "mufrad", "murab", {
      state: "marfu",
      role: "Mubtada'",
      role_ar: "مبتدأ",
      governor_id: null,
      relation_label: "Dirafa'kan oleh ibtida' ('amil maknawi)",
    }),
    makeCorpusToken(2, "لِ", "ح-ر-ف", "حَرْفُ جَرٍّ", "bagi", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf Jar",
      role_ar: "حرف جر",
      governor_id: null,
      relation_label: "Menjarkan ٱللَّهِ; jar-majrur ini bertaut dengan khabar yang dibuang (كَائِنٌ)",
      badges: ["taqdir_hadzf"],
    }),
    makeCorpusToken(3, "ٱللَّهِ", "أ-ل-ه", "لَفْظُ الْجَلَالَةِ", "Allah", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Isim Majrur",
      role_ar: "اسم مجرور باللام",
      governor_id: 2,
      relation_label: "Dijarkan oleh لِ",
    }),
    makeCorpusToken(4, "رَبِّ", "ر-ب-ب", "فَعْلِ", "Tuhan (Pemelihara)", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Na'at",
      role_ar: "نعت",
      governor_id: 3,
      relation_label: "Mengikuti ٱللَّهِ dalam jar sebagai na'at",
    }),
    makeCorpusToken(5, "ٱلْعَٰلَمِينَ", "ع-ل-م", "الْفَاعَلِينَ", "seluruh alam", "ism", "jamak_mudzakkar_salim", "murab", {
      state: "majrur",
      role: "Mudhaf Ilaih",
      role_ar: "مضاف إليه",
      governor_id: 4,
      relation_label: "Dijarkan karena رَبِّ disandarkan kepadanya",
      reason:
        "عَالَمٌ adalah isim jenis, bukan nama diri ('alam) dan bukan sifat, sehingga tidak memenuhi syarat jamak mudzakkar salim; karena itu ٱلْعَٰلَمِينَ hanya mulhaq (disamakan) dengannya dan dijarkan dengan Ya' sebagai pengganti Kasrah.",
      matan_ref: mulhaqJamakVerse,
      matan_quote: mulhaqJamakQuote,
      badges: ["fariyyah"],
    }),
  ],
};

export const fatihah3: AnalysedAyah = {
  ...surah,
  id: "q1-3",
  ayahNumber: 3,
  arabicText: "ٱلرَّحْمَٰنِ ٱلرَّحِيمِ",
  translationDepag: "Yang Maha Pengasih, Maha Penyayang",
  tafsirVorelSummary:
    "ٱلرَّحْمَٰنِ dan ٱلرَّحِيمِ adalah dua na'at yang mengikuti lafzhul jalalah ٱللَّهِ pada ayat sebelumnya, sehingga keduanya majrur. Keduanya berasal dari akar ر-ح-م dengan dua shighah mubalaghah: فَعْلَانُ menunjukkan rahmat yang luas meliputi segala sesuatu, sedangkan فَعِيلٌ menunjukkan rahmat yang tetap dan terus-menerus.",
  hukumTags: ["Na'at", "Mubalaghah"],
  tokens: [
    makeCorpusToken(1, "ٱلرَّحْمَٰنِ", "ر-ح-م", "الْفَعْلَانِ", "Yang Maha Pengasih", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Na'at",
      role_ar: "نعت",
      governor_id: null,
      relation_label: "Mengikuti ٱللَّهِ pada ayat 2 dalam jar sebagai na'at",
    }),
    makeCorpusToken(2, "ٱلرَّحِيمِ", "ر-ح-م", "الْفَعِيلِ", "Yang Maha Penyayang", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Na'at",
      role_ar: "نعت",
      governor_id: null,
      relation_label: "Mengikuti ٱللَّهِ pada ayat 2 dalam jar sebagai na'at berikutnya",
    }),
  ],
};

export const fatihah4: AnalysedAyah = {
  ...surah,
  id: "q1-4",
  ayahNumber: 4,
  arabicText: "مَٰلِكِ يَوْمِ ٱلدِّينِ",
  translationDepag: "Pemilik hari pembalasan",
  tafsirVorelSummary:
    "مَٰلِكِ menjadi na'at berikutnya bagi ٱللَّهِ pada ayat 2, maka majrur. Di dalamnya terdapat idhafah bertingkat: مَٰلِكِ disandarkan kepada يَوْمِ, dan يَوْمِ disandarkan kepada ٱلدِّينِ, sehingga keduanya majrur sebagai mudhaf ilaih. Hari pembalasan disebut secara khusus karena pada hari itu tidak ada seorang pun yang memiliki sesuatu selain Allah.",
  hukumTags: ["Na'at", "Idhafah", "Idhafah Bertingkat"],
  tokens: [
    makeCorpusToken(1, "مَٰلِكِ", "م-ل-ك", "فَاعِلِ", "Pemilik / Raja", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Na'at",
      role_ar: "نعت",
      governor_id: null,
      relation_label: "Mengikuti ٱللَّهِ pada ayat 2 dalam jar sebagai na'at",
    }),
    makeCorpusToken(2, "يَوْمِ", "ي-و-م", "فَعْلِ", "hari", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Mudhaf Ilaih",
      role_ar: "مضاف إليه",
      governor_id: 1,
      relation_label: "Dijarkan karena مَٰلِكِ disandarkan kepadanya",
    }),
    makeCorpusToken(3, "ٱلدِّينِ", "د-ي-ن", "الْفِعْلِ", "pembalasan", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Mudhaf Ilaih",
      role_ar: "مضاف إليه",
      governor_id: 2,
      relation_label: "Dijarkan karena يَوْمِ disandarkan kepadanya",
    }),
  ],
};

export const fatihah5: AnalysedAyah = {
  ...surah,
  id: "q1-5",
  ayahNumber: 5,
  arabicText: "إِيَّاكَ نَعْبُدُ وَإِيَّاكَ نَسْتَعِينُ",
  translationDepag: "Hanya kepada Engkaulah kami menyembah dan hanya kepada Engkaulah kami mohon pertolongan",
  tafsirVorelSummary:
    "Maf'ul bih إِيَّاكَ didahulukan atas fi'il-nya (asalnya نَعْبُدُكَ), sehingga melahirkan qashr: ibadah dan permohonan pertolongan hanya ditujukan kepada Allah. إِيَّاكَ adalah dhamir munfashil yang mabni dan menempati posisi nashab. Gaya bahasa berpindah dari bentuk orang ketiga pada ayat-ayat sebelumnya ke bentuk orang kedua (iltifat), seakan-akan hamba kini berhadapan langsung dengan Tuhannya.",
  hukumTags: ["Qashr", "Taqdim Maf'ul", "Iltifat", "Mahalli"],
  tokens: [
    makeCorpusToken(1, "إِيَّاكَ", "ض-م-ر", "ضَمِيرُ نَصْبٍ مُنْفَصِلٌ", "hanya kepada-Mu", "ism", "mabni_dhamir", "mabni", {
      state: "mabni",
      mahal_state: "manshub",
      role: "Maf'ul Bih Muqaddam",
      role_ar: "مفعول به مقدم",
      governor_id: 2,
      relation_label: "Dinashabkan (mahallan) oleh نَعْبُدُ yang datang sesudahnya",
      matan_ref: syibhWadhi,
      matan_quote: syibhWadhiMaknawiQuote,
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
      badges: [],
    }),
    makeCorpusToken(4, "إِيَّاكَ", "ض-م-ر", "ضَمِيرُ نَصْبٍ مُنْفَصِلٌ", "hanya kepada-Mu", "ism", "mabni_dhamir", "mabni", {
      state: "mabni",
      mahal_state: "manshub",
      role: "Maf'ul Bih Muqaddam",
      role_ar: "مفعول به مقدم",
      governor_id: 5,
      relation_label: "Dinashabkan (mahallan) oleh نَسْتَعِينُ yang datang sesudahnya",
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
};

export const fatihah6: AnalysedAyah = {
  ...surah,
  id: "q1-6",
  ayahNumber: 6,
  arabicText: "ٱهْدِنَا ٱلصِّرَٰطَ ٱلْمُسْتَقِيمَ",
  translationDepag: "Tunjukilah kami jalan yang lurus",
  tafsirVorelSummary:
    "ٱهْدِ adalah fi'il amr yang bermakna doa; ia mabni dengan membuang huruf 'illat (Ya') karena berasal dari fi'il naqish هَدَى - يَهْدِي, dan fa'il-nya dhamir tersembunyi أَنْتَ. Fi'il ini menashabkan dua maf'ul bih: dhamir نَا dan ٱلصِّرَٰطَ. ٱلْمُسْتَقِيمَ menjadi na'at yang mengikuti ٱلصِّرَٰطَ dalam nashab.",
  hukumTags: ["Fi'il Amr Naqish", "2 Maf'ul Bih", "Na'at"],
  tokens: [
    makeCorpusToken(1, "ٱهْدِ", "ه-د-ي", "اِفْعِ", "tunjukilah", "fiil", "fiil_amr", "mabni", {
      state: "mabni",
      role: "Fi'il Amr (Doa)",
      role_ar: "فعل أمر للدعاء",
      governor_id: null,
      relation_label: "'Amil yang menashabkan dua maf'ul: نَا dan ٱلصِّرَٰطَ; fa'il-nya dhamir tersembunyi أَنْتَ",
      reason:
        "Fi'il amr dari fi'il naqish mabni dengan membuang huruf 'illat di akhirnya (Ya'), sebagaimana mudhari'-nya dijazmkan dengan membuang huruf itu.",
      matan_ref: binaFiil,
      matan_quote: binaFiilQuote,
      badges: [],
    }),
    makeCorpusToken(2, "نَا", "ض-م-ر", "ضَمِيرٌ مُتَّصِلٌ", "kami", "ism", "mabni_dhamir", "mabni", {
      state: "mabni",
      mahal_state: "manshub",
      role: "Maf'ul Bih Pertama",
      role_ar: "مفعول به أول",
      governor_id: 1,
      relation_label: "Dinashabkan (mahallan) oleh ٱهْدِ",
      badges: ["mahalli"],
    }),
    makeCorpusToken(3, "ٱلصِّرَٰطَ", "ص-ر-ط", "الْفِعَالَ", "jalan", "ism", "mufrad", "murab", {
      state: "manshub",
      role: "Maf'ul Bih Kedua",
      role_ar: "مفعول به ثان",
      governor_id: 1,
      relation_label: "Dinashabkan oleh ٱهْدِ",
    }),
    makeCorpusToken(4, "ٱلْمُسْتَقِيمَ", "ق-و-م", "الْمُسْتَفْعِلَ", "yang lurus", "ism", "mufrad", "murab", {
      state: "manshub",
      role: "Na'at",
      role_ar: "نعت",
      governor_id: 3,
      relation_label: "Mengikuti ٱلصِّرَٰطَ dalam nashab sebagai na'at",
    }),
  ],
};

export const fatihah7: AnalysedAyah = {
  ...surah,
  id: "q1-7",
  ayahNumber: 7,
  arabicText: "صِرَٰطَ ٱلَّذِينَ أَنْعَمْتَ عَلَيْهِمْ غَيْرِ ٱلْمَغْضُوبِ عَلَيْهِمْ وَلَا ٱلضَّآلِّينَ",
  translationDepag:
    "(yaitu) jalan orang-orang yang telah Engkau beri nikmat kepadanya; bukan (jalan) mereka yang dimurkai, dan bukan (pula jalan) mereka yang sesat",
  tafsirVorelSummary:
    "صِرَٰطَ adalah badal dari ٱلصِّرَٰطَ pada ayat 6 sehingga ikut manshub, dan ia disandarkan kepada isim maushul ٱلَّذِينَ yang mabni dan menempati posisi jar. Jumlah أَنْعَمْتَ عَلَيْهِمْ menjadi shilah maushul. غَيْرِ adalah badal dari ٱلَّذِينَ (sebagian ulama menjadikannya na'at) dan disandarkan kepada ٱلْمَغْضُوبِ; jar-majrur عَلَيْهِمْ yang kedua menempati posisi rafa' sebagai na'ibul fa'il bagi isim maf'ul itu. ٱلضَّآلِّينَ di-'athaf-kan kepada ٱلْمَغْضُوبِ, dan لَا sesudah wawu menguatkan penafian.",
  hukumTags: ["Badal", "Isim Maushul", "Shilah Maushul", "Jamak Mudzakkar Salim"],
  tokens: [
    makeCorpusToken(1, "صِرَٰطَ", "ص-ر-ط", "فِعَالَ", "jalan", "ism", "mufrad", "murab", {
      state: "manshub",
      role: "Badal",
      role_ar: "بدل منصوب",
      governor_id: null,
      relation_label: "Badal dari ٱلصِّرَٰطَ pada ayat 6, maka ikut manshub",
    }),
    makeCorpusToken(2, "ٱلَّذِينَ", "—", "اسْمٌ مَوْصُولٌ لِجَمْعِ الْمُذَكَّرِ", "orang-orang yang", "ism", "mabni_maushul", "mabni", {
      state: "mabni",
      mahal_state: "majrur",
      role: "Mudhaf Ilaih",
      role_ar: "مضاف إليه",
      governor_id: 1,
      relation_label: "Dijarkan (mahallan) karena صِرَٰطَ disandarkan kepadanya",
      matan_ref: syibhIftiqari,
      matan_quote: syibhIftiqariQuote,
      badges: ["mahalli"],
    }),
    makeCorpusToken(3, "أَنْعَمْتَ", "ن-ع-م", "أَفْعَلْتَ", "Engkau beri nikmat", "fiil", "fiil_madhi", "mabni", {
      state: "mabni",
      ...partInPlace("تَ", "التاء", "marfu"),
      role: "Fi'il Madhi (Shilah)",
      role_ar: "فعل ماض",
      governor_id: 2,
      relation_label: "Jumlah أَنْعَمْتَ عَلَيْهِمْ menjadi shilah bagi ٱلَّذِينَ; fa'il-nya Ta' dhamir yang melekat",
      reason:
        "أَنْعَمَ fi'il madhi mabni 'alas sukun karena bersambung dengan dhamir rafa' mutaharrik; تَ dhamir muttashil mabni 'alal fath fi mahalli raf' sebagai fa'il. Jumlahnya menjadi shilah bagi ٱلَّذِينَ, maka tidak memiliki mahal i'rab.",
    }),
    makeCorpusToken(4, "عَلَيْهِمْ", "ح-ر-ف + ض-م-ر", "عَلَى + هُمْ", "kepada mereka", "harf", "harf_amil", "mabni", {
      state: "mabni",
      ...partInPlace("هِمْ", "هم", "majrur"),
      role: "Jar-Majrur",
      role_ar: "جار ومجرور",
      governor_id: 3,
      relation_label: "Berta'alluq dengan أَنْعَمْتَ",
      reason:
        "عَلَى harf jar yang tidak memiliki mahal i'rab, dan هِمْ dhamir muttashil mabni 'alas sukun fi mahalli jarr; jar-majrur ini berta'alluq dengan أَنْعَمْتَ.",
    }),
    makeCorpusToken(5, "غَيْرِ", "غ-ي-ر", "فَعْلِ", "bukan", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Badal",
      role_ar: "بدل مجرور",
      governor_id: 2,
      relation_label: "Badal dari ٱلَّذِينَ, maka ikut majrur",
    }),
    makeCorpusToken(6, "ٱلْمَغْضُوبِ", "غ-ض-ب", "الْمَفْعُولِ", "yang dimurkai", "ism", "mufrad", "murab", {
      state: "majrur",
      role: "Mudhaf Ilaih",
      role_ar: "مضاف إليه",
      governor_id: 5,
      relation_label: "Dijarkan karena غَيْرِ disandarkan kepadanya",
    }),
    makeCorpusToken(7, "عَلَيْهِمْ", "ح-ر-ف + ض-م-ر", "عَلَى + هُمْ", "atas mereka", "harf", "harf_amil", "mabni", {
      state: "mabni",
      ...partInPlace("هِمْ", "هم", "majrur", "marfu"),
      role: "Na'ibul Fa'il (Jar-Majrur)",
      role_ar: "نائب فاعل",
      governor_id: 6,
      relation_label: "Dirafa'kan (mahallan) oleh isim maf'ul ٱلْمَغْضُوبِ",
      badges: ["mahalli"],
      reason:
        "عَلَى harf jar yang tidak memiliki mahal i'rab, dan هِمْ dhamir muttashil mabni 'alas sukun fi mahalli jarr; jar-majrur ini menempati posisi rafa' sebagai na'ibul fa'il bagi isim maf'ul ٱلْمَغْضُوبِ.",
    }),
    makeCorpusToken(8, "وَلَا", "ح-ر-ف", "وَاوُ الْعَطْفِ + لَا الزَّائِدَةُ", "dan bukan pula", "harf", "harf_ghairu_amil", "mabni", {
      state: "mabni",
      role: "Harf 'Athaf & La Za'idah",
      role_ar: "حرف عطف ولا زائدة لتأكيد النفي",
      governor_id: null,
      relation_label: "Meng-'athaf-kan ٱلضَّآلِّينَ kepada ٱلْمَغْضُوبِ; لَا menguatkan penafian",
      badges: [],
    }),
    makeCorpusToken(9, "ٱلضَّآلِّينَ", "ض-ل-ل", "الْفَاعِلِينَ", "orang-orang yang sesat", "ism", "jamak_mudzakkar_salim", "murab", {
      state: "majrur",
      role: "Ma'thuf",
      role_ar: "اسم معطوف مجرور",
      governor_id: 5,
      relation_label: "Di-'athaf-kan kepada ٱلْمَغْضُوبِ, maka ikut dijarkan karena idhafah kepada غَيْرِ",
      badges: ["fariyyah"],
    }),
  ],
};

export const alFatihahAyahs: readonly AnalysedAyah[] = [
  fatihah1,
  fatihah2,
  fatihah3,
  fatihah4,
  fatihah5,
  fatihah6,
  fatihah7,
];
