import { stripHarakat } from "../../../frontend/grammar/stripHarakat";
import type { AnalysedAyah, SurahFile, SurahIndexEntry, VerseSearchEntry } from "../../../frontend/quran/types";
import { ayahGlosses } from "../glossary/ayahGlosses";
import { loadGlossary } from "../glossary/glossary";
import { quranDataDir } from "../dataDir";
import type { QuranWordAyah } from "../quranWords";
import { readTreebank } from "../treebank";
import { describeAyah } from "./ayahSummary";
import { reviseMoods } from "./moodReadings";
import { analyseQuran, type QuranAnalysis } from "./quranAnalysis";
import { readTreebankAyahs, type TreebankAyah } from "./treebankReading";
import type { AnalysedWord } from "./ayahGrammar";
import { ayahGovernors, toCorpusToken } from "./toCorpusToken";
import { plainLemma } from "./transliteration";
import { intransitiveLemmas } from "./lexicalSets";
import { hasObjectSuffix } from "./wordTraits";
import { placeOfRevelation, withoutFootnoteMarkers, type QuranJsonSurah } from "./translations";

/** The JSON documents of the index, the surah files and the verse search. */
export interface QuranDocuments {
  readonly index: SurahIndexEntry[];
  readonly surahs: SurahFile[];
  readonly search: VerseSearchEntry[];
  /** What the analysis measured and changed, for the build's summary and review file. */
  readonly analysis: Omit<QuranAnalysis, "ayahs"> & {
    /** Words whose gloss the verb-and-preposition sense table changed. */
    readonly glossesBySense: number;
    /** Words that take another of their lemma's senses because the translation says it. */
    readonly glossesByTranslation: number;
  };
}

/**
 * The verbs of the third person whose hidden subject is the name of God standing before them as a
 * mubtada' or the isim of inna (وَٱللَّهُ يَرْزُقُ، إِنَّ ٱللَّهَ يُحِبُّ), with no other subject between.
 */
function godsSubjects(words: readonly AnalysedWord[], named: ReadonlySet<number>): Set<number> {
  const verbs = new Set<number>();
  words.forEach((word, i) => {
    const stem = word.facts.stem;
    if (word.facts.wordClass !== "fiil" || named.has(i) || stem.ps !== "3" || (stem.nu !== undefined && stem.nu !== "s") || stem.gn === "f") return;
    // Within the verb's own sentence: a few words back, and not past a particle that opens another.
    for (let k = i - 1; k >= 0 && k >= i - 6; k--) {
      const before = words[k];
      if (before.facts.wordClass === "harf" && ["negative", "conditional", "interrogative"].includes(before.facts.stem.posx ?? "")) return;
      if (before.role === "mubtada" || before.role === "ism_inna") {
        if (["{ll~ah", "rab~"].includes(plainLemma(before.facts.stem.lemma))) verbs.add(i);
        return;
      }
      if (before.role === "fail" || before.role === "naib_fail" || before.facts.wordClass === "fiil" && named.has(k)) return;
    }
  });
  return verbs;
}

/** Verbs the Quran never has God do: worship, fear, believe, disbelieve, stray, disobey, bow down, be guided. */
const notGodsDoing: ReadonlySet<string> = new Set(["Eabada", "xa$iYa", "{t~aqaY`", "'aAmana", "kafara", "Dal~a", "EaSaY`", "sajada", "{hotadaY`"]);

const namesGod = (word: AnalysedWord) => ["{ll~ah", "rab~"].includes(plainLemma(word.facts.stem.lemma));

/**
 * The third-person verbs without a named subject whose subject the links of the analysis settle: a
 * verb joined by a conjunction to the verb before it of the same person shares its subject
 * (ذَهَبَ ٱللَّهُ بِنُورِهِمْ وَتَرَكَهُمْ); a verb in a relative's clause has the relative, or the noun it
 * describes, as its subject (مَنِ ٱتَّبَعَ، رَبَّكُمُ ٱلَّذِى خَلَقَكُم); the khabar of a kana or of a
 * mubtada' has its isim or mubtada' (يَكَادُ ٱلْبَرْقُ يَخْطَفُ).
 */
function subjectsByLink(words: readonly AnalysedWord[], named: ReadonlySet<number>): { gods: Set<number>; others: Set<number> } {
  const gods = new Set<number>();
  const others = new Set<number>();
  const third = (w: AnalysedWord) => w.facts.wordClass === "fiil" && w.facts.stem.ps === "3" && (w.facts.stem.nu ?? "s") === "s" && w.facts.stem.gn !== "f";
  const settle = (i: number, god: boolean) => (god ? gods : others).add(i);
  // مَن is its verb's subject where the verb has its object already or takes none (مَنِ ٱتَّبَعَ ٱلذِّكْرَ، بِمَن ضَلَّ);
  // otherwise it may be the verb's object (يَهْدِى مَن يَشَآءُ: He wills), and nothing is settled. ٱلَّذِى
  // settles only where it describes God by name.
  const relativeClause = (relative: number, verb: number): void => {
    const stem = words[relative].facts.stem;
    if (stem.posx !== "relative") return;
    const described = words[relative].link;
    const lemma = plainLemma(stem.lemma);
    if (lemma === "{l~a*iY") {
      if (described !== undefined && namesGod(words[described])) settle(verb, true);
      return;
    }
    // لِمَنْ أَذِنَ لَهُۥ: the pronoun after the verb takes the relative up, so it is not the verb's subject.
    const next = words[verb + 1];
    const backPronoun = (w: AnalysedWord) => w.facts.pronounSuffixes.some((p) => p.ps === "3") || (w.facts.stem.pos === "pronoun" && w.facts.stem.ps === "3");
    if (next !== undefined && (next.facts.stem.pos === "preposition" || next.facts.prefixes.has("preposition")) && backPronoun(next)) return;
    const joinedPreposition = words[relative].facts.prefixes.has("preposition");
    // Its own object, definite and right after it (مَنِ ٱتَّبَعَ ٱلذِّكْرَ), not a second object of another verb.
    const object = words[verb + 1];
    const ownObject = !joinedPreposition && object?.role === "maful_bih" && object.link === verb && (object.facts.prefixes.has("article") || object.facts.pronounSuffixes.length > 0);
    if (lemma === "man" && (ownObject || intransitiveLemmas.has(plainLemma(words[verb].facts.stem.lemma)))) settle(verb, false);
  };
  /** The verb of a relative's clause is not the one a later verb is joined to. */
  const inRelativeClause = (k: number) => words[k - 1]?.morphology === "mabni_maushul";
  words.forEach((word, i) => {
    if (!third(word) || named.has(i) || word.facts.stem.voice === "passive") return;
    if (word.facts.prefixes.has("coordinating")) {
      // The verb it is joined to: the treebank's, else the nearest before it outside a relative's clause,
      // with no other verb between; never a kana, whose isim is its own, nor a verb God is not said to do.
      let k = word.link !== undefined && words[word.link].facts.wordClass === "fiil" ? word.link : -1;
      for (let j = i - 1; k < 0 && j >= 0; j--) if (third(words[j]) && !inRelativeClause(j)) k = j;
      if (k < 0 || !third(words[k]) || word.facts.stem.sp === "kaAn" || notGodsDoing.has(plainLemma(word.facts.stem.lemma))) return;
      if (words.slice(k + 1, i).some((w) => w.facts.wordClass === "fiil")) return;
      // After فَ the one acted on may act next (فَأَتَمَّهُنَّ after إِبْرَٰهِـۧمَ was tried by his Lord).
      const named = words.some((w) => w.role === "maful_bih" && w.link === k && w.facts.stem.posx === "proper");
      if (named && word.facts.prefixes.get("coordinating")?.ascii.startsWith("f")) return;
      const fail = words.findIndex((w) => w.role === "fail" && w.link === k);
          // Narrative changes its subject freely after وَ and فَ (فَتَلَقَّىٰٓ ءَادَمُ ... فَتَابَ عَلَيْهِ): a joined verb
      // is only ever given God's subject this way, never taken from Him.
      if ((fail >= 0 && namesGod(words[fail])) || (fail < 0 && gods.has(k))) settle(i, true);
      return;
    }
    // A verb of saying answering in a dialogue is the one who spoke first (قَالَ رَبُّكَ ... قَالُوٓا۟ ... قَالَ).
    if (word.facts.stem.root === "qwl") {
      for (let k = i - 1; k >= 0; k--) {
        if (!third(words[k]) || words[k].facts.stem.root !== "qwl") continue;
        const fail = words.findIndex((w) => w.role === "fail" && w.link === k);
        if (fail >= 0 && words.slice(k + 1, i).some((w) => w.facts.wordClass === "fiil" && w.facts.stem.root === "qwl" && !third(w))) return settle(i, namesGod(words[fail]));
        break;
      }
    }
    const before = words[i - 1];
    if (before !== undefined && before.morphology === "mabni_maushul" && before.facts.stem.posx !== "interrogative") return relativeClause(i - 1, i);
    let head = word.link;
    if (head === undefined) return;
    if (words[head].facts.wordClass === "fiil") {
      const kanaWord = head;
      const ism = words.findIndex((w) => w.role === "ism_kana" && w.link === kanaWord);
      if (ism < 0) return;
      head = ism;
    }
    const subject = words[head];
    if (subject.facts.wordClass !== "ism") return;
    if (subject.morphology === "mabni_maushul" && subject.facts.stem.posx !== "interrogative") relativeClause(head, i);
    // A pronoun may stand for God as well as for anyone: only a noun settles it.
    // The verb must be the khabar itself, not a clause describing a word of a khabar named apart (ٱلْمَسِيحُ ... رَسُولُ ٱللَّهِ وَكَلِمَتُهُۥٓ أَلْقَىٰهَآ).
    else if (["mubtada", "ism_inna", "ism_kana"].includes(subject.role) && subject.facts.stem.pos !== "pronoun") {
      const khabarRole = subject.role === "mubtada" ? "khabar" : subject.role === "ism_inna" ? "khabar_inna" : "khabar_kana";
      const khabarHead = subject.role === "mubtada" ? head : subject.link;
      // A verb whose object pronoun takes the subject up has another doer (وَكَلِمَتُهُۥٓ أَلْقَىٰهَآ: He cast it).
      if (!words.some((w) => w.role === khabarRole && w.link === khabarHead) && !hasObjectSuffix(word.facts)) settle(i, namesGod(subject));
    }
  });
  return { gods, others };
}

/** The ayah id: "q", the surah, "-", the ayah, without leading zeros. */
export function ayahId(surah: number, ayah: number): string {
  return `q${surah}-${ayah}`;
}

/** Every translation belongs to the ayah of the same number: the two sources must agree on the ayahs. */
function checkAlignment(ayahs: readonly QuranWordAyah[], surahs: readonly QuranJsonSurah[]): void {
  const counts = new Map<number, number>();
  for (const ayah of ayahs) counts.set(ayah.surah, (counts.get(ayah.surah) ?? 0) + 1);
  for (const surah of surahs) {
    const corpus = counts.get(surah.id);
    if (corpus !== surah.verses.length) {
      throw new Error(`surah ${surah.id}: the corpus has ${corpus ?? 0} ayahs, quran-json ${surah.verses.length}`);
    }
    surah.verses.forEach((verse, k) => {
      if (verse.id !== k + 1) throw new Error(`quran-json surah ${surah.id}: ayah ${k + 1} is numbered ${verse.id}`);
    });
  }
  if (counts.size !== surahs.length) throw new Error(`the corpus has ${counts.size} surahs, quran-json ${surahs.length}`);
}

/** The treebank's reading of the ayahs it covers; read from the Quran data folder unless given. */
export function buildQuranDocuments(
  corpusAyahs: readonly QuranWordAyah[],
  quranJson: readonly QuranJsonSurah[],
  treebank: ReadonlyMap<string, TreebankAyah> = readTreebankAyahs(readTreebank(quranDataDir()), corpusAyahs),
): QuranDocuments {
  checkAlignment(corpusAyahs, quranJson);
  // The moods and the لَا before them as the text writes them, for the analysis and the glosses alike.
  const ayahs = reviseMoods(corpusAyahs);
  const glossary = loadGlossary();
  const bySurah = new Map(quranJson.map((s) => [s.id, s]));
  const { ayahs: analysed, ...analysis } = analyseQuran(ayahs, treebank);
  const ayahWords = new Map(ayahs.map((a) => [`${a.surah}:${a.ayah}`, a.words]));
  const wordText = (location: string) => {
    const [surah, ayah, word] = location.split(":");
    return ayahWords.get(`${surah}:${ayah}`)?.[Number(word) - 1]?.text;
  };
  const surahAyahs = new Map<number, AnalysedAyah[]>();
  let glossesBySense = 0;
  let glossesByTranslation = 0;
  const search: VerseSearchEntry[] = [];

  analysed.forEach((ayah, k) => {
    const surah = bySurah.get(ayah.surah)!;
    const arabicText = ayahs[k].words.map((w) => w.text).join(" ");
    const translation = withoutFootnoteMarkers(surah.verses[ayah.ayah - 1].translation);
    const description = describeAyah(ayah.words, ayah.surah * 1000 + ayah.ayah, ayah.reading, wordText);
    const governors = ayahGovernors(ayah.words);
    // Verbs whose subject the sentence names: their gloss carries no "dia".
    const namedSubjects = new Set(
      ayah.words.flatMap((w) => (["fail", "naib_fail", "ism_kana"].includes(w.role) && w.link !== undefined && ayah.words[w.link].facts.wordClass === "fiil" ? [w.link] : [])),
    );
    const glossed = ayahGlosses(ayahs[k].words, translation, glossary, {
      namedSubjects,
      godsSubjects: godsSubjects(ayah.words, namedSubjects),
      subjectsByLink: subjectsByLink(ayah.words, namedSubjects),
      callsToGod: ayah.words.flatMap((w, k) =>
        // رَبِّ with its ya dropped is a call; رَبِّىٓ written out is most often "my Lord" spoken of (قُل رَّبِّىٓ أَعْلَمُ).
        (w.role === "munada" && ((namesGod(w) && !/\u0649[\u0653\u0670\u06D6-\u06ED]*$/.test(w.facts.text)) || plainLemma(w.facts.stem.lemma) === "{ll~ahum~a")) || (plainLemma(w.facts.stem.lemma) === "suboHa`n" && w.facts.pronounSuffixes.some((p) => p.ps === "2")) ? [k] : [],
      ),
    });
    glossesBySense += glossed.bySense;
    glossesByTranslation += glossed.byTranslation;
    const record: AnalysedAyah = {
      id: ayahId(ayah.surah, ayah.ayah),
      surahNumber: ayah.surah,
      surahName: surah.transliteration,
      surahArabic: surah.name,
      ayahNumber: ayah.ayah,
      arabicText,
      translationDepag: translation,
      tafsirVorelSummary: description.summary,
      hukumTags: description.tags,
      tokens: ayah.words.map((word, at) => toCorpusToken(word, at + 1, glossed.glosses[at], governors[at])),
    };
    const list = surahAyahs.get(ayah.surah) ?? [];
    list.push(record);
    surahAyahs.set(ayah.surah, list);
    search.push({ s: ayah.surah, a: ayah.ayah, sn: surah.transliteration, ar: stripHarakat(arabicText), tr: translation });
  });

  const surahs: SurahFile[] = [];
  const index: SurahIndexEntry[] = [];
  for (const surah of quranJson) {
    const list = surahAyahs.get(surah.id)!;
    surahs.push({ surahNumber: surah.id, ayahs: list });
    index.push({
      surahNumber: surah.id,
      surahName: surah.transliteration,
      surahArabic: surah.name,
      arti: surah.translation,
      tempatTurun: placeOfRevelation(surah.type),
      jumlahAyat: list.length,
      totalWords: list.reduce((n, a) => n + a.tokens.length, 0),
    });
  }
  return { index, surahs, search, analysis: { ...analysis, glossesBySense, glossesByTranslation } };
}
