import type { KitabChapter } from "../types";

/** The chapters of books 9–12 (balaghah-wadhihah, jawahirul-balaghah, dalailul-ijaz, asrarul-balaghah), each book's chapters together and in order. */
export const rhetoricChapters: readonly KitabChapter[] = [
  // Al-Balaghah Al-Wadhihah: its chapters are named by the branch of rhetoric they open.
  {
    id: "bw-bab-1-tasybih",
    bookId: "balaghah-wadhihah",
    order: 1,
    title: "Ilmu Bayan 1: Tasybih dan Rukun-Rukunnya",
    arabicTitle: "التَّشْبِيهُ",
    matanArabic:
      "التَّشْبِيهُ: بَيَانُ أَنَّ شَيْئًا أَوْ أَشْيَاءَ شَارَكَتْ غَيْرَهَا فِي صِفَةٍ أَوْ أَكْثَرَ، بِأَدَاةٍ هِيَ الْكَافُ أَوْ نَحْوُهَا، مَلْفُوظَةً أَوْ مَلْحُوظَةً.\nأَرْكَانُ التَّشْبِيهِ أَرْبَعَةٌ، هِيَ: الْمُشَبَّهُ، وَالْمُشَبَّهُ بِهِ، وَيُسَمَّيَانِ طَرَفَيِ التَّشْبِيهِ، وَأَدَاةُ التَّشْبِيهِ، وَوَجْهُ الشَّبَهِ، وَيَجِبُ أَنْ يَكُونَ أَقْوَى وَأَظْهَرَ فِي الْمُشَبَّهِ بِهِ مِنْهُ فِي الْمُشَبَّهِ.",
    translation:
      "Tasybih adalah menjelaskan bahwa sesuatu atau beberapa hal berserikat dengan yang lain dalam satu sifat atau lebih, dengan sebuah alat, yaitu kaf atau yang semakna dengannya, baik diucapkan maupun hanya dipahami. Rukun tasybih ada empat, yaitu: musyabbah dan musyabbah bih — keduanya disebut dua tharaf (ujung) tasybih — adat tasybih, dan wajh syabah; wajh syabah itu harus lebih kuat dan lebih jelas pada musyabbah bih daripada pada musyabbah.",
    keyRules: [
      "Rukun tasybih ada empat: musyabbah, musyabbah bih (keduanya disebut tharafain), wajh syabah (sifat yang dipersamakan), dan adat tasybih seperti كَ، كَأَنَّ، مِثْلُ، شِبْهُ.",
      "Tasybih mursal menyebut adatnya dan tasybih mu’akkad membuangnya; tasybih mujmal membuang wajh syabah dan tasybih mufashshal menyebutnya.",
      "Tasybih baligh membuang adat dan wajh syabah sekaligus, sehingga musyabbah seakan-akan menjadi musyabbah bih itu sendiri, seperti وَجَعَلْنَا اللَّيْلَ لِبَاسًا (QS. An-Naba’ [78]: 10): malam diserupakan dengan pakaian yang menutupi. Inilah tingkat tasybih yang paling kuat.",
      "Tidak setiap ungkapan indah adalah tasybih: ذَٰلِكَ الْكِتَابُ لَا رَيْبَ فِيهِ tidak menyerupakan dua hal; keindahannya terletak pada isyarah jauh yang mengagungkan kitab, dan itu dibahas dalam ilmu ma’ani, bukan ilmu bayan.",
    ],
    quickFormula: "Musyabbah + Adat (كَ · كَأَنَّ · مِثْلُ) + Musyabbah bih + Wajh Syabah | Baligh = tanpa adat & tanpa wajh syabah",
    linkedCorpusId: "qur-dzalika-kitabu",
    tags: ["Ilmu Bayan", "Tasybih", "Sastra Quran"],
  },
  {
    id: "bw-bab-2-istiarah",
    bookId: "balaghah-wadhihah",
    order: 2,
    title: "Ilmu Bayan 2: Isti’arah Tashrihiyyah dan Makniyyah",
    arabicTitle: "الِاسْتِعَارَةُ",
    matanArabic:
      "الِاسْتِعَارَةُ مِنَ الْمَجَازِ اللُّغَوِيِّ، وَهِيَ تَشْبِيهٌ حُذِفَ أَحَدُ طَرَفَيْهِ، فَعَلَاقَتُهَا الْمُشَابَهَةُ دَائِمًا.\nوَهِيَ قِسْمَانِ: تَصْرِيحِيَّةٌ، وَهِيَ مَا صُرِّحَ فِيهَا بِلَفْظِ الْمُشَبَّهِ بِهِ، وَمَكْنِيَّةٌ، وَهِيَ مَا حُذِفَ فِيهَا الْمُشَبَّهُ بِهِ وَرُمِزَ لَهُ بِشَيْءٍ مِنْ لَوَازِمِهِ.",
    translation:
      "Isti’arah termasuk majaz lughawi; ia adalah tasybih yang dibuang salah satu tharafnya, sehingga hubungannya (dengan makna asal) selalu berupa keserupaan. Isti’arah ada dua: tashrihiyyah, yaitu yang disebutkan di dalamnya lafazh musyabbah bih; dan makniyyah, yaitu yang dibuang musyabbah bihnya lalu diisyaratkan dengan salah satu kelaziman (ciri khas)-nya.",
    keyRules: [
      "Dalam وَاشْتَعَلَ الرَّأْسُ شَيْبًا (QS. Maryam [19]: 4) terdapat isti’arah makniyyah: uban yang menyebar di kepala diserupakan dengan api yang menjalar, lalu api (musyabbah bih) dibuang dan disisakan kelazimannya, yaitu اشْتَعَلَ (menyala).",
      "Setiap isti’arah membutuhkan qarinah yang mencegah makna asli dimaksud; di sini qarinahnya adalah penyandaran اشْتَعَلَ kepada الرَّأْسُ dan tamyiz شَيْبًا, yang dipindah dari fa’il (asalnya: اشْتَعَلَ شَيْبُ الرَّأْسِ).",
    ],
    quickFormula: "Tasybih − salah satu tharaf = Isti’arah | Tashrihiyyah: musyabbah bih disebut | Makniyyah: musyabbah bih dibuang, kelazimannya disebut",
    linkedCorpusId: "qur-isytaala-rasu",
    tags: ["Isti'arah", "Ilmu Bayan", "Sastra Quran"],
  },
  {
    id: "bw-bab-3-majaz-kinayah",
    bookId: "balaghah-wadhihah",
    order: 3,
    title: "Ilmu Bayan 3: Majaz Mursal dan Kinayah",
    arabicTitle: "الْمَجَازُ الْمُرْسَلُ وَالْكِنَايَةُ",
    matanArabic:
      "الْمَجَازُ الْمُرْسَلُ: كَلِمَةٌ اسْتُعْمِلَتْ فِي غَيْرِ مَعْنَاهَا الْأَصْلِيِّ لِعَلَاقَةٍ غَيْرِ الْمُشَابَهَةِ، مَعَ قَرِينَةٍ مَانِعَةٍ مِنْ إِرَادَةِ الْمَعْنَى الْأَصْلِيِّ.\nالْكِنَايَةُ: لَفْظٌ أُطْلِقَ وَأُرِيدَ بِهِ لَازِمُ مَعْنَاهُ، مَعَ جَوَازِ إِرَادَةِ ذَلِكَ الْمَعْنَى.",
    translation:
      "Majaz mursal adalah kata yang dipakai bukan pada makna aslinya karena suatu hubungan selain keserupaan, disertai qarinah yang mencegah dimaksudkannya makna asli. Kinayah adalah lafazh yang diucapkan dan yang dimaksud adalah kelaziman maknanya, dengan tetap boleh memaksudkan makna asli itu.",
    keyRules: [
      "‘Alaqah majaz mursal antara lain: sababiyyah, musabbabiyyah, juz’iyyah, kulliyyah, i’tibar ma kana, i’tibar ma yakun, mahalliyyah, dan haliyyah.",
      "وَاسْأَلِ الْقَرْيَةَ (QS. Yusuf [12]: 82) adalah majaz mursal dengan ‘alaqah mahalliyyah: disebut negerinya, dimaksud penduduknya; sebagian ulama menamainya majaz bil-hadzf dengan taqdir وَاسْأَلْ أَهْلَ الْقَرْيَةِ.",
      "Kinayah berbeda dari majaz karena makna aslinya tetap boleh dimaksud; macamnya kinayah ‘an shifah, kinayah ‘an maushuf, dan kinayah ‘an nisbah.",
    ],
    quickFormula: "Majaz Mursal: ‘alaqah ≠ keserupaan + qarinah mani’ah | Kinayah: kelaziman makna, makna asli tetap boleh dimaksud",
    linkedCorpusId: "qur-wasalil-qaryah",
    tags: ["Majaz Mursal", "Sastra Quran"],
  },
  {
    id: "bw-bab-4-khabar-insya",
    bookId: "balaghah-wadhihah",
    order: 4,
    title: "Ilmu Ma'ani: Khabar dan Insya’",
    arabicTitle: "الْخَبَرُ وَالْإِنْشَاءُ",
    matanArabic:
      "الْخَبَرُ: مَا يَصِحُّ أَنْ يُقَالَ لِقَائِلِهِ إِنَّهُ صَادِقٌ فِيهِ أَوْ كَاذِبٌ.\nوَالْإِنْشَاءُ: مَا لَا يَصِحُّ أَنْ يُقَالَ لِقَائِلِهِ إِنَّهُ صَادِقٌ فِيهِ أَوْ كَاذِبٌ.",
    translation:
      "Khabar adalah ucapan yang pantas dikatakan kepada pengucapnya bahwa ia jujur atau dusta dalam ucapannya. Insya’ adalah ucapan yang tidak pantas dikatakan kepada pengucapnya bahwa ia jujur atau dusta dalam ucapannya.",
    keyRules: [
      "Tujuan asal khabar ada dua: faidatul khabar (memberi tahu isi berita) dan lazimul faidah (memberi tahu bahwa pembicara mengetahuinya).",
      "Menurut keadaan pendengar, khabar ada tiga: ibtida’i tanpa taukid untuk yang belum punya sangkaan; thalabi untuk yang ragu, yang baik dikuatkan dengan satu penguat; dan inkari untuk yang mengingkari, yang wajib dikuatkan dengan satu penguat atau lebih menurut kuat-lemahnya pengingkaran, biasanya dua atau lebih. إِنَّ الْمُسْلِمِينَ صَادِقُونَ dengan satu penguat (إِنَّ) cocok bagi yang ragu; bagi yang mengingkari ditambah lam: إِنَّ الْمُسْلِمِينَ لَصَادِقُونَ.",
      "Insya’ thalabi meliputi amr, nahi, istifham, tamanni, dan nida’; insya’ ghairu thalabi meliputi ta’ajjub, madh dan dzamm, qasam, raja’, serta shighah akad.",
    ],
    quickFormula: "Khabar: bisa benar/dusta | Insya’: tidak | Ibtida’i (tanpa taukid) → Thalabi (baik dengan satu taukid) → Inkari (wajib taukid, satu atau lebih menurut kadar ingkar)",
    linkedCorpusId: "aj-muslimun-sadiqun",
    tags: ["Ilmu Ma'ani", "Nawasikh"],
  },
  {
    id: "bw-bab-5-badi",
    bookId: "balaghah-wadhihah",
    order: 5,
    title: "Ilmu Badi': Thibaq dan Jinas",
    arabicTitle: "الطِّبَاقُ وَالْجِنَاسُ",
    matanArabic:
      "الطِّبَاقُ: الْجَمْعُ بَيْنَ الشَّيْءِ وَضِدِّهِ فِي الْكَلَامِ.\nالْجِنَاسُ: أَنْ يَتَشَابَهَ اللَّفْظَانِ فِي النُّطْقِ وَيَخْتَلِفَا فِي الْمَعْنَى.",
    translation:
      "Thibaq adalah mengumpulkan sesuatu dengan lawannya dalam satu ucapan. Jinas adalah dua lafazh yang serupa dalam pengucapan tetapi berbeda dalam makna.",
    keyRules: [
      "Thibaq ada yang ijab dan ada yang salb. Contoh Al-Qur’an: وَتَحْسَبُهُمْ أَيْقَاظًا وَهُمْ رُقُودٌ (QS. Al-Kahf [18]: 18) — ‘terjaga’ berhadapan dengan ‘tidur’, dan وَهُمْ رُقُودٌ adalah jumlah ismiyyah hal dengan wawu, sebagaimana وَأَنْتُمْ سُكَارَىٰ.",
      "Jinas tam menyamakan huruf, harakat, jumlah, dan urutannya, seperti وَيَوْمَ تَقُومُ السَّاعَةُ يُقْسِمُ الْمُجْرِمُونَ مَا لَبِثُوا غَيْرَ سَاعَةٍ (QS. Ar-Rum [30]: 55): السَّاعَةُ yang pertama hari kiamat, yang kedua sesaat waktu; bila salah satunya berbeda, jinasnya ghairu tam.",
    ],
    quickFormula: "Thibaq: dua lawan kata (ijab · salb) | Jinas: lafazh serupa, makna berbeda (tam · ghairu tam)",
    linkedCorpusId: "alf-la-taqrabu",
    tags: ["Ilmu Badi'", "Sastra Quran"],
  },

  // Jawahirul Balaghah (Al-Hasyimi)
  {
    id: "jb-bab-1-fashahah",
    bookId: "jawahirul-balaghah",
    order: 1,
    title: "Bab 1: Fashahah dan Balaghah",
    arabicTitle: "الْفَصَاحَةُ وَالْبَلَاغَةُ",
    matanArabic:
      "الْفَصَاحَةُ فِي اللُّغَةِ تُنْبِئُ عَنِ الْبَيَانِ وَالظُّهُورِ، يُقَالُ: أَفْصَحَ الصَّبِيُّ فِي مَنْطِقِهِ، إِذَا بَانَ وَظَهَرَ كَلَامُهُ.",
    translation:
      "Fashahah secara bahasa menunjukkan makna jelas dan tampak; dikatakan: أَفْصَحَ الصَّبِيُّ فِي مَنْطِقِهِ (anak itu fasih dalam bicaranya), bila ucapannya sudah jelas dan terang.",
    keyRules: [
      "Kata yang fashih selamat dari tanafurul huruf (huruf-huruf yang berat diucapkan bersama), gharabah (asing), dan menyalahi qiyas; kalam yang fashih selamat pula dari tanafurul kalimat, dha’fut ta’lif (susunan yang lemah menurut nahwu), dan ta’qid (berbelit).",
      "Balaghah kalam adalah kesesuaiannya dengan tuntutan keadaan (muthabaqah li muqtadhal hal) disertai kefasihannya; ذَٰلِكَ الْكِتَابُ لَا رَيْبَ فِيهِ singkat, setiap katanya fashih, dan isyarah jauhnya sesuai dengan keagungan kitab yang ditunjuk.",
    ],
    quickFormula: "Fashih = lafazh jelas & bebas cacat | Baligh = fashih + sesuai muqtadhal hal",
    linkedCorpusId: "qur-dzalika-kitabu",
    tags: ["Balaghah", "Sastra Quran"],
  },
  {
    id: "jb-bab-2-isnad-taqdim",
    bookId: "jawahirul-balaghah",
    order: 2,
    title: "Bab 2: Isnad, Musnad Ilaih, dan Taqdim",
    arabicTitle: "الْإِسْنَادُ وَأَحْوَالُ الْمُسْنَدِ إِلَيْهِ",
    matanArabic:
      "وَمَوَاضِعُ الْمُسْنَدِ إِلَيْهِ سِتَّةٌ: الْفَاعِلُ لِلْفِعْلِ التَّامِّ أَوْ شِبْهِهِ، وَأَسْمَاءُ النَّوَاسِخِ، وَالْمُبْتَدَأُ الَّذِي لَهُ خَبَرٌ، وَالْمَفْعُولُ الْأَوَّلُ لِظَنَّ وَأَخَوَاتِهَا، وَالْمَفْعُولُ الثَّانِي لِأَرَى وَأَخَوَاتِهَا، وَنَائِبُ الْفَاعِلِ.\nوَيُسَمَّى الْمُسْنَدُ وَالْمُسْنَدُ إِلَيْهِ رُكْنَيِ الْجُمْلَةِ.",
    translation:
      "Tempat-tempat musnad ilaih ada enam: fa’il bagi fi’il yang tamm atau yang menyerupainya, isim-isim nawasikh, mubtada’ yang mempunyai khabar, maf’ul pertama bagi ظَنَّ dan saudara-saudaranya, maf’ul kedua bagi أَرَى dan saudara-saudaranya, serta na’ibul fa’il. Musnad dan musnad ilaih dinamakan dua rukun kalimat.",
    keyRules: [
      "Musnad ilaih adalah fa’il, na’ibul fa’il, mubtada’, isim nawasikh, maf’ul pertama ظَنَّ, dan maf’ul kedua أَرَى; musnad antara lain fi’il, isim fi’il, khabar mubtada’, dan khabar nawasikh. Selain keduanya (selain mudhaf ilaih dan shilah) disebut qaid (pelengkap).",
      "Mendahulukan kata yang semestinya diakhirkan memberi faedah takhshish (qashr) dan perhatian: إِيَّاكَ نَعْبُدُ (QS. Al-Fatihah [1]: 5) bermakna ‘hanya Engkau yang kami sembah’, tidak sekadar ‘kami menyembah-Mu’.",
    ],
    quickFormula: "Musnad Ilaih + Musnad = Isnad | Taqdim ma haqquhut ta’khir → takhshish: إِيَّاكَ نَعْبُدُ",
    linkedCorpusId: "qur-iyyaka-nabudu",
    tags: ["Ilmu Ma'ani", "Qashr", "Sastra Quran"],
  },
  {
    id: "jb-bab-3-qashr",
    bookId: "jawahirul-balaghah",
    order: 3,
    title: "Bab 3: Qashr (Pembatasan)",
    arabicTitle: "الْقَصْرُ",
    matanArabic: "الْقَصْرُ فِي اللُّغَةِ: الْحَبْسُ، وَفِي الِاصْطِلَاحِ: تَخْصِيصُ أَمْرٍ بِآخَرَ بِطَرِيقٍ مَخْصُوصٍ.",
    translation:
      "Qashr secara bahasa berarti menahan (membatasi), dan secara istilah berarti mengkhususkan suatu perkara dengan perkara lain melalui cara tertentu.",
    keyRules: [
      "Qashr memiliki dua pihak: maqshur (yang dibatasi) dan maqshur ‘alaih (tempat pembatasan), ditambah adat qashr.",
      "Dari segi pihaknya, qashr adalah qashr shifah ‘ala maushuf atau qashr maushuf ‘ala shifah; dari segi kenyataan, ia haqiqi atau idhafi (ifrad, qalb, atau ta’yin).",
      "Jalan qashr yang masyhur: nafi dan istitsna’, إِنَّمَا, ‘athaf dengan لَا، بَلْ، لَكِنْ, dan taqdim. إِنَّمَا الْأَعْمَالُ بِالنِّيَّاتِ membatasi nilai amal pada niatnya: amal tidak dinilai kecuali dengan niat.",
    ],
    quickFormula: "Qashr = Maqshur + Maqshur ‘alaih + Adat (مَا … إِلَّا · إِنَّمَا · لَا / بَلْ / لَكِنْ · taqdim)",
    linkedCorpusId: "hadis-innamal-amalu",
    tags: ["Qashr", "Hadis"],
  },
  {
    id: "jb-bab-4-fashl-washl",
    bookId: "jawahirul-balaghah",
    order: 4,
    title: "Bab 4: Fashl dan Washl",
    arabicTitle: "الْفَصْلُ وَالْوَصْلُ",
    matanArabic: "الْوَصْلُ: عَطْفُ جُمْلَةٍ عَلَى أُخْرَى بِالْوَاوِ، وَالْفَصْلُ: تَرْكُ هَذَا الْعَطْفِ.",
    translation:
      "Washl adalah meng-‘athaf-kan satu jumlah kepada jumlah lain dengan wawu, sedangkan fashl adalah meninggalkan ‘athaf tersebut.",
    keyRules: [
      "Fashl wajib pada kamalul ittishal (jumlah kedua menjadi taukid, bayan, atau badal bagi yang pertama), kamalul inqitha’ (keduanya berbeda total, misalnya khabar dan insya’), dan syibhu kamalil ittishal (jumlah kedua menjawab pertanyaan yang tersirat); washl dipakai pada tawassuth di antara dua kesempurnaan itu.",
      "ذَٰلِكَ الْكِتَابُ لَا رَيْبَ فِيهِ هُدًى لِلْمُتَّقِينَ (QS. Al-Baqarah [2]: 2) tersusun tanpa wawu karena kamalul ittishal: لَا رَيْبَ فِيهِ menguatkan kesempurnaan kitab yang ditunjuk.",
    ],
    quickFormula: "Kamalul Ittishal · Kamalul Inqitha’ · Syibhu Kamalil Ittishal → Fashl | Tawassuth → Washl dengan وَ",
    linkedCorpusId: "qur-dzalika-kitabu",
    tags: ["Ilmu Ma'ani", "Sastra Quran"],
  },
  {
    id: "jb-bab-5-ijaz-ithnab",
    bookId: "jawahirul-balaghah",
    order: 5,
    title: "Bab 5: Ijaz dan Ithnab",
    arabicTitle: "الْإِيجَازُ وَالْإِطْنَابُ",
    matanArabic:
      "الْإِيجَازُ: جَمْعُ الْمَعَانِي الْمُتَكَاثِرَةِ تَحْتَ اللَّفْظِ الْقَلِيلِ مَعَ الْإِبَانَةِ وَالْإِفْصَاحِ.\nوَالْإِطْنَابُ: زِيَادَةُ اللَّفْظِ عَلَى الْمَعْنَى لِفَائِدَةٍ.",
    translation:
      "Ijaz adalah menghimpun makna yang banyak di bawah lafazh yang sedikit, dengan tetap jelas dan terang. Ithnab adalah tambahan lafazh atas makna karena suatu faedah.",
    keyRules: [
      "Ijaz ada dua: ijaz qashr, lafazh sedikit yang memuat makna luas tanpa ada yang dibuang, seperti وَلَكُمْ فِي الْقِصَاصِ حَيَاةٌ (QS. Al-Baqarah [2]: 179); dan ijaz hadzf, ada bagian yang dibuang dengan qarinah, seperti وَاسْأَلِ الْقَرْيَةَ yang bermakna ‘tanyakanlah penduduk negeri’.",
      "Ithnab adalah tambahan yang berfaedah, seperti menyebut yang khusus sesudah yang umum, pengulangan, dan jumlah sisipan; tambahan tanpa faedah disebut tathwil atau hasywu dan tercela.",
    ],
    quickFormula: "Ijaz: Qashr (sedikit lafazh, banyak makna) | Hadzf (ada yang dibuang + qarinah) — Ithnab: tambahan lafazh yang berfaedah",
    linkedCorpusId: "qur-wasalil-qaryah",
    tags: ["Mahdzuf / Taqdir", "Sastra Quran"],
  },

  // Dala'ilul I‘jaz (‘Abdul Qahir Al-Jurjani)
  {
    id: "dj-bab-1-nazhm",
    bookId: "dalailul-ijaz",
    order: 1,
    title: "Bab 1: Teori Nazhm",
    arabicTitle: "النَّظْمُ",
    matanArabic:
      "وَاعْلَمْ أَنْ لَيْسَ النَّظْمُ إِلَّا أَنْ تَضَعَ كَلَامَكَ الْوَضْعَ الَّذِي يَقْتَضِيهِ عِلْمُ النَّحْوِ، وَتَعْمَلَ عَلَى قَوَانِينِهِ وَأُصُولِهِ، وَتَعْرِفَ مَنَاهِجَهُ الَّتِي نُهِجَتْ فَلَا تَزِيغَ عَنْهَا.",
    translation:
      "Ketahuilah bahwa nazhm tidak lain adalah engkau meletakkan ucapanmu pada posisi yang dituntut oleh ilmu nahwu, bekerja menurut kaidah-kaidah dan pokok-pokoknya, serta mengenal jalan-jalannya yang telah ditempuh sehingga engkau tidak menyimpang darinya.",
    keyRules: [
      "Nazhm adalah susunan yang menjaga makna-makna nahwu di antara kata: keutamaan ungkapan tidak terletak pada kata yang berdiri sendiri, tetapi pada pertautannya dengan kata lain dalam susunan.",
      "Menurut Al-Jurjani, kemukjizatan Al-Qur’an terletak pada nazhm-nya; karena itu ilmu nahwu adalah pintu untuk merasakan balaghah, bukan sekadar alat menentukan harakat.",
      "Dalam إِيَّاكَ نَعْبُدُ وَإِيَّاكَ نَسْتَعِينُ, maf’ul didahulukan untuk mengkhususkan, dan إِيَّاكَ diulang sebelum نَسْتَعِينُ agar pertolongan pun dikhususkan kepada Allah, bukan hanya ibadah.",
    ],
    quickFormula: "Nazhm = menjaga makna-makna nahwu di antara kata | Keutamaan ada pada susunan, bukan pada kata tunggal",
    linkedCorpusId: "qur-iyyaka-nabudu",
    tags: ["An-Nazhm", "Sastra Quran"],
  },
  {
    id: "dj-bab-2-taqdim-takhir",
    bookId: "dalailul-ijaz",
    order: 2,
    title: "Bab 2: Taqdim dan Ta’khir",
    arabicTitle: "التَّقْدِيمُ وَالتَّأْخِيرُ",
    matanArabic:
      "هُوَ بَابٌ كَثِيرُ الْفَوَائِدِ، جَمُّ الْمَحَاسِنِ، وَاسِعُ التَّصَرُّفِ، بَعِيدُ الْغَايَةِ، لَا يَزَالُ يَفْتَرُّ لَكَ عَنْ بَدِيعَةٍ، وَيُفْضِي بِكَ إِلَى لَطِيفَةٍ.",
    translation:
      "Ia adalah bab yang banyak faedahnya, melimpah keindahannya, luas ruang geraknya, dan jauh tujuannya; ia senantiasa menyingkapkan kepadamu sesuatu yang menakjubkan dan mengantarkanmu kepada sesuatu yang halus.",
    keyRules: [
      "Taqdim ‘ala niyyatit ta’khir mempertahankan kedudukan i’rab kata yang didahulukan (maf’ul tetap maf’ul), sedangkan taqdim la ‘ala niyyatit ta’khir memindahkan kata ke kedudukan lain (misalnya dari khabar menjadi mubtada’).",
      "Didahulukannya إِيَّاكَ atas نَعْبُدُ memberi makna ikhtishash (hanya kepada-Mu) sekaligus menunjukkan perhatian kepada yang didahulukan.",
    ],
    quickFormula: "Taqdim ‘ala niyyatit ta’khir (kedudukan i’rab tetap) | La ‘ala niyyatit ta’khir (kedudukan berubah) → ikhtishash & ihtimam",
    linkedCorpusId: "qur-iyyaka-nabudu",
    tags: ["An-Nazhm", "Qashr", "Sastra Quran"],
  },
  {
    id: "dj-bab-3-hadzf-balaghi",
    bookId: "dalailul-ijaz",
    order: 3,
    title: "Bab 3: Hadzf yang Menambah Keindahan",
    arabicTitle: "الْحَذْفُ",
    matanArabic:
      "هُوَ بَابٌ دَقِيقُ الْمَسْلَكِ، لَطِيفُ الْمَأْخَذِ، عَجِيبُ الْأَمْرِ، شَبِيهٌ بِالسِّحْرِ؛ فَإِنَّكَ تَرَى بِهِ تَرْكَ الذِّكْرِ أَفْصَحَ مِنَ الذِّكْرِ، وَالصَّمْتَ عَنِ الْإِفَادَةِ أَزْيَدَ لِلْإِفَادَةِ.",
    translation:
      "Ia adalah bab yang halus jalannya, lembut pengambilannya, menakjubkan perkaranya, dan serupa dengan sihir; sebab dengannya engkau melihat tidak menyebut (sesuatu) lebih fasih daripada menyebutnya, dan diam dari memberi faedah justru lebih menambah faedah.",
    keyRules: [
      "Hadzf lebih fasih daripada menyebut bila ada dalil yang menunjukkan kata yang dibuang dan pembuangannya memusatkan perhatian pada bagian yang disebut.",
      "Dalam سُبْحَانَ رَبِّيَ الْأَعْلَى, fi’il أُسَبِّحُ wajib dibuang karena mashdar سُبْحَانَ menggantikannya; ucapan pun langsung tertuju pada penyucian Allah tanpa menyebut pelakunya.",
    ],
    quickFormula: "Hadzf + dalil → lebih fasih daripada dzikr | Mashdar pengganti fi’il: ‘amilnya wajib dibuang (سُبْحَانَ …)",
    linkedCorpusId: "alf-subhana-rabbiya",
    tags: ["Mahdzuf / Taqdir", "Sastra Quran"],
  },
  {
    id: "dj-bab-4-ismiyyah-filiyyah",
    bookId: "dalailul-ijaz",
    order: 4,
    title: "Bab 4: Itsbat dengan Isim dan dengan Fi’il",
    arabicTitle: "الْفَرْقُ بَيْنَ الْإِثْبَاتِ بِالِاسْمِ وَالْإِثْبَاتِ بِالْفِعْلِ",
    matanArabic:
      "إِنَّ مَوْضُوعَ الِاسْمِ عَلَى أَنْ يُثْبَتَ بِهِ الْمَعْنَى لِلشَّيْءِ مِنْ غَيْرِ أَنْ يَقْتَضِيَ تَجَدُّدَهُ شَيْئًا بَعْدَ شَيْءٍ، وَأَمَّا الْفِعْلُ فَمَوْضُوعُهُ عَلَى أَنَّهُ يَقْتَضِي تَجَدُّدَ الْمَعْنَى الْمُثْبَتِ بِهِ شَيْئًا بَعْدَ شَيْءٍ.",
    translation:
      "Sesungguhnya isim diletakkan untuk menetapkan suatu makna bagi sesuatu tanpa menuntut pembaruannya sedikit demi sedikit; adapun fi’il diletakkan untuk menuntut pembaruan makna yang ditetapkan dengannya sedikit demi sedikit.",
    keyRules: [
      "Jumlah ismiyyah menunjukkan tsubut (tetap dan melekat), sedangkan jumlah fi’liyyah menunjukkan tajaddud (terjadi dan berulang).",
      "Dalam لَا تَقْرَبُوا الصَّلَاةَ وَأَنْتُمْ سُكَارَىٰ, hal datang sebagai jumlah ismiyyah sehingga keadaan mabuk digambarkan sebagai sifat yang sedang melekat pada diri mereka, bukan perbuatan yang baru terjadi.",
    ],
    quickFormula: "Jumlah Ismiyyah → tsubut (tetap) | Jumlah Fi’liyyah → tajaddud (baru & berulang)",
    linkedCorpusId: "alf-la-taqrabu",
    tags: ["An-Nazhm", "Sastra Quran"],
  },
  {
    id: "dj-bab-5-innama-fashl",
    bookId: "dalailul-ijaz",
    order: 5,
    title: "Bab 5: Innama serta Fashl dan Washl",
    arabicTitle: "إِنَّمَا وَالْفَصْلُ وَالْوَصْلُ",
    matanArabic:
      "اعْلَمْ أَنَّ مَوْضُوعَ إِنَّمَا عَلَى أَنْ تَجِيءَ لِخَبَرٍ لَا يَجْهَلُهُ الْمُخَاطَبُ وَلَا يَدْفَعُ صِحَّتَهُ، أَوْ لِمَا يُنَزَّلُ هَذِهِ الْمَنْزِلَةَ.\nوَاعْلَمْ أَنَّ الْعِلْمَ بِمَا يَنْبَغِي أَنْ يُصْنَعَ فِي الْجُمَلِ مِنْ عَطْفِ بَعْضِهَا عَلَى بَعْضٍ، أَوْ تَرْكِ الْعَطْفِ فِيهَا وَالْمَجِيءِ بِهَا مَنْثُورَةً تُسْتَأْنَفُ وَاحِدَةٌ مِنْهَا بَعْدَ أُخْرَى، مِنْ أَسْرَارِ الْبَلَاغَةِ.",
    translation:
      "Ketahuilah bahwa إِنَّمَا diletakkan untuk berita yang tidak asing bagi lawan bicara dan tidak ia tolak kebenarannya, atau untuk berita yang diposisikan demikian. Ketahuilah pula bahwa pengetahuan tentang apa yang semestinya dilakukan pada jumlah-jumlah — meng-‘athaf-kan sebagiannya kepada sebagian yang lain, atau meninggalkan ‘athaf dan mendatangkannya terurai satu demi satu — termasuk rahasia balaghah.",
    keyRules: [
      "إِنَّمَا membatasi pada berita yang sudah diakui pendengar atau diposisikan demikian; maka إِنَّمَا الْأَعْمَالُ بِالنِّيَّاتِ menegaskan sesuatu yang seharusnya disadari setiap orang: nilai amal terletak pada niatnya. Mengetahui kapan jumlah disambung dengan wawu dan kapan dipisah adalah rahasia balaghah yang halus.",
    ],
    quickFormula: "إِنَّمَا: qashr untuk berita yang tidak diingkari | Fashl–Washl: rahasia balaghah",
    linkedCorpusId: "hadis-innamal-amalu",
    tags: ["Qashr"],
  },

  // Asrarul Balaghah (‘Abdul Qahir Al-Jurjani). The book treats neither kinayah nor iltifat: those two
  // chapters quote where the topics are treated (Dala'il al-I'jaz, al-Kasysyaf) and say so on screen.
  {
    id: "ab-bab-1-psikologi-tasybih",
    bookId: "asrarul-balaghah",
    order: 1,
    title: "Bab 1: Pengaruh Tamtsil pada Jiwa",
    arabicTitle: "أَثَرُ التَّمْثِيلِ فِي النَّفْسِ",
    matanArabic:
      "وَاعْلَمْ أَنَّ مِمَّا اتَّفَقَ الْعُقَلَاءُ عَلَيْهِ أَنَّ التَّمْثِيلَ إِذَا جَاءَ فِي أَعْقَابِ الْمَعَانِي، أَوْ بَرَزَتْ هِيَ بِاخْتِصَارٍ فِي مَعْرِضِهِ، وَنُقِلَتْ عَنْ صُوَرِهَا الْأَصْلِيَّةِ إِلَى صُورَتِهِ، كَسَاهَا أُبَّهَةً، وَكَسَبَهَا مَنْقَبَةً، وَرَفَعَ مِنْ أَقْدَارِهَا.",
    translation:
      "Ketahuilah, di antara hal yang disepakati orang-orang berakal ialah bahwa tamtsil (perumpamaan), bila datang mengiringi makna-makna, atau makna-makna itu tampil secara ringkas dalam bingkainya dan dipindahkan dari rupa aslinya kepada rupa tamtsil, maka tamtsil itu memakaikan kewibawaan kepadanya, memberinya keutamaan, dan mengangkat derajatnya.",
    keyRules: [
      "Tamtsil memindahkan makna dari yang abstrak kepada yang terindra, sehingga makna itu lebih berwibawa, lebih meyakinkan, dan lebih melekat dalam jiwa pendengar.",
      "Perhatikan لَنْ تَنَالُوا الْبِرَّ حَتَّىٰ تُنْفِقُوا مِمَّا تُحِبُّونَ: kebajikan yang abstrak digambarkan sebagai sesuatu yang ‘diraih’ (تَنَالُوا), sehingga jiwa merasakannya sebagai tujuan nyata yang harus dikejar dengan berinfak.",
    ],
    quickFormula: "Makna abstrak → gambaran terindra (tamtsil) → lebih berwibawa & lebih meyakinkan jiwa",
    linkedCorpusId: "qur-afalul-khamsah",
    tags: ["Tasybih", "Sastra Quran"],
  },
  {
    id: "ab-bab-2-istiarah-tajassud",
    bookId: "asrarul-balaghah",
    order: 2,
    title: "Bab 2: Isti’arah dan Makna yang Diberi Rupa",
    arabicTitle: "الِاسْتِعَارَةُ",
    matanArabic:
      "اعْلَمْ أَنَّ الِاسْتِعَارَةَ فِي الْجُمْلَةِ أَنْ يَكُونَ لِلَّفْظِ أَصْلٌ فِي الْوَضْعِ اللُّغَوِيِّ مَعْرُوفٌ، تَدُلُّ الشَّوَاهِدُ عَلَى أَنَّهُ اخْتُصَّ بِهِ حِينَ وُضِعَ، ثُمَّ يَسْتَعْمِلُهُ الشَّاعِرُ أَوْ غَيْرُ الشَّاعِرِ فِي غَيْرِ ذَلِكَ الْأَصْلِ، وَيَنْقُلُهُ إِلَيْهِ نَقْلًا غَيْرَ لَازِمٍ، فَيَكُونُ هُنَاكَ كَالْعَارِيَةِ.",
    translation:
      "Ketahuilah bahwa isti’arah secara garis besar ialah: sebuah lafazh mempunyai makna asal yang dikenal dalam peletakan bahasa, yang bukti-bukti menunjukkan bahwa lafazh itu dikhususkan untuknya ketika diletakkan; kemudian penyair atau selain penyair memakainya pada selain makna asal itu dan memindahkannya ke sana dengan pemindahan yang tidak tetap, sehingga di sana ia seperti barang pinjaman.",
    keyRules: [
      "Isti’arah adalah ‘meminjam’ lafazh dari makna asalnya untuk makna lain karena keserupaan; pinjaman itu tidak tetap, dan makna asalnya tetap dikenal.",
      "Kekuatan isti’arah terletak pada kemampuannya menghidupkan benda mati dan menampakkan makna yang tersembunyi, sehingga yang abstrak seolah-olah dapat dilihat.",
      "Dalam وَاشْتَعَلَ الرَّأْسُ شَيْبًا, uban yang menyebar diberi rupa api yang menyala, dan penyandaran kepada الرَّأْسُ dengan tamyiz شَيْبًا membuat seluruh kepala seakan-akan terbakar; Al-Jurjani membahas keindahan susunan ayat ini dalam Dala’ilul I‘jaz.",
    ],
    quickFormula: "Isti’arah = lafazh ‘dipinjam’ dari makna asal + tasybih tersembunyi → benda mati hidup, makna abstrak tampak",
    linkedCorpusId: "qur-isytaala-rasu",
    tags: ["Isti'arah", "Sastra Quran"],
  },
  {
    id: "ab-bab-3-majaz-aqli",
    bookId: "asrarul-balaghah",
    order: 3,
    title: "Bab 3: Majaz Lughawi dan Majaz ‘Aqli",
    arabicTitle: "الْمَجَازُ اللُّغَوِيُّ وَالْمَجَازُ الْعَقْلِيُّ",
    matanArabic:
      "وَأَمَّا الْمَجَازُ فَكُلُّ كَلِمَةٍ أُرِيدَ بِهَا غَيْرُ مَا وَقَعَتْ لَهُ فِي وَضْعِ وَاضِعِهَا لِمُلَاحَظَةٍ بَيْنَ الثَّانِي وَالْأَوَّلِ فَهِيَ مَجَازٌ.\nوَاعْلَمْ أَنَّ الْمَجَازَ عَلَى ضَرْبَيْنِ: مَجَازٌ مِنْ طَرِيقِ اللُّغَةِ، وَمَجَازٌ مِنْ طَرِيقِ الْمَعْنَى وَالْمَعْقُولِ.",
    translation:
      "Adapun majaz, maka setiap kata yang dimaksudkan dengannya selain makna yang untuknya kata itu diletakkan oleh peletaknya, karena ada pertalian antara makna kedua dan makna pertama, ia adalah majaz. Ketahuilah bahwa majaz ada dua macam: majaz dari jalan bahasa, dan majaz dari jalan makna dan akal.",
    keyRules: [
      "Majaz lughawi terjadi pada kata yang dipakai bukan pada makna asalnya; majaz ‘aqli terjadi pada isnad, yaitu fi’il disandarkan kepada selain pelakunya yang sebenarnya (sebab, waktu, atau tempat), seperti أَنْبَتَ الرَّبِيعُ الْبَقْلَ (musim semi menumbuhkan sayuran).",
      "Dalam وَاسْأَلِ الْقَرْيَةَ, para ulama balaghah berbeda pendapat: sebagian menggolongkannya majaz mursal (disebut tempat, dimaksud penghuninya), sebagian majaz bil-hadzf; bedakan dengan majaz ‘aqli yang letaknya pada penyandaran perbuatan.",
    ],
    quickFormula: "Majaz Lughawi: pada kata | Majaz ‘Aqli: pada isnad (fi’il disandarkan kepada sebab, waktu, atau tempat)",
    linkedCorpusId: "qur-wasalil-qaryah",
    tags: ["Ilmu Bayan", "Sastra Quran"],
  },
  {
    id: "ab-bab-4-kinayah",
    bookId: "asrarul-balaghah",
    order: 4,
    title: "Bab 4: Kinayah — Menyebut Makna yang Menyertai Maksud",
    arabicTitle: "الْكِنَايَةُ",
    matanArabic:
      "وَالْمُرَادُ بِالْكِنَايَةِ هَاهُنَا أَنْ يُرِيدَ الْمُتَكَلِّمُ إِثْبَاتَ مَعْنًى مِنَ الْمَعَانِي، فَلَا يَذْكُرُهُ بِاللَّفْظِ الْمَوْضُوعِ لَهُ فِي اللُّغَةِ، وَلَكِنْ يَجِيءُ إِلَى مَعْنًى هُوَ تَالِيهِ وَرِدْفُهُ فِي الْوُجُودِ، فَيُومِئُ بِهِ إِلَيْهِ، وَيَجْعَلُهُ دَلِيلًا عَلَيْهِ. مِثَالُ ذَلِكَ قَوْلُهُمْ: هُوَ طَوِيلُ النِّجَادِ، يُرِيدُونَ طَوِيلَ الْقَامَةِ، وَكَثِيرُ رَمَادِ الْقِدْرِ، يَعْنُونَ كَثِيرَ الْقِرَى.",
    translation:
      "Asrarul Balaghah tidak memuat pasal tentang kinayah; Al-Jurjani membahasnya dalam kitabnya yang lain, Dala’ilul I‘jaz, dan dari sanalah kutipan ini: Yang dimaksud dengan kinayah di sini ialah pembicara hendak menetapkan suatu makna, tetapi ia tidak menyebutnya dengan lafazh yang diletakkan untuk makna itu dalam bahasa; ia datang kepada makna lain yang mengiringi dan menyertainya dalam kenyataan, lalu dengan makna itu ia memberi isyarat kepadanya dan menjadikannya petunjuk atasnya. Contohnya ucapan mereka: ‘ia panjang tali sarung pedangnya’, maksudnya tinggi perawakannya; dan ‘banyak abu periuknya’, maksudnya banyak menjamu tamu.",
    keyRules: [
      "Kinayah menyebut makna yang menyertai maksud, bukan lafazh maksud itu sendiri, lalu membiarkan pendengar sampai kepadanya: طَوِيلُ النِّجَادِ menunjuk tingginya tubuh dan كَثِيرُ رَمَادِ الْقِدْرِ menunjuk kedermawanan, sedangkan makna aslinya tetap boleh dimaksud, dan itulah bedanya dengan majaz. Ayat لَنْ تَنَالُوا الْبِرَّ حَتَّىٰ تُنْفِقُوا مِمَّا تُحِبُّونَ menempuh jalan yang dekat dengannya: harta tidak disebut namanya, tetapi dengan sifat yang menyertainya, مِمَّا تُحِبُّونَ, sehingga yang terasa adalah beratnya berpisah darinya.",
    ],
    quickFormula: "Kinayah: sebut makna yang menyertai maksud → pendengar sampai kepada maksud | makna asli tetap boleh dimaksud (beda dengan majaz)",
    linkedCorpusId: "qur-afalul-khamsah",
    tags: ["Ilmu Bayan", "Sastra Quran"],
  },
  {
    id: "ab-bab-5-iltifat",
    bookId: "asrarul-balaghah",
    order: 5,
    title: "Bab 5: Iltifat — Berpindahnya Gaya Bicara",
    arabicTitle: "الِالْتِفَاتُ",
    matanArabic:
      "هَذَا يُسَمَّى الِالْتِفَاتَ فِي عِلْمِ الْبَيَانِ، قَدْ يَكُونُ مِنَ الْغَيْبَةِ إِلَى الْخِطَابِ، وَمِنَ الْخِطَابِ إِلَى الْغَيْبَةِ، وَمِنَ الْغَيْبَةِ إِلَى التَّكَلُّمِ… وَلِأَنَّ الْكَلَامَ إِذَا نُقِلَ مِنْ أُسْلُوبٍ إِلَى أُسْلُوبٍ، كَانَ ذَلِكَ أَحْسَنَ تَطْرِيَةً لِنَشَاطِ السَّامِعِ، وَإِيقَاظًا لِلْإِصْغَاءِ إِلَيْهِ مِنْ إِجْرَائِهِ عَلَى أُسْلُوبٍ وَاحِدٍ.",
    translation:
      "Asrarul Balaghah tidak memuat pasal tentang iltifat. Kutipan ini dari Al-Kasysyaf karya Az-Zamakhsyari, ketika ia menafsirkan berpindahnya Al-Fatihah dari gaya ghaib ke gaya mukhathab pada إِيَّاكَ نَعْبُدُ: Ini dinamakan iltifat dalam ilmu bayan; ia bisa dari gaya ghaib ke mukhathab, dari mukhathab ke ghaib, dan dari ghaib ke mutakallim… Dan karena ucapan, bila dipindahkan dari satu gaya ke gaya yang lain, lebih menyegarkan semangat pendengar dan lebih membangkitkan perhatiannya daripada bila dijalankan dengan satu gaya saja.",
    keyRules: [
      "Iltifat adalah berpindahnya gaya bicara di antara ghaib, mukhathab, dan mutakallim, sedangkan yang dibicarakan tetap sama; perpindahan ini menyegarkan dan membangkitkan perhatian pendengar.",
      "Al-Fatihah berbicara tentang Allah dengan gaya ghaib (الْحَمْدُ لِلَّهِ … مَالِكِ يَوْمِ الدِّينِ), lalu berpindah ke gaya mukhathab (إِيَّاكَ نَعْبُدُ): setelah mengenal sifat-sifat-Nya, hamba seakan-akan berdiri di hadapan-Nya dan berbicara langsung kepada-Nya.",
    ],
    quickFormula: "Ghaib ⇄ Mukhathab ⇄ Mutakallim → menggugah perhatian: … مَالِكِ يَوْمِ الدِّينِ ◂ إِيَّاكَ نَعْبُدُ",
    linkedCorpusId: "qur-iyyaka-nabudu",
    tags: ["Ilmu Ma'ani", "Sastra Quran"],
  },
];
