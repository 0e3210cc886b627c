import { alfiyahVerseRef } from "./classicalSources";
import { resolveIrabSign } from "./resolveIrabSign";
import { mufradSigns } from "./signTables";
import type { BadgeId, IrabStateId, MorphologyTypeKey } from "./types";

// The set phrase of the presumed sign before the speaker's ya' is the parsers' own, found in no one book.
const jointRef = "Ungkapan baku para mu’rib dalam i’rab (bukan kutipan satu kitab)";

type Row = [
  MorphologyTypeKey,
  IrabStateId,
  string,
  string,
  string,
  string,
  BadgeId[],
  string,
  string,
  string,
];

const nounBina = "وَالِاسْمُ مِنْهُ مُعْرَبٌ وَمَبْنِي ... لِشَبَهٍ مِنَ الْحُرُوفِ مُدْنِي";
const verbBina = "وَفِعْلُ أَمْرٍ وَمُضِيٍّ بُنِيَا ... وَأَعْرَبُوا مُضَارِعًا إِنْ عَرِيَا";
const particleBina = "وَكُلُّ حَرْفٍ مُسْتَحِقٌّ لِلْبِنَا ... وَالْأَصْلُ فِي الْمَبْنِيِّ أَنْ يُسَكَّنَا";
const fallbackQuote = "اَلْإِعْرَابُ هُوَ تَغْيِيرُ أَوَاخِرِ الْكَلِمِ لِاخْتِلَافِ الْعَوَامِلِ الدَّاخِلَةِ عَلَيْهَا";

describe("resolveIrabSign", () => {
  // category, state, sign_type, sign, sign_ar, manifestation, badges, matan_ref, reason, matan_quote
  const tableEntries: Row[] = [
    ["mufrad", "marfu", "ashliyyah", "Dhammah", "الضمة الظاهرة", "lafzhi", [], "Al-Ajurrumiyyah — Bab Ma’rifat ‘Alamatil I’rab", "Tanda asli rafa' pada isim mufrad/jamak taksir adalah Dhammah zhahirah.", "فَأَمَّا الضَّمَّةُ فَتَكُونُ عَلَامَةً لِلرَّفْعِ فِي أَرْبَعَةِ مَوَاضِعَ: فِي الِاسْمِ الْمُفْرَدِ، وَجَمْعِ التَّكْسِيرِ..."],
    ["mufrad", "manshub", "ashliyyah", "Fathah", "الفتحة الظاهرة", "lafzhi", [], "Al-Ajurrumiyyah — Bab ‘Alamatun Nashb", "Tanda asli nashab pada isim mufrad/jamak taksir adalah Fathah zhahirah.", "فَأَمَّا الْفَتْحَةُ فَتَكُونُ عَلَامَةً لِلنَّصْبِ فِي ثَلَاثَةِ مَوَاضِعَ: فِي الِاسْمِ الْمُفْرَدِ، وَجَمْعِ التَّكْسِيرِ..."],
    ["mufrad", "majrur", "ashliyyah", "Kasrah", "الكسرة الظاهرة", "lafzhi", [], "Al-Ajurrumiyyah — Bab ‘Alamatul Khafdh", "Tanda asli jar pada isim mufrad/jamak taksir munsharif adalah Kasrah zhahirah.", "فَأَمَّا الْكَسْرَةُ فَتَكُونُ عَلَامَةً لِلْخَفْضِ فِي ثَلَاثَةِ مَوَاضِعَ: فِي الِاسْمِ الْمُفْرَدِ الْمُنْصَرِفِ..."],
    ["mutsanna", "marfu", "fariyyah", "Alif", "الألف", "lafzhi", ["fariyyah"], alfiyahVerseRef(32), "Mutsanna dirafa'kan dengan huruf Alif sebagai pengganti Dhammah.", "بِالْأَلِفِ ارْفَعِ الْمُثَنَّى وَكِلَا ... إِذَا بِمُضْمَرٍ مُضَافًا وُصِلَا"],
    ["mutsanna", "manshub", "fariyyah", "Ya' (Fathah sebelumnya)", "الياء المفتوح ما قبلها", "lafzhi", ["fariyyah"], alfiyahVerseRef(34), "Mutsanna dinashabkan dengan huruf Ya' yang difathahkan huruf sebelumnya.", "وَتَخْلُفُ الْيَا فِي جَمِيعِهَا الْأَلِفْ ... جَرًّا وَنَصْبًا بَعْدَ فَتْحٍ قَدْ أُلِفْ"],
    ["mutsanna", "majrur", "fariyyah", "Ya' (Fathah sebelumnya)", "الياء المفتوح ما قبلها", "lafzhi", ["fariyyah"], alfiyahVerseRef(34), "Mutsanna dijarkan dengan huruf Ya' yang difathahkan huruf sebelumnya.", "وَتَخْلُفُ الْيَا فِي جَمِيعِهَا الْأَلِفْ ... جَرًّا وَنَصْبًا بَعْدَ فَتْحٍ قَدْ أُلِفْ"],
    ["jamak_mudzakkar_salim", "marfu", "fariyyah", "Wawu", "الواو", "lafzhi", ["fariyyah"], alfiyahVerseRef(35), "Jamak mudzakkar salim dirafa'kan dengan huruf Wawu sebagai pengganti Dhammah.", "وَارْفَعْ بِوَاوٍ وَبِيَا اجْرُرْ وَانْصِبِ ... سَالِمَ جَمْعِ عَامِرٍ وَمُذْنِبِ"],
    ["jamak_mudzakkar_salim", "manshub", "fariyyah", "Ya' (Kasrah sebelumnya)", "الياء المكسور ما قبلها", "lafzhi", ["fariyyah"], alfiyahVerseRef(35), "Jamak mudzakkar salim dinashabkan dengan huruf Ya' sebagai pengganti Fathah.", "وَارْفَعْ بِوَاوٍ وَبِيَا اجْرُرْ وَانْصِبِ ... سَالِمَ جَمْعِ عَامِرٍ وَمُذْنِبِ"],
    ["jamak_mudzakkar_salim", "majrur", "fariyyah", "Ya' (Kasrah sebelumnya)", "الياء المكسور ما قبلها", "lafzhi", ["fariyyah"], alfiyahVerseRef(35), "Jamak mudzakkar salim dijarkan dengan huruf Ya' sebagai pengganti Kasrah.", "وَارْفَعْ بِوَاوٍ وَبِيَا اجْرُرْ وَانْصِبِ ... سَالِمَ جَمْعِ عَامِرٍ وَمُذْنِبِ"],
    ["jamak_muannats_salim", "marfu", "ashliyyah", "Dhammah", "الضمة الظاهرة", "lafzhi", [], "Al-Ajurrumiyyah — Bab Ma’rifat ‘Alamatil I’rab", "Jamak mu'annats salim dirafa'kan dengan Dhammah zhahirah.", "فَأَمَّا الضَّمَّةُ فَتَكُونُ عَلَامَةً لِلرَّفْعِ فِي أَرْبَعَةِ مَوَاضِعَ: فِي الِاسْمِ الْمُفْرَدِ، وَجَمْعِ التَّكْسِيرِ..."],
    ["jamak_muannats_salim", "manshub", "fariyyah", "Kasrah (Pengganti Fathah)", "الكسرة نيابة عن الفتحة", "lafzhi", ["fariyyah"], alfiyahVerseRef(41), "Jamak mu'annats salim dinashabkan dengan Kasrah sebagai tanda far'iyyah pengganti Fathah.", "وَمَا بِتَا وَأَلِفٍ قَدْ جُمِعَا ... يُكْسَرُ فِي الْجَرِّ وَفِي النَّصْبِ مَعَا"],
    ["jamak_muannats_salim", "majrur", "ashliyyah", "Kasrah", "الكسرة الظاهرة", "lafzhi", [], "Al-Ajurrumiyyah — Bab ‘Alamatul Khafdh", "Jamak mu'annats salim dijarkan dengan Kasrah zhahirah.", "فَأَمَّا الْكَسْرَةُ فَتَكُونُ عَلَامَةً لِلْخَفْضِ فِي ثَلَاثَةِ مَوَاضِعَ: فِي الِاسْمِ الْمُفْرَدِ الْمُنْصَرِفِ..."],
    ["asmaul_khamsah", "marfu", "fariyyah", "Wawu", "الواو", "lafzhi", ["fariyyah"], alfiyahVerseRef(27), "Asma'ul khamsah dirafa'kan dengan Wawu sebagai pengganti Dhammah karena memenuhi syarat mudhaf.", "وَارْفَعْ بِوَاوٍ وَانْصِبَنَّ بِالْأَلِفْ ... وَاجْرُرْ بِيَاءٍ مَا مِنَ الْأَسْمَا أَصِفْ"],
    ["asmaul_khamsah", "manshub", "fariyyah", "Alif", "الألف", "lafzhi", ["fariyyah"], alfiyahVerseRef(27), "Asma'ul khamsah dinashabkan dengan Alif sebagai pengganti Fathah.", "وَارْفَعْ بِوَاوٍ وَانْصِبَنَّ بِالْأَلِفْ ... وَاجْرُرْ بِيَاءٍ مَا مِنَ الْأَسْمَا أَصِفْ"],
    ["asmaul_khamsah", "majrur", "fariyyah", "Ya'", "الياء", "lafzhi", ["fariyyah"], alfiyahVerseRef(27), "Asma'ul khamsah dijarkan dengan Ya' sebagai pengganti Kasrah.", "وَارْفَعْ بِوَاوٍ وَانْصِبَنَّ بِالْأَلِفْ ... وَاجْرُرْ بِيَاءٍ مَا مِنَ الْأَسْمَا أَصِفْ"],
    ["mamnu_minash_sharf", "marfu", "ashliyyah", "Dhammah", "الضمة الظاهرة", "lafzhi", ["mamnu_minash_sharf"], "Al-Ajurrumiyyah — Bab Ma’rifat ‘Alamatil I’rab", "Isim mamnu' minash sharf tetap dirafa'kan dengan Dhammah (tanpa tanwin).", "فَأَمَّا الضَّمَّةُ فَتَكُونُ عَلَامَةً لِلرَّفْعِ فِي أَرْبَعَةِ مَوَاضِعَ: فِي الِاسْمِ الْمُفْرَدِ، وَجَمْعِ التَّكْسِيرِ..."],
    ["mamnu_minash_sharf", "manshub", "ashliyyah", "Fathah", "الفتحة الظاهرة", "lafzhi", ["mamnu_minash_sharf"], "Al-Ajurrumiyyah — Bab ‘Alamatun Nashb", "Isim mamnu' minash sharf tetap dinashabkan dengan Fathah (tanpa tanwin).", "فَأَمَّا الْفَتْحَةُ فَتَكُونُ عَلَامَةً لِلنَّصْبِ فِي ثَلَاثَةِ مَوَاضِعَ: فِي الِاسْمِ الْمُفْرَدِ، وَجَمْعِ التَّكْسِيرِ..."],
    ["mamnu_minash_sharf", "majrur", "fariyyah", "Fathah (Pengganti Kasrah)", "الفتحة نيابة عن الكسرة", "lafzhi", ["mamnu_minash_sharf", "fariyyah"], alfiyahVerseRef(43), "Isim mamnu' minash sharf dijarkan dengan Fathah pengganti Kasrah selama tidak beralif-lam atau mudhaf.", "وَجُرَّ بِالْفَتْحَةِ مَا لَا يَنْصَرِفْ ... مَا لَمْ يُضَفْ أَوْ يَكُ بَعْدَ أَلْ رَدِفْ"],
    ["isim_maqshur", "marfu", "muqaddarah", "Dhammah Muqaddarah", "الضمة المقدرة", "taqdiri_taadzdzur", ["taqdiri"], alfiyahVerseRef(47), "Dhammah dikira-kirakan pada Alif lazimah karena ta'adzdzur (mustahil berharakat).", "فَالْأَوَّلُ الْإِعْرَابُ فِيهِ قُدِّرَا ... جَمِيعُهُ وَهْوَ الَّذِي قَدْ قُصِرَا"],
    ["isim_maqshur", "manshub", "muqaddarah", "Fathah Muqaddarah", "الفتحة المقدرة", "taqdiri_taadzdzur", ["taqdiri"], alfiyahVerseRef(47), "Fathah dikira-kirakan pada Alif lazimah karena ta'adzdzur (mustahil menerima harakat).", "فَالْأَوَّلُ الْإِعْرَابُ فِيهِ قُدِّرَا ... جَمِيعُهُ وَهْوَ الَّذِي قَدْ قُصِرَا"],
    ["isim_maqshur", "majrur", "muqaddarah", "Kasrah Muqaddarah", "الكسرة المقدرة", "taqdiri_taadzdzur", ["taqdiri"], alfiyahVerseRef(47), "Kasrah dikira-kirakan pada Alif lazimah karena ta'adzdzur.", "فَالْأَوَّلُ الْإِعْرَابُ فِيهِ قُدِّرَا ... جَمِيعُهُ وَهْوَ الَّذِي قَدْ قُصِرَا"],
    ["isim_manqush", "marfu", "muqaddarah", "Dhammah Muqaddarah", "الضمة المقدرة", "taqdiri_tsiqal", ["taqdiri"], alfiyahVerseRef(48), "Dhammah dikira-kirakan pada Ya' lazimah karena tsiqal (berat diucapkan).", "وَالثَّانِ مَنْقُوصٌ وَنَصْبُهُ ظَهَرْ ... وَرَفْعُهُ يُنْوَى كَذَا أَيْضًا يُجَرْ"],
    ["isim_manqush", "manshub", "ashliyyah", "Fathah Zhahirah", "الفتحة الظاهرة", "lafzhi", [], alfiyahVerseRef(48), "Pengecualian penting: Isim Manqush saat nashab menampakkan Fathah secara lafaz karena ringan diucapkan!", "وَالثَّانِ مَنْقُوصٌ وَنَصْبُهُ ظَهَرْ ... وَرَفْعُهُ يُنْوَى كَذَا أَيْضًا يُجَرْ"],
    ["isim_manqush", "majrur", "muqaddarah", "Kasrah Muqaddarah", "الكسرة المقدرة", "taqdiri_tsiqal", ["taqdiri"], alfiyahVerseRef(48), "Kasrah dikira-kirakan pada Ya' lazimah karena tsiqal (berat diucapkan).", "وَالثَّانِ مَنْقُوصٌ وَنَصْبُهُ ظَهَرْ ... وَرَفْعُهُ يُنْوَى كَذَا أَيْضًا يُجَرْ"],
    ["mudhaf_ya_mutakallim", "marfu", "muqaddarah", "Dhammah Muqaddarah", "الضمة المقدرة", "taqdiri_munasabah", ["taqdiri"], jointRef, "Dhammah dikira-kirakan sebelum Ya' Mutakallim karena tempat harakat disibukkan oleh kasrah munasabah.", "مَنَعَ مِنْ ظُهُورِهَا اشْتِغَالُ الْمَحَلِّ بِحَرَكَةِ الْمُنَاسَبَةِ"],
    ["mudhaf_ya_mutakallim", "manshub", "muqaddarah", "Fathah Muqaddarah", "الفتحة المقدرة", "taqdiri_munasabah", ["taqdiri"], jointRef, "Fathah dikira-kirakan sebelum Ya' Mutakallim karena isytighal al-mahal bi harakatil munasabah.", "مَنَعَ مِنْ ظُهُورِهَا اشْتِغَالُ الْمَحَلِّ بِحَرَكَةِ الْمُنَاسَبَةِ"],
    ["mudhaf_ya_mutakallim", "majrur", "muqaddarah", "Kasrah Muqaddarah", "الكسرة المقدرة", "taqdiri_munasabah", ["taqdiri"], jointRef, "Kasrah i'rab dikira-kirakan (tersembunyi di bawah kasrah munasabah milik Ya' Mutakallim).", "مَنَعَ مِنْ ظُهُورِهَا اشْتِغَالُ الْمَحَلِّ بِحَرَكَةِ الْمُنَاسَبَةِ"],
    ["fiil_mudhari_shahih", "marfu", "ashliyyah", "Dhammah", "الضمة الظاهرة", "lafzhi", [], alfiyahVerseRef(676), "Fi'il mudhari' shahihul akhir dirafa'kan dengan Dhammah karena kosong dari 'amil nashab dan jazm.", "ارْفَعْ مُضَارِعًا إِذَا يُجَرَّدُ ... مِنْ نَاصِبٍ وَجَازِمٍ كَتَسْعَدُ"],
    ["fiil_mudhari_shahih", "manshub", "ashliyyah", "Fathah", "الفتحة الظاهرة", "lafzhi", [], "Al-Ajurrumiyyah — Bab Al-Af’al", "Fi'il mudhari' shahihul akhir dinashabkan dengan Fathah zhahirah.", "فَالنَّوَاصِبُ عَشَرَةٌ وَهِيَ: أَنْ وَلَنْ وَإِذَنْ وَكَيْ..."],
    ["fiil_mudhari_shahih", "majzum", "ashliyyah", "Sukun", "السكون", "lafzhi", [], "Al-Ajurrumiyyah — Bab Ma’rifat ‘Alamatil I’rab", "Fi'il mudhari' shahihul akhir dijazmkan dengan Sukun.", "فَأَمَّا السُّكُونُ فَيَكُونُ عَلَامَةً لِلْجَزْمِ فِي الْفِعْلِ الْمُضَارِعِ الصَّحِيحِ الْآخِرِ"],
    ["fiil_mudhari_mutal", "marfu", "muqaddarah", "Dhammah Muqaddarah", "الضمة المقدرة", "taqdiri_tsiqal", ["taqdiri"], alfiyahVerseRef(49), "Fi'il mudhari' mu'tal akhir saat rafa' menggunakan Dhammah muqaddarah (tsiqal pada Wawu/Ya', ta'adzdzur pada Alif).", "وَأَيُّ فِعْلٍ آخِرٌ مِنْهُ أَلِفْ ... أَوْ وَاوٌ أَوْ يَاءٌ فَمُعْتَلًّا عُرِفْ"],
    ["fiil_mudhari_mutal", "manshub", "ashliyyah", "Fathah (Zhahirah pada Wawu/Ya')", "الفتحة", "lafzhi", [], alfiyahVerseRef(50), "Fi'il mudhari' mu'tal Wawu/Ya' menampakkan Fathah saat nashab karena ringan; jika berakhiran Alif tetap taqdiri.", "فَالْأَلِفَ انْوِ فِيهِ غَيْرَ الْجَزْمِ ... وَأَبْدِ نَصْبَ مَا كَيَدْعُو يَرْمِي"],
    ["fiil_mudhari_mutal", "majzum", "fariyyah", "Hadzf Harf 'Illah", "حذف حرف العلة", "lafzhi", ["fariyyah"], alfiyahVerseRef(51), "Fi'il mudhari' mu'tal akhir dijazmkan dengan membuang huruf 'illat (Alif/Wawu/Ya') di akhir kata.", "وَالرَّفْعَ فِيهِمَا انْوِ وَاحْذِفْ جَازِمَا ... ثَلَاثَهُنَّ تَقْضِ حُكْمًا لَازِمَا"],
    ["afalul_khamsah", "marfu", "fariyyah", "Tsubutun Nun", "ثبوت النون", "lafzhi", ["fariyyah"], alfiyahVerseRef(44), "Af'alul khamsah dirafa'kan dengan tetapnya huruf Nun (Tsubutun Nun).", "وَاجْعَلْ لِنَحْوِ يَفْعَلَانِ النُّونَا ... رَفْعًا وَتَدْعِينَ وَتَسْأَلُونَا"],
    ["afalul_khamsah", "manshub", "fariyyah", "Hadzfun Nun", "حذف النون", "lafzhi", ["fariyyah"], alfiyahVerseRef(45), "Af'alul khamsah dinashabkan dengan membuang huruf Nun (Hadzfun Nun).", "وَحَذْفُهَا لِلْجَزْمِ وَالنَّصْبِ سِمَهْ ... كَلَمْ تَكُونِي لِتَرُومِي مَظْلَمَهْ"],
    ["afalul_khamsah", "majzum", "fariyyah", "Hadzfun Nun", "حذف النون", "lafzhi", ["fariyyah"], alfiyahVerseRef(45), "Af'alul khamsah dijazmkan dengan membuang huruf Nun (Hadzfun Nun).", "وَحَذْفُهَا لِلْجَزْمِ وَالنَّصْبِ سِمَهْ ... كَلَمْ تَكُونِي لِتَرُومِي مَظْلَمَهْ"],
  ];

  it.each(tableEntries)(
    "(%s, %s) gives the table's entry",
    (type, state, sign_type, sign, sign_ar, manifestation, badges, matan_ref, reason, matan_quote) => {
      expect(resolveIrabSign(type, state)).toEqual({
        sign_type,
        sign,
        sign_ar,
        manifestation,
        reason,
        matan_ref,
        matan_quote,
        badges,
      });
    },
  );

  // A word in a position is mahalli; one without has no place in i'rab. Each cites the Alfiyah's
  // line on why its own class is indeclinable: nouns 15, past and imperative verbs 19, particles 21.
  it.each([
    ["mabni_dhamir", "majrur", "mahalli", "dan menempati posisi Jar (Majrur).", ["mahalli"], 15, nounBina],
    ["harf_amil", "marfu", "mahalli", "dan menempati posisi Rafa' (Marfu').", ["mahalli"], 21, particleBina],
    ["mufrad", "manshub", "mahalli", "dan menempati posisi Nashab (Manshub).", ["mahalli"], 15, nounBina],
    ["fiil_madhi", "marfu", "mahalli", "dan menempati posisi Rafa' (Marfu').", ["mahalli"], 19, verbBina],
    ["fiil_madhi", undefined, "la_mahalla", "dan tidak berubah harakat akhirnya.", [], 19, verbBina],
    ["fiil_amr", undefined, "la_mahalla", "dan tidak berubah harakat akhirnya.", [], 19, verbBina],
    ["harf_ghairu_amil", undefined, "la_mahalla", "dan tidak berubah harakat akhirnya.", [], 21, particleBina],
    ["mufrad", undefined, "la_mahalla", "dan tidak berubah harakat akhirnya.", [], 15, nounBina],
  ] as const)(
    "takes the indeclinable branch for (%s, mabni, %s), table or not",
    (type, mahal, sign_type, ending, badges, verse, matan_quote) => {
      expect(resolveIrabSign(type, "mabni", mahal)).toEqual({
        sign_type,
        sign: "Mabni (Tetap)",
        sign_ar: "مبني لا يتغير آخره",
        manifestation: "mahalli",
        reason: `Kalimat berhukum mabni sehingga akhirnya tetap, ${ending}`,
        matan_ref: `Alfiyah Ibnu Malik — Bait ${verse}`,
        matan_quote,
        badges,
      });
    },
  );

  it.each([
    ["mufrad", "majzum", "Bentuk Isim Mufrad berstatus mabni pada posisi majzum."],
    ["afalul_khamsah", "majrur", "Bentuk Af'alul Khamsah berstatus mabni pada posisi majrur."],
    ["harf_amil", "marfu", "Bentuk Harf 'Amil berstatus mabni pada posisi marfu."],
    ["fiil_madhi", "marfu", "Bentuk Fi'il Madhi berstatus mabni pada posisi marfu."],
    ["mabni_zarf", "manshub", "Bentuk Zharaf Mabni berstatus mabni pada posisi manshub."],
  ] as const)("falls back for (%s, %s), where no table has an entry", (type, state, reason) => {
    expect(resolveIrabSign(type, state, "manshub")).toEqual({
      sign_type: "mahalli",
      sign: "Mabni / Mahalli",
      sign_ar: "في محل إعراب",
      manifestation: "mahalli",
      reason,
      matan_ref: "Al-Ajurrumiyyah — Bab Al-I’rab",
      matan_quote: fallbackQuote,
      badges: ["mahalli"],
    });
  });

  it("names a category or position from outside the tables by its raw key instead of failing", () => {
    expect(resolveIrabSign("kata_asing" as MorphologyTypeKey, "marfu").reason).toBe(
      "Bentuk kata_asing berstatus mabni pada posisi marfu.",
    );
    expect(resolveIrabSign("mabni_dhamir", "mabni", "posisi_asing" as IrabStateId).reason).toBe(
      "Kalimat berhukum mabni sehingga akhirnya tetap, dan menempati posisi posisi_asing.",
    );
  });

  it("hands out the shared, frozen entry of a table and a fresh record otherwise", () => {
    const singular = resolveIrabSign("mufrad", "marfu");
    expect(resolveIrabSign("jamak_taksir", "marfu")).toBe(singular);
    expect(singular).toBe(mufradSigns.marfu);
    expect(Object.isFrozen(singular) && Object.isFrozen(singular.badges)).toBe(true);
    expect(resolveIrabSign("mabni_dhamir", "mabni", "majrur")).not.toBe(resolveIrabSign("mabni_dhamir", "mabni", "majrur"));
  });

  it("names the Alfiyah's author in its references and credits the munasabah phrase to no book", () => {
    expect(alfiyahVerseRef(35)).toBe("Alfiyah Ibnu Malik — Bait 35");
    expect(resolveIrabSign("mudhaf_ya_mutakallim", "majrur").matan_ref).toBe(jointRef);
  });
});
