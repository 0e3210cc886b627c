// The case of a word whose ending hides it, where the corpus's state is ruled out: told by its place.
import type { IrabStateId } from "../../../../frontend/grammar/types";
import type { WordFacts } from "../wordFacts";
import { canBeMudhaf, hasTanwin, isAdjectival, type CaseState } from "../wordTraits";
import { positionState } from "./analysedWord";
import type { AyahState } from "./ayahState";
import { conjunctHead } from "./followers";
import { definiteAt } from "./wordPlace";

/**
 * Manshub or majrur, where the ending allows both and the corpus's state is ruled out: majrur
 * after a preposition or a noun it is annexed to; a follower's, after a conjunction or after a noun
 * of its own number it describes; else manshub.
 */
export function caseFromPlace(ayah: AyahState, i: number, allowed: readonly CaseState[]): CaseState {
  const { words, out } = ayah;
  const facts = words[i];
  const prev = out[i - 1];
  const fits = (state: IrabStateId | undefined): state is CaseState => state !== undefined && (allowed as readonly IrabStateId[]).includes(state);
  if (allowed.includes("majrur") && (facts.prefixes.has("preposition") || ayah.clause.jar === i - 1 || (prev && canBeMudhaf(prev)))) return "majrur";
  if (allowed.includes("marfu")) return nominativeOrAccusative(ayah, i);
  if (facts.prefixes.has("coordinating") || (ayah.clause.coordinator !== undefined && ayah.clause.coordinator === i - 1)) {
    const matbu = conjunctHead(ayah, i);
    const state = matbu === undefined ? undefined : positionState(matbu.word);
    if (fits(state)) return state;
  }
  const number = (f: WordFacts) => f.stem.nu ?? "s";
  // Only a noun it can describe: of its number and its definiteness (لِغُلَٰمَيْنِ يَتِيمَيْنِ, not بِجَنَّتَيْهِمْ جَنَّتَيْنِ).
  if (prev && prev.facts.wordClass === "ism" && number(prev.facts) === number(facts) && definiteAt(ayah, i - 1) === definiteAt(ayah, i)) {
    const state = positionState(prev);
    if (fits(state)) return state;
  }
  return allowed.includes("manshub") ? "manshub" : allowed[0];
}

/**
 * Marfu' or manshub for a hidden ending the corpus calls majrur with nothing to make it so, where the
 * place is telling: a verb's subject, a khabar, a nominal sentence's first word; an object, a hal, an
 * isim of inna. Else the corpus's state is kept and listed.
 */
function nominativeOrAccusative(ayah: AyahState, i: number): CaseState {
  const { words, out } = ayah;
  const facts = words[i];
  const verb = ayah.clause.verb;
  const nasikh = ayah.clause.nasikh;
  const near = verb !== undefined && !verb.silah && i - verb.index <= 2;
  const prev = out[i - 1];
  const next = words[i + 1];
  // A verb whose object place is taken or absent: the noun after it is its subject; one still wanting both is not told.
  const subjectOnly = verb !== undefined && (verb.praiseBlame || verb.kana || verb.passive || verb.intransitive || !verb.objectOpen);
  if (near && (verb.praiseBlame || (verb.subjectOpen && !verb.subjectGuessed && subjectOnly))) return "marfu";
  if (ayah.clause.mubtada && !ayah.clause.mubtada.khabarDone && (!verb || verb.index < ayah.clause.mubtada.index || verb.silah)) return "marfu";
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

/** The corpus gives dual demonstratives and relatives no case: alif is the nominative, ya the other two. */
export function dualCaseFromEnding(ayah: AyahState, i: number): CaseState | undefined {
  const { words } = ayah;
  const facts = words[i];
  if (facts.stem.nu !== "d" && !/aAn|tayon|a`n/.test(facts.stem.ascii)) return undefined;
  if (/(aA|a`)n/.test(facts.stem.ascii)) return "marfu";
  return caseFromPlace(ayah, i, ["manshub", "majrur"]);
}
