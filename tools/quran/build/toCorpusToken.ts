import { makeCorpusToken } from "../../../frontend/grammar/makeCorpusToken";
import { resolveIrabSign } from "../../../frontend/grammar/resolveIrabSign";
import type { BadgeId, CorpusToken, StoredAnalysis } from "../../../frontend/grammar/types";
import type { AnalysedWord } from "./ayahGrammar";
import { positionRoleName } from "./positionRoles";
import { rootText } from "./rootText";
import { nounWazan, verbWazan } from "./wazan";

/** The token of one analysed word. Governors are left to the view (written out as null). */
export function toCorpusToken(word: AnalysedWord, tokenId: number, gloss: string): CorpusToken {
  const facts = word.facts;
  const stem = facts.stem;
  const name = positionRoleName(word.role);
  const stored: StoredAnalysis = {
    state: word.state,
    ...(word.mahal !== undefined && word.state === "mabni" ? { mahal_state: word.mahal } : {}),
    role: name.label,
    role_ar: name.label_ar,
    governor_id: null,
    relation_label: word.relation,
  };
  if (word.badges.length > 0) {
    const resolved = resolveIrabSign(word.morphology, word.state, stored.mahal_state).badges;
    const badges: BadgeId[] = [...resolved];
    for (const badge of word.badges) if (!badges.includes(badge)) badges.push(badge);
    Object.assign(stored, { badges });
  }
  const wazan = facts.wordClass === "fiil" ? verbWazan(stem) : facts.wordClass === "ism" ? nounWazan(stem) : "";
  return makeCorpusToken(
    tokenId,
    facts.text,
    rootText(stem.root ?? facts.secondStem?.root),
    wazan,
    gloss,
    facts.wordClass,
    word.morphology,
    word.state === "mabni" ? "mabni" : "murab",
    stored,
  );
}
