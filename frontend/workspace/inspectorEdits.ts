import {
  morphologyTypes,
  resolveIrabSign,
  type CorpusToken,
  type IrabSign,
  type IrabStateId,
  type MorphologyTypeKey,
  type WordClass,
} from "../grammar/index";

const defaultCategory: Readonly<Record<WordClass, MorphologyTypeKey>> = {
  ism: "mufrad",
  fiil: "fiil_mudhari_shahih",
  harf: "harf_amil",
};

/** Appended to a role the analysis can no longer vouch for, once the word's class or category changed. */
export const roleToCheckMark = " (Periksa lagi)";

function roleToCheck(role: string): string {
  if (role.endsWith(roleToCheckMark)) return role;
  return `${role.replace(/ \(Saran\)$/, "")}${roleToCheckMark}`;
}

// Particles, past and imperative verbs and the mabni nouns never change their ending.
const alwaysMabni = (category: MorphologyTypeKey): boolean =>
  category.startsWith("mabni") || category === "fiil_madhi" || category === "fiil_amr" || category.startsWith("harf");

/**
 * The state a word of the new category can stand in: "mabni" for a category that never inflects
 * (a noun keeping its case as its position); otherwise the case it had, or its position's case
 * when it was mabni, and never a case its class does not take (jar for a verb, jazm for a noun).
 */
function fittingState(
  category: MorphologyTypeKey,
  state: IrabStateId,
  position: IrabStateId | undefined,
): { state: IrabStateId; position: IrabStateId | undefined } {
  const wordClass = morphologyTypes[category].pos;
  if (alwaysMabni(category)) {
    const keptPosition = wordClass === "ism" && state !== "mabni" ? state : position;
    return { state: "mabni", position: keptPosition };
  }
  // A mabni word made inflected takes its position's case as its own; the position is then spent.
  const inflected = state === "mabni" ? (position ?? "marfu") : state;
  const takes = wordClass === "fiil" ? inflected !== "majrur" : inflected !== "majzum";
  return { state: takes && inflected !== "mabni" ? inflected : "marfu", position: state === "mabni" ? undefined : position };
}

// All eight sign fields are replaced, so a stored reason or extra badge of the old analysis goes.
function withSign(
  token: CorpusToken,
  change: { pos?: WordClass; morphology_type: MorphologyTypeKey; state: IrabStateId; position?: IrabStateId; checkRole?: boolean },
  sign: IrabSign,
): CorpusToken {
  const { mahal_state: _old, ...rest } = token.irab;
  const position = "position" in change ? change.position : token.irab.mahal_state;
  const irab: CorpusToken["irab"] = {
    ...rest,
    state: change.state,
    ...sign,
    badges: [...sign.badges],
    ...(position !== undefined ? { mahal_state: position } : {}),
    ...(change.checkRole ? { role: roleToCheck(token.irab.role) } : {}),
  };
  return {
    ...token,
    ...(change.pos ? { pos: change.pos } : {}),
    morphology_type: change.morphology_type,
    inflectable: change.state === "mabni" ? "mabni" : "murab",
    irab,
  };
}

/**
 * A new word class: its default category, a state that category can take, and a sign resolved
 * without a position; the role is marked to be checked.
 */
export function editWordClass(token: CorpusToken, pos: WordClass): CorpusToken {
  const morphology_type = defaultCategory[pos];
  const { state, position } = fittingState(morphology_type, token.irab.state, token.irab.mahal_state);
  return withSign(token, { pos, morphology_type, state, position, checkRole: true }, resolveIrabSign(morphology_type, state));
}

/**
 * A new category: the word class follows it, the state is made one the category can take, the
 * sign is resolved from both and the position, and the role is marked to be checked.
 */
export function editCategory(token: CorpusToken, morphology_type: MorphologyTypeKey): CorpusToken {
  const { state, position } = fittingState(morphology_type, token.irab.state, token.irab.mahal_state);
  const pos = morphologyTypes[morphology_type].pos;
  return withSign(
    token,
    { pos, morphology_type, state, position, checkRole: true },
    resolveIrabSign(morphology_type, state, position),
  );
}

/** A new state for the same category and position. */
export function editState(token: CorpusToken, state: IrabStateId): CorpusToken {
  const { morphology_type } = token;
  return withSign(token, { morphology_type, state }, resolveIrabSign(morphology_type, state, token.irab.mahal_state));
}

/** The role text as typed, untrimmed. */
export function editRole(token: CorpusToken, role: string): CorpusToken {
  return { ...token, irab: { ...token.irab, role } };
}

/** The root as typed. */
export function editRoot(token: CorpusToken, root: string): CorpusToken {
  return { ...token, root };
}

/** The word's meaning as typed. */
export function editGloss(token: CorpusToken, gloss_id: string): CorpusToken {
  return { ...token, gloss_id };
}
