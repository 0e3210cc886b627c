import type { AnalysedWord } from "./ayahGrammar";
import { particleFunction } from "./particleFunctions";
import { plainLemma } from "./transliteration";

/** The adverbs that open a condition: their 'amil is the verb of its answer. */
const conditionAdverbs: ReadonlySet<string> = new Set(["<i*aA", "lam~aA", "kul~amaA"]);

/** يَوْمَئِذٍ and حِينَئِذٍ: the tanwin on إِذْ stands for the clause it would take. */
const clauseInTanwin: ReadonlySet<string> = new Set(["yawoma}i*", "Hiyna}i*"]);

const isVerb = (w: AnalysedWord) => w.facts.wordClass === "fiil";
/** A participle or verbal noun works on its zharaf as its verb would (شَهِيدًۢا بَيْنِى). */
// Not one named with the article or standing as an object or a majrur: that is a noun like any other
// (وَنَحْشُرُ ٱلْمُجْرِمِينَ يَوْمَئِذٍ، نَبَّأْتُكُمَا بِتَأْوِيلِهِۦ قَبْلَ).
const worksAsVerb = (w: AnalysedWord) =>
  w.facts.wordClass === "ism" &&
  (w.facts.stem.tense === "participle" || w.facts.stem.tense === "verbalNoun") &&
  !w.facts.prefixes.has("article") &&
  !["maful_bih", "ism_majrur", "mudhaf_ilaih"].includes(w.role);
const isRelative = (w: AnalysedWord | undefined) => w?.morphology === "mabni_maushul";
const withWa = (w: AnalysedWord) => w.facts.prefixes.get("coordinating")?.ascii.startsWith("w") === true;
const withFa = (w: AnalysedWord) => [...w.facts.prefixes.values()].some((p) => p.ascii.startsWith("f"));
const joined = (w: AnalysedWord) => [...w.facts.prefixes.values()].some((p) => /^[wf]/.test(p.ascii));

/**
 * Gives a zharaf the rules left without its 'amil the verb it is attached to: the adverb of a condition
 * (لَمَّا، إِذَا) its answer, the verb after its condition's own (فَلَمَّا رَأَتْهُ حَسِبَتْهُ); any other the nearest
 * verb, or noun working as one, before it in its sentence (وَقُضِىَ بَيْنَهُم), else the verb right after it where
 * it opens the sentence (يَوْمَئِذٍ يُوَفِّيهِمُ). A relative before it makes it its clause's, an inna or a mubtada'
 * between opens a sentence of its own, and إِذْ mostly hangs on a verb left unsaid (وَٱذْكُرْ إِذْ): those stay unlinked.
 */
export function linkZharafs(words: AnalysedWord[]): void {
  words.forEach((word, i) => {
    if (word.role !== "zharaf" || word.link !== undefined || word.hidden) return;
    const lemma = plainLemma(word.facts.stem.lemma);
    if (lemma === "<i*" || isRelative(words[i - 1])) return;
    const at = conditionAdverbs.has(lemma) ? answerOf(words, i) : lemma === "<i*aA" ? undefined : attachedTo(words, i);
    if (at === undefined) return;
    word.link = at;
    word.relation = `${word.relation}, berta'alluq dengan ${words[at].facts.text}`;
  });
}

function answerOf(words: readonly AnalysedWord[], i: number): number | undefined {
  const condition = words.findIndex((w, k) => k > i && isVerb(w));
  if (condition < 0) return undefined;
  let afterAn: number | undefined;
  for (let k = condition + 1; k < words.length; k++) {
    const w = words[k];
    if (conditionAdverbs.has(plainLemma(w.facts.stem.lemma)) || isRelative(w)) return undefined;
    // A word joined by وَ still belongs to the condition, or follows an answer left unsaid (وَأَوْفُوا۟ بِعَهْدِ
    // ٱللَّهِ إِذَا عَٰهَدتُّمْ وَلَا تَنقُضُوا۟).
    if (withWa(w)) return undefined;
    // A command without فَ is what was said (وَإِذَا قِيلَ لَهُمُ ٱسْجُدُوا۟ ... قَالُوا۟).
    if (isVerb(w) && w.facts.stem.tense === "imperative" && !withFa(w)) continue;
    // A verb after أَنْ is still the condition's (كُلَّمَآ أَرَادُوٓا۟ أَن يَخْرُجُوا۟ مِنْهَآ أُعِيدُوا۟), unless
    // what follows it runs on with فَ (إِذَآ أَرَادَ شَيْـًٔا أَن يَقُولَ لَهُۥ كُن فَيَكُونُ).
    if (isVerb(w) && afterAn === undefined && plainLemma(words[k - 1].facts.stem.lemma) === ">an") {
      afterAn = k;
      continue;
    }
    if (isVerb(w) && afterAn !== undefined && withFa(w)) return afterAn;
    if (isVerb(w)) return isRelative(words[k - 1]) ? undefined : k;
  }
  return undefined;
}

function attachedTo(words: readonly AnalysedWord[], i: number): number | undefined {
  // One that asks, or يَوْمَئِذٍ whose tanwin stands for a clause, is its verb's right after it (أَيَّانَ يُبْعَثُونَ،
  // يَوْمَ تَقُومُ ٱلسَّاعَةُ يَوْمَئِذٍ يَخْسَرُ): the verb after any other is its mudhaf ilaih's (يَوْمَ يَأْتِيهِمْ).
  const asks = words[i].facts.stem.posx === "interrogative";
  if ((asks || clauseInTanwin.has(plainLemma(words[i].facts.stem.lemma))) && words[i + 1] !== undefined && isVerb(words[i + 1])) return i + 1;
  if (asks) return undefined;
  // One with its own وَ or فَ opens a sentence joined to the one before (وَعِندَ ٱللَّهِ مَكْرُهُمْ).
  const opens = joined(words[i]);
  for (let k = i - 1; !opens && k >= 0 && k >= i - 6; k--) {
    const w = words[k];
    if (isVerb(w) || worksAsVerb(w)) return k;
    // A فَ begins another sentence (نَتْلُوهَا عَلَيْكَ بِٱلْحَقِّ فَبِأَىِّ حَدِيثٍۭ بَعْدَ ٱللَّهِ … يُؤْمِنُونَ).
    if (withFa(w)) return undefined;
    if (isRelative(w) || w.role === "mubtada" || w.role === "ism_inna" || (w.facts.wordClass === "harf" && ["inna", "syarth_jazim"].includes(particleFunction(w.facts).work))) return undefined;
  }
  // Opening its sentence: the verb right after it, past its mudhaf ilaih.
  if (!opens && !words.slice(0, i).every((w) => w.facts.wordClass === "harf")) return undefined;
  const next = words.findIndex((w, k) => k > i && w.role !== "mudhaf_ilaih");
  return next >= 0 && isVerb(words[next]) ? next : undefined;
}
