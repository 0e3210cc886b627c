import type { QuranWordAyah } from "../quranWords";
import { placeClauses } from "./amilGovernors";
import { markCalledLord, markElidedVocatives } from "./elidedVocatives";
import { settleUndeterminedRoles } from "./undeterminedRoles";
import { applyRoleReadings, loadRoleReadings, withReadTenses } from "./roleReadings";
import { relinkConjuncts, relinkListItems, relinkSecondNaats, sentenceOpeningConjuncts, settleHiddenConjuncts } from "./followerLinks";
import { applyTreebank } from "./applyTreebank";
import { linkZharafs } from "./zharafLinks";
import { attributeLemmas, markSecondKhabars } from "./secondKhabars";
import { analyseAyahGrammar, emptyCarry, type AnalysedWord, type AyahCarry } from "./ayahGrammar";
import { correctCases, endingEvidence, loadStateCorrections, placedFindings, reviewStates, type StateFinding } from "./caseReview";
import { followerRoles, positionRoleName, rolePosition, undeterminedRoles } from "./positionRoles";
import type { TreebankAyah } from "./treebankReading";
import { treebankRole } from "./treebankRoles";
import { buildDiptoteLexicon, wordCategory } from "./wordCategory";
import { withRedundantMa, wordFacts, type WordFacts } from "./wordFacts";

export interface AnalysedAyahWords {
  readonly surah: number;
  readonly ayah: number;
  readonly words: readonly AnalysedWord[];
  /** The treebank's reading, where it covers the ayah. */
  readonly reading?: TreebankAyah;
}

/** How far the role rules agree with the treebank where it covers the text, counted before it is laid over them. */
export interface RoleAgreement {
  /** Nouns the treebank gives a role, and how many of them the rules name the same. */
  readonly nouns: number;
  readonly nounsAgreeing: number;
  /** Every word the treebank covers (verbs and particles take their role from their own form). */
  readonly words: number;
  readonly wordsAgreeing: number;
}

export interface QuranAnalysis {
  readonly ayahs: AnalysedAyahWords[];
  readonly agreement: RoleAgreement;
  /** Words left with the general name of their state. */
  readonly undetermined: number;
  readonly stateFindings: StateFinding[];
}

/**
 * Every ayah's words analysed, surah by surah, each ayah seeing how the one before it ended.
 * The rules analyse every ayah; where the treebank covers one, its reading then takes over.
 */
export function analyseQuran(ayahs: readonly QuranWordAyah[], treebank: ReadonlyMap<string, TreebankAyah>): QuranAnalysis {
  const roleReadings = loadRoleReadings();
  const facts: WordFacts[][] = ayahs.map((ayah) => withReadTenses(withRedundantMa(ayah.words.map(wordFacts)), ayah.surah, ayah.ayah, roleReadings));
  const diptotes = buildDiptoteLexicon(facts.flat());
  const attributes = attributeLemmas(facts.flat());
  const result: AnalysedAyahWords[] = [];
  const agreement = { nouns: 0, nounsAgreeing: 0, words: 0, wordsAgreeing: 0 };
  const stateFindings: StateFinding[] = [];
  let undetermined = 0;
  let carry: AyahCarry = emptyCarry;
  const corrections = loadStateCorrections();
  ayahs.forEach((ayah, k) => {
    if (ayah.ayah === 1) carry = emptyCarry;
    const corrected = correctCases(facts[k], facts[k].map((f) => wordCategory(f, diptotes)), ayah.surah, ayah.ayah, corrections);
    stateFindings.push(...corrected.findings);
    const categories = corrected.words.map((f) => wordCategory(f, diptotes));
    const analysed = analyseAyahGrammar(corrected.words, categories, carry);
    carry = analysed.carry;
    const reading = treebank.get(`${ayah.surah}:${ayah.ayah}`);
    if (reading !== undefined) {
      countAgreement(analysed.words, reading, agreement);
      applyTreebank(analysed.words, reading);
      // A state the rules took from a matbu' holds only where the treebank reads the word as a follower too.
      for (const word of analysed.words) {
        if (word.restated && !followerRoles.has(word.role)) {
          word.state = word.restated.stored;
          word.restated = undefined;
        }
      }
    }
    if (reading !== undefined) stateFindings.push(...statesFromRoles(analysed.words, ayah.surah, ayah.ayah));
    if (reading === undefined) markElidedVocatives(analysed.words);
    markCalledLord(analysed.words);
    const statesBefore = analysed.words.map((w) => w.state);
    for (const k of sentenceOpeningConjuncts(analysed.words)) {
      const word = analysed.words[k];
      if (word.state !== statesBefore[k]) {
        const reason = `mubtada' yang membuka kalimat baru, khabarnya ${analysed.words[k + 1].facts.text}; akhir katanya tidak menampakkan harakat`;
        stateFindings.push({ location: `${ayah.surah}:${ayah.ayah}:${k + 1}`, text: word.facts.text, stored: statesBefore[k], state: word.state, reason, changed: true });
      }
    }
    const statesUnsettled = analysed.words.map((w) => w.state);
    const before = result.at(-1);
    settleUndeterminedRoles(analysed.words, before?.surah === ayah.surah ? before.words : []);
    applyRoleReadings(analysed.words, ayah.surah, ayah.ayah, roleReadings);
    if (reading === undefined) {
      linkZharafs(analysed.words);
      markSecondKhabars(analysed.words, attributes);
      relinkSecondNaats(analysed.words);
    }
    analysed.words.forEach((word, k) => {
      if (word.state === statesUnsettled[k]) return;
      stateFindings.push({ location: `${ayah.surah}:${ayah.ayah}:${k + 1}`, text: word.facts.text, stored: statesUnsettled[k], state: word.state, reason: word.relation, changed: true });
      statesBefore[k] = word.state;
    });
    for (const k of [...relinkConjuncts(analysed.words), ...relinkListItems(analysed.words)]) {
      const word = analysed.words[k];
      if (word.state !== statesBefore[k]) {
        const reason = `ma'thuf pada ${analysed.words[word.link!].facts.text}, sebagaimana kata yang di-'athaf-kan sesudahnya; akhir katanya tidak menampakkan harakat`;
        stateFindings.push({ location: `${ayah.surah}:${ayah.ayah}:${k + 1}`, text: word.facts.text, stored: statesBefore[k], state: word.state, reason, changed: true });
      }
    }
    if (reading === undefined) {
      for (const k of settleHiddenConjuncts(analysed.words)) {
        const word = analysed.words[k];
        const reason = `ma'thuf pada ${analysed.words[word.link!].facts.text}; akhir katanya tidak menampakkan harakat`;
        stateFindings.push({ location: `${ayah.surah}:${ayah.ayah}:${k + 1}`, text: word.facts.text, stored: statesBefore[k], state: word.state, reason, changed: true });
      }
    }
    placeClauses(analysed.words, reading);
    stateFindings.push(...placedFindings(corrected.placed, analysed.words, ayah.surah, ayah.ayah));
    analysed.words.forEach((word, i) => {
      if (word.restated) {
        const { stored, reason } = word.restated;
        stateFindings.push({ location: `${ayah.surah}:${ayah.ayah}:${i + 1}`, text: word.facts.text, stored, state: word.state, reason, changed: true });
      }
    });
    stateFindings.push(...reviewStates(analysed.words, ayah.surah, ayah.ayah));
    for (const finding of corrected.findings) if (!finding.changed) analysed.words[Number(finding.location.split(":")[2]) - 1].doubtful = true;
    for (const word of analysed.words) if (undeterminedRoles.has(word.role)) undetermined += 1;
    result.push({ surah: ayah.surah, ayah: ayah.ayah, words: analysed.words, reading });
  });
  return { ayahs: result, agreement, undetermined, stateFindings };
}

function countAgreement(words: readonly AnalysedWord[], reading: TreebankAyah, agreement: { nouns: number; nounsAgreeing: number; words: number; wordsAgreeing: number }): void {
  words.forEach((word, i) => {
    const tb = reading[i];
    if (tb === undefined) return;
    if (word.facts.wordClass !== "ism") {
      agreement.words += 1;
      agreement.wordsAgreeing += 1;
      return;
    }
    const role = treebankRole(tb, word.facts, (head) => (head.kind === "word" ? words[head.index].facts : undefined));
    if (role === undefined) return;
    agreement.words += 1;
    agreement.nouns += 1;
    if (role === word.role) {
      agreement.wordsAgreeing += 1;
      agreement.nounsAgreeing += 1;
    }
  });
}

/**
 * Where the treebank gives a noun a role whose place the corpus's case contradicts and the written
 * ending allows the role's state (a sound feminine plural's kasrah in nashab, a diptote's fathah), the
 * role's state stands: خَلَقَ ٱلسَّمَٰوَٰتِ is manshub.
 */
function statesFromRoles(words: AnalysedWord[], surah: number, ayah: number): StateFinding[] {
  const findings: StateFinding[] = [];
  words.forEach((word, i) => {
    if (word.source !== "treebank" || word.facts.wordClass !== "ism" || word.state === "mabni" || followerRoles.has(word.role)) return;
    const place = rolePosition(word.role);
    if (place === undefined || place === "majzum" || place === word.state) return;
    const evidence = endingEvidence(word.facts, word.morphology);
    if (evidence === undefined || !evidence.states.includes(place)) return;
    findings.push({ location: `${surah}:${ayah}:${i + 1}`, text: word.facts.text, stored: word.state, state: place, reason: `${positionRoleName(word.role).label} menurut treebank; tanda akhirnya (${evidence.sign}) sesuai dengan keadaan itu`, changed: true });
    word.state = place;
  });
  return findings;
}
