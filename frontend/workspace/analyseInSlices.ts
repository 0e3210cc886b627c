import type { CorpusToken } from "../grammar/index";
import { analyseBareText } from "./analyseBareText";

/** Pieces of text (runs between blanks) analysed in one go; a few milliseconds of work. */
const piecesPerSlice = 300;
// Words analysed again before each slice, so what a word does to the next ones (a governing
// particle, the first word's role) reaches across the cut as it does in one whole analysis.
const leadWords = 8;

const piecesOf = (text: string): string[] => text.trim().split(/\s+/).filter((piece) => piece !== "");

function renumbered(token: CorpusToken, offset: number): CorpusToken {
  const governor = token.irab.governor_id;
  return {
    ...token,
    token_id: token.token_id + offset,
    irab: { ...token.irab, governor_id: governor === null || governor === undefined ? governor : governor + offset },
  };
}

/** The analysis of a text short enough to take no longer than a slice, or undefined for a longer one. */
export function analyseIfShort(text: string, slice = piecesPerSlice): CorpusToken[] | undefined {
  return piecesOf(text).length <= slice ? analyseBareText(text) : undefined;
}

/**
 * The same words as `analyseBareText(text)`, worked out a slice at a time with `pause()` between
 * slices, so a long text never holds up input or painting for longer than one slice.
 */
export async function analyseInSlices(
  text: string,
  pause: () => Promise<void>,
  slice = piecesPerSlice,
): Promise<CorpusToken[]> {
  const pieces = piecesOf(text);
  if (pieces.length <= slice) return analyseBareText(text);
  const tokens: CorpusToken[] = [];
  for (let start = 0; start < pieces.length; start += slice) {
    let from = start;
    let leadCount = 0;
    // A piece may give no word (punctuation alone) or several, so the lead is counted in words.
    while (from > 0 && leadCount < leadWords) {
      from = Math.max(0, from - leadWords);
      leadCount = analyseBareText(pieces.slice(from, start).join(" ")).length;
    }
    const words = analyseBareText(pieces.slice(from, start + slice).join(" "));
    const offset = tokens.length - leadCount;
    for (const token of words.slice(leadCount)) tokens.push(renumbered(token, offset));
    await pause();
  }
  return tokens;
}
