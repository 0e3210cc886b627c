// The state the role rules share while they walk one ayah: its words, the words analysed so far
// and the clause still open, whose slots (a verb, a nasikh, a mubtada', a particle's work) wait
// for the words that fill them.
import type { CaseState } from "../wordTraits";
import type { PositionRoleId } from "../positionRoles";
import type { WordCategory } from "../wordCategory";
import type { WordFacts } from "../wordFacts";
import type { AnalysedWord, AyahCarry } from "./analysedWord";

export interface VerbSlot {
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

export interface NasikhSlot {
  readonly index: number;
  readonly work: "inna" | "la_jinsi" | "laysa";
  ismOpen: boolean;
  khabarOpen: boolean;
  /** The word that became the isim, once there is one. */
  ism?: number;
}

export interface ClauseState {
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


/** One ayah under analysis; `clause` is replaced whenever a new sentence starts. */
export interface AyahState {
  readonly words: readonly WordFacts[];
  readonly categories: readonly WordCategory[];
  /** What the previous ayah of the surah left. */
  readonly carry: AyahCarry;
  /** The words analysed so far, in order. */
  readonly out: AnalysedWord[];
  clause: ClauseState;
}

/** A new sentence begins: the clause's slots start empty, save what `keep` carries over and the command. */
export function startClause(ayah: AyahState, keep: Partial<ClauseState> = {}): void {
  ayah.clause = { relativeBefore: false, command: ayah.clause.command, ...keep };
}

/** The written word at `i`, for relations that name it. */
export function surface(ayah: AyahState, i: number): string {
  return ayah.words[i].text;
}

/** Gives a noun its role, relation and link; an indeclinable one takes `position` as its place. */
export function setNoun(w: AnalysedWord, role: PositionRoleId, position: CaseState | undefined, relation: string, link?: number) {
  w.role = role;
  w.relation = relation;
  w.link = link;
  if (w.state === "mabni") w.mahal = position;
}
