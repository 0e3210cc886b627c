import { join } from "node:path";
import { isWordLocation, reviewedRows } from "../reviewedRows";
import { glossaryDir } from "./glossary";

/** A word's gloss a person checked where the corpus misreads the word or no rule can tell whose act it is. */
export interface WordGlossOverride {
  /** The word as the text writes it, to catch a row whose index no longer points at it. */
  readonly word: string;
  readonly gloss: string;
  readonly reason: string;
}

export const wordGlossOverridesFile = join(glossaryDir, "word-glosses.tsv");

/** The reviewed glosses by location ("42:51:16"). */
export function loadWordGlossOverrides(path: string = wordGlossOverridesFile): ReadonlyMap<string, WordGlossOverride> {
  const overrides = new Map<string, WordGlossOverride>();
  for (const { cells, fault } of reviewedRows(path)) {
    const [location, word, gloss, reason, ...rest] = cells;
    if (!isWordLocation(location) || !word || !gloss || !reason || rest.length > 0) {
      throw fault("expected a location, the word, its gloss and a reason");
    }
    if (overrides.has(location)) throw fault(`${location} is listed twice`);
    overrides.set(location, { word, gloss, reason });
  }
  return overrides;
}

/**
 * An ayah's glosses with the reviewed ones put in. A row whose word is not the one at its location
 * stops the build: a shifted index must not gloss the wrong word.
 */
export function withWordGlossOverrides(
  surah: number,
  ayah: number,
  words: readonly { readonly text: string }[],
  glosses: readonly string[],
  overrides: ReadonlyMap<string, WordGlossOverride>,
): string[] {
  return glosses.map((gloss, i) => {
    const location = `${surah}:${ayah}:${i + 1}`;
    const override = overrides.get(location);
    if (override === undefined) return gloss;
    // Compared composed: an editor may join an alif and its madda into one letter.
    if (override.word.normalize("NFC") !== words[i].text.normalize("NFC")) {
      throw new Error(`${wordGlossOverridesFile}: ${location} is ${words[i].text}, not ${override.word}`);
    }
    return override.gloss;
  });
}

/** Rows that point past the end of their ayah, or at an ayah the text does not have. */
export function unmatchedWordGlossOverrides(overrides: ReadonlyMap<string, WordGlossOverride>, wordCount: (surah: number, ayah: number) => number | undefined): string[] {
  return [...overrides.keys()].filter((location) => {
    const [surah, ayah, word] = location.split(":").map(Number);
    const count = wordCount(surah, ayah);
    return count === undefined || word < 1 || word > count;
  });
}
