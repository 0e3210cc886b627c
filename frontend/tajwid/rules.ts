import type { TajwidMatch } from "./types";
import { kindBit, type ClusterTable } from "./clusterTable";
import { markBit as m, tanwinBits, vowelBits } from "./marks";
import { code as letter, letterSets, setBit } from "./letters";
import { isNameOfGod, testArticle, testNameOfGod } from "./nameAndArticle";
import { testDoubledNunMim, testMimSakin, testNunSakinTanwin } from "./nunAndMim";
import { testMaddah, testNaturalLengthening, testShortSilah } from "./lengthening";
import { emit, rules, Walk, wordSkeleton } from "./walk";

const akbarClause = " dengan penekanan tasydid (Qalqalah Akbar)";

/**
 * Letters written but never read: under the small rounded zero, the alif read only in pause,
 * and the waw that stands for an alif and carries it written small (ٱلصَّلَوٰةَ, ٱلزَّكَوٰةَ, ٱلرِّبَوٰا۟).
 */
function testUthmaniSigns(walk: Walk, i: number): void {
  const t = walk.table;
  if (t.carries(i, m.sifrMustadir)) emit(walk, i, rules.sifrMustadir, [i], walk.wordText);
  else if (t.carries(i, m.sifrMustathil)) emit(walk, i, rules.sifrMustathil, [i], walk.wordText);
  else if (
    t.code[i] === letter.waw &&
    t.carries(i, m.daggerAlef) &&
    !t.carries(i, vowelBits | m.sukun | m.shadda)
  ) {
    emit(walk, i, rules.wauRasm, [i], walk.wordText);
  }
}

/**
 * Qalqalah. At the end of the text the letter is read with sukun in pause, under dammatan or
 * kasratan too, and when written with no mark at all (فَٱرْغَب); only fathatan, read as an alif
 * in pause, keeps the letter vowelled, and a maddah marks a letter's name, not the letter.
 */
function testQalqalah(walk: Walk, i: number): void {
  const t = walk.table;
  if ((letterSets(t.code[i]) & setBit.qalqalah) === 0) return;
  const last = t.isLastInText(i);
  if (t.carries(i, m.sukun) || (last && !t.carries(i, vowelBits | m.sukun | m.shadda | m.maddah))) {
    emit(walk, i, last || t.is(i, kindBit.lastInWord) ? rules.qalqalahKubra : rules.qalqalahShughra, [i], walk.wordText);
  } else if (last && t.carries(i, vowelBits) && !t.carries(i, m.fathatan)) {
    const doubled = t.carries(i, m.shadda);
    walk.values.akbar = doubled ? akbarClause : "";
    emit(walk, i, doubled ? rules.qalqalahAkbarWaqaf : rules.qalqalahKubraWaqaf, [i], walk.wordText);
  }
}

const blankBits = kindBit.space | kindBit.waqfOnly | kindBit.bareTatweel;

/**
 * Every spelling of the name of God ends in a lam and a ha, or in the mim of ٱللَّهُمَّ after
 * them: most words need no skeleton.
 */
function endsLikeNameOfGod(table: ClusterTable, word: number): boolean {
  const { code } = table;
  let ha = table.wordEnd[word] - 1;
  if (code[ha] === letter.mim) ha -= 1;
  if (ha <= table.wordStart[word] || code[ha] !== letter.ha) return false;
  const lam = table.prevLetter[ha];
  return lam >= table.wordStart[word] && code[lam] === letter.lam;
}

/** Marks that send a cluster to the tests of the Uthmani signs and of the doubled letters. */
const signBits = m.sifrMustadir | m.sifrMustathil | m.daggerAlef;
const nunSakinBits = tanwinBits | m.smallHighNoon;

/**
 * Runs the rule tests over every cluster, in text order, and returns the matches in emission
 * order. Each test is called only for the letters and marks it looks at.
 */
export function detectTajwidMatches(table: ClusterTable): { matches: TajwidMatch[]; counts: Int32Array } {
  const walk = new Walk(table);
  const { count, code, marks, kind, word: wordOf, prevLetter, nextInWord } = table;
  for (let i = 0; i < count; i++) {
    if ((kind[i] & blankBits) !== 0) continue;
    const word = wordOf[i];
    if (word !== walk.word) {
      walk.word = word;
      walk.nameOfGod = endsLikeNameOfGod(table, word) && isNameOfGod(wordSkeleton(walk));
    }
    const cp = code[i];
    const bits = marks[i];
    const P = prevLetter[i];
    const J = nextInWord[i];

    if ((bits & signBits) !== 0) testUthmaniSigns(walk, i);
    if (walk.nameOfGod && walk.nameDoneWord !== word) testNameOfGod(walk);
    if (J >= 0 && code[J] === letter.lam) testArticle(walk, i, J);
    if ((bits & m.shadda) !== 0) testDoubledNunMim(walk, i, P);
    // A nun or mim with a vowel or shadda of its own starts none of the sakin rules.
    const unvowelled = (bits & (vowelBits | m.shadda)) === 0;
    if ((cp === letter.nun && unvowelled) || (bits & nunSakinBits) !== 0) testNunSakinTanwin(walk, i, J, P);
    if (cp === letter.mim) {
      if (unvowelled) testMimSakin(walk, i);
    } else if ((letterSets(cp) & setBit.qalqalah) !== 0) testQalqalah(walk, i);
    if ((bits & m.maddah) !== 0) {
      testMaddah(walk, i, P);
      continue;
    }
    if ((bits & (m.smallWaw | m.smallYeh)) !== 0) testShortSilah(walk, i);
    // A long letter lengthens without a vowel of its own; a sukun is asked about for Mad Lin.
    if (
      (bits & m.daggerAlef) !== 0 ||
      ((cp === letter.alif || cp === letter.waw || cp === letter.ya || cp === letter.alifMaqsura) &&
        ((bits & vowelBits) === 0 || (bits & m.sukun) !== 0))
    ) {
      testNaturalLengthening(walk, i, P);
    }
  }
  return { matches: walk.matches, counts: walk.counts };
}
