// The pieces of the Quran data build that turn corpus values into the files' values.
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { buckwalterToArabic } from "../../tools/quran/analysis/buckwalter";
import type { AnalysedWord } from "../../tools/quran/analysis/ayahGrammar";
import { correctCases, loadStateCorrections } from "../../tools/quran/analysis/caseReview";
import { applyRoleReadings, loadRoleReadings } from "../../tools/quran/analysis/roleReadings";
import { writeDataFiles } from "../../tools/quran/analysis/dataFiles";
import { rootText } from "../../tools/quran/analysis/rootText";
import { placeOfRevelation, withoutFootnoteMarkers } from "../../tools/quran/analysis/translations";
import { wordWazan } from "../../tools/quran/analysis/wazan";
import { wordCategory } from "../../tools/quran/analysis/wordCategory";
import { wordFacts } from "../../tools/quran/analysis/wordFacts";
import { readTreebankAyahs } from "../../tools/quran/analysis/treebankReading";
import { parseTreebank } from "../../tools/quran/treebank";
import { divinePersons } from "../../tools/quran/glossary/ayahGlosses";
import { passiveByVowels } from "../../tools/quran/glossary/verbVoice";
import { loadWordGlossOverrides, unmatchedWordGlossOverrides, withWordGlossOverrides } from "../../tools/quran/glossary/wordGlossOverrides";
import { activeVerbGloss } from "../../tools/quran/analysis/dataAudit";
import { activeByVowels, type QuranSegment } from "../../tools/quran/quranWords";

const repoRoot = fileURLToPath(new URL("../..", import.meta.url));

function stem(fields: Partial<QuranSegment>): QuranSegment {
  return { text: "", ascii: "", component: "main", ...fields } as QuranSegment;
}

describe("the ministry translation", () => {
  it.each([
    ["a marker after a comma", "yang sesat,13) dan dengan itu", "yang sesat, dan dengan itu"],
    ["a marker glued to a word", "menjadikan khalifah15) di bumi", "menjadikan khalifah di bumi"],
    ["a marker standing alone after a quote", 'sebagai ejekan?" 34) Dia (Musa)', 'sebagai ejekan?" Dia (Musa)'],
    ["a marker joining two sentences", "menyuburkan sedekah.107)Allah tidak", "menyuburkan sedekah. Allah tidak"],
    ["a marker before a closing bracket", "mereka berdiri488)) lalu", "mereka berdiri) lalu"],
    ["a marker at the end", "di akhirat 17)", "di akhirat"],
    ["a text without markers", "Segala puji bagi Allah, Tuhan seluruh alam", "Segala puji bagi Allah, Tuhan seluruh alam"],
  ])("loses %s", (_, text, expected) => {
    expect(withoutFootnoteMarkers(text)).toBe(expected);
  });

  it.each([
    ["meccan", "Mekah"],
    ["medinan", "Madinah"],
  ])("names the place %s as %s", (type, place) => {
    expect(placeOfRevelation(type)).toBe(place);
  });

  it("refuses a place it does not know", () => {
    expect(() => placeOfRevelation("Meccan")).toThrow(/unknown place of revelation "Meccan"/);
  });
});

describe("roots and patterns", () => {
  it.each([
    ["rHm", "ر-ح-م"],
    ["AHd", "أ-ح-د"],
    ["$ms", "ش-م-س"],
    ["zlzl", "ز-ل-ز-ل"],
    [undefined, "\u2014"],
  ])("writes the root %s as %s", (root, expected) => {
    expect(rootText(root)).toBe(expected);
  });

  it("names a character outside the transliteration instead of guessing", () => {
    expect(() => buckwalterToArabic("ab9")).toThrow(/"9" is not a Buckwalter letter/);
  });

  // Each word as the corpus spells its stem (Buckwalter), with its root, form and tense.
  it.each([
    ["form I, past, with fathah", { ascii: "Eabada", root: "Ebd", tense: "perfect" }, "فَعَلَ"],
    ["form I, past, with kasrah", { ascii: "Ealima", root: "Elm", tense: "perfect" }, "فَعِلَ"],
    ["form I, past, with dammah", { ascii: "kabura", root: "kbr", tense: "perfect" }, "فَعُلَ"],
    ["form I, past, weak last radical", { ascii: "daEaA", root: "dEw", tense: "perfect" }, "فَعَلَ"],
    ["form I, past, hollow", { ascii: "qaAla", root: "qwl", tense: "perfect" }, "فَعَلَ"],
    ["form I, past, doubled", { ascii: "rad~a", root: "rdd", tense: "perfect" }, "فَعَلَ"],
    ["form I, present", { ascii: "naEobudu", root: "Ebd", tense: "imperfect" }, "نَفْعُلُ"],
    ["form I, present, hollow", { ascii: "yaquwlu", root: "qwl", tense: "imperfect" }, "يَفْعُلُ"],
    ["form I, command, hollow: the middle radical gone", { ascii: "qulo", root: "qwl", tense: "imperative" }, "فُلْ"],
    ["form I, command, weak last radical gone", { ascii: "{hodi", root: "hdy", tense: "imperative" }, "اِفْعِ"],
    ["form I, present, weak first radical gone", { ascii: "taEidu", root: "wEd", tense: "imperfect" }, "تَعِلُ"],
    ["form II", { ascii: "ka*~aba", root: "k*b", formation: "II", tense: "perfect" }, "فَعَّلَ"],
    ["form IV, the sukun the Uthmani text leaves off", { ascii: ">anzala", root: "nzl", formation: "IV", tense: "perfect" }, "أَفْعَلَ"],
    ["form IV with hamzated first radical", { ascii: "'aAmana", root: "Amn", formation: "IV", tense: "perfect" }, "أَفْعَلَ"],
    ["form VIII with a weak first radical", { ascii: "{t~aqaY`", root: "wqy", formation: "VIII", tense: "perfect" }, "اِفْتَعَلَ"],
    ["form VIII with ت turned ط", { ascii: "{SoTafaY`", root: "Sfw", formation: "VIII", tense: "perfect" }, "اِفْتَعَلَ"],
    ["form X", { ascii: "{sotagofara", root: "gfr", formation: "X", tense: "perfect" }, "اِسْتَفْعَلَ"],
    ["a four-letter root", { ascii: "zalozala", root: "zlzl", tense: "perfect" }, "فَعْلَلَ"],
    ["form VIII, doubled: the ت keeps its vowel", { ascii: "{rotad~a", root: "rdd", formation: "VIII", tense: "perfect" }, "اِفْتَعَلَ"],
    ["form VIII, passive: alif wasla with dammah", { ascii: "{botuliYa", root: "blw", formation: "VIII", tense: "perfect", voice: "passive" }, "اُفْتُعِلَ"],
    ["form I, jussive without its written sukun", { ascii: ">aqul", root: "qwl", tense: "imperfect", mood: "jussive" }, "أَفُلْ"],
  ])("gives a verb of %s its own pattern", (_, fields, expected) => {
    expect(wordWazan({ stem: stem({ pos: "verb", ...fields }) })).toBe(expected);
  });

  it.each([
    ["present with its plural subject", { ascii: "yu&ominu", root: "Amn", formation: "IV", tense: "imperfect" }, "wna", "يُفْعِلُونَ"],
    ["past with its subject ت", { ascii: ">anoEamo", root: "nEm", formation: "IV", tense: "perfect" }, "ta", "أَفْعَلْتَ"],
    ["past whose last radical merges into the suffix", { ascii: "'aAma", root: "Amn", formation: "IV", tense: "perfect" }, "n~aA", "أَفْعَلْنَا"],
    ["past whose nun is written without sukun before ت", { ascii: "kun", root: "kwn", tense: "perfect" }, "tumo", "فُلْتُمْ"],
    ["past whose د is assimilated into the ت of its subject", { ascii: "wajad", root: "wjd", tense: "perfect" }, "t~u", "فَعَلْتُ"],
    ["present whose first radical is a ya turned waw", { ascii: "yuwqinu", root: "yqn", formation: "IV", tense: "imperfect" }, "wna", "يُفْعِلُونَ"],
  ])("writes a verb %s", (_, fields, suffix, expected) => {
    const subject = { text: "", ascii: suffix, component: "suffix", pos: "pronoun" } as QuranSegment;
    expect(wordWazan({ stem: stem({ pos: "verb", ...fields }), subjectSuffixes: [subject] })).toBe(expected);
  });

  it.each([
    ["a doubled root", { ascii: "rab~i", root: "rbb" }, "فَعْل"],
    ["a participle", { ascii: "musolimN", root: "slm", tense: "participle" }, "مُفْعِل"],
    ["a participle of a doubled root", { ascii: "D~aA^l~iyna", root: "Dll", tense: "participle", nu: "p" }, "فَاعِلِينَ"],
    ["a broken plural", { ascii: "quluwbi", root: "qlb", nu: "p" }, "فُعُول"],
    ["a noun with tanwin on its fixed alif", { ascii: "hudFY", root: "hdy" }, "فُعَل"],
    ["a noun whose tanwin is written with alif", { ascii: "kitaAbFA", root: "ktb" }, "فِعَال"],
    ["a lemma with the article's shadda", { ascii: "r~aHoma`ni", root: "rHm" }, "فَعْلَان"],
    ["a hamzated root", { ascii: ">amori", root: "Amr" }, "فَعْل"],
    ["a weak middle radical read as ya", { ascii: "m~usotaqiyma", root: "qwm", tense: "participle" }, "مُسْتَفْعِل"],
    ["a waw turned ya", { ascii: "S~iyaAma", root: "Swm" }, "فِعَال"],
    ["a weak last radical merged into a doubled ya", { ascii: "ganiY~u", root: "gny" }, "فَعِيل"],
    ["a broken plural ending in its own nun", { ascii: "$aya`Tiyni", root: "$Tn", nu: "p" }, "فَيَاعِيل"],
    ["a noun without a root", { ascii: "{ll~ahi", lemma: "{ll~ah" }, ""],
    ["the feminine فُعْلَى written with alif", { ascii: "d~unoyaA", root: "dnw", lemma: "d~unoyaA" }, "فُعْلَى"],
    ["a و written ت", { ascii: "taqiy~FA", root: "wqy", lemma: "taqiy~" }, "فَعِيل"],
    ["two weak radicals merged into one doubled waw", { ascii: "quw~apF", root: "qwy", lemma: "quw~ap" }, "فُعْلَة"],
    ["a broken plural in ـَان", { ascii: "<ixowa`ni", root: "Axw", nu: "p", lemma: ">ax" }, "فِعْلَان"],
    ["the plural أَفْعُل of a root ending in ya", { ascii: ">ayodiy", root: "ydy", nu: "p", lemma: "yad" }, "أَفْعُل"],
    ["the hamza of أَفْعِلَاء on its seat before a suffix", { ascii: ">adoEiyaA^}i", root: "dEw", nu: "p", lemma: "duEaA^'" }, "أَفْعِلَاء"],
    ["a ta marbuta written open", { ascii: "raHomata", root: "rHm", lemma: "raHomap" }, "فَعْلَة"],
    ["a first lam written in the article", { ascii: "yoli", root: "lyl", lemma: "layol" }, "فَعْل"],
  ])("gives a noun of %s its own pattern", (_, fields, expected) => {
    expect(wordWazan({ stem: stem({ pos: "noun", ...fields }) })).toBe(expected);
  });
});

describe("the voice of a present verb", () => {
  it.each([
    ["تُكَذِّبُوا۟, kasrah before the last radical", "tuka*~ibu", true],
    ["لِيُرِيَهُۥ, a weak last radical after kasrah", "yuriya", true],
    ["يُذْكَرِ, fathah before the last radical and a kasrah for the meeting of two sukuns", "yu*okari", false],
    ["يُقَالُ, a hollow passive", "yuqaAlu", false],
    ["يُرَدُّ, a doubled passive", "yurad~u", false],
    ["يُوحَىٰٓ, a defective passive", "yuwHaY`^", false],
  ])("%s: active by its vowels %s", (_, ascii, active) => {
    expect(activeByVowels(ascii)).toBe(active);
  });
});

describe("a passive the corpus calls active", () => {
  const verb = (ascii: string, root: string) => stem({ pos: "verb", tense: "imperfect", ascii, root });
  it.each([
    ["تُظْلَمُ, fathah before the last radical", "tuZolamu", "Zlm", true],
    ["يُظْلِمُ, the active's kasrah", "yuZolimu", "Zlm", false],
    ["يُسْقَىٰ, a prefix with dammah and a final alif", "yusoqaY`", "sqy", true],
    ["يُغَاثُوا۟, a hollow root's long fathah", "yugaAvu", "gwv", true],
    ["تُسْكَن, a jussive without its vowel", "tusokan", "skn", true],
    ["تُفَٰدُوهُمْ, a weak last radical dropped before the subject's waw", "tufa`du", "fdy", false],
    ["يُرَدُّ, fathah right before a doubled last radical", "yurad~u", "rdd", true],
    ["يُحَآجُّ, a doubled radical after a long alif, read either way", "yuHaA^j~u", "Hjj", false],
    ["يَعْلَمُ, a prefix with fathah", "yaEolamu", "Elm", false],
  ])("%s: passive %s", (_, ascii, root, passive) => {
    expect(passiveByVowels(verb(ascii, root))).toBe(passive);
  });

  it.each([
    ["menzalimi", true],
    ["mereka menghadapkan", true],
    ["dizalimi", false],
    ["mereka diizinkan meminta maaf", false],
    ["merasa susah", false],
    ["mereka dihadapkan", false],
  ])("the audit reads %s as active: %s", (gloss, active) => {
    expect(activeVerbGloss(gloss)).toBe(active);
  });
});

describe("word categories", () => {
  const category = (fields: Partial<QuranSegment>) =>
    wordCategory(wordFacts({ text: "", segments: [stem({ pos: "noun", ...fields })] }), new Set()).morphology;

  it.each([
    ["a sound masculine plural", { ascii: "musolimuwna", lemma: "musolim", nu: "p", gn: "m", case: "nominative" }, "jamak_mudzakkar_salim"],
    ["a plural the corpus lemmatises as itself", { ascii: "Ea`lamiyna", lemma: "Ea`lamiyn", nu: "p", gn: "m", case: "genitive" }, "jamak_mudzakkar_salim"],
    ["a broken plural ending in -īn", { ascii: "$aya`Tiyna", lemma: "$ayoTa`n", nu: "p", gn: "m", case: "accusative" }, "jamak_taksir"],
    ["a sound feminine plural", { ascii: "S~a`liHa`ti", lemma: "S~a`liH", nu: "p", gn: "f", case: "accusative" }, "jamak_muannats_salim"],
    ["a noun ending in a fixed alif", { ascii: "hudFY", lemma: "hudaY", case: "nominative" }, "isim_maqshur"],
    ["a noun whose tanwin is written with alif", { ascii: "kufuwFA", lemma: "kufuw", case: "accusative" }, "mufrad"],
    ["a dual", { ascii: "wa`lidayoni", lemma: "wa`lid", nu: "d", case: "genitive" }, "mutsanna"],
  ])("files %s", (_, fields, expected) => {
    expect(category(fields)).toBe(expected);
  });
});

describe("the treebank", () => {
  const graph = [
    "-- words",
    "n1 = V(*)",
    "n2, n3 = word(1:1:1)",
    "n4 = word(1:1:2)",
    "n5 = word(1:1:3)",
    "",
    "-- phrases",
    "n6 = PP(n2 - n3)",
    "",
    "-- edges",
    "gen(n3 - n2)",
    "link(n6 - n1)",
    "poss(n4 - n3)",
    "adj(n5 - n4)",
    "",
    "go",
    "",
  ].join("\n");
  const segment = (fields: Partial<QuranSegment>) => ({ text: "", ascii: "", component: "main", ...fields }) as QuranSegment;
  const ayah = {
    surah: 1,
    ayah: 1,
    words: [
      { text: "", segments: [segment({ component: "prefix", pos: "preposition" }), segment({ pos: "noun" })] },
      { text: "", segments: [segment({ component: "prefix", pos: "determiner" }), segment({ pos: "noun" })] },
      { text: "", segments: [segment({ component: "prefix", pos: "determiner" }), segment({ pos: "adjective" })] },
    ],
  };

  it("reads each word's relation, the head it hangs from and the words that hang from it", () => {
    const [first, second, third] = readTreebankAyahs(parseTreebank(graph, "test"), [ayah]).get("1:1")!;
    // The noun's preposition is in its own word: it hangs from the verb the phrase attaches to, here left out.
    expect(first?.own?.relation).toBe("gen");
    expect(first?.governor).toEqual({ kind: "elided", tag: "V", id: "0:1" });
    expect(first?.phrase).toMatchObject({ tag: "PP", relation: "link" });
    expect(second?.own).toEqual({ relation: "poss", head: { kind: "word", index: 0 } });
    expect(second?.dependents.get("adj")).toEqual([{ kind: "word", index: 2 }]);
    expect(third?.governor).toEqual({ kind: "word", index: 1 });
  });

  it.each([
    ["an unreadable line", "-- words\nn1 = nonsense\ngo\n", /test:2: unreadable line "n1 = nonsense"/],
    ["a graph not ended by go", "-- words\nn1 = word(1:1:1)\n", /test: the last graph is not ended by "go"/],
    ["an edge to an undefined node", "-- words\nn1 = word(1:1:1)\n-- edges\nadj(n1 - n9)\ngo\n", /test:4: an edge names an undefined node/],
  ])("stops with a clear message on %s", (_, text, message) => {
    expect(() => parseTreebank(text, "test")).toThrow(message);
  });
});

describe("God's pronouns in the ministry translation", () => {
  it.each([
    ["a hyphenated -Nya", "Bertasbihlah kepada-Nya pada waktu pagi dan petang", ["3|m|s"]],
    ["Dia naming a man", "Dia (Musa) menjawab, \"Dia (Allah) berfirman", []],
    ["a man's -nya beside God's", "Adam menerima beberapa kalimat dari Tuhannya, lalu Dia pun menerima tobatnya", []],
    ["Engkau within a sentence", "jalan orang-orang yang telah Engkau beri nikmat kepadanya", ["2|m|s"]],
    ["Kami within a sentence", "Apabila Kami telah selesai membacakannya maka ikutilah bacaannya itu", ["1||p"]],
    ["people speaking as kami", "Mereka berkata, \"Kami telah beriman, maka ampunilah kami\"", []],
    ["people speaking as kita beside God's Kami", "Mengapa Allah tidak berbicara dengan kita? Sesungguhnya telah Kami jelaskan tanda-tanda", []],
  ])("reads %s", (_, translation, persons) => {
    expect([...divinePersons(translation)]).toEqual(persons);
  });
});

describe("the build's failures", () => {
  it("names the missing kzv tool and how to build it", () => {
    const out = mkdtempSync(join(tmpdir(), "quran-data-"));
    try {
      expect(() => writeDataFiles(out, join(out, "no-kzv"), [])).toThrow(/kzv tool not found.*cmake --build build --target kzv/);
    } finally {
      rmSync(out, { recursive: true });
    }
  });

  it.each([
    ["a correction without a state", "12:23:19\tمَثْوَاىَ\t\tmaf'ul bih\n", /corrections\.tsv:2: expected a location, the word, marfu\/manshub\/majrur and a reason/],
    ["a correction in no case", "12:23:19\tمَثْوَاىَ\tmabni\tmaf'ul bih\n", /corrections\.tsv:2: expected/],
    ["a correction without a reason", "12:23:19\tمَثْوَاىَ\tmanshub\n", /corrections\.tsv:2: expected/],
    ["a correction at no word", "12:23\tمَثْوَاىَ\tmanshub\tmaf'ul bih\n", /corrections\.tsv:2: expected/],
  ])("stops reading the list of state corrections on %s", (_, rows, message) => {
    const dir = mkdtempSync(join(tmpdir(), "quran-data-"));
    try {
      const path = join(dir, "state-corrections.tsv");
      writeFileSync(path, `location\tword\tstate\treason\n${rows}`);
      expect(() => loadStateCorrections(path)).toThrow(message);
    } finally {
      rmSync(dir, { recursive: true });
    }
  });

  it.each([
    ["a reading in no role", "26:95:2\tإِبْلِيسَ\tisim_majhul\t1\t-\tmudhaf ilaih\n", /readings\.tsv:2: no role named isim_majhul/],
    ["a reading depending on no word number", "26:95:2\tإِبْلِيسَ\tmudhaf_ilaih\tfirst\t-\tmudhaf ilaih\n", /readings\.tsv:2: the word it depends on is a word number or -/],
    ["a reading in no state", "26:95:2\tإِبْلِيسَ\tmudhaf_ilaih\t1\tmajzum\tmudhaf ilaih\n", /readings\.tsv:2: a state is marfu, manshub, majrur, mabni or -/],
    ["a reading without a relation", "26:95:2\tإِبْلِيسَ\tmudhaf_ilaih\t1\t-\n", /readings\.tsv:2: expected a location/],
    ["a word read twice", "26:95:2\tإِبْلِيسَ\tmudhaf_ilaih\t1\t-\ta\n26:95:2\tإِبْلِيسَ\tbadal\t1\t-\tb\n", /readings\.tsv:3: 26:95:2 is read twice/],
  ])("stops reading the list of role readings on %s", (_, rows, message) => {
    const dir = mkdtempSync(join(tmpdir(), "quran-data-"));
    try {
      const path = join(dir, "role-readings.tsv");
      writeFileSync(path, `location\tword\trole\tdepends on\tstate\trelation\n${rows}`);
      expect(() => loadRoleReadings(path)).toThrow(message);
    } finally {
      rmSync(dir, { recursive: true });
    }
  });

  it("lays a role reading on its word, a diptote annexed taking its jarr by fathah, and stops where the word is another", () => {
    const word = (text: string, segment: Partial<QuranSegment>, role: AnalysedWord["role"], state: AnalysedWord["state"]): AnalysedWord => ({
      facts: wordFacts({ text, segments: [stem({ text, pos: "noun", ...segment })] }),
      morphology: "mufrad",
      state,
      role,
      relation: "",
      badges: [],
    });
    const ayah = () => [word("وَجُنُودُ", { ascii: "junuwdu", lemma: "jund", case: "nominative" }, "mubtada", "marfu"), word("إِبْلِيسَ", { ascii: "<ibliysa", lemma: "<ibliys", case: "accusative" }, "isim_manshub", "manshub")];
    const readings = (text: string) => new Map([["26:95:2", { word: text, role: "mudhaf_ilaih" as const, link: 0, relation: "Mudhaf ilaih bagi وَجُنُودُ" }]]);
    const words = ayah();
    applyRoleReadings(words, 26, 95, readings("إِبْلِيسَ"));
    expect(words[1]).toMatchObject({ role: "mudhaf_ilaih", state: "majrur", morphology: "mamnu_minash_sharf", link: 0, relation: "Mudhaf ilaih bagi وَجُنُودُ" });
    expect(() => applyRoleReadings(ayah(), 26, 95, readings("إِبْلِيسُ"))).not.toThrow();
    expect(() => applyRoleReadings(ayah(), 26, 95, readings("جُنُودُ"))).toThrow(/26:95:2 is إِبْلِيسَ, not جُنُودُ/);
  });

  it("applies a state correction to its word, and stops where the word at its place is another", () => {
    const noun = wordFacts({ text: "مَثْوَاىَ", segments: [stem({ pos: "noun", ascii: "mavowaA", lemma: "mavowFY", case: "nominative" })] });
    const categories = [wordCategory(noun, new Set())];
    const correction = (word: string) => new Map([["12:23:1", { word, state: "manshub" as const, reason: "maf'ul bih" }]]);
    const { findings } = correctCases([noun], categories, 12, 23, correction("مَثْوَاىَ"));
    expect(findings).toEqual([expect.objectContaining({ location: "12:23:1", stored: "marfu", state: "manshub", changed: true })]);
    expect(() => correctCases([noun], categories, 12, 23, correction("مَثْوَى"))).toThrow(/state correction 12:23:1: the word there is مَثْوَاىَ, not مَثْوَى/);
  });

  it.each([
    ["a gloss without a reason", "42:51:16\tفَيُوحِىَ\tlalu dia mewahyukan\n", /word-glosses\.tsv:2: expected a location, the word, its gloss and a reason/],
    ["an empty gloss", "42:51:16\tفَيُوحِىَ\t\tthe messenger\n", /word-glosses\.tsv:2: expected/],
    ["a gloss at no word", "42:51\tفَيُوحِىَ\tlalu dia mewahyukan\tthe messenger\n", /word-glosses\.tsv:2: expected/],
    ["a word listed twice", "42:51:16\tفَيُوحِىَ\tlalu dia mewahyukan\tthe messenger\n42:51:16\tفَيُوحِىَ\tlalu\tagain\n", /word-glosses\.tsv:3: 42:51:16 is listed twice/],
  ])("stops reading the reviewed glosses on %s", (_, rows, message) => {
    const dir = mkdtempSync(join(tmpdir(), "quran-data-"));
    try {
      const path = join(dir, "word-glosses.tsv");
      writeFileSync(path, `location\tword\tgloss\treason\n${rows}`);
      expect(() => loadWordGlossOverrides(path)).toThrow(message);
    } finally {
      rmSync(dir, { recursive: true });
    }
  });

  it("puts a reviewed gloss on its word, and stops where the word at its place is another or there is none", () => {
    // The list's word with alif and madda joined into one letter, the text's with the madda as a mark.
    const overrides = new Map([["2:20:2", { word: "أَضَآءَ".normalize("NFC"), gloss: "menyinari", reason: "the lightning" }]]);
    const words = [{ text: "كُلَّمَآ" }, { text: "أَضَا\u0653ءَ" }];
    expect(withWordGlossOverrides(2, 20, words, ["setiap kali", "Dia menerangi"], overrides)).toEqual(["setiap kali", "menyinari"]);
    expect(() => withWordGlossOverrides(2, 20, [words[1], words[0]], ["", ""], overrides)).toThrow(/2:20:2 is كُلَّمَآ, not أَضَآءَ/);
    expect(unmatchedWordGlossOverrides(overrides, (surah, ayah) => (surah === 2 && ayah === 20 ? 1 : undefined))).toEqual(["2:20:2"]);
    expect(unmatchedWordGlossOverrides(overrides, () => 2)).toEqual([]);
  });

  it.each([
    ["no output folder", ["--kzv", "build/kzv"], {}, /missing --out <path>/],
    [
      "a missing data folder",
      ["--out", join(tmpdir(), "quran-data-unused"), "--kzv", "build/kzv"],
      { ORVANTA_QURAN_DATA: join(tmpdir(), "no-such-quran-folder") },
      /no-such-quran-folder.*ORVANTA_QURAN_DATA/,
    ],
  ])("stops with a clear message on %s", (_, args, env, message) => {
    const run = spawnSync("npx", ["tsx", "tools/quran/buildQuranData.ts", ...args], {
      cwd: repoRoot,
      env: { ...process.env, ...env },
      encoding: "utf8",
    });
    expect(run.status).toBe(1);
    expect(run.stderr).toMatch(message);
  }, 60_000);
});
