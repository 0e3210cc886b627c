import { kindBit, shownLetter } from "./clusterTable";
import { markBit as m, tanwinBits, vowelBits } from "./marks";
import { code as letter } from "./letters";
import { emit, rules, wordSkeleton, type Walk } from "./walk";

/** Words spelt with an alif-lam that is not the article. */
const notArticleWords: ReadonlySet<string> = new Set(["الذي", "التي", "الذين"]);

/**
 * Skeletons of the name of God, bare or with the particles written onto it: وَٱللَّهُ, فَٱللَّهُ,
 * بِٱللَّهِ, أَبِٱللَّهِ, تَٱللَّهِ, وَتَٱللَّهِ, لِلَّهِ, وَلِلَّهِ, فَلِلَّهِ, ءَآللَّهُ and ٱللَّهُمَّ.
 */
const nameOfGodSkeleton = /^[أء]?[وف]?[بت]?(?:ال|ل)لهم?$/u;

export function isNameOfGod(normalized: string): boolean {
  return nameOfGodSkeleton.test(normalized);
}

/** A long letter, or the alif written after tanwin, that falls silent before a joining alif wasla. */
function isDroppedBeforeWasla(walk: Walk, at: number): boolean {
  const base = walk.table.code[at];
  return (
    (base === letter.alif || base === letter.alifMaqsura || base === letter.waw || base === letter.ya) &&
    !walk.table.carries(at, vowelBits | m.sukun | m.shadda)
  );
}

/**
 * The lam of the name of God is thin after a kasra: one written on a particle joined to it
 * (بِٱللَّهِ, لِلَّهِ), else the last vowel of the word before, also one carried by the letter before
 * a long letter that drops out on joining (فِى ٱللَّهِ), and any tanwin, whose joining nun takes a kasra.
 */
function isNameOfGodThin(walk: Walk, first: number, end: number): boolean {
  const t = walk.table;
  let ha = end - 1;
  while (ha >= first && t.code[ha] !== letter.ha) ha--;
  const lam = ha > first ? t.prevLetter[ha] : -1;
  if (lam >= first && t.code[lam] === letter.lam) {
    // Back past the article's unvowelled lam and its alif wasla to the vowel the name is joined to.
    let before = t.prevLetter[lam];
    while (
      before >= first &&
      (t.is(before, kindBit.alifWasla) ||
        (t.code[before] === letter.lam && !t.carries(before, vowelBits | m.shadda)))
    ) {
      before = t.prevLetter[before];
    }
    if (before >= first) return t.carries(before, m.kasra);
  }
  let wordBefore = t.prevLetter[first];
  if (wordBefore >= 0 && isDroppedBeforeWasla(walk, wordBefore)) wordBefore = t.prevLetter[wordBefore];
  return t.carries(wordBefore, m.kasra | tanwinBits);
}

/** The name of God, once per word, coloured over the whole word. */
export function testNameOfGod(walk: Walk): void {
  walk.nameDoneWord = walk.word;
  const t = walk.table;
  const first = t.wordStart[walk.word];
  const end = t.wordEnd[walk.word];
  const indices: number[] = [];
  for (let j = first; j < end; j++) indices.push(j);
  const thin = isNameOfGodThin(walk, first, end);
  emit(walk, first, thin ? rules.lamJalalahTarqiq : rules.lamJalalahTafkhim, indices, walk.wordText);
}

/** A lam with a vowel that opens its word, or follows a wa or fa that does: the preposition or the lam of emphasis. */
function isPrefixLam(walk: Walk, i: number): boolean {
  const t = walk.table;
  if (t.code[i] !== letter.lam || !t.carries(i, m.kasra | m.fatha)) return false;
  const start = t.wordStart[walk.word];
  if (i === start) return true;
  const prefix = t.code[start];
  return i === start + 1 && (prefix === letter.waw || prefix === letter.fa) && t.carries(start, m.fatha);
}

/**
 * The article's lam: clear before a moon letter, merged into a doubled sun letter. After لِـ or لَـ
 * the article's alif is not written (لِلنَّاسِ): the lam alone is coloured.
 */
export function testArticle(walk: Walk, i: number, J: number): void {
  const t = walk.table;
  if (J < 0 || walk.articleDoneWord === walk.word || t.code[J] !== letter.lam) return;
  const base = t.code[i];
  const afterAlif = base === letter.alif || base === letter.alifWasla;
  if (!afterAlif && !isPrefixLam(walk, i)) return;
  const K = t.nextInWord[J];
  if (K < 0 || walk.nameOfGod) return;
  const moon = t.carries(J, m.sukun);
  if (!moon && (t.carries(J, vowelBits) || !t.carries(K, m.shadda))) return;
  // Those words have ذ or ت after the lam; no other word needs its skeleton.
  if ((t.code[K] === 0x0630 || t.code[K] === 0x062a) && notArticleWords.has(wordSkeleton(walk))) return;
  walk.articleDoneWord = walk.word;
  // The three clusters, most often side by side in the text.
  const snippet = K === i + 2 ? t.textOf(i, K) : t.textOf(i, i) + t.textOf(J, J) + t.textOf(K, K);
  walk.values.following = shownLetter(t, K);
  if (moon) emit(walk, i, rules.alifLamQamariyyah, afterAlif ? [i, J] : [J], snippet);
  else emit(walk, i, rules.alifLamSyamsiyyah, afterAlif ? [i, J, K] : [J, K], snippet);
}
