import type { QuranSegment, QuranWord, QuranWordAyah } from "../quranWords";
import { conditionalNounLemmas } from "./lexicalSets";
import { plainLemma, withoutTrailingMarks } from "./transliteration";
import { isFiveVerb } from "./wordCategory";

/**
 * The moods of present verbs and the work of the لَا before them, read from what the text writes:
 * the corpus files some of them otherwise.
 *
 * - A verb of the five verbs whose nun is written is marfu' (لَا يُظْلَمُونَ); one whose nun is gone,
 *   or that carries the nun of emphasis, takes the mood of the particle before it (وَإِن يَأْتُوكُمْ,
 *   وَلَا تَمُوتُنَّ).
 * - A verb that keeps its weak last letter or shows its dhammah is not majzum (وَلَا نَكْتُمُ، لَا تَرَىٰ).
 * - A لَا right before a majzum verb is the لَا of prohibition that works the jazm, unless the verb
 *   owes its mood to something else: a condition or أَنْ before the لَا, or the manshub or conditional
 *   verb it is joined to (ثُمَّ لَا يَجِدُوا۟ after حَتَّىٰ يُحَكِّمُوكَ). A لَا before a marfu' verb only denies.
 */
export function reviseMoods(ayahs: readonly QuranWordAyah[]): QuranWordAyah[] {
  return ayahs.map((ayah) => {
    const words = ayah.words.map((w) => ({ ...w, segments: [...w.segments] }));
    let changed = false;
    const setStem = (i: number, fields: Partial<Record<string, string | undefined>>) => {
      const at = words[i].segments.findIndex((s) => s.component === "main");
      const next: Record<string, string | undefined> = { ...words[i].segments[at], ...fields };
      for (const key of Object.keys(next)) if (next[key] === undefined) delete next[key];
      words[i].segments[at] = next as QuranSegment;
      changed = true;
    };
    const stemOf = (i: number) => words[i]?.segments.find((s) => s.component === "main");
    const joinedDespiteProhibition = (la: number) => joinedProhibitions.has(`${ayah.surah}:${ayah.ayah}:${la + 1}`);
    // إِمَّا before a verb with the nun of emphasis is إِنْ of condition with the ma that strengthens it (فَإِمَّا تَرَيِنَّ).
    words.forEach((_, i) => {
      const stem = stemOf(i)!;
      if (plainLemma(stem.lemma) !== "<im~aA" || stem.posx === "conditional") return;
      if (words[i + 1]?.segments.some((s) => s.component === "suffix" && s.posx === "emphatic") && stemOf(i + 1)?.pos === "verb") setStem(i, { posx: "conditional" });
    });
    words.forEach((_, i) => {
      const stem = stemOf(i)!;
      if (stem.pos !== "verb" || stem.tense !== "imperfect") return;
      // After أَنْ a nun that stays is the women's nun, not the plural's (إِلَّآ أَن يَعْفُونَ): the waw is the root's own.
      if (stem.ps === "3" && stem.nu === "p" && stem.gn === "m" && /w$/.test(stem.root ?? "") && opensNashb(words[i - 1]) && nunWritten(words[i])) {
        words[i].segments = words[i].segments.map((s) => (s.component === "suffix" && s.pos === "pronoun" && s.nu === "p" ? { ...s, gn: "f" } : s));
        setStem(i, { gn: "f" });
      }
      const mood = moodFromText(words, i, joinedDespiteProhibition);
      if (mood !== stem.mood) setStem(i, { mood });
    });
    // The لَا before each verb, once the verbs' moods are settled.
    words.forEach((word, i) => {
      const stem = stemOf(i)!;
      const verb = stemOf(i + 1);
      if (!isLa(word) || verb?.pos !== "verb" || verb.tense !== "imperfect") return;
      const prohibits = verb.mood === "jussive" && !moodFromElsewhere(words, i, joinedDespiteProhibition);
      if (prohibits && stem.posx !== "prohibition") setStem(i, { posx: "prohibition" });
      if (!prohibits && stem.posx === "prohibition") setStem(i, { posx: "negative" });
    });
    return changed ? { ...ayah, words } : ayah;
  });
}

/**
 * The لَا the corpus calls prohibition that, read in its sentence, only denies a verb joined to the
 * manshub verb before it, by the place of the لَا.
 */
const joinedProhibitions = new Set<string>([
  "17:68:12", // أَوْ يُرْسِلَ عَلَيْكُمْ حَاصِبًا ثُمَّ لَا تَجِدُوا۟: what would follow the sending, not a command
  "17:69:17", // فَيُغْرِقَكُم بِمَا كَفَرْتُمْ ثُمَّ لَا تَجِدُوا۟: as above, after the drowning
  "41:30:13", // أَلَّا تَخَافُوا۟ وَلَا تَحْزَنُوا۟: the corpus reads تَخَافُوا۟ manshub after أَنْ, so both are
  "57:23:6", // لِّكَيْلَا تَأْسَوْا۟ ... وَلَا تَفْرَحُوا۟: both under كَىْ
]);

const looksAlikeInBothMoods = (stem: QuranSegment) => isFiveVerb(stem) || (stem.nu === "p" && stem.gn === "f" && stem.ps !== "1");

/** Is the nun of the five verbs written after the verb's subject ending (ـُونَ، ـَانِ، ـِينَ)? */
function nunWritten(word: QuranWord): boolean {
  const stem = mainOf(word)!;
  const subject = word.segments.find((s) => s.component === "suffix" && s.pos === "pronoun" && s.ps === stem.ps && s.nu === stem.nu);
  return subject !== undefined && /n[aiu]?$/.test(withoutTrailingMarks(subject.ascii));
}

const mainOf = (word: QuranWord | undefined) => word?.segments.find((s) => s.component === "main");

/** A word that is only لَا, with or without وَ or فَ before it. */
function isLa(word: QuranWord | undefined): boolean {
  const stems = word?.segments.filter((s) => s.component === "main") ?? [];
  return stems.length === 1 && plainLemma(stems[0].lemma) === "laA" && stems[0].pos === "particle" && (stems[0].posx === "negative" || stems[0].posx === "prohibition");
}

const jazimConditions = new Set(["<in", "<im~aA", ...conditionalNounLemmas, ">ay~"]);
const isCondition = (s: QuranSegment | undefined) => s !== undefined && jazimConditions.has(plainLemma(s.lemma)) && (s.posx === "conditional" || plainLemma(s.lemma) === "man");
const nashbLemmas = new Set([">an", "lan", "kaY", "Hat~aY`", "<i*an"]);
const isNashib = (s: QuranSegment | undefined) =>
  s !== undefined && nashbLemmas.has(plainLemma(s.lemma)) && (plainLemma(s.lemma) !== ">an" || s.posx === "subordinating");

/** The word's particles of nashb: أَنْ joined to لَا (أَلَّا), or the لَا of كَىْ لَا. */
function opensNashb(word: QuranWord | undefined): boolean {
  return (word?.segments ?? []).some((s) => s.component === "main" && isNashib(s));
}

/** The jazm particles that stand right before a verb: لَمْ، لَمَّا of denial. */
const jazmLemmas = new Set(["lam", "l~am~aA"]);

/**
 * Does the verb after the لَا at `la` owe a jussive or subjunctive mood to something other than
 * the لَا: a condition or a particle of nashb before it, or a verb it is joined to?
 */
function moodFromElsewhere(words: readonly QuranWord[], la: number, joinedDespiteProhibition: (la: number) => boolean): boolean {
  const before = words[la - 1];
  if (before !== undefined && (before.segments.some((s) => s.component === "main" && isCondition(s)) || opensNashb(before))) return true;
  // The corpus's prohibition is the لَا's own work (فَلَا كَيْلَ لَكُمْ عِندِى وَلَا تَقْرَبُونِ).
  if (mainOf(words[la])!.posx === "prohibition") return joinedDespiteProhibition(la);
  // A bare لَا right after a condition and its verb denies the answer, whose jazm is the condition's
  // (إِن تَدْعُوهُمْ لَا يَسْمَعُوا۟).
  if (words[la].segments.length === 1 && answersCondition(words, la)) return true;
  const mood = joinedMood(words, la);
  // Only the five verbs and the women's plural look alike in both moods; any other shows its jazm (وَلَا يَأْبَ).
  if (mood === "subjunctive") {
    return looksAlikeInBothMoods(mainOf(words[la + 1])!) && (mainOf(words[la])!.posx !== "prohibition" || joinedDespiteProhibition(la));
  }
  if (mood !== "jussive") return false;
  // Joined to a majzum verb: the condition or its answer passes its mood on; a command or a prohibition
  // is followed by another prohibition (فَذَرُوهَا تَأْكُلْ ... وَلَا تَمَسُّوهَا).
  for (let k = la - 1; k >= 0; k--) {
    const stem = mainOf(words[k]);
    if (stem?.pos !== "verb" || stem.tense !== "imperfect") continue;
    // An answer with فَ between closes the condition (وَمَن يَفْعَلْ ذَٰلِكَ فَقَدْ ظَلَمَ نَفْسَهُۥ وَلَا تَتَّخِذُوٓا۟).
    if (words.slice(k + 1, la).some((w) => w.segments.some((s) => s.component === "prefix" && s.posx === "result"))) return false;
    return underCondition(words, k);
  }
  return false;
}

/** A noun of condition with the ma that strengthens it, written as one word (أَيْنَمَا). */
function conditionWithMa(word: QuranWord): boolean {
  const stems = word.segments.filter((s) => s.component === "main");
  return stems.length === 2 && conditionalNounLemmas.has(plainLemma(stems[0].lemma)) && plainLemma(stems[1].lemma) === "maA";
}

/** Does the word at `at` open a condition's answer: a condition, then its own verb, then this word? */
function answersCondition(words: readonly QuranWord[], at: number): boolean {
  let verbs = 0;
  for (let j = at - 1; j >= 0 && j >= at - 8; j--) {
    const word = words[j];
    if (word.segments.some((s) => s.component === "main" && isCondition(s)) || conditionWithMa(word)) return verbs === 1;
    if (word.segments.some((s) => s.component === "prefix" && s.posx === "result")) return false;
    if (mainOf(word)?.pos === "verb" && !word.segments.some((s) => s.component === "prefix" && s.pos === "conjunction") && ++verbs > 1) return false;
  }
  return false;
}

/** Is the majzum verb at `k` a condition's verb or its answer, itself or through the verbs it is joined to? */
function underCondition(words: readonly QuranWord[], k: number): boolean {
  const own = words[k - 1];
  if (isLa(own)) return moodFromElsewhere(words, k - 1, () => false);
  if (words[k].segments.some((s) => s.component === "prefix" && s.pos === "conjunction")) {
    for (let j = k - 1; j >= 0; j--) {
      const stem = mainOf(words[j]);
      if (stem?.pos === "verb" && stem.tense === "imperfect") return stem.mood === "jussive" && underCondition(words, j);
    }
    return false;
  }
  // The condition word a few words back, with only the condition's own verb between (joined verbs aside).
  let verbs = 0;
  for (let j = k - 1; j >= 0 && j >= k - 8; j--) {
    const word = words[j];
    if (word.segments.some((s) => s.component === "main" && isCondition(s))) return true;
    if (mainOf(word)?.pos === "verb" && !word.segments.some((s) => s.component === "prefix" && s.pos === "conjunction") && ++verbs > 1) return false;
  }
  return false;
}

/** The mood the text shows for the present verb at `i`; undefined is the indicative. */
function moodFromText(words: readonly QuranWord[], i: number, joinedDespiteProhibition: (la: number) => boolean): string | undefined {
  const segments = words[i].segments;
  const stem = mainOf(words[i])!;
  const corpus = stem.mood;
  const ending = withoutTrailingMarks(stem.ascii);
  const emphatic = segments.some((s) => s.component === "suffix" && s.posx === "emphatic");
  const feminineNun = stem.nu === "p" && stem.gn === "f" && stem.ps !== "1";
  // A verb with the lam and the nun of emphasis answers an oath, said or understood (لَئِن ... لَيَقُولُنَّ):
  // no condition or particle before it reaches it.
  if (emphatic && oathLam(words[i])) return corpus;
  if (isFiveVerb(stem)) {
    if (nunWritten(words[i])) return undefined;
    // The nun is gone: the words before say for which mood. Before the nun of emphasis only a
    // jussive context drops it (وَلَا تَمُوتُنَّ); without one it is marfu' (لَتُبْلَوُنَّ).
    const context = moodOfParticleBefore(words, i, joinedDespiteProhibition, emphatic);
    if (corpus === "jussive" && context === "subjunctive") return context;
    return corpus ?? context;
  }
  if (corpus === "jussive" && !feminineNun) {
    // The weak letter kept, or a dhammah on the last root letter itself (وَلَا نَكْتُمُ). A dhammah left
    // where the weak letter or the nun of كان was dropped is the jussive's (وَلَا تَقْفُ، لَمْ أَكُ).
    if (/(Y`?|aA|iy|uw)$/.test(ending) && /[wy]$/.test(stem.root ?? "")) return undefined;
    if (/[^~]u$/.test(ending) && endsOnLastRadical(stem)) return undefined;
  }
  // A verb whose nun fixes its ending stands in the place of the mood the words before give it; the
  // women's nun shows no mood at all, so the words before decide it wherever they say one.
  if (feminineNun && !segments.some((s) => s.component === "prefix" && s.posx === "imperative")) return moodOfParticleBefore(words, i, joinedDespiteProhibition) ?? corpus;
  if (corpus === undefined && emphatic) return moodOfParticleBefore(words, i, joinedDespiteProhibition, true);
  return corpus;
}

/** Does the verb carry the lam of emphasis that opens an oath's answer? */
function oathLam(word: QuranWord): boolean {
  return word.segments.some((s) => s.component === "prefix" && s.posx === "emphatic" && /^l/.test(s.ascii));
}

const hamzaLetters = new Set(["'", ">", "<", "&", "}", "A"]);

/** Is the last letter the stem writes its root's last letter (not a letter before a dropped one)? */
function endsOnLastRadical(stem: QuranSegment): boolean {
  const letters = withoutTrailingMarks(stem.ascii).replace(/[aiuoFNK~`^#@:"\[;,.!\-+%\]]/g, "");
  const last = letters.at(-1);
  const radical = (stem.root ?? "").at(-1);
  if (last === undefined || radical === undefined) return false;
  return last === radical || (hamzaLetters.has(last) && hamzaLetters.has(radical));
}

/** The mood of the nearest present verb before a لَا that joins its verb to it (وَلَا، ثُمَّ لَا). */
function joinedMood(words: readonly QuranWord[], la: number): string | undefined {
  const joined = words[la].segments.some((s) => s.component === "prefix" && s.pos === "conjunction") || plainLemma(mainOf(words[la - 1])?.lemma) === "vum~";
  if (!joined) return undefined;
  for (let k = la - 1; k >= 0; k--) {
    const stem = mainOf(words[k]);
    if (stem?.pos !== "verb" || stem.tense === "perfect") continue;
    return stem.tense === "imperative" ? "command" : (stem.mood ?? "indicative");
  }
  return undefined;
}

/**
 * The mood the words right before a verb give it: لَا of prohibition, لَمْ, a condition with at most
 * its own verb between, or a particle of nashb, also across a لَا that only denies. `jussiveOnly`:
 * a verb joined to the nun of emphasis, which no particle of nashb reaches.
 */
function moodOfParticleBefore(
  words: readonly QuranWord[],
  i: number,
  joinedDespiteProhibition: (la: number) => boolean,
  jussiveOnly = false,
): string | undefined {
  const before = words[i - 1];
  const stem = mainOf(before);
  if (isLa(before)) {
    // The corpus's لَا of prohibition starts a prohibition of its own, even after a manshub verb
    // (إِلَّآ أَن تَكُونَ تِجَٰرَةً ... وَلَا تَقْتُلُوٓا۟), save where the reviewed list joins it.
    const joined = joinedMood(words, i - 1) === "subjunctive" && (mainOf(before)!.posx !== "prohibition" || joinedDespiteProhibition(i - 1));
    if (opensNashb(words[i - 2]) || joined) return jussiveOnly ? undefined : "subjunctive";
    return "jussive";
  }
  if (stem !== undefined && jazmLemmas.has(plainLemma(stem.lemma))) return "jussive";
  if (opensNashb(before)) return jussiveOnly ? undefined : "subjunctive";
  let verbs = 0;
  for (let k = i - 1; k >= 0 && k >= i - 6; k--) {
    const word = words[k];
    if (word.segments.some((s) => s.component === "main" && isCondition(s))) return "jussive";
    // After كان the verb is its khabar, not the condition's verb (إِن كُنَّ يُؤْمِنَّ).
    if (mainOf(word)?.pos === "verb" && (mainOf(word)!.sp === "kaAn" || ++verbs > 1)) break;
  }
  return undefined;
}
