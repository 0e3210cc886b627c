import { stripHarakat } from "../../../frontend/grammar/stripHarakat";
import type { AnalysedAyah, SurahFile, SurahIndexEntry, VerseSearchEntry } from "../../../frontend/quran/types";
import { ayahGlosses } from "../glossary/ayahGlosses";
import { loadGlossary } from "../glossary/glossary";
import { loadWordGlossOverrides, unmatchedWordGlossOverrides, withWordGlossOverrides } from "../glossary/wordGlossOverrides";
import { quranDataDir } from "../dataDir";
import type { QuranWordAyah } from "../quranWords";
import { readTreebank } from "../treebank";
import { describeAyah } from "./ayahSummary";
import { reviseMoods } from "./moodReadings";
import { analyseQuran, type QuranAnalysis } from "./quranAnalysis";
import { readTreebankAyahs, type TreebankAyah } from "./treebankReading";
import { ayahGovernors, toCorpusToken } from "./toCorpusToken";
import { plainLemma } from "./transliteration";
import { godsSubjects, namesGod, subjectsByLink, type SubjectCarry } from "./hiddenSubjects";
import { godSubjectGlossFaults, type GlossAudit } from "./dataAudit";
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
    /** Hidden subjects the links settle and calls on God, glossed against them. */
    readonly glossAudit: GlossAudit;
  };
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
  const glossOverrides = loadWordGlossOverrides();
  const bySurah = new Map(quranJson.map((s) => [s.id, s]));
  const { ayahs: analysed, ...analysis } = analyseQuran(ayahs, treebank);
  const ayahWords = new Map(ayahs.map((a) => [`${a.surah}:${a.ayah}`, a.words]));
  const strayOverrides = unmatchedWordGlossOverrides(glossOverrides, (surah, ayah) => ayahWords.get(`${surah}:${ayah}`)?.length);
  if (strayOverrides.length > 0) throw new Error(`reviewed glosses point at no word: ${strayOverrides.join(", ")}`);
  const wordText = (location: string) => {
    const [surah, ayah, word] = location.split(":");
    return ayahWords.get(`${surah}:${ayah}`)?.[Number(word) - 1]?.text;
  };
  const surahAyahs = new Map<number, AnalysedAyah[]>();
  let glossesBySense = 0;
  let glossesByTranslation = 0;
  const search: VerseSearchEntry[] = [];

  const glossAudit = { godLowercase: 0, otherCapital: 0, calledLowercase: 0, godSettled: 0, otherSettled: 0 };
  let carry: SubjectCarry | undefined;
  analysed.forEach((ayah, k) => {
    if (ayah.ayah === 1) carry = undefined;
    const surah = bySurah.get(ayah.surah)!;
    const arabicText = ayahs[k].words.map((w) => w.text).join(" ");
    const translation = withoutFootnoteMarkers(surah.verses[ayah.ayah - 1].translation);
    const description = describeAyah(ayah.words, ayah.surah * 1000 + ayah.ayah, ayah.reading, wordText);
    const governors = ayahGovernors(ayah.words);
    // Verbs whose subject the sentence names: their gloss carries no "dia".
    const namedSubjects = new Set(
      ayah.words.flatMap((w) => (["fail", "naib_fail", "ism_kana"].includes(w.role) && w.link !== undefined && ayah.words[w.link].facts.wordClass === "fiil" ? [w.link] : [])),
    );
    const linked = subjectsByLink(ayah.words, namedSubjects, carry);
    carry = linked.carry;
    // رَبِّ with its ya dropped is a call; رَبِّىٓ written out is most often "my Lord" spoken of (قُل رَّبِّىٓ أَعْلَمُ). Just
    // after a verb of saying and its subject, رَبَّنَآ opens the words said, a call whatever role the analysis gives it
    // (يَقُولُونَ رَبَّنَآ، فَيَقُولُ ٱلَّذِينَ ظَلَمُوا۟ رَبَّنَآ).
    const calledLord = (w: (typeof ayah.words)[number], k: number) =>
      namesGod(w) && !/\u0649[\u0653\u0670\u06D6-\u06ED]*$/.test(w.facts.text) &&
      (w.role === "munada" || (plainLemma(w.facts.stem.lemma) === "rab~" && w.facts.pronounSuffixes.some((p) => p.ps === "1") && ayah.words.slice(Math.max(0, k - 3), k).some((v) => v.facts.wordClass === "fiil" && v.facts.stem.root === "qwl")));
    const callsToGod = ayah.words.flatMap((w, k) =>
      calledLord(w, k) || (w.role === "munada" && plainLemma(w.facts.stem.lemma) === "{ll~ahum~a") || (plainLemma(w.facts.stem.lemma) === "suboHa`n" && w.facts.pronounSuffixes.some((p) => p.ps === "2")) ? [k] : [],
    );
    const glossed = ayahGlosses(ayahs[k].words, translation, glossary, {
      namedSubjects,
      godsSubjects: godsSubjects(ayah.words, namedSubjects),
      subjectsByLink: linked.subjects,
      callsToGod,
    });
    const glosses = withWordGlossOverrides(ayah.surah, ayah.ayah, ayahs[k].words, glossed.glosses, glossOverrides);
    const faults = godSubjectGlossFaults(ayahs[k].words, glosses, linked.subjects, callsToGod);
    glossAudit.godLowercase += faults.godLowercase;
    glossAudit.otherCapital += faults.otherCapital;
    glossAudit.calledLowercase += faults.calledLowercase;
    glossAudit.godSettled += faults.godSettled;
    glossAudit.otherSettled += faults.otherSettled;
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
      tokens: ayah.words.map((word, at) => toCorpusToken(word, at + 1, glosses[at], governors[at])),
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
  return { index, surahs, search, analysis: { ...analysis, glossesBySense, glossesByTranslation, glossAudit } };
}
