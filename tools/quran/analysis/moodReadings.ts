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
      const mood = moodFromText(words, i);
      if (mood !== stem.mood) setStem(i, { mood });
    });
    // The لَا before each verb, once the verbs' moods are settled.
    words.forEach((word, i) => {
      const stem = stemOf(i)!;
      const verb = stemOf(i + 1);
      if (!isLa(word) || verb?.pos !== "verb" || verb.tense !== "imperfect") return;
      const prohibits = verb.mood === "jussive" && !moodFromElsewhere(words, i);
      if (prohibits && stem.posx !== "prohibition") setStem(i, { posx: "prohibition" });
      if (!prohibits && stem.posx === "prohibition") setStem(i, { posx: "negative" });
    });
    return changed ? { ...ayah, words } : ayah;
  });
}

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
function moodFromElsewhere(words: readonly QuranWord[], la: number): boolean {
  const before = words[la - 1];
  if (before !== undefined && (before.segments.some((s) => s.component === "main" && isCondition(s)) || opensNashb(before))) return true;
  const mood = joinedMood(words, la);
  // Only the five verbs and the women's plural look alike in both moods; any other shows its jazm (وَلَا يَأْبَ).
  if (mood === "subjunctive") return looksAlikeInBothMoods(mainOf(words[la + 1])!);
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

/** Is the majzum verb at `k` a condition's verb or its answer, itself or through the verbs it is joined to? */
function underCondition(words: readonly QuranWord[], k: number): boolean {
  const own = words[k - 1];
  if (isLa(own)) return moodFromElsewhere(words, k - 1);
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
function moodFromText(words: readonly QuranWord[], i: number): string | undefined {
  const segments = words[i].segments;
  const stem = mainOf(words[i])!;
  const corpus = stem.mood;
  const ending = withoutTrailingMarks(stem.ascii);
  const emphatic = segments.some((s) => s.component === "suffix" && s.posx === "emphatic");
  const feminineNun = stem.nu === "p" && stem.gn === "f" && stem.ps !== "1";
  if (isFiveVerb(stem)) {
    if (nunWritten(words[i])) return undefined;
    // The nun is gone: the words before say for which mood. Before the nun of emphasis only a
    // jussive context drops it (وَلَا تَمُوتُنَّ); without one it is marfu' (لَتُبْلَوُنَّ).
    const context = moodOfParticleBefore(words, i, emphatic);
    if (corpus === "jussive" && context === "subjunctive") return context;
    return corpus ?? context;
  }
  if (corpus === "jussive") {
    // The weak letter kept, or a dhammah on a letter that is not doubled.
    if (/(Y`?|aA|iy|uw)$/.test(ending) && /[wy]$/.test(stem.root ?? "")) return undefined;
    if (/[^~]u$/.test(ending)) return undefined;
  }
  // A verb whose nun fixes its ending stands in the place of the mood the words before give it; the
  // women's nun shows no mood at all, so the words before decide it wherever they say one.
  if (feminineNun && !segments.some((s) => s.component === "prefix" && s.posx === "imperative")) return moodOfParticleBefore(words, i) ?? corpus;
  if (corpus === undefined && emphatic) return moodOfParticleBefore(words, i, true);
  return corpus;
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
function moodOfParticleBefore(words: readonly QuranWord[], i: number, jussiveOnly = false): string | undefined {
  const before = words[i - 1];
  const stem = mainOf(before);
  if (isLa(before)) {
    if (opensNashb(words[i - 2]) || joinedMood(words, i - 1) === "subjunctive") return jussiveOnly ? undefined : "subjunctive";
    return "jussive";
  }
  if (stem !== undefined && jazmLemmas.has(plainLemma(stem.lemma))) return "jussive";
  if (opensNashb(before)) return jussiveOnly ? undefined : "subjunctive";
  let verbs = 0;
  for (let k = i - 1; k >= 0 && k >= i - 6; k--) {
    const word = words[k];
    if (word.segments.some((s) => s.component === "main" && isCondition(s))) return "jussive";
    if (mainOf(word)?.pos === "verb" && ++verbs > 1) break;
  }
  return undefined;
}
