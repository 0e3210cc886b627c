import type { AnalysedWord } from "./ayahGrammar";
import { positionState } from "./ayahGrammar";
import { conditionalNounLemmas } from "./lexicalSets";
import { particleFunction } from "./particleFunctions";
import { rolePosition } from "./positionRoles";
import { plainLemma } from "./transliteration";
import type { TreebankAyah } from "./treebankReading";
import type { WordFacts } from "./wordFacts";
import { isVerbOfSaying } from "./wordTraits";

/** The condition words that make both their verbs majzum: إِنْ and the nouns of condition. */
const jazimConditionLemmas: ReadonlySet<string> = new Set(["<in", "<im~aA", ...conditionalNounLemmas, ">ay~", ">an~aY`", "Hayov"]);

export function isJazimCondition(facts: WordFacts): boolean {
  return facts.stem.posx === "conditional" && jazimConditionLemmas.has(plainLemma(facts.stem.lemma));
}

/** A noun that works as its verb does: a participle, a verbal noun, an adjective of the verb's kind. */
function worksLikeVerb(facts: WordFacts): boolean {
  const stem = facts.stem;
  return stem.tense === "participle" || stem.tense === "verbalNoun" || stem.pos === "adjective";
}

const followerRoles = new Set(["naat", "badal", "taukid", "mathuf"]);

/** The verbal complements a verb, or a noun working like one, makes manshub. */
const verbComplements = new Set(["maful_bih", "maful_muthlaq", "maful_li_ajlih", "maful_maah", "hal", "zharaf", "tamyiz"]);

/**
 * Does `governor` work the state (or the place) that `word` shows? A verb marfu' is free of any
 * 'amil; a mubtada' is raised by ibtida', which is no word; a particle and a word without a place
 * have no state to be worked; a follower takes its state from its matbu'.
 */
export function worksOn(governor: AnalysedWord, word: AnalysedWord): boolean {
  const facts = word.facts;
  const place = positionState(word);
  if (facts.wordClass === "harf" || place === undefined || place === "mabni") return false;
  const by = governor.facts;
  const byParticle = by.wordClass === "harf" ? particleFunction(by).work : undefined;
  const byLemma = plainLemma(by.stem.lemma);
  if (facts.wordClass === "fiil") {
    if (place === "marfu") return false;
    // A verb joined by a conjunction takes the mood of the verb it is joined to; a jussive answers a command.
    if (by.wordClass === "fiil") {
      if (place === "manshub" && word.state === "mabni") return isVerbOfSaying(by);
      if (positionState(governor) === place) return true;
      return place === "majzum" && (by.stem.tense === "imperative" || word.relation.includes("jawab thalab"));
    }
    if (place === "manshub") {
      return byParticle === "nashb" || byLemma === "Hat~aY`" || (by.wordClass === "harf" && byLemma === "<i*an");
    }
    // majzum: a particle of jazm, a condition word, or the command a jussive answers.
    if (by.wordClass === "harf") return byParticle === "jazm" || byParticle === "syarth_jazim";
    // The corpus files some a conditional مَن as a relative, and لَمَّا of denial as an adverb of time.
    return jazimConditionLemmas.has(byLemma) || byLemma === "lam~aA";
  }
  const role = word.role;
  // A role fixes its place: a word whose state is another's is not worked by that role's 'amil.
  const rolePlace = rolePosition(role);
  if (rolePlace !== undefined && rolePlace !== place) return false;
  if (followerRoles.has(role)) {
    // The matbu' may be a pronoun joined to a verb or a particle: its place is not the word's state.
    if (governor.facts.wordClass !== "ism") return governor.facts.pronounSuffixes.length > 0;
    return positionState(governor) === place;
  }
  switch (role) {
    case "ism_majrur":
      return byParticle === "jar";
    case "mudhaf_ilaih":
      return by.wordClass === "ism";
    case "fail":
    case "naib_fail":
      return by.wordClass === "fiil" || (by.wordClass === "ism" && worksLikeVerb(by));
    case "ism_kana":
    case "khabar_kana":
      return by.wordClass === "fiil" || byParticle === "laysa" || byParticle === "nafi";
    case "ism_inna":
    case "khabar_inna":
      return byParticle === "inna" || byParticle === "la_jinsi" || (by.wordClass === "harf" && byLemma === "laA");
    case "khabar":
      // Raised by its mubtada', or by أَنْ with its verb standing as one (وَأَن تَصُومُوا۟ خَيْرٌ).
      return governor.role === "mubtada" || by.wordClass !== "ism";
    case "mustatsna":
      return byParticle === "istitsna" || byParticle === "hashr";
    case "munada":
      return byParticle === "nida";
    default:
      if (!verbComplements.has(role)) return false;
      if (by.wordClass === "fiil") return true;
      if (by.wordClass !== "ism") return false;
      // The tamyiz of a number or a measure is worked by the word it explains; a demonstrative works its hal.
      if (role === "tamyiz") return true;
      if (role === "hal" && by.stem.posx === "demonstrative") return true;
      return worksLikeVerb(by);
  }
}

/** The 'amil of every word as an index into the ayah, or undefined: the word it depends on, where that works its state. */
export function amilGovernors(words: readonly AnalysedWord[]): (number | undefined)[] {
  return words.map((word, i) => {
    const link = word.link;
    if (link === undefined || link === i || link < 0 || link >= words.length) return undefined;
    return worksOn(words[link], word) ? link : undefined;
  });
}

const verbKinds: Readonly<Record<string, string>> = { perfect: "Fi'il madhi", imperative: "Fi'il amr" };

/** Gives an indeclinable verb the place of its clause and the word that works it. */
function placeVerb(word: AnalysedWord, place: "majzum" | "manshub", governor: number, words: readonly AnalysedWord[], what: string): void {
  word.mahal = place;
  word.link = governor;
  const kind = verbKinds[word.facts.stem.tense ?? ""] ?? "Fi'il";
  const by = words[governor].facts.text;
  // A past verb holds the place of jazm itself; an answer that is a command or takes the fa' of the
  // answer holds it as a whole clause.
  const clauseHoldsIt = word.facts.stem.tense === "imperative" || word.facts.prefixes.has("result");
  word.relation =
    place === "majzum"
      ? `${kind} yang mabni; ${clauseHoldsIt ? "jumlahnya" : "ia"} menempati posisi jazm sebagai ${what} ${by}`
      : `${kind} yang mabni; jumlahnya menempati posisi nashab sebagai maqul al-qaul (yang dikatakan) sesudah ${by}`;
}

const indeclinableVerb = (word: AnalysedWord | undefined): word is AnalysedWord =>
  word !== undefined && word.facts.wordClass === "fiil" && word.state === "mabni" && (word.facts.stem.tense === "perfect" || word.facts.stem.tense === "imperative");

/**
 * The places an indeclinable verb's clause stands in where a word works that place: the condition
 * and the answer of إِنْ and the nouns of condition are in the place of jazm, the words quoted
 * after a verb of saying in the place of nashab. The treebank's reading, where there is one, names
 * the clauses; elsewhere the condition's verb is the first verb after it, its answer the verb that
 * opens with the فَ of the answer, and the quoted words begin right after the verb of saying.
 */
export function placeClauses(words: AnalysedWord[], reading?: TreebankAyah): void {
  const clauseHead = (i: number, relation: string): number | undefined => {
    const head = reading?.[i]?.dependents.get(relation)?.[0];
    return head?.kind === "word" && head.index !== i ? head.index : undefined;
  };
  words.forEach((word, c) => {
    if (!isJazimCondition(word.facts)) return;
    let condition: number | undefined;
    let answer: number | undefined;
    if (reading?.[c] !== undefined) {
      condition = clauseHead(c, "cond");
      answer = clauseHead(c, "rslt");
    } else {
      // A condition word that is itself the verb's subject or object (مَن يَعْمَلْ) still opens the condition.
      for (let k = c + 1; k < words.length && k <= c + 3; k++) {
        if (words[k].facts.wordClass === "fiil") {
          condition = k;
          break;
        }
        if (words[k].facts.wordClass === "harf" && particleFunction(words[k].facts).work !== "jar") break;
      }
      if (condition !== undefined) {
        for (let k = condition + 1; k < words.length && k <= condition + 12; k++) {
          const facts = words[k].facts;
          if (isJazimCondition(facts)) break;
          if (facts.prefixes.has("result")) {
            if (facts.wordClass === "fiil") answer = k;
            break;
          }
        }
      }
    }
    const c0 = words[condition ?? -1];
    if (indeclinableVerb(c0) && c0.mahal === undefined) placeVerb(c0, "majzum", c, words, "fi'il syarth bagi");
    const a0 = words[answer ?? -1];
    if (indeclinableVerb(a0) && a0.mahal === undefined) placeVerb(a0, "majzum", c, words, "jawab syarth dari");
  });
  words.forEach((word, q) => {
    if (word.facts.wordClass !== "fiil" || !isVerbOfSaying(word.facts)) return;
    let quoted: number | undefined;
    if (reading?.[q] !== undefined) {
      quoted = words.findIndex((_, k) => k > q && reading[k]?.phrase?.relation === "obj" && reading[k]?.phrase?.head.kind === "word" && (reading[k]!.phrase!.head as { index: number }).index === q);
      if (quoted < 0) quoted = undefined;
    } else {
      // Past the verb's own subject and the one it speaks to (قَالَ لَهُمْ نَبِيُّهُمْ).
      let k = q + 1;
      const own = (w: AnalysedWord) =>
        (w.facts.wordClass === "ism" && (w.role === "fail" || w.role === "ism_majrur")) || (w.facts.wordClass === "harf" && particleFunction(w.facts).work === "jar" && w.facts.pronounSuffixes.length > 0);
      while (k < words.length && k <= q + 3 && own(words[k])) k++;
      // A verb right after a relative noun is its sila, which has no place (وَقَالَ ٱلَّذِينَ كَفَرُوا۟).
      const afterRelative = k > q + 1 && words[k - 1].facts.stem.posx === "relative";
      if (k < words.length && !afterRelative && !words[k].facts.prefixes.has("coordinating") && !words[k].facts.prefixes.has("result")) quoted = k;
    }
    const verb = words[quoted ?? -1];
    if (indeclinableVerb(verb) && verb.mahal === undefined && !isVerbOfSaying(verb.facts)) placeVerb(verb, "manshub", q, words, "");
  });
}
