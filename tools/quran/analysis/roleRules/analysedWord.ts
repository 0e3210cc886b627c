// One word as the role rules leave it, and what an ayah hands on to the next one of its surah.
import type { BadgeId, IrabStateId, MorphologyTypeKey } from "../../../../frontend/grammar/types";
import type { PositionRoleId } from "../positionRoles";
import type { WordFacts } from "../wordFacts";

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

/** The state of the position a word stands in: its own, or the one it stands in place of. */
export function positionState(word: AnalysedWord): IrabStateId | undefined {
  return word.state === "mabni" ? word.mahal : word.state;
}

