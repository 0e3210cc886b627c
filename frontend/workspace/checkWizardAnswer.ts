import { lookupMorphologyType, resolveIrabSign, type CorpusToken } from "../grammar/index";
import { normalizeSignName } from "./normalizeSignName";

/** The learner's four answers. */
export interface WizardAnswer {
  readonly pos: string;
  readonly state: string;
  /** A morphology_type key. */
  readonly morphology: string;
  /** The chosen option's sign. */
  readonly selectedSign: string;
}

export interface WizardVerdict {
  readonly isCorrect: boolean;
  readonly stepFeedback: {
    readonly posOk: boolean;
    readonly stateOk: boolean;
    readonly morphologyOk: boolean;
    readonly signOk: boolean;
  };
  readonly guidance: string;
}

// "Fathah Zhahirah" names the visible fathah with its qualifier outside parentheses; the option says "Fathah".
const withoutVisibleQualifier = (key: string): string => key.replace(/zhahirah$/, "");

function signsMatch(stored: string, chosen: string): boolean {
  const k = normalizeSignName(stored);
  const a = normalizeSignName(chosen);
  if (withoutVisibleQualifier(k) === withoutVisibleQualifier(a)) return true;
  if (k.includes("muqaddarah") && a.includes("muqaddarah")) return true;
  return k.includes("mabni") && a.includes("mabni");
}

/**
 * A word in the indeclinable state still stands in a position: the position's
 * state is the right answer to "what state does its role fix?".
 */
function statesMatch(token: CorpusToken, state: string): boolean {
  const { state: own, mahal_state } = token.irab;
  return state === own || (own === "mabni" && mahal_state !== undefined && state === mahal_state);
}

/**
 * The categories that are true of the word: its own, and Mamnu' minash Sharf where its
 * analysis marks it so beside another (سُكَارَىٰ is maqshur and diptote at once).
 */
function trueCategoriesOf(token: CorpusToken): readonly string[] {
  const own = token.morphology_type;
  return own !== "mamnu_minash_sharf" && token.irab.badges.includes("mamnu_minash_sharf") ? [own, "mamnu_minash_sharf"] : [own];
}

/** Checks the four answers against the word's analysis, with one guidance sentence per wrong step. */
export function checkWizardAnswer(token: CorpusToken, answer: WizardAnswer): WizardVerdict {
  const { irab } = token;
  const posOk = answer.pos === token.pos;
  const stateOk = statesMatch(token, answer.state);
  const categories = trueCategoriesOf(token);
  const morphologyOk = categories.includes(answer.morphology);
  const signOk = signsMatch(irab.sign, answer.selectedSign);
  const stepFeedback = { posOk, stateOk, morphologyOk, signOk };
  // Both names where the word has two true categories.
  const category = categories.map((key) => lookupMorphologyType(key).id).join(" sekaligus ");

  if (posOk && stateOk && morphologyOk && signOk) {
    return {
      isCorrect: true,
      stepFeedback,
      guidance: `Tepat sekali! ${token.surface_text} adalah ${category} berstatus ${irab.state.toUpperCase()} (${irab.role}) dengan tanda ${irab.sign}.`,
    };
  }

  const sentences: string[] = [];
  if (!posOk) {
    sentences.push(
      `Langkah 1 (Jenis Kata): kata "${token.surface_text}" tergolong ${token.pos.toUpperCase()}, bukan ${answer.pos.toUpperCase()}.`,
    );
  }
  if (!stateOk) {
    const position = irab.mahal_state ? ` (fi mahalli ${irab.mahal_state})` : "";
    sentences.push(
      `Langkah 2 (Kedudukan/Status): perannya di kalimat ini adalah "${irab.role}", sehingga status i'rab-nya ${irab.state.toUpperCase()}${position}.`,
    );
  }
  if (!morphologyOk) {
    sentences.push(`Langkah 3 (Bentuk Kata): perhatikan strukturnya — ini termasuk ${category}.`);
  }
  if (!signOk) {
    const reason = resolveIrabSign(token.morphology_type, irab.state, irab.mahal_state).reason;
    sentences.push(`Langkah 4 (Tanda I'rab): untuk kombinasi ini, tanda yang tepat adalah ${irab.sign} — ${reason}`);
  }
  return { isCorrect: false, stepFeedback, guidance: sentences.join(" ") };
}
