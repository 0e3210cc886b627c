// The role rules: each word of an ayah, in order, takes its state, role and governor from the
// rules of its kind, and the clause it stands in carries what the words before it left open.
import { particleFunction } from "./particleFunctions";
import type { WordCategory } from "./wordCategory";
import type { WordFacts } from "./wordFacts";
import { plainLemma } from "./transliteration";
import { isDefinite } from "./wordTraits";
import type { AnalysedWord, AyahCarry } from "./roleRules/analysedWord";
import { startClause, type AyahState } from "./roleRules/ayahState";
import { analyseNoun } from "./roleRules/nounRoles";
import { analyseParticle } from "./roleRules/particles";
import { analyseVerb } from "./roleRules/verbs";

export { emptyCarry, positionState, type AnalysedWord, type AyahCarry } from "./roleRules/analysedWord";

/** Analyses the words of one ayah in order; `carry` is what the previous ayah of the surah left. */
export function analyseAyahGrammar(
  words: readonly WordFacts[],
  categories: readonly WordCategory[],
  carry: AyahCarry,
): { words: AnalysedWord[]; carry: AyahCarry } {
  const out: AnalysedWord[] = [];
  const ayah: AyahState = { words, categories, carry, out, clause: { relativeBefore: false } };
  // "إِن شَآءَ ٱللَّهُ" set in a sentence leaves it open: what follows still belongs to it (لَتَدْخُلُنَّ ٱلْمَسْجِدَ
  // ٱلْحَرَامَ إِن شَآءَ ٱللَّهُ ءَامِنِينَ).
  let aside: { ends: number; clause: AyahState["clause"] } | undefined;

  for (let i = 0; i < words.length; i++) {
    const facts = words[i];
    const category = categories[i];
    const stem = facts.stem;
    const w: AnalysedWord = {
      facts,
      morphology: category.morphology,
      state: "mabni",
      role: "harf_mabni",
      relation: "",
      badges: [],
    };
    out.push(w);

    const prev = i > 0 ? out[i - 1] : undefined;
    const clausePrefix =
      facts.prefixes.has("resumption") ||
      facts.prefixes.has("result") ||
      facts.prefixes.has("circumstantial") ||
      facts.prefixes.has("supplemental");
    if (clausePrefix) startClause(ayah);

    if (i > 0 && godWilling(words, i)) aside = { ends: i + 2, clause: { ...ayah.clause } };
    if (facts.wordClass === "harf") {
      analyseParticle(ayah, i, w);
    } else if (facts.wordClass === "fiil") {
      analyseVerb(ayah, i, w);
    } else {
      analyseNoun(ayah, i, w, prev);
    }
    if (facts.wordClass !== "harf" || particleFunction(facts).work !== "jar") {
      if (ayah.clause.jar !== undefined && ayah.clause.jar < i) ayah.clause.jar = undefined;
    }
    if (aside?.ends === i) {
      ayah.clause = aside.clause;
      aside = undefined;
    }
    if (ayah.clause.coordinator !== undefined && ayah.clause.coordinator < i) ayah.clause.coordinator = undefined;
    if (ayah.clause.exception !== undefined && ayah.clause.exception < i - 1) ayah.clause.exception = undefined;
    // A relative's clause may begin with a particle ("مَن لَّمْ يَكُنْ"): the mark waits for the verb.
    if (facts.wordClass !== "harf") {
      ayah.clause.relativeBefore = facts.wordClass === "ism" && w.morphology === "mabni_maushul" && stem.pos === "pronoun";
    } else if (facts.secondStem?.posx === "relative") {
      ayah.clause.relativeBefore = true;
    }
  }

  let lastNoun: AyahCarry["lastNoun"];
  for (let k = out.length - 1; k >= 0; k--) {
    if (out[k].facts.wordClass === "ism") {
      lastNoun = { word: out[k], definite: isDefinite(out[k].facts) };
      break;
    }
    if (out[k].facts.wordClass === "fiil") break;
  }
  const last = out[out.length - 1];
  const ownVerbs = out.some((o) => o.facts.wordClass === "fiil");
  const hiddenSubjectVerbs = !ownVerbs ? carry.hiddenSubjectVerbs : out
    .filter((o, k) => o.facts.wordClass === "fiil" && !out.some((d) => d.link === k && (d.role === "fail" || d.role === "naib_fail" || d.role === "ism_kana")))
    .map((o) => o.facts);
  return { words: out, carry: { lastNoun, endedWithVerb: last.facts.wordClass === "fiil", hiddenSubjectVerbs } };
}

/** إِن شَآءَ ٱللَّهُ at `i`, inside a sentence: the sentence goes on after it. */
function godWilling(words: readonly WordFacts[], i: number): boolean {
  const [particle, verb, name, after] = [words[i], words[i + 1], words[i + 2], words[i + 3]];
  return (
    particle.wordClass === "harf" &&
    plainLemma(particle.stem.lemma) === "<in" &&
    particle.prefixes.size === 0 &&
    verb?.wordClass === "fiil" &&
    plainLemma(verb.stem.lemma) === "$aA^'a" &&
    plainLemma(name?.stem.lemma ?? "") === "{ll~ah" &&
    after !== undefined &&
    !after.prefixes.has("result") &&
    !after.prefixes.has("resumption")
  );
}
