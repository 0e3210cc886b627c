import { walkCorpusAyahs } from "./corpusWalk";
import { readTextFabricFeature } from "./textFabric";

/** One ayah of the Tanzil Uthmani text, with the corpus's words (one may hold a space, 37:130). */
export interface QuranAyahText {
  readonly surah: number;
  readonly ayah: number;
  /** The words joined with one space. */
  readonly text: string;
  readonly words: readonly string[];
}

/**
 * Every ayah in order, read from the Text-Fabric corpus in `dir`: each word is its
 * segments' `unicode` joined, the words joined with one space.
 */
export function readQuranAyahs(dir: string): QuranAyahText[] {
  return walkCorpusAyahs(dir, (path) => {
    const unicode = readTextFabricFeature(path("unicode"));
    return (firstSlot, lastSlot) => {
      let word = "";
      for (let slot = firstSlot; slot <= lastSlot; slot++) {
        const segment = unicode.values[slot];
        if (segment === undefined) throw new Error(`${path("unicode")}: segment ${slot} has no text`);
        word += segment;
      }
      return word;
    };
  }).map(({ surah, ayah, words }) => ({ surah, ayah, text: words.join(" "), words }));
}
