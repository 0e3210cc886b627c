import type { BadgeId, IrabStateId, MorphologyTypeKey } from "../../../frontend/grammar/types";
import { particleFunction, type ParticleWork } from "./particleFunctions";
import type { PositionRoleId } from "./positionRoles";
import {
  absoluteObjectLemmas,
  collectiveLemmas,
  compoundTenLemmas,
  conditionalNounLemmas,
  halLemmas,
  intransitiveLemmas,
  masdarPatterns,
  kanaLikeLemmas,
  numberRoots,
  praiseBlameLemmas,
  reasonLemmas,
  tamyizVerbRoots,
  timeAdverbLemmas,
  twoObjectVerbs,
  zharafLemmas,
} from "./lexicalSets";
import { plainLemma, withoutTrailingMarks } from "./transliteration";
import { wordWazan } from "./wazan";
import type { WordCategory } from "./wordCategory";
import type { WordFacts } from "./wordFacts";
import {
  agreesInGender,
  canBeMudhaf,
  caseOf,
  coordinatingBefore,
  fiveNounCase,
  hasObjectSuffix,
  hasTanwin,
  isAdjectival,
  isDefinite,
  isDescribing,
  isElative,
  isIndefinite,
  isVerbOfSaying,
  subjectIsAttached,
  type CaseState,
} from "./wordTraits";

/** One word with its place in the ayah, before it becomes a token. */
export interface AnalysedWord {
  readonly facts: WordFacts;
  morphology: MorphologyTypeKey;
  state: IrabStateId;
  /** For an indeclinable word in a case position: that position's state. */
  mahal?: IrabStateId;
  role: PositionRoleId;
  relation: string;
  badges: BadgeId[];
  /** Index of the word this one depends on (its verb, particle, mudhaf, matbu' or mubtada'), for the summary. */
  link?: number;
  /** How a follower follows: by a conjunction, as an attribute, as a substitute or as an emphasis. */
  follows?: "athaf" | "naat" | "badal" | "taukid";
  /** The governing word lies outside the text (a hidden verb or particle). */
  hidden?: boolean;
  /** The treebank decided the word's governor and, where it gives one, its role. */
  source?: "treebank";
  /** The written ending and the corpus's case disagree and no rule settles which is right. */
  doubtful?: boolean;
  /** The corpus's state, where the word's place changed it (an ending that hides its case follows its matbu'). */
  restated?: { readonly stored: IrabStateId; readonly reason: string };
}

/** What an ayah hands to the next one of its surah: sentences run on across ayah ends. */
export interface AyahCarry {
  readonly lastNoun?: { readonly word: AnalysedWord; readonly definite: boolean };
  readonly endedWithVerb: boolean;
  /** The ayah's verbs whose subject stayed hidden: a later verb joined by "وَ" to one of them shares its subject. */
  readonly hiddenSubjectVerbs?: readonly WordFacts[];
}

export const emptyCarry: AyahCarry = { endedWithVerb: false };

interface VerbSlot {
  readonly index: number;
  subjectOpen: boolean;
  objectOpen: boolean;
  readonly passive: boolean;
  readonly kana: boolean;
  kanaKhabarOpen: boolean;
  readonly silah: boolean;
  readonly saying: boolean;
  readonly root?: string;
  /** Root and verb form, "jEl|I": what the lexical sets look verbs up by. */
  readonly kind: string;
  /** The verb takes no object (ضَلَّ، ذَهَبَ), or is one of praise and blame whose مَا is its subject. */
  readonly intransitive: boolean;
  readonly praiseBlame: boolean;
  /** Objects the verb has taken so far, the attached pronoun included. */
  objects: number;
  /** The verb's hidden subject was taken to be the mubtada' before it: a nominative right after it is still its fa'il. */
  readonly subjectGuessed: boolean;
}

interface NasikhSlot {
  readonly index: number;
  readonly work: "inna" | "la_jinsi" | "laysa";
  ismOpen: boolean;
  khabarOpen: boolean;
  /** The word that became the isim, once there is one. */
  ism?: number;
}

interface ClauseState {
  jar?: number;
  verb?: VerbSlot;
  nasikh?: NasikhSlot;
  /** The sentence's mubtada'; `masdar`: it is أَنْ with its verb (وَأَن تَصُومُوا۟ خَيْرٌ لَّكُمْ). */
  mubtada?: { index: number; khabarDone: boolean; demonstrative: boolean; masdar?: boolean };
  /** Words before their verb that are its object (أَفَغَيْرَ ٱللَّهِ تَتَّقُونَ): the verb's index. */
  frontedObjectOf?: number;
  mood?: { index: number; work: "nashb" | "jazm" };
  syarth?: { index: number; verbs: number };
  exception?: number;
  coordinator?: number;
  relativeBefore: boolean;
  /** A command was given earlier in the ayah: a jussive verb without a particle answers it. */
  command?: number;
}

/** The state of the position a word stands in: its own, or the one it stands in place of. */
export function positionState(word: AnalysedWord): IrabStateId | undefined {
  return word.state === "mabni" ? word.mahal : word.state;
}

/** Analyses the words of one ayah in order; `carry` is what the previous ayah of the surah left. */
export function analyseAyahGrammar(
  words: readonly WordFacts[],
  categories: readonly WordCategory[],
  carry: AyahCarry,
): { words: AnalysedWord[]; carry: AyahCarry } {
  const out: AnalysedWord[] = [];
  let clause: ClauseState = { relativeBefore: false };

  const startClause = (keep: Partial<ClauseState> = {}) => {
    clause = { relativeBefore: false, command: clause.command, ...keep };
  };

  const surface = (i: number) => words[i].text;

  /** A word standing inside the complement of a construct: a mudhaf ilaih, or a follower of one. */
  const insideComplement = (k: number): boolean => {
    for (let at: number | undefined = k, depth = 0; at !== undefined && depth < 8; depth++) {
      const word: AnalysedWord = out[at];
      if (word.role === "mudhaf_ilaih") return true;
      if (word.follows === undefined) return false;
      at = word.link;
    }
    return false;
  };

  /**
   * The noun a word joined by a conjunction follows: the nearest earlier noun, in `state` where
   * given, that is not itself a na'at, badal or taukid or annexed to one (their head comes first).
   * A conjunct that is itself the first of a construct is joined to a first of a construct, not to
   * the complement before it (بُيُوتِ ءَابَآئِكُمْ أَوْ بُيُوتِ أُمَّهَٰتِكُمْ).
   */
  /** What an indeclinable word after a conjunction is joined to: the same relative before it ("بِمَآ أُنزِلَ إِلَيْكَ وَمَآ أُنزِلَ"), else the nearest noun. */
  function indeclinableConjunctHead(i: number): { word: AnalysedWord; index?: number } | undefined {
    const stem = words[i].stem;
    if (stem.pos === "pronoun" && stem.posx !== "personal" && stem.posx !== "demonstrative") {
      for (let k = i - 1; k >= 0; k--) {
        const other = words[k];
        if (other.stem.lemma === stem.lemma || other.secondStem?.lemma === stem.lemma) return { word: out[k], index: k };
      }
    }
    return conjunctHead(i);
  }

  function conjunctHead(i: number, state?: IrabStateId, strict = false): { word: AnalysedWord; index?: number } | undefined {
    const facts = words[i];
    const next = words[i + 1];
    const ownConstruct =
      !facts.prefixes.has("article") &&
      facts.pronounSuffixes.length === 0 &&
      !hasTanwin(facts) &&
      next !== undefined &&
      next.wordClass === "ism" &&
      !next.prefixes.has("preposition") &&
      next.stem.case === "genitive" &&
      !isAdjectival(next);
    // A pronoun in a clause between (وَصِيَّةٍ يُوصِى بِهَآ أَوْ دَيْنٍ) is passed over for a noun, where there is one.
    for (const pronouns of strict ? [false] : [false, true]) {
      for (let k = i - 1; k >= 0; k--) {
        const w = out[k];
        if (w.facts.wordClass === "fiil" && k < i - 6) break;
        if (w.facts.wordClass !== "ism") continue;
        if (!pronouns && w.facts.stem.pos === "pronoun" && w.facts.stem.posx === "personal") continue;
        // The one called and the noun that names it are not joined to (يَٰٓأَيُّهَا ٱلنَّاسُ ... وَأُنثَىٰ).
        if (strict && (w.role === "munada" || out[w.link ?? -1]?.role === "munada")) continue;
        // An adverb is joined only to an adverb, even after a preposition (رَحْمَةً مِّنْ عِندِنَا وَذِكْرَىٰ).
        if ((w.role === "zharaf" || w.facts.stem.pos === "adverb" || zharafLemmas.has(plainLemma(w.facts.stem.lemma)) || plainLemma(w.facts.stem.lemma) === "Eind") && facts.stem.pos !== "adverb") continue;
        // A na'at or taukid is passed over for its noun; a badal stands for its matbu' and is joined to itself (هَٰرُوتَ وَمَٰرُوتَ).
        // A taukid of a verb's own pronoun (وُعِدْنَا نَحْنُ وَءَابَآؤُنَا) stands for that pronoun and is joined to.
        // A describing word joined to another (صَغِيرَةً وَلَا كَبِيرَةً) is joined to that one.
        if (((w.follows === "naat" && !isAdjectival(facts)) || (w.follows === "taukid" && out[w.link ?? -1]?.facts.wordClass !== "fiil")) && w.link !== undefined) continue;
        if (w.role === "mudhaf_ilaih" && w.link !== undefined && (out[w.link].follows === "naat" || out[w.link].follows === "taukid")) continue;
        if (ownConstruct && insideComplement(k)) continue;
        const position = positionState(w);
        if (state === undefined ? position !== undefined && position !== "mabni" && position !== "majzum" : position === state) return { word: w, index: k };
      }
    }
    const last = carry.lastNoun;
    if (i <= 3 && last && (state === undefined || positionState(last.word) === state)) return { word: last.word };
    return undefined;
  }

  /** The nearest earlier noun standing in `state`, in this ayah or carried from the one before. */
  const nearestInState = (state: IrabStateId, before: number): { word: AnalysedWord; index?: number } | undefined => {
    for (let k = before - 1; k >= 0; k--) {
      const w = out[k];
      // An adverb is joined only to an adverb.
      const adverb = w.role === "zharaf" && words[before]?.stem.pos !== "adverb";
      if (w.facts.wordClass === "ism" && positionState(w) === state && !adverb) return { word: w, index: k };
      if (w.facts.wordClass === "fiil" && k < before - 6) break;
    }
    const last = carry.lastNoun;
    if (before <= 3 && last && positionState(last.word) === state) return { word: last.word };
    return undefined;
  };

  for (let i = 0; i < words.length; i++) {
    const facts = words[i];
    const category = categories[i];
    const stem = facts.stem;
    const w: AnalysedWord = {
      facts,
      morphology: category.morphology,
      state: "mabni",
      role: "harf_mabni",
      relation: "",
      badges: [],
    };
    out.push(w);

    const prev = i > 0 ? out[i - 1] : undefined;
    const clausePrefix =
      facts.prefixes.has("resumption") ||
      facts.prefixes.has("result") ||
      facts.prefixes.has("circumstantial") ||
      facts.prefixes.has("supplemental");
    if (clausePrefix) startClause();

    if (facts.wordClass === "harf") {
      analyseParticle(i, w);
    } else if (facts.wordClass === "fiil") {
      analyseVerb(i, w);
    } else {
      analyseNoun(i, w, prev);
    }
    if (facts.wordClass !== "harf" || particleFunction(facts).work !== "jar") {
      if (clause.jar !== undefined && clause.jar < i) clause.jar = undefined;
    }
    if (clause.coordinator !== undefined && clause.coordinator < i) clause.coordinator = undefined;
    if (clause.exception !== undefined && clause.exception < i - 1) clause.exception = undefined;
    // A relative's clause may begin with a particle ("مَن لَّمْ يَكُنْ"): the mark waits for the verb.
    if (facts.wordClass !== "harf") {
      clause.relativeBefore = facts.wordClass === "ism" && w.morphology === "mabni_maushul" && stem.pos === "pronoun";
    } else if (facts.secondStem?.posx === "relative") {
      clause.relativeBefore = true;
    }
  }

  function analyseParticle(i: number, w: AnalysedWord): void {
    const facts = words[i];
    const fn = particleFunction(facts);
    w.role = "harf_mabni";
    const work: ParticleWork = fn.work;
    const suffix = facts.pronounSuffixes[0];
    switch (work) {
      case "jar":
        if (suffix) {
          w.relation = `${fn.description}; dhamir ${suffix.text || "ي"} yang melekat padanya majrur olehnya`;
        } else {
          w.relation = fn.description;
          clause.jar = i;
        }
        if (facts.secondStem?.pos === "pronoun") {
          w.relation = `${fn.description}; isim maushul ${facts.secondStem.text} yang menyatu dengannya majrur olehnya`;
        }
        return;
      case "inna":
      case "la_jinsi":
        startClause({ nasikh: { index: i, work, ismOpen: !suffix, khabarOpen: true } });
        w.relation = suffix ? `${fn.description}; dhamir yang melekat menjadi isimnya` : fn.description;
        return;
      case "laysa":
        startClause({ nasikh: { index: i, work, ismOpen: true, khabarOpen: true } });
        w.relation = fn.description;
        return;
      case "kaffah":
        startClause();
        w.relation = fn.description;
        return;
      case "jazm":
      case "nashb":
        clause.mood = { index: i, work: work === "jazm" ? "jazm" : "nashb" };
        w.relation = fn.description;
        // "وَأَن تَصُومُوا۟ خَيْرٌ لَّكُمْ": أَنْ with its verb opening a sentence stands as its mubtada'.
        if (plainLemma(facts.stem.lemma) === ">an" && facts.prefixes.has("coordinating") && !clause.verb && !clause.nasikh && words[i + 1]?.wordClass === "fiil") {
          clause.mubtada = { index: i, khabarDone: false, demonstrative: false, masdar: true };
        }
        return;
      case "syarth_jazim":
        startClause({ syarth: { index: i, verbs: 0 } });
        w.relation = fn.description;
        return;
      case "athaf":
        clause.coordinator = i;
        w.relation = fn.description;
        return;
      case "nafi":
        // "وَلَا" between two nouns only strengthens the negation; the conjunction joins them.
        const negatedBefore = words.slice(0, i).some((f) => f.wordClass === "harf" && ["laA", "maA", "lam", "lan", "layos"].includes(plainLemma(f.stem.lemma)));
        if (facts.prefixes.has("coordinating") && plainLemma(facts.stem.lemma) === "laA" && words[i + 1]?.wordClass === "ism" && negatedBefore) {
          clause.coordinator = i;
          w.relation = "Harf 'athaf وَ dengan la zaidah yang menguatkan penafian";
          return;
        }
        // "أَن لَّا يَقُولُوا۟": a لَا that only denies leaves the verb to the أَنْ before it.
        startClause({ syarth: clause.syarth, mood: clause.mood?.work === "nashb" && clause.mood.index === i - 1 ? clause.mood : undefined });
        w.relation = fn.description;
        return;
      case "istitsna":
        clause.exception = i;
        w.relation = fn.description;
        // "لَا إِلَٰهَ إِلَّا ..." leaves the khabar of la unsaid.
        if (clause.nasikh?.work === "la_jinsi") clause.nasikh.khabarOpen = false;
        return;
      case "hashr":
        w.relation = fn.description;
        // إِلَّا after a sentence that neither denies nor asks excepts from it (فَٱتَّبَعُوهُ إِلَّا فَرِيقًا).
        if (plainLemma(facts.stem.lemma) === "<il~aA" && !deniedOrAsked(i)) {
          clause.exception = i;
          w.relation = particleFunction({ ...facts, stem: { ...facts.stem, posx: "exceptive" } }).description;
        }
        return;
      case "nida":
        w.relation = fn.description;
        return;
      default:
        startClause({ syarth: clause.syarth });
        w.relation = fn.description;
    }
  }

  /**
   * The verb that word `i`, standing before it, is the object of: a verb within the next words
   * (past the word's own complement) that has no object of its own and can take one, in a sentence
   * with no verb before the word.
   */
  function objectVerbAfter(i: number): number | undefined {
    const facts = words[i];
    const opens = i === 0 || facts.prefixes.has("interrogative") || facts.prefixes.has("resumption") || facts.prefixes.has("coordinating") || words[i - 1]?.wordClass === "harf";
    if (!opens || (clause.verb !== undefined && !clause.verb.silah && clause.verb.index > (clause.mubtada?.index ?? -1) && !facts.prefixes.has("interrogative"))) return undefined;
    for (let k = i + 1; k <= i + 4 && k < words.length; k++) {
      const next = words[k];
      if (next.wordClass === "fiil") {
        const stem = next.stem;
        const usable = stem.voice !== "passive" && stem.sp !== "kaAn" && !kanaLikeLemmas.has(plainLemma(stem.lemma)) && !hasObjectSuffix(next) && !intransitiveLemmas.has(plainLemma(stem.lemma)) && !isVerbOfSaying(next);
        // The verb must be the word's sentence's own: the words between are its complement, not a new subject.
        return usable && (subjectIsAttached(next) || stem.ps !== "3") ? k : undefined;
      }
      if (next.wordClass === "ism" && (next.stem.case === "genitive" || next.prefixes.has("preposition"))) continue;
      if (next.stem.pos === "preposition") continue;
      return undefined;
    }
    return undefined;
  }

  /**
   * Can the relative describe the noun: ٱلَّذِينَ only a plural (or a collective), ٱلَّذِى only a masculine
   * singular, ٱلَّتِى a feminine, a collective or a plural of things?
   */
  function relativeAgrees(relative: WordFacts, noun: WordFacts): boolean {
    const rnu = relative.stem.nu ?? "s";
    const nnu = noun.stem.nu ?? "s";
    // The name of God, a name, or one person: never described by a plural.
    const one = noun.stem.posx === "proper" || plainLemma(noun.stem.lemma) === "{ll~ah";
    if (rnu === "p") return !one && nnu !== "d";
    if (rnu === "d") return nnu === "d";
    // The name of God is no feminine's (سُنَّةَ ٱللَّهِ ٱلَّتِى).
    if (relative.stem.gn === "f") return !(one && (noun.stem.gn === "m" || plainLemma(noun.stem.lemma) === "{ll~ah"));
    return !(noun.stem.gn === "f" && nnu === "s");
  }

  /** Is the sentence before word `i` a denial or a question (what makes إِلَّا restrict rather than except)? */
  function deniedOrAsked(i: number): boolean {
    for (let k = i - 1; k >= 0; k--) {
      const f = words[k];
      if (f.prefixes.has("interrogative")) return true;
      const stem = f.stem;
      const lemma = plainLemma(stem.lemma);
      if (f.wordClass === "harf" && (stem.posx === "negative" || stem.posx === "prohibition" || stem.posx === "interrogative" || lemma === "hal")) return true;
      if (lemma === "l~ayosa" || lemma === "kayof" || lemma === "man" || lemma === "maA*aA" || lemma === ">an~aY`") return true;
      // Only the sentence the particle stands in: stop at a sentence opening with "فَ" or "وَ" of resumption.
      if (f.prefixes.has("resumption") || f.prefixes.has("result")) return false;
    }
    return false;
  }

  /** The earlier verb of the ayah in `mood` that a verb with "وَ" or "فَ" is joined to. */
  function coordinatedWith(i: number, mood: IrabStateId): number | undefined {
    // The conjunction may stand on a لَا that only denies (وَلَا يَرْغَبُوا۟، ثُمَّ لَا يَجِدُوا۟).
    const la = words[i - 1];
    const throughLa =
      la !== undefined && la.wordClass === "harf" && plainLemma(la.stem.lemma) === "laA" && la.stem.posx === "negative" &&
      (la.prefixes.has("coordinating") || plainLemma(words[i - 2]?.stem.lemma) === "vum~");
    if (!words[i].prefixes.has("coordinating") && !throughLa) return undefined;
    for (let k = i - 1; k >= 0; k--) {
      if (out[k].facts.wordClass === "fiil" && out[k].facts.stem.tense === "imperfect") {
        return positionState(out[k]) === mood ? k : undefined;
      }
    }
    return undefined;
  }

  /** A verb with "وَ" after a verb of the same person whose subject stayed hidden shares that subject. */
  function sharesHiddenSubject(i: number): boolean {
    const facts = words[i];
    if (!facts.prefixes.has("coordinating")) return false;
    // A nominative right after the verb is its own subject ("وَقَالَ لَهُمْ نَبِيُّهُمْ").
    for (let k = i + 1; k <= i + 3 && k < words.length; k++) {
      const next = words[k];
      if (next.wordClass === "fiil") break;
      if (next.stem.case === "nominative" && !next.prefixes.has("coordinating")) return false;
    }
    const same = (other: WordFacts) => other.stem.ps === facts.stem.ps && other.stem.gn === facts.stem.gn && other.stem.nu === facts.stem.nu;
    for (let k = i - 1; k >= 0; k--) {
      if (words[k].wordClass !== "fiil" || !same(words[k])) continue;
      return !out.some((o) => o.link === k && (o.role === "fail" || o.role === "naib_fail" || o.role === "ism_kana"));
    }
    return (carry.hiddenSubjectVerbs ?? []).some(same);
  }

  /** A word of condition right before a verb, or before the لَا in front of it. */
  function conditionBefore(i: number): number | undefined {
    const conditional = (k: number) => k >= 0 && words[k].stem.posx !== "interrogative" && conditionalNounLemmas.has(plainLemma(words[k].stem.lemma));
    if (conditional(i - 1)) return i - 1;
    return words[i - 1]?.wordClass === "harf" && plainLemma(words[i - 1].stem.lemma) === "laA" && conditional(i - 2) ? i - 2 : undefined;
  }

  function moodGovernor(i: number, work: "nashb" | "jazm"): number | undefined {
    const mood = clause.mood;
    if (mood && mood.work === work && i - mood.index <= 3) return mood.index;
    return undefined;
  }

  function analyseVerb(i: number, w: AnalysedWord): void {
    const facts = words[i];
    const stem = facts.stem;
    const category = categories[i];
    const coordinated = facts.prefixes.has("coordinating") || clause.coordinator !== undefined;
    const silah = clause.relativeBefore;
    const lemma = plainLemma(stem.lemma);
    // كَادَ and its sisters take an isim and a khabar as كَانَ does.
    const kana = stem.sp === "kaAn" || stem.sp === "kaAd" || kanaLikeLemmas.has(lemma);

    if (stem.tense === "imperfect") {
      analyseImperfect(i, w, category);
    } else {
      w.state = "mabni";
      w.role = "fiil_mabni";
      w.relation =
        stem.tense === "imperative"
          ? "Fi'il amr yang mabni; akhirnya tetap seperti tanda jazm mudhari'-nya"
          : "Fi'il madhi yang mabni; akhirnya tidak berubah oleh 'amil apa pun";
      if (stem.tense === "imperative") clause.command = i;
    }

    // A verb that is the khabar of a subject already named has that subject as its hidden fa'il,
    // unless a pronoun on the verb points back to it ("أُو۟لَٰٓئِكَ يَلْعَنُهُمُ ٱللَّهُ").
    const subjectAt =
      clause.nasikh !== undefined && clause.nasikh.work !== "laysa" && !clause.nasikh.ismOpen && clause.nasikh.khabarOpen
        ? (clause.nasikh.ism ?? clause.nasikh.index)
        : clause.mubtada !== undefined && !clause.mubtada.khabarDone
          ? clause.mubtada.index
          : undefined;
    const khabarWaiting =
      subjectAt !== undefined && words.slice(subjectAt + 1, i).every((f) => !f.prefixes.has("coordinating") && !f.prefixes.has("resumption"));
    const subjectNamedBefore =
      !silah && !coordinated && khabarWaiting && !hasObjectSuffix(facts) && agreesInGender(words[subjectAt!], facts);
    // A verb closes the khabar its subject was waiting for, unless it only opens a relative clause.
    const masdarVerb = clause.mubtada?.masdar === true && clause.mubtada.index === i - 1;
    if (!silah && !masdarVerb) {
      if (clause.nasikh && !clause.nasikh.ismOpen) clause.nasikh.khabarOpen = false;
      if (clause.mubtada) clause.mubtada.khabarDone = true;
    }
    if (coordinated && !silah && !masdarVerb) {
      clause.nasikh = undefined;
      clause.mubtada = undefined;
    }
    // "تَ" begins both "you" and "she": a feminine noun in the nominative right after shows which.
    const next = words[i + 1];
    const sheNotYou =
      stem.tense === "imperfect" && stem.ps === "2" && stem.nu === "s" && next?.stem.case === "nominative" && next.stem.gn === "f";
    const subjectOpen = (sheNotYou || !subjectIsAttached(facts)) && !subjectNamedBefore && !sharesHiddenSubject(i);
    const frontedObject = clause.frontedObjectOf === i;
    clause.verb = {
      index: i,
      subjectOpen,
      // A passive verb has no object of its own left; what follows is a second object or a hal.
      objectOpen: stem.voice !== "passive" && !hasObjectSuffix(facts) && !frontedObject,
      passive: stem.voice === "passive",
      kana,
      kanaKhabarOpen: kana,
      silah,
      saying: isVerbOfSaying(facts),
      root: stem.root,
      kind: `${stem.root ?? ""}|${stem.formation ?? "I"}`,
      intransitive: intransitiveLemmas.has(lemma) && !hasObjectSuffix(facts),
      praiseBlame: praiseBlameLemmas.has(lemma),
      objects: (hasObjectSuffix(facts) ? 1 : 0) + (frontedObject ? 1 : 0),
      subjectGuessed: subjectNamedBefore && (!subjectIsAttached(facts) || sheNotYou),
    };
    clause.mood = undefined;
    clause.jar = undefined;
  }

  function analyseImperfect(i: number, w: AnalysedWord, category: WordCategory): void {
    const facts = words[i];
    const stem = facts.stem;
    // A verb ending in a fixed alif hides its mood: right after أَنْ, لَنْ or كَيْ it is manshub (أَن تَخْشَىٰهُ).
    const before = words[i - 1]?.stem;
    const hiddenMood = /(Y|Y`|A)$/.test(withoutTrailingMarks(stem.ascii)) && before !== undefined && ((before.lemma === ">an" && before.posx === "subordinating") || before.lemma === "lan" || before.lemma === "kaY");
    // The corpus files many a verb whose alif hides its mood as subjunctive where nothing governs a nashb (مَا يُوحَىٰٓ،
    // إِنِّىٓ أَرَىٰنِىٓ، ٱللَّهُ يَتَوَفَّى): such a verb is manshub only after a particle, a lam or fa that works it, or
    // joined to a manshub verb.
    // (The alif written after the waw of يَعْفُوَا۟ hides nothing.)
    const hidesMood = /(Y|Y`|A)$/.test(withoutTrailingMarks(stem.ascii)) && !/waA$/.test(withoutTrailingMarks(stem.ascii));
    // "أَلَّا تَجُوعَ فِيهَا وَلَا تَعْرَىٰ": joined by وَلَا to a manshub verb.
    const joinedByNegation = () => {
      if (before === undefined || plainLemma(before.lemma) !== "laA" || !words[i - 1].prefixes.has("coordinating")) return false;
      for (let k = i - 2; k >= 0; k--) {
        if (out[k].facts.wordClass === "fiil" && out[k].facts.stem.tense === "imperfect") return positionState(out[k]) === "manshub";
      }
      return false;
    };
    const worked = () =>
      hiddenMood ||
      moodGovernor(i, "nashb") !== undefined ||
      (["purpose", "cause", "comitative"] as const).some((kind) => facts.prefixes.has(kind)) ||
      coordinatedWith(i, "manshub") !== undefined ||
      joinedByNegation() ||
      (before !== undefined && plainLemma(before.lemma) === "Hat~aY`");
    const subjunctive = stem.mood === "subjunctive" && (!hidesMood || worked());
    // The five verbs drop their nun for nashb and jazm alike: after a particle of jazm with none of nashb
    // or in a condition and its answer (فَإِن تَوَلَّوْا۟، إِن تَكْفُرُوا۟) the corpus's subjunctive is a jussive.
    const jussive =
      stem.mood === "jussive" ||
      (subjunctive &&
        category.morphology === "afalul_khamsah" &&
        (moodGovernor(i, "jazm") !== undefined || (clause.syarth !== undefined && clause.syarth.verbs < 2)) &&
        !worked());
    const mood: IrabStateId = jussive ? "majzum" : subjunctive || (stem.mood === undefined && hiddenMood) ? "manshub" : "marfu";
    const role = mood === "majzum" ? "mudhari_majzum" : mood === "manshub" ? "mudhari_manshub" : "mudhari_marfu";
    w.role = role;
    w.state = mood;
    linkMood(i, w, mood);
    if (!category.declinable) {
      // The nun fixes the ending; the verb still stands in the place its particle works.
      const fixed =
        stem.nu === "p" && stem.gn === "f"
          ? "Fi'il mudhari' yang mabni karena bersambung dengan nun niswah"
          : "Fi'il mudhari' yang mabni 'alal fath karena bersambung langsung dengan nun taukid";
      // A mabni verb is not itself made majzum or manshub: it stands in that place because of its particle.
      const place = mood === "majzum" ? "jazm" : "nashab";
      const byParticle = /^Di(?:jazm|nashab)kan oleh /.exec(w.relation);
      const worked =
        mood === "marfu"
          ? ""
          : byParticle
            ? `; menempati posisi ${place} karena ${w.relation.slice(byParticle[0].length)}`
            : `; menempati posisi ${place}: ${w.relation.charAt(0).toLowerCase()}${w.relation.slice(1)}`;
      w.state = "mabni";
      w.mahal = mood;
      w.relation = fixed + worked;
    }
  }

  /** The relation of a present verb in `mood`, with the particle or verb that works it as its link. */
  function linkMood(i: number, w: AnalysedWord, mood: IrabStateId): void {
    const facts = words[i];
    if (mood === "marfu") {
      w.relation = "Dirafa'kan karena tidak didahului 'amil nashab maupun jazm";
      return;
    }
    if (mood === "manshub") {
      const purpose = facts.prefixes.get("purpose");
      const cause = facts.prefixes.get("cause") ?? facts.prefixes.get("comitative");
      const governor = moodGovernor(i, "nashb");
      if (governor !== undefined) {
        w.link = governor;
        w.relation = `Dinashabkan oleh ${surface(governor)}`;
      } else if (purpose || cause) {
        w.hidden = true;
        w.badges.push("taqdir_hadzf");
        w.relation = `Dinashabkan oleh أَنْ yang tersembunyi sesudah ${(purpose ?? cause)!.text}`;
      } else if (coordinatedWith(i, "manshub") !== undefined) {
        const first = coordinatedWith(i, "manshub")!;
        w.link = first;
        w.relation = `Di-'athaf-kan pada ${surface(first)} sehingga ikut dinashabkan`;
      } else {
        const before = i > 0 ? words[i - 1] : undefined;
        if (before && plainLemma(before.stem.lemma) === "Hat~aY`") {
          w.hidden = true;
          w.badges.push("taqdir_hadzf");
          w.link = i - 1;
          w.relation = `Dinashabkan oleh أَنْ yang tersembunyi sesudah ${before.text}`;
        } else {
          w.relation = "Dinashabkan oleh 'amil nashab sebelumnya";
        }
      }
      return;
    }
    const imperativeLam = facts.prefixes.get("imperative");
    const governor = moodGovernor(i, "jazm");
    if (imperativeLam) {
      w.relation = `Dijazmkan oleh lam amr ${imperativeLam.text}`;
    } else if (governor !== undefined) {
      w.link = governor;
      w.relation = `Dijazmkan oleh ${surface(governor)}`;
    } else if (coordinatedWith(i, "majzum") !== undefined) {
      const first = coordinatedWith(i, "majzum")!;
      w.link = first;
      w.relation = `Di-'athaf-kan pada ${surface(first)} sehingga ikut dijazmkan`;
    } else if (clause.syarth) {
      const syarth = clause.syarth;
      syarth.verbs += 1;
      w.link = syarth.index;
      w.relation =
        syarth.verbs === 1
          ? `Dijazmkan sebagai fi'il syarth oleh ${surface(syarth.index)}`
          : `Dijazmkan sebagai jawab syarth dari ${surface(syarth.index)}`;
    } else if (clause.command !== undefined) {
      w.hidden = true;
      w.badges.push("taqdir_hadzf");
      w.link = clause.command;
      w.relation = `Dijazmkan sebagai jawab thalab (jawaban perintah ${surface(clause.command)}); syarthnya diperkirakan`;
    } else if (conditionBefore(i) !== undefined) {
      // A condition noun with a لَا that only denies between (وَمَن لَّا يُجِبْ).
      w.link = conditionBefore(i);
      w.relation = `Dijazmkan sebagai fi'il syarth oleh ${surface(w.link!)}`;
    } else {
      w.relation = "Dijazmkan oleh 'amil jazm sebelumnya";
    }
  }

  function setNoun(w: AnalysedWord, role: PositionRoleId, position: CaseState | undefined, relation: string, link?: number) {
    w.role = role;
    w.relation = relation;
    w.link = link;
    if (w.state === "mabni") w.mahal = position;
  }

  function follow(w: AnalysedWord, how: "athaf" | "naat" | "badal", matbu: { word: AnalysedWord; index?: number } | undefined, via?: string) {
    w.follows = how;
    const name = matbu ? (matbu.index === undefined ? `${matbu.word.facts.text} pada ayat sebelumnya` : matbu.word.facts.text) : undefined;
    const position = matbu ? positionState(matbu.word) : undefined;
    let relation: string;
    if (how === "athaf") {
      relation = name
        ? `Ma'thuf: mengikuti i'rab ${name} melalui huruf 'athaf ${via ?? ""}`.trim()
        : `Ma'thuf melalui huruf 'athaf ${via ?? ""}; i'rabnya mengikuti kata yang di-'athaf-i`;
    } else if (how === "naat") {
      relation = `Na'at (sifat) yang mengikuti i'rab ${name ?? "kata sebelumnya"}`;
    } else {
      relation = `Badal yang mengikuti i'rab ${name ?? "kata sebelumnya"}`;
    }
    const role: PositionRoleId = how === "athaf" ? "mathuf" : how === "badal" ? "badal" : "naat";
    setNoun(w, role, position === "mabni" || position === "majzum" ? undefined : position, relation, matbu?.index);
  }

  function analyseNoun(i: number, w: AnalysedWord, prev: AnalysedWord | undefined): void {
    const facts = words[i];
    const stem = facts.stem;
    const category = categories[i];
    const lemma = plainLemma(stem.lemma);
    const nounCase = category.declinable
      ? facts.caseFromPlace
        ? caseFromPlace(i, facts.caseFromPlace)
        : (fiveNounCase(facts, category) ?? caseOf(facts) ?? dualCaseFromEnding(i))
      : undefined;
    w.state = nounCase ?? "mabni";

    const preposition = facts.prefixes.get("preposition");
    const vocative = facts.prefixes.get("vocative");
    const coordinating = facts.prefixes.get("coordinating");
    const coordinator = clause.coordinator;
    const prevIsNoun = prev !== undefined && prev.facts.wordClass === "ism";

    // Calling: "يَا" joined to the word, "أَيُّهَا" with or without it, "رَبَّنَا" opening a prayer.
    // "رَبَّنَا"/"رَبِّ" opening a prayer, at the start or right after "قَالَ", calls on the Lord.
    const prayerOpens = i === 0 || (prev !== undefined && prev.facts.wordClass === "fiil" && isVerbOfSaying(prev.facts));
    const prayer =
      lemma === "rab~" && prayerOpens && facts.pronounSuffixes.some((s) => s.ps === "1") && !preposition && !coordinatingBefore(facts);
    // "ٱللَّهُمَّ": the mim at the end stands in for the particle of calling.
    const callingMim = facts.segments.some((s) => s.component === "suffix" && s.posx === "vocative");
    if (callingMim) {
      w.state = "mabni";
      setNoun(w, "munada", "manshub", "Munada yang mabni 'alad dhamm; mim di akhirnya menggantikan harf nida' يَا");
      return;
    }
    if (vocative || lemma === ">ay~uhaA" || prayer) {
      // A called noun in a construct, its suffix included, is manshub whatever the corpus says.
      const mudhaf = facts.pronounSuffixes.length > 0 || mudhafFollows(i);
      if (nounCase === "manshub" || (nounCase !== undefined && (prayer || mudhaf))) {
        w.state = "manshub";
      } else {
        w.state = "mabni";
      }
      setNoun(w, "munada", "manshub", vocative ? `Dinashabkan oleh harf nida' ${vocative.text}` : "Munada dengan harf nida' yang dibuang (يَا)");
      if (w.state === "mabni") {
        w.relation = vocative
          ? `Munada yang mabni 'alad dhamm, menempati posisi nashab karena harf nida' ${vocative.text}`
          : "Munada yang mabni 'alad dhamm dengan harf nida' yang dibuang";
      }
      if (!vocative) {
        w.hidden = true;
        w.badges.push("taqdir_hadzf");
      }
      return;
    }

    if (preposition && stem.pos !== "adverb") {
      if (preposition.text.startsWith("وَ") || preposition.text.startsWith("تَ")) {
        w.hidden = true;
        w.badges.push("taqdir_hadzf");
        setNoun(w, "ism_majrur", "majrur", `Dijarkan oleh harf jar qasam ${preposition.text}; fi'il sumpahnya (أُقْسِمُ) dibuang`);
      } else {
        setNoun(w, "ism_majrur", "majrur", `Dijarkan oleh harf jar ${preposition.text}`);
        const laysa = clause.nasikh?.work === "laysa" || plainLemma(clause.verb?.index !== undefined ? words[clause.verb.index].stem.lemma : "") === "l~ayosa";
        if (laysa && preposition.text.startsWith("بِ")) {
          w.relation = `Dijarkan oleh ba' zaidah ${preposition.text}; jar-majrur ini menempati posisi khabar yang manshub`;
        }
        if (i === 0 && lemma === "{som") {
          w.hidden = true;
          w.badges.push("taqdir_hadzf");
          w.relation += "; jar-majrur ini bertaut dengan fi'il yang dibuang (أَبْتَدِئُ)";
        }
      }
      return;
    }
    if (clause.jar !== undefined && clause.jar === i - 1 && (nounCase === "majrur" || !nounCase)) {
      setNoun(w, "ism_majrur", "majrur", `Dijarkan oleh harf jar ${surface(i - 1)}`, i - 1);
      return;
    }
    if (prev && canBeMudhaf(prev) && (nounCase === "majrur" || (!nounCase && stem.pos !== "adverb"))) {
      if (prev.morphology === "mamnu_minash_sharf") demoteDiptote(prev);
      setNoun(w, "mudhaf_ilaih", "majrur", `Mudhaf ilaih: dijarkan karena disandarkan kepada ${prev.facts.text}`, i - 1);
      return;
    }

    // Eleven to nineteen: both parts are fixed on fathah and stand together in one position.
    if (compoundTenLemmas.has(lemma) && prev && numberRoots.has(prev.facts.stem.root ?? "") && !hasTanwin(facts)) {
      const position = positionState(prev);
      if (prev.morphology !== "mutsanna" && prev.state !== "mabni") {
        prev.state = "mabni";
        prev.mahal = position;
        prev.relation = `Bilangan murakkab ${prev.facts.text} ${facts.text} yang mabni 'alal fath; ${prev.relation.charAt(0).toLowerCase()}${prev.relation.slice(1)}`;
      }
      w.state = "mabni";
      setNoun(w, prev.role, undefined, `Bagian kedua bilangan murakkab ${prev.facts.text} ${facts.text}, mabni 'alal fath dan tidak memiliki posisi i'rab sendiri`, i - 1);
      return;
    }
    // The noun that a compound number or a ten counts.
    const countedByNumber =
      prev !== undefined &&
      (compoundTenLemmas.has(plainLemma(prev.facts.stem.lemma)) || (prev.facts.stem.nu === "p" && /^(E\$r|vlv|rbE|xms|st~|sbE|vmn|tsE)$/.test(prev.facts.stem.root ?? "")));
    if (countedByNumber && nounCase === "manshub" && isIndefinite(facts) && stem.nu !== "p") {
      setNoun(w, "tamyiz", "manshub", `Tamyiz yang manshub, menjelaskan bilangan ${prev!.facts.text}`, i - 1);
      return;
    }

    // "إِيَّا" with its suffix is always an object, whatever joins it to what went before.
    if (stem.pos === "pronoun" && /^<iy~aA/.test(lemma)) {
      setNoun(w, "maful_bih", "manshub", "Dhamir nashab munfashil yang mabni, menempati posisi nashab sebagai maf'ul bih");
      return;
    }

    // "بَعْدَ أَمْوَالِ..." aside, after أَمَّا a noun opens the sentence whose mubtada' it is (وَأَمَّا مَا يَنفَعُ ٱلنَّاسَ).
    if (prev !== undefined && plainLemma(prev.facts.stem.lemma) === ">am~aA" && (nounCase === "marfu" || !nounCase) && stem.pos !== "adverb") {
      startClause({ mubtada: { index: i, khabarDone: false, demonstrative: false }, command: clause.command });
      setNoun(w, "mubtada", "marfu", nounCase ? "Mubtada' sesudah أَمَّا" : "Isim mabni yang menempati posisi rafa' sebagai mubtada' sesudah أَمَّا");
      return;
    }
    // An accusative or كَمْ before a verb that has no object yet is that verb's object, put first (أَفَغَيْرَ ٱللَّهِ تَتَّقُونَ، وَكَمْ أَهْلَكْنَا).
    const frontedVerb = clause.nasikh?.ismOpen ? undefined : objectVerbAfter(i);
    const joinable = coordinating !== undefined && nounCase !== undefined && conjunctHead(i, nounCase) !== undefined;
    if (frontedVerb !== undefined && !joinable && (nounCase === "manshub" || lemma === "kam" || (lemma === ">aY~" && nounCase !== "majrur"))) {
      clause.frontedObjectOf = frontedVerb;
      setNoun(
        w,
        "maful_bih",
        "manshub",
        w.state === "mabni" ? `Isim mabni yang menempati posisi nashab sebagai maf'ul bih ${surface(frontedVerb)} yang didahulukan` : `Maf'ul bih ${surface(frontedVerb)} yang didahulukan`,
        frontedVerb,
      );
      return;
    }
    // وَلُوطًا ءَاتَيْنَٰهُ، وَأَيُّوبَ إِذْ نَادَىٰ: a name opening an ayah with وَ in the accusative is the object of a verb left unsaid.
    if (i === 0 && coordinating && nounCase === "manshub" && (words[i + 1]?.stem.lemma === "<i*" || (words[i + 1]?.wordClass === "fiil" && hasObjectSuffix(words[i + 1])))) {
      w.hidden = true;
      w.badges.push("taqdir_hadzf");
      setNoun(
        w,
        "maful_bih",
        "manshub",
        words[i + 1].stem.lemma === "<i*"
          ? "Maf'ul bih bagi fi'il yang dibuang (diperkirakan اُذْكُرْ)"
          : `Maf'ul bih bagi fi'il yang dibuang, yang ditafsirkan oleh ${surface(i + 1)}`,
      );
      return;
    }

    // Adverbs of time and place; one joined by "وَ" to an adverb before it follows that adverb.
    // A noun of time in the accusative (غُدُوًّا، أَبَدًا) stands as one.
    if (stem.pos === "adverb" || zharafLemmas.has(lemma) || (timeAdverbLemmas.has(lemma) && nounCase === "manshub" && hasTanwin(facts))) {
      if (nounCase === "manshub" || !nounCase) {
        const earlier = coordinating ? out.slice(0, i).map((o, k) => ({ o, k })).reverse().find(({ o }) => o.role === "zharaf") : undefined;
        if (earlier) {
          follow(w, "athaf", { word: earlier.o, index: earlier.k }, coordinating!.text);
          if (!nounCase && ["<i*aA", "lam~aA", "kul~amaA", "<i*"].includes(lemma)) startClause();
          return;
        }
        setNoun(w, "zharaf", "manshub", "Zharaf (keterangan waktu/tempat) yang manshub sebagai maf'ul fih");
        if (!nounCase && ["<i*aA", "lam~aA", "kul~amaA", "<i*"].includes(lemma)) startClause();
        return;
      }
    }

    // Followers joined by a conjunction.
    const joinedBy = coordinating?.text ?? (coordinator !== undefined && coordinator === i - 1 ? surface(coordinator) : undefined);
    // "وَ" before a demonstrative or a personal pronoun joins a new sentence, not a word.
    const startsSentence = (stem.pos === "pronoun" && stem.posx !== "relative") || (stem.pos === "particle" && (stem.posx === "interrogative" || stem.posx === "conditional"));
    const newSentence = nounCase === "marfu" && coordinating !== undefined && opensNominalSentence(i);
    if (newSentence) {
      if (clause.mubtada) clause.mubtada.khabarDone = true;
      startClause({ mubtada: { index: i, khabarDone: false, demonstrative: false }, command: clause.command });
      setNoun(w, "mubtada", "marfu", "Mubtada' yang dirafa'kan oleh ibtida' (tanpa 'amil lafzhi)");
      return;
    }
    // "وَمَن تَزَكَّىٰ فَإِنَّمَا يَتَزَكَّىٰ": مَنْ or مَا after وَ, with its verb and an answer with فَ, sets a condition.
    const conditionalAfterWa =
      coordinating !== undefined &&
      lemma === "man" &&
      words[i + 1]?.wordClass === "fiil" &&
      words[i + 1].stem.voice !== "passive" &&
      (words[i + 1].stem.tense === "perfect" || words[i + 1].stem.mood === "jussive") &&
      words.slice(i + 2, i + 10).some((f) => f.prefixes.has("result") || f.prefixes.has("resumption"));
    if (conditionalAfterWa) {
      if (clause.mubtada) clause.mubtada.khabarDone = true;
      startClause({ mubtada: { index: i, khabarDone: true, demonstrative: false }, syarth: { index: i, verbs: 0 }, command: clause.command });
      setNoun(w, "mubtada", "marfu", "Isim syarth yang mabni, menempati posisi rafa' sebagai mubtada'; jawabnya diawali فَ");
      return;
    }
    if (joinedBy !== undefined && !startsSentence) {
      // A word joined by a conjunction follows what it is joined to, even when that cannot be found.
      let matbu = nounCase ? conjunctHead(i, nounCase) : indeclinableConjunctHead(i);
      // An ending that hides the case, where nothing before stands in the corpus's state, follows the nearest
      // conjunct (يَٰٓأَيُّهَا ٱلنَّاسُ إِنَّا خَلَقْنَٰكُم مِّن ذَكَرٍ وَأُنثَىٰ).
      const strict = nounCase ? conjunctHead(i, nounCase, true) : undefined;
      if (nounCase && strict === undefined && /([aF]Y|Y`)$/.test(withoutTrailingMarks(stem.ascii))) {
        const nearest = conjunctHead(i, undefined, true);
        const position = nearest ? positionState(nearest.word) : undefined;
        if (nearest?.index !== undefined && (position === "marfu" || position === "manshub" || position === "majrur") && position !== nounCase) {
          w.restated = { stored: nounCase, reason: `ma'thuf pada ${nearest.word.facts.text}; akhir katanya tidak menampakkan harakat` };
          w.state = position;
          matbu = nearest;
        }
      }
      follow(w, "athaf", matbu, joinedBy);
      return;
    }

    // After "أَيُّهَا" the noun describes the one called, in the nominative of its wording.
    if (prev && plainLemma(prev.facts.stem.lemma) === ">ay~uhaA" && (nounCase === "marfu" || !nounCase)) {
      w.follows = "badal";
      setNoun(w, "badal", "marfu", `Badal bagi ${prev.facts.text}, marfu' mengikuti lafaznya`, i - 1);
      return;
    }

    // Attributes and substitutes right after their noun.
    // Across an ayah's end only an attribute, or a noun with no governor of its own in the new ayah, follows.
    const carriedMatbu = i === 0 && (nounCase !== "marfu" || isAdjectival(facts)) ? carry.lastNoun?.word : undefined;
    // A word that opens a sentence of its own with "وَ" or "فَ" of resumption follows nothing before it.
    const opensClause = facts.prefixes.has("resumption") || facts.prefixes.has("result") || facts.prefixes.has("circumstantial");
    const matbuAdjacent = opensClause ? undefined : prevIsNoun ? prev : carriedMatbu;
    // A word with a possessive pronoun is no describing word (مُنتَهَىٰهَآ، مُبْتَلِيكُم).
    const describing = isAdjectival(facts) || (facts.pronounSuffixes.length === 0 && isDescribing(facts, wordWazan({ stem })));
    // مِثْل and غَيْر stay indefinite though annexed: after an indefinite noun of their case they describe it (زَبَدٌ مِّثْلُهُۥ).
    if (matbuAdjacent && prevIsNoun && nounCase && ["mivol", "gayor"].includes(lemma) && !coordinating && positionState(matbuAdjacent) === nounCase && indefiniteAt(i - 1) && matbuAdjacent.facts.stem.pos !== "pronoun") {
      follow(w, "naat", { word: matbuAdjacent, index: i - 1 });
      return;
    }
    // A describing word whose ending hides its case takes its noun's (عَادًا ٱلْأُولَىٰ).
    const hiddenEnding = w.morphology === "isim_maqshur" || w.morphology === "isim_manqush" || /(Y|Y`)$/.test(withoutTrailingMarks(stem.ascii));
    // A khabar whose ending hides its case, right after its mubtada' (وَٱللَّهُ مُبْدِيهِ), is marfu'.
    const waiting = clause.mubtada;
    if (hiddenEnding && nounCase && nounCase !== "marfu" && waiting && !waiting.khabarDone && waiting.index === i - 1 && !coordinating && !preposition) {
      w.restated = { stored: nounCase, reason: `khabar bagi ${surface(i - 1)}; akhir katanya tidak menampakkan harakat` };
      w.state = "marfu";
      waiting.khabarDone = true;
      setNoun(w, "khabar", "marfu", `Khabar yang dirafa'kan oleh mubtada' ${surface(i - 1)}`, i - 1);
      return;
    }
    const argumentBefore = ["fail", "naib_fail"].includes(matbuAdjacent?.role ?? "") && clause.verb?.objectOpen === true;
    if (matbuAdjacent && prevIsNoun && nounCase && hiddenEnding && describing && !coordinating && !argumentBefore && !clause.nasikh?.ismOpen && facts.prefixes.has("article") && isDefinite(matbuAdjacent.facts) && matbuAdjacent.role !== "mudhaf_ilaih") {
      const position = positionState(matbuAdjacent);
      if (position !== nounCase && (position === "marfu" || position === "manshub" || position === "majrur") && matbuAdjacent.facts.stem.pos !== "pronoun") {
        w.restated = { stored: nounCase, reason: `na'at bagi ${matbuAdjacent.facts.text}; akhir katanya tidak menampakkan harakat` };
        w.state = position;
        follow(w, "naat", { word: matbuAdjacent, index: i - 1 });
        return;
      }
    }
    // A second describing word after a hal is a second hal (رُكَّعًا سُجَّدًا).
    if (matbuAdjacent && prevIsNoun && nounCase === "manshub" && matbuAdjacent.role === "hal" && isAdjectival(matbuAdjacent.facts) && describing && indefiniteAt(i) && !coordinating) {
      setNoun(w, "hal", "manshub", `Hal kedua yang manshub${matbuAdjacent.link !== undefined ? `, dalam kalimat ${surface(matbuAdjacent.link)}` : ""}`, matbuAdjacent.link);
      return;
    }
    if (matbuAdjacent && nounCase && positionState(matbuAdjacent) === nounCase && (matbuAdjacent.role !== "munada" || nounCase === "manshub")) {
      const prevFacts = matbuAdjacent.facts;
      const prevDefinite = i === 0 ? carry.lastNoun!.definite : isDefinite(prevFacts);
      const agree = definiteAt(i) === prevDefinite;
      // A na'at agrees in number too, save the singular feminine after a broken plural.
      const nu = (f: WordFacts) => f.stem.nu ?? "s";
      const numberAgrees =
        nu(facts) === nu(prevFacts) ||
        collectiveLemmas.has(plainLemma(prevFacts.stem.lemma)) ||
        (nu(prevFacts) === "p" && nu(facts) === "s" && facts.stem.gn === "f") ||
        (matbuAdjacent.morphology === "jamak_taksir" && nu(facts) === "p");
      // "عِيسَى ٱبْنُ مَرْيَمَ": the son's name after a name is its badal, not a new khabar.
      const sonOf = ["{bon", "{bonat"].includes(plainLemma(facts.stem.lemma)) && prevFacts.stem.posx === "proper";
      if (sonOf && !prevIsPersonalPronoun(prevFacts)) {
        follow(w, "badal", { word: matbuAdjacent, index: i > 0 ? i - 1 : undefined });
        return;
      }
      const prevIsPersonal = prevFacts.stem.pos === "pronoun" && prevFacts.stem.posx === "personal";
      const matbu = { word: matbuAdjacent, index: i > 0 ? i - 1 : undefined };
      const mubtada = clause.mubtada;
      const justAfterMubtada = nounCase === "marfu" && mubtada !== undefined && !mubtada.khabarDone && mubtada.index === i - 1;
      if (!prevIsPersonal && agree) {
        if (justAfterMubtada) {
          // A noun with the article after a demonstrative names what it points at; otherwise it is the khabar.
          if (mubtada.demonstrative && facts.prefixes.has("article") && predicateFollows(i)) {
            follow(w, "badal", matbu);
            return;
          }
          if (describing && !prevDefinite && numberAgrees) {
            follow(w, "naat", matbu);
            return;
          }
        } else if (describing && numberAgrees) {
          follow(w, "naat", matbu);
          return;
        } else if (!describing && prevDefinite && !(nounCase === "manshub" && matbuAdjacent.role === "maful_bih" && clause.verb && twoObjectVerbs.has(clause.verb.kind) && clause.verb.objects === 1)) {
          // A second definite noun after an object is the verb's second object, not a substitute.
          follow(w, "badal", matbu);
          return;
        }
      }
    }

    // An indefinite describing word after a jar-majrur may still describe the noun before it
    // ("بَلَآءٌ مِّن رَّبِّكُمْ عَظِيمٌ").
    if (nounCase && describing && indefiniteAt(i) && !opensClause && !coordinating) {
      const before = describedAcrossJar(i);
      if (before !== undefined && positionState(out[before]) === nounCase && (words[before].stem.nu ?? "s") === (facts.stem.nu ?? "s")) {
        follow(w, "naat", { word: out[before], index: before });
        return;
      }
      // Across an indefinite complement: the construct is indefinite and the word describes its first (قَوْمَ سَوْءٍ فَٰسِقِينَ).
      const first = out[i - 2];
      if (prev?.role === "mudhaf_ilaih" && prev.link === i - 2 && first !== undefined && indefiniteAt(i - 1) && positionState(first) === nounCase) {
        const nu = (f: WordFacts) => f.stem.nu ?? "s";
        if (nu(words[i - 2]) === nu(facts) || collectiveLemmas.has(plainLemma(words[i - 2].stem.lemma))) {
          follow(w, "naat", { word: first, index: i - 2 });
          return;
        }
      }
    }

    // A sound feminine plural in ـَاتِ with nothing to make it majrur is the object its verb still lacks (يُبَيِّنُ ٱللَّهُ لَكُمُ ٱلْءَايَٰتِ).
    const afterMajrurNoun = prev !== undefined && prev.facts.wordClass === "ism" && prev.facts.stem.pos !== "pronoun" && positionState(prev) === "majrur";
    if (nounCase === "majrur" && w.morphology === "jamak_muannats_salim" && !afterMajrurNoun && clause.verb?.objectOpen && !clause.verb.kana && !clause.verb.intransitive && !clause.verb.passive && i - clause.verb.index <= 4) {
      w.restated = { stored: "majrur", reason: `maf'ul bih ${surface(clause.verb.index)}; kasrah jamak mu'annats salim juga tanda nashab` };
      w.state = "manshub";
      analyseAccusative(i, w);
      return;
    }
    if (nounCase === "majrur") {
      // After an adverb that is not yet annexed (لَدَى ٱلْحَنَاجِرِ), a majrur noun is its mudhaf ilaih.
      if (prev !== undefined && (prev.morphology === "mabni_zarf" || prev.role === "zharaf") && prev.facts.pronounSuffixes.length === 0 && !hasTanwin(prev.facts) && !prev.facts.prefixes.has("article") && !coordinating) {
        setNoun(w, "mudhaf_ilaih", "majrur", `Mudhaf ilaih: dijarkan karena disandarkan kepada ${prev.facts.text}`, i - 1);
        return;
      }
      // A badal stands in its matbu's own sentence, and a pronoun joined to a preposition takes none.
      let matbu = nearestInState("majrur", i);
      // A describing word describes a noun of its own number: a collective, not the name annexed to it (ضَيْفِ إِبْرَٰهِيمَ ٱلْمُكْرَمِينَ).
      if (describing && matbu?.index !== undefined && (facts.stem.nu ?? "s") === "p" && (matbu.word.facts.stem.nu ?? "s") !== "p" && !collectiveLemmas.has(plainLemma(matbu.word.facts.stem.lemma))) {
        const further = nearestInState("majrur", matbu.index);
        const name = matbu.word.facts.stem.posx === "proper";
        if (further?.index !== undefined && (name || (further.word.facts.stem.nu ?? "s") === "p" || collectiveLemmas.has(plainLemma(further.word.facts.stem.lemma)))) matbu = further;
      }
      // A verb in a relative clause between (صِرَٰطَ ٱلَّذِينَ أَنْعَمْتَ عَلَيْهِمْ غَيْرِ) does not part them.
      const between = matbu?.index === undefined ? [] : out.slice(matbu.index + 1, i);
      const sentenceBetween = between.some((o, k) => o.facts.wordClass === "fiil" && !(between[k - 1] ?? out[matbu!.index!]).morphology.startsWith("mabni_maushul"));
      if (matbu?.index !== undefined && (sentenceBetween || matbu.word.facts.stem.pos === "pronoun")) matbu = undefined;
      // An indefinite plural in ـَاتٍ after a noun of another number is no badal of it: its kasrah is nashab (فَوْقَ بَعْضٍ دَرَجَٰتٍ).
      if (matbu?.index !== undefined && w.morphology === "jamak_muannats_salim" && /(aA|a`)tK$/.test(withoutTrailingMarks(stem.ascii)) && !isAdjectival(facts) && (matbu.word.facts.stem.nu ?? "s") !== "p") {
        w.restated = { stored: "majrur", reason: `tidak mengikuti ${matbu.word.facts.text}; kasrah jamak mu'annats salim juga tanda nashab` };
        w.state = "manshub";
        analyseAccusative(i, w);
        return;
      }
      // A describing word that agrees with its matbu' describes it: na'at, not badal (كَلِمَةٍ خَبِيثَةٍ).
      // The corpus files many describing words as nouns (خَبِيثَةٍ، خُضْرٍ): one of the patterns of description,
      // indefinite after an indefinite noun, describes it too; a word after وَلَا is joined, not described.
      const pattern = wordWazan({ stem });
      const describes = describing || ((["فَعِيل", "فَعِيلَة", "فُعْل", "فَاعِل", "فَاعِلَة"].includes(pattern)) && !isDefinite(facts) && hasTanwin(facts));
      const afterLa = words[i - 1]?.wordClass === "harf" && plainLemma(words[i - 1].stem.lemma) === "laA";
      const agrees = matbu !== undefined && describes && !afterLa && isDefinite(facts) === (matbu.index !== undefined ? definiteAt(matbu.index) : isDefinite(matbu.word.facts));
      // After وَلَا the word is joined by the وَ; the لَا only repeats the denial (غَيْرَ بَاغٍ وَلَا عَادٍ).
      const joinedByLa = afterLa && words[i - 1].prefixes.get("coordinating");
      if (matbu && joinedByLa) follow(w, "athaf", matbu, joinedByLa.text);
      else if (matbu) follow(w, agrees ? "naat" : "badal", matbu);
      else setNoun(w, "ism_majrur", "majrur", "Isim majrur; 'amil jar-nya terletak sebelum ayat ini");
      return;
    }
    if (nounCase === "manshub") {
      analyseAccusative(i, w);
      return;
    }
    if (nounCase === "marfu") {
      analyseNominative(i, w);
      return;
    }
    analyseIndeclinableNoun(i, w, prev);
  }

  /** Indefinite: no article, suffix or name, and not the first part of a construct. */
  function indefiniteAt(i: number): boolean {
    const facts = words[i];
    // غَيْر and مِثْل stay indefinite even when annexed.
    if (["gayor", "mivol"].includes(plainLemma(facts.stem.lemma)) && !facts.prefixes.has("article")) return true;
    if (isDefinite(facts)) return false;
    if (hasTanwin(facts) || facts.stem.definite === "1") return true;
    return !mudhafFollows(i);
  }

  /** The indefinite noun right before a jar-majrur that ends just before word `i`. */
  function describedAcrossJar(i: number): number | undefined {
    let k = i - 1;
    if (out[k] === undefined) return undefined;
    if (out[k].role === "mudhaf_ilaih" && out[k - 1]?.role === "ism_majrur") k -= 1;
    if (out[k]?.role === "ism_majrur") {
      if (out[k].facts.prefixes.has("preposition")) k -= 1;
      else if (out[k - 1]?.facts.stem.pos === "preposition") k -= 2;
      else return undefined;
    } else if (out[k].facts.stem.pos === "preposition" && out[k].facts.pronounSuffixes.length > 0) {
      k -= 1;
    } else {
      return undefined;
    }
    const noun = out[k];
    if (noun === undefined || noun.facts.wordClass !== "ism" || !indefiniteAt(k) || noun.facts.stem.pos === "pronoun") return undefined;
    return k;
  }

  function prevIsPersonalPronoun(f: WordFacts): boolean {
    return f.stem.pos === "pronoun" && f.stem.posx === "personal";
  }

  /** Definite by article, name or pronoun, or by standing first in a construct with such a word. */
  function definiteAt(i: number): boolean {
    if (isDefinite(words[i])) return true;
    const next = words[i + 1];
    return (
      next !== undefined &&
      mudhafFollows(i) &&
      !hasTanwin(words[i]) &&
      !words[i].prefixes.has("article") &&
      (isDefinite(next) || next.stem.pos === "pronoun")
    );
  }

  /** The corpus gives dual demonstratives and relatives no case: alif is the nominative, ya the other two. */
  function dualCaseFromEnding(i: number): CaseState | undefined {
    const facts = words[i];
    if (facts.stem.nu !== "d" && !/aAn|tayon|a`n/.test(facts.stem.ascii)) return undefined;
    if (/(aA|a`)n/.test(facts.stem.ascii)) return "marfu";
    return caseFromPlace(i, ["manshub", "majrur"]);
  }

  /**
   * Manshub or majrur, where the ending allows both and the corpus's state is ruled out: majrur
   * after a preposition or a noun it is annexed to; a follower's, after a conjunction or after a noun
   * of its own number it describes; else manshub.
   */
  /**
   * Marfu' or manshub for a hidden ending the corpus calls majrur with nothing to make it so, where the
   * place is telling: a verb's subject, a khabar, a nominal sentence's first word; an object, a hal, an
   * isim of inna. Else the corpus's state is kept and listed.
   */
  function nominativeOrAccusative(i: number): CaseState {
    const facts = words[i];
    const verb = clause.verb;
    const nasikh = clause.nasikh;
    const near = verb !== undefined && !verb.silah && i - verb.index <= 2;
    const prev = out[i - 1];
    const next = words[i + 1];
    // A verb whose object place is taken or absent: the noun after it is its subject; one still wanting both is not told.
    const subjectOnly = verb !== undefined && (verb.praiseBlame || verb.kana || verb.passive || verb.intransitive || !verb.objectOpen);
    if (near && (verb.praiseBlame || (verb.subjectOpen && !verb.subjectGuessed && subjectOnly))) return "marfu";
    if (clause.mubtada && !clause.mubtada.khabarDone && (!verb || verb.index < clause.mubtada.index || verb.silah)) return "marfu";
    if (nasikh && nasikh.work !== "laysa" && !nasikh.ismOpen && nasikh.khabarOpen && (!verb || verb.index < nasikh.index)) return "marfu";
    // "مُّفْتَرًى" after "سِحْرٌ": an indefinite describing word takes its indefinite noun's state.
    if (prev && prev.facts.wordClass === "ism" && hasTanwin(prev.facts) && hasTanwin(facts) && isAdjectival(facts)) {
      const state = positionState(prev);
      if (state === "marfu" || state === "manshub") return state;
    }
    // "مَأْوَىٰكُمُ ٱلنَّارُ": a definite nominative after it is its khabar.
    if (next?.wordClass === "ism" && next.stem.case === "nominative" && next.prefixes.has("article") && !isAdjectival(next) && !(verb && verb.subjectOpen)) return "marfu";
    if (nasikh?.ismOpen) return "manshub";
    if (near && !verb.subjectOpen) return "manshub";
    if (i === 0 && hasTanwin(facts)) return "manshub";
    return "majrur";
  }

  function caseFromPlace(i: number, allowed: readonly CaseState[]): CaseState {
    const facts = words[i];
    const prev = out[i - 1];
    const fits = (state: IrabStateId | undefined): state is CaseState => state !== undefined && (allowed as readonly IrabStateId[]).includes(state);
    if (allowed.includes("majrur") && (facts.prefixes.has("preposition") || clause.jar === i - 1 || (prev && canBeMudhaf(prev)))) return "majrur";
    if (allowed.includes("marfu")) return nominativeOrAccusative(i);
    if (facts.prefixes.has("coordinating") || (clause.coordinator !== undefined && clause.coordinator === i - 1)) {
      const matbu = conjunctHead(i);
      const state = matbu === undefined ? undefined : positionState(matbu.word);
      if (fits(state)) return state;
    }
    const number = (f: WordFacts) => f.stem.nu ?? "s";
    // Only a noun it can describe: of its number and its definiteness (لِغُلَٰمَيْنِ يَتِيمَيْنِ, not بِجَنَّتَيْهِمْ جَنَّتَيْنِ).
    if (prev && prev.facts.wordClass === "ism" && number(prev.facts) === number(facts) && definiteAt(i - 1) === definiteAt(i)) {
      const state = positionState(prev);
      if (fits(state)) return state;
    }
    return allowed.includes("manshub") ? "manshub" : allowed[0];
  }

  function demoteDiptote(w: AnalysedWord): void {
    w.morphology = w.facts.stem.nu === "p" ? "jamak_taksir" : "mufrad";
  }

  function analyseAccusative(i: number, w: AnalysedWord): void {
    const facts = words[i];
    const stem = facts.stem;
    const nasikh = clause.nasikh;
    if (nasikh && nasikh.work !== "laysa" && nasikh.ismOpen) {
      nasikh.ismOpen = false;
      nasikh.ism = i;
      // "إِنَّ فِى ذَٰلِكَ لَءَايَةً": a jar-majrur before the isim is the fronted khabar.
      if (i - 1 > nasikh.index && followsJarMajrur(i)) nasikh.khabarOpen = false;
      if (nasikh.work === "la_jinsi" && nasikh.index === i - 1 && !hasTanwin(facts) && !mudhafFollows(i)) {
        w.state = "mabni";
        setNoun(w, "ism_inna", "manshub", `Isim ${surface(nasikh.index)} nafiyah lil jinsi yang mabni 'alal fath, menempati posisi nashab`, nasikh.index);
        return;
      }
      setNoun(w, "ism_inna", "manshub", `Dinashabkan oleh ${surface(nasikh.index)}`, nasikh.index);
      return;
    }
    if (clause.exception !== undefined) {
      setNoun(w, "mustatsna", "manshub", `Mustatsna yang dinashabkan sesudah ${surface(clause.exception)}`, clause.exception);
      return;
    }
    const verb = clause.verb;
    if (verb?.kana && verb.kanaKhabarOpen) {
      verb.kanaKhabarOpen = false;
      setNoun(w, "khabar_kana", "manshub", `Khabar yang dinashabkan oleh ${surface(verb.index)}`, verb.index);
      return;
    }
    if (nasikh?.work === "laysa" && nasikh.khabarOpen) {
      nasikh.khabarOpen = false;
      setNoun(w, "khabar_kana", "manshub", `Khabar yang dinashabkan oleh ${surface(nasikh.index)}`, nasikh.index);
      return;
    }
    const before = words[i - 1];
    if (stem.tense === "verbalNoun" && before && before.stem.tense === "participle" && before.stem.root === stem.root) {
      setNoun(w, "maful_muthlaq", "manshub", `Maf'ul muthlaq: mashdar yang menguatkan ${before.text}`, i - 1);
      return;
    }
    const lemma = plainLemma(stem.lemma);
    if (absoluteObjectLemmas.has(lemma)) {
      w.hidden = true;
      w.badges.push("taqdir_hadzf");
      setNoun(w, "maful_muthlaq", "manshub", "Maf'ul muthlaq bagi fi'il yang dibuang (diperkirakan أُسَبِّحُ)");
      return;
    }
    if (halLemmas.has(lemma)) {
      setNoun(w, "hal", "manshub", `Hal (keterangan keadaan) yang manshub${verb ? ` dalam kalimat fi'il ${surface(verb.index)}` : ""}`, verb?.index);
      return;
    }
    // After a comparative ("أَشَدُّ قَسْوَةً") the indefinite accusative says in what respect.
    if (before && isIndefinite(facts) && !isAdjectival(facts) && isElative(before)) {
      setNoun(w, "tamyiz", "manshub", `Tamyiz yang manshub, menjelaskan ${before.text}`, i - 1);
      return;
    }
    // "أَشَدُّ مِنَّا قُوَّةً", "أَشَدُّ مِنْهُمْ قُوَّةً": the comparison with مِنْ comes between; "أَكْثَرَ شَىْءٍ جَدَلًا": the
    // elative's own mudhaf ilaih does.
    const elativeAt =
      before?.stem.pos === "preposition" && before.pronounSuffixes.length > 0
        ? i - 2
        : out[i - 1]?.role === "ism_majrur" && words[i - 2]?.stem.pos === "preposition"
          ? i - 3
          : out[i - 1]?.role === "ism_majrur" && words[i - 1].prefixes.has("preposition")
            ? i - 2
            : before !== undefined && before.stem.case === "genitive" && before.prefixes.size === 0 && isIndefinite(before) && words[i - 2] !== undefined && isElative(words[i - 2]) && words[i - 2].pronounSuffixes.length === 0
              ? i - 2
              : undefined;
    if (elativeAt !== undefined && elativeAt >= 0 && isIndefinite(facts) && !isAdjectival(facts) && isElative(words[elativeAt])) {
      setNoun(w, "tamyiz", "manshub", `Tamyiz yang manshub, menjelaskan ${surface(elativeAt)}`, elativeAt);
      return;
    }
    if (verb && !verb.kana) {
      // The verb's own mashdar, or a noun of its root in a mashdar's pattern described by the word after it
      // (زُلْزِلُوا۟ زِلْزَالًا شَدِيدًا، ضَلَّ ضَلَٰلًۢا بَعِيدًا), says how it was done.
      const next = words[i + 1];
      const described = next !== undefined && isAdjectival(next) && next.stem.case === "accusative" && !next.prefixes.has("coordinating");
      const cognate =
        stem.root !== undefined &&
        stem.root === verb.root &&
        (stem.tense === "verbalNoun" ||
          (described && indefiniteAt(i) && !isAdjectival(facts) && stem.nu !== "p" && masdarPatterns.has(wordWazan({ stem })) && !(twoObjectVerbs.has(verb.kind) && verb.objects < 2)));
      if (cognate) {
        setNoun(w, "maful_muthlaq", "manshub", `Maf'ul muthlaq: mashdar dari fi'il ${surface(verb.index)} yang dinashabkan olehnya`, verb.index);
        return;
      }
      // ٱبْتِغَآءَ names the aim whatever the verb has taken (يُوقِدُونَ عَلَيْهِ فِى ٱلنَّارِ ٱبْتِغَآءَ حِلْيَةٍ).
      if (reasonLemmas.has(lemma) && (isIndefinite(facts) || mudhafFollows(i)) && (verb.objects > 0 || verb.intransitive || lemma === "{botigaA^'")) {
        setNoun(w, "maful_li_ajlih", "manshub", `Maf'ul li-ajlih: menerangkan alasan perbuatan ${surface(verb.index)}`, verb.index);
        return;
      }
      if (tamyizVerbRoots.has(verb.root ?? "") && isIndefinite(facts) && verb.index >= i - 3) {
        setNoun(w, "tamyiz", "manshub", `Tamyiz yang manshub, menjelaskan fi'il ${surface(verb.index)}`, verb.index);
        return;
      }
      // A passive verb of two objects keeps its second; the passive of a verb of one object keeps none.
      const objectPlaces = verb.intransitive ? 0 : (twoObjectVerbs.has(verb.kind) ? 2 : 1) - (verb.passive ? 1 : 0);
      const twoObjects = twoObjectVerbs.has(verb.kind) && verb.objects === objectPlaces - 1;
      const indefinite = indefiniteAt(i);
      const objectsFull = verb.objects >= objectPlaces;
      // A describing word in the plural or dual agrees with the verb's subject: it tells the doers' state.
      // Not "we": God speaking of His acts in the plural (أَرْسَلْنَا فِيهِم مُّنذِرِينَ).
      const describesSubject = isAdjectival(facts) && facts.stem.nu !== undefined && facts.stem.nu === words[verb.index].stem.nu && facts.stem.nu !== "s" && words[verb.index].stem.ps !== "1";
      // شَيْـًٔا where no object place is left stands for the verb's own masdar (لَا تُظْلَمُ نَفْسٌ شَيْـًٔا: no wrong at all).
      if (indefinite && objectsFull && (stem.tense === "verbalNoun" || lemma === "$aYo'") && !isAdjectival(facts)) {
        setNoun(w, "maful_muthlaq", "manshub", `Maf'ul muthlaq yang menerangkan fi'il ${surface(verb.index)}`, verb.index);
        return;
      }
      // An indefinite accusative that no object place is left for, or a describing word, tells a state.
      if (indefinite && ((isAdjectival(facts) && !twoObjects && (verb.objects > 0 || describesSubject)) || objectsFull)) {
        setNoun(w, "hal", "manshub", `Hal (keterangan keadaan) yang manshub dalam kalimat fi'il ${surface(verb.index)}`, verb.index);
        return;
      }
      verb.objectOpen = false;
      verb.objects += 1;
      setNoun(
        w,
        "maful_bih",
        "manshub",
        verb.objects === 2 ? `Maf'ul bih kedua yang dinashabkan oleh fi'il ${surface(verb.index)}` : `Maf'ul bih yang dinashabkan oleh fi'il ${surface(verb.index)}`,
        verb.index,
      );
      return;
    }
    // No verb in this clause: an indefinite describing word tells the state of what went before.
    if (indefiniteAt(i) && isAdjectival(facts) && !verb) {
      setNoun(w, "hal", "manshub", "Hal (keterangan keadaan) yang manshub, menerangkan keadaan yang disebut sebelumnya");
      return;
    }
    // No verb in the clause: a participle before it works like its verb ("إِنِّى جَاعِلٌ فِى ٱلْأَرْضِ خَلِيفَةً").
    for (let k = i - 1; k >= 0 && k >= i - 4; k--) {
      const f = words[k];
      if (f.wordClass === "fiil") break;
      if (f.stem.tense === "participle" && f.stem.voice !== "passive" && !f.prefixes.has("coordinating")) {
        setNoun(w, "maful_bih", "manshub", `Maf'ul bih yang dinashabkan oleh isim fa'il ${f.text}`, k);
        return;
      }
    }
    setNoun(w, "isim_manshub", "manshub", "Isim manshub; 'amil nashab-nya dipahami dari susunan kalimat");
  }

  /** The word before `i` closes a jar-majrur: a noun after a preposition, or a preposition with its pronoun. */
  function followsJarMajrur(i: number): boolean {
    const prev = out[i - 1];
    if (prev === undefined) return false;
    if (prev.role === "ism_majrur" || (prev.role === "mudhaf_ilaih" && out[i - 2]?.role === "ism_majrur")) return true;
    // An adverb of place with its complement stands as a fronted khabar too (وَلَدَيْنَا مَزِيدٌ، وَعِندَهُۥ مَفَاتِحُ).
    if (prev.role === "zharaf" && prev.facts.pronounSuffixes.length > 0 && ["laday", "Eind", "ladun"].includes(plainLemma(prev.facts.stem.lemma))) return true;
    return prev.facts.stem.pos === "preposition" && prev.facts.pronounSuffixes.length > 0;
  }

  /**
   * After "وَ", a marfu noun opens a new sentence when its own predicate follows within a few
   * words: an indefinite nominative, a pronoun, or a verb whose hidden subject it can be.
   */
  function opensNominalSentence(i: number): boolean {
    const noun = words[i];
    for (let k = i + 1; k <= i + 6 && k < words.length; k++) {
      const next = words[k];
      if (next.prefixes.has("coordinating") || next.prefixes.has("resumption")) return false;
      if (next.wordClass === "fiil") return verbCanTakeSubject(noun, next);
      if (next.wordClass === "harf") {
        if (next.stem.pos === "preposition") continue;
        // "وَٱللَّهُ لَا يُحِبُّ", "وَهُمْ قَدْ …": a negation or "قَدْ" before the verb.
        if (["laA", "lam", "lan", "qad", "maA"].includes(plainLemma(next.stem.lemma))) continue;
        return false;
      }
      if (next.prefixes.has("preposition") || next.stem.case === "genitive") continue;
      if (next.stem.pos === "pronoun") return next.stem.posx === "personal" && k === i + 1;
      if (next.stem.case !== "nominative") return false;
      // "وَمَأْوَىٰهُ جَهَنَّمُ": a definite noun after one defined by its suffix is its khabar.
      return isIndefinite(next) || (k === i + 1 && noun.pronounSuffixes.length > 0 && !isAdjectival(next) && isDefinite(next));
    }
    return false;
  }

  /** A verb after a noun whose subject is hidden and could be that noun: third person, agreeing with it. */
  function verbCanTakeSubject(noun: WordFacts, verb: WordFacts): boolean {
    const stem = verb.stem;
    if (stem.ps !== "3" || !agreesInGender(noun, verb)) return false;
    const nounNumber = noun.stem.nu ?? "s";
    if (nounNumber === "s") return stem.nu === "s" || stem.nu === undefined;
    if (nounNumber === "d") return stem.nu === "d";
    return stem.nu === "p" || (stem.gn === "f" && stem.nu === "s");
  }

  function mudhafFollows(i: number): boolean {
    const next = words[i + 1];
    if (next === undefined || next.wordClass !== "ism" || next.prefixes.has("preposition")) return false;
    return next.stem.case === "genitive" || (next.stem.pos === "pronoun" && next.stem.posx !== "personal");
  }

  function analyseNominative(i: number, w: AnalysedWord): void {
    const facts = words[i];
    const nasikh = clause.nasikh;
    const verb = clause.verb;
    const emphaticLam = facts.prefixes.get("emphatic");
    const mubtada = clause.mubtada;
    const prevWord = words[i - 1];

    // A nominative right after a verb is its subject, even where the verb was first read as the khabar of a mubtada'
    // before it (نُّورٌ عَلَىٰ نُورٍ يَهْدِى ٱللَّهُ), and right after a relative's verb it is that verb's (مَن كَانَ لَهُۥ قَلْبٌ).
    const verbJustBefore = verb !== undefined && (verb.index === i - 1 || (verb.index === i - 2 && followsJarMajrur(i)));
    // A word under the lam of inna's khabar is that khabar, not the subject of the relative's verb before it
    // (إِنَّ ٱلَّذِىٓ أَحْيَاهَا لَمُحْىِ ٱلْمَوْتَىٰٓ).
    const innaKhabarLam = emphaticLam !== undefined && nasikh !== undefined && nasikh.work === "inna" && !nasikh.ismOpen && nasikh.khabarOpen;
    if (verb && verbJustBefore && (verb.subjectGuessed || (verb.silah && verb.subjectOpen)) && !verb.saying && !innaKhabarLam) {
      verb.subjectOpen = false;
      if (mubtada && verb.subjectGuessed) mubtada.khabarDone = true;
      const role: PositionRoleId = verb.kana ? "ism_kana" : verb.passive ? "naib_fail" : "fail";
      setNoun(
        w,
        role,
        "marfu",
        verb.kana ? `Isim yang dirafa'kan oleh ${surface(verb.index)}` : verb.passive ? `Na'ibul fa'il yang dirafa'kan oleh fi'il majhul ${surface(verb.index)}` : `Fa'il yang dirafa'kan oleh fi'il ${surface(verb.index)}`,
        verb.index,
      );
      return;
    }
    // A subject named inside the clause of inna waits for its own khabar first ("إِنَّهُمْ هُمُ ٱلْمُفْسِدُونَ");
    // a noun after a jar-majrur may open a sentence of its own inside the khabar ("أُو۟لَٰٓئِكَ لَهُمْ عَذَابٌ").
    const innerSentence = followsJarMajrur(i) && !isAdjectival(facts) && prevWord?.stem.pos === "preposition" && prevWord.pronounSuffixes.length > 0;
    // A mubtada' whose khabar, a preposition phrase, came right after it: a noun with the article after that opens
    // the next sentence (ٱلْمِصْبَاحُ فِى زُجَاجَةٍ ٱلزُّجَاجَةُ).
    const afterJarKhabar =
      mubtada !== undefined && !mubtada.masdar && followsJarMajrur(i) && facts.prefixes.has("article") && !isAdjectival(facts) && (words[mubtada.index + 1]?.stem.pos === "preposition" || words[mubtada.index + 1]?.prefixes.has("preposition")) && mubtada.index === i - 3;
    if (afterJarKhabar) {
      mubtada!.khabarDone = true;
      startClause({ mubtada: { index: i, khabarDone: false, demonstrative: false }, command: clause.command });
      setNoun(w, "mubtada", "marfu", "Mubtada' yang dirafa'kan oleh ibtida' (tanpa 'amil lafzhi)");
      return;
    }
    if (mubtada?.masdar && !mubtada.khabarDone) {
      mubtada.khabarDone = true;
      setNoun(w, "khabar", "marfu", `Khabar bagi mubtada' berupa mashdar muawwal (${surface(mubtada.index)} dengan fi'ilnya)`, mubtada.index);
      return;
    }
    if (mubtada && !mubtada.khabarDone && !innerSentence && mubtada.index > (nasikh?.index ?? -1) && (!verb || verb.index < mubtada.index || verb.silah)) {
      mubtada.khabarDone = true;
      setNoun(w, "khabar", "marfu", `Khabar yang dirafa'kan oleh mubtada' ${surface(mubtada.index)}`, mubtada.index);
      return;
    }
    // After "إِذَا", "إِنْ" or "لَوْ" a noun before a verb is the subject of a verb left out, which that verb explains.
    const conditionalBefore = prevWord !== undefined && ["<i*aA", "<in", "law"].includes(plainLemma(prevWord.stem.lemma)) && i >= 1;
    if (conditionalBefore && words[i + 1]?.wordClass === "fiil" && !facts.prefixes.has("coordinating")) {
      const passive = words[i + 1].stem.voice === "passive";
      w.hidden = true;
      w.badges.push("taqdir_hadzf");
      setNoun(
        w,
        passive ? "naib_fail" : "fail",
        "marfu",
        `${passive ? "Na'ibul fa'il" : "Fa'il"} bagi fi'il yang dibuang sesudah ${surface(i - 1)}, ditafsirkan oleh ${surface(i + 1)}`,
      );
      return;
    }

    if (nasikh && nasikh.work !== "laysa" && !nasikh.ismOpen && nasikh.khabarOpen && (emphaticLam || !verb || verb.index < nasikh.index || verb.silah)) {
      nasikh.khabarOpen = false;
      setNoun(w, "khabar_inna", "marfu", `Khabar yang dirafa'kan oleh ${surface(nasikh.index)}`, nasikh.index);
      return;
    }
    if (verb && verb.index > (nasikh?.index ?? -1) && verb.subjectOpen && (!verb.silah || i - verb.index <= 2)) {
      verb.subjectOpen = false;
      if (verb.kana) {
        setNoun(w, "ism_kana", "marfu", `Isim yang dirafa'kan oleh ${surface(verb.index)}`, verb.index);
      } else if (verb.passive) {
        setNoun(w, "naib_fail", "marfu", `Na'ibul fa'il yang dirafa'kan oleh fi'il majhul ${surface(verb.index)}`, verb.index);
      } else {
        setNoun(w, "fail", "marfu", `Fa'il yang dirafa'kan oleh fi'il ${surface(verb.index)}`, verb.index);
      }
      return;
    }
    if (nasikh?.work === "laysa") {
      if (nasikh.ismOpen) {
        nasikh.ismOpen = false;
        setNoun(w, "ism_kana", "marfu", `Isim yang dirafa'kan oleh ${surface(nasikh.index)}`, nasikh.index);
        return;
      }
    }
    // After "لَا" or "مَا" of plain negation a nominative noun opens its own sentence ("لَا خَوْفٌ عَلَيْهِمْ").
    if (prevWord?.wordClass === "harf" && particleFunction(prevWord).work === "nafi") {
      startClause({ mubtada: { index: i, khabarDone: false, demonstrative: false }, command: clause.command });
      setNoun(w, "mubtada", "marfu", `Mubtada' sesudah ${surface(i - 1)} nafiyah yang tidak beramal`);
      return;
    }
    // A noun after a jar-majrur is the delayed subject of that fronted khabar ("فِيهَا مِصْبَاحٌ").
    if (followsJarMajrur(i) && !isAdjectival(facts) && (isIndefinite(facts) || facts.pronounSuffixes.length > 0 || mudhafFollows(i))) {
      if (mubtada) mubtada.khabarDone = true;
      startClause({ mubtada: { index: i, khabarDone: true, demonstrative: false }, command: clause.command });
      setNoun(w, "mubtada", "marfu", `Mubtada' yang diakhirkan; khabarnya jar-majrur ${surface(i - 1)} yang didahulukan`);
      return;
    }
    // A noun with the article after a jar-majrur opens the next sentence.
    const opensSentence =
      (mubtada && followsJarMajrur(i) && !isAdjectival(facts) && facts.prefixes.has("article")) ||
      (facts.prefixes.has("coordinating") && opensNominalSentence(i));
    if (opensSentence) {
      if (mubtada) mubtada.khabarDone = true;
      startClause({ mubtada: { index: i, khabarDone: false, demonstrative: false }, command: clause.command });
      setNoun(w, "mubtada", "marfu", "Mubtada' yang dirafa'kan oleh ibtida' (tanpa 'amil lafzhi)");
      return;
    }
    if (mubtada && !mubtada.khabarDone) {
      mubtada.khabarDone = true;
      setNoun(w, "khabar", "marfu", `Khabar yang dirafa'kan oleh mubtada' ${surface(mubtada.index)}`, mubtada.index);
      return;
    }
    if (mubtada && mubtada.khabarDone && isIndefinite(facts) && !verb) {
      setNoun(w, "khabar", "marfu", `Khabar kedua bagi mubtada' ${surface(mubtada.index)}`, mubtada.index);
      return;
    }
    // A nominative with nothing open to take it opens a sentence: as its mubtada' when its own
    // predicate follows, else as the khabar of a mubtada' left unsaid ("صُمٌّ بُكْمٌ عُمْىٌ", "قُولُوا۟ حِطَّةٌ").
    if (!predicateFollows(i) && indefiniteAt(i)) {
      startClause({ mubtada: { index: i, khabarDone: true, demonstrative: false }, command: clause.command });
      w.hidden = true;
      w.badges.push("taqdir_hadzf");
      setNoun(w, "khabar", "marfu", "Khabar bagi mubtada' yang dibuang (diperkirakan هُوَ, هِيَ, atau هُمْ)");
      return;
    }
    if (((verb && !verb.subjectOpen && !verb.saying && !verb.silah) || (nasikh && !nasikh.khabarOpen)) && !predicateFollows(i)) {
      setNoun(w, "isim_marfu", "marfu", "Isim marfu'; 'amil rafa'-nya dipahami dari susunan kalimat");
      return;
    }
    startClause({ mubtada: { index: i, khabarDone: false, demonstrative: false }, command: clause.command });
    setNoun(w, "mubtada", "marfu", "Mubtada' yang dirafa'kan oleh ibtida' (tanpa 'amil lafzhi)");
  }

  /**
   * Something after word `i` can be its predicate: a nominative (after any jar-majrur), a
   * pronoun, a jar-majrur ending the clause, or a verb whose hidden subject it can be.
   */
  function predicateFollows(i: number): boolean {
    let sawJar = false;
    for (let k = i + 1; k <= i + 6 && k < words.length; k++) {
      const next = words[k];
      if (next.prefixes.has("coordinating") || next.prefixes.has("resumption") || next.prefixes.has("result")) return sawJar;
      if (next.wordClass === "fiil") return sawJar || verbCanTakeSubject(words[i], next);
      if (next.wordClass === "harf") {
        if (next.stem.pos === "preposition") {
          sawJar = true;
          continue;
        }
        if (["laA", "lam", "lan", "qad", "maA"].includes(plainLemma(next.stem.lemma))) continue;
        return sawJar;
      }
      if (next.prefixes.has("preposition") || next.stem.case === "genitive" || next.stem.pos === "adverb") {
        sawJar = true;
        continue;
      }
      if (next.stem.pos === "pronoun") return next.stem.posx === "personal" || next.stem.posx === "demonstrative";
      if (next.stem.case === "nominative") return !(isAdjectival(next) && k === i + 1 && indefiniteAt(i) === indefiniteAt(k)) || sawJar;
      return sawJar;
    }
    return sawJar;
  }

  function analyseIndeclinableNoun(i: number, w: AnalysedWord, prev: AnalysedWord | undefined): void {
    const facts = words[i];
    const stem = facts.stem;
    const lemma = plainLemma(stem.lemma);
    const nasikh = clause.nasikh;
    const verb = clause.verb;
    const personal = stem.pos === "pronoun" && stem.posx === "personal";
    const relative = w.morphology === "mabni_maushul";
    const clauseStart =
      i === 0 ||
      facts.prefixes.has("resumption") ||
      (prev !== undefined && prev.facts.wordClass === "harf" && !["jar", "athaf"].includes(particleFunction(prev.facts).work));

    if ((stem.pos === "particle" || lemma === "kayof") && (conditionalNounLemmas.has(lemma) || lemma === "kayof" || lemma === ">an~aY`" || lemma === "kam" || lemma === "maA*aA")) {
      const conditional = stem.posx === "conditional";
      if (conditional) startClause({ syarth: { index: i, verbs: 0 } });
      // "مَنْ" opening its sentence, asking or setting a condition, is that sentence's mubtada'.
      if (lemma === "man" && (clauseStart || conditional) && !verb?.subjectOpen) {
        // "مَنْ أَظْلَمُ", "مَن ذَا": a question's mubtada' takes the nominative after it as its khabar.
        clause.mubtada = { index: i, khabarDone: conditional || words[i + 1]?.wordClass !== "ism", demonstrative: false };
        setNoun(
          w,
          "mubtada",
          "marfu",
          conditional
            ? "Isim syarth yang mabni, menempati posisi rafa' sebagai mubtada'; ia menjazmkan fi'il syarth dan jawabnya"
            : "Isim istifham yang mabni, menempati posisi rafa' sebagai mubtada'",
        );
        return;
      }
      const next = words[i + 1];
      const name = conditional ? "Isim syarth" : "Isim istifham";
      // "كَيْفَ" asks how: a hal, or the khabar of kana right after it.
      if (lemma === "kayof") {
        if (next?.wordClass === "fiil" && (next.stem.sp === "kaAn" || kanaLikeLemmas.has(plainLemma(next.stem.lemma)))) {
          setNoun(w, "khabar_kana", "manshub", `Isim istifham yang mabni, menempati posisi nashab sebagai khabar ${next.text} yang didahulukan`, i + 1);
        } else if (next?.wordClass === "fiil") {
          setNoun(w, "hal", "manshub", `Isim istifham yang mabni, menempati posisi nashab sebagai hal bagi ${next.text}`, i + 1);
        } else {
          setNoun(w, "khabar", "marfu", "Isim istifham yang mabni, menempati posisi rafa' sebagai khabar yang didahulukan");
        }
        return;
      }
      // "مَاذَا يُنفِقُونَ", "وَمَا تَفْعَلُوا۟": the object of a verb that has none of its own.
      const objectOfNext =
        next?.wordClass === "fiil" &&
        next.stem.voice !== "passive" &&
        next.stem.sp !== "kaAn" &&
        !hasObjectSuffix(next) &&
        (lemma === "maA*aA" || lemma === "kam" || (lemma === "maA" && conditional));
      if (objectOfNext) {
        setNoun(w, "maful_bih", "manshub", `${name} yang mabni, menempati posisi nashab sebagai maf'ul bih ${next.text}`, i + 1);
        return;
      }
      if (lemma === "maA" || lemma === "maA*aA" || lemma === "kam" || lemma === "man") {
        const nominalNext = next?.wordClass === "ism" && (next.stem.case === "nominative" || next.stem.pos === "pronoun") && !next.prefixes.has("preposition");
        if (nominalNext && lemma !== "man") {
          setNoun(w, "khabar", "marfu", `${name} yang mabni, menempati posisi rafa' sebagai khabar yang didahulukan`);
          return;
        }
        clause.mubtada = { index: i, khabarDone: next?.wordClass !== "ism", demonstrative: false };
        setNoun(w, "mubtada", "marfu", `${name} yang mabni, menempati posisi rafa' sebagai mubtada'`);
        return;
      }
      setNoun(
        w,
        "isim_mabni",
        undefined,
        conditional
          ? "Isim syarth yang mabni dan menjazmkan fi'il syarth serta jawabnya; posisinya mengikuti jumlah sesudahnya"
          : "Isim istifham yang mabni; posisinya mengikuti jumlah sesudahnya",
      );
      return;
    }
    if (nasikh && nasikh.work !== "laysa" && nasikh.ismOpen && nasikh.index === i - 1) {
      nasikh.ismOpen = false;
      nasikh.ism = i;
      setNoun(w, "ism_inna", "manshub", `Isim ${surface(nasikh.index)} yang mabni, menempati posisi nashab`, nasikh.index);
      return;
    }
    if (clause.exception !== undefined && clause.exception === i - 1 && !personal) {
      setNoun(w, "mustatsna", "manshub", `Isim mabni yang menempati posisi nashab sebagai mustatsna sesudah ${surface(clause.exception)}`, clause.exception);
      return;
    }
    if (nasikh?.work === "laysa" && nasikh.ismOpen && nasikh.index === i - 1) {
      nasikh.ismOpen = false;
      setNoun(w, "ism_kana", "marfu", `Isim ${surface(nasikh.index)} yang mabni, menempati posisi rafa'`, nasikh.index);
      return;
    }
    // "وُعِدْنَا نَحْنُ", "ٱسْكُنْ أَنتَ": a pronoun right after a verb whose subject is that person repeats it.
    const nextWord = words[i + 1];
    const predicateNext = nextWord?.wordClass === "ism" && nextWord.stem.case === "nominative" && !nextWord.prefixes.has("coordinating") && !nextWord.prefixes.has("preposition");
    if (
      personal &&
      prev &&
      facts.prefixes.size === 0 &&
      !predicateNext &&
      prev.facts.wordClass === "fiil" &&
      stem.ps === (prev.facts.stem.ps ?? "3") &&
      (stem.nu ?? "s") === (prev.facts.stem.nu ?? "s") &&
      (stem.ps !== "3" || subjectIsAttached(prev.facts))
    ) {
      w.follows = "taukid";
      setNoun(w, "taukid", "marfu", `Taukid lafzhi bagi dhamir fa'il pada ${prev.facts.text}; dhamir mabni yang menempati posisi rafa'`, i - 1);
      return;
    }
    // "إِلَّا هُوَ رَابِعُهُمْ": a pronoun with its own khabar after إِلَّا opens a sentence; after لَآ إِلَٰهَ it is the badal.
    const laIlaha = words.slice(0, i).some((f) => particleFunction(f).work === "la_jinsi");
    if (personal && prev && !laIlaha && ["istitsna", "hashr"].includes(particleFunction(prev.facts).work) && predicateNext && !nextWord!.prefixes.has("article")) {
      startClause({ mubtada: { index: i, khabarDone: false, demonstrative: false }, command: clause.command });
      setNoun(w, "mubtada", "marfu", "Dhamir rafa' munfashil yang mabni, menempati posisi rafa' sebagai mubtada'");
      return;
    }
    if (personal && prev && ["istitsna", "hashr"].includes(particleFunction(prev.facts).work)) {
      w.follows = "badal";
      setNoun(w, "badal", "marfu", `Badal dari kalimat negatif sebelum ${prev.facts.text}; dhamir mabni yang menempati posisi rafa'`, i - 1);
      return;
    }
    if (verb?.kana && verb.subjectOpen && verb.index === i - 1) {
      verb.subjectOpen = false;
      setNoun(w, "ism_kana", "marfu", `Isim ${surface(verb.index)} yang mabni, menempati posisi rafa'`, verb.index);
      return;
    }
    if (personal) {
      if (nasikh && !nasikh.ismOpen && nasikh.khabarOpen && !verb) {
        startClause({ nasikh, mubtada: { index: i, khabarDone: false, demonstrative: false } });
      } else {
        startClause({ mubtada: { index: i, khabarDone: false, demonstrative: false } });
      }
      setNoun(w, "mubtada", "marfu", "Dhamir rafa' munfashil yang mabni, menempati posisi rafa' sebagai mubtada'");
      return;
    }
    const coordinating = facts.prefixes.get("coordinating")?.text;
    const joined = coordinating !== undefined || (clause.coordinator !== undefined && clause.coordinator === i - 1);
    if (joined && w.morphology !== "mabni_isyarah") {
      follow(w, "athaf", indeclinableConjunctHead(i), coordinating ?? surface(i - 1));
      return;
    }
    // "هُوَ ٱلَّذِى", "ذَٰلِكَ ٱلَّذِى": the relative is the khabar of the pronoun before it.
    const mubtada = clause.mubtada;
    if (relative && stem.pos === "pronoun" && mubtada && !mubtada.khabarDone && mubtada.index === i - 1 && prev?.facts.stem.pos === "pronoun") {
      mubtada.khabarDone = true;
      setNoun(w, "khabar", "marfu", `Isim maushul yang mabni, menempati posisi rafa' sebagai khabar bagi ${surface(i - 1)}`, i - 1);
      return;
    }
    // "ٱلَّذِى" and its forms right after a definite noun describe it, where they agree with it; past a complement
    // that does not agree they describe the first of the construct (عَذَابَ ٱلنَّارِ ٱلَّذِى).
    if (relative && lemma === "{l~a*iY" && prev && prev.facts.wordClass === "ism" && prev.facts.stem.pos !== "pronoun" && stem.pos === "pronoun") {
      // A relative clause whose verb is built on the first's root tells of the first (وَعْدَ ٱلصِّدْقِ ٱلَّذِى كَانُوا۟ يُوعَدُونَ).
      const annexedTo = prev.role === "mudhaf_ilaih" && prev.link === i - 2 && relativeAgrees(facts, words[i - 2]);
      const clauseOfFirst = annexedTo && words.slice(i + 1, i + 4).some((f) => f.wordClass === "fiil" && f.stem.root !== undefined && f.stem.root === words[i - 2].stem.root);
      // A feminine relative after a name the corpus gives no gender tells of a feminine first (جَنَّٰتِ عَدْنٍ ٱلَّتِى).
      const feminineFirst = annexedTo && facts.stem.gn === "f" && prev.facts.stem.posx === "proper" && prev.facts.stem.gn === undefined && words[i - 2].stem.gn === "f";
      const head = relativeAgrees(facts, prev.facts) && !clauseOfFirst && !feminineFirst ? i - 1 : annexedTo ? i - 2 : undefined;
      const position = head === undefined ? undefined : positionState(out[head]);
      if (head !== undefined && position !== undefined && position !== "mabni" && (isDefinite(words[head]) || definiteAt(head))) {
        follow(w, "naat", { word: out[head], index: head });
        return;
      }
    }
    if (i === 0 && relative && carry.lastNoun && !carry.endedWithVerb) {
      const last = carry.lastNoun.word;
      if (carry.lastNoun.definite && positionState(last) !== undefined) {
        follow(w, "naat", { word: last });
        return;
      }
    }
    if (verb && !verb.silah && i - verb.index <= 3) {
      // After a verb whose subject is still missing, "ٱلَّذِى" names the doer; so does "مَن"/"مَا"
      // when a pronoun object is already on the verb ("لَا يَضُرُّكُم مَّن ضَلَّ").
      const doer = relative && (lemma === "{l~a*iY" || hasObjectSuffix(words[verb.index]) || verb.objects > 0 || verb.intransitive || verb.praiseBlame);
      // After a verb that takes no object, a relative close by is its subject even where the subject seemed shared.
      if ((verb.subjectOpen || (verb.intransitive && relative && i - verb.index <= 3 && !out.some((o) => o.link === verb.index && o.role === "fail"))) && doer) {
        verb.subjectOpen = false;
        setNoun(
          w,
          verb.passive ? "naib_fail" : "fail",
          "marfu",
          `Isim maushul yang mabni, menempati posisi rafa' sebagai ${verb.passive ? "na'ibul fa'il" : "fa'il"} fi'il ${surface(verb.index)}`,
          verb.index,
        );
        return;
      }
      const objectHere = w.morphology !== "mabni_isyarah" || i - verb.index === 1;
      if ((!verb.subjectOpen || relative) && objectHere && !verb.kana && !verb.saying) {
        verb.objectOpen = false;
        verb.objects += 1;
        setNoun(w, "maful_bih", "manshub", `Isim mabni yang menempati posisi nashab sebagai maf'ul bih fi'il ${surface(verb.index)}`, verb.index);
        return;
      }
    }
    if (relative && stem.pos === "pronoun" && followsJarMajrur(i) && !nasikh?.ismOpen) {
      startClause({ mubtada: { index: i, khabarDone: true, demonstrative: false }, command: clause.command });
      setNoun(w, "mubtada", "marfu", `Isim maushul yang mabni, menempati posisi rafa' sebagai mubtada' yang diakhirkan; khabarnya jar-majrur ${surface(i - 1)}`);
      return;
    }
    const demonstrativeOpens = w.morphology === "mabni_isyarah" && !(verb && !verb.silah && i - verb.index === 1);
    if (clauseStart || demonstrativeOpens || (verb && verb.saying && !verb.subjectOpen)) {
      startClause({ mubtada: { index: i, khabarDone: false, demonstrative: w.morphology === "mabni_isyarah" }, command: clause.command });
      setNoun(w, "mubtada", "marfu", "Isim mabni yang menempati posisi rafa' sebagai mubtada'");
      return;
    }
    if (predicateFollows(i)) {
      startClause({ mubtada: { index: i, khabarDone: false, demonstrative: w.morphology === "mabni_isyarah" }, command: clause.command });
      setNoun(w, "mubtada", "marfu", "Isim mabni yang menempati posisi rafa' sebagai mubtada'");
      return;
    }
    if (verb && !verb.kana && !verb.saying && verb.objectOpen && !verb.passive) {
      verb.objectOpen = false;
      verb.objects += 1;
      setNoun(w, "maful_bih", "manshub", `Isim mabni yang menempati posisi nashab sebagai maf'ul bih fi'il ${surface(verb.index)}`, verb.index);
      return;
    }
    setNoun(
      w,
      "isim_mabni",
      undefined,
      relative
        ? "Isim maushul yang mabni; posisinya ditentukan oleh kedudukannya dalam kalimat"
        : "Isim mabni; posisinya ditentukan oleh kedudukannya dalam kalimat",
    );
  }

  let lastNoun: AyahCarry["lastNoun"];
  for (let k = out.length - 1; k >= 0; k--) {
    if (out[k].facts.wordClass === "ism") {
      lastNoun = { word: out[k], definite: isDefinite(out[k].facts) };
      break;
    }
    if (out[k].facts.wordClass === "fiil") break;
  }
  const last = out[out.length - 1];
  const ownVerbs = out.some((o) => o.facts.wordClass === "fiil");
  const hiddenSubjectVerbs = !ownVerbs ? carry.hiddenSubjectVerbs : out
    .filter((o, k) => o.facts.wordClass === "fiil" && !out.some((d) => d.link === k && (d.role === "fail" || d.role === "naib_fail" || d.role === "ism_kana")))
    .map((o) => o.facts);
  return { words: out, carry: { lastNoun, endedWithVerb: last.facts.wordClass === "fiil", hiddenSubjectVerbs } };
}
