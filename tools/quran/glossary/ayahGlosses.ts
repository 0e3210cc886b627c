import { stripHarakat } from "../../../frontend/grammar/stripHarakat";
import type { QuranSegment, QuranWord } from "../quranWords";
import { composeWordGloss, personKey, type WordGlossContext } from "./composeGloss";
import type { Glossary, LemmaGloss, VerbSense } from "./glossary";
import { isPassive } from "./verbVoice";

const stemOf = (word: QuranWord): QuranSegment | undefined => word.segments.find((s) => s.component === "main");

/** Words of the translation that end in "nya" without being a pronoun on a word. */
const nyaWords: ReadonlySet<string> = new Set(["sesungguhnya", "sebenarnya", "selamanya", "seharusnya", "akhirnya", "sebaliknya", "selanjutnya", "sebelumnya", "sesudahnya", "setelahnya", "niscaya", "rupanya", "agaknya", "semestinya", "mestinya", "hanya", "karenanya", "lainnya", "semuanya", "seluruhnya", "sekiranya", "tanya", "bertanya", "ditanya", "menanyakan", "nyanyi", "lenyap", "melenyapkan", "punya", "mempunyai", "nyata", "senyap", "banyak", "nyawa"]);

/**
 * The persons whose pronouns are God's in an ayah, read from the ministry translation: it writes
 * God's pronouns with a capital ("Dia", "-Nya", "Engkau", "-Mu", "Aku", "-Ku"). A person counts only
 * where the translation has no pronoun of that person for anyone else.
 */
export function divinePersons(translation: string): Set<string> {
  const persons = new Set<string>();
  const words = translation.split(/[^A-Za-z-]+/).filter(Boolean);
  // "Dialah", "kepada-Nyalah": the particle -lah does not hide the pronoun.
  const midSentence = (form: string) => new RegExp(`[^.!?"“(\\s]\\s+${form}(lah)?\\b`).test(translation);
  const humanNya = words.some((w) => /[a-z]nya$/.test(w) && !w.includes("-") && !nyaWords.has(w.toLowerCase()));
  // "Dia (Musa) menjawab": a capital "Dia" naming someone else.
  const namedHuman = /\b[Dd]ia \((?!Allah|pula|juga|yang|sendiri|lah)/.test(translation);
  if ((/-Nya(lah)?\b/.test(translation) || midSentence("Dia")) && !/\bdia\b/.test(translation) && !humanNya && !namedHuman) persons.add("3|m|s");
  const humanMu = words.some((w) => /[a-z]mu$/.test(w) && !w.includes("-") && !["ilmu", "jamu", "tamu", "temu", "bertemu", "menemu", "ramu"].includes(w.toLowerCase()));
  if ((/-Mu(lah)?\b/.test(translation) || midSentence("Engkau")) && !/\b(engkau|kamu)\b/.test(translation) && !humanMu) persons.add("2|m|s");
  const humanKu = words.some((w) => /[a-z]ku$/.test(w) && !w.includes("-") && !["buku", "laku", "berlaku", "kuku", "suku", "saku", "paku", "kaku", "beku", "aku"].includes(w.toLowerCase()));
  if ((/-Ku(lah)?\b/.test(translation) || midSentence("Aku")) && !/\baku\b/.test(translation) && !humanKu) persons.add("1||s");
  // "berbicara dengan kita": people speaking of themselves, whose "kita" is no one's "Kami".
  if (midSentence("Kami") && !/\b(kami|kita)\b/.test(translation)) persons.add("1||p");
  return persons;
}

/** The preposition a word carries, by the sense table's names: a prefixed ب, ل or ك, or its own stem. */
function prepositionOf(word: QuranWord): string | undefined {
  const prefix = word.segments.find((s) => s.component === "prefix" && s.pos === "preposition");
  if (prefix) return { "ب": "bi", "ل": "li", "ك": "ka" }[stripHarakat(prefix.text).charAt(0)];
  const stem = stemOf(word);
  return stem?.pos === "preposition" ? stem.lemma : undefined;
}

/** The word a verb governs by a preposition its sense needs: after it first, then just before it. */
function governedPreposition(words: readonly QuranWord[], i: number, lemma: string, senses: ReadonlyMap<string, VerbSense>): { index: number; sense: VerbSense } | undefined {
  // Only the verb's nearest preposition counts: "ضَرَبْنَا عَلَىٰٓ ءَاذَانِهِمْ فِى ٱلْكَهْفِ" is not ضَرَبَ فِى.
  const look = (k: number): { index: number; sense: VerbSense } | null | undefined => {
    const preposition = prepositionOf(words[k]);
    if (preposition === undefined) return undefined;
    const sense = senses.get(`${lemma}|${preposition}`);
    return sense ? { index: k, sense } : null;
  };
  for (let k = i + 1; k <= i + 4 && k < words.length; k++) {
    if (stemOf(words[k])?.pos === "verb") break;
    const found = look(k);
    if (found === null) break;
    if (found) return found;
  }
  // Before the verb only a preposition standing as its own word (كَانُوا۟ بِهِۦ يَسْتَهْزِءُونَ), never one joined to a
  // noun that belongs to what went before (بِغَيْرِ سُلْطَٰنٍ أَتَىٰهُمْ، لِّقَوْمٍ يُؤْمِنُونَ), nor one before a وَ or فَ
  // that opens the verb's own sentence (وَٱهْجُرُوهُنَّ فِى ٱلْمَضَاجِعِ وَٱضْرِبُوهُنَّ); a فَ may follow its fronted phrase (وَعَلَى ٱللَّهِ فَلْيَتَوَكَّلِ).
  const opened = words[i].segments.some((seg) => seg.component === "prefix" && seg.pos !== "preposition" && stripHarakat(seg.text) === "و");
  if (opened) return undefined;
  for (let k = i - 1; k >= i - 2 && k >= 0; k--) {
    if (stemOf(words[k])?.pos === "verb") break;
    const before = stemOf(words[k]);
    if (before?.pos !== "preposition" && !(before?.pos === "pronoun" && before.posx === "personal")) continue;
    const found = look(k);
    if (found === null) break;
    if (found) return found;
  }
  return undefined;
}

/** Is God the doer of verb `i`: named right after it, or the verb's person is God's in this ayah? */
function godDoes(words: readonly QuranWord[], i: number, divine: ReadonlySet<string>): boolean {
  const stem = stemOf(words[i])!;
  if (divine.has(personKey(stem))) return true;
  for (let k = i + 1; k <= i + 3 && k < words.length; k++) {
    const next = stemOf(words[k]);
    if (next?.lemma === "{ll~ah" && next.case === "nominative") return true;
    if (next?.pos === "verb") break;
  }
  return false;
}

/** A noun in the nominative after verb `i`, before the next verb: the verb's own subject, not a pronoun. */
function namedSubjectFollows(words: readonly QuranWord[], i: number): boolean {
  for (let k = i + 1; k <= i + 4 && k < words.length; k++) {
    const next = stemOf(words[k]);
    if (next?.pos === "verb") return false;
    if (next?.case === "nominative" && next.pos !== "pronoun") return true;
  }
  return false;
}

/** A prefixed بِ that only strengthens: on the predicate after مَا or لَيْسَ, and after كَفَىٰ. */
function extraPreposition(words: readonly QuranWord[], i: number): boolean {
  const word = words[i];
  const prefix = word.segments.find((s) => s.component === "prefix" && s.pos === "preposition");
  if (!prefix || stripHarakat(prefix.text).charAt(0) !== "ب" || stemOf(word)?.pos !== "noun" && stemOf(word)?.pos !== "adjective") return false;
  for (let k = i - 1; k >= i - 4 && k >= 0; k--) {
    const stem = stemOf(words[k]);
    if (stem === undefined) continue;
    if (stem.lemma === "kafaY`") return k >= i - 2;
    if (stem.lemma === "l~ayosa") return true;
    if (stem.pos === "verb") return false;
    if (stem.lemma === "maA" && stem.posx === "negative") return true;
  }
  return false;
}

/**
 * A word that only strengthens: أَنْ after لَمَّا, and a مَا standing alone that the corpus calls extra or that follows
 * إِذَا، قَلِيلًا or أَيْنَ meaning "wherever" (إِذَا مَآ أُنزِلَتْ، قَلِيلًا مَّا تَشْكُرُونَ، أَيْنَ مَا كُنتُمْ). After a
 * أَيْنَ that asks, مَا is what is asked about (أَيْنَ مَا كُنتُمْ تَعْبُدُونَ), unless the translation says "di mana saja".
 */
function extraParticle(words: readonly QuranWord[], i: number, translation: string): boolean {
  const stem = stemOf(words[i]);
  const before = i > 0 ? stemOf(words[i - 1]) : undefined;
  if (stem?.lemma === ">an" && stem.pos === "conjunction" && before?.lemma === "lam~aA") return true;
  if (stem?.lemma !== "maA" || words[i].segments.length !== 1) return false;
  if (stem.posx === "supplemental") return true;
  if (before?.lemma === "<i*aA") return true;
  if (before?.lemma === "qaliyl" && before.case === "accusative") return true;
  return before?.lemma === ">ayon" && (before.posx !== "interrogative" || /\bdi mana (saja|pun)\b/i.test(translation));
}

/**
 * The person a verb's "تَـ" stands for where the corpus cannot be right: a third person
 * feminine with no feminine subject about it, in an ayah that speaks to "you", is "engkau".
 */
function verbPerson(words: readonly QuranWord[], i: number): string | undefined {
  const stem = stemOf(words[i])!;
  // A passive verb's "تُـ" is the thing done to, named or not (إِن تُبْدَ لَكُمْ): no "engkau" is read into it.
  if (stem.tense !== "imperfect" || !stem.ascii.startsWith("t") || stem.nu !== "s" || isPassive(stem)) return undefined;
  const feminine = (s: QuranSegment | undefined) => s !== undefined && (s.gn === "f" || (s.nu === "p" && s.pos === "noun"));
  if (stem.ps === "3" && stem.gn === "f") {
    for (let k = i + 1; k <= i + 4 && k < words.length; k++) {
      const next = stemOf(words[k]);
      if (next?.pos === "verb") break;
      if (next?.case === "nominative" && feminine(next)) return undefined;
    }
    for (let k = i - 1; k >= 0 && k >= i - 6; k--) {
      const before = stemOf(words[k]);
      if ((before?.case === "nominative" || before?.pos === "pronoun") && feminine(before)) return undefined;
      // "وَجَدَهَا تَغْرُبُ": the feminine pronoun just before is the one the verb tells of.
      if (k === i - 1 && words[k].segments.some((seg) => seg.component === "suffix" && seg.pos === "pronoun" && seg.ps === "3" && seg.gn === "f" && seg.nu === "s")) return undefined;
    }
    const speaksToYou = words.some((w) => w.segments.some((s) => s.ps === "2"));
    return speaksToYou ? "2|m|s" : undefined;
  }
  if (stem.ps === "2" && stem.gn !== "f") {
    const next = stemOf(words[i + 1] ?? { text: "", segments: [] });
    if (next?.case === "nominative" && next.gn === "f") return "3|f|s";
  }
  return undefined;
}

export interface AyahGlosses {
  readonly glosses: string[];
  /** Words whose gloss the verb-and-preposition sense table changed. */
  readonly bySense: number;
  /** Words that take another of their lemma's senses because the translation says it. */
  readonly byTranslation: number;
}

/** What the analysis tells the glosses: the verbs whose subject the sentence names, by word index. */
export interface GlossAnalysis {
  readonly namedSubjects: ReadonlySet<number>;
  /** Verbs whose hidden subject stands for a mubtada' or isim of inna that names God (وَٱللَّهُ لَا يُحِبُّ). */
  readonly godsSubjects?: ReadonlySet<number>;
  /**
   * Verbs whose hidden subject the analysis's links settle: God's (joined to a verb whose fa'il is
   * Allah, or the clause of a relative describing Him) or another's (a relative's own clause, the
   * khabar of a kana whose isim is named). These outweigh the capitals of the translation.
   */
  readonly subjectsByLink?: {
    readonly gods: ReadonlySet<number>;
    readonly others: ReadonlySet<number>;
    /** Verbs whose subject is the subject of another verb of the ayah, by word index. */
    readonly sameSubject?: ReadonlyMap<number, number>;
  };
  /** Where the ayah calls on God (رَبِّ، رَبَّنَا، ٱللَّهُمَّ) or praises Him to His face (سُبْحَٰنَكَ): word indices. */
  readonly callsToGod?: readonly number[];
}

/** The stem of an Indonesian verb gloss, its prefix off, to find it in the translation however it is inflected. */
function glossRoot(word: string): string {
  const bare = word.toLowerCase().replace(/-?nya$|-?mu$|-?ku$|lah$/, "");
  const root = bare.replace(/^(meng|meny|mem|men|me|ber|di|ter)/, "");
  return root.length >= 4 ? root : bare;
}

/**
 * Does the translation use a word, in any of its verb or noun forms: "menetapkan" is said by "ditetapkan"
 * and "ketetapan", and "ayat" is not said by "mayat".
 */
function saysWord(translation: string, word: string): boolean {
  const bare = word.toLowerCase().replace(/-?nya$|-?mu$|-?ku$|lah$/, "");
  // meN- drops the first letter of some roots: menetapkan from tetap, memukul from pukul.
  const dropped: Record<string, string> = { meny: "s", meng: "k", mem: "p", men: "t" };
  const prefix = /^(meny|meng|mem|men|me|ber|di|ter)/.exec(bare)?.[1];
  const rest = prefix === undefined ? bare : bare.slice(prefix.length);
  const stems = [rest, ...(prefix !== undefined && dropped[prefix] ? [dropped[prefix] + rest] : [])]
    .flatMap((stem) => [stem, stem.replace(/(kan|i)$/, "")])
    .filter((stem) => stem.length >= 4);
  if (stems.length === 0) return new RegExp(`\\b${bare.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}\\b`, "i").test(translation);
  const alternatives = stems.map((stem) => stem.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")).join("|");
  return new RegExp(`\\b(?:meny|meng|mem|men|me|ber|di|ter|per|pe|ke)?(?:${alternatives})`, "i").test(translation);
}

/** "Dia (Yakub)": a capital "Dia" with the name of someone else in brackets; "Dia (pula)" only adds a word. */
const namesAnother = /^Dia(lah)?\s*\((?!Allah|pula|juga|yang|sendiri|lah)/;

/** The verb's own word in its gloss: past the particles glossed before it and its subject pronoun. */
const verbWordOf = (gloss: string): string | undefined => gloss.split(" ").find((w) => !glossParticles.has(w));
const glossParticles: ReadonlySet<string> = new Set(["dia", "Dia", "menjadi", "benar-benar", "maka", "dan", "sedang", "agar", "sungguh", "apakah", "akan", "hendaklah", "tidak", "bersama"]);

/**
 * Does the translation put God right at the verb: its passive with His "-Nya" (yang diridai-Nya), or His name or a
 * "Dia" within a sentence just before it ((Allah) yang menciptakan, siapa yang Dia kehendaki)? That outweighs a
 * مَنْ before the verb, which is then what God does it to (إِلَّا مَنِ ٱرْتَضَىٰ، مَن يَشَآءُ).
 */
function godAtVerb(gloss: string, translation: string): boolean {
  const word = verbWordOf(gloss);
  if (word === undefined) return false;
  const passive = passiveStems(word).map((stem) => stem.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")).join("|");
  if (passive !== "" && new RegExp(`\\b[Dd]i(?:${passive})[a-z]*-Nya\\b`).test(translation)) return true;
  const root = glossRoot(word);
  if (root.length < 4) return false;
  const rendered = /(?:\bAllah\)?|[^.!?"“(\s]\s+Dia)\s+(?:(?:yang|telah|akan|pun|juga|pula)\s+)*([\w-]+)/g;
  return [...translation.matchAll(rendered)].some((m) => {
    const other = glossRoot(m[1]);
    return other.length >= 4 && (other.includes(root) || root.includes(other));
  });
}

/** God's free pronouns as the subject of a verb of the first or second person, by the verb's person. */
const speakersAtVerb: Readonly<Record<string, string>> = { "1||p": "Kami", "1||s": "Aku", "2|m|s": "Engkau" };

/** Words of the translation that join or add to a verb without being one. */
const linkingWords: ReadonlySet<string> = new Set(["lalu", "kemudian", "maka", "pula", "juga", "yang", "telah", "akan"]);

/**
 * The stems a verb gloss's passive is built on: "menurunkan" is "diturunkan", "memberi" "diberi", "menyesatkan"
 * "disesatkan". Only its own word, so "mendaki" is not found in "dikehendaki".
 */
function passiveStems(word: string): string[] {
  const bare = word.toLowerCase().replace(/-?nya$|-?mu$|-?ku$|lah$/, "");
  const dropped: Record<string, string> = { meny: "s", meng: "k", mem: "p", men: "t" };
  const prefix = /^(meny|meng|mem|men|me)/.exec(bare)?.[1];
  if (prefix === undefined) return [];
  const rest = bare.slice(prefix.length);
  return [rest, ...(dropped[prefix] ? [dropped[prefix] + rest] : [])].filter((stem) => stem.length >= 4);
}

/** Does a quotation open at `index` of the translation? */
const quotationStart = (translation: string, index: number): boolean => /["“]$/.test(translation.slice(0, index));

/** Does a sentence open at `index` of the translation? */
const sentenceStart = (translation: string, index: number): boolean => /(^|[.!?:"“]\s*)$/.test(translation.slice(0, index));

/**
 * Whose is a pronoun of the third person, or a verb's hidden subject, where the ayah's translation
 * shows it by the words it sits with: "rasul-Nya" (God's), "rumahnya" (someone else's), "Dia
 * menciptakan" or "Allah menciptakan" (God doing it). Undefined where the translation does not tell.
 */
function pronounOwner(gloss: string, translation: string, verb: boolean): "divine" | "human" | undefined {
  const words = gloss.split(" ");
  // The verb's own word: past the particles glossed before it and its subject pronoun.
  const word = verb ? verbWordOf(gloss) : words[words.length - 1];
  if (word === undefined) return undefined;
  const root = glossRoot(verb ? word : word.replace(/nya$/, ""));
  if (root.length < 4) return undefined;
  const escaped = root.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  if (!verb) {
    // "tanda-tanda (kekuasaan-Nya)", "tanda-tanda (kebesaran)-Nya": what is His may be named in brackets after the word.
    // The word in any case, God's "-Nya" only with its capital ("timbangan (kebaikan)-nya" is a man's).
    const his = [...translation.matchAll(new RegExp(`${escaped}\\S*(?:\\s+\\([^)]*\\)?)?-Nya`, "gi"))];
    if (his.some((match) => match[0].endsWith("-Nya"))) return "divine";
    if (new RegExp(`${escaped}\\S*nya\\b`, "i").test(translation)) return "human";
    return undefined;
  }
  // God's act told in the passive with His "-Nya" as its doer: "diberi-Nya petunjuk", "apa yang diharamkan-Nya".
  const passive = passiveStems(word).map((stem) => stem.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")).join("|");
  if (passive !== "" && new RegExp(`\\b[Dd]i(?:${passive})[a-z]*-Nya\\b`).test(translation)) return "divine";
  // Any of the three words after the name or the capital pronoun. A lookahead, so one name's three words do not swallow
  // the next name (ٱللَّهِ ... "Allah, padahal Dia benar-benar telah memberi").
  const before = /\b(?=((?:Allah|Dia|Dialah|Tuhan(?:ku|mu|nya)?)[\s()"“”,]+([\w-]+)(?:[\s()"“”,]+([\w-]+))?(?:[\s()"“”,]+([\w-]+))?))/g;
  for (const found of translation.matchAll(before)) {
    const [, text, ...following] = found;
    const at = found.index!;
    // "Dia (Yakub) berkata": a capital at a sentence's start naming someone else.
    if (namesAnother.test(text)) continue;
    // "mereka berkata, "Dia cuma mengada-ada"": opening a quotation "Dia" is anyone's; opening a sentence with a verb
    // of saying it is a man's, since God's is "berfirman" (Dia bertanya, "Kapankah hari Kiamat itu?").
    if (/^Dia\s+(?!\(Allah\))/.test(text) && quotationStart(translation, at)) continue;
    const saying = /^Dia\s+(berkata|menjawab|bertanya|berseru|mengatakan)\b/.exec(text);
    if (saying !== null && sentenceStart(translation, at)) {
      if (glossRoot(saying[1]).includes(root) || root.includes(glossRoot(saying[1]))) return "human";
      continue;
    }
    for (const next of following) {
      // Another subject between takes the verb ("dari Tuhannya, lalu dia berpaling").
      // So does a name that is not God's ("musuh Allah, maka Ibrahim berlepas diri").
      if (next !== undefined && (/^(dia|ia|mereka|kamu|aku|kami|kita|engkau)$/i.test(next) || (/^[A-Z]/.test(next) && !/^(Allah|Dia|Tuhan|Yang|Maha)/.test(next)))) break;
      // "dari Tuhannya, lalu": a conjunction is no verb, though "berlalu" holds it.
      const other = next === undefined || linkingWords.has(next.toLowerCase()) ? "" : glossRoot(next);
      if (other.length >= 4 && (other.includes(root) || root.includes(other))) return "divine";
    }
  }
  if (new RegExp(`\\bdia\\s+(?:\\S+\\s+){0,2}\\S*${escaped}`, "i").test(translation) && !/\bDia\b/.test(translation)) return "human";
  return undefined;
}

/** The gloss of every word of an ayah, each read with the words around it and the ayah's translation. */
export function ayahGlosses(words: readonly QuranWord[], translation: string, glossary: Glossary, analysis?: GlossAnalysis): AyahGlosses {
  const divine = divinePersons(translation);
  // "dan kami akan memikul dosa-dosamu": people's "we", though the verb is one God's "Kami" is said with, in what is
  // said after a verb of saying, quoted, or carried on from the ayah before. The ministry writes God's "kami" small at
  // times (فَرَدَدْنَٰهُ إِلَىٰٓ أُمِّهِۦ): with no one speaking before it, the "we" of such a verb stays His.
  const firstSaying = words.findIndex((word) => stemOf(word)?.pos === "verb" && stemOf(word)?.root === "qwl");
  const spokenFrom = /^[("“]*[a-z]/.test(translation) || /["“”]/.test(translation) ? 0 : firstSaying < 0 ? words.length : firstSaying + 1;
  const peoplesWe = /\b(kami|kita)\b/.test(translation) && !/\bKami\b/.test(translation);
  const contexts: WordGlossContext[] = words.map((_, i) => ({ divine, ...(peoplesWe && i >= spokenFrom ? { peoplesWe } : {}) }));
  const set = (k: number, extra: WordGlossContext) => (contexts[k] = { ...contexts[k], ...extra });
  // After a call on someone else (يَٰعِيسَى، يَٰٓأَيُّهَا ٱلنَّبِىُّ), "you" is that one until the next verb of saying, whatever
  // the ayah's translation writes of God elsewhere.
  words.forEach((word, call) => {
    const vocative = word.segments.some((seg) => seg.component === "prefix" && seg.posx === "vocative");
    if (!vocative || ["rab~", "{ll~ah"].includes(stemOf(word)?.lemma ?? "")) return;
    for (let k = call + 1; k < words.length; k++) {
      const stem = stemOf(words[k]);
      if (stem?.pos === "verb" && stem.root === "qwl" && stem.ps === "3") break;
      if (contexts[k].divine?.has("2|m|s")) set(k, { divine: new Set([...contexts[k].divine!].filter((p) => p !== "2|m|s")) });
    }
  });
  // After a call on God, "you" is He until the next verb of saying hands the word to another (رَبِّ أَرِنِى
  // كَيْفَ تُحْىِ ٱلْمَوْتَىٰ قَالَ أَوَلَمْ تُؤْمِن).
  for (const call of analysis?.callsToGod ?? []) {
    for (let k = call; k < words.length; k++) {
      const stem = stemOf(words[k]);
      if (k > call && stem?.pos === "verb" && stem.root === "qwl") break;
      set(k, { divine: new Set([...(contexts[k].divine ?? []), "2|m|s"]) });
      // A verb of the second person names no other subject: its "you" is the one called.
      if (stem?.pos === "verb" && stem.ps === "2" && stem.nu === "s" && stem.gn !== "f") set(k, { divineSubject: true });
    }
  }
  const sensed = new Set<number>();
  const translated = new Set<number>();
  // The ministry translation shows whether a describing word is God's ("Maha Melihat") and whether the Fire is meant.
  const saysMaha = /maha/i.test(translation);
  const plainFire = /\bapi\b/i.test(translation) && !/neraka/i.test(translation);
  words.forEach((word, i) => {
    const stem = stemOf(word);
    if (stem === undefined) return;
    if (extraPreposition(words, i)) set(i, { extraPreposition: true });
    if (extraParticle(words, i, translation)) set(i, { extraParticle: true });
    if (stem.lemma !== undefined && glossary.human.has(stem.lemma) && !saysMaha) set(i, { notGods: true });
    if (stem.lemma !== undefined && glossary.definite.has(stem.lemma) && plainFire) set(i, { plainSense: true });
    if (analysis?.namedSubjects.has(i)) set(i, { namedSubject: true });
    if (stem.lemma === undefined) return;
    // A lemma of more than one sense takes the one the translation says where it does not say the first.
    const senses = glossary.translationSenses.get(stem.lemma);
    const own = glossary.lemmas.get(stem.lemma);
    if (senses !== undefined && own !== undefined && !saysWord(translation, own.gloss.split(" ")[0])) {
      // The translation's word must not be another word's of the ayah (يَبْغُونَ beside ٱلظَّٰلِمِينَ "yang zalim").
      const others = words.flatMap((other, k) => {
        const lemma = k === i ? undefined : stemOf(other)?.lemma;
        return lemma === undefined ? [] : [glossary.lemmas.get(lemma)?.gloss ?? ""];
      });
      const sense = senses.find((s) => s.said.test(translation) && !others.some((gloss) => s.said.test(gloss)));
      if (sense !== undefined) {
        set(i, stem.pos === "verb" ? { verbSense: sense.gloss } : { gloss: sense.gloss.gloss });
        translated.add(i);
      }
    }
    // A comparative that governs a preposition (أَعْلَمُ بِـ) takes its sense as a verb does.
    if (stem.pos !== "verb" && !glossary.verbSenseLemmas.has(stem.lemma)) return;
    if (stem.pos === "verb") {
      // The analysis knows which verbs name their subject; without it, a nominative after the verb tells.
      if (analysis ? !analysis.namedSubjects.has(i) : !namedSubjectFollows(words, i)) set(i, { divineSubject: true });
      const person = verbPerson(words, i);
      if (person !== undefined) set(i, { verbPerson: person });
    }
    const governed = governedPreposition(words, i, stem.lemma, glossary.verbSenses);
    if (governed === undefined) return;
    // "جَآءَهُم مُّوسَىٰ بِـَٔايَٰتِنَا": the pronoun is the one come to, the بِـ what is brought; the verb keeps its own sense.
    const lemma = stem.lemma.replace(/\d+$/, "");
    const objectPronoun = word.segments.some((seg) => seg.component === "suffix" && seg.pos === "pronoun" && !(seg.ps === stem.ps && seg.nu === stem.nu && seg.gn === stem.gn));
    if (objectPronoun && (lemma === "jaA^'a" || lemma === ">ataY") && governed.sense.gloss === "membawa") return;
    // ضَلَّ عَن is "lenyap dari" where a thing is lost to someone (ضَلَّ عَنْهُم مَّا كَانُوا۟), "sesat dari" a way.
    const lostTo = words[governed.index].segments.some((seg) => seg.component === "suffix" && seg.pos === "pronoun");
    if (lemma === "Dal~a" && !lostTo) return;
    const base: LemmaGloss | undefined = glossary.lemmas.get(stem.lemma);
    if (base === undefined) return;
    const sense = governed.sense;
    const gloss = (godDoes(words, i, divine) ? sense.divine : undefined) ?? sense.gloss ?? base.gloss;
    set(i, { verbSense: { gloss, passive: sense.passive ?? base.passive, imperative: sense.imperative ?? base.imperative } });
    if (sense.preposition !== undefined) set(governed.index, { prepositionGloss: sense.preposition });
    sensed.add(i).add(governed.index);
    // "بِٱللَّهِ وَبِٱلْيَوْمِ ٱلْءَاخِرِ": a word joined by "وَ" with the same preposition follows suit.
    const preposition = prepositionOf(words[governed.index]);
    for (let k = governed.index + 1; k <= governed.index + 6 && k < words.length; k++) {
      if (stemOf(words[k])?.pos === "verb") break;
      const joined = words[k].segments.some((seg) => seg.component === "prefix" && seg.pos === "conjunction");
      if (!joined || prepositionOf(words[k]) !== preposition) continue;
      if (sense.preposition !== undefined) set(k, { prepositionGloss: sense.preposition });
      sensed.add(k);
    }
  });
  const lord = /\bTuhan/.test(translation);
  // The ayah as a whole tells only where the translation writes God's pronoun as often as the Arabic has one of the
  // third person; else a pronoun is God's only where the translation shows it by its word.
  const references = words.reduce((n, word, i) => {
    const stem = stemOf(word);
    const suffixes = word.segments.filter((seg) => seg.pos === "pronoun" && seg.component === "suffix" && personKey(seg) === "3|m|s").length;
    const free = stem?.pos === "pronoun" && stem.lemma === undefined && personKey(stem) === "3|m|s" ? 1 : 0;
    const hidden = stem?.pos === "verb" && stem.ps === "3" && (stem.nu === "s" || stem.nu === undefined) && stem.gn !== "f" && !isPassive(stem) && contexts[i].divineSubject ? 1 : 0;
    return n + suffixes + free + hidden;
  }, 0);
  const capitals = (translation.match(/\bDia(lah)?\b|-Nya(lah)?\b/g) ?? []).length;
  const wholeAyah = capitals >= references;
  // The ministry translation says "berfirman" of God's speech only: its verbs of saying, in order, tell whose each قَالَ is.
  // A verb of saying is God's where it is "berfirman" or follows "Dia" or "Allah" (not "Dia (Musa)"); a "Dia" that opens
  // a sentence is anyone's, since God's speech opening one is "berfirman" (Dia berkata, "Wahai kaumku!").
  // Those said by many or by the speaker and the one spoken to ("Mereka berkata") answer no قَالَ of one.
  const sayings = [...translation.matchAll(/\b(berfirman|berkata|menjawab|bertanya|berseru|mengatakan)\b/gi)]
    .filter((m) => !/(^|[.!?:"“]\s*)(mereka|kamu|kami|kita|aku|engkau|keduanya)\s+$/i.test(translation.slice(0, m.index)))
    .map(
    (m) => {
      const start = Math.max(0, m.index! - 30);
      const before = translation.slice(start, m.index);
      if (m[1].toLowerCase() === "berfirman") return true;
      const dia = /\bDia(lah)?\s+(\S+\s+)?$/.exec(before);
      if (dia !== null && dia[1] === undefined && !dia[0].includes("Allah") && sentenceStart(translation, start + dia.index)) return false;
      // "dan (Allah) berkata": the name in brackets speaks as well.
      return (/(\bAllah\)?|\bDia(lah)?)\s+(\S+\s+)?$/.test(before) && !/\bDia\s*\((?!Allah)[^)]*\)\s*$/.test(before));
    },
  );
  const said = words.flatMap((word, i) => {
    const stem = stemOf(word);
    return stem?.pos === "verb" && stem.lemma === "qaAla" && stem.ps === "3" && stem.nu === "s" && stem.gn !== "f" && !contexts[i].namedSubject ? [i] : [];
  });
  const saidByGod = new Map<number, boolean>(sayings.length === said.length ? said.map((i, k) => [i, sayings[k]]) : []);
  // Where the translation's verbs of saying do not line up: one who calls on God (قَالَ رَبِّ أَرِنِى) is answered by Him,
  // and the two speak in turn (قَالَ أَوَلَمْ تُؤْمِن قَالَ بَلَىٰ ... قَالَ فَخُذْ) until a named speaker comes in.
  if (saidByGod.size === 0) {
    // God speaking by name (قَالَ ٱللَّهُ يَٰعِيسَى) is answered by the one He speaks to, and they go on in turn.
    const namedGod = (i: number) => [1, 2].some((d) => ["{ll~ah", "rab~"].includes(stemOf(words[i + d] ?? { text: "", segments: [] })?.lemma ?? "") && stemOf(words[i + d])?.case === "nominative");
    const godSpeaks = words.flatMap((w, i) => (stemOf(w)?.lemma === "qaAla" && stemOf(w)?.tense === "perfect" && namedGod(i) ? [{ at: i, god: false }] : []));
    const calls = (analysis?.callsToGod ?? []).filter((call) => words.slice(Math.max(0, call - 3), call).some((w) => stemOf(w)?.lemma === "qaAla")).map((call) => ({ at: call, god: true }));
    for (const { at, god: first } of [...calls, ...godSpeaks].sort((a, b) => a.at - b.at)) {
      if (saidByGod.size > 0) break;
      let god = first;
      for (let i = at + 1; i < words.length; i++) {
        const stem = stemOf(words[i]);
        // Only the narrative's past tense: a يَقُولُ inside what is said belongs to the speech.
        if (stem?.pos !== "verb" || stem.lemma !== "qaAla" || stem.tense !== "perfect" || stem.ps !== "3") continue;
        if (!said.includes(i)) break;
        saidByGod.set(i, god);
        god = !god;
      }
    }
  }
  // Word by word, the translation may show a pronoun to be God's, or not, where the ayah as a whole leaves it open.
  words.forEach((word, i) => {
    const stem = stemOf(word);
    if (stem === undefined) return;
    const verb = stem.pos === "verb" && stem.ps === "3" && (stem.nu === "s" || stem.nu === undefined) && stem.gn !== "f" && !contexts[i].namedSubject && contexts[i].divineSubject === true;
    // A verb's object pronoun follows its subject (God doing it to another), so the verb is read by its subject.
    // A pronoun written on the word: a suffix, or the stem after a preposition joined to it (بِهِۦ، لَهُۥ).
    const suffix = word.segments.some(
      (seg) => seg.pos === "pronoun" && personKey(seg) === "3|m|s" && (seg.component === "suffix" || (seg.component === "main" && seg.lemma === undefined && word.segments.some((prefix) => prefix.component === "prefix" && prefix.pos === "preposition"))),
    );
    if (!verb && !suffix) return;
    const plain = composeWordGloss(word, glossary, words[i - 1], { ...contexts[i], divine: new Set() });
    const owner = saidByGod.has(i) ? (saidByGod.get(i) ? "divine" : "human") : pronounOwner(plain, translation, verb);
    const persons = new Set(contexts[i].divine ?? []);
    // A verb's hidden subject is God's only where the translation says so by it ("Allah menurunkan", "Dia mengetahui").
    // "سُلْطَٰنٍ أَتَىٰهُمْ": a verb right after an indefinite noun describes it, and that noun is its subject.
    const previous = i > 0 ? stemOf(words[i - 1]) : undefined;
    // So does one after such a noun's غَيْرُ and its mudhaf ilaih (إِلَٰهٌ غَيْرُ ٱللَّهِ يَأْتِيكُم).
    const indefiniteNoun = (k: number) => {
      const noun = k >= 0 ? stemOf(words[k]) : undefined;
      return noun !== undefined && noun.pos !== "verb" && /[FNK]/.test(noun.ascii) && !words[k].segments.some((seg) => seg.component === "prefix" && seg.pos === "preposition");
    };
    const afterOther = i >= 3 && stemOf(words[i - 2])?.lemma === "gayor" && previous?.case === "genitive" && indefiniteNoun(i - 3);
    const describesNoun = verb && (indefiniteNoun(i - 1) || afterOther);
    // كُلُّهُۥ repeats the noun before it; it is never God's.
    const all = stem.lemma === "kul~";
    // "وَمَن لَّمْ يَطْعَمْهُ", "فَمَنۢ بَدَّلَهُۥ بَعْدَمَا سَمِعَهُۥ": the verbs of a مَنْ a few words back are its doer's.
    // The مَنْ must be the subject: not after a verb or joined to a preposition (يُضِلُّ مَن يَشَآءُ، لِمَن يَشَآءُ).
    let whoever = false;
    for (let k = i - 1; verb && k >= 0 && k >= i - 4; k--) {
      const before = stemOf(words[k]);
      if (before?.lemma === "man") {
        const prior = k > 0 ? stemOf(words[k - 1]) : undefined;
        whoever = prior?.pos !== "verb" && !words[k].segments.some((seg) => seg.component === "prefix" && seg.pos === "preposition") && !godAtVerb(plain, translation);
        break;
      }
      if (before?.pos !== "verb" && before?.pos !== "particle" && before?.pos !== "pronoun") break;
    }
    const byLink = verb ? (analysis?.subjectsByLink?.gods.has(i) ? "divine" : analysis?.subjectsByLink?.others.has(i) ? "human" : undefined) : undefined;
    // God's by the links only where the translation does not show the verb to be another's. What is said of
    // another god than Him is never His, whatever the translation's "Allah" beside it.
    if (verb && afterOther) persons.delete("3|m|s");
    else if (byLink === "divine" && owner !== "human") persons.add("3|m|s");
    else if (byLink === "human") persons.delete("3|m|s");
    else if (!all && !whoever && (owner === "divine" || (verb && owner === undefined && analysis?.godsSubjects?.has(i)))) persons.add("3|m|s");
    // A verb's hidden subject keeps the ayah's reading; a pronoun written on a word needs the ayah to be clear or its own sign.
    else if (owner === "human" || describesNoun || all || whoever || (!wholeAyah && !verb)) persons.delete("3|m|s");
    else return;
    set(i, { divine: persons });
  });
  // Two verbs with one subject (يُؤْتِى ... مَن يَشَآءُ): where either is shown to be God's, so is the other.
  for (const [i, k] of analysis?.subjectsByLink?.sameSubject ?? []) {
    if (!contexts[k].divineSubject || !contexts[i].divineSubject || contexts[k].namedSubject || contexts[i].namedSubject) continue;
    if (!contexts[i].divine?.has("3|m|s") && !contexts[k].divine?.has("3|m|s")) continue;
    for (const verb of [i, k]) set(verb, { divine: new Set([...(contexts[verb].divine ?? []), "3|m|s"]) });
  }
  // A free "he" (هُوَ) is God's right after His name or "Tuhan" as subject (إِنَّ ٱللَّهَ هُوَ، إِنَّ رَبَّكَ هُوَ), and where
  // the translation writes "Dia" within a sentence and "dia" for no one (ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ); never after
  // a demonstrative or another nominative it repeats (ذَٰلِكَ هُوَ ٱلضَّلَٰلُ); else as the ayah as a whole tells.
  const midDia = /[^.!?"“(\s]\s+Dia(lah)?\b/.test(translation);
  const onlyGodsDia =
    (midDia || /\bDialah\b/.test(translation)) && !/\b(dia|ia)(lah|pun)?\b/.test(translation) && !/\b[Dd]ia(lah)? \((?!Allah)/.test(translation);
  const freeHe = (word: QuranWord) => {
    const stem = stemOf(word);
    return stem?.pos === "pronoun" && stem.lemma === undefined && stem.component === "main" && personKey(stem) === "3|m|s";
  };
  words.forEach((word, i) => {
    const stem = stemOf(word);
    if (stem === undefined || !freeHe(word)) return;
    // After a preposition (بِهِۦ، لَهُۥ) the pronoun is read word by word above.
    if (word.segments.some((seg) => seg.component === "prefix" && seg.pos === "preposition")) return;
    const bare = word.segments.every((seg) => seg.component !== "prefix");
    const before = i > 0 ? stemOf(words[i - 1]) : undefined;
    // Not after the name in the genitive (هُدَى ٱللَّهِ هُوَ ٱلْهُدَىٰ), nor after وَ (أَسْلَمَ وَجْهَهُۥ لِلَّهِ وَهُوَ مُحْسِنٌ).
    const afterName = bare && before !== undefined && before.case !== "genitive" && (before.lemma === "{ll~ah" || (before.lemma === "rab~" && lord));
    const repeats = bare && before !== undefined && !afterName && (before.posx === "demonstrative" || (before.pos !== "pronoun" && before.case === "nominative"));
    const persons = new Set(contexts[i].divine ?? []);
    if (afterName || (onlyGodsDia && !repeats)) persons.add("3|m|s");
    else if (repeats || !wholeAyah) persons.delete("3|m|s");
    set(i, { divine: persons });
  });
  // "Kami turunkan", "kami beriman", "Engkau ciptakan": the translation writes the subject of the first person, and of the
  // second, with God's capital right at the verb. Where every rendering of the verb says it alike, that case holds over the
  // ayah's; a capital counts only after a word within its sentence ("yang Kami turunkan"), since one opening a sentence
  // or a quotation is anyone's ("(Tidak!) Kami mengikuti", Sulaiman's "Sungguh, Kami pasti akan mendatangi").
  words.forEach((word, i) => {
    const stem = stemOf(word);
    if (stem?.pos !== "verb" || stem.tense === "imperative" || isPassive(stem)) return;
    const person = contexts[i].verbPerson ?? personKey(stem);
    const free = speakersAtVerb[person];
    if (free === undefined) return;
    const plain = composeWordGloss(word, glossary, words[i - 1], { ...contexts[i], divine: new Set(), peoplesWe: true });
    const verbWord = plain.split(" ").find((w) => !glossParticles.has(w) && w.toLowerCase() !== free.toLowerCase());
    const root = verbWord === undefined ? "" : glossRoot(verbWord);
    if (root.length < 4) return;
    const subject = new RegExp(`\\b(${free}|${free.toLowerCase()})\\s+(?:(?:telah|akan|tidak|benar-benar|pasti|sedang|pun|juga|hanya|sungguh)\\s+)*([\\w-]+)`, "g");
    const capitals = [...translation.matchAll(subject)]
      .filter((m) => {
        const other = glossRoot(m[2]);
        return other.length >= 4 && (other.includes(root) || root.includes(other));
      })
      .map((m) => (m[1] === free ? (/[a-z]\s+$/.test(translation.slice(0, m.index)) ? true : undefined) : false));
    if (capitals.length === 0 || capitals.some((c) => c !== capitals[0]) || capitals[0] === undefined) return;
    const persons = new Set(contexts[i].divine ?? []);
    if (capitals[0]) set(i, { divine: persons.add(person), divineSubject: true });
    // God's "we" is kept where the ministry writes it small at His own acts (فَرَدَدْنَٰهُ إِلَىٰٓ أُمِّهِۦ).
    else if (person !== "1||p") {
      persons.delete(person);
      set(i, { divine: persons });
    }
  });
  // "mukjizat Kami", "nenek moyang kami": a word's "our" is God's where the translation writes it after that word
  // with a capital, people's where it writes it small, whatever the rest of the ayah says. Only a noun's or a
  // preposition's; and رَبَّنَا is always people's, God never calls Himself "our Lord".
  words.forEach((word, i) => {
    const stem = stemOf(word);
    if (stem === undefined || !["noun", "adjective", "preposition"].includes(stem.pos ?? "") || stem.lemma === "rab~") return;
    if (!word.segments.some((seg) => seg.component === "suffix" && seg.pos === "pronoun" && personKey(seg) === "1||p")) return;
    const plain = composeWordGloss(word, glossary, words[i - 1], { ...contexts[i], divine: new Set() }).split(" ");
    const at = plain.lastIndexOf("kami");
    const root = at > 0 ? glossRoot(plain[at - 1]) : "";
    if (root.length < 4) return;
    const escaped = root.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
    const ours = [...translation.matchAll(new RegExp(`${escaped}\\S*(?:\\s+\\([^)]*\\)?)?\\s+kami\\b`, "gi"))].map((m) => m[0].endsWith("Kami"));
    if (ours.length === 0 || ours.some((his) => his !== ours[0])) return;
    const persons = new Set(contexts[i].divine ?? []);
    if (ours[0]) persons.add("1||p");
    else persons.delete("1||p");
    set(i, { divine: persons });
  });
  words.forEach((word, i) => {
    const stem = stemOf(word);
    const next = words[i + 1];
    const nextStem = next === undefined ? undefined : stemOf(next);
    // "إِن كَادَتْ لَتُبْدِى": إِنْ lightened from إِنَّ, known by the lam after it, affirms.
    const lamAfter = words.slice(i + 1, i + 4).some((w) => w.segments.some((seg) => seg.component === "prefix" && seg.pos === "prefix" && seg.posx === "emphatic"));
    const ownLam = word.segments.some((seg) => seg.component === "prefix" && seg.posx === "emphatic");
    if (stem?.lemma === "<in" && stem.posx === "conditional" && !ownLam && lamAfter && ["kaAna", "kaAda", "wajada", "Zan~a"].includes(nextStem?.lemma ?? "")) {
      set(i, { gloss: glossary.uses.get("<in|certainty") });
    }
    // "أَهْلِ ٱلْقُرَىٰ": the people of a town are its inhabitants.
    const townGloss = stem?.lemma !== undefined && nextStem?.lemma !== undefined ? glossary.before.get(`${stem.lemma}|${nextStem.lemma}`) : undefined;
    if (townGloss !== undefined) set(i, { gloss: townGloss });
    // "خَيْرٌ لَّكُمْ", "خَيْرٌ مِّنْهُ": better; "خَيْرُ ٱلْحَٰكِمِينَ": the best of.
    if (stem?.lemma === "xayor" && next !== undefined && stem.case !== "genitive") {
      const preposition = prepositionOf(next);
      const construct = !/[FNK]/.test(stem.ascii) && !word.segments.some((seg) => seg.pos === "determiner") && nextStem?.case === "genitive" && prepositionOf(next) === undefined;
      if (preposition === "li" || preposition === "min") set(i, { gloss: "lebih baik" });
      else if (construct && word.segments.every((seg) => seg.component !== "suffix")) set(i, { gloss: "sebaik-baik" });
    }
  });
  // "وَأَنَّهُۥٓ أَهْلَكَ": the pronoun on inna or anna is the subject its khabar verb speaks of; "إِنَّهُۥ هُوَ": the
  // pronoun that repeats it is the same person's.
  words.forEach((word, i) => {
    const stem = stemOf(word);
    const next = words[i + 1];
    const nextStem = next === undefined ? undefined : stemOf(next);
    const repeated = nextStem?.pos === "pronoun" && nextStem.lemma === undefined && personKey(nextStem) === "3|m|s";
    if (stem?.sp !== "<in~" || next === undefined || (nextStem?.pos !== "verb" && !repeated)) return;
    if (!word.segments.some((seg) => seg.component === "suffix" && seg.pos === "pronoun" && personKey(seg) === "3|m|s")) return;
    const persons = new Set(contexts[i].divine ?? []);
    if (contexts[i + 1].divine?.has("3|m|s") && (repeated || contexts[i + 1].divineSubject)) persons.add("3|m|s");
    else persons.delete("3|m|s");
    set(i, { divine: persons });
  });
  // The reply to God's words is spoken to Him (قَالَ رَبُّكَ ... قَالُوٓا۟ أَتَجْعَلُ، قَالُوا۟ لَا عِلْمَ لَنَآ إِنَّكَ): its "you"
  // is His, where the translation writes "Engkau" or "-Mu" at all.
  if (/-Mu\b|\bEngkau/.test(translation)) {
    const saying = (k: number) => {
      const stem = stemOf(words[k]);
      return stem?.pos === "verb" && stem.root === "qwl" && stem.ps === "3";
    };
    const godSays = (k: number) => {
      const named = [1, 2].some((d) => ["{ll~ah", "rab~"].includes(stemOf(words[k + d] ?? { text: "", segments: [] })?.lemma ?? "") && stemOf(words[k + d])?.case === "nominative");
      const one = stemOf(words[k])?.nu === "s" && stemOf(words[k])?.gn !== "f";
      return saying(k) && one && (named || (!contexts[k].namedSubject && contexts[k].divineSubject === true && contexts[k].divine?.has("3|m|s") === true));
    };
    words.forEach((_, k) => {
      if (!godSays(k)) return;
      const reply = words.findIndex((_, j) => j > k && saying(j));
      if (reply < 0 || godSays(reply)) return;
      for (let m = reply + 1; m < words.length && !saying(m); m++) {
        const you = words[m].segments.some((seg) => seg.ps === "2" && seg.nu === "s" && seg.gn !== "f" && (seg.pos === "pronoun" || seg.pos === "verb"));
        if (!you) continue;
        const stem = stemOf(words[m]);
        set(m, { divine: new Set([...(contexts[m].divine ?? []), "2|m|s"]), ...(stem?.pos === "verb" && stem.ps === "2" ? { divineSubject: true } : {}) });
      }
    });
  }
  const glosses = words.map((word, i) => composeWordGloss(word, glossary, words[i - 1], contexts[i]));
  let bySense = 0;
  for (const i of sensed) {
    const { verbSense: _verb, prepositionGloss: _preposition, ...rest } = contexts[i];
    if (composeWordGloss(words[i], glossary, words[i - 1], rest) !== glosses[i]) bySense += 1;
  }
  return { glosses, bySense, byTranslation: translated.size };
}
