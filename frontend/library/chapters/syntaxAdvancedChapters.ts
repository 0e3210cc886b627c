import type { KitabChapter } from "../types";

/** The chapters of books 5–8 (alfiyah, syarh-ibnu-aqil, qawaidul-irab, jamiud-durus), each book's chapters together and in order. */
export const syntaxAdvancedChapters: readonly KitabChapter[] = [
  // Alfiyah Ibnu Malik: each chapter is named by the verses it spans.
  {
    id: "alf-bab-1-kalam-mabni",
    bookId: "alfiyah",
    order: 1,
    title: "Bait 8–26: Kalam, Kalimah, dan Mu’rab–Mabni",
    arabicTitle: "الْكَلَامُ وَمَا يَتَأَلَّفُ مِنْهُ، وَالْمُعْرَبُ وَالْمَبْنِيُّ",
    matanArabic:
      "كَلَامُنَا لَفْظٌ مُفِيدٌ كَاسْتَقِمْ ... وَاسْمٌ وَفِعْلٌ ثُمَّ حَرْفٌ الْكَلِمْ\nوَاحِدُهُ كَلِمَةٌ وَالْقَوْلُ عَمّْ ... وَكِلْمَةٌ بِهَا كَلَامٌ قَدْ يُؤَمّْ\nوَالِاسْمُ مِنْهُ مُعْرَبٌ وَمَبْنِي ... لِشَبَهٍ مِنَ الْحُرُوفِ مُدْنِي",
    translation:
      "Kalam menurut istilah kami (ahli nahwu) adalah lafazh yang memberi faedah, seperti اسْتَقِمْ (beristiqamahlah!). Isim, fi’il, kemudian huruf adalah kalim. Satuannya disebut kalimah, sedangkan qaul lebih umum; dan kadang kata kalimah dipakai untuk maksud kalam. Isim itu ada yang mu’rab dan ada yang mabni; yang mabni karena kemiripan dengan huruf yang mendekatkannya kepada huruf.",
    keyRules: [
      "Kalam adalah lafazh yang tersusun dan memberi faedah sempurna, seperti اسْتَقِمْ (fi’il amr beserta fa’il tersembunyi); kalim (kata-kata) hanya tiga jenis: isim, fi’il, dan huruf.",
      "Isim pada asalnya mu’rab dan baru menjadi mabni karena menyerupai huruf. Isim isyarah seperti ذَٰلِكَ mabni, sehingga i’rabnya mahalli: dalam ذَٰلِكَ الْكِتَابُ ia mabni ‘alas sukun fi mahalli raf’in sebagai mubtada’.",
    ],
    quickFormula: "Kalam = Lafzh + Mufid | Isim: asal mu’rab, mabni karena syibh al-harf | Fi’il madhi & amr: mabni | Huruf: selalu mabni",
    linkedCorpusId: "qur-dzalika-kitabu",
    tags: ["Mahalli", "Isim Isyarah"],
  },
  {
    id: "alf-bab-2-fariyyah-taqdiri",
    bookId: "alfiyah",
    order: 2,
    title: "Bait 27–51: I’rab dengan Tanda Cabang dan I’rab Taqdiri",
    arabicTitle: "الْإِعْرَابُ بِالْعَلَامَاتِ الْفَرْعِيَّةِ وَالْإِعْرَابُ التَّقْدِيرِيُّ",
    matanArabic:
      "وَارْفَعْ بِوَاوٍ وَبِيَا اجْرُرْ وَانْصِبِ ... سَالِمَ جَمْعِ عَامِرٍ وَمُذْنِبِ\nوَشِبْهِ ذَيْنِ وَبِهِ عِشْرُونَا ... وَبَابُهُ أُلْحِقَ وَالْأَهْلُونَا\nفَالْأَوَّلُ الْإِعْرَابُ فِيهِ قُدِّرَا ... جَمِيعُهُ وَهْوَ الَّذِي قَدْ قُصِرَا\nوَالثَّانِ مَنْقُوصٌ وَنَصْبُهُ ظَهَرْ ... وَرَفْعُهُ يُنْوَى كَذَا أَيْضًا يُجَرّْ",
    translation:
      "Rafa’kanlah dengan wawu, jarkan dan nashabkanlah dengan ya’ jamak salim dari (kata seperti) عَامِرٌ dan مُذْنِبٌ, serta yang menyerupai keduanya; dan dengan jamak ini disamakan عِشْرُونَ beserta bilangan sejenisnya serta أَهْلُونَ. (Tentang isim mu’tal:) yang pertama, seluruh i’rabnya dikira-kirakan, dan itulah yang disebut maqshur. Yang kedua adalah manqush: nashabnya tampak, sedangkan rafa’nya diniatkan (dikira-kirakan), demikian pula jarnya.",
    keyRules: [
      "Asma’ul khamsah (أَبٌ، أَخٌ، حَمٌ، فُو، ذُو) dirafa’kan dengan wawu, dinashabkan dengan alif, dan dijarkan dengan ya’, dengan syarat di-idhafah-kan kepada selain ya’ mutakallim: جَا أَخُو أَبِيكَ ذَا اعْتِلَا.",
      "Mutsanna, serta كِلَا dan كِلْتَا bila di-idhafah-kan kepada dhamir, dirafa’kan dengan alif dan dinashab-jarkan dengan ya’ yang huruf sebelumnya berfathah; nun mutsanna dikasrah.",
      "Jamak mudzakkar salim dan yang disamakan dengannya (عِشْرُونَ، أَهْلُونَ، أُولُو) dirafa’kan dengan wawu dan dinashab-jarkan dengan ya’ yang huruf sebelumnya berkasrah; nunnya difathah. Maka dalam إِنَّ الْمُسْلِمِينَ صَادِقُونَ, الْمُسْلِمِينَ manshub dengan ya’ dan صَادِقُونَ marfu’ dengan wawu.",
      "Jamak mu’annats salim dinashabkan dengan kasrah; isim ghairu munsharif dijarkan dengan fathah selama tidak di-idhafah-kan dan tidak beralif-lam; af’alul khamsah dirafa’kan dengan tetapnya nun dan dinashab-jazmkan dengan membuang nun.",
      "I’rab taqdiri: isim maqshur (الْمُصْطَفَى) dikira-kirakan seluruh harakatnya karena udzur; isim manqush (الْمُرْتَقِي) tampak nashabnya, sedangkan rafa’ dan jarnya dikira-kirakan karena berat.",
    ],
    quickFormula: "Asma’ul Khamsah: و/ا/ي | Mutsanna: ا/ي | Jamak Mudzakkar: و/ي | Jamak Mu’annats: nashab = kasrah | Ghairu Munsharif: jar = fathah | Maqshur: semua taqdiri | Manqush: nashab zhahir",
    linkedCorpusId: "aj-muslimun-sadiqun",
    tags: ["Tanda Far'iyyah", "Taqdiri", "Nazham"],
  },
  {
    id: "alf-bab-3-marifah",
    bookId: "alfiyah",
    order: 3,
    title: "Bait 52–112: Nakirah dan Ma’rifah",
    arabicTitle: "النَّكِرَةُ وَالْمَعْرِفَةُ",
    matanArabic:
      "نَكِرَةٌ قَابِلُ أَلْ مُؤَثِّرَا ... أَوْ وَاقِعٌ مَوْقِعَ مَا قَدْ ذُكِرَا\nوَغَيْرُهُ مَعْرِفَةٌ كَهُمْ وَذِي ... وَهِنْدَ وَابْنِي وَالْغُلَامِ وَالَّذِي",
    translation:
      "Nakirah adalah isim yang menerima al yang berpengaruh (menjadikannya ma’rifah), atau yang menempati tempat isim yang disebut itu. Selain itu adalah ma’rifah, seperti هُمْ (dhamir), ذِي (isim isyarah), هِنْدُ (‘alam), ابْنِي (yang di-idhafah-kan), الْغُلَامُ (yang beralif-lam), dan الَّذِي (isim maushul).",
    keyRules: [
      "Nakirah adalah isim yang dapat menerima al yang memberi makna ma’rifah (رَجُلٌ ← الرَّجُلُ), atau yang menempati kedudukan isim seperti itu (ذُو bermakna صَاحِبٌ); selain itu ma’rifah.",
      "Ma’rifah dalam Alfiyah ada enam: dhamir, ‘alam, isim isyarah, isim maushul, yang beralif-lam, dan yang di-idhafah-kan kepada salah satunya.",
      "Dhamir dan isim maushul selalu mabni, maka i’rabnya mahalli. Dalam لَنْ تَنَالُوا الْبِرَّ حَتَّىٰ تُنْفِقُوا مِمَّا تُحِبُّونَ, wawu jama’ah adalah dhamir muttashil fi mahalli raf’in sebagai fa’il, dan مَا adalah isim maushul fi mahalli jarrin dengan مِنْ.",
    ],
    quickFormula: "Nakirah: menerima أَلْ yang berpengaruh | Ma’rifah: Dhamir › ‘Alam › Isyarah › Maushul › Dzu Al › Mudhaf",
    linkedCorpusId: "qur-afalul-khamsah",
    tags: ["Ma'rifah", "Mahalli"],
  },
  {
    id: "alf-bab-4-mubtada-nawasikh",
    bookId: "alfiyah",
    order: 4,
    title: "Bait 113–205: Mubtada’, Khabar, dan Nawasikh",
    arabicTitle: "الِابْتِدَاءُ وَنَوَاسِخُهُ",
    matanArabic:
      "مُبْتَدَأٌ زَيْدٌ وَعَاذِرٌ خَبَرْ ... إِنْ قُلْتَ زَيْدٌ عَاذِرٌ مَنِ اعْتَذَرْ\nوَرَفَعُوا مُبْتَدَأً بِالِابْتِدَا ... كَذَاكَ رَفْعُ خَبَرٍ بِالْمُبْتَدَا",
    translation:
      "Zaid adalah mubtada’ dan ‘adzir adalah khabar, bila engkau mengatakan زَيْدٌ عَاذِرٌ مَنِ اعْتَذَرَ (Zaid memaafkan orang yang meminta maaf). Mereka (orang Arab) merafa’kan mubtada’ dengan ibtida’, demikian pula rafa’nya khabar disebabkan oleh mubtada’.",
    keyRules: [
      "Mubtada’ dirafa’kan oleh ‘amil ma’nawi, yaitu ibtida’ (keadaannya berada di awal dan bebas dari ‘amil lafzhi), sedangkan khabar dirafa’kan oleh mubtada’; inilah pendapat yang dipilih Ibnu Malik.",
      "Khabar adalah bagian yang menyempurnakan faedah; ia bisa berupa mufrad, jumlah yang memuat rabith (pengikat) kepada mubtada’, atau zharaf dan jar-majrur.",
      "Kana dan saudara-saudaranya merafa’kan mubtada’ sebagai isimnya dan menashabkan khabar sebagai khabarnya; Inna dan saudara-saudaranya sebaliknya: menashabkan isim dan merafa’kan khabar.",
      "La nafiyah lil jinsi beramal seperti إِنَّ bila isimnya nakirah. Dalam إِنَّ الْمُسْلِمِينَ صَادِقُونَ, الْمُسْلِمِينَ adalah isim inna yang manshub dengan ya’ dan صَادِقُونَ khabar inna yang marfu’ dengan wawu.",
    ],
    quickFormula: "Mubtada’ + Khabar → marfu’ | كَانَ: rafa’ isim + nashab khabar | إِنَّ: nashab isim + rafa’ khabar | لَا nafiyah lil jinsi: beramal seperti إِنَّ",
    linkedCorpusId: "aj-muslimun-sadiqun",
    tags: ["Nawasikh", "Kana wa Akhawatuha"],
  },
  {
    id: "alf-bab-5-fail-tanazu",
    bookId: "alfiyah",
    order: 5,
    title: "Bait 225–285: Fa’il, Na’ibul Fa’il, Isytighal, dan Tanazu’",
    arabicTitle: "الْفَاعِلُ وَالنَّائِبُ عَنِ الْفَاعِلِ وَالتَّنَازُعُ فِي الْعَمَلِ",
    matanArabic:
      "يَنُوبُ مَفْعُولٌ بِهِ عَنْ فَاعِلِ ... فِيمَا لَهُ كَنِيلَ خَيْرُ نَائِلِ\nإِنْ عَامِلَانِ اقْتَضَيَا فِي اسْمٍ عَمَلْ ... قَبْلُ فَلِلْوَاحِدِ مِنْهُمَا الْعَمَلْ\nوَالثَّانِ أَوْلَى عِنْدَ أَهْلِ الْبَصْرَهْ ... وَاخْتَارَ عَكْسًا غَيْرُهُمْ ذَا أُسْرَهْ",
    translation:
      "Maf’ul bih menggantikan fa’il dalam hukum-hukum yang dimiliki fa’il, seperti نِيلَ خَيْرُ نَائِلٍ (telah diperoleh sebaik-baik pemberian). Jika dua ‘amil yang mendahului satu isim sama-sama menuntut beramal padanya, maka amal itu hanya untuk salah satunya. Yang kedua lebih utama menurut ulama Bashrah, sedangkan selain mereka (ulama Kufah) memilih sebaliknya, dan mereka pun punya kelompok pendukung.",
    keyRules: [
      "Fa’il adalah isim marfu’ yang disandari fi’il dan terletak sesudahnya; jika tidak tampak, ia dhamir mustatir. Bila fa’il dibuang, maf’ul bih menggantikannya sebagai na’ibul fa’il dengan semua hukumnya, dan fi’ilnya dibentuk majhul: يُكْرَمُ الْعَالِمُ.",
      "Tanazu’ adalah dua ‘amil yang mendahului satu ma’mul: amal hanya diberikan kepada salah satunya — ulama Bashrah memilih ‘amil kedua karena lebih dekat, ulama Kufah memilih yang pertama karena lebih dahulu — sedangkan ‘amil yang lain beramal pada dhamirnya.",
    ],
    quickFormula: "Fi’il majhul (فُعِلَ / يُفْعَلُ) + Na’ibul Fa’il marfu’ | Tanazu’: dua ‘amil + satu ma’mul → Bashrah: ‘amil kedua · Kufah: ‘amil pertama",
    linkedCorpusId: "aj-naibul-fail-tawabi",
    tags: ["Fa'il", "Na'ibul Fa'il"],
  },
  {
    id: "alf-bab-6-mafail-hal",
    bookId: "alfiyah",
    order: 6,
    title: "Bait 286–355: Para Maf’ul, Istitsna’, dan Hal",
    arabicTitle: "الْمَفَاعِيلُ وَالِاسْتِثْنَاءُ وَالْحَالُ",
    matanArabic:
      "وَمَوْضِعَ الْحَالِ تَجِيءُ جُمْلَهْ ... كَجَاءَ زَيْدٌ وَهْوَ نَاوٍ رِحْلَهْ\nوَجُمْلَةُ الْحَالِ سِوَى مَا قُدِّمَا ... بِوَاوٍ اوْ بِمُضْمَرٍ اوْ بِهِمَا",
    translation:
      "Di tempat hal bisa datang sebuah jumlah, seperti جَاءَ زَيْدٌ وَهُوَ نَاوٍ رِحْلَةً (Zaid datang dalam keadaan berniat bepergian). Jumlah hal, selain yang telah disebut (jumlah yang diawali fi’il mudhari’ mutsbat), diikat dengan wawu, atau dengan dhamir, atau dengan keduanya.",
    keyRules: [
      "Maf’ul muthlaq adalah mashdar yang dinashabkan oleh fi’il, mashdar, atau sifat yang sejenis, untuk menguatkan, menjelaskan jenis, atau bilangan; ‘amilnya wajib dibuang bila mashdar itu menjadi pengganti fi’ilnya, seperti سُبْحَانَ.",
      "Hal adalah sifat yang fadhlah (pelengkap), manshub, dan menjelaskan keadaan shahibul hal; pada umumnya ia nakirah, muntaqil (berubah), dan musytaq.",
      "Hal bisa berupa jumlah. Jumlah ismiyyah yang menjadi hal diikat dengan wawu, dhamir, atau keduanya, seperti وَأَنْتُمْ سُكَارَىٰ dalam لَا تَقْرَبُوا الصَّلَاةَ وَأَنْتُمْ سُكَارَىٰ: wawu haliyah dan dhamir أَنْتُمْ sekaligus, dan seluruh jumlah menempati mahal nashab.",
    ],
    quickFormula: "Maf’ul Muthlaq: mashdar (taukid · nau’ · ‘adad) | Hal: sifat fadhlah manshub nakirah | Jumlah Haliyah: wawu + dhamir",
    linkedCorpusId: "alf-la-taqrabu",
    tags: ["Hal Jumlah Ismiyyah", "Maf'ul Muthlaq", "Hal"],
  },
  {
    id: "alf-bab-7-idhafah-tawabi",
    bookId: "alfiyah",
    order: 7,
    title: "Bait 385–423: Idhafah dan Mudhaf kepada Ya’ Mutakallim",
    arabicTitle: "الْإِضَافَةُ وَالْمُضَافُ إِلَى يَاءِ الْمُتَكَلِّمِ",
    matanArabic:
      "نُونًا تَلِي الْإِعْرَابَ أَوْ تَنْوِينَا ... مِمَّا تُضِيفُ احْذِفْ كَطُورِ سِينَا\nوَالثَّانِيَ اجْرُرْ وَانْوِ مِنْ أَوْ فِي إِذَا ... لَمْ يَصْلُحِ الَّا ذَاكَ وَاللَّامَ خُذَا\nلِمَا سِوَى ذَيْنِكَ وَاخْصُصْ أَوَّلَا ... أَوْ أَعْطِهِ التَّعْرِيفَ بِالَّذِي تَلَا",
    translation:
      "Buanglah nun yang mengiringi huruf i’rab, atau tanwin, dari kata yang engkau idhafah-kan, seperti طُورِ سِينَاءَ. Jarkanlah kata yang kedua, dan niatkanlah makna مِنْ atau فِي bila hanya itu yang cocok; dan ambillah makna lam untuk selain keduanya. Lalu khususkanlah kata yang pertama, atau berikan kepadanya ta’rif dengan kata yang mengikutinya.",
    keyRules: [
      "Dalam idhafah, tanwin dan nun (mutsanna/jamak) pada mudhaf dibuang, dan mudhaf ilaih selalu majrur; maknanya مِنْ, فِي, atau lam, dan idhafah mahdhah memberi takhshish bila mudhaf ilaihnya nakirah dan ta’rif bila ma’rifah.",
      "Isim yang di-idhafah-kan kepada ya’ mutakallim dikasrahkan akhirnya (رَبِّي), maka i’rabnya dikira-kirakan karena harakat munasabah. Dalam سُبْحَانَ رَبِّيَ الْأَعْلَى, رَبِّ majrur dengan kasrah muqaddarah sebagai mudhaf ilaih bagi سُبْحَانَ sekaligus mudhaf kepada ya’ mutakallim yang mabni fi mahalli jarrin, dan الْأَعْلَى adalah na’at yang mengikuti jarnya رَبِّ; tawabi’ selalu mengikuti i’rab kata yang diikutinya.",
    ],
    quickFormula: "Mudhaf (tanpa tanwin/nun) + Mudhaf Ilaih (majrur) | bermakna مِنْ · فِي · لِ | Tabi’ mengikuti i’rab matbu’-nya",
    linkedCorpusId: "alf-subhana-rabbiya",
    tags: ["Idhafah", "Tawabi'"],
  },
  {
    id: "alf-bab-8-irab-fiil",
    bookId: "alfiyah",
    order: 8,
    title: "Bait 676–708: I’rab Fi’il Mudhari’",
    arabicTitle: "إِعْرَابُ الْفِعْلِ وَعَوَامِلُ الْجَزْمِ",
    matanArabic:
      "ارْفَعْ مُضَارِعًا إِذَا يُجَرَّدُ ... مِنْ نَاصِبٍ وَجَازِمٍ كَتَسْعَدُ\nوَبِلَنِ انْصِبْهُ وَكَيْ كَذَا بِأَنْ ... لَا بَعْدَ عِلْمٍ وَالَّتِي مِنْ بَعْدِ ظَنّْ",
    translation:
      "Rafa’kanlah fi’il mudhari’ apabila ia bebas dari ‘amil yang menashabkan dan yang menjazmkan, seperti تَسْعَدُ (engkau berbahagia). Nashabkanlah ia dengan لَنْ, demikian pula dengan كَيْ, dan dengan أَنْ — bukan أَنْ yang jatuh sesudah kata kerja yang bermakna yakin; adapun أَنْ yang jatuh sesudah kata kerja yang bermakna sangkaan (boleh menashabkan dan boleh tidak).",
    keyRules: [
      "Fi’il mudhari’ dirafa’kan karena bebas (tajarrud) dari ‘amil nashib dan jazim.",
      "Nawashib-nya adalah أَنْ، لَنْ، كَيْ، إِذَنْ; أَنْ juga menashabkan dalam keadaan tersembunyi sesudah lam ta’lil, lam juhud, حَتَّى, أَوْ, fa’ sababiyyah, dan wawu ma’iyyah.",
      "Jawazim ada yang menjazmkan satu fi’il (لَمْ، لَمَّا، lam amr, لَا nahiyah) dan ada yang menjazmkan dua fi’il (إِنْ، مَنْ، مَا، مَهْمَا dan seterusnya). Pada لَمْ يَحْمِلِ الْخَبَثَ sukun jazm diganti kasrah karena bertemu dua huruf mati.",
    ],
    quickFormula: "Marfu’: tajarrud | Manshub: أَنْ · لَنْ · كَيْ · إِذَنْ | Majzum: لَمْ · لَمَّا · lam amr · لَا nahiyah | Adat syarat: dua fi’il",
    linkedCorpusId: "turats-qullataini",
    tags: ["Jazm Mudhari", "Turats", "Nazham"],
  },

  // Syarh Ibnu ‘Aqil: each chapter quotes the Alfiyah verses the commentary explains, and its
  // translation says so; the commentary's own wording is not quoted.
  {
    id: "ia-bab-1-mabni",
    bookId: "syarh-ibnu-aqil",
    order: 1,
    title: "Bab 1: Mabninya Isim Isyarah",
    arabicTitle: "اسْمُ الْإِشَارَةِ",
    matanArabic:
      "بِذَا لِمُفْرَدٍ مُذَكَّرٍ أَشِرْ ... بِذِي وَذِهْ تِي تَا عَلَى الْأُنْثَى اقْتَصِرْ\nوَبِأُولَى أَشِرْ لِجَمْعٍ مُطْلَقَا ... وَالْمَدُّ أَوْلَى وَلَدَى الْبُعْدِ انْطِقَا\nبِالْكَافِ حَرْفًا دُونَ لَامٍ أَوْ مَعَهْ ... وَاللَّامُ إِنْ قَدَّمْتَ هَا مُمْتَنِعَهْ",
    translation:
      "Bait Alfiyah Ibnu Malik yang disyarah Ibnu ‘Aqil dalam bab ini: Dengan ذَا tunjuklah mufrad mudzakkar; dengan ذِي, ذِهْ, تِي, dan تَا cukupkanlah untuk mu’annats. Dengan أُولَى tunjuklah jamak secara mutlak (laki-laki maupun perempuan), dan bacaan panjang (أُولَاءِ) lebih utama. Untuk yang jauh, ucapkanlah dengan kaf sebagai huruf, tanpa lam atau bersama lam; dan lam itu terlarang bila engkau mendahulukan هَا (tanbih).",
    keyRules: [
      "Isim isyarah mabni karena menyerupai huruf dalam makna (syibh ma’nawi): ia mengandung makna isyarah yang semestinya diungkapkan dengan huruf. Kaf pada ذَٰلِكَ adalah huruf khithab, bukan dhamir, sehingga tidak mempunyai mahal i’rab; lam menunjukkan jauhnya yang ditunjuk.",
      "Dalam ذَٰلِكَ الْكِتَابُ, ذَا mabni ‘alas sukun fi mahalli raf’in sebagai mubtada’, dan الْكِتَابُ marfu’ mengikutinya sebagai badal (atau ‘athaf bayan). Isyarah untuk mutsanna berubah seperti mutsanna: ذَانِ dan تَانِ ketika rafa’, ذَيْنِ dan تَيْنِ ketika nashab dan jar.",
    ],
    quickFormula: "Dekat: ذَا · ذِي/ذِهْ/تِي/تَا · أُولَاءِ | Jauh: + كَ atau + لِ + كَ (ذَٰلِكَ، تِلْكَ) | هَا + لَامٌ: terlarang",
    linkedCorpusId: "qur-dzalika-kitabu",
    tags: ["Mabni", "Isim Isyarah"],
  },
  {
    id: "ia-bab-2-khabar",
    bookId: "syarh-ibnu-aqil",
    order: 2,
    title: "Bab 2: Khabar Mufrad, Jumlah, dan Syibhul Jumlah",
    arabicTitle: "أَقْسَامُ الْخَبَرِ",
    matanArabic:
      "وَمُفْرَدًا يَأْتِي وَيَأْتِي جُمْلَهْ ... حَاوِيَةً مَعْنَى الَّذِي سِيقَتْ لَهْ\nوَأَخْبَرُوا بِظَرْفٍ اوْ بِحَرْفِ جَرّْ ... نَاوِينَ مَعْنَى كَائِنٍ أَوِ اسْتَقَرّْ",
    translation:
      "Bait Alfiyah Ibnu Malik yang disyarah Ibnu ‘Aqil dalam bab ini: Khabar itu datang berupa mufrad dan datang berupa jumlah yang memuat makna (mubtada’) yang karenanya jumlah itu didatangkan. Mereka juga menjadikan zharaf atau huruf jar (beserta majrurnya) sebagai khabar, dengan meniatkan makna كَائِنٌ (berada) atau اسْتَقَرَّ (menetap).",
    keyRules: [
      "Khabar berupa jumlah harus memuat rabith yang mengikatnya kepada mubtada’: dhamir, isim isyarah, pengulangan lafazh mubtada’, atau jumlah yang maknanya sama dengan mubtada’ itu sendiri.",
      "Zharaf dan jar-majrur yang menjadi khabar berta’alluq pada lafazh yang dibuang (كَائِنٌ atau اسْتَقَرَّ). Dalam إِنَّمَا الْأَعْمَالُ بِالنِّيَّاتِ, مَا kaffah mencegah إِنَّ beramal sehingga الْأَعْمَالُ marfu’ sebagai mubtada’, dan بِالنِّيَّاتِ berta’alluq pada khabar yang dibuang, fi mahalli raf’in.",
    ],
    quickFormula: "Khabar: Mufrad | Jumlah (+ rabith) | Syibhul Jumlah → muta’alliq كَائِنٌ / اسْتَقَرَّ",
    linkedCorpusId: "hadis-innamal-amalu",
    tags: ["Hadis", "Mahalli", "Huruf Jar"],
  },
  {
    id: "ia-bab-3-hamzah-inna",
    bookId: "syarh-ibnu-aqil",
    order: 3,
    title: "Bab 3: Fathah dan Kasrah Hamzah Inna",
    arabicTitle: "فَتْحُ هَمْزَةِ إِنَّ وَكَسْرُهَا",
    matanArabic:
      "وَهَمْزَ إِنَّ افْتَحْ لِسَدِّ مَصْدَرِ ... مَسَدَّهَا وَفِي سِوَى ذَاكَ اكْسِرِ\nفَاكْسِرْ فِي الِابْتِدَا وَفِي بَدْءِ صِلَهْ ... وَحَيْثُ إِنَّ لِيَمِينٍ مُكْمِلَهْ\nأَوْ حُكِيَتْ بِالْقَوْلِ أَوْ حَلَّتْ مَحَلّْ ... حَالٍ كَزُرْتُهُ وَإِنِّي ذُو أَمَلْ",
    translation:
      "Bait Alfiyah Ibnu Malik yang disyarah Ibnu ‘Aqil dalam bab ini: Fathahkanlah hamzah إِنَّ bila sebuah mashdar dapat menempati tempatnya (beserta ma’mulnya), dan pada selain itu kasrahkanlah. Maka kasrahkanlah di awal kalimat, di awal shilah, di tempat إِنَّ menyempurnakan sumpah (sebagai jawabnya), atau bila ia dihikayatkan dengan qaul, atau bila ia menempati tempat hal, seperti زُرْتُهُ وَإِنِّي ذُو أَمَلٍ (aku mengunjunginya dalam keadaan aku penuh harapan).",
    keyRules: [
      "Hamzah difathah (أَنَّ) bila أَنَّ beserta isim dan khabarnya dapat ditakwil dengan mashdar; mashdar muawwal itu lalu menempati mahal i’rab sebagai fa’il, maf’ul, mubtada’, atau majrur.",
      "Hamzah wajib dikasrah di awal kalam, di awal shilah, pada jawab qasam, sesudah qaul yang dihikayatkan, dan pada posisi hal. Maka إِنَّ الْمُسْلِمِينَ صَادِقُونَ dibaca dengan kasrah karena terletak di awal kalam.",
    ],
    quickFormula: "Bisa diganti mashdar → أَنَّ | Awal kalam · awal shilah · jawab qasam · maqul qaul · hal → إِنَّ",
    linkedCorpusId: "aj-muslimun-sadiqun",
    tags: ["Nawasikh", "Mahalli"],
  },
  {
    id: "ia-bab-4-naat-idhafah",
    bookId: "syarh-ibnu-aqil",
    order: 4,
    title: "Bab 4: Na’at dan Idhafah Lafzhiyyah–Ma’nawiyyah",
    arabicTitle: "النَّعْتُ وَالْإِضَافَةُ",
    matanArabic:
      "فَالنَّعْتُ تَابِعٌ مُتِمٌّ مَا سَبَقْ ... بِوَسْمِهِ أَوْ وَسْمِ مَا بِهِ اعْتَلَقْ\nوَلْيُعْطَ فِي التَّعْرِيفِ وَالتَّنْكِيرِ مَا ... لِمَا تَلَا كَامْرُرْ بِقَوْمٍ كُرَمَا\nوَذِي الْإِضَافَةُ اسْمُهَا لَفْظِيَّهْ ... وَتِلْكَ مَحْضَةٌ وَمَعْنَوِيَّهْ",
    translation:
      "Bait Alfiyah Ibnu Malik yang disyarah Ibnu ‘Aqil dalam bab ini: Na’at adalah tabi’ yang menyempurnakan kata yang mendahuluinya dengan menyebut sifatnya, atau sifat sesuatu yang berkaitan dengannya. Hendaklah na’at diberi hukum ta’rif dan tankir sebagaimana kata yang diikutinya, seperti امْرُرْ بِقَوْمٍ كُرَمَاءَ (lewatilah kaum yang mulia). (Tentang idhafah:) idhafah ini (yang mudhafnya sifat yang beramal) dinamakan lafzhiyyah, sedangkan yang lain dinamakan mahdhah dan ma’nawiyyah.",
    keyRules: [
      "Na’at mengikuti man’utnya dalam i’rab serta ta’rif dan tankir; na’at haqiqi juga mengikutinya dalam mufrad-mutsanna-jamak dan mudzakkar-mu’annats. Dalam صَلَّيْتُ فِي مَسَاجِدَ كَثِيرَةٍ, كَثِيرَةٍ adalah na’at yang majrur dengan kasrah, sedangkan مَسَاجِدَ majrur dengan fathah karena ghairu munsharif; jamak taksir yang tidak berakal boleh (dan banyak) disifati dengan mufrad mu’annats, seperti كَثِيرَةٍ di sini.",
      "Idhafah lafzhiyyah (mudhafnya isim fa’il, isim maf’ul, atau shifah musyabbahah yang beramal) tidak memberi ta’rif, sehingga boleh menjadi na’at bagi nakirah; idhafah ma’nawiyyah memberi ta’rif atau takhshish.",
    ],
    quickFormula: "Na’at = Man’ut dalam: i’rab + ta’rif/tankir (+ jumlah & jenis pada na’at haqiqi) | Idhafah lafzhiyyah: tidak memberi ta’rif",
    linkedCorpusId: "mut-mamnu-masajida",
    tags: ["Na'at", "Idhafah"],
  },
  {
    id: "ia-bab-5-badal-taukid",
    bookId: "syarh-ibnu-aqil",
    order: 5,
    title: "Bab 5: Badal dan Taukid",
    arabicTitle: "الْبَدَلُ وَالتَّوْكِيدُ",
    matanArabic:
      "التَّابِعُ الْمَقْصُودُ بِالْحُكْمِ بِلَا ... وَاسِطَةٍ هُوَ الْمُسَمَّى بَدَلَا\nمُطَابِقًا أَوْ بَعْضًا اوْ مَا يَشْتَمِلْ ... عَلَيْهِ يُلْفَى أَوْ كَمَعْطُوفٍ بِبَلْ\nبِالنَّفْسِ أَوْ بِالْعَيْنِ الِاسْمُ أُكِّدَا ... مَعَ ضَمِيرٍ طَابَقَ الْمُؤَكَّدَا",
    translation:
      "Bait Alfiyah Ibnu Malik yang disyarah Ibnu ‘Aqil dalam bab ini: Tabi’ yang dimaksud oleh hukum tanpa perantara (huruf ‘athaf) itulah yang dinamakan badal. Ia didapati sebagai badal yang sama (dengan yang digantikan), atau sebagian darinya, atau sesuatu yang dicakupnya, atau seperti kata yang di-‘athaf-kan dengan بَلْ. (Tentang taukid:) isim ditaukidkan dengan النَّفْسُ atau الْعَيْنُ, disertai dhamir yang sesuai dengan kata yang ditaukidkan.",
    keyRules: [
      "Badal adalah tabi’ yang menjadi maksud hukum tanpa perantara; macamnya badal kull min kull (muthabiq), ba’dh min kull, isytimal, dan badal mubayin (ghalath, nisyan, idhrab). Dalam ذَٰلِكَ الْكِتَابُ, الْكِتَابُ adalah badal muthabiq dari ذَٰلِكَ, sehingga marfu’ mengikuti mahal rafa’nya.",
      "Taukid ma’nawi dengan النَّفْسُ dan الْعَيْنُ wajib disertai dhamir yang sesuai dengan muakkad (جَاءَ زَيْدٌ نَفْسُهُ); كُلٌّ dan جَمِيعٌ untuk mencakup seluruh bagian; taukid lafzhi dengan mengulang lafazhnya.",
    ],
    quickFormula: "Badal: Kull · Ba’dh · Isytimal · Mubayin (seperti بَلْ) | Taukid: نَفْسٌ / عَيْنٌ + dhamir · كُلٌّ / جَمِيعٌ · pengulangan lafazh",
    linkedCorpusId: "qur-dzalika-kitabu",
    tags: ["Badal", "Tawabi'"],
  },
  {
    id: "ia-bab-6-fa-sababiyyah",
    bookId: "syarh-ibnu-aqil",
    order: 6,
    title: "Bab 6: Fa’ Sababiyyah dan Wawu Ma’iyyah",
    arabicTitle: "نَصْبُ الْمُضَارِعِ بِأَنْ مُضْمَرَةً بَعْدَ الْفَاءِ وَالْوَاوِ",
    matanArabic:
      "وَبَعْدَ فَا جَوَابِ نَفْيٍ اوْ طَلَبْ ... مَحْضَيْنِ أَنْ وَسَتْرُهَا حَتْمٌ نَصَبْ\nوَالْوَاوُ كَالْفَا إِنْ تُفِدْ مَفْهُومَ مَعْ ... كَلَا تَكُنْ جَلْدًا وَتُظْهِرَ الْجَزَعْ",
    translation:
      "Bait Alfiyah Ibnu Malik yang disyarah Ibnu ‘Aqil dalam bab ini: Sesudah fa’ yang menjadi jawab bagi nafi atau thalab yang murni, أَنْ menashabkan (fi’il mudhari’) dan wajib disembunyikan. Wawu sama hukumnya dengan fa’ bila memberi makna ‘bersamaan’, seperti لَا تَكُنْ جَلْدًا وَتُظْهِرَ الْجَزَعَ (janganlah engkau berlagak tabah sambil menampakkan keluh kesah).",
    keyRules: [
      "Fi’il mudhari’ dinashabkan oleh أَنْ yang wajib tersembunyi sesudah fa’ sababiyyah yang didahului nafi atau thalab murni (amr, nahi, du’a, istifham, ‘ardh, tahdhidh, tamanni, tarajji); wawu ma’iyyah mengikuti hukum yang sama.",
      "Sesudah حَتَّى pun أَنْ wajib tersembunyi bila fi’ilnya bermakna akan datang: dalam لَنْ تَنَالُوا الْبِرَّ حَتَّىٰ تُنْفِقُوا, تُنْفِقُوا manshub oleh أَنْ mudhmarah dengan tanda membuang nun karena termasuk af’alul khamsah.",
    ],
    quickFormula: "Nafi / Thalab + فَ sababiyyah + mudhari’ → manshub (أَنْ mudhmarah wajib) | وَ ma’iyyah: sama | حَتَّى + mudhari’ mustaqbal → manshub",
    linkedCorpusId: "qur-afalul-khamsah",
    tags: ["Nashab Mudhari", "Af'alul Khamsah"],
  },

  // Qawa‘idul I‘rab (Ibnu Hisyam): the parsing rules, chapter by chapter.
  {
    id: "qi-bab-1-mahal",
    bookId: "qawaidul-irab",
    order: 1,
    title: "Kaidah 1A: Jumlah yang Mempunyai Mahal I’rab",
    arabicTitle: "الْجُمَلُ الَّتِي لَهَا مَحَلٌّ مِنَ الْإِعْرَابِ",
    matanArabic:
      "الْمَسْأَلَةُ الثَّانِيَةُ: فِي الْجُمَلِ الَّتِي لَهَا مَحَلٌّ مِنَ الْإِعْرَابِ، وَهِيَ سَبْعٌ: إِحْدَاهَا: الْوَاقِعَةُ خَبَرًا، وَمَوْضِعُهَا رَفْعٌ فِي بَابَيِ الْمُبْتَدَإِ وَإِنَّ، وَنَصْبٌ فِي بَابَيْ كَانَ وَكَادَ.",
    translation:
      "Masalah kedua: tentang jumlah yang mempunyai mahal i’rab, dan jumlahnya tujuh. Yang pertama adalah jumlah yang menjadi khabar; mahalnya rafa’ pada bab mubtada’ dan bab إِنَّ, dan nashab pada bab كَانَ dan bab كَادَ.",
    keyRules: [
      "Jumlah mempunyai mahal i’rab bila ia menempati kedudukan kata mufrad: khabar, hal, maf’ul bih (termasuk maqul qaul), mudhaf ilaih, jawab syarat jazim yang diawali fa’ atau إِذَا fuja’iyyah, tabi’ bagi mufrad, dan tabi’ bagi jumlah yang bermahal.",
      "Jumlah khabar bermahal rafa’ pada mubtada’ dan إِنَّ, dan bermahal nashab pada كَانَ dan كَادَ beserta saudara-saudaranya.",
      "Jumlah hal bermahal nashab: dalam لَا تَقْرَبُوا الصَّلَاةَ وَأَنْتُمْ سُكَارَىٰ, jumlah وَأَنْتُمْ سُكَارَىٰ fi mahalli nashbin sebagai hal dari wawu pada تَقْرَبُوا.",
    ],
    quickFormula: "Jumlah pengganti mufrad = bermahal: Khabar (raf’/nashb) · Hal (nashb) · Maf’ul (nashb) · Mudhaf Ilaih (jarr) · Jawab syarat jazim + فَ/إِذَا (jazm) · Tabi’",
    linkedCorpusId: "alf-la-taqrabu",
    tags: ["Mahalli", "Hal Jumlah Ismiyyah"],
  },
  {
    id: "qi-bab-2-la-mahalla",
    bookId: "qawaidul-irab",
    order: 2,
    title: "Kaidah 1B: Jumlah yang Tidak Mempunyai Mahal I’rab",
    arabicTitle: "الْجُمَلُ الَّتِي لَا مَحَلَّ لَهَا مِنَ الْإِعْرَابِ",
    matanArabic:
      "الْمَسْأَلَةُ الثَّالِثَةُ: فِي بَيَانِ الْجُمَلِ الَّتِي لَا مَحَلَّ لَهَا مِنَ الْإِعْرَابِ، وَهِيَ أَيْضًا سَبْعٌ: إِحْدَاهَا: الِابْتِدَائِيَّةُ، وَتُسَمَّى الْمُسْتَأْنَفَةَ أَيْضًا، نَحْوُ: إِنَّا أَعْطَيْنَاكَ الْكَوْثَرَ.",
    translation:
      "Masalah ketiga: penjelasan tentang jumlah yang tidak mempunyai mahal i’rab, dan jumlahnya juga tujuh. Yang pertama adalah jumlah ibtida’iyyah, yang dinamakan pula musta’nafah (jumlah pembuka), seperti إِنَّا أَعْطَيْنَاكَ الْكَوْثَرَ (QS. Al-Kautsar [108]: 1).",
    keyRules: [
      "Jumlah yang tidak menempati kedudukan mufrad tidak bermahal: ibtida’iyyah (musta’nafah), shilah maushul, i’tiradhiyyah, tafsiriyyah, jawab qasam, jawab syarat yang tidak jazim (atau jazim tanpa fa’ dan إِذَا), serta tabi’ bagi jumlah yang tidak bermahal.",
      "Dalam إِذَا بَلَغَ الْمَاءُ قُلَّتَيْنِ لَمْ يَحْمِلِ الْخَبَثَ, إِذَا adalah syarat yang tidak menjazmkan, maka jumlah لَمْ يَحْمِلِ الْخَبَثَ sebagai jawabnya tidak bermahal; sedangkan jumlah بَلَغَ الْمَاءُ fi mahalli jarrin sebagai mudhaf ilaih bagi إِذَا.",
    ],
    quickFormula: "Tidak menggantikan mufrad → la mahalla laha: Ibtida’iyyah · Shilah · I’tiradhiyyah · Tafsiriyyah · Jawab qasam · Jawab syarat ghairu jazim · Tabi’-nya",
    linkedCorpusId: "turats-qullataini",
    tags: ["Turats", "I'rab"],
  },
  {
    id: "qi-bab-3-nakirah-marifah",
    bookId: "qawaidul-irab",
    order: 3,
    title: "Kaidah 2: Jumlah Sesudah Nakirah dan Ma’rifah",
    arabicTitle: "الْجُمَلُ بَعْدَ النَّكِرَاتِ وَالْمَعَارِفِ",
    matanArabic:
      "الْجُمْلَةُ الْخَبَرِيَّةُ الَّتِي لَمْ يَسْبِقْهَا مَا يَطْلُبُهَا لُزُومًا بَعْدَ النَّكِرَاتِ الْمَحْضَةِ صِفَاتٌ، وَبَعْدَ الْمَعَارِفِ الْمَحْضَةِ أَحْوَالٌ، وَبَعْدَ غَيْرِ الْمَحْضَةِ مِنْهُمَا مُحْتَمِلَةٌ لَهُمَا.",
    translation:
      "Jumlah khabariyyah yang tidak didahului oleh kata yang menuntutnya secara lazim: sesudah nakirah yang murni ia menjadi sifat, sesudah ma’rifah yang murni ia menjadi hal, dan sesudah yang tidak murni dari keduanya ia mungkin menjadi sifat atau hal.",
    keyRules: [
      "Jumlah khabariyyah sesudah nakirah murni adalah sifat (na’at), sesudah ma’rifah murni adalah hal, dan sesudah nakirah yang telah dikhususkan atau ma’rifah jinsiyyah boleh menjadi sifat atau hal.",
      "Dalam لَا تَقْرَبُوا الصَّلَاةَ وَأَنْتُمْ سُكَارَىٰ, jumlah datang sesudah wawu jama’ah yang ma’rifah, maka ia hal dan bermahal nashab; bandingkan dengan مَرَرْتُ بِرَجُلٍ يُصَلِّي, di mana يُصَلِّي menjadi sifat bagi رَجُلٍ dan bermahal jar.",
    ],
    quickFormula: "Nakirah mahdhah + jumlah → Sifat | Ma’rifah mahdhah + jumlah → Hal | Ghairu mahdhah → Sifat atau Hal",
    linkedCorpusId: "alf-la-taqrabu",
    tags: ["Hal Jumlah Ismiyyah", "Na'at"],
  },
  {
    id: "qi-bab-4-syibhul-jumlah",
    bookId: "qawaidul-irab",
    order: 4,
    title: "Kaidah 3: Syibhul Jumlah dan Ta’alluqnya",
    arabicTitle: "الْجَارُّ وَالْمَجْرُورُ وَالظَّرْفُ",
    matanArabic:
      "الْبَابُ الثَّانِي فِي الْجَارِّ وَالْمَجْرُورِ، وَفِيهِ أَيْضًا أَرْبَعُ مَسَائِلَ: إِحْدَاهَا: أَنَّهُ لَا بُدَّ مِنْ تَعَلُّقِ الْجَارِّ وَالْمَجْرُورِ بِفِعْلٍ أَوْ مَا فِي مَعْنَاهُ، وَقَدِ اجْتَمَعَا فِي قَوْلِهِ تَعَالَى: أَنْعَمْتَ عَلَيْهِمْ غَيْرِ الْمَغْضُوبِ عَلَيْهِمْ.",
    translation:
      "Bab kedua tentang jar dan majrur, dan di dalamnya juga ada empat masalah. Yang pertama: jar-majrur harus berta’alluq pada fi’il atau kata yang mengandung makna fi’il; keduanya berkumpul dalam firman Allah أَنْعَمْتَ عَلَيْهِمْ غَيْرِ الْمَغْضُوبِ عَلَيْهِمْ (QS. Al-Fatihah [1]: 7): عَلَيْهِمْ yang pertama berta’alluq pada fi’il أَنْعَمْتَ, dan yang kedua pada isim maf’ul الْمَغْضُوبِ. Hukum zharaf dalam hal ini sama dengan jar-majrur.",
    keyRules: [
      "Jar-majrur dan zharaf selalu membutuhkan muta’alliq: fi’il atau yang semakna dengannya; bila tidak disebut, muta’alliqnya dikira-kirakan (كَائِنٌ atau اسْتَقَرَّ) dan syibhul jumlah itu disebut mustaqarr.",
      "Syibhul jumlah bisa menjadi khabar, shilah, sifat sesudah nakirah murni, atau hal sesudah ma’rifah murni. Dalam إِنَّمَا الْأَعْمَالُ بِالنِّيَّاتِ, بِالنِّيَّاتِ berta’alluq pada khabar yang dibuang, misalnya مُعْتَبَرَةٌ atau كَائِنَةٌ.",
    ],
    quickFormula: "Jar-majrur / Zharaf → muta’alliq: fi’il · syibh fi’il · yang ditakwil · yang mengisyaratkan makna · mahdzuf (كَائِنٌ / اسْتَقَرَّ)",
    linkedCorpusId: "hadis-innamal-amalu",
    tags: ["Huruf Jar", "Zharaf", "Hadis"],
  },
  {
    id: "qi-bab-5-adawat",
    bookId: "qawaidul-irab",
    order: 5,
    title: "Kaidah 4: Kata-Kata yang Dibutuhkan Pengi’rab",
    arabicTitle: "تَفْسِيرُ كَلِمَاتٍ يَحْتَاجُ إِلَيْهَا الْمُعْرِبُ",
    matanArabic:
      "قَطُّ، بِتَشْدِيدِ الطَّاءِ وَضَمِّهَا فِي اللُّغَةِ الْفُصْحَى، وَهُوَ ظَرْفٌ لِاسْتِغْرَاقِ مَا مَضَى مِنَ الزَّمَانِ، نَحْوُ: مَا فَعَلْتُهُ قَطُّ، وَقَوْلُ الْعَامَّةِ: لَا أَفْعَلُهُ قَطُّ، لَحْنٌ.",
    translation:
      "قَطُّ—dengan tha’ bertasydid dan berharakat dhammah menurut logat yang paling fasih—adalah zharaf untuk mencakup seluruh waktu yang telah lalu, seperti مَا فَعَلْتُهُ قَطُّ (aku sama sekali tidak pernah melakukannya); adapun ucapan orang awam لَا أَفْعَلُهُ قَطُّ (untuk masa yang akan datang) adalah kesalahan.",
    keyRules: [
      "لَا mempunyai beberapa wajah: nafiyah (lil jinsi, atau beramal seperti لَيْسَ, atau tidak beramal), nahiyah yang menjazmkan mudhari’, dan za’idah. Dalam لَا تَقْرَبُوا, لَا adalah nahiyah dan تَقْرَبُوا majzum dengan membuang nun.",
      "Wawu pun bermacam-macam: ‘athaf, haliyah, ma’iyyah, qasam, dan isti’naf; dalam وَأَنْتُمْ سُكَارَىٰ ia wawu haliyah. Adapun قَطُّ mabni ‘alad dhamm fi mahalli nashbin sebagai zharaf zaman.",
    ],
    quickFormula: "لَا: nafiyah · nahiyah (jazim) · za’idah — وَ: ‘athaf · haliyah · ma’iyyah · qasam · isti’naf — قَطُّ: zharaf masa lalu sesudah nafi",
    linkedCorpusId: "alf-la-taqrabu",
    tags: ["Mabni", "Hal"],
  },

  // Jami‘ud Durus Al-‘Arabiyyah (Al-Ghalayaini)
  {
    id: "jd-bab-1-kata-isim",
    bookId: "jamiud-durus",
    order: 1,
    title: "Bab 1: Kalimah dan Isim",
    arabicTitle: "الْكَلِمَةُ وَأَقْسَامُهَا",
    matanArabic:
      "الْكَلِمَةُ: لَفْظٌ يَدُلُّ عَلَى مَعْنًى مُفْرَدٍ، وَهِيَ ثَلَاثَةُ أَقْسَامٍ: اسْمٌ وَفِعْلٌ وَحَرْفٌ.\nالِاسْمُ: مَا دَلَّ عَلَى مَعْنًى فِي نَفْسِهِ غَيْرِ مُقْتَرِنٍ بِزَمَانٍ.",
    translation:
      "Kalimah adalah lafazh yang menunjukkan satu makna tunggal, dan ia ada tiga bagian: isim, fi’il, dan huruf. Isim adalah kata yang menunjukkan makna pada dirinya sendiri tanpa disertai waktu.",
    keyRules: [
      "Isim bermakna pada dirinya tanpa waktu, fi’il bermakna pada dirinya disertai waktu, dan huruf baru bermakna bersama kata lain. Dalam فَهِمَ الطَّالِبُ مَا فِي الْكِتَابِ: فَهِمَ fi’il, الطَّالِبُ dan الْكِتَابِ isim, sedangkan فِي huruf.",
    ],
    quickFormula: "Isim: makna pada dirinya − waktu · Fi’il: makna pada dirinya + waktu · Huruf: makna bersama kata lain",
    linkedCorpusId: "aj-kalam-fail-dasar",
    tags: ["Al-Kalam", "Dasar"],
  },
  {
    id: "jd-bab-2-marifah-nakirah",
    bookId: "jamiud-durus",
    order: 2,
    title: "Bab 2: Ma’rifah dan Nakirah",
    arabicTitle: "النَّكِرَةُ وَالْمَعْرِفَةُ",
    matanArabic:
      "النَّكِرَةُ: اسْمٌ دَلَّ عَلَى غَيْرِ مُعَيَّنٍ، كَرَجُلٍ وَكِتَابٍ وَمَدِينَةٍ.\nوَالْمَعْرِفَةُ: اسْمٌ دَلَّ عَلَى مُعَيَّنٍ.",
    translation:
      "Nakirah adalah isim yang menunjukkan sesuatu yang tidak tertentu, seperti رَجُلٌ (seorang laki-laki), كِتَابٌ (sebuah buku), dan مَدِينَةٌ (sebuah kota). Ma’rifah adalah isim yang menunjukkan sesuatu yang tertentu.",
    keyRules: [
      "Al-Ghalayaini menghitung ma’rifah ada tujuh: dhamir, ‘alam, isim isyarah, isim maushul, yang beralif-lam, yang di-idhafah-kan kepada ma’rifah, dan munada yang dimaksud (nakirah maqshudah).",
      "Dalam ذَٰلِكَ الْكِتَابُ kedua kata ma’rifah: ذَٰلِكَ dengan isyarah dan الْكِتَابُ dengan alif-lam; karena itu الْكِتَابُ dapat menjadi badal atau ‘athaf bayan bagi ذَٰلِكَ.",
    ],
    quickFormula: "Ma’rifah: Dhamir · ‘Alam · Isyarah · Maushul · Mu’arraf bi-Al · Mudhaf ila Ma’rifah · Munada Maqshud",
    linkedCorpusId: "qur-dzalika-kitabu",
    tags: ["Ma'rifah"],
  },
  {
    id: "jd-bab-3-fiil-taqsim",
    bookId: "jamiud-durus",
    order: 3,
    title: "Bab 3: Fi’il dan Pembagiannya",
    arabicTitle: "الْفِعْلُ وَأَقْسَامُهُ",
    matanArabic:
      "الْفِعْلُ: مَا دَلَّ عَلَى مَعْنًى فِي نَفْسِهِ مُقْتَرِنٍ بِزَمَانٍ.\nوَهُوَ ثَلَاثَةُ أَقْسَامٍ: مَاضٍ، وَمُضَارِعٌ، وَأَمْرٌ.",
    translation:
      "Fi’il adalah kata yang menunjukkan makna pada dirinya sendiri dan disertai waktu. Ia ada tiga bagian: madhi (lampau), mudhari’ (sekarang atau akan datang), dan amr (perintah).",
    keyRules: [
      "Dari segi fa’ilnya, fi’il terbagi menjadi ma’lum dan majhul: fi’il mudhari’ majhul dibentuk dengan mendhammahkan huruf mudhara’ah dan memfathahkan huruf sebelum akhir (يُكْرِمُ ← يُكْرَمُ), lalu maf’ul bih naik menjadi na’ibul fa’il yang marfu’, seperti يُكْرَمُ الْعَالِمُ.",
    ],
    quickFormula: "Madhi (mabni) · Mudhari’ (mu’rab) · Amr (mabni) — Ma’lum ⇄ Majhul: يُكْرِمُ → يُكْرَمُ",
    linkedCorpusId: "aj-naibul-fail-tawabi",
    tags: ["Na'ibul Fa'il", "Mabni"],
  },
  {
    id: "jd-bab-4-irab-mamnu",
    bookId: "jamiud-durus",
    order: 4,
    title: "Bab 4: I’rab, Bina’, dan Isim Ghairu Munsharif",
    arabicTitle: "الْإِعْرَابُ وَالْبِنَاءُ",
    matanArabic:
      "الْإِعْرَابُ: أَثَرٌ يُحْدِثُهُ الْعَامِلُ فِي آخِرِ الْكَلِمَةِ، فَيَكُونُ آخِرُهَا مَرْفُوعًا أَوْ مَنْصُوبًا أَوْ مَجْرُورًا أَوْ مَجْزُومًا، حَسَبَ مَا يَقْتَضِيهِ ذَلِكَ الْعَامِلُ.\nوَالْبِنَاءُ: لُزُومُ آخِرِ الْكَلِمَةِ حَالَةً وَاحِدَةً، وَإِنِ اخْتَلَفَتِ الْعَوَامِلُ الَّتِي تَسْبِقُهَا.",
    translation:
      "I’rab adalah bekas yang ditimbulkan oleh ‘amil pada akhir kata, sehingga akhirnya menjadi marfu’, manshub, majrur, atau majzum sesuai tuntutan ‘amil itu. Bina’ adalah tetapnya akhir kata pada satu keadaan, meskipun ‘amil yang mendahuluinya berbeda-beda.",
    keyRules: [
      "I’rab ada tiga rupa: lafzhi (tampak), taqdiri (dikira-kirakan), dan mahalli (pada kata mabni yang menempati kedudukan i’rab).",
      "Isim maqshur dikira-kirakan seluruh harakatnya karena udzur, sedangkan isim manqush dikira-kirakan dhammah dan kasrahnya karena berat. Dalam جَاءَ الْقَاضِي بِالْفَتَى, الْقَاضِي marfu’ dengan dhammah muqaddarah dan الْفَتَى majrur dengan kasrah muqaddarah.",
      "Isim ghairu munsharif tidak menerima tanwin dan dijarkan dengan fathah, kecuali bila di-idhafah-kan atau beralif-lam; sebabnya adalah ‘alamiyyah atau washfiyyah bersama satu sebab lain, atau satu sebab yang setara dua (alif ta’nits, shighah muntahal jumu’).",
    ],
    quickFormula: "I’rab: Lafzhi · Taqdiri (maqshur: ta’adzdzur, manqush: tsiqal) · Mahalli — Ghairu munsharif: tanpa tanwin, jar dengan fathah",
    linkedCorpusId: "mut-taqdiri-qadhi-fata",
    tags: ["I'rab", "Taqdiri", "Mamnu' minash Sharf"],
  },
  {
    id: "jd-bab-5-marfuat",
    bookId: "jamiud-durus",
    order: 5,
    title: "Bab 5: Isim-Isim yang Marfu’",
    arabicTitle: "مَرْفُوعَاتُ الْأَسْمَاءِ",
    matanArabic:
      "الْمُبْتَدَأُ وَالْخَبَرُ: اسْمَانِ تَتَأَلَّفُ مِنْهُمَا جُمْلَةٌ مُفِيدَةٌ، نَحْوُ: الْحَقُّ مَنْصُورٌ.\nالْفَاعِلُ: هُوَ الْمُسْنَدُ إِلَيْهِ بَعْدَ فِعْلٍ تَامٍّ مَعْلُومٍ أَوْ شِبْهِهِ، نَحْوُ: فَازَ الْمُجْتَهِدُ، وَالسَّابِقُ فَرَسُهُ فَائِزٌ.",
    translation:
      "Mubtada’ dan khabar adalah dua isim yang darinya tersusun kalimat yang berfaedah, seperti الْحَقُّ مَنْصُورٌ (kebenaran itu pasti ditolong). Fa’il adalah isim yang disandari (musnad ilaih) sesudah fi’il tam ma’lum atau yang menyerupainya, seperti فَازَ الْمُجْتَهِدُ (orang yang bersungguh-sungguh itu berhasil) dan السَّابِقُ فَرَسُهُ فَائِزٌ (orang yang kudanya terdepan itu menang).",
    keyRules: [
      "Isim yang marfu’ adalah fa’il, na’ibul fa’il, mubtada’, khabar, isim kana dan saudara-saudaranya, khabar inna dan saudara-saudaranya, khabar la nafiyah lil jinsi, serta tabi’ bagi yang marfu’.",
      "Dalam أَبُوكَ ذُو عِلْمٍ, أَبُو adalah mubtada’ yang marfu’ dengan wawu karena termasuk asma’ul khamsah dan kaf fi mahalli jarrin sebagai mudhaf ilaih; ذُو adalah khabar yang marfu’ dengan wawu, dan عِلْمٍ mudhaf ilaih.",
    ],
    quickFormula: "Marfu’at: Fa’il · Na’ibul Fa’il · Mubtada’ & Khabar · Isim Kana · Khabar Inna · Khabar La · Tabi’ yang marfu’",
    linkedCorpusId: "aj-asmaul-khamsah",
    tags: ["Asma'ul Khamsah", "Idhafah"],
  },
  {
    id: "jd-bab-6-manshubat",
    bookId: "jamiud-durus",
    order: 6,
    title: "Bab 6: Isim-Isim yang Manshub",
    arabicTitle: "مَنْصُوبَاتُ الْأَسْمَاءِ",
    matanArabic:
      "الْمَفْعُولُ لَهُ (وَيُسَمَّى الْمَفْعُولَ لِأَجْلِهِ، وَالْمَفْعُولَ مِنْ أَجْلِهِ): هُوَ مَصْدَرٌ قَلْبِيٌّ يُذْكَرُ عِلَّةً لِحَدَثٍ شَارَكَهُ فِي الزَّمَانِ وَالْفَاعِلِ، نَحْوُ: اغْتَرَبْتُ رَغْبَةً فِي الْعِلْمِ.\nالتَّمْيِيزُ: اسْمٌ نَكِرَةٌ يُذْكَرُ تَفْسِيرًا لِلْمُبْهَمِ مِنْ ذَاتٍ أَوْ نِسْبَةٍ.",
    translation:
      "Maf’ul lah (disebut juga maf’ul li-ajlih dan maf’ul min ajlih) adalah mashdar qalbi (perbuatan hati) yang disebut sebagai sebab suatu perbuatan yang sama waktu dan pelakunya dengannya, seperti اغْتَرَبْتُ رَغْبَةً فِي الْعِلْمِ (aku merantau karena cinta kepada ilmu). Tamyiz adalah isim nakirah yang disebut untuk menjelaskan sesuatu yang samar, baik berupa dzat maupun nisbah.",
    keyRules: [
      "Maf’ul li-ajlih adalah mashdar qalbi yang menjawab pertanyaan ‘mengapa?’, sama waktu dan pelakunya dengan ‘amilnya; dalam أُسَافِرُ عِشْرِينَ يَوْمًا طَلَبًا لِلْعِلْمِ, طَلَبًا manshub sebagai maf’ul li-ajlih.",
      "Tamyiz dzat menjelaskan bilangan, takaran, timbangan, atau ukuran, sedangkan tamyiz nisbah menjelaskan samarnya penyandaran; يَوْمًا adalah tamyiz bagi bilangan عِشْرِينَ, sedangkan عِشْرِينَ manshub dengan ya’ sebagai pengganti zharaf zaman.",
    ],
    quickFormula: "Maf’ul li-ajlih: mashdar + ‘illah (mengapa?) | Tamyiz: nakirah penjelas dzat (bilangan/ukuran) atau nisbah",
    linkedCorpusId: "aj-manshubat-tamyiz-ajlih",
    tags: ["Tamyiz", "Maf'ul Li-ajlih"],
  },
  {
    id: "jd-bab-7-makhfudhat-tawabi",
    bookId: "jamiud-durus",
    order: 7,
    title: "Bab 7: Isim-Isim yang Majrur dan Tawabi’",
    arabicTitle: "الْمَجْرُورَاتُ وَالتَّوَابِعُ",
    matanArabic:
      "التَّوَابِعُ: هِيَ الْكَلِمَاتُ الَّتِي لَا يَمَسُّهَا الْإِعْرَابُ إِلَّا عَلَى سَبِيلِ التَّبَعِ لِغَيْرِهَا.\nالنَّعْتُ (وَيُسَمَّى الصِّفَةَ أَيْضًا): هُوَ مَا يُذْكَرُ بَعْدَ اسْمٍ لِيُبَيِّنَ بَعْضَ أَحْوَالِهِ أَوْ أَحْوَالِ مَا يَتَعَلَّقُ بِهِ.",
    translation:
      "Tawabi’ adalah kata-kata yang tidak tersentuh i’rab kecuali dengan jalan mengikuti kata lain. Na’at (disebut juga shifah) adalah kata yang disebut sesudah suatu isim untuk menjelaskan sebagian keadaannya atau keadaan sesuatu yang berkaitan dengannya.",
    keyRules: [
      "Isim menjadi majrur karena tiga sebab: huruf jar, idhafah, atau karena mengikuti (tab’iyyah) kata yang majrur.",
      "Tawabi’ ada empat: na’at, ‘athaf, taukid, dan badal; semuanya mengikuti i’rab kata yang diikutinya.",
      "Dalam صَلَّيْتُ فِي مَسَاجِدَ كَثِيرَةٍ, مَسَاجِدَ majrur oleh فِي dengan fathah karena ghairu munsharif (shighah muntahal jumu’), dan كَثِيرَةٍ majrur dengan kasrah sebagai na’at yang mengikutinya.",
    ],
    quickFormula: "Majrur: dengan huruf · dengan idhafah · karena mengikuti — Tawabi’: Na’at · ‘Athaf · Taukid · Badal",
    linkedCorpusId: "mut-mamnu-masajida",
    tags: ["Tawabi'", "Na'at"],
  },
];
