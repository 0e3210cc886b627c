import { alfiyahVerseRef, mudhafYaMutakallimRef } from "./classicalSources";
import type { IrabSign, IrabStateId, MorphologyTypeKey } from "./types";

/** The sign of each state in one declinable category; a table never has "mabni". */
export type SignTable = Readonly<Partial<Record<IrabStateId, IrabSign>>>;

// Entries are shared between categories and handed out as they are, so they are frozen.
function entry(sign: IrabSign): IrabSign {
  Object.freeze(sign.badges);
  return Object.freeze(sign);
}

function table(entries: SignTable): SignTable {
  return Object.freeze(entries);
}

// The chapter on the signs of i'rab, where every sign of every state is listed.
const ajurrumiyyahRafa = "Al-Ajurrumiyyah — Bab Ma’rifat ‘Alamatil I’rab";
const ajurrumiyyahRafaQuote =
  "فَأَمَّا الضَّمَّةُ فَتَكُونُ عَلَامَةً لِلرَّفْعِ فِي أَرْبَعَةِ مَوَاضِعَ: فِي الِاسْمِ الْمُفْرَدِ، وَجَمْعِ التَّكْسِيرِ...";
const ajurrumiyyahNashb = "Al-Ajurrumiyyah — Bab ‘Alamatun Nashb";
const ajurrumiyyahNashbQuote =
  "فَأَمَّا الْفَتْحَةُ فَتَكُونُ عَلَامَةً لِلنَّصْبِ فِي ثَلَاثَةِ مَوَاضِعَ: فِي الِاسْمِ الْمُفْرَدِ، وَجَمْعِ التَّكْسِيرِ...";
const ajurrumiyyahKhafdh = "Al-Ajurrumiyyah — Bab ‘Alamatul Khafdh";
const ajurrumiyyahKhafdhQuote =
  "فَأَمَّا الْكَسْرَةُ فَتَكُونُ عَلَامَةً لِلْخَفْضِ فِي ثَلَاثَةِ مَوَاضِعَ: فِي الِاسْمِ الْمُفْرَدِ الْمُنْصَرِفِ...";
const ajurrumiyyahAfal = "Al-Ajurrumiyyah — Bab Al-Af’al";

const mutsannaQuote = "وَتَخْلُفُ الْيَا فِي جَمِيعِهَا الْأَلِفْ ... جَرًّا وَنَصْبًا بَعْدَ فَتْحٍ قَدْ أُلِفْ";
const jamakMudzakkarQuote = "وَارْفَعْ بِوَاوٍ وَبِيَا اجْرُرْ وَانْصِبِ ... سَالِمَ جَمْعِ عَامِرٍ وَمُذْنِبِ";
const asmaulKhamsahQuote = "وَارْفَعْ بِوَاوٍ وَانْصِبَنَّ بِالْأَلِفْ ... وَاجْرُرْ بِيَاءٍ مَا مِنَ الْأَسْمَا أَصِفْ";
const maqshurQuote = "فَالْأَوَّلُ الْإِعْرَابُ فِيهِ قُدِّرَا ... جَمِيعُهُ وَهْوَ الَّذِي قَدْ قُصِرَا";
const manqushQuote = "وَالثَّانِ مَنْقُوصٌ وَنَصْبُهُ ظَهَرْ ... وَرَفْعُهُ يُنْوَى كَذَا أَيْضًا يُجَرْ";
const munasabahQuote = "مَنَعَ مِنْ ظُهُورِهَا اشْتِغَالُ الْمَحَلِّ بِحَرَكَةِ الْمُنَاسَبَةِ";
const hadzfunNunQuote = "وَحَذْفُهَا لِلْجَزْمِ وَالنَّصْبِ سِمَهْ ... كَلَمْ تَكُونِي لِتَرُومِي مَظْلَمَهْ";

const mufradMarfu = entry({
  sign_type: "ashliyyah",
  sign: "Dhammah",
  sign_ar: "الضمة الظاهرة",
  manifestation: "lafzhi",
  reason: "Tanda asli rafa' pada isim mufrad/jamak taksir adalah Dhammah zhahirah.",
  matan_ref: ajurrumiyyahRafa,
  matan_quote: ajurrumiyyahRafaQuote,
  badges: [],
});

const mufradManshub = entry({
  sign_type: "ashliyyah",
  sign: "Fathah",
  sign_ar: "الفتحة الظاهرة",
  manifestation: "lafzhi",
  reason: "Tanda asli nashab pada isim mufrad/jamak taksir adalah Fathah zhahirah.",
  matan_ref: ajurrumiyyahNashb,
  matan_quote: ajurrumiyyahNashbQuote,
  badges: [],
});

const mufradMajrur = entry({
  sign_type: "ashliyyah",
  sign: "Kasrah",
  sign_ar: "الكسرة الظاهرة",
  manifestation: "lafzhi",
  reason: "Tanda asli jar pada isim mufrad/jamak taksir munsharif adalah Kasrah zhahirah.",
  matan_ref: ajurrumiyyahKhafdh,
  matan_quote: ajurrumiyyahKhafdhQuote,
  badges: [],
});

export const mufradSigns = table({ marfu: mufradMarfu, manshub: mufradManshub, majrur: mufradMajrur });

export const mutsannaSigns = table({
  marfu: entry({
    sign_type: "fariyyah",
    sign: "Alif",
    sign_ar: "الألف",
    manifestation: "lafzhi",
    reason: "Mutsanna dirafa'kan dengan huruf Alif sebagai pengganti Dhammah.",
    matan_ref: alfiyahVerseRef(32),
    matan_quote: "بِالْأَلِفِ ارْفَعِ الْمُثَنَّى وَكِلَا ... إِذَا بِمُضْمَرٍ مُضَافًا وُصِلَا",
    badges: ["fariyyah"],
  }),
  manshub: entry({
    sign_type: "fariyyah",
    sign: "Ya' (Fathah sebelumnya)",
    sign_ar: "الياء المفتوح ما قبلها",
    manifestation: "lafzhi",
    reason: "Mutsanna dinashabkan dengan huruf Ya' yang difathahkan huruf sebelumnya.",
    matan_ref: alfiyahVerseRef(34),
    matan_quote: mutsannaQuote,
    badges: ["fariyyah"],
  }),
  majrur: entry({
    sign_type: "fariyyah",
    sign: "Ya' (Fathah sebelumnya)",
    sign_ar: "الياء المفتوح ما قبلها",
    manifestation: "lafzhi",
    reason: "Mutsanna dijarkan dengan huruf Ya' yang difathahkan huruf sebelumnya.",
    matan_ref: alfiyahVerseRef(34),
    matan_quote: mutsannaQuote,
    badges: ["fariyyah"],
  }),
});

export const jamakMudzakkarSalimSigns = table({
  marfu: entry({
    sign_type: "fariyyah",
    sign: "Wawu",
    sign_ar: "الواو",
    manifestation: "lafzhi",
    reason: "Jamak mudzakkar salim dirafa'kan dengan huruf Wawu sebagai pengganti Dhammah.",
    matan_ref: alfiyahVerseRef(35),
    matan_quote: jamakMudzakkarQuote,
    badges: ["fariyyah"],
  }),
  manshub: entry({
    sign_type: "fariyyah",
    sign: "Ya' (Kasrah sebelumnya)",
    sign_ar: "الياء المكسور ما قبلها",
    manifestation: "lafzhi",
    reason: "Jamak mudzakkar salim dinashabkan dengan huruf Ya' sebagai pengganti Fathah.",
    matan_ref: alfiyahVerseRef(35),
    matan_quote: jamakMudzakkarQuote,
    badges: ["fariyyah"],
  }),
  majrur: entry({
    sign_type: "fariyyah",
    sign: "Ya' (Kasrah sebelumnya)",
    sign_ar: "الياء المكسور ما قبلها",
    manifestation: "lafzhi",
    reason: "Jamak mudzakkar salim dijarkan dengan huruf Ya' sebagai pengganti Kasrah.",
    matan_ref: alfiyahVerseRef(35),
    matan_quote: jamakMudzakkarQuote,
    badges: ["fariyyah"],
  }),
});

// Rafa' and jar of the sound feminine plural are the singular's signs with their own reason.
export const jamakMuannatsSalimSigns = table({
  marfu: entry({ ...mufradMarfu, reason: "Jamak mu'annats salim dirafa'kan dengan Dhammah zhahirah." }),
  manshub: entry({
    sign_type: "fariyyah",
    sign: "Kasrah (Pengganti Fathah)",
    sign_ar: "الكسرة نيابة عن الفتحة",
    manifestation: "lafzhi",
    reason: "Jamak mu'annats salim dinashabkan dengan Kasrah sebagai tanda far'iyyah pengganti Fathah.",
    matan_ref: alfiyahVerseRef(41),
    matan_quote: "وَمَا بِتَا وَأَلِفٍ قَدْ جُمِعَا ... يُكْسَرُ فِي الْجَرِّ وَفِي النَّصْبِ مَعَا",
    badges: ["fariyyah"],
  }),
  majrur: entry({ ...mufradMajrur, reason: "Jamak mu'annats salim dijarkan dengan Kasrah zhahirah." }),
});

export const asmaulKhamsahSigns = table({
  marfu: entry({
    sign_type: "fariyyah",
    sign: "Wawu",
    sign_ar: "الواو",
    manifestation: "lafzhi",
    reason: "Asma'ul khamsah dirafa'kan dengan Wawu sebagai pengganti Dhammah karena memenuhi syarat mudhaf.",
    matan_ref: alfiyahVerseRef(27),
    matan_quote: asmaulKhamsahQuote,
    badges: ["fariyyah"],
  }),
  manshub: entry({
    sign_type: "fariyyah",
    sign: "Alif",
    sign_ar: "الألف",
    manifestation: "lafzhi",
    reason: "Asma'ul khamsah dinashabkan dengan Alif sebagai pengganti Fathah.",
    matan_ref: alfiyahVerseRef(27),
    matan_quote: asmaulKhamsahQuote,
    badges: ["fariyyah"],
  }),
  majrur: entry({
    sign_type: "fariyyah",
    sign: "Ya'",
    sign_ar: "الياء",
    manifestation: "lafzhi",
    reason: "Asma'ul khamsah dijarkan dengan Ya' sebagai pengganti Kasrah.",
    matan_ref: alfiyahVerseRef(27),
    matan_quote: asmaulKhamsahQuote,
    badges: ["fariyyah"],
  }),
});

// Rafa' and nashab of the diptote are the singular's signs with their own reason and badge.
export const mamnuMinashSharfSigns = table({
  marfu: entry({
    ...mufradMarfu,
    reason: "Isim mamnu' minash sharf tetap dirafa'kan dengan Dhammah (tanpa tanwin).",
    badges: ["mamnu_minash_sharf"],
  }),
  manshub: entry({
    ...mufradManshub,
    reason: "Isim mamnu' minash sharf tetap dinashabkan dengan Fathah (tanpa tanwin).",
    badges: ["mamnu_minash_sharf"],
  }),
  majrur: entry({
    sign_type: "fariyyah",
    sign: "Fathah (Pengganti Kasrah)",
    sign_ar: "الفتحة نيابة عن الكسرة",
    manifestation: "lafzhi",
    reason:
      "Isim mamnu' minash sharf dijarkan dengan Fathah pengganti Kasrah selama tidak beralif-lam atau mudhaf.",
    matan_ref: alfiyahVerseRef(43),
    matan_quote: "وَجُرَّ بِالْفَتْحَةِ مَا لَا يَنْصَرِفْ ... مَا لَمْ يُضَفْ أَوْ يَكُ بَعْدَ أَلْ رَدِفْ",
    badges: ["mamnu_minash_sharf", "fariyyah"],
  }),
});

export const isimMaqshurSigns = table({
  marfu: entry({
    sign_type: "muqaddarah",
    sign: "Dhammah Muqaddarah",
    sign_ar: "الضمة المقدرة",
    manifestation: "taqdiri_taadzdzur",
    reason: "Dhammah dikira-kirakan pada Alif lazimah karena ta'adzdzur (mustahil berharakat).",
    matan_ref: alfiyahVerseRef(47),
    matan_quote: maqshurQuote,
    badges: ["taqdiri"],
  }),
  manshub: entry({
    sign_type: "muqaddarah",
    sign: "Fathah Muqaddarah",
    sign_ar: "الفتحة المقدرة",
    manifestation: "taqdiri_taadzdzur",
    reason: "Fathah dikira-kirakan pada Alif lazimah karena ta'adzdzur (mustahil menerima harakat).",
    matan_ref: alfiyahVerseRef(47),
    matan_quote: maqshurQuote,
    badges: ["taqdiri"],
  }),
  majrur: entry({
    sign_type: "muqaddarah",
    sign: "Kasrah Muqaddarah",
    sign_ar: "الكسرة المقدرة",
    manifestation: "taqdiri_taadzdzur",
    reason: "Kasrah dikira-kirakan pada Alif lazimah karena ta'adzdzur.",
    matan_ref: alfiyahVerseRef(47),
    matan_quote: maqshurQuote,
    badges: ["taqdiri"],
  }),
});

export const isimManqushSigns = table({
  marfu: entry({
    sign_type: "muqaddarah",
    sign: "Dhammah Muqaddarah",
    sign_ar: "الضمة المقدرة",
    manifestation: "taqdiri_tsiqal",
    reason: "Dhammah dikira-kirakan pada Ya' lazimah karena tsiqal (berat diucapkan).",
    matan_ref: alfiyahVerseRef(48),
    matan_quote: manqushQuote,
    badges: ["taqdiri"],
  }),
  manshub: entry({
    sign_type: "ashliyyah",
    sign: "Fathah Zhahirah",
    sign_ar: "الفتحة الظاهرة",
    manifestation: "lafzhi",
    reason:
      "Pengecualian penting: Isim Manqush saat nashab menampakkan Fathah secara lafaz karena ringan diucapkan!",
    matan_ref: alfiyahVerseRef(48),
    matan_quote: manqushQuote,
    badges: [],
  }),
  majrur: entry({
    sign_type: "muqaddarah",
    sign: "Kasrah Muqaddarah",
    sign_ar: "الكسرة المقدرة",
    manifestation: "taqdiri_tsiqal",
    reason: "Kasrah dikira-kirakan pada Ya' lazimah karena tsiqal (berat diucapkan).",
    matan_ref: alfiyahVerseRef(48),
    matan_quote: manqushQuote,
    badges: ["taqdiri"],
  }),
});

export const mudhafYaMutakallimSigns = table({
  marfu: entry({
    sign_type: "muqaddarah",
    sign: "Dhammah Muqaddarah",
    sign_ar: "الضمة المقدرة",
    manifestation: "taqdiri_munasabah",
    reason:
      "Dhammah dikira-kirakan sebelum Ya' Mutakallim karena tempat harakat disibukkan oleh kasrah munasabah.",
    matan_ref: mudhafYaMutakallimRef,
    matan_quote: munasabahQuote,
    badges: ["taqdiri"],
  }),
  manshub: entry({
    sign_type: "muqaddarah",
    sign: "Fathah Muqaddarah",
    sign_ar: "الفتحة المقدرة",
    manifestation: "taqdiri_munasabah",
    reason: "Fathah dikira-kirakan sebelum Ya' Mutakallim karena isytighal al-mahal bi harakatil munasabah.",
    matan_ref: mudhafYaMutakallimRef,
    matan_quote: munasabahQuote,
    badges: ["taqdiri"],
  }),
  majrur: entry({
    sign_type: "muqaddarah",
    sign: "Kasrah Muqaddarah",
    sign_ar: "الكسرة المقدرة",
    manifestation: "taqdiri_munasabah",
    reason: "Kasrah i'rab dikira-kirakan (tersembunyi di bawah kasrah munasabah milik Ya' Mutakallim).",
    matan_ref: mudhafYaMutakallimRef,
    matan_quote: munasabahQuote,
    badges: ["taqdiri"],
  }),
});

export const fiilMudhariShahihSigns = table({
  marfu: entry({
    sign_type: "ashliyyah",
    sign: "Dhammah",
    sign_ar: "الضمة الظاهرة",
    manifestation: "lafzhi",
    reason: "Fi'il mudhari' shahihul akhir dirafa'kan dengan Dhammah karena kosong dari 'amil nashab dan jazm.",
    matan_ref: alfiyahVerseRef(676),
    matan_quote: "ارْفَعْ مُضَارِعًا إِذَا يُجَرَّدُ ... مِنْ نَاصِبٍ وَجَازِمٍ كَتَسْعَدُ",
    badges: [],
  }),
  manshub: entry({
    sign_type: "ashliyyah",
    sign: "Fathah",
    sign_ar: "الفتحة الظاهرة",
    manifestation: "lafzhi",
    reason: "Fi'il mudhari' shahihul akhir dinashabkan dengan Fathah zhahirah.",
    matan_ref: ajurrumiyyahAfal,
    matan_quote: "فَالنَّوَاصِبُ عَشَرَةٌ وَهِيَ: أَنْ وَلَنْ وَإِذَنْ وَكَيْ...",
    badges: [],
  }),
  majzum: entry({
    sign_type: "ashliyyah",
    sign: "Sukun",
    sign_ar: "السكون",
    manifestation: "lafzhi",
    reason: "Fi'il mudhari' shahihul akhir dijazmkan dengan Sukun.",
    // The sukun as the sign of jazm is taught among the signs of i'rab, not in the chapter on verbs.
    matan_ref: ajurrumiyyahRafa,
    matan_quote: "فَأَمَّا السُّكُونُ فَيَكُونُ عَلَامَةً لِلْجَزْمِ فِي الْفِعْلِ الْمُضَارِعِ الصَّحِيحِ الْآخِرِ",
    badges: [],
  }),
});

export const fiilMudhariMutalSigns = table({
  marfu: entry({
    sign_type: "muqaddarah",
    sign: "Dhammah Muqaddarah",
    sign_ar: "الضمة المقدرة",
    manifestation: "taqdiri_tsiqal",
    reason:
      "Fi'il mudhari' mu'tal akhir saat rafa' menggunakan Dhammah muqaddarah (tsiqal pada Wawu/Ya', ta'adzdzur pada Alif).",
    matan_ref: alfiyahVerseRef(49),
    matan_quote: "وَأَيُّ فِعْلٍ آخِرٌ مِنْهُ أَلِفْ ... أَوْ وَاوٌ أَوْ يَاءٌ فَمُعْتَلًّا عُرِفْ",
    badges: ["taqdiri"],
  }),
  manshub: entry({
    sign_type: "ashliyyah",
    sign: "Fathah (Zhahirah pada Wawu/Ya')",
    sign_ar: "الفتحة",
    manifestation: "lafzhi",
    reason:
      "Fi'il mudhari' mu'tal Wawu/Ya' menampakkan Fathah saat nashab karena ringan; jika berakhiran Alif tetap taqdiri.",
    matan_ref: alfiyahVerseRef(50),
    matan_quote: "فَالْأَلِفَ انْوِ فِيهِ غَيْرَ الْجَزْمِ ... وَأَبْدِ نَصْبَ مَا كَيَدْعُو يَرْمِي",
    badges: [],
  }),
  majzum: entry({
    sign_type: "fariyyah",
    sign: "Hadzf Harf 'Illah",
    sign_ar: "حذف حرف العلة",
    manifestation: "lafzhi",
    reason:
      "Fi'il mudhari' mu'tal akhir dijazmkan dengan membuang huruf 'illat (Alif/Wawu/Ya') di akhir kata.",
    matan_ref: alfiyahVerseRef(51),
    matan_quote: "وَالرَّفْعَ فِيهِمَا انْوِ وَاحْذِفْ جَازِمَا ... ثَلَاثَهُنَّ تَقْضِ حُكْمًا لَازِمَا",
    badges: ["fariyyah"],
  }),
});

export const afalulKhamsahSigns = table({
  marfu: entry({
    sign_type: "fariyyah",
    sign: "Tsubutun Nun",
    sign_ar: "ثبوت النون",
    manifestation: "lafzhi",
    reason: "Af'alul khamsah dirafa'kan dengan tetapnya huruf Nun (Tsubutun Nun).",
    matan_ref: alfiyahVerseRef(44),
    matan_quote: "وَاجْعَلْ لِنَحْوِ يَفْعَلَانِ النُّونَا ... رَفْعًا وَتَدْعِينَ وَتَسْأَلُونَا",
    badges: ["fariyyah"],
  }),
  manshub: entry({
    sign_type: "fariyyah",
    sign: "Hadzfun Nun",
    sign_ar: "حذف النون",
    manifestation: "lafzhi",
    reason: "Af'alul khamsah dinashabkan dengan membuang huruf Nun (Hadzfun Nun).",
    matan_ref: alfiyahVerseRef(45),
    matan_quote: hadzfunNunQuote,
    badges: ["fariyyah"],
  }),
  majzum: entry({
    sign_type: "fariyyah",
    sign: "Hadzfun Nun",
    sign_ar: "حذف النون",
    manifestation: "lafzhi",
    reason: "Af'alul khamsah dijazmkan dengan membuang huruf Nun (Hadzfun Nun).",
    matan_ref: alfiyahVerseRef(45),
    matan_quote: hadzfunNunQuote,
    badges: ["fariyyah"],
  }),
});

/** The 13 declinable categories and their tables; the singular and the broken plural share one. */
export const signTablesByMorphology: Readonly<Partial<Record<MorphologyTypeKey, SignTable>>> = Object.freeze({
  mufrad: mufradSigns,
  mutsanna: mutsannaSigns,
  jamak_mudzakkar_salim: jamakMudzakkarSalimSigns,
  jamak_muannats_salim: jamakMuannatsSalimSigns,
  jamak_taksir: mufradSigns,
  asmaul_khamsah: asmaulKhamsahSigns,
  isim_maqshur: isimMaqshurSigns,
  isim_manqush: isimManqushSigns,
  mudhaf_ya_mutakallim: mudhafYaMutakallimSigns,
  mamnu_minash_sharf: mamnuMinashSharfSigns,
  fiil_mudhari_shahih: fiilMudhariShahihSigns,
  fiil_mudhari_mutal: fiilMudhariMutalSigns,
  afalul_khamsah: afalulKhamsahSigns,
});
