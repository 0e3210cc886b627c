import type { PositionRoleId } from "./positionRoles";
import type { TreebankHead, TreebankWord } from "./treebankReading";
import type { WordFacts } from "./wordFacts";

/** The roles a relation of the treebank gives a noun, whatever its head. */
const roleByRelation: Readonly<Record<string, PositionRoleId>> = {
  gen: "ism_majrur",
  poss: "mudhaf_ilaih",
  obj: "maful_bih",
  subj: "fail",
  pass: "naib_fail",
  pred: "khabar",
  adj: "naat",
  app: "badal",
  conj: "mathuf",
  circ: "hal",
  spec: "tamyiz",
  cog: "maful_muthlaq",
  prp: "maful_li_ajlih",
  com: "maful_maah",
  voc: "munada",
  exp: "mustatsna",
  emph: "taukid",
  link: "zharaf",
};

/** Relations by which a particle heads a noun without giving it a position (negation, question, …). */
const particleRelations: ReadonlySet<string> = new Set([
  "neg", "intg", "exl", "sur", "inc", "ret", "ans", "avr", "amd", "exh", "eq", "cert", "res", "int", "sup", "prev", "fut",
]);

/** Is the head inna or one of its sisters (la of the whole kind among them)? */
function headIsInna(head: WordFacts | undefined): boolean {
  return head?.stem.sp === "<in~";
}

/**
 * The position the treebank gives a noun-class word, or undefined where it gives none (a
 * particle's relation only, or no relation at all). `headFacts` gives a head word's facts.
 */
export function treebankRole(
  word: TreebankWord,
  facts: WordFacts,
  headFacts: (head: TreebankHead) => WordFacts | undefined,
): PositionRoleId | undefined {
  if (facts.wordClass !== "ism") return undefined;
  const own = word.own;
  const headsPredicate = word.dependents.has("pred");
  if (own === undefined) return headsPredicate ? "mubtada" : undefined;
  const relation = own.relation;
  // A pronoun or noun that opens a sentence after a conjunction or a particle is that sentence's mubtada'.
  if ((relation === "conj" || particleRelations.has(relation)) && headsPredicate) return "mubtada";
  if (particleRelations.has(relation)) return undefined;
  if (relation === "subjx" || relation === "predx") {
    const inna = headIsInna(headFacts(own.head));
    if (relation === "subjx") return inna ? "ism_inna" : "ism_kana";
    return inna ? "khabar_inna" : "khabar_kana";
  }
  if (relation === "emph" && facts.stem.pos === "pronoun") {
    // A pronoun between a subject and its predicate separates them; after a pronoun it repeats it.
    const head = own.head.kind === "word" ? headFacts(own.head) : undefined;
    return own.head.kind === "elided" || (head?.stem.pos === "pronoun" && head.stem.posx === "personal") ? "taukid" : "dhamir_fashl";
  }
  return roleByRelation[relation];
}
