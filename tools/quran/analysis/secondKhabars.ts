import type { AnalysedWord } from "./ayahGrammar";
import { plainLemma } from "./transliteration";
import { wordWazan } from "./wazan";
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

/** The patterns of much-doing (يَـُٔوس، ظَلُوم، كَفَّار، فَرِح): a quality, not a thing, though the corpus files some as nouns. */
const intensivePatterns: ReadonlySet<string> = new Set(["فَعُول", "فَعَّال", "فَعِل"]);
// رَسُول is فَعُول in the sense of مُرْسَل: one sent, whom an attribute describes (رَسُولٌ أَمِينٌ).
const notIntensive: ReadonlySet<string> = new Set(["rasuwl"]);

const thingPatterns: ReadonlySet<string> = new Set(["فَعْل", "فَعَل"]);

/** A negation before the verb: what is denied is one described thing (وَلَمْ يَكُن جَبَّارًا عَصِيًّا). */
const negated = (words: readonly AnalysedWord[], verb: number | undefined) =>
  verb !== undefined && (plainLemma(words[verb].facts.stem.lemma) === "l~ayosa" || ["lam", "maA", "laA", "lan"].includes(plainLemma(words[verb - 1]?.facts.stem.lemma ?? "")));

const indefinite = (w: AnalysedWord) => !w.facts.prefixes.has("article") && w.facts.pronounSuffixes.length === 0 && w.facts.stem.posx !== "proper";

/**
 * An attribute after a khabar that is itself an attribute is a second khabar, not its na'at: an
 * attribute does not describe an attribute (إِنَّ ٱللَّهَ غَفُورٌ رَّحِيمٌ، وَكَانَ ٱللَّهُ غَفُورًا رَّحِيمًا، إِنَّهُۥ
 * لَيَـُٔوسٌ كَفُورٌ). After a noun it describes that noun (إِنَّ هَٰذَا لَسَٰحِرٌ عَلِيمٌ، لَهُمْ عَذَابٌ أَلِيمٌ), and so it
 * does past a negation.
 */
export function markSecondKhabars(words: AnalysedWord[], attributes: ReadonlySet<string>): void {
  const attribute = (w: AnalysedWord) => w.facts.wordClass === "ism" && indefinite(w) && attributes.has(plainLemma(w.facts.stem.lemma));
  const intensive = (w: AnalysedWord) =>
    w.facts.wordClass === "ism" && indefinite(w) && w.facts.stem.posx !== "proper" && !notIntensive.has(plainLemma(w.facts.stem.lemma)) && intensivePatterns.has(wordWazan({ stem: w.facts.stem }));
  words.forEach((word, i) => {
    // A participle after an attribute describes it (عَدُوٌّ مُّبِينٌ).
    if (word.follows !== "naat" || word.link !== i - 1 || !attribute(word) || word.facts.stem.tense === "participle") return;
    const first = words[i - 1];
    const relation = secondKhabarRelation[first.role];
    if (relation === undefined || !(attribute(first) || intensive(first)) || first.state !== word.state) return;
    if (first.role === "khabar_kana" && negated(words, first.link)) return;
    // On a plain pattern the first names a thing, which the second describes (وَأَبُونَا شَيْخٌ كَبِيرٌ، بَشَرًا رَّسُولًا).
    if (thingPatterns.has(wordWazan({ stem: first.facts.stem }))) return;
    word.role = first.role;
    word.follows = undefined;
    word.link = first.link;
    const by = first.link !== undefined ? words[first.link].facts.text : "";
    word.relation = first.role === "khabar" && first.link === undefined ? "Khabar kedua bagi mubtada' yang sama" : relation(by);
  });
}
