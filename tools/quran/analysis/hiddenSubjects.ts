import type { AnalysedWord } from "./ayahGrammar";
import { intransitiveLemmas } from "./lexicalSets";
import { plainLemma } from "./transliteration";
import { hasObjectSuffix } from "./wordTraits";
import { isPassive } from "../glossary/verbVoice";

/** Whose is a verb's hidden subject: God's, or someone or something else's. */
export type SubjectOwner = "god" | "other";

/** The verbs of an ayah whose hidden subject the links of its analysis settle, by word index. */
export interface SettledSubjects {
  readonly gods: ReadonlySet<number>;
  readonly others: ReadonlySet<number>;
  /** Verbs whose subject is another verb's, whoever that is (يُؤْتِى ٱلْحِكْمَةَ مَن يَشَآءُ), by word index. */
  readonly sameSubject?: ReadonlyMap<number, number>;
}

/**
 * What an ayah hands to the next of its surah: its last verbs of the third person singular with whose
 * subject each has, so a verb opening the next ayah with وَ or لِـ (18:2–4) finds the verb it continues.
 */
export interface SubjectCarry {
  readonly verbs: readonly CarriedVerb[];
  /** Ayahs passed since those verbs; a carry goes stale after two ayahs without such a verb. */
  readonly age: number;
  /** The ayah before was God's name alone, the mubtada' whose khabar opens this one (ٱلرَّحْمَٰنُ ۝ عَلَّمَ ٱلْقُرْءَانَ). */
  readonly nameAlone?: boolean;
}

interface CarriedVerb {
  readonly word: AnalysedWord;
  readonly owner?: SubjectOwner;
  readonly inRelativeClause: boolean;
}

/**
 * The verbs of the third person whose hidden subject is the name of God standing before them as a
 * mubtada' or the isim of inna (وَٱللَّهُ يَرْزُقُ، إِنَّ ٱللَّهَ لَا يُحِبُّ), with no other subject between, or
 * as the doer of the verb whose object this one's أَنْ opens (يُرِيدُ ٱللَّهُ أَن يُخَفِّفَ، عَسَىٰ رَبِّىٓ أَن يَهْدِيَنِى).
 */
export function godsSubjects(words: readonly AnalysedWord[], named: ReadonlySet<number>): Set<number> {
  return topicSubjects(words, named).gods;
}

/**
 * The same verbs with their topic: God's where it names Him, another's where it is a named noun that is
 * not (وَٱلرَّسُولُ يَدْعُوكُمْ، ٱلشَّيْطَٰنُ يَعِدُكُمُ). A pronoun, relative or demonstrative may stand for
 * anyone, a verb with its own وَ or فَ may open another sentence, and one whose object pronoun takes the
 * topic up has another doer (وَٱلسَّمَآءَ بَنَىٰهَا): those settle only God's.
 */
export function topicSubjects(words: readonly AnalysedWord[], named: ReadonlySet<number>): { gods: Set<number>; others: Set<number> } {
  const verbs = new Set<number>();
  const others = new Set<number>();
  // Only a negation, قَدْ, the future, إِلَّا or أَنْ keeps the verb in the topic's sentence; ثُمَّ or فَ may open another
  // with its own doer (إِلَيْهِ مَرْجِعُكُمْ ثُمَّ يُنَبِّئُكُم).
  const onlyParticlesBetween = (k: number, i: number) => words.slice(k + 1, i).every((w) => w.facts.wordClass === "harf" && inSentence.has(plainLemma(w.facts.stem.lemma)) && !joined(w));
  const joined = (w: AnalysedWord) => [...w.facts.prefixes.values()].some((p) => /^[wf]/.test(p.ascii));
  const namedNoun = (w: AnalysedWord) => w.facts.wordClass === "ism" && w.facts.stem.pos === "noun" && !["relative", "demonstrative"].includes(w.facts.stem.posx ?? "");
  const opensWithAn = (w: AnalysedWord) => w.facts.segments.some((s) => plainLemma(s.lemma) === ">an");
  words.forEach((word, i) => {
    const stem = word.facts.stem;
    if (word.facts.wordClass !== "fiil" || named.has(i) || stem.ps !== "3" || (stem.nu !== undefined && stem.nu !== "s") || stem.gn === "f") return;
    let an = false;
    // Within the verb's own sentence: a few words back, and not past a particle that opens another. A negation
    // stays inside it.
    for (let k = i - 1; k >= 0 && k >= i - 6; k--) {
      const before = words[k];
      if (before.facts.wordClass === "harf" && ["conditional", "interrogative"].includes(before.facts.stem.posx ?? "")) return;
      if (before.role === "mubtada" || before.role === "ism_inna") {
        if (namesGod(before)) verbs.add(i);
        else if (namedNoun(before) && onlyParticlesBetween(k, i) && !joined(word) && !takesUpTopic(word)) others.add(i);
        return;
      }
      // The one who wills, refuses or hopes is the doer of what his أَنْ names, right after his name.
      if ((before.role === "fail" || before.role === "ism_kana") && an && onlyParticlesBetween(k, i)) {
        if (namesGod(before)) verbs.add(i);
        else if (namedNoun(before) && !takesUpTopic(word)) others.add(i);
        return;
      }
      if (before.role === "fail" || before.role === "naib_fail" || before.facts.wordClass === "fiil" && named.has(k)) return;
      an ||= opensWithAn(before);
    }
  });
  return { gods: verbs, others };
}

const inSentence: ReadonlySet<string> = new Set(["laA", "lam", "lan", "maA", "qad", "sawof", ">an", "<il~aA"]);

const takesUpTopic = (verb: AnalysedWord) => verb.facts.pronounSuffixes.some((p) => p.ps === "3");

/** Verbs the Quran never has God do: worship, fear, believe, disbelieve, stray, disobey, bow down, be guided. */
const notGodsDoing: ReadonlySet<string> = new Set(["Eabada", "xa$iYa", "{t~aqaY`", "'aAmana", "kafara", "Dal~a", "EaSaY`", "sajada", "{hotadaY`"]);

/** Verbs of willing, whose object a relative before them stands for (مَن يَشَآءُ، مَا يُرِيدُ). */
const willing: ReadonlySet<string> = new Set(["$aA^'a", ">araAda"]);

/** Guiding and leading astray, which the Quran gives God over the مَنْ of a condition. */
const guiding: ReadonlySet<string> = new Set(["hadaY", ">aDal~a"]);

/** Verbs of praise and blame (بِئْسَ، سَآءَ سَبِيلًا): their subject is what they praise or blame. */
const praiseAndBlame: ReadonlySet<string> = new Set(["niEoma", "bi}osa", "saA^'a"]);

/** A verb whose hidden subject is never God, by its lemma. */
const neverGods = (word: AnalysedWord) => notGodsDoing.has(plainLemma(word.facts.stem.lemma)) || praiseAndBlame.has(plainLemma(word.facts.stem.lemma));

export const namesGod = (word: AnalysedWord) => ["{ll~ah", "rab~", "r~aHoma`n"].includes(plainLemma(word.facts.stem.lemma));

/** Verbs the Quran says of God alone: He is exalted, He is blessed (سُبْحَٰنَهُۥ وَتَعَٰلَىٰ، تَبَٰرَكَ ٱلَّذِى). */
const onlyGods: ReadonlySet<string> = new Set(["taEa`laY`", "tabaAraka"]);

/**
 * The third-person verbs without a named subject whose subject the links of the analysis settle: a
 * verb joined by a conjunction to the verb before it of the same person shares its subject
 * (ذَهَبَ ٱللَّهُ بِنُورِهِمْ وَتَرَكَهُمْ); a verb in a relative's clause has the relative, or the noun it
 * describes, as its subject (مَنِ ٱتَّبَعَ، رَبَّكُمُ ٱلَّذِى خَلَقَكُم); the khabar of a kana or of a
 * mubtada' has its isim or mubtada' (يَكَادُ ٱلْبَرْقُ يَخْطَفُ).
 */
export function subjectsByLink(words: readonly AnalysedWord[], named: ReadonlySet<number>, carry?: SubjectCarry): { subjects: SettledSubjects; carry: SubjectCarry } {
  const gods = new Set<number>();
  const others = new Set<number>();
  const third = (w: AnalysedWord) => w.facts.wordClass === "fiil" && w.facts.stem.ps === "3" && (w.facts.stem.nu ?? "s") === "s" && w.facts.stem.gn !== "f";
  const settle = (i: number, god: boolean) => (god ? gods : others).add(i);
  const byTopic = topicSubjects(words, named);
  const byMubtada = byTopic.gods;
  const sameSubject = new Map<number, number>();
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
    // Only the relative's own pronoun, masculine: مِنْهَا after مَا ظَهَرَ takes up the deeds named before.
    const own = (p: { ps?: string; gn?: string }) => p.ps === "3" && p.gn !== "f";
    const backPronoun = (w: AnalysedWord) => w.facts.pronounSuffixes.some(own) || (w.facts.stem.pos === "pronoun" && own(w.facts.stem));
    if (next !== undefined && (next.facts.stem.pos === "preposition" || next.facts.prefixes.has("preposition")) && backPronoun(next)) return;
    // A verb that takes no object, or كَانَ, has the relative for its subject or its isim, مَا as much as
    // مَنْ (مَا ظَهَرَ مِنْهَا، مَن كَانَ مُخْتَالًا).
    const verbLemma = plainLemma(words[verb].facts.stem.lemma);
    const subjectOnly = (intransitiveLemmas.has(verbLemma) && !hasObjectSuffix(words[verb].facts)) || verbLemma === "kaAna";
    if ((lemma === "man" || lemma === "maA") && subjectOnly) {
      settle(verb, false);
      return;
    }
    const joinedPreposition = words[relative].facts.prefixes.has("preposition");
    // Its own object, definite and right after it (مَنِ ٱتَّبَعَ ٱلذِّكْرَ), not a second object of another verb.
    const object = words[verb + 1];
    const ownObject = !joinedPreposition && object?.role === "maful_bih" && object.link === verb && (object.facts.prefixes.has("article") || object.facts.pronounSuffixes.length > 0);
    if (lemma === "man" && (ownObject || speaksToOrOf(verb))) settle(verb, false);
  };
  // An object pronoun of the first or second person cannot take the relative up, so the relative is the doer
  // (مَن يُنَجِّيكُم، مِمَّنِ ... يَعْصِمُكُم).
  const speaksToOrOf = (verb: number) => words[verb].facts.pronounSuffixes.some((p) => (p.ps === "1" || p.ps === "2") && !(p.ps === words[verb].facts.stem.ps && p.nu === words[verb].facts.stem.nu));
  /** The verb of a relative's clause is not the one a later verb is joined to. */
  const inRelativeClause = (k: number) => words[k - 1]?.morphology === "mabni_maushul";
  /** Whose is verb k's subject: its named fa'il's, or what the links settled before it. */
  // A named fa'il that is not God's name settles nothing: the analysis may take an object for it (يُعَذِّبُ مَن يَشَآءُ).
  const ownerOf = (k: number): SubjectOwner | undefined => {
    // A kana's isim is its subject as a fa'il is (مَا كَانَ رَبُّكَ لِيُهْلِكَ).
    const fail = words.findIndex((w) => (w.role === "fail" || w.role === "ism_kana") && w.link === k);
    // The name counts only as the first nominative after its verb, not as a khabar taken for a fa'il (أَن يَقُولَ رَبِّىَ ٱللَّهُ).
    const first = fail > k && !words.slice(k + 1, fail).some((w) => w.facts.wordClass === "ism" && w.facts.stem.case === "nominative");
    if (fail >= 0) return namesGod(words[fail]) && first ? "god" : undefined;
    return gods.has(k) || byMubtada.has(k) ? "god" : others.has(k) ? "other" : undefined;
  };
  // The conjunction that joins a verb: its own وَ or فَ, the one on the particle before it (وَلَمْ يَجْعَل، فَلَا يَخَافُ), or ثُمَّ.
  const joiningConjunction = (i: number): string | undefined => {
    const own = words[i].facts.prefixes.get("coordinating");
    if (own) return own.ascii.startsWith("f") ? "fa" : "wa";
    const before = words[i - 1];
    if (before === undefined) return undefined;
    if (plainLemma(before.facts.stem.lemma) === "vum~") return "thumma";
    // أَوْ offers another act of the same doer (لِّمَنْ أَرَادَ أَن يَذَّكَّرَ أَوْ أَرَادَ شُكُورًا).
    if (plainLemma(before.facts.stem.lemma) === ">aw" && before.facts.wordClass === "harf") return "wa";
    // Only a negation, which stays inside the verb's own sentence: not أَنْ or إِنْ that open another, nor the
    // وَقَدْ of a state (وَقَدْ جَآءَكُم).
    const inSentence = before.facts.stem.posx === "negative";
    const onParticle = before.facts.wordClass === "harf" && inSentence ? before.facts.prefixes.get("coordinating") : undefined;
    return onParticle ? (onParticle.ascii.startsWith("f") ? "fa" : "wa") : undefined;
  };
  // A pronoun of the third person singular on the verb or on the preposition after it takes up the one who acted
  // before, so this verb has another doer (فَتَلَقَّىٰٓ ءَادَمُ ... فَتَابَ عَلَيْهِ).
  const takesUpAnother = (i: number): boolean => {
    const him = (p: { ps?: string; nu?: string; gn?: string }) => p.ps === "3" && (p.nu ?? "s") === "s" && p.gn !== "f";
    const his = (w: AnalysedWord | undefined) => w !== undefined && w.facts.pronounSuffixes.some(him);
    const next = words[i + 1];
    // لَهُۥ is written as the pronoun with its lam before it.
    const hisAfterPreposition = next !== undefined && next.facts.prefixes.has("preposition") && next.facts.stem.pos === "pronoun" && him(next.facts.stem);
    return his(words[i]) || hisAfterPreposition || (next !== undefined && (next.facts.stem.pos === "preposition" || next.facts.prefixes.has("preposition")) && his(next));
  };
  // A verb that describes the indefinite object before it, past a jar-majrur with its pronoun, has it for its
  // subject (رَسُولًا مِّنْهُمْ يَتْلُوا۟، رَسُولًا مِّنْ أَنفُسِهِمْ يَتْلُوا۟): not where a pronoun on the verb takes that noun up (قَوْمًا يُحِبُّهُمْ).
  const describesIndefinite = (i: number): boolean => {
    if (words[i].facts.prefixes.size > 0 || hasObjectSuffix(words[i].facts)) return false;
    let k = i - 1;
    const jar = words[k];
    if (jar !== undefined && jar.facts.wordClass !== "ism" && jar.facts.stem.pos === "preposition" && jar.facts.pronounSuffixes.length > 0) k -= 1;
    else if (jar?.role === "ism_majrur" && jar.facts.pronounSuffixes.length > 0) k -= jar.facts.prefixes.has("preposition") ? 1 : words[k - 1]?.facts.stem.pos === "preposition" ? 2 : 0;
    const noun = words[k];
    return noun !== undefined && k < i - 1 && noun.role === "maful_bih" && /N|F/.test(noun.facts.stem.ascii) && noun.facts.stem.nu !== "p" && noun.facts.stem.gn !== "f";
  };
  const toGodByName = (i: number): boolean => {
    const next = words[i + 1];
    // Not past a وَ that opens what follows (يُعَذِّبُ مَن يَشَآءُ وَلِلَّهِ مُلْكُ).
    if (next === undefined || next.facts.prefixes.has("coordinating") || next.facts.prefixes.has("resumption")) return false;
    const allah = (w: AnalysedWord | undefined) => w !== undefined && plainLemma(w.facts.stem.lemma) === "{ll~ah";
    const barePreposition = next.facts.stem.pos === "preposition" && next.facts.wordClass === "harf" && next.facts.pronounSuffixes.length === 0;
    return (next.facts.prefixes.has("preposition") && allah(next)) || (barePreposition && allah(words[i + 2]));
  };
  const repeatsGodsVerb = (i: number): boolean => {
    const lemma = plainLemma(words[i].facts.stem.lemma);
    const before = plainLemma(words[i - 1]?.facts.stem.lemma ?? "");
    if (before === "") return false;
    return words.some((w, k) => {
      if (k >= i - 1 || w.facts.wordClass !== "fiil" || plainLemma(w.facts.stem.lemma) !== lemma || plainLemma(words[k - 1]?.facts.stem.lemma ?? "") !== before) return false;
      const fail = words.findIndex((f) => f.role === "fail" && f.link === k);
      return fail === k + 1 && namesGod(words[fail]);
    });
  };
  // The أَنْ that opens what a verb of willing wills, past at most a jar-majrur (شَآءَ مِنكُمْ أَن): its index, or -1.
  // Not the أَنْ that explains (عَلَىٰ مَن يَشَآءُ مِنْ عِبَادِهِۦٓ أَنْ أَنذِرُوٓا۟): that one opens an imperative.
  const willedAct = (i: number): number => {
    const jar = words[i + 1]?.facts.stem.pos === "preposition" && words[i + 1].facts.pronounSuffixes.length > 0;
    const k = jar ? i + 2 : i + 1;
    const an = words[k];
    const act = words[k + 1];
    return an?.facts.wordClass === "harf" && plainLemma(an.facts.stem.lemma) === ">an" && act?.facts.stem.mood === "subjunctive" ? k : -1;
  };
  const carried = carry !== undefined && carry.age <= 2 ? carry.verbs : [];
  const noVerbBefore = (i: number) => !words.slice(0, i).some((w) => w.facts.wordClass === "fiil");
  words.forEach((word, i) => {
    if (!third(word) || named.has(i) || isPassive(word.facts.stem)) return;
    if (neverGods(word)) return settle(i, false);
    // Only the verb's own form with its تَ: the corpus files Pharaoh's عَلَا فِى ٱلْأَرْضِ under the same lemma.
    if (onlyGods.has(plainLemma(word.facts.stem.lemma)) && word.facts.stem.ascii.startsWith("ta")) return settle(i, true);
    if (i === 0 && carry?.nameAlone && word.facts.prefixes.size === 0) return settle(i, true);
    // "إِنَّهُۥ لَا يُحِبُّ ٱلْمُسْرِفِينَ": love denied to a kind of sinners is God's, the pronoun of inna His.
    if (plainLemma(word.facts.stem.lemma) === ">aHobabo" && plainLemma(words[i - 1]?.facts.stem.lemma ?? "") === "laA" && words[i - 2]?.facts.stem.sp === "<in~" && words[i - 2].facts.pronounSuffixes.some((p) => p.ps === "3" && p.gn !== "f" && (p.nu ?? "s") === "s")) return settle(i, true);
    // One who turns, believes or trusts in God by name, with a preposition, is not He (يَتُوبُ إِلَى ٱللَّهِ، ءَامَنَ بِٱللَّهِ);
    // كَفَىٰ بِٱللَّهِ has Allah for its subject behind an extra بِ.
    if (plainLemma(word.facts.stem.lemma) !== "kafaY`" && toGodByName(i)) return settle(i, false);
    // "مَن يَشَإِ ٱللَّهُ يُضْلِلْهُ وَمَن يَشَأْ يَجْعَلْهُ": a verb repeating one God does, after the same word, is His again.
    if (repeatsGodsVerb(i)) return settle(i, true);
    // One whose object is God's name has another doer (فَلَن يَضُرَّ ٱللَّهَ شَيْـًٔا).
    if (words.some((w) => w.role === "maful_bih" && w.link === i && namesGod(w))) return settle(i, false);
    if (byTopic.others.has(i)) return settle(i, false);
    if (describesIndefinite(i)) return settle(i, false);
    const conjunction = joiningConjunction(i);
    if (conjunction !== undefined) {
      // The verb it is joined to: the treebank's, else the nearest before it outside a relative's clause,
      // with no other verb between; never a kana, whose isim is its own, nor a verb God is not said to do.
      // An ayah that opens with it continues the last such verb of the ayahs before (وَيُنذِرَ after لِّيُنذِرَ).
      let k = word.link !== undefined && words[word.link].facts.wordClass === "fiil" ? word.link : -1;
      for (let j = i - 1; k < 0 && j >= 0; j--) if (third(words[j]) && !inRelativeClause(j)) k = j;
      // Within a relative's clause, the verb of that clause (ٱلَّذِىٓ أَنزَلَ ... وَلَمْ يَجْعَل).
      for (let j = i - 1; k < 0 && j >= 0; j--) if (third(words[j])) k = j;
      // Only a manshub verb is sure to continue one across the ayah's end: it needs the nashib of a verb before it.
      if (k < 0 && noVerbBefore(i)) {
        // One that repeats its own لِـ opens a purpose of its own, whose doer may be named after it (وَلِيَعْلَمَ ٱلَّذِينَ).
        if (conjunction !== "wa" || word.facts.stem.mood !== "subjunctive" || word.facts.prefixes.has("purpose")) return;
        const continued = [...carried].reverse().find((v) => !v.inRelativeClause && v.word.facts.stem.mood === "subjunctive");
        if (continued?.owner === "god" && word.facts.stem.sp !== "kaAn" && !neverGods(word)) settle(i, true);
        return;
      }
      if (k < 0 || !third(words[k]) || word.facts.stem.sp === "kaAn" && conjunction !== "wa") return;
      if (words.slice(k + 1, i).some((w) => w.facts.wordClass === "fiil" && !inRelativeClause(words.indexOf(w)))) return;
      // After فَ the one acted on may act next (فَأَتَمَّهُنَّ after إِبْرَٰهِـۧمَ was tried by his Lord).
      const namedObject = words.some((w) => w.role === "maful_bih" && w.link === k && w.facts.stem.posx === "proper");
      if (namedObject && conjunction === "fa") return;
      // After فَ or ثُمَّ the one acted on may act next (أَن يُؤْتِيَهُ ٱللَّهُ ٱلْكِتَٰبَ ... ثُمَّ يَقُولَ), and after وَ speak
      // (لَّعَنَهُ ٱللَّهُ وَقَالَ), unless this verb acts on that one again (فَأَمَاتَهُ ٱللَّهُ ... ثُمَّ بَعَثَهُۥ).
      // So may the one a preposition after it names (مَنْ أَذِنَ لَهُ ٱلرَّحْمَٰنُ وَقَالَ صَوَابًا).
      const his = (hasObjectSuffix(words[k].facts) && words[k].facts.pronounSuffixes.some((p) => p.ps === "3" && (p.nu ?? "s") === "s" && p.gn !== "f")) || (k + 1 < i && takesUpAnother(k) && !hasObjectSuffix(words[k].facts));
      if (his && (conjunction !== "wa" || word.facts.stem.root === "qwl") && !takesUpAnother(i)) return;
      const owner = ownerOf(k);
      if (owner === "god" && word.facts.stem.sp !== "kaAn" && !neverGods(word)) settle(i, true);
      // Narrative changes its subject freely after فَ and ثُمَّ: only a verb joined by وَ keeps another's subject
      // (مَنِ ٱتَّبَعَ ٱلذِّكْرَ وَخَشِىَ), and not where a pronoun on it takes that one up.
      else if (owner === "other" && conjunction === "wa" && !takesUpAnother(i)) settle(i, false);
      return;
    }
    // "وَمَن يُطِعِ ٱللَّهَ ... يُدْخِلْهُ": an answer that acts on the one the condition is about, where the condition names
    // God, has God for its doer.
    if (word.facts.stem.mood === "jussive" && takesUpAnother(i)) {
      const condition = words.findLastIndex((w, k) => k < i && w.facts.wordClass === "fiil");
      const whoever = condition > 0 ? words.findLastIndex((w, k) => k < condition && plainLemma(w.facts.stem.lemma) === "man") : -1;
      const verbsBetween = words.slice(whoever + 1, i).filter((w) => w.facts.wordClass === "fiil").length;
      if (whoever >= 0 && verbsBetween === 1 && words[condition].facts.stem.mood === "jussive" && words.slice(condition + 1, i).some(namesGod)) return settle(i, true);
    }
    // "وَمَن يُضْلِلْ فَلَن تَجِدَ لَهُۥ": guiding and leading astray after the مَنْ of a condition are God's, and مَنْ the one led.
    if (word.facts.stem.mood === "jussive" && guiding.has(plainLemma(word.facts.stem.lemma)) && plainLemma(words[i - 1]?.facts.stem.lemma ?? "") === "man") return settle(i, true);
    // لِـ of purpose: the verb it governs is done by the doer of the verb it completes (أَنزَلَ ... لِّيُنذِرَ).
    if (word.facts.prefixes.has("purpose")) {
      let k = -1;
      for (let j = i - 1; k < 0 && j >= 0; j--) if (words[j].facts.wordClass === "fiil") k = j;
      const before = k >= 0 ? (third(words[k]) ? ownerOf(k) : undefined) : [...carried].reverse()[0]?.owner;
      if (before === "god") return settle(i, true);
    }
    // A verb of saying answering in a dialogue is the one who spoke first (قَالَ رَبُّكَ ... قَالُوٓا۟ ... قَالَ).
    if (word.facts.stem.root === "qwl") {
      for (let k = i - 1; k >= 0; k--) {
        if (!third(words[k]) || words[k].facts.stem.root !== "qwl") continue;
        const fail = words.findIndex((w) => w.role === "fail" && w.link === k);
        // The answer between is said by others (قَالُوٓا۟), not a "you said" inside the first speech (ءَأَنتَ قُلْتَ).
        if (fail >= 0 && words.slice(k + 1, i).some((w) => w.facts.wordClass === "fiil" && w.facts.stem.root === "qwl" && w.facts.stem.ps === "3" && !third(w))) return settle(i, namesGod(words[fail]));
        break;
      }
    }
    const before = words[i - 1];
    // "لِّمَنْ أَرَادَ أَن يَذَّكَّرَ، لِمَن شَآءَ مِنكُمْ أَن يَسْتَقِيمَ": one who wills an act of his own, named by أَنْ, is the relative,
    // and so is the doer of that act.
    const an = willing.has(plainLemma(word.facts.stem.lemma)) && before !== undefined && plainLemma(before.facts.stem.lemma) === "man" && before.facts.stem.posx === "relative" ? willedAct(i) : -1;
    if (an >= 0) {
      settle(i, false);
      if (third(words[an + 1]) && !named.has(an + 1)) settle(an + 1, false);
      return;
    }
    // "يَهْدِى مَن يَشَآءُ": a relative that is what is willed leaves the willing to the doer of the verb it depends on.
    if (before !== undefined && willing.has(plainLemma(word.facts.stem.lemma)) && before.facts.stem.posx === "relative" && ["man", "maA"].includes(plainLemma(before.facts.stem.lemma)) && !["fail", "mubtada", "ism_inna", "ism_kana"].includes(before.role)) {
      for (let k = i - 2; k >= 0 && k >= i - 8; k--) {
        if (words[k].facts.wordClass !== "fiil") continue;
        if (!third(words[k])) break;
        if (ownerOf(k) === "god") return settle(i, true);
        // Unsettled here: the glosses give it whatever subject they give that verb.
        sameSubject.set(i, k);
        return;
      }
    }
    if (before !== undefined && before.morphology === "mabni_maushul" && before.facts.stem.posx !== "interrogative") return relativeClause(i - 1, i);
    // "مَنْ خَلَقَ": who asks who did it, and is the doer, whoever the answer is.
    if (before !== undefined && before.facts.stem.posx === "interrogative" && plainLemma(before.facts.stem.lemma) === "man" && !before.facts.prefixes.has("preposition")) return settle(i, false);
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
  const verbs: CarriedVerb[] = words.flatMap((word, i) => (third(word) ? [{ word, owner: ownerOf(i), inRelativeClause: inRelativeClause(i) }] : []));
  // The khabars go on ayah after ayah while each opens with a bare verb of His (عَلَّمَ ... خَلَقَ ... عَلَّمَهُ).
  const nameAlone = (words.length === 1 && namesGod(words[0]) && words[0].facts.stem.case === "nominative") || (carry?.nameAlone === true && gods.has(0));
  const next = { ...(verbs.length > 0 ? { verbs, age: 1 } : { verbs: carry?.verbs ?? [], age: (carry?.age ?? 2) + 1 }), ...(nameAlone ? { nameAlone } : {}) };
  return { subjects: { gods, others, sameSubject }, carry: next };
}

