import { ownEntry } from "../grammar/index";
import { alifLetter, alifWaslaLetter } from "../tajwid/letters";
import { fathaMark, kasraMark } from "../tajwid/marks";
import { amilLexicon, type LexiconEntry } from "./amilLexicon";

/**
 * The usual ways the lexicon's words are typed without their hamza, or as the
 * Quran's script writes them, and the entries they may stand for. Where two
 * entries share a spelling the written vowel or the word's place chooses.
 */
const lexiconSpellings: Readonly<Record<string, readonly string[]>> = Object.freeze({
  "الى": ["إلى"],
  "ان": ["إن", "أن"],
  "فى": ["في"],
  "الذى": ["الذي"],
});


/** A lexicon word as the analyser found it: its entry and the key it was read as. */
export interface LexiconMatch {
  readonly key: string;
  readonly entry: LexiconEntry;
  /** The key differs from what was typed. */
  readonly readAs: boolean;
}

// "ان" is إن when a kasrah sits under its alif or it opens the text, and أن when a fathah sits on it or elsewhere.
function chooseBetween(keys: readonly string[], typed: string, isFirstWord: boolean): string {
  if (keys.length === 1) return keys[0];
  const vowel = typed.charAt(1);
  if (vowel === kasraMark) return keys[0];
  if (vowel === fathaMark) return keys[1];
  return isFirstWord ? keys[0] : keys[1];
}

/**
 * The lexicon entry of a word, from its bare form (marks removed) and the word as typed:
 * first as written, then with alif wasla read as alif, then through the usual spellings.
 */
export function findLexiconEntry(bare: string, typed: string, isFirstWord: boolean): LexiconMatch | undefined {
  const exact = ownEntry(amilLexicon, bare);
  if (exact) return { key: bare, entry: exact, readAs: false };
  const plain = bare.replaceAll(alifWaslaLetter, alifLetter);
  const withAlif = ownEntry(amilLexicon, plain);
  if (withAlif) return { key: plain, entry: withAlif, readAs: true };
  const keys = ownEntry(lexiconSpellings, plain);
  if (!keys) return undefined;
  const key = chooseBetween(keys, typed.replaceAll(alifWaslaLetter, alifLetter), isFirstWord);
  const entry = ownEntry(amilLexicon, key);
  return entry ? { key, entry, readAs: true } : undefined;
}
