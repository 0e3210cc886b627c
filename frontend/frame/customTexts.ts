import type { CorpusToken } from "../grammar/index";
import { analyseBareText } from "../workspace/analyseBareText";
import type { CustomXrayEntry, OpenCustomEntry } from "./userState";

/** Deep equality of JSON values, whatever the order of their keys. */
function sameJsonValue(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  if (Array.isArray(a)) {
    const other = b as unknown[];
    return a.length === other.length && a.every((item, index) => sameJsonValue(item, other[index]));
  }
  const left = Object.entries(a).filter(([, value]) => value !== undefined);
  const right = b as Record<string, unknown>;
  const rightCount = Object.values(right).filter((value) => value !== undefined).length;
  return left.length === rightCount && left.every(([key, value]) => Object.hasOwn(right, key) && sameJsonValue(value, right[key]));
}

/** The analysed words with the learner's corrections laid over them by `token_id`. */
export function withCorrections(
  analysed: readonly CorpusToken[],
  corrections: readonly CorpusToken[],
): readonly CorpusToken[] {
  if (corrections.length === 0) return analysed;
  const byId = new Map(corrections.map((token) => [token.token_id, token]));
  const words = analysed.map((token) => byId.get(token.token_id) ?? token);
  // A correction whose word the analyser no longer makes is still the learner's: it stays, at the end.
  const placed = new Set(analysed.map((token) => token.token_id));
  for (const token of corrections) if (!placed.has(token.token_id)) words.push(token);
  return words;
}

/** The words of a stored analysis that the analyser would not give again: the learner's corrections. */
export function correctionsOf(arabicInput: string, tokens: readonly CorpusToken[]): CorpusToken[] {
  const analysed = new Map(analyseBareText(arabicInput).map((token) => [token.token_id, token]));
  return tokens.filter((token) => !sameJsonValue(token, analysed.get(token.token_id)));
}

/** An entry as it is kept, without its analysed words. */
export function keptEntry(entry: OpenCustomEntry | CustomXrayEntry): CustomXrayEntry {
  const { id, title, createdAt, arabicInput, corrections } = entry;
  return { id, title, createdAt, arabicInput, corrections };
}

/** The open entry with one word replaced; the word is remembered as a correction. */
export function correctWord(entry: OpenCustomEntry, token: CorpusToken): OpenCustomEntry {
  const corrections = entry.corrections.some((old) => old.token_id === token.token_id)
    ? entry.corrections.map((old) => (old.token_id === token.token_id ? token : old))
    : [...entry.corrections, token].sort((a, b) => a.token_id - b.token_id);
  return {
    ...entry,
    corrections,
    tokens: entry.tokens.map((old) => (old.token_id === token.token_id ? token : old)),
  };
}

/**
 * Entries with the ids made unique: a hand-merged file can repeat an id, and every later step
 * (loading, saving, deleting) names an entry by it. A repeated id gets a numbered suffix.
 */
export function withUniqueIds<T extends { readonly id: string }>(entries: readonly T[]): T[] {
  const taken = new Set(entries.map((entry) => entry.id));
  const seen = new Set<string>();
  return entries.map((entry) => {
    if (!seen.has(entry.id)) {
      seen.add(entry.id);
      return entry;
    }
    let n = 2;
    while (taken.has(`${entry.id}-${n}`)) n += 1;
    const id = `${entry.id}-${n}`;
    taken.add(id);
    seen.add(id);
    return { ...entry, id };
  });
}
