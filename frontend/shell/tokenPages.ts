import type { CorpusToken } from "../grammar/index";

/** Words of an own text drawn on the canvas at once; a longer text is shown a page at a time. */
const canvasPageSize = 100;

export interface TokenPage {
  readonly tokens: readonly CorpusToken[];
  /** 0-based, of `pageCount`. */
  readonly page: number;
  readonly pageCount: number;
  /** Position of the page's first word in the whole text, from 1. */
  readonly from: number;
  readonly to: number;
  readonly total: number;
  /** The first word of the page before and after, to select when the learner turns the page. */
  readonly previousFirstId?: number;
  readonly nextFirstId?: number;
}

/** The page of words that holds the selected word (the first page when none is selected). */
export function pageOfTokens(tokens: readonly CorpusToken[], selectedId: number | undefined, size = canvasPageSize): TokenPage {
  const total = tokens.length;
  const pageCount = Math.max(1, Math.ceil(total / size));
  const at = tokens.findIndex((token) => token.token_id === selectedId);
  const page = at < 0 ? 0 : Math.floor(at / size);
  const start = page * size;
  return {
    tokens: pageCount === 1 ? tokens : tokens.slice(start, start + size),
    page,
    pageCount,
    from: Math.min(total, start + 1),
    to: Math.min(total, start + size),
    total,
    previousFirstId: page > 0 ? tokens[start - size].token_id : undefined,
    nextFirstId: page < pageCount - 1 ? tokens[start + size].token_id : undefined,
  };
}
