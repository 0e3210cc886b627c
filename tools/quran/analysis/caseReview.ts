import { fileURLToPath } from "node:url";
import type { IrabStateId, MorphologyTypeKey } from "../../../frontend/grammar/types";
import type { AnalysedWord } from "./ayahGrammar";
import { letterSkeleton, withoutTrailingMarks, plainLemma } from "./transliteration";
import type { WordCategory } from "./wordCategory";
import type { WordFacts } from "./wordFacts";
import { isWordLocation, reviewedRows } from "../reviewedRows";
import { caseOf, type CaseState } from "./wordTraits";

/** What the written ending of a declinable noun allows, with the sign that shows it. */
export interface EndingEvidence {
  readonly states: readonly CaseState[];
  readonly sign: string;
}

const oblique: readonly CaseState[] = ["manshub", "majrur"];

/**
 * The states the written ending of a declinable noun allows, or undefined where the ending
 * shows none (a fixed alif or ya, the speaker's ya, a pause).
 */
export function endingEvidence(facts: WordFacts, morphology: MorphologyTypeKey): EndingEvidence | undefined {
  const stem = facts.stem;
  const ending = withoutTrailingMarks(stem.ascii);
  // The speaker's ya takes the place of the ending's vowel; so does the ha of a pause (كِتَٰبِيَهْ).
  if (facts.pronounSuffixes.some((s) => s.ps === "1" && s.nu === "s") || /yaho?$/.test(ending)) return undefined;
  switch (morphology) {
    case "isim_maqshur":
    case "isim_manqush":
    case "mudhaf_ya_mutakallim":
    case "asmaul_khamsah":
      return undefined;
    case "mutsanna":
      if (/(aA|a`)(ni?)?$/.test(ending)) return { states: ["marfu"], sign: "alif dual" };
      if (/ayo(ni?)?$|ayi$/.test(ending)) return { states: oblique, sign: "ya dual" };
      return undefined;
    case "jamak_mudzakkar_salim":
      if (/uw(na?)?$/.test(ending)) return { states: ["marfu"], sign: "wawu jamak" };
      if (/iy(na?)?$/.test(ending)) return { states: oblique, sign: "ya jamak" };
      return undefined;
    case "jamak_muannats_salim":
      if (/[uN]$/.test(ending)) return { states: ["marfu"], sign: "dhammah" };
      if (/[iK]$/.test(ending)) return { states: oblique, sign: "kasrah" };
      return undefined;
    default:
      break;
  }
  const root = stem.root ?? "";
  const skeleton = letterSkeleton(ending);
  // A word ending on its second radical, its weak third gone, hides its case (رِبًا, قَاضٍ, لَعَالٍ).
  if (/[wy]$/.test(root) && skeleton.endsWith(root[1])) return undefined;
  // Plural and dual endings the category did not catch (a participle lemmatised on its plural);
  // a broken plural whose nun is its own radical (ٱلْقُرُونَ) has none.
  const pluralLemma = [`${letterSkeleton(plainLemma(stem.lemma))}wn`, `${letterSkeleton(plainLemma(stem.lemma))}yn`].includes(skeleton.replace(/A$/, ""));
  const ownNun = root.endsWith("n") && !/n[wy]n$/.test(skeleton);
  if (!ownNun && (stem.nu === "p" || pluralLemma)) {
    // Before a suffix the nun goes; a final waw or ya that is the root's own (أَيْدِي) is no ending.
    if (/uwna?$/.test(ending) || (/uw$/.test(ending) && !root.endsWith("w"))) return { states: ["marfu"], sign: "wawu jamak" };
    if (/iyna?$/.test(ending) || (/iy$/.test(ending) && !root.endsWith("y"))) return { states: oblique, sign: "ya jamak" };
    if (/(ni|na)$/.test(ending)) return undefined;
  }
  if (/[iu][wy]$/.test(ending) && /[wy]$/.test(root)) return undefined;
  if (/(ni|na)$/.test(ending) && stem.nu === "d") return undefined;
  if (/N$/.test(ending)) return { states: ["marfu"], sign: "tanwin dhammah" };
  if (/K$/.test(ending)) return { states: ["majrur"], sign: "tanwin kasrah" };
  // Fathatan before a fixed alif is not a case sign (هُدًى); before the alif of tanwin it is.
  if (/F[[]?A?$/.test(ending) && !/FY`?$/.test(ending)) return { states: ["manshub"], sign: "tanwin fathah" };
  if (/u$/.test(ending)) return { states: ["marfu"], sign: "dhammah" };
  if (/i$/.test(ending)) return { states: ["majrur"], sign: "kasrah" };
  if (/a$/.test(ending)) {
    // A bare noun may be a diptote whose jar is a fathah; with the article or a suffix it cannot.
    const bare = !facts.prefixes.has("article") && facts.pronounSuffixes.length === 0;
    return { states: bare ? oblique : ["manshub"], sign: "fathah" };
  }
  // The alif of tanwin kept in a pause (عِوَجَا), on an indefinite noun whose lemma has no final alif.
  const bareNoun = !facts.prefixes.has("article") && facts.pronounSuffixes.length === 0;
  if (bareNoun && /aA$/.test(ending) && !/(aA|Y|Y`)$/.test(plainLemma(stem.lemma))) return { states: ["manshub"], sign: "alif pengganti tanwin fathah" };
  return undefined;
}

/** Nouns that are always followed by the noun they are annexed to. */
const alwaysAnnexedLemmas: ReadonlySet<string> = new Set([
  "bayon", "Eind", "maE", "fawoq", "taHot", "duwn", "Hawol", ">amaAm", "xalof", "waraA^'", "kul~", "baEoD", "gayor", "mivol", "siwaY`", "*uw", ">uwliY",
  // ءَالُ فِرْعَوْنَ، ذَا قُرْبَىٰ: the family of, and ذُو in the accusative.
  "'aAl", "*aA",
]);

/** A noun written as the first of a construct: bare of article, suffix and tanwin, and not a name, a dual or a plural with its nun. */
function constructForm(facts: WordFacts): boolean {
  const stem = facts.stem;
  if (facts.wordClass !== "ism" || !stem.case || stem.pos === "pronoun" || stem.posx === "proper" || plainLemma(stem.lemma) === "{ll~ah") return false;
  if (facts.prefixes.has("article") || facts.pronounSuffixes.length > 0 || /[FNK]/.test(stem.ascii)) return false;
  if (fixedEnding(facts) !== undefined || plainLemma(stem.lemma) === ">ay~uhaA") return false;
  const ending = withoutTrailingMarks(stem.ascii);
  return !((stem.nu === "d" || stem.nu === "p") && /n[aiu]?$/.test(ending));
}

/** The ending hides the case: a fixed alif, the speaker's ya, or the ya of a sound plural or dual before a suffix. */
function endingHidden(facts: WordFacts, morphology: MorphologyTypeKey): boolean {
  if (facts.pronounSuffixes.some((s) => s.ps === "1" && s.nu === "s")) return true;
  if (morphology === "isim_maqshur" || morphology === "isim_manqush" || morphology === "mudhaf_ya_mutakallim") return true;
  return /(Y|Y`|A)$/.test(withoutTrailingMarks(facts.stem.ascii));
}

/** Nouns the grammar counts indeclinable that the corpus gives a case. */
function fixedEnding(facts: WordFacts): string | undefined {
  const stem = facts.stem;
  const lemma = plainLemma(stem.lemma);
  const ending = withoutTrailingMarks(stem.ascii);
  if (lemma === "l~adun") return "mabni 'alas sukun";
  if (lemma === "kayof" || lemma === ">an~aY`") return lemma === "kayof" ? "mabni 'alal fath" : "mabni 'alas sukun";
  if (lemma === "Hayov") return "mabni 'alad dhamm";
  if (lemma === "hayohaAt") return "mabni 'alal fath (isim fi'il)";
  if (lemma === ">uf~") return "mabni 'alal kasr (isim fi'il)";
  // قَبْلُ and بَعْدُ cut from the word they are annexed to.
  if ((lemma === "qabol" || lemma === "baEod") && /u$/.test(ending) && facts.pronounSuffixes.length === 0) return "mabni 'alad dhamm";
  return undefined;
}

/**
 * Words whose corpus state a person checked and corrected where no rule can tell (a hidden ending
 * the corpus reads in the wrong case, its place open to more than one reading), by location.
 */
export interface StateCorrection {
  readonly word: string;
  readonly state: CaseState;
  readonly reason: string;
}

const stateCorrectionsFile = fileURLToPath(new URL("./state-corrections.tsv", import.meta.url));

export function loadStateCorrections(path: string = stateCorrectionsFile): ReadonlyMap<string, StateCorrection> {
  const corrections = new Map<string, StateCorrection>();
  for (const { cells, fault } of reviewedRows(path)) {
    const [location, word, state, reason] = cells;
    if (!isWordLocation(location) || !["marfu", "manshub", "majrur"].includes(state ?? "") || !word || !reason) {
      throw fault("expected a location, the word, marfu/manshub/majrur and a reason");
    }
    corrections.set(location, { word, state: state as CaseState, reason });
  }
  return corrections;
}

/** One word whose stored state the build changed, or that a person should check. */
export interface StateFinding {
  /** Surah, ayah and word number: "36:9:6". */
  readonly location: string;
  readonly text: string;
  readonly stored: IrabStateId;
  readonly state: IrabStateId;
  readonly reason: string;
  /** True where the build changed the state; false where it is listed for checking. */
  readonly changed: boolean;
}

/**
 * The position a word's place makes certain: after a preposition, annexed to a noun that is always
 * annexed, or, where its ending hides its case, right after a noun written as the first of a construct.
 */
function certainPosition(words: readonly WordFacts[], i: number, hidden: boolean): { state: CaseState; reason: string } | undefined {
  const facts = words[i];
  if (facts.prefixes.has("preposition")) return { state: "majrur", reason: `sesudah harf jar ${facts.prefixes.get("preposition")!.text}` };
  const prev = words[i - 1];
  if (prev === undefined) return undefined;
  if (hidden && [...facts.prefixes.keys()].every((kind) => kind === "article") && constructForm(prev)) {
    return { state: "majrur", reason: `mudhaf ilaih bagi ${prev.text}; akhir katanya tidak menampakkan harakat` };
  }
  const prevStem = prev.stem;
  const prepositionWord =
    prevStem.pos === "preposition" && prev.pronounSuffixes.length === 0 && prev.secondStem === undefined && plainLemma(prevStem.lemma) !== "Hat~aY`";
  if (prepositionWord && !facts.prefixes.has("coordinating")) return { state: "majrur", reason: `sesudah harf jar ${prev.text}` };
  const annexedBefore =
    alwaysAnnexedLemmas.has(plainLemma(prevStem.lemma)) &&
    prevStem.nu === undefined &&
    prev.wordClass === "ism" &&
    !prev.prefixes.has("article") &&
    prev.pronounSuffixes.length === 0 &&
    !/[FNK]/.test(prevStem.ascii) &&
    [...facts.prefixes.keys()].every((kind) => kind === "article");
  if (annexedBefore) return { state: "majrur", reason: `mudhaf ilaih bagi ${prev.text}` };
  return undefined;
}

/** A verb whose subject can only be a pronoun: a noun right after it in the nominative is its object. */
function subjectIsPronounOnly(verb: WordFacts): boolean {
  const stem = verb.stem;
  return verb.wordClass === "fiil" && (stem.ps === "1" || stem.ps === "2") && stem.voice !== "passive" && stem.sp !== "kaAn" && stem.root !== "qwl" && stem.root !== "kwn";
}

const caseNames: Readonly<Record<CaseState, string>> = { marfu: "nominative", manshub: "accusative", majrur: "genitive" };

/** The word with its stem in another case. */
function withCase(facts: WordFacts, state: CaseState): WordFacts {
  const stem = { ...facts.stem, case: caseNames[state] };
  return { ...facts, stem };
}

/** A word whose corpus state its ending rules out, left for its place in the sentence to decide. */
export interface PlacedCase {
  readonly index: number;
  readonly stored: CaseState;
  /** What the ending shows and why the stored state cannot stand, for the review file. */
  readonly sign: string;
}

/** The words before `i` hold inna or a sister, then a preposition phrase: the isim is still to come (إِنَّ فِى ذَٰلِكَ لَءَايَةً). */
function innaIsimAwaited(words: readonly WordFacts[], i: number): boolean {
  const before = words[i - 1];
  if (before === undefined || !(before.prefixes.has("preposition") || before.stem.pos === "preposition" || words[i - 2]?.stem.pos === "preposition")) return false;
  for (let k = i - 1; k >= 0 && k >= i - 4; k--) {
    const stem = words[k].stem;
    if (stem.sp === "<in~" && words[k].pronounSuffixes.length === 0 && words[k].secondStem === undefined) return true;
    if (words[k].wordClass === "fiil") return false;
  }
  return false;
}

/**
 * Checks each declinable noun's case against its written ending and its place before the rules
 * see it, and changes it where a rule is certain: after a preposition, or annexed to a noun that
 * always is, it is majrur; a visible case sign decides the rest; a noun whose ending does not show
 * after a verb whose subject can only be a pronoun is its object. What no rule settles is listed.
 * A state the ending rules out where the ending leaves two open (a dual's ya stored nominative)
 * is left to the word's place, in `placed`.
 */
export function correctCases(
  words: readonly WordFacts[],
  categories: readonly WordCategory[],
  surah: number,
  ayah: number,
  corrections: ReadonlyMap<string, StateCorrection> = new Map(),
): { words: WordFacts[]; findings: StateFinding[]; placed: PlacedCase[] } {
  const findings: StateFinding[] = [];
  const placed: PlacedCase[] = [];
  const corrected = [...words];
  words.forEach((facts, i) => {
    const category = categories[i];
    if (facts.wordClass !== "ism" || !category.declinable) return;
    const stored = caseOf(facts);
    if (stored === undefined) return;
    // A called noun and the indeclinable nouns keep their own reading (يَٰشُعَيْبُ, ٱللَّهُمَّ, قَبْلُ).
    const called = facts.prefixes.has("vocative") || facts.segments.some((seg) => seg.posx === "vocative") || plainLemma(facts.stem.lemma) === ">ay~uhaA";
    if (called || fixedEnding(facts) !== undefined) return;
    const location = `${surah}:${ayah}:${i + 1}`;
    const finding = (state: IrabStateId, reason: string, changed: boolean) => findings.push({ location, text: facts.text, stored, state, reason, changed });
    const change = (state: CaseState, reason: string) => {
      corrected[i] = withCase(facts, state);
      finding(state, reason, true);
    };

    const correction = corrections.get(location);
    if (correction !== undefined) {
      if (correction.word !== facts.text) throw new Error(`state correction ${location}: the word there is ${facts.text}, not ${correction.word}`);
      if (correction.state !== stored) change(correction.state, `dikoreksi (daftar koreksi): ${correction.reason}`);
      return;
    }
    const evidence = endingEvidence(facts, category.morphology);
    const hidden = evidence === undefined && endingHidden(facts, category.morphology);
    const position = certainPosition(words, i, hidden);
    if (position !== undefined) {
      if (stored !== position.state) {
        change(position.state, `${position.reason}${evidence && !evidence.states.includes(position.state) ? `; tulisan akhirnya (${evidence.sign}) perlu diperiksa` : ""}`);
      }
      return;
    }
    // The lam of emphasis never stands before a majrur noun; after inna and a preposition phrase it marks the isim.
    const emphatic = facts.prefixes.has("emphatic");
    if (emphatic && (evidence?.states.includes("manshub") || hidden) && stored !== "manshub" && innaIsimAwaited(words, i)) {
      change("manshub", `isim إِنَّ sesudah jar-majrur yang didahulukan, ditandai lam taukid`);
      return;
    }
    // A hidden ending the corpus calls majrur with nothing before to make it so (لَبِئْسَ ٱلْمَوْلَىٰ، جَآءَهُمُ ٱلْهُدَىٰٓ,
    // هُدًى وَبُشْرَىٰ opening an ayah): the word's place decides between the other two.
    // Not after a conjunction (the matbu' may stand far back), a noun in the genitive or without a case (it may follow it).
    const prevFacts = words[i - 1];
    const placeable = prevFacts === undefined || prevFacts.wordClass === "fiil" || (prevFacts.wordClass === "ism" && (prevFacts.stem.case === "nominative" || prevFacts.stem.case === "accusative") && prevFacts.caseFromPlace === undefined);
    const alifEnding = /([aF]Y|Y`|aA)$/.test(withoutTrailingMarks(facts.stem.ascii));
    if (hidden && alifEnding && stored === "majrur" && placeable && !facts.prefixes.has("coordinating") && category.morphology !== "mudhaf_ya_mutakallim") {
      // Read ahead as a nominative: a mubtada' before it sees its khabar (وَٱلنَّارُ مَثْوًى لَّهُمْ).
      corrected[i] = { ...withCase(facts, "marfu"), caseFromPlace: ["marfu", "manshub"] };
      placed.push({ index: i, stored, sign: "yang tidak menampakkan harakat, dan tidak ada yang menjarkannya" });
      return;
    }
    if (evidence !== undefined && !evidence.states.includes(stored)) {
      if (evidence.states.length === 1) change(evidence.states[0], `akhir katanya ${evidence.sign}`);
      else {
        // Two states left open (manshub or majrur): the analysis places the word and the finding follows it.
        corrected[i] = { ...withCase(facts, "manshub"), caseFromPlace: evidence.states };
        placed.push({ index: i, stored, sign: `${evidence.sign}, tidak mungkin ${stored}` });
      }
      return;
    }
    // An ending that does not show, after a verb whose subject is a pronoun: the noun is its object.
    const prev = words[i - 1];
    if (evidence === undefined && stored === "marfu" && prev !== undefined && subjectIsPronounOnly(prev) && !facts.prefixes.has("coordinating")) {
      const suffixIsObject = prev.pronounSuffixes.length > 1 || (prev.pronounSuffixes.length === 1 && prev.pronounSuffixes[0].ps !== prev.stem.ps);
      if (!suffixIsObject && hidden) change("manshub", `sesudah fi'il ${prev.text} yang fa'ilnya dhamir; harakat akhirnya tidak tampak`);
      else if (!suffixIsObject) finding(stored, `marfu' sesudah fi'il ${prev.text} yang fa'ilnya dhamir`, false);
    }
  });
  return { words: corrected, findings, placed };
}

/** The findings for the words whose state their place decided, once the analysis has placed them. */
export function placedFindings(placed: readonly PlacedCase[], words: readonly AnalysedWord[], surah: number, ayah: number): StateFinding[] {
  return placed.map(({ index, stored, sign }) => {
    const word = words[index];
    const changed = word.state !== stored;
    return {
      location: `${surah}:${ayah}:${index + 1}`,
      text: word.facts.text,
      stored,
      state: word.state,
      reason: changed
        ? `akhir katanya ${sign}; ${word.state} menurut kedudukannya (${word.relation.split(";")[0]})`
        : `akhir katanya ${sign}; kedudukannya tidak dapat dipastikan dengan kaidah`,
      changed,
    };
  });
}

/**
 * After the analysis: the nouns the grammar counts indeclinable are mabni, and a noun the treebank
 * reads after a preposition or as mudhaf ilaih is majrur.
 */
export function reviewStates(words: AnalysedWord[], surah: number, ayah: number): StateFinding[] {
  const findings: StateFinding[] = [];
  words.forEach((word, i) => {
    if (word.facts.wordClass !== "ism") return;
    const location = `${surah}:${ayah}:${i + 1}`;
    const stored = word.state;
    const fixed = fixedEnding(word.facts);
    const corpusCase = caseOf(word.facts);
    if (fixed !== undefined && (stored !== "mabni" || corpusCase !== undefined)) {
      if (stored !== "mabni") {
        word.mahal = stored === "majzum" ? undefined : stored;
        word.state = "mabni";
        word.relation = `${word.relation}; kata ini ${fixed}`;
      }
      findings.push({ location, text: word.facts.text, stored: corpusCase ?? stored, state: "mabni", reason: `isim mabni (${fixed})`, changed: true });
      return;
    }
    // A noun governed by a preposition the treebank leaves out keeps its own case (نَزْعُ الْخَافِضِ).
    const governedInText = word.link !== undefined;
    if (word.source === "treebank" && governedInText && (word.role === "ism_majrur" || word.role === "mudhaf_ilaih") && stored !== "majrur" && stored !== "mabni") {
      word.state = "majrur";
      findings.push({ location, text: word.facts.text, stored, state: "majrur", reason: word.role === "ism_majrur" ? "isim majrur oleh harf jar" : "mudhaf ilaih", changed: true });
    }
  });
  return findings;
}
