import type { AnalysedWord } from "./ayahGrammar";
import { timeAdverbLemmas } from "./lexicalSets";
import { laJinsiDescription } from "./particleFunctions";
import { undeterminedRoles } from "./positionRoles";
import { plainLemma } from "./transliteration";
import { hasTanwin } from "./wordTraits";


/**
 * Roles for words the rules left with the general name of their state, where the words around them
 * settle it:
 * - a bare noun on fathah right after لَا is the isim of the لَا that denies the whole kind (لَا رَيْبَ،
 *   لَآ إِلَٰهَ), mabni on its fathah in the place of nashab, and that لَا works it;
 * - a manshub noun of time (يَوْمَ، ٱلْيَوْمَ، لَيْلًا) is a zharaf whose verb the sentence leaves unsaid.
 */
export function settleUndeterminedRoles(words: AnalysedWord[]): void {
  words.forEach((word, i) => {
    if (!undeterminedRoles.has(word.role) || word.facts.wordClass !== "ism") return;
    const facts = word.facts;
    const before = words[i - 1];
    const bare = !facts.prefixes.has("article") && facts.pronounSuffixes.length === 0 && !hasTanwin(facts);
    if (
      before !== undefined &&
      before.facts.wordClass === "harf" &&
      plainLemma(before.facts.stem.lemma) === "laA" &&
      (word.state === "manshub" || word.state === "mabni") &&
      bare &&
      !facts.prefixes.has("preposition") &&
      /a$/.test(facts.stem.ascii.replace(/[^a-zA-Z~`]+$/, ""))
    ) {
      word.role = "ism_inna";
      word.state = "mabni";
      word.mahal = "manshub";
      word.link = i - 1;
      word.relation = `Isim ${before.facts.text} nafiyah lil jinsi; mabni 'alal fath, menempati posisi nashab`;
      before.morphology = "harf_amil";
      before.relation = laJinsiDescription;
      return;
    }
    const lemma = plainLemma(facts.stem.lemma);
    if (word.state === "manshub" && (lemma === "yawom" || timeAdverbLemmas.has(lemma))) {
      word.role = "zharaf";
      // The verb of its own sentence a few words on (فَٱلْيَوْمَ نُنَجِّيكَ), else one the sentence leaves unsaid; a verb
      // right after a bare يَوْمَ is the sentence annexed to it (يَوْمَ يَأْتِ لَا تَكَلَّمُ نَفْسٌ).
      const annexed = !facts.prefixes.has("article") && words[i + 1]?.facts.wordClass === "fiil" ? 1 : 0;
      const verb = words.findIndex((w, k) => k > i + annexed && k <= i + annexed + 3 && w.facts.wordClass === "fiil");
      if (verb >= 0) {
        word.link = verb;
        word.relation = `Zharaf zaman yang manshub, bertaut dengan ${words[verb].facts.text}`;
        return;
      }
      word.link = undefined;
      word.hidden = true;
      if (!word.badges.includes("taqdir_hadzf")) word.badges.push("taqdir_hadzf");
      word.relation = "Zharaf zaman yang manshub; bertaut dengan fi'il yang dibuang (diperkirakan ٱذْكُرْ)";
    }
  });
}
