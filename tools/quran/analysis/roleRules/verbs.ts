// The verb: its own state, and the slots it opens for a subject, objects and a khabar of كَانَ.
import { intransitiveLemmas, kanaLikeLemmas, praiseBlameLemmas } from "../lexicalSets";
import { plainLemma } from "../transliteration";
import type { WordFacts } from "../wordFacts";
import { agreesInGender, hasObjectSuffix, isVerbOfSaying, subjectIsAttached } from "../wordTraits";
import type { AnalysedWord } from "./analysedWord";
import type { AyahState } from "./ayahState";
import { analyseImperfect } from "./presentVerbMood";

/** A verb: its state, and the clause's verb slot with what it still waits for. */
export function analyseVerb(ayah: AyahState, i: number, w: AnalysedWord): void {
  const { words, categories } = ayah;
  const facts = words[i];
  const stem = facts.stem;
  const category = categories[i];
  const coordinated = facts.prefixes.has("coordinating") || ayah.clause.coordinator !== undefined;
  const silah = ayah.clause.relativeBefore;
  const lemma = plainLemma(stem.lemma);
  // كَادَ and its sisters take an isim and a khabar as كَانَ does.
  const kana = stem.sp === "kaAn" || stem.sp === "kaAd" || kanaLikeLemmas.has(lemma);

  if (stem.tense === "imperfect") {
    analyseImperfect(ayah, i, w, category);
  } else {
    w.state = "mabni";
    w.role = "fiil_mabni";
    w.relation =
      stem.tense === "imperative"
        ? "Fi'il amr yang mabni; akhirnya tetap seperti tanda jazm mudhari'-nya"
        : "Fi'il madhi yang mabni; akhirnya tidak berubah oleh 'amil apa pun";
    if (stem.tense === "imperative") ayah.clause.command = i;
  }

  // A verb that is the khabar of a subject already named has that subject as its hidden fa'il,
  // unless a pronoun on the verb points back to it ("أُو۟لَٰٓئِكَ يَلْعَنُهُمُ ٱللَّهُ").
  const subjectAt =
    ayah.clause.nasikh !== undefined && ayah.clause.nasikh.work !== "laysa" && !ayah.clause.nasikh.ismOpen && ayah.clause.nasikh.khabarOpen
      ? (ayah.clause.nasikh.ism ?? ayah.clause.nasikh.index)
      : ayah.clause.mubtada !== undefined && !ayah.clause.mubtada.khabarDone
        ? ayah.clause.mubtada.index
        : undefined;
  const khabarWaiting =
    subjectAt !== undefined && words.slice(subjectAt + 1, i).every((f) => !f.prefixes.has("coordinating") && !f.prefixes.has("resumption"));
  const subjectNamedBefore =
    !silah && !coordinated && khabarWaiting && !hasObjectSuffix(facts) && agreesInGender(words[subjectAt!], facts);
  // A verb closes the khabar its subject was waiting for, unless it only opens a relative clause.
  const masdarVerb = ayah.clause.mubtada?.masdar === true && ayah.clause.mubtada.index === i - 1;
  if (!silah && !masdarVerb) {
    if (ayah.clause.nasikh && !ayah.clause.nasikh.ismOpen) ayah.clause.nasikh.khabarOpen = false;
    if (ayah.clause.mubtada) ayah.clause.mubtada.khabarDone = true;
  }
  if (coordinated && !silah && !masdarVerb) {
    ayah.clause.nasikh = undefined;
    ayah.clause.mubtada = undefined;
  }
  // "تَ" begins both "you" and "she": a feminine noun in the nominative right after shows which.
  const next = words[i + 1];
  const sheNotYou =
    stem.tense === "imperfect" && stem.ps === "2" && stem.nu === "s" && next?.stem.case === "nominative" && next.stem.gn === "f";
  const subjectOpen = (sheNotYou || !subjectIsAttached(facts)) && !subjectNamedBefore && !sharesHiddenSubject(ayah, i);
  const frontedObject = ayah.clause.frontedObjectOf === i;
  ayah.clause.verb = {
    index: i,
    subjectOpen,
    // A passive verb has no object of its own left; what follows is a second object or a hal.
    objectOpen: stem.voice !== "passive" && !hasObjectSuffix(facts) && !frontedObject,
    passive: stem.voice === "passive",
    kana,
    kanaKhabarOpen: kana,
    silah,
    saying: isVerbOfSaying(facts),
    root: stem.root,
    kind: `${stem.root ?? ""}|${stem.formation ?? "I"}`,
    intransitive: intransitiveLemmas.has(lemma) && !hasObjectSuffix(facts),
    praiseBlame: praiseBlameLemmas.has(lemma),
    objects: (hasObjectSuffix(facts) ? 1 : 0) + (frontedObject ? 1 : 0),
    subjectGuessed: subjectNamedBefore && (!subjectIsAttached(facts) || sheNotYou),
  };
  ayah.clause.mood = undefined;
  ayah.clause.jar = undefined;
}

/** A verb with "وَ" after a verb of the same person whose subject stayed hidden shares that subject. */
function sharesHiddenSubject(ayah: AyahState, i: number): boolean {
  const { words, carry, out } = ayah;
  const facts = words[i];
  if (!facts.prefixes.has("coordinating")) return false;
  // A nominative right after the verb is its own subject ("وَقَالَ لَهُمْ نَبِيُّهُمْ").
  for (let k = i + 1; k <= i + 3 && k < words.length; k++) {
    const next = words[k];
    if (next.wordClass === "fiil") break;
    if (next.stem.case === "nominative" && !next.prefixes.has("coordinating")) return false;
  }
  const same = (other: WordFacts) => other.stem.ps === facts.stem.ps && other.stem.gn === facts.stem.gn && other.stem.nu === facts.stem.nu;
  for (let k = i - 1; k >= 0; k--) {
    if (words[k].wordClass !== "fiil" || !same(words[k])) continue;
    return !out.some((o) => o.link === k && (o.role === "fail" || o.role === "naib_fail" || o.role === "ism_kana"));
  }
  return (carry.hiddenSubjectVerbs ?? []).some(same);
}
