import type { AnalysedWord } from "./ayahGrammar";
import { plainLemma } from "./transliteration";
import type { WordFacts } from "./wordFacts";

/** The relation a second khabar states, by the role of the first. */
const secondKhabarRelation: Readonly<Record<string, (by: string) => string>> = {
  khabar_inna: (by) => `Khabar kedua yang dirafa'kan oleh ${by}`,
  khabar_kana: (by) => `Khabar kedua yang dinashabkan oleh ${by}`,
  khabar: (by) => `Khabar kedua bagi mubtada' ${by}`,
};

/** The lemmas the corpus tags as an attribute somewhere in the Quran: where it tags one a noun, that is its khabar's use (غَفُورٌ). */
export function attributeLemmas(words: readonly WordFacts[]): Set<string> {
  return new Set(words.filter((f) => f.stem.pos === "adjective").map((f) => plainLemma(f.stem.lemma)));
}

const indefinite = (w: AnalysedWord) => !w.facts.prefixes.has("article") && w.facts.pronounSuffixes.length === 0 && w.facts.stem.posx !== "proper";

/**
 * An attribute after a khabar that is itself an attribute is a second khabar, not its na'at: an
 * attribute does not describe an attribute (إِنَّ ٱللَّهَ غَفُورٌ رَّحِيمٌ، وَكَانَ ٱللَّهُ غَفُورًا رَّحِيمًا، إِنَّهُۥ
 * لَيَـُٔوسٌ كَفُورٌ). After a noun it describes that noun (إِنَّ هَٰذَا لَسَٰحِرٌ عَلِيمٌ، لَهُمْ عَذَابٌ أَلِيمٌ).
 */
export function markSecondKhabars(words: AnalysedWord[], attributes: ReadonlySet<string>): void {
  const attribute = (w: AnalysedWord) => w.facts.wordClass === "ism" && indefinite(w) && attributes.has(plainLemma(w.facts.stem.lemma));
  words.forEach((word, i) => {
    // A participle after an attribute describes it (عَدُوٌّ مُّبِينٌ).
    if (word.follows !== "naat" || word.link !== i - 1 || !attribute(word) || word.facts.stem.tense === "participle") return;
    const first = words[i - 1];
    const relation = secondKhabarRelation[first.role];
    if (relation === undefined || !attribute(first) || first.state !== word.state) return;
    word.role = first.role;
    word.follows = undefined;
    word.link = first.link;
    const by = first.link !== undefined ? words[first.link].facts.text : "";
    word.relation = first.role === "khabar" && first.link === undefined ? "Khabar kedua bagi mubtada' yang sama" : relation(by);
  });
}
