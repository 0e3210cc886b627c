import type { CorpusToken } from "../grammar/index";

/** The id of the first word, or 1 for an empty list (the canvas then has nothing to mark). */
export const firstTokenId = (tokens: readonly CorpusToken[]): number => tokens[0]?.token_id ?? 1;

/** The selected word, else the first word when the id is not in the list, else none. */
export const selectedTokenOf = (tokens: readonly CorpusToken[], tokenId: number): CorpusToken | undefined =>
  tokens.find((token) => token.token_id === tokenId) ?? tokens[0];
