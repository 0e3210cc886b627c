import type { AnalysedWord } from "./ayahGrammar";
import { plainLemma } from "./transliteration";

/**
 * A name called without its يَا, named again by أَيُّهَا after it (يُوسُفُ أَيُّهَا ٱلصِّدِّيقُ): the
 * name is a munada, mabni on the dhammah it shows and in the place of nashab, not a mubtada'.
 */
export function markElidedVocatives(words: AnalysedWord[]): void {
  words.forEach((word, i) => {
    const next = words[i + 1];
    if (next === undefined || plainLemma(next.facts.stem.lemma) !== ">ay~uhaA" || word.role === "munada") return;
    const stem = word.facts.stem;
    if (word.facts.wordClass !== "ism" || stem.posx !== "proper" || word.state !== "marfu" || /[FNK]/.test(stem.ascii)) return;
    word.role = "munada";
    word.state = "mabni";
    word.mahal = "manshub";
    word.link = undefined;
    word.follows = undefined;
    word.hidden = true;
    if (!word.badges.includes("taqdir_hadzf")) word.badges.push("taqdir_hadzf");
    word.relation = "Munada dengan harf nida' yang dibuang (يَا); mabni 'alad dhamm, menempati posisi nashab";
  });
}
