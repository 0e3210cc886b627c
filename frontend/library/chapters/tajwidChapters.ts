import type { KitabChapter } from "../types";

/** The chapters of books 17–20 (tuhfatul-athfal, muqaddimah-jazariyyah, hidayatul-mustafid, al-mufid-tajwid), each book's chapters together and in order. Recitation follows the riwayah of Hafsh from 'Ashim. */
export const tajwidChapters: readonly KitabChapter[] = [
  // Tuhfatul Athfal (Sulaiman al-Jamzuri); verse numbers follow the common 61-verse numbering.
  {
    id: "ta-bab-1-nun-tanwin",
    bookId: "tuhfatul-athfal",
    order: 1,
    title: "Bab 1: Hukum Nun Sukun dan Tanwin",
    arabicTitle: "أَحْكَامُ النُّونِ السَّاكِنَةِ وَالتَّنْوِينِ",
    matanArabic:
      "وَالثَّانِ إِدْغَامٌ بِسِتَّةٍ أَتَتْ ... فِي يَرْمُلُونَ عِنْدَهُمْ قَدْ ثَبَتَتْ\nلَكِنَّهَا قِسْمَانِ قِسْمٌ يُدْغَمَا ... فِيهِ بِغُنَّةٍ بِيَنْمُو عُلِمَا\nوَالرَّابِعُ الْإِخْفَاءُ عِنْدَ الْفَاضِلِ ... مِنَ الْحُرُوفِ وَاجِبٌ لِلْفَاضِلِ",
    translation:
      "(Bait 9–10) Hukum kedua adalah idgham, pada enam huruf yang terkumpul dalam kata يَرْمُلُونَ menurut para ahli qira'ah. Namun idgham itu dua bagian: satu bagian diidghamkan dengan ghunnah, hurufnya diketahui dalam kata يَنْمُو. (Bait 14) Hukum keempat adalah ikhfa' pada huruf-huruf yang tersisa, wajib menurut orang yang utama (para ahli qira'ah).",
    keyRules: [
      "Idzhar halqi: nun sukun atau tanwin bertemu salah satu huruf halqi (ء ه ع ح غ خ) dibaca jelas tanpa dengung, seperti مَنْ آمَنَ dan كُفُوًا أَحَدٌ.",
      "Idgham bighunnah pada huruf يَنْمُو (ي ن م و) bila berada pada dua kata: nun melebur ke huruf sesudahnya disertai dengung 2 harakat, seperti مَنْ يَقُولُ dan مِمَّا (asalnya مِنْ مَا); bila nun dan huruf itu berada dalam satu kata dibaca idzhar muthlaq: دُنْيَا، صِنْوَانٌ، قِنْوَانٌ، بُنْيَانٌ.",
      "Idgham bilaghunnah pada lam dan ra': nun sukun atau tanwin melebur sempurna tanpa dengung dan huruf sesudahnya ditasydid, seperti وَلَمْ يَكُن لَّهُۥ dan مِن رَّبِّهِمْ.",
      "Iqlab: nun sukun atau tanwin bertemu ba' diganti menjadi mim yang samar disertai dengung 2 harakat; dalam mushaf ditandai mim kecil (ۢ), seperti أَحَدٌۢ di akhir Surat Al-Ikhlas yang dibaca iqlab bila disambung dengan basmalah surat berikutnya.",
      "Ikhfa' haqiqi pada lima belas huruf sisanya (ص ذ ث ك ج ش ق س د ط ز ف ت ض ظ): dibaca samar antara idzhar dan idgham dengan dengung 2 harakat, seperti لَنْ تَنَالُوا dan تُنْفِقُوا.",
    ],
    quickFormula: "Idzhar (ء ه ع ح غ خ) | Idgham (يَنْمُو + ل ر) | Iqlab (ب) | Ikhfa' (15 huruf)",
    linkedCorpusId: "qur-afalul-khamsah",
    linkedQuranRef: { surahNumber: 112, ayahNumber: 4, label: "QS. Al-Ikhlas [112:4] (Idgham, Idzhar & Iqlab)" },
    tags: ["Tajwid", "Nun Sukun & Tanwin"],
    baits: [
      {
        baitRef: "Tuhfatul Athfal Bait 6–8",
        arabic:
          "لِلنُّونِ إِنْ تَسْكُنْ وَلِلتَّنْوِينِ ... أَرْبَعُ أَحْكَامٍ فَخُذْ تَبْيِينِي\nفَالْأَوَّلُ الْإِظْهَارُ قَبْلَ أَحْرُفِ ... لِلْحَلْقِ سِتٍّ رُتِّبَتْ فَلْتَعْرِفِ\nهَمْزٌ فَهَاءٌ ثُمَّ عَيْنٌ حَاءُ ... مُهْمَلَتَانِ ثُمَّ غَيْنٌ خَاءُ",
        translation:
          "Nun apabila sukun, dan tanwin, memiliki empat hukum; maka ambillah penjelasanku. Yang pertama adalah idzhar sebelum enam huruf tenggorokan yang telah diurutkan, maka ketahuilah: hamzah, lalu ha', kemudian 'ain dan ha' yang keduanya tidak bertitik, kemudian ghain dan kha'.",
      },
      {
        baitRef: "Tuhfatul Athfal Bait 11–13",
        arabic:
          "إِلَّا إِذَا كَانَا بِكِلْمَةٍ فَلَا ... تُدْغِمْ كَدُنْيَا ثُمَّ صِنْوَانٍ تَلَا\nوَالثَّانِ إِدْغَامٌ بِغَيْرِ غُنَّهْ ... فِي اللَّامِ وَالرَّا ثُمَّ كَرِّرَنَّهْ\nوَالثَّالِثُ الْإِقْلَابُ عِنْدَ الْبَاءِ ... مِيمًا بِغُنَّةٍ مَعَ الْإِخْفَاءِ",
        translation:
          "Kecuali bila keduanya (nun dan huruf idgham) berada dalam satu kata, maka jangan diidghamkan, seperti دُنْيَا, lalu صِنْوَانٌ yang (dibaca dalam Al-Qur'an). Bagian kedua adalah idgham tanpa ghunnah pada lam dan ra', kemudian ulang-ulanglah (latihlah) ia. Hukum ketiga adalah iqlab ketika bertemu ba': (nun diganti) mim disertai ghunnah dan ikhfa'.",
      },
      {
        baitRef: "Tuhfatul Athfal Bait 15–17",
        arabic:
          "فِي خَمْسَةٍ مِنْ بَعْدِ عَشْرٍ رَمْزُهَا ... فِي كِلْمِ هَذَا الْبَيْتِ قَدْ ضَمَّنْتُهَا\nصِفْ ذَا ثَنَا كَمْ جَادَ شَخْصٌ قَدْ سَمَا ... دُمْ طَيِّبًا زِدْ فِي تُقًى ضَعْ ظَالِمَا\nوَغُنَّ مِيمًا ثُمَّ نُونًا شُدِّدَا ... وَسَمِّ كُلًّا حَرْفَ غُنَّةٍ بَدَا",
        translation:
          "(Ikhfa' itu) pada lima belas huruf, yang kodenya telah kusimpan di awal kata-kata bait ini: “Sifatkanlah orang yang punya pujian, betapa banyak orang dermawan telah luhur; tetaplah baik, tambahlah ketakwaan, rendahkanlah orang zalim.” Dan dengungkanlah mim lalu nun yang bertasydid, dan namakan masing-masing huruf ghunnah yang tampak.",
      },
    ],
  },
  {
    id: "ta-bab-2-ghunnah-mim",
    bookId: "tuhfatul-athfal",
    order: 2,
    title: "Bab 2: Ghunnah Musyaddadah dan Hukum Mim Sukun",
    arabicTitle: "الْمِيمُ وَالنُّونُ الْمُشَدَّدَتَانِ وَأَحْكَامُ الْمِيمِ السَّاكِنَةِ",
    matanArabic:
      "وَغُنَّ مِيمًا ثُمَّ نُونًا شُدِّدَا ... وَسَمِّ كُلًّا حَرْفَ غُنَّةٍ بَدَا\nوَالْمِيمُ إِنْ تَسْكُنْ تَجِي قَبْلَ الْهِجَا ... لَا أَلِفٍ لَيِّنَةٍ لِذِي الْحِجَا\nأَحْكَامُهَا ثَلَاثَةٌ لِمَنْ ضَبَطْ ... إِخْفَاءٌ ادْغَامٌ وَإِظْهَارٌ فَقَطْ\nفَالْأَوَّلُ الْإِخْفَاءُ عِنْدَ الْبَاءِ ... وَسَمِّهِ الشَّفْوِيَّ لِلْقُرَّاءِ\nوَالثَّانِ إِدْغَامٌ بِمِثْلِهَا أَتَى ... وَسَمِّ إِدْغَامًا صَغِيرًا يَا فَتَى\nوَالثَّالِثُ الْإِظْهَارُ فِي الْبَقِيَّهْ ... مِنْ أَحْرُفٍ وَسَمِّهَا شَفْوِيَّهْ",
    translation:
      "Dengungkanlah mim lalu nun yang bertasydid, dan namakan masing-masing huruf ghunnah yang tampak. Mim apabila sukun datang sebelum huruf hijaiyah—selain alif layyinah—bagi orang yang berakal, hukumnya tiga bagi yang teliti: ikhfa', idgham dan idzhar saja. Yang pertama ikhfa' ketika bertemu ba', dan namakan ia syafawi menurut para qari. Yang kedua idgham bila bertemu dengan yang semisal (mim), dan namakan idgham shaghir, wahai pemuda. Yang ketiga idzhar pada huruf-huruf yang tersisa, dan namakan ia syafawi.",
    keyRules: [
      "Nun dan mim bertasydid wajib dighunnahkan sempurna sepanjang 2 harakat, seperti إِنَّ dalam إِنَّ الْمُسْلِمِينَ صَادِقُونَ dan ثُمَّ; keduanya disebut huruf ghunnah.",
      "Ikhfa' syafawi: mim sukun bertemu ba' dibaca samar di bibir dengan dengung 2 harakat, seperti تَرْمِيهِم بِحِجَارَةٍ.",
      "Idgham mimi (mitslain shaghir): mim sukun bertemu mim berharakat dilebur menjadi satu mim bertasydid dengan dengung, seperti لَهُم مَّا.",
      "Idzhar syafawi: mim sukun bertemu selain mim dan ba' dibaca jelas; lebih dijaga lagi ketika bertemu wawu dan fa' agar tidak tersamarkan, seperti عَلَيْهِمْ وَلَا dan هُمْ فِيهَا.",
    ],
    quickFormula: "Mim sukun + ب = Ikhfa' Syafawi | + م = Idgham Mimi | + selainnya = Idzhar Syafawi",
    linkedCorpusId: "aj-muslimun-sadiqun",
    linkedQuranRef: { surahNumber: 105, ayahNumber: 4, label: "QS. Al-Fil [105:4] (Ikhfa Syafawi تَرْمِيهِم بِحِجَارَةٍ)" },
    tags: ["Tajwid", "Ghunnah & Mim Sukun"],
    baits: [
      {
        baitRef: "Tuhfatul Athfal Bait 23",
        arabic: "وَاحْذَرْ لَدَى وَاوٍ وَفَا أَنْ تَخْتَفِي ... لِقُرْبِهَا وَالِاتِّحَادِ فَاعْرِفِ",
        translation:
          "Waspadalah ketika (mim sukun) bertemu wawu dan fa', jangan sampai ia tersamarkan, karena dekatnya (makhraj mim dengan fa') dan kesatuannya (dengan makhraj wawu); maka ketahuilah.",
      },
    ],
  },
  {
    id: "ta-bab-3-lam-al",
    bookId: "tuhfatul-athfal",
    order: 3,
    title: "Bab 3: Hukum Alif Lam Ta'rif",
    arabicTitle: "حُكْمُ لَامِ أَلْ",
    matanArabic:
      "لِلَامِ أَلْ حَالَانِ قَبْلَ الْأَحْرُفِ ... أُولَاهُمَا إِظْهَارُهَا فَلْتَعْرِفِ\nقَبْلَ ارْبَعٍ مَعْ عَشْرَةٍ خُذْ عِلْمَهُ ... مِنِ ابْغِ حَجَّكَ وَخَفْ عَقِيمَهُ\nثَانِيهِمَا إِدْغَامُهَا فِي أَرْبَعِ ... وَعَشْرَةٍ أَيْضًا وَرَمْزَهَا فَعِ\nطِبْ ثُمَّ صِلْ رُحْمًا تَفُزْ ضِفْ ذَا نِعَمْ ... دَعْ سُوءَ ظَنٍّ زُرْ شَرِيفًا لِلْكَرَمْ\nوَاللَّامَ الْأُولَى سَمِّهَا قَمْرِيَّهْ ... وَاللَّامَ الْأُخْرَى سَمِّهَا شَمْسِيَّهْ",
    translation:
      "Lam al memiliki dua keadaan sebelum huruf-huruf hijaiyah. Yang pertama idzhar-nya, maka ketahuilah: sebelum empat belas huruf; ambillah ilmunya dari (kalimat) اِبْغِ حَجَّكَ وَخَفْ عَقِيمَهُ. Yang kedua idgham-nya pada empat belas huruf pula, dan hafalkanlah kodenya: “Berbuat baiklah, lalu sambunglah kekerabatan niscaya engkau beruntung; jamulah orang yang punya kenikmatan; tinggalkan buruk sangka; kunjungilah orang mulia demi kemuliaan.” Lam yang pertama namakan qamariyyah, dan lam yang lain namakan syamsiyyah.",
    keyRules: [
      "Alif lam qamariyyah: lam dibaca jelas (bersukun) sebelum 14 huruf اِبْغِ حَجَّكَ وَخَفْ عَقِيمَهُ, seperti الْمَغْضُوبِ، الْحَمْدُ، الْقَمَرُ.",
      "Alif lam syamsiyyah: lam tidak dibaca dan melebur (idgham syamsi) ke 14 huruf sisanya yang karenanya ditasydid, seperti الضَّالِّينَ، الشَّمْسُ، الرَّحْمَٰنِ.",
      "Lam fi'il (seperti pada قُلْ نَعَمْ، قُلْنَا، وَالْتَقَى) dibaca idzhar secara mutlak, kecuali bila bertemu lam atau ra' sesudahnya, seperti قُل لَّهُمْ dan قُل رَّبِّ, yang wajib diidghamkan.",
    ],
    quickFormula: "Qamariyyah: اِبْغِ حَجَّكَ وَخَفْ عَقِيمَهُ | Syamsiyyah: 14 huruf sisanya (bertasydid)",
    linkedQuranRef: {
      surahNumber: 1,
      ayahNumber: 7,
      label: "QS. Al-Fatihah [1:7] (Qamariyyah الْـمَغْضُوبِ vs Syamsiyyah الضَّالِّينَ)",
    },
    tags: ["Tajwid", "Alif Lam", "Idgham"],
  },
  {
    id: "ta-bab-4-mitslain-mutaqaribain",
    bookId: "tuhfatul-athfal",
    order: 4,
    title: "Bab 4: Mitslain, Mutaqaribain dan Mutajanisain",
    arabicTitle: "الْمِثْلَانِ وَالْمُتَقَارِبَانِ وَالْمُتَجَانِسَانِ",
    matanArabic:
      "إِنْ فِي الصِّفَاتِ وَالْمَخَارِجِ اتَّفَقْ ... حَرْفَانِ فَالْمِثْلَانِ فِيهِمَا أَحَقّْ\nوَإِنْ يَكُونَا مَخْرَجًا تَقَارَبَا ... وَفِي الصِّفَاتِ اخْتَلَفَا يُلَقَّبَا\nمُتَقَارِبَيْنِ أَوْ يَكُونَا اتَّفَقَا ... فِي مَخْرَجٍ دُونَ الصِّفَاتِ حُقِّقَا\nبِالْمُتَجَانِسَيْنِ ثُمَّ إِنْ سَكَنْ ... أَوَّلُ كُلٍّ فَالصَّغِيرَ سَمِّيَنْ\nأَوْ حُرِّكَ الْحَرْفَانِ فِي كُلٍّ فَقُلْ ... كُلٌّ كَبِيرٌ وَافْهَمَنْهُ بِالْمُثُلْ",
    translation:
      "Jika dua huruf sama dalam sifat dan makhraj, maka sebutan mitslain paling tepat bagi keduanya. Jika keduanya berdekatan makhrajnya namun berbeda sifatnya, keduanya dijuluki mutaqaribain; atau jika keduanya sama makhrajnya tanpa sama sifatnya, dipastikan (namanya) mutajanisain. Kemudian jika huruf pertama dari masing-masing itu sukun, namakanlah shaghir; atau jika kedua hurufnya sama-sama berharakat, katakanlah: masing-masing kabir, dan pahamilah dengan contoh-contohnya.",
    keyRules: [
      "Mitslain shaghir wajib diidghamkan (اضْرِب بِّعَصَاكَ، يُدْرِككُّمُ); mutajanisain shaghir diidghamkan pada pasangan tertentu: د–ت (قَد تَّبَيَّنَ), ت–د (أُجِيبَت دَّعْوَتُكُمَا), ت–ط (وَدَّت طَّائِفَةٌ), ذ–ظ (إِذ ظَّلَمُوا), ث–ذ (يَلْهَث ذَّٰلِكَ) dan ب–م (ارْكَب مَّعَنَا).",
      "Mutaqaribain shaghir diidghamkan pada ل–ر (قُل رَّبِّ) dan ق–ك (أَلَمْ نَخْلُقكُّم, dengan idgham kamil sebagai wajah yang didahulukan); adapun idgham kabir (kedua huruf berharakat) tidak dipakai dalam riwayat Hafsh kecuali pada kata tertentu seperti تَأْمَ۫نَّا (asalnya تَأْمَنُنَا).",
    ],
    quickFormula: "Mitslain · Mutaqaribain · Mutajanisain × Shaghir (huruf pertama sukun) | Kabir (keduanya berharakat)",
    linkedQuranRef: { surahNumber: 2, ayahNumber: 256, label: "QS. Al-Baqarah [2:256] (Mutajanisain قَد تَّبَيَّنَ)" },
    tags: ["Tajwid", "Idgham"],
  },
  {
    id: "ta-bab-5-pembagian-mad",
    bookId: "tuhfatul-athfal",
    order: 5,
    title: "Bab 5: Pembagian Mad: Ashli dan Far'i",
    arabicTitle: "أَقْسَامُ الْمَدِّ",
    matanArabic:
      "وَالْمَدُّ أَصْلِيٌّ وَفَرْعِيٌّ لَهُ ... وَسَمِّ أَوَّلًا طَبِيعِيًّا وَهُو\nمَا لَا تَوَقُّفٌ لَهُ عَلَى سَبَبْ ... وَلَا بِدُونِهِ الْحُرُوفُ تُجْتَلَبْ\nبَلْ أَيُّ حَرْفٍ غَيْرُ هَمْزٍ أَوْ سُكُونْ ... جَا بَعْدَ مَدٍّ فَالطَّبِيعِيَّ يَكُونْ\nوَالْآخَرُ الْفَرْعِيُّ مَوْقُوفٌ عَلَى ... سَبَبْ كَهَمْزٍ أَوْ سُكُونٍ مُسْجَلَا\nحُرُوفُهُ ثَلَاثَةٌ فَعِيهَا ... مِنْ لَفْظِ وَايٍ وَهْيَ فِي نُوحِيهَا\nوَالْكَسْرُ قَبْلَ الْيَا وَقَبْلَ الْوَاوِ ضَمّْ ... شَرْطٌ وَفَتْحٌ قَبْلَ أَلْفٍ يُلْتَزَمْ",
    translation:
      "Mad itu ada yang ashli dan ada yang far'i; namakan yang pertama mad thabi'i, yaitu mad yang tidak bergantung pada suatu sebab, dan tanpa mad itu huruf-hurufnya tidak dapat diucapkan; bahkan huruf apa pun selain hamzah atau sukun yang datang sesudah huruf mad, maka madnya thabi'i. Yang lain adalah mad far'i yang bergantung pada sebab, seperti hamzah atau sukun, secara mutlak. Hurufnya tiga, maka hafalkanlah, dari lafaz وَايٍ, dan semuanya ada pada kata نُوحِيهَا. Kasrah sebelum ya' dan dhammah sebelum wawu adalah syarat, dan fathah sebelum alif selalu ada.",
    keyRules: [
      "Mad thabi'i (ashli) dibaca 2 harakat, yaitu alif sesudah fathah, wawu sukun sesudah dhammah dan ya' sukun sesudah kasrah, tanpa hamzah atau sukun sesudahnya; termasuk alif kecil (alif khanjariyah) seperti pada ٱلرَّحْمَٰنِ.",
      "Mad shilah qashirah: ha' dhamir yang terletak di antara dua huruf hidup dibaca panjang 2 harakat saat washal, seperti إِنَّهُۥ كَانَ dan بِهِۦ بَصِيرًا; bila sesudahnya hamzah, ia menjadi shilah thawilah yang dibaca 4–5 harakat.",
      "Mad ashli berubah menjadi mad far'i bila sesudahnya ada hamzah atau sukun; adapun huruf lin adalah wawu dan ya' sukun yang didahului fathah, seperti خَوْفٍ dan بَيْتِ.",
    ],
    quickFormula: "Mad thabi'i = 2 harakat · Huruf mad: ا و ي (وَايٍ / نُوحِيهَا) · Sebab far'i: hamzah | sukun",
    linkedQuranRef: { surahNumber: 1, ayahNumber: 2, label: "QS. Al-Fatihah [1:2] (Mad Thabi’i & Mad ‘Aridh)" },
    tags: ["Tajwid", "Mad Ashli"],
  },
  {
    id: "ta-bab-6-ahkam-mad",
    bookId: "tuhfatul-athfal",
    order: 6,
    title: "Bab 6: Hukum-Hukum Mad Far'i",
    arabicTitle: "أَحْكَامُ الْمَدِّ",
    matanArabic:
      "لِلْمَدِّ أَحْكَامٌ ثَلَاثَةٌ تَدُومْ ... وَهْيَ الْوُجُوبُ وَالْجَوَازُ وَاللُّزُومْ\nفَوَاجِبٌ إِنْ جَاءَ هَمْزٌ بَعْدَ مَدّْ ... فِي كِلْمَةٍ وَذَا بِمُتَّصِلْ يُعَدّْ\nوَجَائِزٌ مَدٌّ وَقَصْرٌ إِنْ فُصِلْ ... كُلٌّ بِكِلْمَةٍ وَهَذَا الْمُنْفَصِلْ\nوَمِثْلُ ذَا إِنْ عَرَضَ السُّكُونُ ... وَقْفًا كَتَعْلَمُونَ نَسْتَعِينُ\nأَوْ قُدِّمَ الْهَمْزُ عَلَى الْمَدِّ وَذَا ... بَدَلْ كَآمَنُوا وَإِيمَانًا خُذَا\nوَلَازِمٌ إِنِ السُّكُونُ أُصِّلَا ... وَصْلًا وَوَقْفًا بَعْدَ مَدٍّ طُوِّلَا",
    translation:
      "Mad memiliki tiga hukum yang tetap: wajib, jaiz dan lazim. Wajib, bila hamzah datang sesudah mad dalam satu kata, dan ini dihitung sebagai (mad) muttashil. Jaiz dibaca panjang atau pendek bila masing-masing (huruf mad dan hamzah) terpisah pada kata yang berbeda, dan inilah munfashil. Seperti itu pula bila sukun datang mendadak karena waqaf, seperti تَعْلَمُونَ dan نَسْتَعِينُ; atau hamzah mendahului mad, dan inilah (mad) badal, seperti آمَنُوا dan إِيمَانًا, ambillah. Dan lazim, bila sukun itu asli, baik ketika washal maupun waqaf, sesudah huruf mad yang dipanjangkan.",
    keyRules: [
      "Mad wajib muttashil: huruf mad bertemu hamzah dalam satu kata, dibaca 4–5 harakat (boleh 6 bila hamzahnya di akhir kata dan diwaqafkan), seperti جَاءَ dan السُّفَهَاءُ.",
      "Mad jaiz munfashil: huruf mad di akhir kata bertemu hamzah di awal kata berikutnya, dibaca 4–5 harakat menurut thariq Asy-Syathibiyyah, seperti إِنَّا أَنْزَلْنَاهُ dan قَالُوا آمَنَّا; ha' dhamir bershilah yang bertemu hamzah (shilah thawilah) diukur seperti munfashil.",
      "Mad 'aridh lissukun: huruf mad diikuti huruf yang disukunkan karena waqaf, boleh 2, 4 atau 6 harakat, seperti الْعَالَمِينَ dan نَسْتَعِينُ ketika berhenti; mad badal (hamzah mendahului huruf mad) dibaca 2 harakat dalam riwayat Hafsh, seperti آمَنُوا.",
      "Mad lazim: huruf mad diikuti sukun asli, wajib 6 harakat; kilmi mutsaqqal seperti الضَّالِّينَ dan الْحَاقَّةُ, kilmi mukhaffaf seperti آلْآنَ (dua tempat di Surat Yunus).",
      "Mad lazim harfi pada huruf pembuka surat yang ejaannya tiga huruf dengan mad di tengahnya (كَمْ عَسَلْ نَقَصْ) dibaca 6 harakat, seperti الٓمٓ yang dibaca alif, lām, mīm; huruf حَيٌّ طَهُرَ dibaca mad thabi'i 2 harakat, dan 'ain boleh 4 atau 6 harakat.",
    ],
    quickFormula: "Wajib (muttashil) 4–5 | Jaiz (munfashil · 'aridh · badal) | Lazim 6 harakat",
    linkedQuranRef: {
      surahNumber: 2,
      ayahNumber: 1,
      label: "QS. Al-Baqarah [2:1–5] (Mad Lazim Harfi المٓ, Muttashil & Munfashil)",
    },
    tags: ["Tajwid", "Mad Far’i"],
    baits: [
      {
        baitRef: "Tuhfatul Athfal Bait 48–52",
        arabic:
          "أَقْسَامُ لَازِمٍ لَدَيْهِمْ أَرْبَعَهْ ... وَتِلْكَ كِلْمِيٌّ وَحَرْفِيٌّ مَعَهْ\nكِلَاهُمَا مُخَفَّفٌ مُثَقَّلُ ... فَهَذِهِ أَرْبَعَةٌ تُفَصَّلُ\nفَإِنْ بِكِلْمَةٍ سُكُونٌ اجْتَمَعْ ... مَعْ حَرْفِ مَدٍّ فَهْوَ كِلْمِيٌّ وَقَعْ\nأَوْ فِي ثُلَاثِيِّ الْحُرُوفِ وُجِدَا ... وَالْمَدُّ وَسْطُهُ فَحَرْفِيٌّ بَدَا\nكِلَاهُمَا مُثَقَّلٌ إِنْ أُدْغِمَا ... مُخَفَّفٌ كُلٌّ إِذَا لَمْ يُدْغَمَا",
        translation:
          "Pembagian mad lazim menurut mereka ada empat: kilmi dan harfi bersamanya, masing-masing mukhaffaf dan mutsaqqal; maka inilah empat bagian yang diperinci. Jika dalam satu kata sukun berkumpul dengan huruf mad, maka itu kilmi. Atau (sukun itu) terdapat pada (nama) huruf yang terdiri dari tiga huruf dengan mad di tengahnya, maka tampaklah ia harfi. Keduanya mutsaqqal bila diidghamkan, dan masing-masing mukhaffaf bila tidak diidghamkan.",
      },
      {
        baitRef: "Tuhfatul Athfal Bait 53–56",
        arabic:
          "وَاللَّازِمُ الْحَرْفِيُّ أَوَّلَ السُّوَرْ ... وُجُودُهُ وَفِي ثَمَانٍ انْحَصَرْ\nيَجْمَعُهَا حُرُوفُ كَمْ عَسَلْ نَقَصْ ... وَعَيْنُ ذُو وَجْهَيْنِ وَالطُّولُ أَخَصّْ\nوَمَا سِوَى الْحَرْفِ الثُّلَاثِي لَا أَلِفْ ... فَمُدُّهُ مَدًّا طَبِيعِيًّا أُلِفْ\nوَذَاكَ أَيْضًا فِي فَوَاتِحِ السُّوَرْ ... فِي لَفْظِ حَيٍّ طَاهِرٍ قَدِ انْحَصَرْ",
        translation:
          "Mad lazim harfi keberadaannya di awal surat, terbatas pada delapan huruf yang terkumpul dalam كَمْ عَسَلْ نَقَصْ; 'ain memiliki dua wajah, dan bacaan panjang lebih diutamakan. Adapun huruf selain yang (ejaannya) tiga huruf—dan bukan alif—maka panjangkanlah dengan mad thabi'i yang sudah dikenal; itu pun ada di pembuka surat, terbatas pada lafaz حَيٌّ طَاهِرٌ.",
      },
    ],
  },

  // Al-Muqaddimah al-Jazariyyah (Ibnul Jazari); verse numbers follow the common numbering (makharij from verse 9).
  {
    id: "jz-bab-1-makharij",
    bookId: "muqaddimah-jazariyyah",
    order: 1,
    title: "Bab 1: Makharijul Huruf",
    arabicTitle: "مَخَارِجُ الْحُرُوفِ",
    matanArabic:
      "مَخَارِجُ الْحُرُوفِ سَبْعَةَ عَشَرْ ... عَلَى الَّذِي يَخْتَارُهُ مَنِ اخْتَبَرْ\nفَأَلِفُ الْجَوْفِ وَأُخْتَاهَا وَهِي ... حُرُوفُ مَدٍّ لِلْهَوَاءِ تَنْتَهِي\nثُمَّ لِأَقْصَى الْحَلْقِ هَمْزٌ هَاءُ ... ثُمَّ لِوَسْطِهِ فَعَيْنٌ حَاءُ\nأَدْنَاهُ غَيْنٌ خَاؤُهَا وَالْقَافُ ... أَقْصَى اللِّسَانِ فَوْقُ ثُمَّ الْكَافُ",
    translation:
      "Makhraj huruf ada tujuh belas menurut pendapat yang dipilih oleh orang yang telah menelitinya. Alif milik rongga (jauf), begitu pula dua saudaranya (wawu dan ya' mad); semuanya huruf mad yang berakhir bersama habisnya udara. Kemudian pada pangkal tenggorokan: hamzah dan ha'; kemudian pada tengahnya: 'ain dan ha'; pada ujungnya (yang terdekat ke mulut): ghain dan kha'. Qaf dari pangkal lidah bagian atas, kemudian kaf (sedikit di bawahnya).",
    keyRules: [
      "Lima tempat keluar pokok: al-jauf (rongga mulut dan tenggorokan) untuk huruf mad, al-halq (tenggorokan) untuk ء ه ع ح غ خ, al-lisan (lidah) untuk sebagian besar huruf, asy-syafatan (dua bibir) untuk ف و ب م, dan al-khaisyum (pangkal hidung) untuk ghunnah.",
      "Untuk mengetahui makhraj suatu huruf, sukunkan huruf itu dan awali dengan hamzah berharakat, seperti أَبْ، أَمْ، أَسْ; pada بِسْمِ ٱللَّهِ, ba' dan mim keluar dari dua bibir, sin dari ujung lidah dekat gigi seri bawah, dan ha' dari pangkal tenggorokan.",
    ],
    quickFormula: "17 makhraj dalam 5 tempat: Jauf | Halq | Lisan | Syafatain | Khaisyum",
    linkedQuranRef: { surahNumber: 1, ayahNumber: 1, label: "QS. Al-Fatihah [1:1] (Latihan Makhraj بِسْمِ اللَّهِ)" },
    tags: ["Tajwid", "Makharijul Huruf"],
    baits: [
      {
        baitRef: "Al-Jazariyyah Bait 18–19",
        arabic:
          "مِنْ طَرَفَيْهِمَا وَمِنْ بَطْنِ الشَّفَهْ ... فَالْفَا مَعَ اطْرَافِ الثَّنَايَا الْمُشْرِفَهْ\nلِلشَّفَتَيْنِ الْوَاوُ بَاءٌ مِيمُ ... وَغُنَّةٌ مَخْرَجُهَا الْخَيْشُومُ",
        translation:
          "(Zha', dzal dan tsa' keluar) dari kedua ujung (lidah dan gigi seri atas). Dari bagian dalam bibir (bawah) bersama ujung gigi seri atas keluarlah fa'. Bagi kedua bibir: wawu, ba' dan mim. Dan ghunnah, makhrajnya adalah pangkal hidung (khaisyum).",
      },
    ],
  },
  {
    id: "jz-bab-2-shifat-mutadhadah",
    bookId: "muqaddimah-jazariyyah",
    order: 2,
    title: "Bab 2: Sifat Huruf yang Berlawanan",
    arabicTitle: "الصِّفَاتُ الْمُتَضَادَّةُ",
    matanArabic:
      "صِفَاتُهَا جَهْرٌ وَرِخْوٌ مُسْتَفِلْ ... مُنْفَتِحٌ مُصْمَتَةٌ وَالضِّدَّ قُلْ\nمَهْمُوسُهَا فَحَثَّهُ شَخْصٌ سَكَتْ ... شَدِيدُهَا لَفْظُ أَجِدْ قَطٍ بَكَتْ",
    translation:
      "Sifat-sifat huruf adalah jahr, rakhawah, istifal, infitah dan ishmat—dan sebutkan pula lawannya. Huruf hams terkumpul dalam فَحَثَّهُ شَخْصٌ سَكَتْ; huruf syiddah terkumpul dalam lafaz أَجِدْ قَطٍ بَكَتْ.",
    keyRules: [
      "Lima pasang sifat yang berlawanan: hams >< jahr, syiddah >< rakhawah (dengan tawassuth di antaranya), isti'la' >< istifal, ithbaq >< infitah, dan idzlaq >< ishmat; setiap huruf pasti memiliki satu sifat dari tiap pasangan.",
      "Hams adalah mengalirnya nafas ketika huruf diucapkan (10 huruf فَحَثَّهُ شَخْصٌ سَكَتْ); syiddah adalah tertahannya suara (8 huruf أَجِدْ قَطٍ بَكَتْ); tawassuth pada huruf لِنْ عُمَرْ.",
      "Isti'la' adalah terangkatnya pangkal lidah ke langit-langit (7 huruf خُصَّ ضَغْطٍ قِظْ) sehingga hurufnya tebal, dan yang paling kuat adalah huruf ithbaq ص ض ط ظ; pada الصِّرَاطَ, shad tetap dibaca tebal dengan isti'la' dan ithbaq meskipun berharakat kasrah.",
    ],
    quickFormula: "Hams/Jahr · Syiddah/Tawassuth/Rakhawah · Isti'la'/Istifal · Ithbaq/Infitah · Idzlaq/Ishmat",
    linkedQuranRef: { surahNumber: 1, ayahNumber: 6, label: "QS. Al-Fatihah [1:6] (Isti’la & Ithbaq pada الصِّرَاطَ)" },
    tags: ["Tajwid", "Shifatul Huruf"],
    baits: [
      {
        baitRef: "Al-Jazariyyah Bait 22–23",
        arabic:
          "وَبَيْنَ رِخْوٍ وَالشَّدِيدِ لِنْ عُمَرْ ... وَسَبْعُ عُلْوٍ خُصَّ ضَغْطٍ قِظْ حَصَرْ\nوَصَادُ ضَادٌ طَاءُ ظَاءٌ مُطْبَقَهْ ... وَفِرَّ مِنْ لُبِّ الْحُرُوفِ الْمُذْلَقَهْ",
        translation:
          "Di antara rakhawah dan syiddah adalah huruf لِنْ عُمَرْ; tujuh huruf isti'la' terhimpun dalam خُصَّ ضَغْطٍ قِظْ. Shad, dhad, tha' dan zha' adalah huruf ithbaq; dan فِرَّ مِنْ لُبِّ adalah huruf-huruf idzlaq.",
      },
    ],
  },
  {
    id: "jz-bab-3-shifat-ghair",
    bookId: "muqaddimah-jazariyyah",
    order: 3,
    title: "Bab 3: Sifat Huruf yang Tidak Berlawanan dan Qalqalah",
    arabicTitle: "الصِّفَاتُ غَيْرُ الْمُتَضَادَّةِ",
    matanArabic:
      "صَفِيرُهَا صَادٌ وَزَايٌ سِينُ ... قَلْقَلَةٌ قُطْبُ جَدٍ وَاللِّينُ\nوَاوٌ وَيَاءٌ سُكِّنَا وَانْفَتَحَا ... قَبْلَهُمَا وَالِانْحِرَافُ صُحِّحَا\nفِي اللَّامِ وَالرَّا وَبِتَكْرِيرٍ جُعِلْ ... وَلِلتَّفَشِّي الشِّينُ ضَادًا اسْتَطِلْ\nوَبَيِّنَنْ مُقَلْقَلًا إِنْ سَكَنَا ... وَإِنْ يَكُنْ فِي الْوَقْفِ كَانَ أَبْيَنَا",
    translation:
      "Huruf shafir: shad, zay dan sin; qalqalah pada قُطْبُ جَدٍ; dan lin: wawu dan ya' yang sukun dengan fathah sebelumnya. Inhiraf ditetapkan pada lam dan ra', dan (ra') diberi sifat takrir; tafasysyi pada syin; dan dhad, panjangkanlah (istithalah). (Dari bab tajwid:) Jelaskanlah huruf qalqalah bila ia sukun, dan bila sukunnya karena waqaf, ia lebih jelas lagi.",
    keyRules: [
      "Qalqalah adalah pantulan suara pada huruf قُطْبُ جَدٍ (ق ط ب ج د) ketika sukun: qalqalah shughra bila sukunnya asli, baik di tengah kata (يَجْعَلُونَ) maupun di akhir kata yang dibaca sambung (لَمْ يَلِدْ وَلَمْ), dan qalqalah kubra bila sukunnya datang karena waqaf (يُولَدْ ketika berhenti).",
      "Shafir (desis) pada ص ز س, lin pada و dan ي sukun sesudah fathah (خَوْفٍ، بَيْتِ), inhiraf pada ل dan ر, takrir pada ر yang dijaga agar tidak berlebihan, tafasysyi pada ش, dan istithalah pada ض.",
      "Dalam لَمْ يَلِدْ وَلَمْ يُولَدْ, dal pada يَلِدْ yang dibaca sambung dipantulkan ringan (qalqalah shughra) dan dal pada يُولَدْ yang diwaqafkan di ujung ayat dipantulkan lebih kuat (qalqalah kubra), sedangkan mim sukun pada لَمْ dibaca idzhar syafawi.",
    ],
    quickFormula: "Qalqalah: قُطْبُ جَدٍ (shughra: sukun asli · kubra: sukun karena waqaf) | Shafir · Lin · Inhiraf · Takrir · Tafasysyi · Istithalah",
    linkedQuranRef: { surahNumber: 112, ayahNumber: 3, label: "QS. Al-Ikhlas [112:3] (Qalqalah لَمْ يَلِدْ وَلَمْ يُولَدْ)" },
    tags: ["Tajwid", "Shifatul Huruf", "Qalqalah"],
  },
  {
    id: "jz-bab-4-tafkhim-ra",
    bookId: "muqaddimah-jazariyyah",
    order: 4,
    title: "Bab 4: Tarqiq dan Tafkhim Ra' serta Lam Jalalah",
    arabicTitle: "تَرْقِيقُ الرَّاءِ وَتَفْخِيمُهَا وَلَامُ اسْمِ اللَّهِ",
    matanArabic:
      "وَرَقِّقِ الرَّاءَ إِذَا مَا كُسِرَتْ ... كَذَاكَ بَعْدَ الْكَسْرِ حَيْثُ سَكَنَتْ\nإِنْ لَمْ تَكُنْ مِنْ قَبْلِ حَرْفِ اسْتِعْلَا ... أَوْ كَانَتِ الْكَسْرَةُ لَيْسَتْ أَصْلَا\nوَالْخُلْفُ فِي فِرْقٍ لِكَسْرٍ يُوجَدُ ... وَأَخْفِ تَكْرِيرًا إِذَا تُشَدَّدُ\nوَفَخِّمِ اللَّامَ مِنِ اسْمِ اللَّهِ ... عَنْ فَتْحٍ اوْ ضَمٍّ كَعَبْدُ اللَّهِ",
    translation:
      "Tipiskanlah ra' apabila ia berharakat kasrah; demikian pula sesudah kasrah bila ra' itu sukun, jika ia tidak berada sebelum huruf isti'la', dan (tidak tipis) bila kasrah itu bukan kasrah asli. Perbedaan pendapat terdapat pada فِرْقٍ karena adanya kasrah (pada qaf). Samarkanlah pengulangan (takrir) ra' bila ia bertasydid. Tebalkanlah lam pada nama Allah bila jatuh sesudah fathah atau dhammah, seperti عَبْدُ اللَّهِ.",
    keyRules: [
      "Ra' dibaca tarqiq bila berharakat kasrah (رِجَالٌ), atau sukun sesudah kasrah asli tanpa huruf isti'la' sesudahnya dalam satu kata (فِرْعَوْنَ); selain itu umumnya tafkhim, seperti ra' berfathah atau berdhammah (الرَّحْمَٰنِ، رُزِقُوا) dan ra' sukun sesudah kasrah 'aridh (ارْجِعُوا).",
      "Lam pada lafzhul jalalah dibaca tafkhim bila didahului fathah atau dhammah, atau di awal bacaan (قَالَ اللَّهُ، عَبْدُ اللَّهِ), dan dibaca tarqiq bila didahului kasrah (بِسْمِ اللَّهِ، لِلَّهِ).",
    ],
    quickFormula: "Ra' kasrah → tipis | fathah/dhammah → tebal · Lam Jalalah: sesudah a/u → tebal | sesudah i → tipis",
    linkedQuranRef: {
      surahNumber: 1,
      ayahNumber: 1,
      label: "QS. Al-Fatihah [1:1–2] (Tarqiq بِسْمِ اللَّهِ vs Tafkhim الرَّحْمَٰنِ)",
    },
    tags: ["Tajwid", "Tafkhim & Tarqiq"],
  },
  {
    id: "jz-bab-5-dhad-zha-lahn",
    bookId: "muqaddimah-jazariyyah",
    order: 5,
    title: "Bab 5: Membedakan Dhad dan Zha' serta Menjaga dari Lahn",
    arabicTitle: "الضَّادُ وَالظَّاءُ وَاللَّحْنُ",
    matanArabic:
      "وَالضَّادَ بِاسْتِطَالَةٍ وَمَخْرَجِ ... مَيِّزْ مِنَ الظَّاءِ وَكُلُّهَا تَجِي\nفِي الظَّعْنِ ظِلِّ الظُّهْرِ عُظْمِ الْحِفْظِ ... أَيْقِظْ وَأَنْظِرْ عَظْمِ ظَهْرِ اللَّفْظِ\nوَإِنْ تَلَاقَيَا الْبَيَانُ لَازِمُ ... أَنْقَضَ ظَهْرَكَ يَعَضُّ الظَّالِمُ",
    translation:
      "Bedakanlah dhad dari zha' dengan sifat istithalah dan makhrajnya; dan kata-kata ber-zha' seluruhnya datang pada (akar) azh-zha'n (perjalanan), zhill (naungan), azh-zhuhr (waktu zhuhur), 'uzhm (keagungan), al-hifzh (penjagaan), aiqizh (bangunkan), anzhir (tangguhkan), 'azhm (tulang), zhahr (punggung) dan al-lafzh (lafaz), dan daftarnya berlanjut pada bait-bait sesudahnya. Bila keduanya bertemu, wajib dijelaskan masing-masing, seperti أَنْقَضَ ظَهْرَكَ dan يَعَضُّ الظَّالِمُ.",
    keyRules: [
      "Dhad keluar dari salah satu atau kedua sisi lidah bersama gigi geraham atas dan bersifat istithalah, sedangkan zha' keluar dari ujung lidah bersama ujung gigi seri atas; keduanya huruf isti'la' dan ithbaq, maka mengganti dhad dengan zha' (atau dengan dal yang ditebalkan) termasuk lahn jali, seperti pada وَلَا الضَّالِّينَ.",
      "Lahn jali adalah kesalahan nyata pada huruf, harakat atau sukun yang dapat mengubah makna, dan hukumnya haram; lahn khafi adalah kesalahan tersembunyi pada kesempurnaan hukum tajwid (seperti ghunnah atau mad yang tidak sempurna) yang hanya diketahui ahli qira'ah.",
    ],
    quickFormula: "ض = sisi lidah + geraham, istithalah | ظ = ujung lidah + gigi seri atas · Lahn jali | Lahn khafi",
    linkedQuranRef: { surahNumber: 1, ayahNumber: 7, label: "QS. Al-Fatihah [1:7] (Praktek ض pada الضَّآلِّينَ)" },
    tags: ["Tajwid"],
  },
  {
    id: "jz-bab-6-waqaf-ibtida",
    bookId: "muqaddimah-jazariyyah",
    order: 6,
    title: "Bab 6: Waqaf dan Ibtida'",
    arabicTitle: "الْوَقْفُ وَالِابْتِدَاءُ",
    matanArabic:
      "وَبَعْدَ تَجْوِيدِكَ لِلْحُرُوفِ ... لَا بُدَّ مِنْ مَعْرِفَةِ الْوُقُوفِ\nوَالِابْتِدَاءِ وَهْيَ تُقْسَمُ إِذَنْ ... ثَلَاثَةً تَامٌّ وَكَافٍ وَحَسَنْ\nوَهْيَ لِمَا تَمَّ فَإِنْ لَمْ يُوجَدِ ... تَعَلُّقٌ أَوْ كَانَ مَعْنًى فَابْتَدِي\nفَالتَّامُّ فَالْكَافِي وَلَفْظًا فَامْنَعَنْ ... إِلَّا رُؤُوسَ الْآيِ جَوِّزْ فَالْحَسَنْ",
    translation:
      "Sesudah engkau memperbagus (bacaan) huruf-huruf, harus mengetahui tempat-tempat waqaf dan ibtida'. Waqaf itu terbagi tiga: tamm, kafi dan hasan, dan semuanya untuk (kalimat) yang telah sempurna. Jika tidak ada keterkaitan (dengan sesudahnya), atau keterkaitannya dari segi makna saja, maka mulailah (dari sesudahnya): itulah tamm, lalu kafi. Jika keterkaitannya dari segi lafaz, laranglah (memulai dari sesudahnya), kecuali pada ujung-ujung ayat yang dibolehkan: itulah hasan.",
    keyRules: [
      "Waqaf tamm: berhenti pada kalimat sempurna yang tidak berkaitan dengan sesudahnya, baik lafaz maupun makna; kafi: berkaitan makna saja, seperti berhenti pada إِيَّاكَ نَعْبُدُ وَإِيَّاكَ نَسْتَعِينُ lalu memulai اهْدِنَا الصِّرَاطَ الْمُسْتَقِيمَ; hasan: berkaitan lafaz dan makna, sehingga boleh berhenti tetapi tidak boleh memulai dari sesudahnya kecuali di ujung ayat, seperti berhenti pada الْحَمْدُ لِلَّهِ, karena رَبِّ الْعَالَمِينَ sesudahnya adalah na'at baginya; qabih: berhenti sebelum makna sempurna, hanya boleh karena terpaksa lalu mengulang.",
      "Tanda mu'anaqah (ۛ ... ۛ) pada ذَٰلِكَ الْكِتَابُ لَا رَيْبَ ۛ فِيهِ ۛ هُدًى لِلْمُتَّقِينَ berarti boleh berhenti pada salah satunya saja, tidak pada keduanya: berhenti pada رَيْبَ menjadikan فِيهِ هُدًى kalimat baru, sedangkan berhenti pada فِيهِ menjadikan فِيهِ khabar bagi لَا.",
    ],
    quickFormula: "Tamm (tak terkait) | Kafi (terkait makna) | Hasan (terkait lafaz) | Qabih (belum sempurna)",
    linkedCorpusId: "qur-iyyaka-nabudu",
    linkedQuranRef: { surahNumber: 2, ayahNumber: 2, label: "QS. Al-Baqarah [2:2] (Waqaf Mu’anaqah ۛ رَيْبَ ۛ فِيهِ)" },
    tags: ["Tajwid", "Waqaf & Vorel"],
  },

  // Hidayatul Mustafid (Muhammad al-Mahmud, Abu Rimah): questions and answers. Chapters whose own wording
  // could not be quoted with certainty quote the Quranic text they practise and state the rules in Indonesian.
  {
    id: "hm-bab-1-istiazah-basmalah",
    bookId: "hidayatul-mustafid",
    order: 1,
    title: "Bab 1: Muqaddimah, Isti'adzah dan Basmalah",
    arabicTitle: "الْمُقَدِّمَةُ وَأَحْكَامُ الِاسْتِعَاذَةِ وَالْبَسْمَلَةِ",
    matanArabic:
      "س: مَا حَقِيقَةُ التَّجْوِيدِ لُغَةً وَاصْطِلَاحًا؟\nج: التَّجْوِيدُ لُغَةً الْإِتْيَانُ بِالْجَيِّدِ، وَاصْطِلَاحًا عِلْمٌ يُعْرَفُ بِهِ إِعْطَاءُ كُلِّ حَرْفٍ حَقَّهُ وَمُسْتَحَقَّهُ مِنَ الصِّفَاتِ وَالْمُدُودِ وَغَيْرِ ذَلِكَ كَالتَّرْقِيقِ وَالتَّفْخِيمِ وَنَحْوِهِمَا.",
    translation:
      "Soal: Apa hakikat tajwid secara bahasa dan istilah? Jawab: Tajwid secara bahasa adalah mendatangkan sesuatu dengan baik; dan secara istilah adalah ilmu untuk mengetahui cara memberikan setiap huruf hak dan mustahaq-nya, berupa sifat-sifat, mad-mad dan selainnya, seperti tarqiq, tafkhim dan sejenisnya.",
    keyRules: [
      "Isti'adzah (أَعُوذُ بِاللَّهِ مِنَ الشَّيْطَانِ الرَّجِيمِ) disunnahkan setiap kali memulai bacaan, berdasarkan فَإِذَا قَرَأْتَ ٱلْقُرْءَانَ فَٱسْتَعِذْ بِٱللَّهِ مِنَ ٱلشَّيْطَٰنِ ٱلرَّجِيمِ (An-Nahl: 98); dibaca jahr bila ada yang mendengarkan, dan sirr bila membaca pelan sendirian atau di dalam shalat.",
      "Basmalah dibaca di awal setiap surat kecuali At-Taubah; ketika menyambung akhir surat dengan awal surat berikutnya boleh tiga wajah: memutus semuanya, memutus yang pertama lalu menyambung basmalah dengan surat, atau menyambung semuanya; yang terlarang adalah menyambung akhir surat dengan basmalah lalu berhenti.",
    ],
    quickFormula: "Isti'adzah sunnah di awal bacaan · Basmalah di awal surat (kecuali At-Taubah) · 3 wajah antar-surat",
    linkedQuranRef: { surahNumber: 1, ayahNumber: 1, label: "QS. Al-Fatihah [1:1] (Basmalah)" },
    tags: ["Tajwid", "Adab & Basmalah"],
  },
  {
    id: "hm-bab-2-qalqalah-ghunnah",
    bookId: "hidayatul-mustafid",
    order: 2,
    title: "Bab 2: Qalqalah dan Ghunnah",
    arabicTitle: "الْقَلْقَلَةُ وَالْغُنَّةُ",
    matanArabic: "قُلْ هُوَ ٱللَّهُ أَحَدٌ\nٱللَّهُ ٱلصَّمَدُ\nلَمْ يَلِدْ وَلَمْ يُولَدْ\nوَلَمْ يَكُن لَّهُۥ كُفُوًا أَحَدٌۢ",
    translation:
      "Lafaz latihan bab ini, Surat Al-Ikhlas ayat 1–4: Katakanlah: Dialah Allah Yang Maha Esa. Allah tempat bergantung segala sesuatu. Dia tidak beranak dan tidak pula diperanakkan. Dan tidak ada seorang pun yang setara dengan-Nya.",
    keyRules: [
      "Huruf qalqalah (ق ط ب ج د) yang sukun dipantulkan; bila sukunnya karena waqaf di akhir ayat pantulannya lebih kuat (kubra), seperti أَحَدْ dan الصَّمَدْ ketika berhenti, dan bila huruf itu bertasydid lalu diwaqafkan, seperti وَتَبَّ, pantulannya paling kuat (akbar).",
      "Ghunnah adalah dengung yang keluar dari pangkal hidung; paling sempurna pada nun dan mim bertasydid (إِنَّ، ثُمَّ), kemudian pada idgham bighunnah, lalu pada iqlab dan ikhfa', dan paling tipis pada nun atau mim yang diidzharkan.",
    ],
    quickFormula: "Qalqalah: shughra (sukun asli) | kubra (waqaf) | akbar (waqaf + tasydid) · Ghunnah sempurna: 2 harakat",
    linkedQuranRef: {
      surahNumber: 112,
      ayahNumber: 1,
      label: "QS. Al-Ikhlas [112:1–4] (Qalqalah أَحَدْ، ٱلصَّمَدْ & لَمْ يَلِدْ وَلَمْ يُولَدْ)",
    },
    tags: ["Tajwid", "Qalqalah", "Ghunnah & Mim Sukun"],
  },
  {
    id: "hm-bab-3-gharib-hafsh",
    bookId: "hidayatul-mustafid",
    order: 3,
    title: "Bab 3: Bacaan Gharib dalam Riwayat Hafsh",
    arabicTitle: "الْكَلِمَاتُ الْغَرِيبَةُ فِي رِوَايَةِ حَفْصٍ",
    matanArabic:
      "عِوَجَاۜ قَيِّمًا\nمِن مَّرْقَدِنَاۜ هَٰذَا\nوَقِيلَ مَنْۜ رَاقٍ\nكَلَّا بَلْۜ رَانَ عَلَىٰ قُلُوبِهِم\nبِسْمِ ٱللَّهِ مَجْر۪ىٰهَا\nمَا لَكَ لَا تَأْمَ۫نَّا\nءَا۬عْجَمِىٌّ وَعَرَبِىٌّ",
    translation:
      "Lafaz-lafaz gharib riwayat Hafsh dari 'Ashim: empat tempat saktah (Al-Kahfi 1–2, Yasin 52, Al-Qiyamah 27 dan Al-Muthaffifin 14), imalah pada مَجْر۪ىٰهَا (Hud 41), isymam pada تَأْمَ۫نَّا (Yusuf 11) dan tashil hamzah kedua pada ءَا۬عْجَمِىٌّ (Fushshilat 44).",
    keyRules: [
      "Saktah adalah berhenti sejenak tanpa mengambil nafas, kira-kira dua harakat, lalu melanjutkan bacaan; dalam riwayat Hafsh dari thariq Asy-Syathibiyyah ia wajib pada empat tempat: عِوَجَاۜ, مَّرْقَدِنَاۜ, مَنْۜ رَاقٍ dan بَلْۜ رَانَ, dan karena saktah itu nun pada مَنْ dan lam pada بَلْ tidak diidghamkan ke ra'.",
      "Imalah (memiringkan fathah ke arah kasrah dan alif ke arah ya') dalam riwayat Hafsh hanya pada مَجْر۪ىٰهَا; isymam (memoncongkan bibir tanpa suara sebagai isyarat dhammah) pada nun تَأْمَ۫نَّا yang asalnya تَأْمَنُنَا.",
      "Tashil (hamzah kedua dibaca antara hamzah dan alif) hanya pada ءَا۬عْجَمِىٌّ; dan ketika memulai dari ٱلِٱسْمُ dalam بِئْسَ ٱلِٱسْمُ ٱلْفُسُوقُ boleh dua wajah: اَلِسْمُ atau لِسْمُ.",
    ],
    quickFormula: "Saktah (4 tempat) | Imalah (مَجْر۪ىٰهَا) | Isymam (تَأْمَ۫نَّا) | Tashil (ءَا۬عْجَمِىٌّ)",
    linkedQuranRef: { surahNumber: 83, ayahNumber: 14, label: "QS. Al-Muthaffifin [83:14] (Saktah بَلْۜ رَانَ)" },
    tags: ["Tajwid", "Bacaan Gharib"],
  },
  {
    id: "hm-bab-4-waqaf-tilawah",
    bookId: "hidayatul-mustafid",
    order: 4,
    title: "Bab 4: Waqaf, Mad 'Iwadh dan Adab Tilawah",
    arabicTitle: "الْوَقْفُ وَآدَابُ التِّلَاوَةِ",
    matanArabic:
      "وَكَانَ مِنْ أَهَمِّ مَا يُبْتَدَأُ بِهِ تَجْوِيدُ حُرُوفِهِ وَتَحْسِينُ أَلْفَاظِهِ، وَمَعْرِفَةُ أَحْكَامِ النُّونِ السَّاكِنَةِ وَالتَّنْوِينِ وَالْمِيمِ السَّاكِنَةِ وَأَقْسَامِهَا، وَمَعْرِفَةُ الْمَدِّ وَالْوَقْفِ وَأَقْسَامِهِمَا، وَمَخَارِجِ حُرُوفِهِ وَصِفَاتِهَا\nذَٰلِكَ ٱلْكِتَٰبُ لَا رَيْبَ ۛ فِيهِ ۛ هُدًى لِّلْمُتَّقِينَ\nوَرَأَيْتَ ٱلنَّاسَ يَدْخُلُونَ فِى دِينِ ٱللَّهِ أَفْوَاجًا",
    translation:
      "Dari mukadimah penyusun: Di antara hal terpenting yang harus didahulukan (dalam mempelajari Al-Qur'an) adalah membaguskan huruf-hurufnya dan memperindah lafaz-lafaznya, mengetahui hukum nun sukun, tanwin dan mim sukun beserta pembagiannya, mengetahui mad dan waqaf beserta pembagian keduanya, serta makhraj dan sifat huruf-hurufnya. Lafaz latihan bab ini, Al-Baqarah 2: Kitab (Al-Qur'an) itu tidak ada keraguan padanya; petunjuk bagi orang-orang yang bertakwa. An-Nashr 2: Dan engkau melihat manusia masuk agama Allah dengan berbondong-bondong.",
    keyRules: [
      "Tanda waqaf dalam mushaf: ۘ (lazim, harus berhenti), ۙ (jangan berhenti kecuali di ujung ayat), ۚ (boleh berhenti atau washal), ۖ (washal lebih utama), ۗ (waqaf lebih utama), dan ۛ ... ۛ (mu'anaqah: berhenti pada salah satunya saja).",
      "Tanwin fathah di akhir kata yang diwaqafkan diganti alif dan dibaca 2 harakat (mad 'iwadh), seperti أَفْوَاجًا dibaca أَفْوَاجَا; ta' marbuthah diwaqafkan dengan ha' sukun, dan harakat akhir selainnya disukunkan. Di antara adab tilawah: suci dari hadats, menghadap kiblat, membaca dengan tartil, dan tidak memutus bacaan untuk berbicara.",
    ],
    quickFormula: "ۘ lazim | ۙ jangan berhenti | ۚ jaiz | ۖ washal aula | ۗ waqaf aula | ۛ ۛ mu'anaqah · Tanwin fathah → mad 'iwadh",
    linkedQuranRef: { surahNumber: 2, ayahNumber: 2, label: "QS. Al-Baqarah [2:2] (Tanda Waqaf Mu’anaqah ۛ)" },
    tags: ["Tajwid", "Waqaf & Tilawah"],
  },

  // Al-Mufid: its own wording is not quoted; each chapter quotes the Quranic text (and, in chapter 1,
  // the saying of 'Ali) it practises, with the rules stated in Indonesian.
  {
    id: "mf-bab-1-maratib-qiraah",
    bookId: "al-mufid-tajwid",
    order: 1,
    title: "Bab 1: Martabat (Tempo) Bacaan Al-Qur'an",
    arabicTitle: "مَرَاتِبُ الْقِرَاءَةِ",
    matanArabic:
      "أَوْ زِدْ عَلَيْهِ وَرَتِّلِ ٱلْقُرْءَانَ تَرْتِيلًا\nالتَّرْتِيلُ تَجْوِيدُ الْحُرُوفِ وَمَعْرِفَةُ الْوُقُوفِ",
    translation:
      "Atau lebihkanlah (waktu shalat malam) dari itu, dan bacalah Al-Qur'an dengan tartil (QS. Al-Muzzammil: 4). Tartil adalah memperbagus (bacaan) huruf dan mengetahui tempat-tempat waqaf (perkataan 'Ali bin Abi Thalib r.a.).",
    keyRules: [
      "Martabat bacaan ada empat: tahqiq (sangat perlahan, untuk belajar dan mengajar), tartil (perlahan dengan tadabbur), tadwir (sedang) dan hadr (cepat); semuanya wajib tetap menjaga makhraj, sifat, ghunnah dan mad, dan tartil paling utama karena Al-Qur'an diturunkan dengannya.",
    ],
    quickFormula: "Tahqiq | Tartil | Tadwir | Hadr",
    linkedQuranRef: { surahNumber: 73, ayahNumber: 4, label: "QS. Al-Muzzammil [73:4] (Perintah Tartil)" },
    tags: ["Tajwid", "Maratib Qira’ah"],
  },
  {
    id: "mf-bab-2-iltiqa-nun-wiqayah",
    bookId: "al-mufid-tajwid",
    order: 2,
    title: "Bab 2: Iltiqa'us Sakinain, Hamzah Washal dan Nun Wiqayah",
    arabicTitle: "الْتِقَاءُ السَّاكِنَيْنِ وَهَمْزَةُ الْوَصْلِ وَنُونُ الْوِقَايَةِ",
    matanArabic: "ٱهْدِنَا ٱلصِّرَٰطَ ٱلْمُسْتَقِيمَ\nلَمْ يَكُنِ ٱلَّذِينَ كَفَرُوا۟\nوَنَادَىٰ نُوحٌ ٱبْنَهُۥ",
    translation:
      "Lafaz latihan bab ini. Al-Fatihah 6: Tunjukilah kami jalan yang lurus. Al-Bayyinah 1: Tidaklah orang-orang yang kafir ... Hud 42: Dan Nuh memanggil anaknya.",
    keyRules: [
      "Hamzah washal dibaca ketika memulai dan gugur ketika disambung: pada fi'il amr ia dibaca dhammah bila huruf ketiganya berdhammah asli (ٱنظُرْ dibaca اُنْظُرْ) dan kasrah bila huruf ketiganya berfathah atau berkasrah (ٱهْدِنَا dibaca اِهْدِنَا، ٱذْهَبْ dibaca اِذْهَبْ); pada alif lam selalu fathah (اَلضَّآلِّينَ); pada isim seperti ٱبْنٌ، ٱمْرَأَةٌ، ٱسْمٌ dibaca kasrah.",
      "Bila dua sukun bertemu di antara dua kata, sukun pertama diberi kasrah, seperti لَمْ يَكُنِ ٱلَّذِينَ dan لَمْ يَحْمِلِ الْخَبَثَ, atau huruf mad pertama gugur dalam pengucapan (وَقَالَا ٱلْحَمْدُ); tanwin yang bertemu hamzah washal dibaca dengan nun kecil berkasrah (nun wiqayah), sehingga نُوحٌ ٱبْنَهُۥ dibaca nuhunibnahu.",
    ],
    quickFormula: "Ibtida': amr dhammah (اُنْظُرْ) | kasrah (اِهْدِنَا) · Al: fathah · Tanwin + hamzah washal → nun wiqayah",
    linkedCorpusId: "turats-qullataini",
    linkedQuranRef: {
      surahNumber: 1,
      ayahNumber: 6,
      label: "QS. Al-Fatihah [1:6–7] (Hamzah Washal ٱهْدِنَا & وَلَا ٱلضَّآلِّينَ)",
    },
    tags: ["Tajwid", "Rasm Uthmani & Vorel"],
  },
  {
    id: "mf-bab-3-rasm-uthmani",
    bookId: "al-mufid-tajwid",
    order: 3,
    title: "Bab 3: Tanda-Tanda Rasm Uthmani",
    arabicTitle: "عَلَامَاتُ الضَّبْطِ فِي الرَّسْمِ الْعُثْمَانِيِّ",
    matanArabic:
      "أُو۟لَٰٓئِكَ عَلَىٰ هُدًى مِّن رَّبِّهِمْ وَأُو۟لَٰٓئِكَ هُمُ ٱلْمُفْلِحُونَ\nإِنْ أَنَا۠ إِلَّا نَذِيرٌ مُّبِينٌ",
    translation:
      "Lafaz latihan bab ini. Al-Baqarah 5: Mereka itulah yang mendapat petunjuk dari Tuhan mereka, dan mereka itulah orang-orang yang beruntung. Asy-Syu'ara' 115: Aku tidak lain hanyalah pemberi peringatan yang nyata.",
    keyRules: [
      "Sifr mustadir (lingkaran bulat kecil ۟) di atas huruf menandakan huruf itu tertulis tetapi tidak dibaca, baik washal maupun waqaf, seperti wawu pada أُو۟لَٰٓئِكَ dan alif pada كَفَرُوا۟; sifr mustathil (lingkaran lonjong ۠) di atas alif menandakan alif dibaca panjang ketika waqaf tetapi gugur ketika washal, seperti أَنَا۠.",
      "Alif khanjariyah (alif kecil berdiri ٰ) dibaca panjang seperti alif biasa (ٱلرَّحْمَٰنِ، ذَٰلِكَ); mim kecil (ۢ) menandakan iqlab, dan wawu atau ya' kecil sesudah ha' dhamir (هُۥ، هِۦ) menandakan mad shilah.",
    ],
    quickFormula: "۟ tidak dibaca | ۠ dibaca saat waqaf | ٰ alif dibaca | ۢ iqlab | ۥ ۦ shilah",
    linkedQuranRef: {
      surahNumber: 2,
      ayahNumber: 5,
      label: "QS. Al-Baqarah [2:5] (Sifr Mustadir & Alif Khanjariyah أُو۟لَـٰٓئِكَ)",
    },
    tags: ["Tajwid", "Rasm Uthmani"],
  },
  {
    id: "mf-bab-4-aqwas-sababain",
    bookId: "al-mufid-tajwid",
    order: 4,
    title: "Bab 4: Gabungan Mad dan Kaidah Sebab yang Lebih Kuat",
    arabicTitle: "الْعَمَلُ بِأَقْوَى السَّبَبَيْنِ",
    matanArabic: "أَلَآ إِنَّهُمْ هُمُ ٱلسُّفَهَآءُ وَلَٰكِن لَّا يَعْلَمُونَ",
    translation:
      "Lafaz latihan bab ini, Al-Baqarah 13: Ingatlah, sesungguhnya merekalah orang-orang yang kurang akal, tetapi mereka tidak mengetahui.",
    keyRules: [
      "Urutan kekuatan mad: lazim, lalu muttashil, lalu 'aridh lissukun, lalu munfashil, lalu badal; bila dua sebab mad berkumpul pada satu huruf mad, yang diamalkan adalah sebab yang lebih kuat, sehingga ٱلسُّفَهَآءُ yang diwaqafkan tetap dibaca sebagai muttashil (4–5, atau 6 harakat) dan tidak boleh 2 harakat seperti 'aridh, dan ءَآمِّينَ dibaca mad lazim 6 harakat, bukan badal.",
    ],
    quickFormula: "Lazim > Muttashil > 'Aridh > Munfashil > Badal",
    linkedQuranRef: {
      surahNumber: 2,
      ayahNumber: 13,
      label: "QS. Al-Baqarah [2:13] (Kombinasi Mad & Aqwas Sababain السُّفَهَآءُ)",
    },
    tags: ["Tajwid"],
    baits: [
      {
        baitRef: "La’ali’ul Bayan (Ibrahim As-Samannudi) — Aqwa as-Sababain",
        arabic:
          "أَقْوَى الْمُدُودِ لَازِمٌ فَمَا اتَّصَلْ ... فَعَارِضٌ فَذُو انْفِصَالٍ فَبَدَلْ\nوَسَبَبَا مَدٍّ إِذَا مَا وُجِدَا ... فَإِنَّ أَقْوَى السَّبَبَيْنِ انْفَرَدَا",
        translation:
          "Mad yang paling kuat adalah lazim, lalu yang muttashil, lalu 'aridh, lalu yang munfashil, lalu badal. Dan dua sebab mad apabila didapati (pada satu tempat), maka sebab yang lebih kuat itulah yang berlaku sendiri.",
      },
    ],
  },
];
