// Corpus lemmas and roots that the grammar rules single out.

// Verbs that work like kana though the corpus does not mark them; لَاتَ works as لَيْسَ (وَلَاتَ حِينَ مَنَاصٍ).
export const kanaLikeLemmas: ReadonlySet<string> = new Set(["Zal~a", "zaAla", ">amosaY", "baAta", "SaAra", "laAta"]);
// Adverbs of time and place, fixed or declinable, by lemma.
export const zharafLemmas: ReadonlySet<string> = new Set([
  "<i*aA",
  "<i*",
  "lam~aA",
  "Hayov",
  "Hayov2",
  "kul~amaA",
  ">ayon",
  "mataY`",
  ">ay~aAn",
  "_#a`n",
  "hunaAlik",
  "vam~",
  "ladun",
  "laday",
  "qabol",
  "baEod",
  "xila`l",
]);
// Roots of the numbers three to ten, one and two: the first parts of eleven to nineteen.
export const numberRoots: ReadonlySet<string> = new Set(["AHd", "wHd", "vny", "vlv", "rbE", "xms", "st~", "sdt", "sbE", "vmn", "tsE"]);
export const compoundTenLemmas: ReadonlySet<string> = new Set(["Ea$ar", "Ea$arap"]);
// Nouns that ask or set a condition.
export const conditionalNounLemmas: ReadonlySet<string> = new Set(["man", "maA", "mahomaA", ">ayon", "mataY`", ">ay~aAn"]);
// Verbs that take two objects (ظَنَّ and its sisters, أَعْطَى and its sisters, the verbs of
// making and changing), by root and verb form.
export const twoObjectVerbs: ReadonlySet<string> = new Set([
  "jEl|I", "Ax*|VIII", "zyd|I", "Aty|IV", "ETw|IV", "ksw|I", "Znn|I", "Hsb|I", "zEm|I", "Elm|II",
  "rAy|IV", "wjd|I", "trk|I", "smw|II", "rzq|I", "nbA|II", "nbA|IV", "sAl|I", "wEd|I", "whb|I",
  "bdl|II", "TEm|IV", "sqy|I", "sqy|IV", "wly|II", "zwj|II", "Syr|II", "xlq|I", "wEd|III", "dxl|IV", "Sly|IV",
  "bwA|II", "rdd|I", "bdl|IV", "slb|I",
]);
// Verbs of praise and blame, and كَفَى: the indefinite accusative after them is a tamyiz.
export const tamyizVerbRoots: ReadonlySet<string> = new Set(["swA", "nEm", "bAs", "kbr", "Hsn", "kfy"]);
// Verbs of filling, spreading and narrowing: once their object place is filled, or where they take none, the
// indefinite accusative after them says in what (وَسِعَ كُلَّ شَىْءٍ عِلْمًا، مُلِئَتْ حَرَسًا، ٱشْتَعَلَ ٱلرَّأْسُ شَيْبًا،
// وَفَجَّرْنَا ٱلْأَرْضَ عُيُونًا، ضَاقَ بِهِمْ ذَرْعًا).
export const fillingVerbRoots: ReadonlySet<string> = new Set(["wsE", "mlA", "$El", "fjr", "Dyq"]);
// Nouns that always stand as a hal: "all together".
export const halLemmas: ReadonlySet<string> = new Set(["jamiyE", "kaA^f~ap"]);
// Verbal nouns that name the reason for an act.
export const reasonLemmas: ReadonlySet<string> = new Set([
  "{botigaA^'", "Ha*ar", "xa$oyap", "ri}aA^'", "Hasad", "bagoy", "xawof", "TamaE", "raHomap", "jazaA^'", "nakaAl", "Zulom",
]);
// Masdars said as a whole sentence of greeting or of warding off, in place of their verb (قَالُوا۟ سَلَٰمًا،
// وَيَقُولُونَ حِجْرًا مَّحْجُورًا): after a verb of saying they are a maf'ul muthlaq of that unsaid verb.
export const saidMasdarLemmas: ReadonlySet<string> = new Set(["sala`m", "Hijor"]);
// "سُبْحَانَ" stands for its verb: always a maf'ul muthlaq.
export const absoluteObjectLemmas: ReadonlySet<string> = new Set(["suboHa`n", "maEaA*"]);
// Masdars that stand in place of their verb, which is never said (بُعْدًا لِّعَادٍ، تَعْسًا لَّهُمْ، سُنَّةَ ٱللَّهِ، وَعْدَ ٱللَّهِ،
// جَزَآءًۢ بِمَا كَانُوا۟ يَكْسِبُونَ، فَضَرْبَ ٱلرِّقَابِ، فَإِمَّا مَنًّۢا بَعْدُ وَإِمَّا فِدَآءً) where no verb of their sentence takes them.
export const elidedVerbMasdarLemmas: ReadonlySet<string> = new Set(["buEod", "taEos", "sun~ap", "waEod", "tanziyl", "jazaA^'", "qawol", "Darob", "man~", "fidaA^'"]);
// Singular nouns that name a group, so a plural describes them ("ٱلْقَوْمِ ٱلْكَٰفِرِينَ").
export const collectiveLemmas: ReadonlySet<string> = new Set(["qawom", "n~aAs", "{ln~aAs", "rak~ob", "Tafol"]);
// Verbs that take no object in any of their uses in the Quran, by lemma: a relative after one whose
// subject is still open is that subject (ضَلَّ عَنْهُم مَّا كَانُوا۟ يَفْتَرُونَ), an indefinite accusative
// after one tells a state (فَيَذْهَبُ جُفَآءً).
export const intransitiveLemmas: ReadonlySet<string> = new Set([
  "xaraja", "Dal~a", "*ahaba", "jarayo", "sajada", "qaAma", "m~aAta", "taAba", "xalaA", "sakana", "yahobiTu", "yarokaEu",
  "fasaqa", "Sabara", "Eu*o", "tabay~ana", "{xotalafa", "saEaY`", "yarogabu", "{nqalaba", "{sotajaAba", ">afolaHa",
  "{ntahaY`", ">afaADa", "saxira", "{rotad~a", "HabiTa", "haAjara", "yatafak~aru", "ta*ak~ara", "Halalo", "{fotadaY`",
  "labiva", "EaAda", "{rotaAba", "{xotaSamu", "nafaxa", "tafar~aqa", "yusa`riEu", "badaA", "fariHa", "tawak~alo",
  "saAra", "tana`zaEu", "yatasaA^'alu", "nafara", "wahana", "gaDiba", "ham~a", "Eajibu", "TaAfa", "qaEada", "waqaEa",
  "xar~a", "xaADu", "halaka", "ya}isa", ">aqosamu", "yaloEabo", "HaY~a", "Haq~a", "baTala", "bakato", "{sotaqa`mu",
  ">anaAba", "TagaY`", "makava", "xaAba", "nazala", "{nTalaqa", "tazak~aY`", "{sotawaY`^", "{sotakobara", "{hotadaY`",
  ">a*ina", "Hasuna", "HaAqa", "Zahara", "baTana",
]);
// The verbs of praise and blame: مَا after them is their subject (بِئْسَمَا، سَآءَ مَا).
export const praiseBlameLemmas: ReadonlySet<string> = new Set(["bi}osa", "niEoma", "saA^'a", "Hasuna", "kabura"]);
// The patterns of the mashdar of the verb forms; a noun of the verb's root in one of them can be its maf'ul muthlaq.
export const masdarPatterns: ReadonlySet<string> = new Set([
  "فَعْل", "فِعْل", "فُعْل", "فَعَل", "فَعَال", "فِعَال", "فُعُول", "فَعْلَة", "فِعْلَة", "فُعْلَة", "فِعْلَان", "فُعْلَان", "فَعَلَان",
  "فَعَالَة", "فِعَالَة", "فُعُولَة", "فِعْلَى", "فُعْلَى", "تَفْعِيل", "تَفْعِلَة", "تِفْعَال", "إِفْعَال", "اِفْعَال", "مُفَاعَلَة", "فِعَال",
  "تَفَعُّل", "تَفَاعُل", "اِنْفِعَال", "اِفْتِعَال", "اِسْتِفْعَال", "فَعْلَلَة", "فِعْلَال",
]);
// Nouns that name a time and stand as its adverb in the accusative wherever their verb does not take the
// time itself as its object (وَلَا تُخْزِنِى يَوْمَ يُبْعَثُونَ، لِّمَنِ ٱلْمُلْكُ ٱلْيَوْمَ).
export const timeNounLemmas: ReadonlySet<string> = new Set(["yawom", "Hiyn"]);
// Verbs whose object is a time itself: to fear it, guard against it, warn of it, await, meet, hope for or
// forget it (وَٱتَّقُوا۟ يَوْمًا، وَأَنذِرْهُمْ يَوْمَ ٱلْءَازِفَةِ، فَٱرْتَقِبْ يَوْمَ، بِمَا نَسُوا۟ يَوْمَ ٱلْحِسَابِ).
export const timeObjectVerbRoots: ReadonlySet<string> = new Set(["xwf", "wqy", "n*r", "rqb", "lqy", "rjw", "nsy"]);
// Nouns that count how often an act was done (سَبْعِينَ مَرَّةً، كَرَّتَيْنِ).
export const countOfActsLemmas: ReadonlySet<string> = new Set(["mar~ap", "kar~ap"]);
// Nouns of time that stand as an adverb in the accusative (غُدُوًّا وَعَشِيًّا، أَبَدًا).
export const timeAdverbLemmas: ReadonlySet<string> = new Set([
  "guduw~", "Ea$iY~", "Ea$iy~ap", "bukorap", ">aSiyl", "layol", "layolap", "nahaAr", ">abadFA", "DuHFY", "saromad", "gad", "Ei$aA^'",
]);

/** Nouns that stand for a verb (isim fi'il): the verb's kind, and the verb they mean where the corpus does not say. */
export const verbNounLemmas: ReadonlyMap<string, { readonly kind: "madhi" | "mudhari'" | "amr"; readonly meaning: string }> = new Map([
  ["hayohaAt", { kind: "madhi", meaning: "بَعُدَ" }],
  [">uf~", { kind: "mudhari'", meaning: "أَتَضَجَّرُ" }],
  ["haA^&um", { kind: "amr", meaning: "خُذُوا" }],
]);
