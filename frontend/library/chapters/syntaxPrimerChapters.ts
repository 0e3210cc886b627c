import type { KitabChapter } from "../types";

/** The chapters of books 1–4 (ajurrumiyyah, nazham-imrithi, mutammimah, qathrun-nada), each book's chapters together and in order. */
export const syntaxPrimerChapters: readonly KitabChapter[] = [
  // Al-Ajurrumiyyah
  {
    id: "aj-bab-1-kalam",
    bookId: "ajurrumiyyah",
    order: 1,
    title: "Bab 1: Al-Kalam dan Pembagian Kata",
    arabicTitle: "بَابُ الْكَلَامِ",
    matanArabic:
      "الْكَلَامُ هُوَ اللَّفْظُ الْمُرَكَّبُ الْمُفِيدُ بِالْوَضْعِ، وَأَقْسَامُهُ ثَلَاثَةٌ: اسْمٌ، وَفِعْلٌ، وَحَرْفٌ جَاءَ لِمَعْنًى.",
    translation:
      "Kalam adalah lafazh yang tersusun, memberi faedah, dan diucapkan dengan sengaja menurut peletakan bahasa Arab. Bagiannya ada tiga: isim, fi’il, dan huruf yang datang membawa makna.",
    keyRules: [
      "Kalam harus memenuhi empat syarat: berupa lafazh, murakkab (tersusun dari dua kata atau lebih), mufid (memberi faedah yang sempurna), dan bil-wadh’i (berbahasa Arab dan disengaja).",
      "Kata dalam bahasa Arab hanya tiga macam: isim, fi’il, dan huruf; huruf baru bermakna bila bersama kata lain.",
      "Isim dikenali dengan khafadh, tanwin, alif-lam, dan huruf jar; fi’il dengan qad, sin, saufa, dan ta’ ta’nits sakinah (قَدْ، السِّينُ، سَوْفَ، تَاءُ التَّأْنِيثِ السَّاكِنَةُ); huruf tidak menerima tanda keduanya.",
    ],
    quickFormula: "Kalam = Lafzh + Murakkab + Mufid + Bil-Wadh’i | Kalimah = Isim · Fi’il · Huruf",
    linkedCorpusId: "aj-kalam-fail-dasar",
    tags: ["Dasar", "Al-Kalam"],
  },
  {
    id: "aj-bab-2-irab",
    bookId: "ajurrumiyyah",
    order: 2,
    title: "Bab 2: Pengertian I’rab dan Pembagiannya",
    arabicTitle: "بَابُ الْإِعْرَابِ",
    matanArabic:
      "الْإِعْرَابُ هُوَ تَغْيِيرُ أَوَاخِرِ الْكَلِمِ لِاخْتِلَافِ الْعَوَامِلِ الدَّاخِلَةِ عَلَيْهَا لَفْظًا أَوْ تَقْدِيرًا.\nوَأَقْسَامُهُ أَرْبَعَةٌ: رَفْعٌ، وَنَصْبٌ، وَخَفْضٌ، وَجَزْمٌ.\nفَلِلْأَسْمَاءِ مِنْ ذَلِكَ الرَّفْعُ، وَالنَّصْبُ، وَالْخَفْضُ، وَلَا جَزْمَ فِيهَا.\nوَلِلْأَفْعَالِ مِنْ ذَلِكَ الرَّفْعُ، وَالنَّصْبُ، وَالْجَزْمُ، وَلَا خَفْضَ فِيهَا.",
    translation:
      "I’rab adalah berubahnya akhir kata karena berbeda-bedanya ‘amil yang masuk kepadanya, baik secara lafazh maupun secara perkiraan. Bagiannya ada empat: rafa’, nashab, khafadh, dan jazm. Isim menerima rafa’, nashab, dan khafadh, dan tidak ada jazm padanya. Fi’il menerima rafa’, nashab, dan jazm, dan tidak ada khafadh padanya.",
    keyRules: [
      "I’rab adalah perubahan akhir kata karena ‘amil yang berbeda, baik tampak di lafazh (lafzhi) maupun dikira-kirakan (taqdiri) seperti pada الْقَاضِي dan الْفَتَى.",
      "Isim tidak pernah majzum dan fi’il tidak pernah majrur; rafa’ dan nashab masuk pada keduanya.",
    ],
    quickFormula: "I’rab = Rafa’ · Nashab · Khafadh · Jazm | Isim tanpa Jazm · Fi’il tanpa Khafadh",
    linkedCorpusId: "mut-taqdiri-qadhi-fata",
    tags: ["I'rab", "Taqdiri"],
  },
  {
    id: "aj-bab-3-alamat",
    bookId: "ajurrumiyyah",
    order: 3,
    title: "Bab 3: Tanda-Tanda I’rab",
    arabicTitle: "بَابُ مَعْرِفَةِ عَلَامَاتِ الْإِعْرَابِ",
    matanArabic:
      "لِلرَّفْعِ أَرْبَعُ عَلَامَاتٍ: الضَّمَّةُ، وَالْوَاوُ، وَالْأَلِفُ، وَالنُّونُ.\nوَلِلنَّصْبِ خَمْسُ عَلَامَاتٍ: الْفَتْحَةُ، وَالْأَلِفُ، وَالْكَسْرَةُ، وَالْيَاءُ، وَحَذْفُ النُّونِ.\nوَلِلْخَفْضِ ثَلَاثُ عَلَامَاتٍ: الْكَسْرَةُ، وَالْيَاءُ، وَالْفَتْحَةُ.\nوَلِلْجَزْمِ عَلَامَتَانِ: السُّكُونُ، وَالْحَذْفُ.",
    translation:
      "Rafa’ mempunyai empat tanda: dhammah, wawu, alif, dan nun. Nashab mempunyai lima tanda: fathah, alif, kasrah, ya’, dan dibuangnya nun. Khafadh mempunyai tiga tanda: kasrah, ya’, dan fathah. Jazm mempunyai dua tanda: sukun dan membuang (huruf).",
    keyRules: [
      "Tanda asli i’rab adalah dhammah untuk rafa’, fathah untuk nashab, kasrah untuk khafadh, dan sukun untuk jazm; selainnya adalah tanda pengganti (far’iyyah).",
      "Wawu menjadi tanda rafa’ pada dua tempat: jamak mudzakkar salim dan asma’ul khamsah (أَبُوكَ، أَخُوكَ، حَمُوكَ، فُوكَ، ذُو مَالٍ).",
      "Asma’ul khamsah dirafa’kan dengan wawu, dinashabkan dengan alif, dan dijarkan dengan ya’, seperti أَبُوكَ ذُو عِلْمٍ.",
    ],
    quickFormula: "Rafa'(4) · Nashab(5) · Jar(3) · Jazm(2)",
    linkedCorpusId: "aj-asmaul-khamsah",
    tags: ["Tanda Far'iyyah", "Asma'ul Khamsah"],
  },
  {
    id: "aj-bab-4-afal",
    bookId: "ajurrumiyyah",
    order: 4,
    title: "Bab 4: Fi’il dan I’rab Mudhari’",
    arabicTitle: "بَابُ الْأَفْعَالِ",
    matanArabic:
      "الْأَفْعَالُ ثَلَاثَةٌ: مَاضٍ، وَمُضَارِعٌ، وَأَمْرٌ، نَحْوُ: ضَرَبَ، وَيَضْرِبُ، وَاضْرِبْ.\nفَالْمَاضِي مَفْتُوحُ الْآخِرِ أَبَدًا، وَالْأَمْرُ مَجْزُومٌ أَبَدًا، وَالْمُضَارِعُ مَا كَانَ فِي أَوَّلِهِ إِحْدَى الزَّوَائِدِ الْأَرْبَعِ الَّتِي يَجْمَعُهَا قَوْلُكَ: أَنَيْتُ، وَهُوَ مَرْفُوعٌ أَبَدًا حَتَّى يَدْخُلَ عَلَيْهِ نَاصِبٌ أَوْ جَازِمٌ.",
    translation:
      "Fi’il ada tiga: madhi, mudhari’, dan amr, seperti ضَرَبَ، يَضْرِبُ، اضْرِبْ. Fi’il madhi selalu difathah akhirnya, fi’il amr selalu dijazm, dan fi’il mudhari’ ialah fi’il yang diawali salah satu dari empat huruf tambahan yang terkumpul dalam ucapanmu أَنَيْتُ; ia selalu marfu’ sampai dimasuki ‘amil nashab atau jazm.",
    keyRules: [
      "Fi’il madhi mabni ‘alal fath, dan fi’il amr mabni ‘alas sukun atau yang menggantikannya; Ibnu Ajurrum menyebut amr ‘majzum’ karena mengikuti pendapat ulama Kufah.",
      "Fi’il mudhari’ diawali salah satu huruf أَنَيْتُ: hamzah, nun, ya’, atau ta’.",
      "Fi’il mudhari’ tetap marfu’ selama tidak didahului ‘amil nashab atau ‘amil jazm.",
      "‘Amil nashab ada sepuluh: أَنْ، لَنْ، إِذَنْ، كَيْ, lam kay, lam juhud, حَتَّى, serta jawab dengan fa’, wawu, dan أَوْ.",
      "Af’alul khamsah (يَفْعَلَانِ، تَفْعَلَانِ، يَفْعَلُونَ، تَفْعَلُونَ، تَفْعَلِينَ) dirafa’kan dengan tetapnya nun, lalu dinashabkan dan dijazmkan dengan membuang nun, seperti لَنْ تَنَالُوا.",
    ],
    quickFormula: "Madhi: Fath | Amr: Sukun | Mudhari’: أَنَيْتُ → Marfu’ sampai datang Nashib atau Jazim",
    linkedCorpusId: "qur-afalul-khamsah",
    tags: ["Af'alul Khamsah", "Nashab Mudhari"],
  },
  {
    id: "aj-bab-5-fail",
    bookId: "ajurrumiyyah",
    order: 5,
    title: "Bab 5: Fa’il dan Na’ibul Fa’il",
    arabicTitle: "بَابُ الْفَاعِلِ وَالْمَفْعُولِ الَّذِي لَمْ يُسَمَّ فَاعِلُهُ",
    matanArabic:
      "الْفَاعِلُ هُوَ الِاسْمُ الْمَرْفُوعُ الْمَذْكُورُ قَبْلَهُ فِعْلُهُ.\nالْمَفْعُولُ الَّذِي لَمْ يُسَمَّ فَاعِلُهُ هُوَ الِاسْمُ الْمَرْفُوعُ الَّذِي لَمْ يُذْكَرْ مَعَهُ فَاعِلُهُ.\nفَإِنْ كَانَ الْفِعْلُ مَاضِيًا ضُمَّ أَوَّلُهُ وَكُسِرَ مَا قَبْلَ آخِرِهِ، وَإِنْ كَانَ مُضَارِعًا ضُمَّ أَوَّلُهُ وَفُتِحَ مَا قَبْلَ آخِرِهِ.",
    translation:
      "Fa’il adalah isim marfu’ yang disebutkan fi’ilnya sebelumnya. Maf’ul yang tidak disebut fa’ilnya (na’ibul fa’il) adalah isim marfu’ yang tidak disebutkan fa’ilnya bersamanya. Jika fi’ilnya madhi, huruf pertamanya didhammah dan huruf sebelum akhirnya dikasrah; jika mudhari’, huruf pertamanya didhammah dan huruf sebelum akhirnya difathah.",
    keyRules: [
      "Fa’il selalu marfu’ dan fi’ilnya disebut lebih dahulu; ia bisa berupa isim zhahir atau dhamir.",
      "Bila fa’il dibuang, maf’ul naik menggantikannya dan menjadi marfu’, dan fi’ilnya diubah ke bentuk majhul seperti ضُرِبَ dan يُكْرَمُ.",
    ],
    quickFormula: "Fi’il Ma’lum + Fa’il (Marfu’) | Fi’il Majhul (ضُرِبَ · يُضْرَبُ) + Na’ibul Fa’il (Marfu’)",
    linkedCorpusId: "aj-naibul-fail-tawabi",
    tags: ["Fa'il", "Na'ibul Fa'il"],
  },
  {
    id: "aj-bab-6-mubtada-nawasikh",
    bookId: "ajurrumiyyah",
    order: 6,
    title: "Bab 6: Mubtada’, Khabar dan ‘Awamil Nawasikh",
    arabicTitle: "بَابُ الْمُبْتَدَإِ وَالْخَبَرِ وَالْعَوَامِلِ الدَّاخِلَةِ عَلَيْهِمَا",
    matanArabic:
      "الْمُبْتَدَأُ هُوَ الِاسْمُ الْمَرْفُوعُ الْعَارِي عَنِ الْعَوَامِلِ اللَّفْظِيَّةِ، وَالْخَبَرُ هُوَ الِاسْمُ الْمَرْفُوعُ الْمُسْنَدُ إِلَيْهِ، نَحْوُ قَوْلِكَ: زَيْدٌ قَائِمٌ.\nفَأَمَّا كَانَ وَأَخَوَاتُهَا فَإِنَّهَا تَرْفَعُ الِاسْمَ وَتَنْصِبُ الْخَبَرَ.\nوَأَمَّا إِنَّ وَأَخَوَاتُهَا فَإِنَّهَا تَنْصِبُ الِاسْمَ وَتَرْفَعُ الْخَبَرَ.",
    translation:
      "Mubtada’ adalah isim marfu’ yang bebas dari ‘amil-‘amil lafzhi, dan khabar adalah isim marfu’ yang disandarkan kepadanya, seperti ucapanmu: “Zaid berdiri.” Adapun kana dan saudara-saudaranya, ia merafa’kan isim dan menashabkan khabar. Adapun inna dan saudara-saudaranya, ia menashabkan isim dan merafa’kan khabar.",
    keyRules: [
      "Mubtada’ dan khabar sama-sama marfu’; mubtada’ tidak didahului ‘amil lafzhi dan khabar menyempurnakan faedahnya.",
      "Kana dan saudara-saudaranya (أَمْسَى، أَصْبَحَ، أَضْحَى، ظَلَّ، بَاتَ، صَارَ، لَيْسَ، dan lainnya) merafa’kan isim dan menashabkan khabar.",
      "Inna dan saudara-saudaranya (أَنَّ، لَكِنَّ، كَأَنَّ، لَيْتَ، لَعَلَّ) menashabkan isim dan merafa’kan khabar, seperti إِنَّ الْمُسْلِمِينَ صَادِقُونَ.",
    ],
    quickFormula: "Kana: Rafa’ + Nashab | Inna: Nashab + Rafa’ | Zhanna: Nashab + Nashab",
    linkedCorpusId: "aj-muslimun-sadiqun",
    tags: ["Nawasikh", "Kana wa Akhawatuha"],
  },
  {
    id: "aj-bab-7-tawabi",
    bookId: "ajurrumiyyah",
    order: 7,
    title: "Bab 7: Tawabi’ — Na’at, ‘Athaf, Taukid dan Badal",
    arabicTitle: "بَابُ التَّوَابِعِ",
    matanArabic:
      "النَّعْتُ تَابِعٌ لِلْمَنْعُوتِ فِي رَفْعِهِ وَنَصْبِهِ وَخَفْضِهِ، وَتَعْرِيفِهِ وَتَنْكِيرِهِ، تَقُولُ: قَامَ زَيْدٌ الْعَاقِلُ، وَرَأَيْتُ زَيْدًا الْعَاقِلَ، وَمَرَرْتُ بِزَيْدٍ الْعَاقِلِ.\nإِذَا أُبْدِلَ اسْمٌ مِنِ اسْمٍ أَوْ فِعْلٌ مِنْ فِعْلٍ تَبِعَهُ فِي جَمِيعِ إِعْرَابِهِ.",
    translation:
      "Na’at mengikuti man’ut dalam rafa’, nashab, dan khafadhnya, serta dalam ma’rifah dan nakirahnya. Engkau berkata: “Telah berdiri Zaid yang berakal”, “Aku melihat Zaid yang berakal”, dan “Aku melewati Zaid yang berakal.” Apabila isim diganti dengan isim, atau fi’il dengan fi’il, maka (badal) mengikutinya dalam seluruh i’rabnya.",
    keyRules: [
      "Tawabi’ ada empat: na’at, ‘athaf, taukid, dan badal; semuanya mengikuti i’rab kata yang diikutinya.",
      "Na’at mengikuti man’utnya dalam i’rab dan dalam ma’rifah-nakirah, seperti الْعَالِمُ الْعَامِلُ.",
      "Badal ada empat: badal kull min kull, badal ba’dh min kull, badal isytimal, dan badal ghalath.",
    ],
    quickFormula: "Tabi’ mengikuti Matbu’: Na’at · ‘Athaf · Taukid · Badal",
    linkedCorpusId: "aj-naibul-fail-tawabi",
    tags: ["Tawabi'", "Na'at", "Badal"],
  },
  {
    id: "aj-bab-8-mafail",
    bookId: "ajurrumiyyah",
    order: 8,
    title: "Bab 8: Maf’ul Bih, Zharaf dan Maf’ul Li-ajlih",
    arabicTitle: "بَابُ الْمَفْعُولِ بِهِ وَالظَّرْفِ وَالْمَفْعُولِ مِنْ أَجْلِهِ",
    matanArabic:
      "الْمَفْعُولُ بِهِ هُوَ الِاسْمُ الْمَنْصُوبُ الَّذِي يَقَعُ بِهِ الْفِعْلُ، نَحْوُ: ضَرَبْتُ زَيْدًا، وَرَكِبْتُ الْفَرَسَ.\nظَرْفُ الزَّمَانِ هُوَ اسْمُ الزَّمَانِ الْمَنْصُوبُ بِتَقْدِيرِ فِي، نَحْوُ: الْيَوْمَ، وَاللَّيْلَةَ.\nالْمَفْعُولُ مِنْ أَجْلِهِ هُوَ الِاسْمُ الْمَنْصُوبُ الَّذِي يُذْكَرُ بَيَانًا لِسَبَبِ وُقُوعِ الْفِعْلِ، نَحْوُ: قَامَ زَيْدٌ إِجْلَالًا لِعَمْرٍو.",
    translation:
      "Maf’ul bih adalah isim manshub yang dikenai perbuatan, seperti: “Aku memukul Zaid” dan “Aku menunggang kuda.” Zharaf zaman adalah isim waktu yang dinashabkan dengan memperkirakan makna “di/pada”, seperti “hari ini” dan “malam ini.” Maf’ul min ajlih adalah isim manshub yang disebut untuk menjelaskan sebab terjadinya perbuatan, seperti: “Zaid berdiri karena memuliakan ‘Amr.”",
    keyRules: [
      "Maf’ul bih, zharaf zaman dan makan, serta maf’ul li-ajlih semuanya manshub.",
      "Zharaf dinashabkan dengan menyimpan makna فِي, sedangkan maf’ul li-ajlih menjawab pertanyaan “mengapa?”, seperti طَلَبًا لِلْعِلْمِ.",
    ],
    quickFormula: "Maf’ul Bih: yang dikenai | Zharaf: bi-taqdiri فِي | Li-ajlih: sebab perbuatan",
    linkedCorpusId: "aj-manshubat-tamyiz-ajlih",
    tags: ["Maf'ul Li-ajlih", "Zharaf"],
  },
  {
    id: "aj-bab-9-hal-tamyiz-istitsna",
    bookId: "ajurrumiyyah",
    order: 9,
    title: "Bab 9: Hal, Tamyiz, Istitsna’ dan Lā Nafiyah",
    arabicTitle: "بَابُ الْحَالِ وَالتَّمْيِيزِ وَالِاسْتِثْنَاءِ وَلَا",
    matanArabic:
      "الْحَالُ هُوَ الِاسْمُ الْمَنْصُوبُ الْمُفَسِّرُ لِمَا انْبَهَمَ مِنَ الْهَيْئَاتِ.\nالتَّمْيِيزُ هُوَ الِاسْمُ الْمَنْصُوبُ الْمُفَسِّرُ لِمَا انْبَهَمَ مِنَ الذَّوَاتِ.\nاعْلَمْ أَنَّ لَا تَنْصِبُ النَّكِرَاتِ بِغَيْرِ تَنْوِينٍ إِذَا بَاشَرَتِ النَّكِرَةَ وَلَمْ تَتَكَرَّرْ لَا، نَحْوُ: لَا رَجُلَ فِي الدَّارِ.",
    translation:
      "Hal adalah isim manshub yang menjelaskan keadaan yang samar. Tamyiz adalah isim manshub yang menjelaskan zat yang samar. Ketahuilah bahwa lā menashabkan isim-isim nakirah tanpa tanwin apabila ia langsung bertemu dengan nakirah dan lā tidak diulang, seperti: “Tidak ada seorang laki-laki pun di rumah.”",
    keyRules: [
      "Hal harus nakirah, datang sesudah kalam sempurna, dan shahibul hal-nya ma’rifah.",
      "Tamyiz juga nakirah dan datang sesudah kalam sempurna; ia menjelaskan zat yang samar seperti bilangan, takaran, dan timbangan.",
      "Huruf istitsna’ ada delapan: إِلَّا، غَيْرٌ، سِوًى، سُوًى، سَوَاءٌ، خَلَا، عَدَا، حَاشَا; mustatsna dengan إِلَّا wajib manshub bila kalamnya sempurna dan positif.",
      "Lā nafiyah lil jinsi membuat isim nakirah mufrad (bukan mudhaf dan bukan syibh mudhaf) sesudahnya mabni ‘alal fath fi mahalli nashbin, seperti لَا رَيْبَ فِيهِ.",
    ],
    quickFormula: "Hal → كَيْفَ؟ | Tamyiz → zat apa? | لَا + Nakirah = Mabni ‘alal Fath (mahall nashb)",
    linkedCorpusId: "qur-dzalika-kitabu",
    tags: ["Hal", "Tamyiz", "La Nafiyah lil Jinsi"],
  },
  {
    id: "aj-bab-10-makhfudhat",
    bookId: "ajurrumiyyah",
    order: 10,
    title: "Bab 10: Isim-Isim yang Dijarkan",
    arabicTitle: "بَابُ مَخْفُوضَاتِ الْأَسْمَاءِ",
    matanArabic:
      "الْمَخْفُوضَاتُ ثَلَاثَةُ أَقْسَامٍ: مَخْفُوضٌ بِالْحَرْفِ، وَمَخْفُوضٌ بِالْإِضَافَةِ، وَتَابِعٌ لِلْمَخْفُوضِ.\nوَأَمَّا مَا يُخْفَضُ بِالْإِضَافَةِ فَنَحْوُ قَوْلِكَ: غُلَامُ زَيْدٍ.",
    translation:
      "Isim-isim yang dijarkan ada tiga macam: yang dijarkan oleh huruf, yang dijarkan karena idhafah, dan yang mengikuti isim yang dijarkan. Adapun yang dijarkan karena idhafah, seperti ucapanmu: “budak Zaid.”",
    keyRules: [
      "Isim menjadi majrur karena huruf jar, karena idhafah, atau karena mengikuti isim yang majrur.",
      "Isim ghairu munsharif dijarkan dengan fathah sebagai ganti kasrah, seperti فِي مَسَاجِدَ كَثِيرَةٍ, kecuali bila ber-alif-lam atau di-idhafah-kan.",
    ],
    quickFormula: "Majrur = Harf Jar | Idhafah | Tabi’",
    linkedCorpusId: "mut-mamnu-masajida",
    tags: ["Idhafah", "Huruf Jar"],
  },

  // Nazham Al-'Imrithi
  {
    id: "im-bab-1-kalam",
    bookId: "nazham-imrithi",
    order: 1,
    title: "Bab 1: Kalam dan Kalimah",
    arabicTitle: "بَابُ الْكَلَامِ",
    matanArabic:
      "كَلَامُهُمْ لَفْظٌ مُفِيدٌ مُسْنَدُ ... وَالْكِلْمَةُ اللَّفْظُ الْمُفِيدُ الْمُفْرَدُ\nلِاسْمٍ وَفِعْلٍ ثُمَّ حَرْفٍ تَنْقَسِمْ ... وَهَذِهِ ثَلَاثَةٌ هِيَ الْكَلِمْ",
    translation:
      "Kalam menurut mereka (ahli nahwu) adalah lafazh yang berfaedah dan tersusun dengan isnad, sedangkan kalimah adalah lafazh bermakna yang tunggal. Kalimah terbagi menjadi isim, fi’il, lalu huruf; ketiganya inilah yang disebut al-kalim.",
    keyRules: [
      "Kalam adalah lafazh yang berfaedah dan tersusun dengan isnad, sedangkan kalimah adalah satu kata yang bermakna.",
      "Kalimah hanya tiga: isim, fi’il, dan huruf; kumpulan ketiganya disebut al-kalim.",
    ],
    quickFormula: "Kalam = Lafzh Mufid Musnad | Kalimah = Lafzh Mufrad → Isim · Fi’il · Huruf",
    linkedCorpusId: "aj-kalam-fail-dasar",
    tags: ["Al-Kalam", "Nazham"],
  },
  {
    id: "im-bab-2-irab-alamat",
    bookId: "nazham-imrithi",
    order: 2,
    title: "Bab 2: I’rab dan Tanda-Tandanya",
    arabicTitle: "بَابُ الْإِعْرَابِ وَعَلَامَاتِهِ",
    matanArabic:
      "إِعْرَابُهُمْ تَغْيِيرُ آخِرِ الْكَلِمْ ... تَقْدِيرًا أَوْ لَفْظًا لِعَامِلٍ عُلِمْ\nأَقْسَامُهُ أَرْبَعَةٌ فَلْتُعْتَبَرْ ... رَفْعٌ وَنَصْبٌ وَكَذَا جَزْمٌ وَجَرّْ\nوَالْكُلُّ غَيْرَ الْجَزْمِ فِي الْأَسْمَا يَقَعْ ... وَكُلُّهَا فِي الْفِعْلِ وَالْخَفْضُ امْتَنَعْ",
    translation:
      "I’rab menurut mereka adalah perubahan akhir kata, secara perkiraan atau secara lafazh, karena ‘amil yang diketahui. Bagiannya ada empat, maka perhatikanlah: rafa’, nashab, demikian pula jazm dan jar. Semuanya kecuali jazm terjadi pada isim, dan semuanya terjadi pada fi’il, sedangkan khafadh tercegah darinya.",
    keyRules: [
      "I’rab adalah perubahan akhir kata, tampak atau dikira-kirakan, karena ‘amil yang masuk kepadanya.",
      "Isim menerima rafa’, nashab, dan jar; fi’il menerima rafa’, nashab, dan jazm.",
    ],
    quickFormula: "Isim: Rafa’ · Nashab · Jar | Fi’il: Rafa’ · Nashab · Jazm",
    linkedCorpusId: "aj-asmaul-khamsah",
    tags: ["Tanda Far'iyyah", "Nazham"],
  },
  {
    id: "im-bab-3-afal",
    bookId: "nazham-imrithi",
    order: 3,
    title: "Bab 3: Fi’il dan Huruf Mudhara’ah",
    arabicTitle: "بَابُ الْأَفْعَالِ",
    matanArabic:
      "أَفْعَالُهُمْ ثَلَاثَةٌ فِي الْوَاقِعْ ... مَاضٍ وَفِعْلُ الْأَمْرِ وَالْمُضَارِعْ\nوَافْتَتَحُوا مُضَارِعًا بِوَاحِدِ ... مِنَ الْحُرُوفِ الْأَرْبَعِ الزَّوَائِدِ\nهَمْزٌ وَنُونٌ وَكَذَا يَاءٌ وَتَا ... يَجْمَعُهَا قَوْلِي أَنَيْتُ يَا فَتَى",
    translation:
      "Fi’il menurut mereka pada kenyataannya ada tiga: madhi, fi’il amr, dan mudhari’. Mereka mengawali mudhari’ dengan salah satu dari empat huruf tambahan: hamzah, nun, demikian pula ya’ dan ta’, yang terkumpul dalam ucapanku “أَنَيْتُ”, wahai pemuda.",
    keyRules: [
      "Fi’il ada tiga: madhi, amr, dan mudhari’.",
      "Mudhari’ diawali salah satu huruf أَنَيْتُ; huruf itu didhammah pada fi’il ruba’i (يُكْرِمُ) dan difathah pada selainnya (يَضْرِبُ).",
    ],
    quickFormula: "Huruf Mudhara’ah = أَنَيْتُ | Ruba’i: يُـ · Selainnya: يَـ",
    linkedCorpusId: "qur-afalul-khamsah",
    tags: ["Nashab Mudhari", "Nazham"],
  },
  {
    id: "im-bab-4-marifah-mubtada",
    bookId: "nazham-imrithi",
    order: 4,
    title: "Bab 4: Ma’rifah, Mubtada’-Khabar dan Kana",
    arabicTitle: "بَابُ الْمَعْرِفَةِ وَالْمُبْتَدَإِ وَالْخَبَرِ",
    matanArabic:
      "وَإِنْ تُرِدْ تَعْرِيفَ الِاسْمِ النَّكِرَهْ ... فَهْوَ الَّذِي يَقْبَلُ أَلْ مُؤَثِّرَهْ\nالْمُبْتَدَا اسْمٌ رَفْعُهُ مُؤَبَّدُ ... عَنْ كُلِّ لَفْظٍ عَامِلٍ مُجَرَّدُ\nوَالْخَبَرُ اسْمٌ ذُو ارْتِفَاعٍ أُسْنِدَا ... مُطَابِقًا فِي لَفْظِهِ لِلْمُبْتَدَا",
    translation:
      "Jika engkau ingin mengetahui definisi isim nakirah, maka ia adalah isim yang menerima “al” yang berpengaruh (menjadikannya ma’rifah). Mubtada’ adalah isim yang rafa’nya tetap, bebas dari setiap ‘amil lafzhi. Khabar adalah isim yang marfu’, disandarkan (kepada mubtada’), dan sesuai lafazhnya dengan mubtada’.",
    keyRules: [
      "Nakirah adalah isim yang dapat menerima أَلْ ta’rif; selainnya ma’rifah, yaitu dhamir, ‘alam, isim isyarah, isim maushul, yang ber-alif-lam, dan yang di-idhafah-kan kepada salah satunya.",
      "Mubtada’ marfu’ karena bebas dari ‘amil lafzhi, dan khabar marfu’ serta menyesuaikan mubtada’nya, seperti الْمُسْلِمُونَ صَادِقُونَ. Dalam ذَٰلِكَ الْكِتَابُ لَا رَيْبَ فِيهِ, mubtada’-nya ذَٰلِكَ (mabni, fi mahalli raf’in), الْكِتَابُ badal darinya, dan khabar-nya jumlah لَا رَيْبَ فِيهِ.",
      "Kana dan saudara-saudaranya adalah nawasikh pertama yang masuk pada mubtada’-khabar: mubtada’ menjadi isimnya yang marfu’ dan khabar menjadi khabarnya yang manshub.",
    ],
    quickFormula: "Mubtada’ (Marfu’) + Khabar (Marfu’) → كَانَ: Isim Marfu’ + Khabar Manshub",
    linkedCorpusId: "qur-dzalika-kitabu",
    tags: ["Ma'rifah", "Nazham", "Nawasikh"],
  },
  {
    id: "im-bab-5-nawasikh-tawabi",
    bookId: "nazham-imrithi",
    order: 5,
    title: "Bab 5: Inna dan Saudaranya serta Tawabi’",
    arabicTitle: "بَابُ إِنَّ وَأَخَوَاتِهَا وَالتَّوَابِعِ",
    matanArabic:
      "تَنْصِبُ إِنَّ الْمُبْتَدَا اسْمًا وَالْخَبَرْ ... تَرْفَعُهُ كَإِنَّ زَيْدًا ذُو نَظَرْ\nوَمِثْلُ إِنَّ أَنَّ لَيْتَ فِي الْعَمَلْ ... وَهَكَذَا كَأَنَّ لَكِنَّ لَعَلّْ",
    translation:
      "Inna menashabkan mubtada’ sebagai isimnya dan merafa’kan khabar, seperti “Sesungguhnya Zaid memiliki pandangan.” Seperti inna dalam amalnya adalah anna dan laita, demikian pula ka’anna, lakinna, dan la’alla.",
    keyRules: [
      "Inna beserta أَنَّ، لَيْتَ، كَأَنَّ، لَكِنَّ، لَعَلَّ menashabkan mubtada’ sebagai isimnya dan merafa’kan khabar sebagai khabarnya.",
      "Bila مَا kaffah bersambung dengan inna, amalnya tercegah dan kata sesudahnya kembali menjadi mubtada’ dan khabar, seperti إِنَّمَا الْأَعْمَالُ بِالنِّيَّاتِ.",
    ],
    quickFormula: "إِنَّ + Isim (Manshub) + Khabar (Marfu’) | إِنَّمَا = Inna + Ma Kaffah → tidak beramal",
    linkedCorpusId: "hadis-innamal-amalu",
    tags: ["Nawasikh", "Nazham", "Ma Kaffah"],
  },
  {
    id: "im-bab-6-mafail-idhafah",
    bookId: "nazham-imrithi",
    order: 6,
    title: "Bab 6: Maf’ul, Hal dan Idhafah",
    arabicTitle: "بَابُ مَنْصُوبَاتِ الْأَسْمَاءِ وَالْإِضَافَةِ",
    matanArabic:
      "وَكُلُّهَا تَأْتِي عَلَى تَرْتِيبِهِ ... أَوَّلُهَا فِي الذِّكْرِ مَفْعُولٌ بِهِ\nوَذَلِكَ اسْمٌ جَاءَ مَنْصُوبًا وَقَعْ ... عَلَيْهِ فِعْلٌ كَاحْذَرُوا أَهْلَ الطَّمَعْ",
    translation:
      "Semuanya (isim-isim yang manshub) datang menurut urutannya; yang pertama disebut adalah maf’ul bih. Ia adalah isim yang datang dalam keadaan manshub, yang dikenai oleh perbuatan, seperti: “Waspadalah kalian terhadap orang-orang yang tamak.”",
    keyRules: [
      "Maf’ul bih, hal, dan tamyiz dinashabkan oleh ‘amilnya, sedangkan mudhaf ilaih selalu dijarkan oleh mudhafnya.",
    ],
    quickFormula: "Maf’ul Bih · Hal · Tamyiz = Manshub | Mudhaf Ilaih = Majrur",
    linkedCorpusId: "alf-la-taqrabu",
    tags: ["Hal", "Nazham"],
  },

  // Mutammimah Al-Ajurrumiyyah
  {
    id: "mut-bab-1-taqdiri",
    bookId: "mutammimah",
    order: 1,
    title: "Bab 1: I’rab Taqdiri pada Maqshur dan Manqush",
    arabicTitle: "بَابُ الْإِعْرَابِ التَّقْدِيرِيِّ",
    matanArabic:
      "تُقَدَّرُ الْحَرَكَاتُ الثَّلَاثُ فِي الِاسْمِ الْمُضَافِ إِلَى يَاءِ الْمُتَكَلِّمِ، نَحْوُ: غُلَامِي وَابْنِي، وَفِي الِاسْمِ الْمُعْرَبِ الَّذِي آخِرُهُ أَلِفٌ لَازِمَةٌ، نَحْوُ: الْفَتَى وَالْمُصْطَفَى وَمُوسَى وَحُبْلَى، وَيُسَمَّى مَقْصُورًا.\nوَتُقَدَّرُ الضَّمَّةُ وَالْكَسْرَةُ فِي الِاسْمِ الْمُعْرَبِ الَّذِي آخِرُهُ يَاءٌ لَازِمَةٌ مَكْسُورٌ مَا قَبْلَهَا، نَحْوُ: الْقَاضِي وَالدَّاعِي وَالْمُرْتَقِي، وَيُسَمَّى مَنْقُوصًا، وَتَظْهَرُ فِيهِ الْفَتْحَةُ لِخِفَّتِهَا، نَحْوُ: أَجِيبُوا دَاعِيَ اللَّهِ.",
    translation:
      "Ketiga harakat dikira-kirakan pada isim yang di-idhafah-kan kepada ya’ mutakallim, seperti ghulami (budakku) dan ibni (anakku), dan pada isim mu’rab yang akhirnya alif lazimah, seperti al-fata, al-mushthafa, Musa, dan hubla; isim ini dinamakan maqshur. Dhammah dan kasrah dikira-kirakan pada isim mu’rab yang akhirnya ya’ lazimah yang didahului kasrah, seperti al-qadhi, ad-da‘i, dan al-murtaqi; isim ini dinamakan manqush, dan fathahnya tampak karena ringan, seperti أَجِيبُوا دَاعِيَ اللَّهِ (“Sambutlah penyeru Allah”, QS. Al-Ahqaf [46]: 31).",
    keyRules: [
      "Isim maqshur (berakhir alif lazimah) dii’rab dengan ketiga harakat yang dikira-kirakan karena ta’adzdzur, yaitu mustahil diucapkan.",
      "Isim manqush (berakhir ya’ lazimah yang didahului kasrah) dikira-kirakan dhammah dan kasrahnya karena tsiqal (berat), sedangkan fathahnya tampak.",
      "Isim yang di-idhafah-kan kepada ya’ mutakallim dikira-kirakan harakatnya karena tempatnya terisi kasrah yang sesuai dengan ya’ (munasabah), seperti رَبِّيَ.",
    ],
    quickFormula: "Maqshur: Ta’adzdzur (3 harakat) | Manqush: Tsiqal (Dhammah & Kasrah) | + Ya’ Mutakallim: Munasabah",
    linkedCorpusId: "mut-taqdiri-qadhi-fata",
    tags: ["Taqdiri", "Isim Maqshur", "Isim Manqush"],
  },
  {
    id: "mut-bab-2-marifah-nakirah",
    bookId: "mutammimah",
    order: 2,
    title: "Bab 2: Ma’rifah dan Nakirah",
    arabicTitle: "بَابُ الْمَعْرِفَةِ وَالنَّكِرَةِ",
    matanArabic:
      "وَالنَّكِرَةُ كُلُّ اسْمٍ شَائِعٍ فِي جِنْسِهِ لَا يَخْتَصُّ بِهِ وَاحِدٌ دُونَ آخَرَ، وَتَقْرِيبُهُ: كُلُّ مَا صَلَحَ دُخُولُ الْأَلِفِ وَاللَّامِ عَلَيْهِ، نَحْوُ: الرَّجُلِ وَالْفَرَسِ.",
    translation:
      "Lafaz asal Al-Ajurrumiyyah yang dijabarkan dalam bab ini: Nakirah adalah setiap isim yang umum pada jenisnya, tidak khusus bagi satu individu tanpa yang lain. Pendekatannya: setiap isim yang pantas dimasuki alif dan lam, seperti “ar-rajul” (laki-laki) dan “al-faras” (kuda).",
    keyRules: [
      "Nakirah adalah isim yang umum pada jenisnya; tandanya dapat dimasuki alif-lam ta’rif.",
      "Dhamir, isim isyarah, dan isim maushul adalah ma’rifah yang mabni; i’rabnya mahalli, seperti ذَٰلِكَ yang menempati kedudukan rafa’ sebagai mubtada’.",
    ],
    quickFormula: "Ma’rifah: Dhamir · ‘Alam · Isyarah · Maushul · Al · Mudhaf | Nakirah: menerima ال",
    linkedCorpusId: "qur-dzalika-kitabu",
    tags: ["Ma'rifah", "Mahalli"],
  },
  {
    id: "mut-bab-3-far-syarat",
    bookId: "mutammimah",
    order: 3,
    title: "Bab 3: Tanda Far’iyyah dan Syarat-Syaratnya",
    arabicTitle: "بَابُ الْإِعْرَابِ بِالْحُرُوفِ وَشُرُوطِهِ",
    matanArabic:
      "وَأَمَّا الْأَسْمَاءُ السِّتَّةُ فَتُرْفَعُ بِالْوَاوِ، وَتُنْصَبُ بِالْأَلِفِ، وَتُجَرُّ بِالْيَاءِ، بِشَرْطِ أَنْ تَكُونَ مُضَافَةً؛ فَإِنْ أُفْرِدَتْ عَنِ الْإِضَافَةِ أُعْرِبَتْ بِالْحَرَكَاتِ الظَّاهِرَةِ، نَحْوُ: وَلَهُ أَخٌ.",
    translation:
      "Adapun al-asma’us sittah (enam isim, yaitu asma’ul khamsah ditambah هَنٌ) dirafa’kan dengan wawu, dinashabkan dengan alif, dan dijarkan dengan ya’, dengan syarat di-idhafah-kan; jika dilepas dari idhafah, ia dii’rab dengan harakat yang tampak, seperti وَلَهُ أَخٌ (“dan ia mempunyai seorang saudara laki-laki”, QS. An-Nisa’ [4]: 12).",
    keyRules: [
      "Mutsanna dirafa’kan dengan alif serta dinashabkan dan dijarkan dengan ya’ yang didahului fathah, seperti قُلَّتَيْنِ.",
      "Asma’ul khamsah baru dii’rab dengan huruf bila di-idhafah-kan kepada selain ya’ mutakallim, mufrad, dan tidak ditashghir; bila tidak, ia dii’rab dengan harakat. هَنٌ yang dihitung Al-Mutammimah lebih fasih dii’rab dengan harakat pada nunnya.",
    ],
    quickFormula: "Mutsanna: ـَانِ / ـَيْنِ | Jamak Mudzakkar: ـُونَ / ـِينَ | Asma’ul Khamsah: و · ا · ي",
    linkedCorpusId: "aj-asmaul-khamsah",
    tags: ["Tanda Far'iyyah", "Mutsanna"],
  },
  {
    id: "mut-bab-4-ghairu-munsharif",
    bookId: "mutammimah",
    order: 4,
    title: "Bab 4: Isim Ghairu Munsharif",
    arabicTitle: "بَابُ مَا لَا يَنْصَرِفُ",
    matanArabic:
      "وَأَمَّا الْفَتْحَةُ فَتَكُونُ عَلَامَةً لِلْخَفْضِ فِي الِاسْمِ الَّذِي لَا يَنْصَرِفُ.\nوَخَرَجَ عَنْ ذَلِكَ ثَلَاثَةُ أَشْيَاءَ: جَمْعُ الْمُؤَنَّثِ السَّالِمُ يُنْصَبُ بِالْكَسْرَةِ، وَالِاسْمُ الَّذِي لَا يَنْصَرِفُ يُخْفَضُ بِالْفَتْحَةِ، وَالْفِعْلُ الْمُضَارِعُ الْمُعْتَلُّ الْآخِرِ يُجْزَمُ بِحَذْفِ آخِرِهِ.",
    translation:
      "Lafaz asal Al-Ajurrumiyyah yang dijabarkan dalam bab ini: Adapun fathah menjadi tanda khafadh pada isim yang tidak munsharif. Ada tiga hal yang keluar dari kaidah (tanda asli) itu: jamak mu’annats salim dinashabkan dengan kasrah, isim yang tidak munsharif dijarkan dengan fathah, dan fi’il mudhari’ yang akhirnya huruf ‘illat dijazmkan dengan membuang akhirnya.",
    keyRules: [
      "Isim ghairu munsharif adalah isim yang padanya terkumpul dua dari sembilan sebab (‘illah), atau satu sebab yang menempati kedudukan dua sebab; ia tidak menerima tanwin dan dijarkan dengan fathah sebagai ganti kasrah.",
      "Satu sebab sudah cukup bila berupa alif ta’nits (maqshurah atau mamdudah) atau shighat muntahal jumu’ seperti مَسَاجِدُ dan مَصَابِيحُ.",
      "Bila ber-alif-lam atau di-idhafah-kan, ia kembali dijarkan dengan kasrah, seperti فِي الْمَسَاجِدِ.",
    ],
    quickFormula: "2 ‘Illah dari 9 | 1 ‘Illah kuat (Alif Ta’nits · Muntahal Jumu’) → Jar dengan Fathah",
    linkedCorpusId: "mut-mamnu-masajida",
    tags: ["Mamnu' minash Sharf"],
  },
  {
    id: "mut-bab-5-nawasikh-mutammimah",
    bookId: "mutammimah",
    order: 5,
    title: "Bab 5: ‘Awamil yang Masuk pada Mubtada’ dan Khabar",
    arabicTitle: "بَابُ الْعَوَامِلِ الدَّاخِلَةِ عَلَى الْمُبْتَدَإِ وَالْخَبَرِ",
    matanArabic:
      "وَهِيَ ثَلَاثَةُ أَشْيَاءَ: كَانَ وَأَخَوَاتُهَا، وَإِنَّ وَأَخَوَاتُهَا، وَظَنَنْتُ وَأَخَوَاتُهَا.\nوَأَمَّا ظَنَنْتُ وَأَخَوَاتُهَا فَإِنَّهَا تَنْصِبُ الْمُبْتَدَأَ وَالْخَبَرَ عَلَى أَنَّهُمَا مَفْعُولَانِ لَهَا.",
    translation:
      "Lafaz asal Al-Ajurrumiyyah yang dijabarkan dalam bab ini: ‘Awamil itu ada tiga: kana dan saudara-saudaranya, inna dan saudara-saudaranya, serta zhanantu dan saudara-saudaranya. Adapun zhanantu dan saudara-saudaranya, ia menashabkan mubtada’ dan khabar sebagai dua maf’ul baginya.",
    keyRules: [
      "Nawasikh mengubah hukum mubtada’-khabar: kana merafa’kan lalu menashabkan, inna menashabkan lalu merafa’kan, zhanna menashabkan keduanya.",
      "Khabar inna yang berupa jamak mudzakkar salim tetap marfu’ dengan wawu sedangkan isimnya manshub dengan ya’, seperti إِنَّ الْمُسْلِمِينَ صَادِقُونَ.",
    ],
    quickFormula: "كَانَ: Rafa’ → Nashab | إِنَّ: Nashab → Rafa’ | ظَنَّ: Nashab → Nashab",
    linkedCorpusId: "aj-muslimun-sadiqun",
    tags: ["Nawasikh", "Kana wa Akhawatuha"],
  },
  {
    id: "mut-bab-6-fadhlat",
    bookId: "mutammimah",
    order: 6,
    title: "Bab 6: Fadhlah — Hal dan Pelengkap Kalimat",
    arabicTitle: "بَابُ الْفَضَلَاتِ",
    matanArabic:
      "الْحَالُ هُوَ الِاسْمُ الْمَنْصُوبُ الْمُفَسِّرُ لِمَا انْبَهَمَ مِنَ الْهَيْئَاتِ، نَحْوُ: جَاءَ زَيْدٌ رَاكِبًا، وَرَكِبْتُ الْفَرَسَ مُسْرَجًا، وَلَقِيتُ عَبْدَ اللَّهِ رَاكِبًا.",
    translation:
      "Lafaz asal Al-Ajurrumiyyah yang dijabarkan dalam bab ini: Hal adalah isim manshub yang menjelaskan keadaan yang samar, seperti: “Zaid datang dalam keadaan berkendaraan”, “Aku menunggang kuda dalam keadaan berpelana”, dan “Aku menjumpai ‘Abdullah dalam keadaan berkendaraan.”",
    keyRules: [
      "Fadhlah adalah pelengkap di luar inti jumlah (maf’ul, hal, tamyiz); ia manshub dan boleh dibuang bila makna tetap jelas.",
      "Hal bisa berupa kata tunggal atau jumlah; jumlah haliyah diikat dengan wawu haliyah atau dhamir, dan kedudukannya fi mahalli nashbin, seperti وَأَنْتُمْ سُكَارَىٰ.",
    ],
    quickFormula: "‘Umdah (Musnad + Musnad Ilaih) + Fadhlah (Manshub) | Hal Jumlah = وَ + Jumlah → Mahall Nashb",
    linkedCorpusId: "alf-la-taqrabu",
    tags: ["Hal", "Mahalli", "Mahdzuf / Taqdir"],
  },

  // Qathrun Nada wa Ballush Shada
  {
    id: "qn-bab-1-kalimah",
    bookId: "qathrun-nada",
    order: 1,
    title: "Bab 1: Kalimah dan Tanda-Tanda Isim",
    arabicTitle: "بَابُ الْكَلِمَةِ",
    matanArabic:
      "الْكَلِمَةُ قَوْلٌ مُفْرَدٌ، وَهِيَ اسْمٌ وَفِعْلٌ وَحَرْفٌ.\nفَأَمَّا الِاسْمُ فَيُعْرَفُ بِأَلْ، كَالرَّجُلِ، وَبِالتَّنْوِينِ، كَرَجُلٍ، وَبِالْحَدِيثِ عَنْهُ، كَتَاءِ ضَرَبْتُ.",
    translation:
      "Kalimah adalah ucapan yang tunggal, dan ia berupa isim, fi’il, dan huruf. Adapun isim dikenali dengan “al”, seperti ar-rajul; dengan tanwin, seperti rajulun; dan dengan dapat diberi kabar tentangnya, seperti ta’ pada dharabtu.",
    keyRules: [
      "Tanda isim yang paling luas adalah dapat diberi kabar (al-hadits ‘anhu); dengannya dhamir seperti تُ dan isim maushul seperti مَا dikenali sebagai isim walaupun mabni dan i’rabnya mahalli.",
    ],
    quickFormula: "Isim = أَلْ | Tanwin | Dapat diberi kabar",
    linkedCorpusId: "aj-kalam-fail-dasar",
    tags: ["Al-Kalam", "Mahalli"],
  },
  {
    id: "qn-bab-2-afal-mudhari",
    bookId: "qathrun-nada",
    order: 2,
    title: "Bab 2: Fi’il Mudhari’ dan I’rabnya",
    arabicTitle: "بَابُ الْفِعْلِ الْمُضَارِعِ",
    matanArabic: "وَمُضَارِعٌ، وَيُعْرَفُ بِلَمْ، وَافْتِتَاحُهُ بِحَرْفٍ مِنْ نَأَيْتُ، نَحْوُ: نَقُومُ، وَأَقُومُ، وَيَقُومُ، وَتَقُومُ.",
    translation:
      "(Bagian fi’il yang ketiga) adalah mudhari’. Ia dikenali dengan dapat dimasuki لَمْ, dan diawali dengan salah satu huruf نَأَيْتُ, seperti naqumu, aqumu, yaqumu, dan taqumu.",
    keyRules: [
      "Mudhari’ dikenali dengan dapat dimasuki لَمْ dan diawali salah satu huruf نَأَيْتُ.",
      "Af’alul khamsah dirafa’kan dengan tetapnya nun serta dinashabkan dan dijazmkan dengan membuang nun, seperti تُحِبُّونَ dan لَنْ تَنَالُوا.",
    ],
    quickFormula: "Mudhari’ = لَمْ + نَأَيْتُ | Af’alul Khamsah: Rafa’ = Tsubut Nun · Nashab/Jazm = Hadzf Nun",
    linkedCorpusId: "qur-afalul-khamsah",
    tags: ["Nashab Mudhari", "Af'alul Khamsah"],
  },
  {
    id: "qn-bab-3-nawasikh",
    bookId: "qathrun-nada",
    order: 3,
    title: "Bab 3: Nawasikh Mubtada’ dan Khabar",
    arabicTitle: "بَابُ النَّوَاسِخِ",
    matanArabic:
      "كَانَ، وَأَمْسَى، وَأَصْبَحَ، وَأَضْحَى، وَظَلَّ، وَبَاتَ، وَصَارَ، وَلَيْسَ، وَمَا زَالَ، وَمَا فَتِئَ، وَمَا انْفَكَّ، وَمَا بَرِحَ، وَمَا دَامَ؛ فَيَرْفَعْنَ الْمُبْتَدَأَ اسْمًا لَهُنَّ، وَيَنْصِبْنَ الْخَبَرَ خَبَرًا لَهُنَّ.",
    translation:
      "Kana, amsa, ashbaha, adh-ha, zhalla, bata, shara, laisa, ma zala, ma fati’a, ma infakka, ma bariha, dan ma dama: semuanya merafa’kan mubtada’ sebagai isimnya dan menashabkan khabar sebagai khabarnya.",
    keyRules: [
      "زَالَ، فَتِئَ، انْفَكَّ، بَرِحَ baru beramal seperti kana bila didahului nafi atau yang serupa dengannya (nahi dan doa), dan دَامَ bila didahului مَا mashdariyyah zharfiyyah.",
      "Inna dan saudara-saudaranya kebalikan kana: menashabkan isim dan merafa’kan khabar.",
    ],
    quickFormula: "كَانَ + Isim Marfu’ + Khabar Manshub | مَا زَالَ · مَا دَامَ dengan syaratnya",
    linkedCorpusId: "aj-muslimun-sadiqun",
    tags: ["Nawasikh", "Kana wa Akhawatuha"],
  },
  {
    id: "qn-bab-4-isytighal-tanazu",
    bookId: "qathrun-nada",
    order: 4,
    title: "Bab 4: Isytighal dan Tanazu’",
    arabicTitle: "بَابُ الِاشْتِغَالِ وَالتَّنَازُعِ",
    matanArabic:
      "يَجُوزُ فِي نَحْوِ: ضَرَبَنِي وَضَرَبْتُ زَيْدًا، إِعْمَالُ الْأَوَّلِ، وَاخْتَارَهُ الْكُوفِيُّونَ، فَيُضْمَرُ فِي الثَّانِي كُلُّ مَا يَحْتَاجُهُ، أَوِ الثَّانِي، وَاخْتَارَهُ الْبَصْرِيُّونَ، فَيُضْمَرُ فِي الْأَوَّلِ مَرْفُوعُهُ فَقَطْ.",
    translation:
      "Dalam contoh seperti “Dia memukulku dan aku memukul Zaid” boleh mengamalkan ‘amil yang pertama—inilah pilihan ulama Kufah—maka pada ‘amil kedua didatangkan dhamir untuk setiap yang dibutuhkannya; atau mengamalkan yang kedua—inilah pilihan ulama Bashrah—maka pada ‘amil pertama hanya didatangkan dhamir marfu’-nya.",
    keyRules: [
      "Tanazu’ adalah dua ‘amil yang mendahului satu ma’mul dan sama-sama membutuhkannya; satu diberi amal dan yang lain beramal pada dhamirnya.",
      "Ulama Bashrah memilih mengamalkan ‘amil kedua karena lebih dekat, sedangkan ulama Kufah memilih ‘amil pertama karena lebih dahulu.",
      "Isytighal: isim didahulukan lalu fi’il sesudahnya sibuk beramal pada dhamirnya, seperti زَيْدًا ضَرَبْتُهُ; isim itu dinashabkan oleh fi’il mahdzuf yang ditafsirkan fi’il yang disebut, dan dhamirnya mabni fi mahalli nashbin.",
    ],
    quickFormula: "Tanazu’: ‘Amil 1 + ‘Amil 2 → satu Ma’mul | Isytighal: زَيْدًا (ضَرَبْتُ) ضَرَبْتُهُ",
    linkedCorpusId: "aj-naibul-fail-tawabi",
    tags: ["Mahdzuf / Taqdir", "Mahalli"],
  },
  {
    id: "qn-bab-5-mafail-hal",
    bookId: "qathrun-nada",
    order: 5,
    title: "Bab 5: Maf’ul Lah dan Hal",
    arabicTitle: "بَابُ الْمَفْعُولِ لَهُ وَالْحَالِ",
    matanArabic:
      "الْمَفْعُولُ لَهُ، وَهُوَ الْمَصْدَرُ الْمُعَلِّلُ لِحَدَثٍ شَارَكَهُ وَقْتًا وَفَاعِلًا، كَقُمْتُ إِجْلَالًا لَكَ.\nالْحَالُ، وَهُوَ وَصْفٌ فَضْلَةٌ فِي جَوَابِ كَيْفَ، كَضَرَبْتُ اللِّصَّ مَكْتُوفًا.",
    translation:
      "Maf’ul lah adalah mashdar yang menjelaskan sebab suatu perbuatan, yang menyertainya dalam waktu dan pelaku, seperti: “Aku berdiri untuk memuliakanmu.” Hal adalah sifat pelengkap yang menjadi jawaban “bagaimana?”, seperti: “Aku memukul pencuri itu dalam keadaan terikat.”",
    keyRules: [
      "Maf’ul lah adalah mashdar yang menjelaskan sebab perbuatan dan bersamaan waktu serta pelakunya, seperti طَلَبًا لِلْعِلْمِ; bila syarat itu kurang, ia dijarkan dengan lam.",
      "Hal adalah sifat pelengkap yang menjawab “bagaimana?”, seperti مَكْتُوفًا dalam ضَرَبْتُ اللِّصَّ مَكْتُوفًا.",
    ],
    quickFormula: "Li-ajlih → لِمَاذَا؟ (Mashdar, sama waktu dan pelaku) | Hal → كَيْفَ؟",
    linkedCorpusId: "aj-manshubat-tamyiz-ajlih",
    tags: ["Maf'ul Li-ajlih", "Hal"],
  },
  {
    id: "qn-bab-6-adad",
    bookId: "qathrun-nada",
    order: 6,
    title: "Bab 6: Bilangan (‘Adad) dan Tamyiznya",
    arabicTitle: "بَابُ الْعَدَدِ وَتَمْيِيزِهِ",
    matanArabic: "التَّمْيِيزُ، وَهُوَ اسْمٌ فَضْلَةٌ نَكِرَةٌ جَامِدٌ مُفَسِّرٌ لِمَا انْبَهَمَ مِنَ الذَّوَاتِ.",
    translation:
      "Tamyiz adalah isim pelengkap, nakirah, jamid, yang menjelaskan zat yang samar, seperti zat yang ditunjuk oleh bilangan, takaran, dan timbangan.",
    keyRules: [
      "Bilangan tiga sampai sepuluh berlawanan jenis dengan ma’dudnya (ثَلَاثَةُ رِجَالٍ، ثَلَاثُ نِسْوَةٍ), dan tamyiznya jamak yang majrur.",
      "Bilangan sebelas sampai sembilan puluh sembilan bertamyiz mufrad manshub (عِشْرُونَ يَوْمًا), seratus dan seribu bertamyiz mufrad majrur (مِائَةُ رَجُلٍ), sedangkan dua cukup dengan bentuk mutsanna seperti قُلَّتَيْنِ.",
    ],
    quickFormula: "3–10: Jenis berlawanan + Jamak Majrur | 11–99: Mufrad Manshub | 100 · 1000: Mufrad Majrur",
    linkedCorpusId: "turats-qullataini",
    tags: ["Tamyiz", "Mutsanna"],
  },
];
