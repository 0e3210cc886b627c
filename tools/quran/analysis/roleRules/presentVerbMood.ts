// The mood of a present verb and the word that works it: the particles of nashb and jazm, a
// condition and its answer, a command answered, a verb joined to another.
import type { IrabStateId } from "../../../../frontend/grammar/types";
import { conditionalNounLemmas } from "../lexicalSets";
import { plainLemma, withoutTrailingMarks } from "../transliteration";
import type { WordCategory } from "../wordCategory";
import { positionState, type AnalysedWord } from "./analysedWord";
import { surface, type AyahState } from "./ayahState";

/** A present verb: marfu', manshub or majzum, and the word that works it. */
export function analyseImperfect(ayah: AyahState, i: number, w: AnalysedWord, category: WordCategory): void {
  const { words, out } = ayah;
  const facts = words[i];
  const stem = facts.stem;
  // A verb ending in a fixed alif hides its mood: right after أَنْ, لَنْ or كَيْ it is manshub (أَن تَخْشَىٰهُ).
  const before = words[i - 1]?.stem;
  const hiddenMood = /(Y|Y`|A)$/.test(withoutTrailingMarks(stem.ascii)) && before !== undefined && ((before.lemma === ">an" && before.posx === "subordinating") || before.lemma === "lan" || before.lemma === "kaY");
  // The corpus files many a verb whose alif hides its mood as subjunctive where nothing governs a nashb (مَا يُوحَىٰٓ،
  // إِنِّىٓ أَرَىٰنِىٓ، ٱللَّهُ يَتَوَفَّى): such a verb is manshub only after a particle, a lam or fa that works it, or
  // joined to a manshub verb.
  // (The alif written after the waw of يَعْفُوَا۟ hides nothing.)
  const hidesMood = /(Y|Y`|A)$/.test(withoutTrailingMarks(stem.ascii)) && !/waA$/.test(withoutTrailingMarks(stem.ascii));
  // "أَلَّا تَجُوعَ فِيهَا وَلَا تَعْرَىٰ": joined by وَلَا to a manshub verb.
  const joinedByNegation = () => {
    if (before === undefined || plainLemma(before.lemma) !== "laA" || !words[i - 1].prefixes.has("coordinating")) return false;
    for (let k = i - 2; k >= 0; k--) {
      if (out[k].facts.wordClass === "fiil" && out[k].facts.stem.tense === "imperfect") return positionState(out[k]) === "manshub";
    }
    return false;
  };
  const worked = () =>
    hiddenMood ||
    moodGovernor(ayah, i, "nashb") !== undefined ||
    (["purpose", "cause", "comitative"] as const).some((kind) => facts.prefixes.has(kind)) ||
    coordinatedWith(ayah, i, "manshub") !== undefined ||
    joinedByNegation() ||
    (before !== undefined && plainLemma(before.lemma) === "Hat~aY`");
  // No particle of nashb reaches past the سَ of the future (وَسَيَرَى ٱللَّهُ عَمَلَكُمْ after لَن نُّؤْمِنَ).
  const subjunctive = stem.mood === "subjunctive" && !facts.prefixes.has("future") && (!hidesMood || worked());
  // The five verbs drop their nun for nashb and jazm alike: after a particle of jazm with none of nashb
  // or in a condition and its answer (فَإِن تَوَلَّوْا۟، إِن تَكْفُرُوا۟) the corpus's subjunctive is a jussive.
  const jussive =
    stem.mood === "jussive" ||
    (subjunctive &&
      category.morphology === "afalul_khamsah" &&
      (moodGovernor(ayah, i, "jazm") !== undefined || (ayah.clause.syarth !== undefined && ayah.clause.syarth.verbs < 2)) &&
      !worked());
  const mood: IrabStateId = jussive ? "majzum" : subjunctive || (stem.mood === undefined && hiddenMood) ? "manshub" : "marfu";
  const role = mood === "majzum" ? "mudhari_majzum" : mood === "manshub" ? "mudhari_manshub" : "mudhari_marfu";
  w.role = role;
  w.state = mood;
  linkMood(ayah, i, w, mood);
  // لَيَقُولُنَّ، لَأَمْلَأَنَّ: the lam and the nun of emphasis answer an oath, said or understood.
  const oathAnswer = mood === "marfu" && facts.emphaticNun && facts.prefixes.get("emphatic")?.ascii.startsWith("l") === true;
  if (oathAnswer) w.relation += "; kalimatnya menjadi jawab qasam";
  if (!category.declinable) {
    // The nun fixes the ending; the verb still stands in the place its particle works.
    const fixed =
      stem.nu === "p" && stem.gn === "f"
        ? "Fi'il mudhari' yang mabni karena bersambung dengan nun niswah"
        : "Fi'il mudhari' yang mabni 'alal fath karena bersambung langsung dengan nun taukid";
    // A mabni verb is not itself made majzum or manshub: it stands in that place because of its particle.
    const place = mood === "majzum" ? "jazm" : "nashab";
    const byParticle = /^Di(?:jazm|nashab)kan oleh /.exec(w.relation);
    const worked =
      mood === "marfu"
        ? oathAnswer
          ? "; menempati posisi rafa', dan kalimatnya menjadi jawab qasam"
          : ""
        : byParticle
          ? `; menempati posisi ${place} karena ${w.relation.slice(byParticle[0].length)}`
          : `; menempati posisi ${place}: ${w.relation.charAt(0).toLowerCase()}${w.relation.slice(1)}`;
    w.state = "mabni";
    w.mahal = mood;
    w.relation = fixed + worked;
  }
}

/** The relation of a present verb in `mood`, with the particle or verb that works it as its link. */
function linkMood(ayah: AyahState, i: number, w: AnalysedWord, mood: IrabStateId): void {
  const { words } = ayah;
  const facts = words[i];
  if (mood === "marfu") {
    w.relation = "Dirafa'kan karena tidak didahului 'amil nashab maupun jazm";
    return;
  }
  if (mood === "manshub") {
    const purpose = facts.prefixes.get("purpose");
    const cause = facts.prefixes.get("cause") ?? facts.prefixes.get("comitative");
    const governor = moodGovernor(ayah, i, "nashb");
    if (governor !== undefined) {
      w.link = governor;
      w.relation = `Dinashabkan oleh ${surface(ayah, governor)}`;
    } else if (purpose || cause) {
      w.hidden = true;
      w.badges.push("taqdir_hadzf");
      w.relation = `Dinashabkan oleh أَنْ yang tersembunyi sesudah ${(purpose ?? cause)!.text}`;
    } else if (coordinatedWith(ayah, i, "manshub") !== undefined) {
      const first = coordinatedWith(ayah, i, "manshub")!;
      w.link = first;
      w.relation = `Di-'athaf-kan pada ${surface(ayah, first)} sehingga ikut dinashabkan`;
    } else {
      const before = i > 0 ? words[i - 1] : undefined;
      if (before && plainLemma(before.stem.lemma) === "Hat~aY`") {
        w.hidden = true;
        w.badges.push("taqdir_hadzf");
        w.link = i - 1;
        w.relation = `Dinashabkan oleh أَنْ yang tersembunyi sesudah ${before.text}`;
      } else {
        w.relation = "Dinashabkan oleh 'amil nashab sebelumnya";
      }
    }
    return;
  }
  const imperativeLam = facts.prefixes.get("imperative");
  const governor = moodGovernor(ayah, i, "jazm");
  if (imperativeLam) {
    w.relation = `Dijazmkan oleh lam amr ${imperativeLam.text}`;
  } else if (governor !== undefined) {
    w.link = governor;
    w.relation = `Dijazmkan oleh ${surface(ayah, governor)}`;
  } else if (coordinatedWith(ayah, i, "majzum") !== undefined) {
    const first = coordinatedWith(ayah, i, "majzum")!;
    w.link = first;
    w.relation = `Di-'athaf-kan pada ${surface(ayah, first)} sehingga ikut dijazmkan`;
  } else if (ayah.clause.syarth) {
    const syarth = ayah.clause.syarth;
    syarth.verbs += 1;
    w.link = syarth.index;
    w.relation =
      syarth.verbs === 1
        ? `Dijazmkan sebagai fi'il syarth oleh ${surface(ayah, syarth.index)}`
        : `Dijazmkan sebagai jawab syarth dari ${surface(ayah, syarth.index)}`;
  } else if (ayah.clause.command !== undefined) {
    w.hidden = true;
    w.badges.push("taqdir_hadzf");
    w.link = ayah.clause.command;
    w.relation = `Dijazmkan sebagai jawab thalab (jawaban perintah ${surface(ayah, ayah.clause.command)}); syarthnya diperkirakan`;
  } else if (conditionBefore(ayah, i) !== undefined) {
    // A condition noun with a لَا that only denies between (وَمَن لَّا يُجِبْ).
    w.link = conditionBefore(ayah, i);
    w.relation = `Dijazmkan sebagai fi'il syarth oleh ${surface(ayah, w.link!)}`;
  } else if (conditionAnswered(ayah, i) !== undefined) {
    // The answer after a condition noun with its verb (أَيْنَمَا يُوَجِّههُّ لَا يَأْتِ).
    w.link = conditionAnswered(ayah, i);
    w.relation = `Dijazmkan sebagai jawab syarth dari ${surface(ayah, w.link!)}`;
  } else {
    w.relation = "Dijazmkan oleh 'amil jazm sebelumnya";
  }
}

/** The particle of `work` at most three words before word `i`, which works it. */
function moodGovernor(ayah: AyahState, i: number, work: "nashb" | "jazm"): number | undefined {
  const mood = ayah.clause.mood;
  if (mood && mood.work === work && i - mood.index <= 3) return mood.index;
  return undefined;
}

/** The earlier verb of the ayah in `mood` that a verb with "وَ" or "فَ" is joined to. */
function coordinatedWith(ayah: AyahState, i: number, mood: IrabStateId): number | undefined {
  const { words, out } = ayah;
  // The conjunction may stand on a لَا that only denies (وَلَا يَرْغَبُوا۟، ثُمَّ لَا يَجِدُوا۟).
  const la = words[i - 1];
  const throughLa =
    la !== undefined && la.wordClass === "harf" && plainLemma(la.stem.lemma) === "laA" && la.stem.posx === "negative" &&
    (la.prefixes.has("coordinating") || plainLemma(words[i - 2]?.stem.lemma) === "vum~");
  if (!words[i].prefixes.has("coordinating") && !throughLa) return undefined;
  for (let k = i - 1; k >= 0; k--) {
    if (out[k].facts.wordClass === "fiil" && out[k].facts.stem.tense === "imperfect") {
      return positionState(out[k]) === mood ? k : undefined;
    }
  }
  return undefined;
}

const conditional = (ayah: AyahState, k: number) =>
  k >= 0 && ayah.words[k].stem.posx !== "interrogative" && conditionalNounLemmas.has(plainLemma(ayah.words[k].stem.lemma));

/** A word of condition right before a verb, or before the لَا in front of it. */
function conditionBefore(ayah: AyahState, i: number): number | undefined {
  const { words } = ayah;
  if (conditional(ayah, i - 1)) return i - 1;
  return words[i - 1]?.wordClass === "harf" && plainLemma(words[i - 1].stem.lemma) === "laA" && conditional(ayah, i - 2) ? i - 2 : undefined;
}

/**
 * A word of condition a few words back whose own majzum verb alone stands between, so that the verb
 * is its answer (وَمَن يُرِدْ فِيهِ بِإِلْحَادٍۭ بِظُلْمٍ نُّذِقْهُ).
 */
function conditionAnswered(ayah: AyahState, i: number): number | undefined {
  let verb: number | undefined;
  for (let k = i - 1; k >= 0 && k >= i - 8; k--) {
    if (conditional(ayah, k)) return verb !== undefined && positionState(ayah.out[verb]) === "majzum" ? k : undefined;
    if (ayah.words[k].wordClass === "fiil") {
      if (verb !== undefined) return undefined;
      verb = k;
    }
  }
  return undefined;
}
