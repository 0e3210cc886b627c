import type { AnalysedWord } from "./ayahGrammar";
import { plainLemma } from "./transliteration";
import { isVerbOfSaying } from "./wordTraits";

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
    callWithParticleUnsaid(word, "mabni", "Munada dengan harf nida' yang dibuang (يَا); mabni 'alad dhamm, menempati posisi nashab");
    word.mahal = "manshub";
  });
}

/** Does the word open a prayer: a command, a prohibition, a لِ of purpose, or words spoken to "you"? */
function opensPrayer(words: readonly AnalysedWord[], i: number): boolean {
  const facts = words[i]?.facts;
  if (facts === undefined) return false;
  const stem = facts.stem;
  if (facts.wordClass === "fiil") {
    return stem.tense === "imperative" || facts.prefixes.has("purpose") || (stem.ps === "2" && stem.nu !== "p" && stem.nu !== "d");
  }
  if (stem.posx === "prohibition") return true;
  return facts.pronounSuffixes.some((p) => p.ps === "2" && p.nu !== "p" && p.nu !== "d");
}

/** Does the word stand where a verb of saying before it leaves off: right after it, or after the relative that is its subject? */
function opensQuote(words: readonly AnalysedWord[], i: number): boolean {
  for (let q = i - 1; q >= 0 && q >= i - 6; q--) {
    const facts = words[q].facts;
    if (facts.wordClass === "fiil" && isVerbOfSaying(facts)) return true;
    // Any other verb on the way belongs to the relative clause that names the speaker.
    if (facts.wordClass === "fiil" && !(q > 0 && words[q - 1].facts.stem.posx === "relative")) return false;
  }
  return false;
}

/**
 * رَبَّنَا / رَبِّ called on with its يَا left unsaid: with its ya dropped (رَبِّ), whatever the analysis
 * made of it; as an object, where it opens a prayer or the words a verb of saying quotes, or stands
 * after its verb's object. The noun is a munada, manshub as a mudhaf.
 */
export function markCalledLord(words: AnalysedWord[]): void {
  words.forEach((word, i) => {
    const facts = word.facts;
    if (word.role === "munada" || plainLemma(facts.stem.lemma) !== "rab~" || facts.prefixes.size > 0) return;
    const speaker = facts.pronounSuffixes.find((p) => p.ps === "1");
    if (speaker === undefined) return;
    // The speaker's ya falls only from a called noun, whatever role or case the analysis gave it.
    const dropped = speaker.text === "";
    if (!dropped && word.role !== "maful_bih") return;
    // A word whose object is already named does not take رَبَّنَا for another (نَاكِسُوا۟ رُءُوسِهِمْ … رَبَّنَآ).
    // A participle annexed to its object has it already too.
    const governor = word.link;
    const objectTaken =
      governor !== undefined &&
      words.some((other, k) => k < i && other.link === governor && (other.role === "maful_bih" || (other.role === "mudhaf_ilaih" && words[governor].facts.wordClass === "ism")));
    if (!dropped && !objectTaken && !opensPrayer(words, i + 1) && !opensQuote(words, i)) return;
    callWithParticleUnsaid(
      word,
      "manshub",
      dropped ? "Munada mudhaf yang manshub; huruf nida' dan ya' mutakallim-nya dibuang" : "Munada mudhaf yang manshub; harf nida'-nya (يَا) dibuang",
    );
  });
}

/** Makes the word a munada whose يَا is unsaid: it stands alone, governed by no word of the ayah. */
function callWithParticleUnsaid(word: AnalysedWord, state: AnalysedWord["state"], relation: string): void {
  word.role = "munada";
  word.state = state;
  word.link = undefined;
  word.follows = undefined;
  word.hidden = true;
  if (!word.badges.includes("taqdir_hadzf")) word.badges.push("taqdir_hadzf");
  word.relation = relation;
}
