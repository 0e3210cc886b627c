import type { CorpusToken } from "../grammar/types";
import type { TajwidAnalysis, TajwidMatch } from "../tajwid/types";

// The tajwid engine numbers the words of the ayah text by its spaces, while an
// ayah's tokens may split a written word (بِ + ٱسْمِ) or span two (إِلْ يَاسِينَ in
// 37:130). This join lines the two up so every token gets the rules found in its
// own letters.

const whitespace = /^[\u0009-\u000D\u0020\u00A0\u1680\u2000-\u200A\u2028\u2029\u202F\u205F\u3000\uFEFF]$/u;
const mark = /^[\u064B-\u065F\u0670\u06D6-\u06ED]$/u;
const waqfSign = /^[\u06D6-\u06DE]$/u;
// Letters a written word and its tokens both keep; the alifs come and go where words are joined.
const countedLetter = /^[\u0621-\u0626\u0628-\u064A]$/u;

interface Cluster {
  readonly word: number;
  /** Counted letters of its word before it. */
  readonly offset: number;
}

/** The clusters of the text as the tajwid engine cuts them: a base with its marks, numbered by word. */
function clustersOf(text: string): Cluster[] {
  const points = [...text];
  const clusters: Cluster[] = [];
  let word = 0;
  let inWord = false;
  let offset = 0;
  for (let at = 0; at < points.length; ) {
    const base = points[at];
    if (whitespace.test(base)) {
      clusters.push({ word: Math.max(1, word), offset });
      inWord = false;
      at += 1;
      continue;
    }
    let next = at + 1;
    while (next < points.length && mark.test(points[next])) next += 1;
    const waqfOnly = waqfSign.test(base) && next === at + 1;
    if (!inWord && !waqfOnly) {
      word += 1;
      inWord = true;
      offset = 0;
    }
    clusters.push({ word: Math.max(1, word), offset });
    if (countedLetter.test(base)) offset += 1;
    at = next;
  }
  return clusters;
}

const countLetters = (text: string) => [...text].filter((point) => countedLetter.test(point)).length;

/** One token's share of a written word. */
interface WordPart {
  readonly tokenId: number;
  /** Counted letters of the word before this part. */
  readonly start: number;
  readonly length: number;
}

/** The tokens making up each written word (index 0 is word 1). */
function partsOfWords(text: string, tokens: readonly CorpusToken[]): WordPart[][] {
  const words = text.split(/\s+/u).filter((word) => word !== "" && !/^[\u06D6-\u06DE]+$/u.test(word));
  const pieces = tokens.flatMap((token) =>
    token.surface_text
      .split(/\s+/u)
      .filter((piece) => piece !== "")
      .map((piece) => ({ tokenId: token.token_id, length: countLetters(piece) })),
  );
  if (pieces.length === words.length) {
    return pieces.map((piece) => [{ tokenId: piece.tokenId, start: 0, length: piece.length }]);
  }
  if (pieces.length < words.length) {
    // Tokens that do not cover the text: fall back to joining by number.
    return words.map((_, k) => (k < tokens.length ? [{ tokenId: tokens[k].token_id, start: 0, length: Infinity }] : []));
  }
  // More pieces than words: a word takes pieces until it has its letters, leaving one for each later word.
  const parts: WordPart[][] = [];
  let next = 0;
  words.forEach((word, k) => {
    const wanted = countLetters(word);
    const wordsLeft = words.length - k - 1;
    const taken: WordPart[] = [];
    let covered = 0;
    while (next < pieces.length) {
      const mustTake = taken.length === 0 || k === words.length - 1;
      const mayTake = pieces.length - next > wordsLeft && covered < wanted;
      if (!mustTake && !mayTake) break;
      taken.push({ tokenId: pieces[next].tokenId, start: covered, length: pieces[next].length });
      covered += pieces[next].length;
      next += 1;
    }
    parts.push(taken);
  });
  return parts;
}

/** The token a match belongs to: the part of its word that holds most of its letters, the later on a tie. */
function tokenOfMatch(match: TajwidMatch, parts: readonly WordPart[], clusters: readonly Cluster[]): number | null {
  if (parts.length === 0) return null;
  if (parts.length === 1) return parts[0].tokenId;
  const votes = new Array<number>(parts.length).fill(0);
  for (const index of match.clusterIndices) {
    const cluster = clusters[index];
    if (!cluster || cluster.word !== match.tokenIndex) continue;
    let owner = parts.findIndex((part) => cluster.offset < part.start + part.length);
    if (owner < 0) owner = parts.length - 1;
    votes[owner] += 1;
  }
  let best = parts.length - 1;
  for (let k = parts.length - 1; k >= 0; k -= 1) if (votes[k] > votes[best]) best = k;
  return parts[best].tokenId;
}

/** Tajwid matches by the token they fall on. */
export interface TajwidTokenJoin {
  /** Each token's matches in emission order; a token without matches has no entry. */
  readonly matchesByToken: ReadonlyMap<number, readonly TajwidMatch[]>;
  /** The token each match falls on, by match id. */
  readonly tokenOfMatch: ReadonlyMap<string, number>;
}

export function joinTajwidToTokens(
  arabicText: string,
  tokens: readonly CorpusToken[],
  analysis: TajwidAnalysis,
): TajwidTokenJoin {
  const clusters = clustersOf(arabicText);
  const wordParts = partsOfWords(arabicText, tokens);
  const matchesByToken = new Map<number, TajwidMatch[]>();
  const tokenOfMatchId = new Map<string, number>();
  for (const match of analysis.matches) {
    const tokenId = tokenOfMatch(match, wordParts[match.tokenIndex - 1] ?? [], clusters);
    if (tokenId === null) continue;
    tokenOfMatchId.set(match.id, tokenId);
    const list = matchesByToken.get(tokenId);
    if (list) list.push(match);
    else matchesByToken.set(tokenId, [match]);
  }
  return { matchesByToken, tokenOfMatch: tokenOfMatchId };
}
