import type { QuranWordAyah } from "../quranWords";
import { analyseAyahGrammar, emptyCarry, type AnalysedWord, type AyahCarry } from "./ayahGrammar";
import { buildDiptoteLexicon, wordCategory } from "./wordCategory";
import { wordFacts, type WordFacts } from "./wordFacts";

export interface AnalysedAyahWords {
  readonly surah: number;
  readonly ayah: number;
  readonly words: readonly AnalysedWord[];
}

/** Every ayah's words analysed, surah by surah, each ayah seeing how the one before it ended. */
export function analyseQuran(ayahs: readonly QuranWordAyah[]): AnalysedAyahWords[] {
  const facts: WordFacts[][] = ayahs.map((ayah) => ayah.words.map(wordFacts));
  const diptotes = buildDiptoteLexicon(facts.flat());
  const result: AnalysedAyahWords[] = [];
  let carry: AyahCarry = emptyCarry;
  ayahs.forEach((ayah, k) => {
    if (ayah.ayah === 1) carry = emptyCarry;
    const categories = facts[k].map((f) => wordCategory(f, diptotes));
    const analysed = analyseAyahGrammar(facts[k], categories, carry);
    carry = analysed.carry;
    result.push({ surah: ayah.surah, ayah: ayah.ayah, words: analysed.words });
  });
  return result;
}
