// The moods of the present verbs, the لَا before them, the oath's answer, the sila and the summaries
// that rest on them, over the whole built Quran and against the corpus's own tags.
// ORVANTA_QURAN_FILES chooses the folder (default build/quran-data/quran).
import type { CorpusToken } from "../../frontend/grammar/types";
import type { AnalysedAyah, SurahFile } from "../../frontend/quran/types";
import { fiveVerbNunWritten } from "../../tools/quran/analysis/dataAudit";
import { quranDataDir } from "../../tools/quran/dataDir";
import { isPassive } from "../../tools/quran/glossary/verbVoice";
import { readBuiltSurah } from "./builtDataFiles";
import { readQuranWords, type QuranSegment, type QuranWord, type QuranWordAyah } from "../../tools/quran/quranWords";


let ayahs: AnalysedAyah[] = [];
let corpus: QuranWordAyah[] = [];

beforeAll(async () => {
  const surahs: SurahFile[] = [];
  for (let surah = 1; surah <= 114; surah += 1) {
    surahs.push(await readBuiltSurah(surah));
  }
  ayahs = surahs.flatMap((file) => file.ayahs);
  corpus = readQuranWords(quranDataDir());
}, 120_000);

const stemOf = (word: QuranWord): QuranSegment => word.segments.find((s) => s.component === "main")!;
const isPresent = (stem: QuranSegment | undefined) => stem?.pos === "verb" && stem.tense === "imperfect";
/** The mood a verb shows, or the place a verb fixed by its nun stands in. */
const moodOf = (token: CorpusToken) => (token.irab.state === "mabni" ? token.irab.mahal_state : token.irab.state);

/** Every word of the Quran with its corpus word, its token and the ayah's tokens. */
function eachWord(visit: (word: QuranWord, token: CorpusToken, ref: string, at: { tokens: readonly CorpusToken[]; words: readonly QuranWord[]; w: number }) => void): void {
  corpus.forEach((source, k) => {
    source.words.forEach((word, w) => visit(word, ayahs[k].tokens[w], `${source.surah}:${source.ayah}:${w + 1}`, { tokens: ayahs[k].tokens, words: source.words, w }));
  });
}

/**
 * Jussives of the corpus that the text shows otherwise, each read by hand. Verbs whose nun is
 * written are left out by their spelling and need no row.
 */
const jussivesReadOtherwise: Readonly<Record<string, string>> = {
  "2:87:22": "بِمَا لَا تَهْوَىٰٓ: the alif stays; the لَا denies inside the sila",
  "5:70:14": "بِمَا لَا تَهْوَىٰٓ: as in 2:87",
  "20:107:2": "لَّا تَرَىٰ فِيهَا عِوَجًا: the alif stays; a description, not a command",
  "22:46:16": "فَإِنَّهَا لَا تَعْمَى ٱلْأَبْصَٰرُ: the alif stays; the khabar of إِنَّ",
  "5:106:45": "وَلَا نَكْتُمُ شَهَٰدَةَ ٱللَّهِ: the dhammah shows; what the two witnesses swear",
  "40:28:7": "يَكْتُمُ إِيمَٰنَهُۥٓ: the dhammah shows; it describes the believing man",
  "21:47:7": "فَلَا تُظْلَمُ نَفْسٌ شَيْـًٔا: the dhammah shows; a promise, not a command",
  "36:54:3": "فَٱلْيَوْمَ لَا تُظْلَمُ نَفْسٌ: as in 21:47",
  "4:3:28": "أَلَّا تَعُولُوا۟: manshub by أَنْ",
  "7:169:26": "أَن لَّا يَقُولُوا۟: manshub by أَنْ, the content of the covenant",
  "26:3:5": "أَلَّا يَكُونُوا۟ مُؤْمِنِينَ: manshub by أَنْ",
  "4:65:12": "حَتَّىٰ يُحَكِّمُوكَ ... ثُمَّ لَا يَجِدُوا۟: joined to the manshub verb",
  "9:120:15": "أَن يَتَخَلَّفُوا۟ ... وَلَا يَرْغَبُوا۟: joined to the manshub verb",
  "17:68:13": "أَوْ يُرْسِلَ ... ثُمَّ لَا تَجِدُوا۟: joined to the manshub verb",
  "17:69:18": "فَيُغْرِقَكُم ... ثُمَّ لَا تَجِدُوا۟: joined to the manshub verb",
  "41:30:14": "أَلَّا تَخَافُوا۟ وَلَا تَحْزَنُوا۟: joined to the verb the corpus reads manshub",
  "57:23:7": "لِّكَيْلَا تَأْسَوْا۟ ... وَلَا تَفْرَحُوا۟: both under كَىْ",
  "60:12:10": "عَلَىٰٓ أَن لَّا يُشْرِكْنَ: the women's nun in the place of nashb after أَنْ",
  "60:12:14": "وَلَا يَسْرِقْنَ: joined to يُشْرِكْنَ after أَنْ",
  "60:12:16": "وَلَا يَزْنِينَ: joined to يُشْرِكْنَ after أَنْ",
  "60:12:18": "وَلَا يَقْتُلْنَ: joined to يُشْرِكْنَ after أَنْ",
  "60:12:21": "وَلَا يَأْتِينَ: joined to يُشْرِكْنَ after أَنْ",
};

/** لَا the corpus calls prohibition that, read in its sentence, only denies. */
const prohibitionsReadOtherwise: Readonly<Record<string, string>> = {
  "2:272:27": "لَا تُظْلَمُونَ: the nun is written; a promise",
  "2:279:16": "وَلَا تُظْلَمُونَ: the nun is written",
  "4:77:46": "وَلَا تُظْلَمُونَ فَتِيلًا: the nun is written",
  "8:60:32": "وَأَنتُمْ لَا تُظْلَمُونَ: the nun is written",
  "17:68:12": "ثُمَّ لَا تَجِدُوا۟: joined to يُرْسِلَ",
  "17:69:17": "ثُمَّ لَا تَجِدُوا۟: joined to يُغْرِقَكُم",
  "41:30:13": "وَلَا تَحْزَنُوا۟: joined to تَخَافُوا۟",
  "57:23:6": "وَلَا تَفْرَحُوا۟: joined to تَأْسَوْا۟ under كَىْ",
};

describe("the moods of the present verbs", () => {
  it("keeps every jussive of the corpus majzum, a dropped weak letter or nun of كان included", () => {
    const faults: string[] = [];
    let checked = 0;
    eachWord((word, token, ref) => {
      const stem = stemOf(word);
      if (!isPresent(stem) || stem.mood !== "jussive" || fiveVerbNunWritten(word.segments)) return;
      checked += 1;
      const majzum = moodOf(token) === "majzum";
      if (majzum === (ref in jussivesReadOtherwise)) faults.push(`${ref} ${token.surface_text} ${moodOf(token)}${majzum ? " (listed as read otherwise)" : ""}`);
    });
    expect(checked).toBeGreaterThan(1300);
    expect(faults).toEqual([]);
  });

  it("gives a dropped last letter and the nun dropped from كان their own sign of jazm", () => {
    const cases = [
      ["19:20:10", "أَكُ", "Sukun (pada Nun yang Dibuang)"],
      ["74:43:3", "نَكُ", "Sukun (pada Nun yang Dibuang)"],
      ["17:36:2", "تَقْفُ", "Hadzf Harf 'Illah"],
      ["40:26:6", "وَلْيَدْعُ", "Hadzf Harf 'Illah"],
      ["3:61:12", "نَدْعُ", "Hadzf Harf 'Illah"],
    ] as const;
    for (const [ref, text, sign] of cases) {
      const [s, a, w] = ref.split(":").map(Number);
      const token = ayahs.find((ayah) => ayah.surahNumber === s && ayah.ayahNumber === a)!.tokens[w - 1];
      expect([ref, token.surface_text, token.irab.state, token.irab.sign]).toEqual([ref, text, "majzum", sign]);
    }
  });

  it("never takes an oath's answer, a verb with the lam and the nun of emphasis, for a condition's verb", () => {
    const faults: string[] = [];
    let answers = 0;
    eachWord((word, token, ref) => {
      const stem = stemOf(word);
      const lam = word.segments.some((s) => s.component === "prefix" && s.posx === "emphatic" && s.ascii.startsWith("l"));
      const nun = word.segments.some((s) => s.component === "suffix" && s.posx === "emphatic");
      if (!isPresent(stem) || !lam || !nun) return;
      answers += 1;
      if (moodOf(token) !== "marfu" || /syarth/.test(token.irab.relation_label)) faults.push(`${ref} ${token.surface_text} ${moodOf(token)}: ${token.irab.relation_label}`);
      // لَيَقُولُنَّ: the nun of raf' gave way to the nun of emphasis; it is not the nun of a jazm dropped.
      if (token.morphology_type === "afalul_khamsah" && token.irab.sign !== "Tsubutun Nun (Nun yang Dibuang)") faults.push(`${ref} ${token.surface_text} ${token.irab.sign}`);
    });
    expect(answers).toBeGreaterThan(100);
    expect(faults).toEqual([]);
  });

  it("leaves the khabar of كان in a condition in the place of raf'", () => {
    const faults: string[] = [];
    eachWord((word, token, ref, { words, w }) => {
      const stem = stemOf(word);
      const afterKana = w > 0 && stemOf(words[w - 1]).sp === "kaAn";
      if (isPresent(stem) && stem.gn === "f" && stem.nu === "p" && afterKana && moodOf(token) !== "marfu") faults.push(`${ref} ${token.surface_text} ${moodOf(token)}`);
    });
    expect(faults).toEqual([]);
  });

  it("never makes a verb with the سَ of the future manshub or majzum", () => {
    const faults: string[] = [];
    eachWord((word, token, ref) => {
      const future = word.segments.some((s) => s.component === "prefix" && s.posx === "future");
      if (isPresent(stemOf(word)) && future && moodOf(token) !== "marfu") faults.push(`${ref} ${token.surface_text} ${moodOf(token)}`);
    });
    expect(faults).toEqual([]);
  });

  it("presumes the fathah of a manshub verb ending in alif, and shows it on a waw the alif only follows in writing", () => {
    const faults: string[] = [];
    let presumed = 0;
    let shown = 0;
    eachWord((word, token, ref) => {
      // The stem ends in an alif after fathah (نَرَى، تَرْضَىٰ، يُقْضَىٰٓ), written ى or ا.
      const ending = stemOf(word).ascii.replace(/[\^@#]+$/, "");
      if (!isPresent(stemOf(word)) || token.irab.state !== "manshub" || !/a[YA]`?$/.test(ending)) return;
      const presumedSign = token.irab.sign === "Fathah Muqaddarah" && token.irab.manifestation === "taqdiri_taadzdzur";
      // لِّيَبْلُوَا۟: the alif after the waw is not read, and the fathah stands on the waw.
      if (/waA$/.test(ending)) {
        shown += 1;
        if (presumedSign) faults.push(`${ref} ${token.surface_text} ${token.irab.sign}`);
        return;
      }
      presumed += 1;
      if (!presumedSign) faults.push(`${ref} ${token.surface_text} ${token.irab.sign}`);
    });
    expect(presumed).toBeGreaterThan(25);
    expect(shown).toBeGreaterThan(5);
    expect(faults).toEqual([]);
  });
});

describe("the لَا before a present verb", () => {
  const laBeforeVerb = (visit: (la: CorpusToken, verb: CorpusToken, tag: string | undefined, ref: string, bare: boolean) => void) =>
    eachWord((word, token, ref, { tokens, words, w }) => {
      const stems = word.segments.filter((s) => s.component === "main");
      if (stems.length !== 1 || stems[0].lemma !== "laA" || !isPresent(words[w + 1] && stemOf(words[w + 1]))) return;
      visit(token, tokens[w + 1], stems[0].posx, ref, word.segments.length === 1);
    });

  it("makes every لَا the corpus calls prohibition say jangan and work its verb's jazm", () => {
    const faults: string[] = [];
    laBeforeVerb((la, verb, tag, ref) => {
      if (tag !== "prohibition") return;
      const works = /jangan/.test(la.gloss_id) && moodOf(verb) === "majzum" && verb.irab.governor_id === la.token_id;
      if (works === ref in prohibitionsReadOtherwise) faults.push(`${ref} ${la.surface_text} ${la.gloss_id} ${verb.surface_text} ${moodOf(verb)}`);
    });
    expect(faults).toEqual([]);
  });

  it("leaves the jazm of a condition's answer to the condition, its لَا only denying", () => {
    const faults: string[] = [];
    let answers = 0;
    laBeforeVerb((la, verb, _tag, ref, bare) => {
      if (!/jawab syarth/.test(verb.irab.relation_label)) return;
      answers += 1;
      if (/jangan/.test(la.gloss_id) || !bare) faults.push(`${ref} ${la.surface_text} ${la.gloss_id} ${verb.surface_text}`);
    });
    // إِن تَدْعُوهُمْ لَا يَسْمَعُوا۟، وَإِن يَرَوْا۟ كُلَّ ءَايَةٍ لَّا يُؤْمِنُوا۟ بِهَا، أَيْنَمَا يُوَجِّههُّ لَا يَأْتِ ...
    expect(answers).toBeGreaterThanOrEqual(14);
    expect(faults).toEqual([]);
  });
});

describe("the clauses after a verb of saying", () => {
  it("never gives a relative's sila the place of what was said", () => {
    const faults: string[] = [];
    eachWord((_word, token, ref, { words, w }) => {
      if (w > 0 && stemOf(words[w - 1]).posx === "relative" && /maqul al-qaul/.test(token.irab.relation_label)) faults.push(`${ref} ${token.surface_text}`);
    });
    expect(faults).toEqual([]);
  });
});

describe("the summaries", () => {
  it("call a verb majhul only where the verb is passive, and a word maf'ul bih only where its token is", () => {
    const faults: string[] = [];
    corpus.forEach((source, k) => {
      const ayah = ayahs[k];
      const wordsByText = (text: string) => ayah.tokens.map((t, w) => [t, w] as const).filter(([t]) => t.surface_text === text);
      for (const [, text] of ayah.tafsirVorelSummary.matchAll(/(\S+) adalah fi'il \S+ majhul/g)) {
        if (!wordsByText(text).some(([, w]) => isPassive(stemOf(source.words[w])))) faults.push(`${ayah.id} ${text} majhul`);
      }
      for (const [, text] of ayah.tafsirVorelSummary.matchAll(/maf'ul bih-nya (\S+?)[.,]?(?=\s|$)/g)) {
        if (wordsByText(text).length > 0 && !wordsByText(text).some(([t]) => /^Maf'ul Bih/.test(t.irab.role))) faults.push(`${ayah.id} ${text} maf'ul bih`);
      }
    });
    expect(faults).toEqual([]);
  });
});
