// The work of particles: what each one opens, closes or leaves waiting in the clause.
import { particleFunction, type ParticleWork } from "../particleFunctions";
import { plainLemma } from "../transliteration";
import type { AnalysedWord } from "./analysedWord";
import { startClause, type AyahState } from "./ayahState";

/** A particle: its relation, and what its work opens or closes in the clause. */
export function analyseParticle(ayah: AyahState, i: number, w: AnalysedWord): void {
  const { words } = ayah;
  const facts = words[i];
  const fn = particleFunction(facts);
  w.role = "harf_mabni";
  const work: ParticleWork = fn.work;
  const suffix = facts.pronounSuffixes[0];
  switch (work) {
    case "jar":
      if (suffix) {
        w.relation = `${fn.description}; dhamir ${suffix.text || "ي"} yang melekat padanya majrur olehnya`;
      } else {
        w.relation = fn.description;
        ayah.clause.jar = i;
      }
      if (facts.secondStem?.pos === "pronoun") {
        w.relation = `${fn.description}; isim maushul ${facts.secondStem.text} yang menyatu dengannya majrur olehnya`;
      }
      return;
    case "inna":
    case "la_jinsi":
      startClause(ayah, { nasikh: { index: i, work, ismOpen: !suffix, khabarOpen: true } });
      w.relation = suffix ? `${fn.description}; dhamir yang melekat menjadi isimnya` : fn.description;
      return;
    case "laysa":
      startClause(ayah, { nasikh: { index: i, work, ismOpen: true, khabarOpen: true } });
      w.relation = fn.description;
      return;
    case "kaffah":
      startClause(ayah);
      w.relation = fn.description;
      return;
    case "jazm":
    case "nashb":
      ayah.clause.mood = { index: i, work: work === "jazm" ? "jazm" : "nashb" };
      w.relation = fn.description;
      // "وَأَن تَصُومُوا۟ خَيْرٌ لَّكُمْ": أَنْ with its verb opening a sentence stands as its mubtada'.
      if (plainLemma(facts.stem.lemma) === ">an" && facts.prefixes.has("coordinating") && !ayah.clause.verb && !ayah.clause.nasikh && words[i + 1]?.wordClass === "fiil") {
        ayah.clause.mubtada = { index: i, khabarDone: false, demonstrative: false, masdar: true };
      }
      return;
    case "syarth_jazim":
      startClause(ayah, { syarth: { index: i, verbs: 0 } });
      w.relation = fn.description;
      return;
    case "athaf":
      ayah.clause.coordinator = i;
      w.relation = fn.description;
      return;
    case "nafi":
      // "وَلَا" between two nouns only strengthens the negation; the conjunction joins them.
      const negatedBefore = words.slice(0, i).some((f) => f.wordClass === "harf" && ["laA", "maA", "lam", "lan", "layos"].includes(plainLemma(f.stem.lemma)));
      if (facts.prefixes.has("coordinating") && plainLemma(facts.stem.lemma) === "laA" && words[i + 1]?.wordClass === "ism" && negatedBefore) {
        ayah.clause.coordinator = i;
        w.relation = "Harf 'athaf وَ dengan la zaidah yang menguatkan penafian";
        return;
      }
      // "أَن لَّا يَقُولُوا۟": a لَا that only denies leaves the verb to the أَنْ before it.
      startClause(ayah, { syarth: ayah.clause.syarth, mood: ayah.clause.mood?.work === "nashb" && ayah.clause.mood.index === i - 1 ? ayah.clause.mood : undefined });
      w.relation = fn.description;
      return;
    case "istitsna":
      ayah.clause.exception = i;
      w.relation = fn.description;
      // "لَا إِلَٰهَ إِلَّا ..." leaves the khabar of la unsaid.
      if (ayah.clause.nasikh?.work === "la_jinsi") ayah.clause.nasikh.khabarOpen = false;
      return;
    case "hashr":
      w.relation = fn.description;
      // إِلَّا after a sentence that neither denies nor asks excepts from it (فَٱتَّبَعُوهُ إِلَّا فَرِيقًا).
      if (plainLemma(facts.stem.lemma) === "<il~aA" && !deniedOrAsked(ayah, i)) {
        ayah.clause.exception = i;
        w.relation = particleFunction({ ...facts, stem: { ...facts.stem, posx: "exceptive" } }).description;
      }
      return;
    case "nida":
      w.relation = fn.description;
      return;
    default:
      startClause(ayah, { syarth: ayah.clause.syarth });
      w.relation = fn.description;
  }
}

/** Is the sentence before word `i` a denial or a question (what makes إِلَّا restrict rather than except)? */
function deniedOrAsked(ayah: AyahState, i: number): boolean {
  const { words } = ayah;
  for (let k = i - 1; k >= 0; k--) {
    const f = words[k];
    if (f.prefixes.has("interrogative")) return true;
    const stem = f.stem;
    const lemma = plainLemma(stem.lemma);
    if (f.wordClass === "harf" && (stem.posx === "negative" || stem.posx === "prohibition" || stem.posx === "interrogative" || lemma === "hal")) return true;
    if (lemma === "l~ayosa" || lemma === "kayof" || lemma === "man" || lemma === "maA*aA" || lemma === ">an~aY`") return true;
    // Only the sentence the particle stands in: stop at a sentence opening with "فَ" or "وَ" of resumption, or at
    // an oath's answer (أَرَءَيْتَكَ ... لَئِنْ أَخَّرْتَنِ ... لَأَحْتَنِكَنَّ ذُرِّيَّتَهُۥٓ إِلَّا قَلِيلًا).
    if (f.prefixes.has("resumption") || f.prefixes.has("result")) return false;
    if (f.wordClass === "fiil" && f.prefixes.has("emphatic")) return false;
  }
  return false;
}
