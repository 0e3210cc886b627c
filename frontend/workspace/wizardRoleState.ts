import type { CorpusToken, IrabStateId, SyntacticRole } from "../grammar/index";

/**
 * The state a chosen position fixes for this word. A follower's position
 * takes the state of the word it follows, which the analysis names as the
 * word's governor (an indeclinable one by its position). When there is no
 * such word with a state, the position fixes nothing: a follower needs
 * something to follow.
 */
export function stateFixedByRole(
  role: SyntacticRole,
  token: CorpusToken,
  allTokens: readonly CorpusToken[],
): IrabStateId | undefined {
  if (role.lockedState !== undefined) return role.lockedState;
  const followed = allTokens.find((candidate) => candidate.token_id === token.irab.governor_id);
  if (!followed || followed === token) return undefined;
  return followed.irab.state === "mabni" ? followed.irab.mahal_state : followed.irab.state;
}
