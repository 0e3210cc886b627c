import type { KitabRef, TajwidCategoryId } from "./types";

/** Values the explanation templates insert; a template reads only the ones it names. */
export interface ExplanationFill {
  /** The cluster's base character. */
  readonly letter: string;
  /** The word the rule was found in, as written. */
  readonly word: string;
  /** The base of the letter the rule looked at next. */
  readonly following: string;
  /** The word of that following letter. */
  readonly nextWord: string;
  /** The word alone when the following letter is in it, else the word, a space and the next word. */
  readonly pair: string;
  /** "Nun sukun" or "Tanwin". */
  readonly opener: string;
  /** The shadda clause of a doubled qalqalah letter, or "". */
  readonly akbar: string;
}

/** One outcome of a rule test: everything of a match but where it was found. */
export interface TajwidRule {
  /** The number of the test that names it, in the order the tests run (1–26); a test may name several. */
  readonly site: number;
  readonly ruleName: string;
  readonly ruleNameAr: string;
  readonly category: TajwidCategoryId;
  readonly harakatCount: string;
  readonly kitabRef: KitabRef;
  readonly explain: (f: ExplanationFill) => string;
}

function ref(bookId: string, chapterId: string, label: string): KitabRef {
  return { bookId, chapterId, label };
}

/** The 39 outcomes of the 26 tests; "Iqlab" is named by two of them. */
export const tajwidRules = {
  sifrMustadir: {
    site: 1,
    ruleName: "Sifr Mustadir (Huruf Tidak Dibaca)",
    ruleNameAr: "الصفر المستدير",
    category: "tafkhim_tarqiq",
    harakatCount: "Tidak dilafalkan",
    kitabRef: ref("al-mufid-tajwid", "mf-bab-3-rasm-uthmani", "Al-Mufid Bab 3 (Tanda Rasm Uthmani)"),
    explain: (f) =>
      `Lingkaran bulat kecil (۟) di atas huruf "${f.letter}" menandakan huruf tersebut hanya tertulis dalam Rasm Uthmani namun tidak dibaca baik saat washal maupun waqaf.`,
  },
  sifrMustathil: {
    site: 2,
    ruleName: "Sifr Mustathil (Alif Dibaca Saat Waqaf)",
    ruleNameAr: "الصفر المستطيل",
    category: "tafkhim_tarqiq",
    harakatCount: "Gugur saat washal · 2 harakat saat waqaf",
    kitabRef: ref("al-mufid-tajwid", "mf-bab-3-rasm-uthmani", "Al-Mufid Bab 3 (Sifr Mustathil)"),
    explain: (f) =>
      `Bulatan lonjong tegak (۠) di atas Alif pada "${f.word}" menandakan Alif tidak dibaca panjang jika disambung (washal), namun dibaca panjang 2 harakat jika berhenti (waqaf).`,
  },
  wauRasm: {
    site: 1,
    ruleName: "Wau Rasm (Tidak Dibaca)",
    ruleNameAr: "رسم الألف واوا",
    category: "tafkhim_tarqiq",
    harakatCount: "Tidak dilafalkan",
    kitabRef: ref("al-mufid-tajwid", "mf-bab-3-rasm-uthmani", "Al-Mufid Bab 3 (Rasm Uthmani)"),
    explain: (f) =>
      `Huruf Wau pada "${f.word}" hanya tertulis dalam Rasm Uthmani sebagai ganti Alif dan tidak dibaca, baik saat washal maupun waqaf; yang dibaca panjang adalah Alif kecil (ٰ) di atasnya.`,
  },
  lamJalalahTarqiq: {
    site: 3,
    ruleName: "Lam Jalalah Tarqiq (Tipis)",
    ruleNameAr: "ترقيق لام الجلالة",
    category: "tafkhim_tarqiq",
    harakatCount: "Dibaca tipis (Tarqiq)",
    kitabRef: ref("muqaddimah-jazariyyah", "jz-bab-4-tafkhim-ra", "Al-Jazariyyah Bab 4 (Tafkhim & Tarqiq)"),
    explain: (f) =>
      `Lam pada Lafzhul Jalalah "${f.word}" didahului harakat Kasrah, maka wajib dibaca tipis (Tarqiq).`,
  },
  lamJalalahTafkhim: {
    site: 3,
    ruleName: "Lam Jalalah Tafkhim (Tebal)",
    ruleNameAr: "تفخيم لام الجلالة",
    category: "tafkhim_tarqiq",
    harakatCount: "Dibaca tebal (Tafkhim)",
    kitabRef: ref("muqaddimah-jazariyyah", "jz-bab-4-tafkhim-ra", "Al-Jazariyyah Bab 4 (Tafkhim & Tarqiq)"),
    explain: (f) =>
      `Lam pada Lafzhul Jalalah "${f.word}" didahului Fathah/Dhammah atau berada di awal bacaan, maka dibaca tebal (Tafkhim).`,
  },
  alifLamQamariyyah: {
    site: 4,
    ruleName: "Alif Lam Qamariyyah (Idzhar Qamari)",
    ruleNameAr: "ال القمرية",
    category: "lam_tarif",
    harakatCount: "Lam sukun dibaca jelas",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-3-lam-al", "Tuhfatul Athfal Bab 3 (Lam Al)"),
    explain: (f) =>
      `Lam Ta’rif bertanda sukun bertemu huruf Qamariyyah "${f.following}" pada "${f.word}", sehingga bunyi Lam terbaca jelas.`,
  },
  alifLamSyamsiyyah: {
    site: 5,
    ruleName: "Alif Lam Syamsiyyah (Idgham Syamsi)",
    ruleNameAr: "ال الشمسية",
    category: "lam_tarif",
    harakatCount: "Lam melebur ke huruf bertasydid",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-3-lam-al", "Tuhfatul Athfal Bab 3 (Lam Al)"),
    explain: (f) =>
      `Lam Ta’rif tidak berharakat dan langsung melebur (idgham) ke huruf Syamsiyyah "${f.following}" yang bertasydid pada "${f.word}".`,
  },
  ghunnahNun: {
    site: 6,
    ruleName: "Ghunnah Musyaddadah (Nun Tasydid)",
    ruleNameAr: "غنة مشددة",
    category: "ghunnah",
    harakatCount: "Dengung 2 harakat",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-2-ghunnah-mim", "Tuhfatul Athfal Bab 2 (Ghunnah)"),
    explain: (f) =>
      `Huruf "${f.letter}ّ" bertasydid pada kata "${f.word}" wajib dibaca dengan dengung (ghunnah) sempurna sepanjang 2 harakat.`,
  },
  ghunnahMim: {
    site: 6,
    ruleName: "Ghunnah Musyaddadah (Mim Tasydid)",
    ruleNameAr: "غنة مشددة",
    category: "ghunnah",
    harakatCount: "Dengung 2 harakat",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-2-ghunnah-mim", "Tuhfatul Athfal Bab 2 (Ghunnah)"),
    explain: (f) =>
      `Huruf "${f.letter}ّ" bertasydid pada kata "${f.word}" wajib dibaca dengan dengung (ghunnah) sempurna sepanjang 2 harakat.`,
  },
  madIwadh: {
    site: 7,
    ruleName: "Mad ‘Iwadh (Waqaf Tanwin Fathah)",
    ruleNameAr: "مد عوض",
    category: "mad_ringan",
    harakatCount: "2 harakat (saat waqaf)",
    kitabRef: ref("hidayatul-mustafid", "hm-bab-4-waqaf-tilawah", "Hidayatul Mustafid Bab 4 (Waqaf & Mad ‘Iwadh)"),
    explain: (f) =>
      `Tanwin fathatain pada akhir ayat "${f.word}" diganti menjadi bacaan mad 2 harakat (tidak dibaca bunyi "n") apabila berhenti (waqaf).`,
  },
  iqlabMarked: {
    site: 8,
    ruleName: "Iqlab",
    ruleNameAr: "إقلاب",
    category: "iqlab",
    harakatCount: "Dengung 2 harakat (bunyi Mim samar)",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-1-nun-tanwin", "Tuhfatul Athfal Bab 1 (Iqlab)"),
    explain: (f) =>
      `Nun sukun/tanwin bertemu huruf Ba' (ب) pada "${f.pair}", ditandai Mim kecil (ۢ) sehingga dibaca menyerupai Mim samar disertai dengung 2 harakat.`,
  },
  iqlabMarkedWashal: {
    site: 8,
    ruleName: "Iqlab (Saat Washal ke ب)",
    ruleNameAr: "إقلاب",
    category: "iqlab",
    harakatCount: "Dengung 2 harakat (bunyi Mim samar)",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-1-nun-tanwin", "Tuhfatul Athfal Bab 1 (Iqlab)"),
    explain: (f) =>
      `Tanda Mim kecil (ۢ) pada akhir ayat "${f.word}" menandakan hukum Iqlab apabila bacaan disambung (washal) ke Basmalah / huruf Ba' berikutnya.`,
  },
  iqlab: {
    site: 9,
    ruleName: "Iqlab",
    ruleNameAr: "إقلاب",
    category: "iqlab",
    harakatCount: "Dengung 2 harakat (bunyi Mim)",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-1-nun-tanwin", "Tuhfatul Athfal Bab 1 (Iqlab)"),
    explain: (f) =>
      `${f.opener} bertemu huruf Ba’ (ب) pada "${f.pair}", sehingga berubah menjadi bunyi Mim samar dengan dengung 2 harakat.`,
  },
  idzharHalqi: {
    site: 10,
    ruleName: "Idzhar Halqi",
    ruleNameAr: "إظهار حلقي",
    category: "idzhar",
    harakatCount: "Dibaca jelas tanpa dengung",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-1-nun-tanwin", "Tuhfatul Athfal Bab 1 (Idzhar Halqi)"),
    explain: (f) =>
      `${f.opener} bertemu huruf tenggorokan (Halqi) "${f.following}" pada "${f.pair}", wajib dibaca terang dan jelas.`,
  },
  idzharMuthlaq: {
    site: 11,
    ruleName: "Idzhar Muthlaq (Pengecualian Idgham)",
    ruleNameAr: "إظهار مطلق",
    category: "idzhar",
    harakatCount: "Dibaca jelas (tidak diidghamkan)",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-1-nun-tanwin", "Tuhfatul Athfal Bab 1 (Idzhar Muthlaq)"),
    explain: (f) =>
      `Nun sukun bertemu "${f.following}" dalam satu kata ("${f.word}"), sehingga tidak boleh diidghamkan melainkan dibaca jelas (Idzhar Muthlaq).`,
  },
  idghamBighunnah: {
    site: 12,
    ruleName: "Idgham Bighunnah",
    ruleNameAr: "إدغام بغنة",
    category: "idgham_ghunnah",
    harakatCount: "Melebur + dengung 2 harakat",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-1-nun-tanwin", "Tuhfatul Athfal Bab 1 (Idgham Bighunnah)"),
    explain: (f) =>
      `${f.opener} bertemu huruf "${f.following}" pada "${f.pair}", melebur ke huruf berikutnya disertai dengung 2 harakat.`,
  },
  idzharFawatih: {
    site: 12,
    ruleName: "Idzhar (Fawatihus Suwar)",
    ruleNameAr: "إظهار",
    category: "idzhar",
    harakatCount: "Dibaca jelas tanpa dengung",
    kitabRef: ref("hidayatul-mustafid", "hm-bab-3-gharib-hafsh", "Hidayatul Mustafid Bab 3 (Gharib Riwayat Hafsh)"),
    explain: (f) =>
      `Nun sukun di akhir nama huruf "${f.word}" bertemu huruf "${f.following}" pada "${f.pair}"; dalam riwayat Hafsh dibaca jelas (Idzhar), tidak diidghamkan.`,
  },
  idzharSaktah: {
    site: 12,
    ruleName: "Idzhar (Saktah)",
    ruleNameAr: "إظهار مع السكت",
    category: "idzhar",
    harakatCount: "Saktah sejenak, Nun dibaca jelas",
    kitabRef: ref("hidayatul-mustafid", "hm-bab-3-gharib-hafsh", "Hidayatul Mustafid Bab 3 (Saktah)"),
    explain: (f) =>
      `Pada "${f.pair}" riwayat Hafsh membaca Saktah (berhenti sejenak tanpa mengambil napas) sesudah Nun sukun, sehingga Nun dibaca jelas dan tidak diidghamkan ke huruf "${f.following}".`,
  },
  idghamBilaghunnah: {
    site: 13,
    ruleName: "Idgham Bilaghunnah",
    ruleNameAr: "إدغام بلا غنة",
    category: "idgham_bila",
    harakatCount: "Melebur penuh tanpa dengung",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-1-nun-tanwin", "Tuhfatul Athfal Bab 1 (Idgham Bilaghunnah)"),
    explain: (f) =>
      `${f.opener} bertemu huruf "${f.following}" pada "${f.pair}", melebur sempurna tanpa suara dengung.`,
  },
  ikhfaHaqiqi: {
    site: 14,
    ruleName: "Ikhfa Haqiqi",
    ruleNameAr: "إخفاء حقيقي",
    category: "ikhfa",
    harakatCount: "Samar + dengung 2 harakat",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-1-nun-tanwin", "Tuhfatul Athfal Bab 1 (Ikhfa Haqiqi)"),
    explain: (f) =>
      `${f.opener} bertemu huruf Ikhfa "${f.following}" pada "${f.pair}", dibaca samar antara Idzhar dan Idgham disertai dengung 2 harakat.`,
  },
  ikhfaSyafawi: {
    site: 15,
    ruleName: "Ikhfa Syafawi",
    ruleNameAr: "إخفاء شفوي",
    category: "ikhfa",
    harakatCount: "Samar di bibir + dengung 2 harakat",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-2-ghunnah-mim", "Tuhfatul Athfal Bab 2 (Ikhfa Syafawi)"),
    explain: (f) =>
      `Mim sukun bertemu huruf Ba’ (ب) pada "${f.pair}", dibaca samar di bibir disertai dengung 2 harakat.`,
  },
  idghamMimi: {
    site: 16,
    ruleName: "Idgham Mimi (Mutamatsilain)",
    ruleNameAr: "إدغام ميمي",
    category: "idgham_ghunnah",
    harakatCount: "Melebur + dengung 2 harakat",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-2-ghunnah-mim", "Tuhfatul Athfal Bab 2 (Idgham Mimi)"),
    explain: (f) =>
      `Mim sukun bertemu Mim berharakat pada "${f.pair}", melebur menjadi satu Mim bertasydid dengan dengung 2 harakat.`,
  },
  idzharSyafawi: {
    site: 17,
    ruleName: "Idzhar Syafawi",
    ruleNameAr: "إظهار شفوي",
    category: "idzhar",
    harakatCount: "Dibaca jelas dengan bibir tertutup",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-2-ghunnah-mim", "Tuhfatul Athfal Bab 2 (Idzhar Syafawi)"),
    explain: (f) =>
      `Mim sukun bertemu huruf "${f.following}" (selain م dan ب) pada "${f.pair}", dibaca jelas tanpa dengung panjang (terutama lebih ditekankan saat bertemu و atau ف).`,
  },
  qalqalahKubra: {
    site: 18,
    ruleName: "Qalqalah Kubra",
    ruleNameAr: "قلقلة كبرى",
    category: "qalqalah",
    harakatCount: "Pantulan kuat",
    kitabRef: ref("muqaddimah-jazariyyah", "jz-bab-3-shifat-ghair", "Al-Jazariyyah Bab 3 (Qalqalah)"),
    explain: (f) =>
      `Huruf Qalqalah "${f.letter}ْ" bersukun di akhir kata "${f.word}" — memantul lebih kuat terutama jika berhenti (waqaf).`,
  },
  qalqalahShughra: {
    site: 18,
    ruleName: "Qalqalah Shughra",
    ruleNameAr: "قلقلة صغرى",
    category: "qalqalah",
    harakatCount: "Pantulan ringan",
    kitabRef: ref("muqaddimah-jazariyyah", "jz-bab-3-shifat-ghair", "Al-Jazariyyah Bab 3 (Qalqalah)"),
    explain: (f) =>
      `Huruf Qalqalah "${f.letter}ْ" bersukun asli di tengah kata "${f.word}" — dibaca memantul ringan.`,
  },
  qalqalahAkbarWaqaf: {
    site: 19,
    ruleName: "Qalqalah Akbar (Waqaf Tasydid)",
    ruleNameAr: "قلقلة كبرى عند الوقف",
    category: "qalqalah",
    harakatCount: "Pantulan sangat kuat (ditahan sejenak)",
    kitabRef: ref("hidayatul-mustafid", "hm-bab-2-qalqalah-ghunnah", "Hidayatul Mustafid Bab 2 (Qalqalah)"),
    explain: (f) =>
      `Huruf Qalqalah "${f.letter}" di akhir ayat "${f.word}" menjadi sukun saat berhenti (waqaf), sehingga wajib dipantulkan${f.akbar}.`,
  },
  qalqalahKubraWaqaf: {
    site: 19,
    ruleName: "Qalqalah Kubra (Waqaf)",
    ruleNameAr: "قلقلة كبرى عند الوقف",
    category: "qalqalah",
    harakatCount: "Pantulan kuat saat waqaf",
    kitabRef: ref("hidayatul-mustafid", "hm-bab-2-qalqalah-ghunnah", "Hidayatul Mustafid Bab 2 (Qalqalah)"),
    explain: (f) =>
      `Huruf Qalqalah "${f.letter}" di akhir ayat "${f.word}" menjadi sukun saat berhenti (waqaf), sehingga wajib dipantulkan${f.akbar}.`,
  },
  madLazimKilmi: {
    site: 20,
    ruleName: "Mad Lazim Mutsaqqal Kilmi",
    ruleNameAr: "مد لازم مثقل كلمي",
    category: "mad_panjang",
    harakatCount: "6 harakat (wajib)",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-6-ahkam-mad", "Tuhfatul Athfal Bab 6 (Mad Lazim)"),
    explain: (f) =>
      `Huruf mad bertemu huruf bertasydid ("${f.following}ّ") dalam satu kata "${f.word}" — wajib dipanjangkan 6 harakat.`,
  },
  madLazimMukhaffaf: {
    site: 20,
    ruleName: "Mad Lazim Mukhaffaf Kilmi",
    ruleNameAr: "مد لازم مخفف كلمي",
    category: "mad_panjang",
    harakatCount: "6 harakat (wajib)",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-6-ahkam-mad", "Tuhfatul Athfal Bab 6 (Mad Lazim)"),
    explain: (f) =>
      `Huruf mad bertemu huruf bersukun asli ("${f.following}ْ") dalam satu kata "${f.word}" — wajib dipanjangkan 6 harakat.`,
  },
  madLazimHarfi: {
    site: 21,
    ruleName: "Mad Lazim Harfi (Fawatihus Suwar)",
    ruleNameAr: "مد لازم حرفي",
    category: "mad_panjang",
    harakatCount: "6 harakat",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-6-ahkam-mad", "Tuhfatul Athfal Bab 6 (Mad Lazim Harfi)"),
    explain: (f) =>
      `Huruf pembuka surah (Fawatihus Suwar) pada "${f.word}" bertanda maddah (~), dibaca 6 harakat sesuai nama huruf hijaiyahnya.`,
  },
  madWajibMuttashil: {
    site: 22,
    ruleName: "Mad Wajib Muttashil",
    ruleNameAr: "مد واجب متصل",
    category: "mad_panjang",
    harakatCount: "4–5 harakat",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-6-ahkam-mad", "Tuhfatul Athfal Bab 6 (Mad Wajib Muttashil)"),
    explain: (f) =>
      `Huruf mad bertemu Hamzah (${f.following}) dalam satu kata "${f.word}" — wajib dipanjangkan 4–5 harakat.`,
  },
  madShilahThawilah: {
    site: 23,
    ruleName: "Mad Shilah Thawilah",
    ruleNameAr: "مد صلة طويلة",
    category: "mad_panjang",
    harakatCount: "4–5 harakat",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-6-ahkam-mad", "Tuhfatul Athfal Bab 6 (Mad Jaiz Munfashil)"),
    explain: (f) =>
      `Ha’ dhamir bersambung dengan Mad Shilah bertemu Hamzah di awal kata berikutnya ("${f.word} ${f.nextWord}") — dibaca 4–5 harakat.`,
  },
  madJaizMunfashil: {
    site: 23,
    ruleName: "Mad Jaiz Munfashil",
    ruleNameAr: "مد جائزمفصل",
    category: "mad_panjang",
    harakatCount: "4–5 harakat",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-6-ahkam-mad", "Tuhfatul Athfal Bab 6 (Mad Jaiz Munfashil)"),
    explain: (f) =>
      `Huruf mad di akhir kata "${f.word}" bertemu Hamzah (${f.following}) di awal kata "${f.nextWord}" — dibaca 4–5 harakat (boleh 2 di jalur Qashr).`,
  },
  madJaizMunfashilWashal: {
    site: 23,
    ruleName: "Mad Jaiz Munfashil (Saat Washal)",
    ruleNameAr: "مد جائز منفصل",
    category: "mad_panjang",
    harakatCount: "4–5 harakat saat washal · 2 harakat saat waqaf",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-6-ahkam-mad", "Tuhfatul Athfal Bab 6 (Mad Jaiz Munfashil)"),
    explain: (f) =>
      `Huruf mad bertanda Maddah (~) di akhir ayat "${f.word}" dibaca 4–5 harakat (boleh 2 di jalur Qashr) apabila bacaan disambung (washal) ke Hamzah di awal ayat berikutnya; jika berhenti (waqaf), dibaca 2 harakat.`,
  },
  madFari: {
    site: 24,
    ruleName: "Mad Far’i (Bertanda Maddah)",
    ruleNameAr: "مد فرعي",
    category: "mad_panjang",
    harakatCount: "4–6 harakat",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-6-ahkam-mad", "Tuhfatul Athfal Bab 6 (Ahkam Mad)"),
    explain: (f) =>
      `Huruf mad bertanda Maddah (~) pada "${f.word}" dipanjangkan melebihi kadar Mad Thabi’i.`,
  },
  madShilahQashirah: {
    site: 25,
    ruleName: "Mad Shilah Qashirah",
    ruleNameAr: "مد صلة قصيرة",
    category: "mad_ringan",
    harakatCount: "2 harakat",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-5-pembagian-mad", "Tuhfatul Athfal Bab 5 (Mad Ashli & Shilah)"),
    explain: (f) =>
      `Ha’ dhamir berharakat dhammah/kasrah di antara dua huruf hidup pada "${f.word}" dibaca panjang 2 harakat saat washal.`,
  },
  madAridh: {
    site: 26,
    ruleName: "Mad ‘Aridh Lissukun (Akhir Ayat)",
    ruleNameAr: "مد عارض للسكون",
    category: "mad_ringan",
    harakatCount: "2, 4, atau 6 harakat (saat waqaf)",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-6-ahkam-mad", "Tuhfatul Athfal Bab 6 (Mad ‘Aridh)"),
    explain: (f) =>
      `Huruf mad bertemu huruf akhir ayat yang disukunkan karena waqaf pada "${f.word}" — boleh dibaca 2, 4, atau 6 harakat saat berhenti.`,
  },
  madLin: {
    site: 26,
    ruleName: "Mad Lin (Akhir Ayat)",
    ruleNameAr: "مد اللين",
    category: "mad_ringan",
    harakatCount: "2, 4, atau 6 harakat (saat waqaf)",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-5-pembagian-mad", "Tuhfatul Athfal Bab 5 (Mad Lin)"),
    explain: (f) =>
      `Huruf Lin "${f.letter}ْ" sesudah Fathah bertemu huruf akhir ayat yang disukunkan karena waqaf pada "${f.word}" — boleh dibaca 2, 4, atau 6 harakat saat berhenti; saat washal tidak dipanjangkan.`,
  },
  madThabii: {
    site: 26,
    ruleName: "Mad Thabi’i (Mad Ashli)",
    ruleNameAr: "مد طبيعي",
    category: "mad_ringan",
    harakatCount: "2 harakat",
    kitabRef: ref("tuhfatul-athfal", "ta-bab-5-pembagian-mad", "Tuhfatul Athfal Bab 5 (Mad Ashli)"),
    explain: (f) =>
      `Huruf mad (ا / و / ي / ٰ) pada "${f.word}" dibaca panjang 2 harakat tanpa sebab Hamzah atau Sukun.`,
  },
} as const satisfies Record<string, TajwidRule>;

export type TajwidRuleKey = keyof typeof tajwidRules;
