// The nominative: the nominal sentence (mubtada', khabar, the khabar of inna), the isim of kana and
// the verb's subject.
import { particleFunction } from "../particleFunctions";
import type { PositionRoleId } from "../positionRoles";
import { plainLemma } from "../transliteration";
import type { WordFacts } from "../wordFacts";
import { agreesInGender, hasTanwin, isAdjectival, isDefinite, isIndefinite } from "../wordTraits";
import type { AnalysedWord } from "./analysedWord";
import { startClause, surface, setNoun, type AyahState } from "./ayahState";
import { indefiniteAt, mudhafFollows, followsJarMajrur } from "./wordPlace";

/** A marfu' noun: the slot of the clause it fills, or the sentence it opens. */
export function analyseNominative(ayah: AyahState, i: number, w: AnalysedWord): void {
  const { words } = ayah;
  const facts = words[i];
  const nasikh = ayah.clause.nasikh;
  const verb = ayah.clause.verb;
  const emphaticLam = facts.prefixes.get("emphatic");
  const mubtada = ayah.clause.mubtada;
  const prevWord = words[i - 1];

  // A nominative right after a verb is its subject, even where the verb was first read as the khabar of a mubtada'
  // before it (نُّورٌ عَلَىٰ نُورٍ يَهْدِى ٱللَّهُ), and right after a relative's verb it is that verb's (مَن كَانَ لَهُۥ قَلْبٌ).
  const verbJustBefore = verb !== undefined && (verb.index === i - 1 || (verb.index === i - 2 && followsJarMajrur(ayah, i)));
  // A word under the lam of inna's khabar is that khabar, not the subject of the relative's verb before it
  // (إِنَّ ٱلَّذِىٓ أَحْيَاهَا لَمُحْىِ ٱلْمَوْتَىٰٓ).
  const innaKhabarLam = emphaticLam !== undefined && nasikh !== undefined && nasikh.work === "inna" && !nasikh.ismOpen && nasikh.khabarOpen;
  if (verb && verbJustBefore && (verb.subjectGuessed || (verb.silah && verb.subjectOpen)) && !verb.saying && !innaKhabarLam) {
    verb.subjectOpen = false;
    if (mubtada && verb.subjectGuessed) mubtada.khabarDone = true;
    const role: PositionRoleId = verb.kana ? "ism_kana" : verb.passive ? "naib_fail" : "fail";
    setNoun(
      w,
      role,
      "marfu",
      verb.kana ? `Isim yang dirafa'kan oleh ${surface(ayah, verb.index)}` : verb.passive ? `Na'ibul fa'il yang dirafa'kan oleh fi'il majhul ${surface(ayah, verb.index)}` : `Fa'il yang dirafa'kan oleh fi'il ${surface(ayah, verb.index)}`,
      verb.index,
    );
    return;
  }
  // A subject named inside the clause of inna waits for its own khabar first ("إِنَّهُمْ هُمُ ٱلْمُفْسِدُونَ");
  // a noun after a jar-majrur may open a sentence of its own inside the khabar ("أُو۟لَٰٓئِكَ لَهُمْ عَذَابٌ").
  const innerSentence = followsJarMajrur(ayah, i) && !isAdjectival(facts) && prevWord?.stem.pos === "preposition" && prevWord.pronounSuffixes.length > 0;
  // A mubtada' whose khabar, a preposition phrase, came right after it: a noun with the article after that opens
  // the next sentence (ٱلْمِصْبَاحُ فِى زُجَاجَةٍ ٱلزُّجَاجَةُ).
  const afterJarKhabar =
    mubtada !== undefined && !mubtada.masdar && followsJarMajrur(ayah, i) && facts.prefixes.has("article") && !isAdjectival(facts) && (words[mubtada.index + 1]?.stem.pos === "preposition" || words[mubtada.index + 1]?.prefixes.has("preposition")) && mubtada.index === i - 3;
  if (afterJarKhabar) {
    mubtada!.khabarDone = true;
    startClause(ayah, { mubtada: { index: i, khabarDone: false, demonstrative: false }, command: ayah.clause.command });
    setNoun(w, "mubtada", "marfu", "Mubtada' yang dirafa'kan oleh ibtida' (tanpa 'amil lafzhi)");
    return;
  }
  if (mubtada?.masdar && !mubtada.khabarDone) {
    mubtada.khabarDone = true;
    setNoun(w, "khabar", "marfu", `Khabar bagi mubtada' berupa mashdar muawwal (${surface(ayah, mubtada.index)} dengan fi'ilnya)`, mubtada.index);
    return;
  }
  if (mubtada && !mubtada.khabarDone && !innerSentence && mubtada.index > (nasikh?.index ?? -1) && (!verb || verb.index < mubtada.index || verb.silah)) {
    mubtada.khabarDone = true;
    setNoun(w, "khabar", "marfu", `Khabar yang dirafa'kan oleh mubtada' ${surface(ayah, mubtada.index)}`, mubtada.index);
    return;
  }
  // After "إِذَا", "إِنْ" or "لَوْ" a noun before a verb is the subject of a verb left out, which that verb explains.
  const conditionalBefore = prevWord !== undefined && ["<i*aA", "<in", "law"].includes(plainLemma(prevWord.stem.lemma)) && i >= 1;
  if (conditionalBefore && words[i + 1]?.wordClass === "fiil" && !facts.prefixes.has("coordinating")) {
    const passive = words[i + 1].stem.voice === "passive";
    w.hidden = true;
    w.badges.push("taqdir_hadzf");
    setNoun(
      w,
      passive ? "naib_fail" : "fail",
      "marfu",
      `${passive ? "Na'ibul fa'il" : "Fa'il"} bagi fi'il yang dibuang sesudah ${surface(ayah, i - 1)}, ditafsirkan oleh ${surface(ayah, i + 1)}`,
    );
    return;
  }

  if (nasikh && nasikh.work !== "laysa" && !nasikh.ismOpen && nasikh.khabarOpen && (emphaticLam || !verb || verb.index < nasikh.index || verb.silah)) {
    nasikh.khabarOpen = false;
    setNoun(w, "khabar_inna", "marfu", `Khabar yang dirafa'kan oleh ${surface(ayah, nasikh.index)}`, nasikh.index);
    return;
  }
  if (verb && verb.index > (nasikh?.index ?? -1) && verb.subjectOpen && (!verb.silah || i - verb.index <= 2)) {
    verb.subjectOpen = false;
    if (verb.kana) {
      setNoun(w, "ism_kana", "marfu", `Isim yang dirafa'kan oleh ${surface(ayah, verb.index)}`, verb.index);
    } else if (verb.passive) {
      setNoun(w, "naib_fail", "marfu", `Na'ibul fa'il yang dirafa'kan oleh fi'il majhul ${surface(ayah, verb.index)}`, verb.index);
    } else {
      setNoun(w, "fail", "marfu", `Fa'il yang dirafa'kan oleh fi'il ${surface(ayah, verb.index)}`, verb.index);
    }
    return;
  }
  if (nasikh?.work === "laysa") {
    if (nasikh.ismOpen) {
      nasikh.ismOpen = false;
      setNoun(w, "ism_kana", "marfu", `Isim yang dirafa'kan oleh ${surface(ayah, nasikh.index)}`, nasikh.index);
      return;
    }
  }
  // After "لَا" or "مَا" of plain negation a nominative noun opens its own sentence ("لَا خَوْفٌ عَلَيْهِمْ").
  if (prevWord?.wordClass === "harf" && particleFunction(prevWord).work === "nafi") {
    startClause(ayah, { mubtada: { index: i, khabarDone: false, demonstrative: false }, command: ayah.clause.command });
    setNoun(w, "mubtada", "marfu", `Mubtada' sesudah ${surface(ayah, i - 1)} nafiyah yang tidak beramal`);
    return;
  }
  // A noun after a jar-majrur is the delayed subject of that fronted khabar ("فِيهَا مِصْبَاحٌ").
  if (followsJarMajrur(ayah, i) && !isAdjectival(facts) && (isIndefinite(facts) || facts.pronounSuffixes.length > 0 || mudhafFollows(ayah, i))) {
    if (mubtada) mubtada.khabarDone = true;
    startClause(ayah, { mubtada: { index: i, khabarDone: true, demonstrative: false }, command: ayah.clause.command });
    setNoun(w, "mubtada", "marfu", `Mubtada' yang diakhirkan; khabarnya jar-majrur ${surface(ayah, i - 1)} yang didahulukan`);
    return;
  }
  // A noun with the article after a jar-majrur opens the next sentence.
  const opensSentence =
    (mubtada && followsJarMajrur(ayah, i) && !isAdjectival(facts) && facts.prefixes.has("article")) ||
    (facts.prefixes.has("coordinating") && opensNominalSentence(ayah, i));
  if (opensSentence) {
    if (mubtada) mubtada.khabarDone = true;
    startClause(ayah, { mubtada: { index: i, khabarDone: false, demonstrative: false }, command: ayah.clause.command });
    setNoun(w, "mubtada", "marfu", "Mubtada' yang dirafa'kan oleh ibtida' (tanpa 'amil lafzhi)");
    return;
  }
  if (mubtada && !mubtada.khabarDone) {
    mubtada.khabarDone = true;
    setNoun(w, "khabar", "marfu", `Khabar yang dirafa'kan oleh mubtada' ${surface(ayah, mubtada.index)}`, mubtada.index);
    return;
  }
  if (mubtada && mubtada.khabarDone && isIndefinite(facts) && !verb) {
    setNoun(w, "khabar", "marfu", `Khabar kedua bagi mubtada' ${surface(ayah, mubtada.index)}`, mubtada.index);
    return;
  }
  // A nominative with nothing open to take it opens a sentence: as its mubtada' when its own
  // predicate follows, else as the khabar of a mubtada' left unsaid ("صُمٌّ بُكْمٌ عُمْىٌ", "قُولُوا۟ حِطَّةٌ").
  if (!predicateFollows(ayah, i) && indefiniteAt(ayah, i)) {
    startClause(ayah, { mubtada: { index: i, khabarDone: true, demonstrative: false }, command: ayah.clause.command });
    w.hidden = true;
    w.badges.push("taqdir_hadzf");
    setNoun(w, "khabar", "marfu", "Khabar bagi mubtada' yang dibuang (diperkirakan هُوَ, هِيَ, atau هُمْ)");
    return;
  }
  if (((verb && !verb.subjectOpen && !verb.saying && !verb.silah) || (nasikh && !nasikh.khabarOpen)) && !predicateFollows(ayah, i)) {
    setNoun(w, "isim_marfu", "marfu", "Isim marfu'; 'amil rafa'-nya dipahami dari susunan kalimat");
    return;
  }
  startClause(ayah, { mubtada: { index: i, khabarDone: false, demonstrative: false }, command: ayah.clause.command });
  setNoun(w, "mubtada", "marfu", "Mubtada' yang dirafa'kan oleh ibtida' (tanpa 'amil lafzhi)");
}

/**
 * After "وَ", a marfu noun opens a new sentence when its own predicate follows within a few
 * words: an indefinite nominative, a pronoun, or a verb whose hidden subject it can be.
 */
export function opensNominalSentence(ayah: AyahState, i: number): boolean {
  const { words } = ayah;
  const noun = words[i];
  for (let k = i + 1; k <= i + 6 && k < words.length; k++) {
    const next = words[k];
    if (next.prefixes.has("coordinating") || next.prefixes.has("resumption")) return false;
    if (next.wordClass === "fiil") return verbCanTakeSubject(noun, next);
    if (next.wordClass === "harf") {
      if (next.stem.pos === "preposition") continue;
      // "وَٱللَّهُ لَا يُحِبُّ", "وَهُمْ قَدْ …": a negation or "قَدْ" before the verb.
      if (["laA", "lam", "lan", "qad", "maA"].includes(plainLemma(next.stem.lemma))) continue;
      // What a construct says is the clause of أَنِ after it (وَءَاخِرُ دَعْوَىٰهُمْ أَنِ ٱلْحَمْدُ لِلَّهِ).
      return plainLemma(next.stem.lemma) === ">an" && k === i + 2 && words[k - 1].stem.case === "genitive" && !words[k - 1].prefixes.has("preposition");
    }
    if (next.prefixes.has("preposition") || next.stem.case === "genitive") continue;
    // A question is its khabar (وَأَصْحَٰبُ ٱلْمَشْـَٔمَةِ مَآ أَصْحَٰبُ ٱلْمَشْـَٔمَةِ).
    if (next.stem.posx === "interrogative" && plainLemma(next.stem.lemma) === "maA") return words[k + 1]?.stem.case === "nominative";
    if (next.stem.pos === "pronoun") return next.stem.posx === "personal" && k === i + 1;
    if (next.stem.case !== "nominative") return false;
    // An indefinite noun's attribute describes it and the predicate is still to come (وَنِسَآءٌ مُّؤْمِنَٰتٌ لَّمْ تَعْلَمُوهُمْ).
    if (k === i + 1 && hasTanwin(noun) && hasTanwin(next) && isAdjectival(next) && agreesInGender(noun, next)) continue;
    // "وَمَأْوَىٰهُ جَهَنَّمُ": a definite noun after one defined by its suffix is its khabar.
    return isIndefinite(next) || (k === i + 1 && noun.pronounSuffixes.length > 0 && !isAdjectival(next) && isDefinite(next));
  }
  return false;
}

/**
 * After the noun and its complement a sentence opens that is its khabar as a whole: a question
 * (وَأَصْحَٰبُ ٱلْيَمِينِ مَآ أَصْحَٰبُ ٱلْيَمِينِ) or the clause of أَنِ (وَءَاخِرُ دَعْوَىٰهُمْ أَنِ ٱلْحَمْدُ لِلَّهِ).
 */
export function khabarIsClause(ayah: AyahState, i: number): boolean {
  const { words } = ayah;
  let k = i + 1;
  while (k < words.length && words[k].stem.case === "genitive" && !words[k].prefixes.has("preposition")) k++;
  const next = words[k];
  if (next?.wordClass === "harf" && plainLemma(next.stem.lemma) === ">an" && k === i + 2) return true;
  return next?.stem.posx === "interrogative" && plainLemma(next.stem.lemma) === "maA" && words[k + 1]?.stem.case === "nominative";
}

/** A verb after a noun whose subject is hidden and could be that noun: third person, agreeing with it. */
function verbCanTakeSubject(noun: WordFacts, verb: WordFacts): boolean {
  const stem = verb.stem;
  if (stem.ps !== "3" || !agreesInGender(noun, verb)) return false;
  // كُلٌّ whose tanwin stands for the many it counts takes their plural (وَكُلٌّ فِى فَلَكٍ يَسْبَحُونَ).
  if (plainLemma(noun.stem.lemma) === "kul~" && hasTanwin(noun)) return stem.nu !== "d";
  const nounNumber = noun.stem.nu ?? "s";
  if (nounNumber === "s") return stem.nu === "s" || stem.nu === undefined;
  if (nounNumber === "d") return stem.nu === "d";
  return stem.nu === "p" || (stem.gn === "f" && stem.nu === "s");
}

/**
 * Something after word `i` can be its predicate: a nominative (after any jar-majrur), a
 * pronoun, a jar-majrur ending the clause, or a verb whose hidden subject it can be.
 */
export function predicateFollows(ayah: AyahState, i: number): boolean {
  const { words } = ayah;
  let sawJar = false;
  for (let k = i + 1; k <= i + 6 && k < words.length; k++) {
    const next = words[k];
    if (next.prefixes.has("coordinating") || next.prefixes.has("resumption") || next.prefixes.has("result")) return sawJar;
    if (next.wordClass === "fiil") return sawJar || verbCanTakeSubject(words[i], next);
    if (next.wordClass === "harf") {
      if (next.stem.pos === "preposition") {
        sawJar = true;
        continue;
      }
      if (["laA", "lam", "lan", "qad", "maA"].includes(plainLemma(next.stem.lemma))) continue;
      return sawJar;
    }
    if (next.prefixes.has("preposition") || next.stem.case === "genitive" || next.stem.pos === "adverb") {
      sawJar = true;
      continue;
    }
    if (next.stem.pos === "pronoun") return next.stem.posx === "personal" || next.stem.posx === "demonstrative";
    if (next.stem.case === "nominative") return !(isAdjectival(next) && k === i + 1 && indefiniteAt(ayah, i) === indefiniteAt(ayah, k)) || sawJar;
    return sawJar;
  }
  return sawJar;
}
