import type { AnalysedWord } from "./roleRules/analysedWord";
import { plainLemma, withoutTrailingMarks } from "./transliteration";
import type { WordCategory } from "./wordCategory";
import type { WordFacts } from "./wordFacts";

export type CaseState = "marfu" | "manshub" | "majrur";

const caseStates: Readonly<Record<string, CaseState>> = {
  nominative: "marfu",
  accusative: "manshub",
  genitive: "majrur",
};

/** The state of a declinable word, from the corpus's case. */
export function caseOf(facts: WordFacts): CaseState | undefined {
  return caseStates[facts.stem.case ?? ""];
}

export function hasTanwin(facts: WordFacts): boolean {
  return /[FNK]/.test(facts.stem.ascii);
}

/** The corpus's "definite=1" is its INDEF tag: it marks an indefinite word. */
export function isIndefinite(facts: WordFacts): boolean {
  return hasTanwin(facts) || facts.stem.definite === "1";
}

/**
 * The five nouns show their case in their long vowel (أَبُو، أَبَا، أَبِى); where the corpus
 * gives another case ("مَا كَانَ مُحَمَّدٌ أَبَآ أَحَدٍ"), the written word decides.
 */
export function fiveNounCase(facts: WordFacts, category: WordCategory): CaseState | undefined {
  if (category.morphology !== "asmaul_khamsah") return undefined;
  const ending = withoutTrailingMarks(facts.stem.ascii);
  if (/uw$/.test(ending)) return "marfu";
  if (/aA$/.test(ending)) return "manshub";
  if (/i[yY]$/.test(ending)) return "majrur";
  return undefined;
}

/** Definite by article, suffix pronoun or name, or a pronoun itself; a construct is judged where it is seen. */
export function isDefinite(facts: WordFacts): boolean {
  if (facts.prefixes.has("article") || facts.pronounSuffixes.length > 0) return true;
  const stem = facts.stem;
  // A name the corpus marks indefinite is read as a common noun (وَقُرْءَانٌ مُّبِينٌ، زَبُورًا), save the names of a
  // prophet and a people it marks so for their tanwin alone (هُودٌ، عَادٍ).
  const name = stem.posx === "proper" && (stem.definite !== "1" || namesWithTanwin.has(stem.lemma ?? ""));
  return name || stem.pos === "pronoun" || plainLemma(stem.lemma) === "{ll~ah";
}

// As the corpus spells their lemmas: huwd2 is the Jews (كُونُوا۟ هُودًا), a common noun.
const namesWithTanwin: ReadonlySet<string> = new Set(["huwd", "EaAd2"]);

/** Adjectives and participles: the words that describe a noun before them. */
export function isAdjectival(facts: WordFacts): boolean {
  return facts.stem.pos === "adjective" || facts.stem.tense === "participle";
}

// The participles of the derived verb forms, with and without the ta marbuta.
const derivedParticiplePatterns: ReadonlySet<string> = new Set(
  ["مُفْعِل", "مُفْعَل", "مُفَعِّل", "مُفَعَّل", "مُفَاعِل", "مُفَاعَل", "مُتَفَعِّل", "مُتَفَعَّل", "مُتَفَاعِل", "مُنْفَعِل", "مُفْتَعِل", "مُفْتَعَل", "مُسْتَفْعِل", "مُسْتَفْعَل"].flatMap(
    (p) => [p, `${p}َة`],
  ),
);

/**
 * A word that can describe the noun before it: an adjective or participle as the corpus tags it, a
 * participle of a derived form the corpus files as a plain noun (مُبَٰرَكَة), or the feminine فُعْلَى
 * of a comparative with the article (ٱلْأُولَىٰ، ٱلْحُسْنَىٰ).
 */
export function isDescribing(facts: WordFacts, pattern: string): boolean {
  if (isAdjectival(facts)) return true;
  if (facts.stem.pos !== "noun" || facts.stem.posx === "proper") return false;
  return derivedParticiplePatterns.has(pattern) || (pattern === "فُعْلَى" && facts.prefixes.has("article") && facts.stem.gn === "f");
}

/** A noun that can stand first in a construct: bare of article, suffix and tanwin, and not a name. */
export function canBeMudhaf(word: AnalysedWord): boolean {
  const facts = word.facts;
  if (facts.wordClass !== "ism") return false;
  const stem = facts.stem;
  // أَيّ and أَيَّمَا are always annexed, save where tanwin stands for the word (أَيًّا مَّا).
  if (plainLemma(stem.lemma) === ">aY~") return !hasTanwin(facts) && facts.pronounSuffixes.length === 0;
  if (stem.pos === "pronoun" || stem.pos === "particle") return false;
  // An adverb with its own pronoun (مَعَهُمْ، عِندَهُۥ) has its complement already.
  // One with tanwin (أَبَدًا، قَبْلًا) stands alone.
  if (stem.pos === "adverb") return facts.pronounSuffixes.length === 0 && !hasTanwin(facts) && (!!stem.case || plainLemma(stem.lemma) === "ladun" || plainLemma(stem.lemma) === "laday");
  if (!stem.case || stem.posx === "proper" || plainLemma(stem.lemma) === "{ll~ah") return false;
  if (plainLemma(stem.lemma) === ">ay~uhaA") return false;
  if (facts.prefixes.has("article") || facts.pronounSuffixes.length > 0 || hasTanwin(facts)) return false;
  // قَبْلُ and بَعْدُ on the dhammah are cut off from their complement: what follows is none (مِن قَبْلُ إِبْرَٰهِيمَ).
  if (["qabol", "baEod"].includes(plainLemma(stem.lemma)) && /u$/.test(withoutTrailingMarks(stem.ascii))) return false;
  // A dual or sound plural loses its nun in a construct.
  if (word.morphology === "mutsanna" || word.morphology === "jamak_mudzakkar_salim") {
    return !/n[aiu]?$/.test(withoutTrailingMarks(stem.ascii));
  }
  return true;
}

/** A verb of the third person agrees in gender with a subject named before it; broken plurals take either. */
export function agreesInGender(subject: WordFacts, verb: WordFacts): boolean {
  const verbGender = verb.stem.gn ?? "m";
  const subjectGender = subject.stem.gn;
  // A plural pronoun ("أُو۟لَٰٓئِكَ", "هُمْ") is followed by a plural verb when it is the verb's subject.
  if (subject.stem.pos === "pronoun" && subject.stem.nu === "p" && verb.stem.ps === "3" && verb.stem.nu === "s") return false;
  if (subject.stem.pos === "pronoun" || subjectGender === undefined || subject.stem.nu === "p") return true;
  return verbGender === subjectGender;
}

/** "وَ" or an emphatic "لَ" joined in front: the word continues a sentence rather than opening one. */
export function coordinatingBefore(facts: WordFacts): boolean {
  return facts.prefixes.has("coordinating") || facts.prefixes.has("emphatic");
}

export function isVerbOfSaying(facts: WordFacts): boolean {
  return facts.stem.root === "qwl";
}

/** Every verb but the third person singular carries its subject as a pronoun. */
export function subjectIsAttached(facts: WordFacts): boolean {
  const stem = facts.stem;
  return !(stem.ps === "3" && (stem.nu === "s" || stem.nu === undefined));
}

/** A pronoun joined to the verb beyond its subject pronoun is an object. */
export function hasObjectSuffix(facts: WordFacts): boolean {
  const stem = facts.stem;
  const suffixes = facts.pronounSuffixes;
  if (suffixes.length === 0) return false;
  const first = suffixes[0];
  const firstIsSubject = first.ps === stem.ps && first.nu === stem.nu && subjectIsAttached(facts);
  return suffixes.length > (firstIsSubject ? 1 : 0);
}

/** The comparative and superlative أَفْعَلُ ("أَشَدُّ", "أَكْثَرُ"), and خَيْرٌ and شَرٌّ used as such. */
export function isElative(facts: WordFacts): boolean {
  const lemma = plainLemma(facts.stem.lemma);
  if (facts.wordClass !== "ism") return false;
  if (lemma === "xayor" || lemma === "$ar~") return true;
  return /^>a[^aiuo~]o?[^aiuo~]a[^aiuo~]~?$|^>a[^aiuo~]a[^aiuo~]~$|^>a[^aiuo~]o[^aiuo~]aY`?$/.test(lemma);
}
