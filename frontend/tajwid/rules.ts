import type { LetterCluster, TajwidMatch } from "./types";
import { tajwidCategories } from "./categories";
import {
  isBlankCluster,
  isLastInText,
  isLastInWord,
  nextInWord,
  nextLetter,
  normalizeTajwidWord,
  prevLetter,
  wordClusters,
  wordText,
} from "./clusters";
import { markBit as m, markBits, smallWawMark, smallYehMark, tanwinBits, vowelBits } from "./marks";
import {
  alifLetter,
  alifMaqsuraLetter,
  alifWaslaLetter,
  baLetter,
  haLetter,
  halqLetters,
  hamzaLetters,
  idghamBilaLetters,
  idghamGhunnahLetters,
  ikhfaLetters,
  lamLetter,
  mimLetter,
  nunLetter,
  qalqalahLetters,
  wawLetter,
  yaLetter,
} from "./letters";
import { tajwidRules, type ExplanationFill, type TajwidRuleKey } from "./ruleTable";

/** Words spelt with an alif-lam that is not the article. */
const notArticleWords: ReadonlySet<string> = new Set(["الله", "الذي", "التي", "الذين"]);

const akbarClause = " dengan penekanan tasydid (Qalqalah Akbar)";

/** The state of one walk over the clusters. */
interface Walk {
  readonly clusters: readonly LetterCluster[];
  /** The `markBit` set of each cluster's marks. */
  readonly bits: Uint16Array;
  readonly matches: TajwidMatch[];
  readonly doneForName: Set<number>;
  readonly doneForArticle: Set<number>;
  /** Number, text and skeleton of the word of the visited cluster. */
  word: number;
  wordText: string;
  normalized: string;
}

/** Whether cluster `at` carries any of the marks in `bits` (−1, no cluster, carries none). */
function carries(walk: Walk, at: number, bits: number): boolean {
  return at >= 0 && (walk.bits[at] & bits) !== 0;
}

function emit(
  walk: Walk,
  at: number,
  key: TajwidRuleKey,
  clusterIndices: number[],
  snippetAr: string,
  fill?: Partial<ExplanationFill>,
): void {
  const rule = tajwidRules[key];
  const category = tajwidCategories[rule.category];
  walk.matches.push({
    ruleName: rule.ruleName,
    ruleNameAr: rule.ruleNameAr,
    category: rule.category,
    harakatCount: rule.harakatCount,
    explanation: rule.explain({
      letter: walk.clusters[at].base,
      word: walk.wordText,
      following: "",
      nextWord: "",
      pair: "",
      opener: "",
      akbar: "",
      ...fill,
    }),
    snippetAr,
    tokenIndex: walk.word,
    clusterIndices,
    kitabRef: rule.kitabRef,
    id: `tj-${walk.matches.length + 1}-${rule.category}`,
    colorHex: category.colorHex,
    isCoreHighlight: category.isCore,
  });
}

/** The word alone when the following letter stands in it, else the word and the following letter's word. */
function pairText(walk: Walk, following: number): string {
  const word = walk.clusters[following].tokenIndex;
  return word === walk.word ? walk.wordText : `${walk.wordText} ${wordText(walk.clusters, word)}`;
}

/** The first later cluster that is not a space, a waqf-only cluster or a tatweel (and, if asked, not silent). */
function nextWritten(walk: Walk, index: number, skipSilent: boolean): number {
  const { clusters } = walk;
  for (let j = index + 1; j < clusters.length; j++) {
    const c = clusters[j];
    if (c.isSpace || c.isWaqfOnly || c.isTatweel) continue;
    if (skipSilent && carries(walk, j, m.sifrMustadir)) continue;
    return j;
  }
  return -1;
}

/** A letter `base` with neither vowel nor shadda. */
function isBareLetter(walk: Walk, at: number, base: string): boolean {
  return at >= 0 && walk.clusters[at].base === base && !carries(walk, at, vowelBits | m.shadda);
}

/** A long letter, or the alif written after tanwin, that falls silent before a joining alif wasla. */
function isDroppedBeforeWasla(walk: Walk, at: number): boolean {
  const base = walk.clusters[at].base;
  return (
    (base === alifLetter || base === alifMaqsuraLetter || base === wawLetter || base === yaLetter) &&
    !carries(walk, at, vowelBits | m.sukun | m.shadda)
  );
}

/**
 * The lam of the name of God is thin after a kasra, also one carried by the letter
 * before a long letter that drops out on joining (فِى ٱللَّهِ), and after any tanwin,
 * whose joining nun takes a kasra.
 */
function isJalalahThin(walk: Walk, firstOfWord: number): boolean {
  let before = prevLetter(walk.clusters, firstOfWord);
  if (before >= 0 && isDroppedBeforeWasla(walk, before)) before = prevLetter(walk.clusters, before);
  return carries(walk, before, m.kasra | tanwinBits);
}

/**
 * A small waw or yeh that stands for a plain long letter (دَاوُۥدَ, يُحْىِۦ, إِبْرَٰهِۦمَ), not for the
 * silah of the pronoun ha, which is a ha ending its word. One followed by a vowel of its own
 * (ءَاتَىٰنِۦَ) is a consonant and is not counted here.
 */
function isSmallLongLetter(walk: Walk, at: number): boolean {
  const { base, marks } = walk.clusters[at];
  if (base === haLetter && isLastInWord(walk.clusters, at)) return false;
  let small = marks.indexOf(smallWawMark);
  if (small < 0) small = marks.indexOf(smallYehMark);
  if (small < 0) return false;
  for (let k = small + 1; k < marks.length; k++) {
    const code = marks.charCodeAt(k);
    if (code >= 0x064b && code <= 0x0651) return false;
  }
  return true;
}

/** Uthmani signs. */
function testUthmaniSigns(walk: Walk, i: number): void {
  if (carries(walk, i, m.sifrMustadir)) emit(walk, i, "sifrMustadir", [i], walk.wordText);
  else if (carries(walk, i, m.sifrMustathil)) emit(walk, i, "sifrMustathil", [i], walk.wordText);
}

/** The name of God, only as the bare word: with a conjunction written on, it is another word. */
function testNameOfGod(walk: Walk, i: number): void {
  const N = walk.normalized;
  if ((N !== "الله" && N !== "لله") || walk.doneForName.has(walk.word)) return;
  walk.doneForName.add(walk.word);
  const indices = wordClusters(walk.clusters, walk.word);
  const thin = N === "لله" || isJalalahThin(walk, indices[0]);
  emit(walk, i, thin ? "lamJalalahTarqiq" : "lamJalalahTafkhim", indices, walk.wordText);
}

/** The article's lam: clear before a moon letter, merged into a doubled sun letter. */
function testArticle(walk: Walk, i: number, J: number): void {
  const { clusters } = walk;
  const c = clusters[i];
  if ((c.base !== alifLetter && c.base !== alifWaslaLetter) || J < 0 || clusters[J].base !== lamLetter) return;
  if (walk.doneForArticle.has(walk.word)) return;
  const K = nextInWord(clusters, J);
  if (K < 0 || notArticleWords.has(walk.normalized)) return;
  const third = clusters[K];
  const snippet = c.text + clusters[J].text + third.text;
  if (carries(walk, J, m.sukun)) {
    walk.doneForArticle.add(walk.word);
    emit(walk, i, "alifLamQamariyyah", [i, J], snippet, { following: third.base });
  } else if (!carries(walk, J, vowelBits) && carries(walk, K, m.shadda)) {
    walk.doneForArticle.add(walk.word);
    emit(walk, i, "alifLamSyamsiyyah", [i, J, K], snippet, { following: third.base });
  }
}

/** Doubled nun and mim; none where the doubling is the idgham of a nun sakin, tanwin or mim sakin before it. */
function testDoubledNunMim(walk: Walk, i: number, P: number): void {
  const base = walk.clusters[i].base;
  if ((base !== nunLetter && base !== mimLetter) || !carries(walk, i, m.shadda)) return;
  const merged =
    isBareLetter(walk, P, nunLetter) ||
    carries(walk, P, tanwinBits) ||
    (base === mimLetter && isBareLetter(walk, P, mimLetter));
  if (!merged) emit(walk, i, base === nunLetter ? "ghunnahNun" : "ghunnahMim", [i], walk.wordText);
}

/** Nun sakin and tanwin, read across the written alif after a tanwin. */
function testNunSakinTanwin(walk: Walk, i: number, J: number): void {
  const { clusters } = walk;
  const nunSakin =
    clusters[i].base === nunLetter && !carries(walk, i, vowelBits | m.shadda | m.sifrMustadir);
  const tanwin = carries(walk, i, tanwinBits);
  if (!nunSakin && !tanwin) return;

  let carrier = i;
  if (
    tanwin &&
    J >= 0 &&
    (clusters[J].base === alifLetter || clusters[J].base === alifMaqsuraLetter) &&
    !carries(walk, J, vowelBits | m.shadda)
  ) {
    carrier = J;
    if (carries(walk, i, m.fathatan) && isLastInText(clusters, J)) {
      emit(walk, i, "madIwadh", [i, J], walk.wordText);
    }
  }
  const F = nextLetter(clusters, carrier);
  const highlight = carrier === i ? [i] : [i, carrier];

  if (carries(walk, i, m.smallMeem)) {
    if (F >= 0 && clusters[F].base === baLetter) {
      const pair = pairText(walk, F);
      emit(walk, i, "iqlabMarked", highlight, pair, { pair });
    } else {
      emit(walk, i, "iqlabMarkedWashal", highlight, walk.wordText);
    }
    return;
  }
  if (F < 0) return;
  // Before an alif wasla the nun takes a joining vowel: none of these rules apply.
  const R = nextWritten(walk, carrier, false);
  if (R >= 0 && clusters[R].base === alifWaslaLetter) return;

  const L = clusters[F].base;
  const sameWord = clusters[F].tokenIndex === walk.word;
  const pair = pairText(walk, F);
  const fill = { following: L, pair, opener: nunSakin ? "Nun sukun" : "Tanwin" };
  const withDoubled = carries(walk, F, m.shadda) ? [...highlight, F] : highlight;
  if (L === baLetter) emit(walk, i, "iqlab", highlight, pair, fill);
  else if (halqLetters.has(L)) emit(walk, i, "idzharHalqi", highlight, pair, fill);
  else if (idghamGhunnahLetters.has(L)) {
    if (sameWord) emit(walk, i, "idzharMuthlaq", highlight, walk.wordText, fill);
    else emit(walk, i, "idghamBighunnah", withDoubled, pair, fill);
  } else if (idghamBilaLetters.has(L) && !sameWord) emit(walk, i, "idghamBilaghunnah", withDoubled, pair, fill);
  else if (ikhfaLetters.has(L)) emit(walk, i, "ikhfaHaqiqi", highlight, pair, fill);
}

/** Mim sakin; idzhar needs a written sukun, ikhfa and idgham do not. */
function testMimSakin(walk: Walk, i: number): void {
  const { clusters } = walk;
  if (clusters[i].base !== mimLetter || carries(walk, i, vowelBits | m.shadda | m.sifrMustadir)) return;
  const F = nextLetter(clusters, i);
  if (F < 0) return;
  const following = clusters[F].base;
  const pair = pairText(walk, F);
  const fill = { following, pair };
  if (following === baLetter) emit(walk, i, "ikhfaSyafawi", [i], pair, fill);
  else if (following === mimLetter) {
    emit(walk, i, "idghamMimi", carries(walk, F, m.shadda) ? [i, F] : [i], pair, fill);
  } else if (carries(walk, i, m.sukun)) emit(walk, i, "idzharSyafawi", [i], pair, fill);
}

/**
 * Qalqalah. At the end of the text the letter is read with sukun in pause, under dammatan
 * or kasratan too; only fathatan, read as an alif in pause, keeps the letter vowelled.
 */
function testQalqalah(walk: Walk, i: number): void {
  const { clusters } = walk;
  if (!qalqalahLetters.has(clusters[i].base)) return;
  if (carries(walk, i, m.sukun)) {
    const strong = isLastInWord(clusters, i) || isLastInText(clusters, i);
    emit(walk, i, strong ? "qalqalahKubra" : "qalqalahShughra", [i], walk.wordText);
  } else if (carries(walk, i, vowelBits) && !carries(walk, i, m.fathatan) && isLastInText(clusters, i)) {
    const doubled = carries(walk, i, m.shadda);
    emit(walk, i, doubled ? "qalqalahAkbarWaqaf" : "qalqalahKubraWaqaf", [i], walk.wordText, {
      akbar: doubled ? akbarClause : "",
    });
  }
}

/** Maddah: exactly one of the long lengthenings. */
function testMaddah(walk: Walk, i: number, P: number): void {
  const { clusters } = walk;
  const F = nextLetter(clusters, i);
  const following = F >= 0 ? clusters[F].base : "";
  const sameWord = F >= 0 && clusters[F].tokenIndex === walk.word;
  if (sameWord && carries(walk, F, m.shadda)) {
    emit(walk, i, "madLazimKilmi", [i], walk.wordText, { following });
  } else if (!carries(walk, i, vowelBits) && !carries(walk, P, vowelBits)) {
    emit(walk, i, "madLazimHarfi", [i], walk.wordText);
  } else if (sameWord && hamzaLetters.has(following)) {
    emit(walk, i, "madWajibMuttashil", [i], walk.wordText, { following });
  } else if (F >= 0 && hamzaLetters.has(following)) {
    const nextWord = wordText(clusters, clusters[F].tokenIndex);
    const silah = carries(walk, i, m.smallWaw | m.smallYeh) && !isSmallLongLetter(walk, i);
    emit(walk, i, silah ? "madShilahThawilah" : "madJaizMunfashil", [i], `${walk.wordText} ${nextWord}`, {
      following,
      nextWord,
    });
  } else {
    emit(walk, i, "madFari", [i], walk.wordText);
  }
}

/** Short silah of the pronoun ha; a small waw or yeh standing for a plain long letter is a natural lengthening. */
function testShortSilah(walk: Walk, i: number): void {
  if (!carries(walk, i, m.smallWaw | m.smallYeh)) return;
  emit(walk, i, isSmallLongLetter(walk, i) ? "madThabii" : "madShilahQashirah", [i], walk.wordText);
}

/** Natural lengthening, lengthened further before the pause on the last letter; it drops out before an alif wasla. */
function testNaturalLengthening(walk: Walk, i: number, P: number): void {
  const { clusters } = walk;
  if (carries(walk, i, m.sukun)) return;
  const dagger = carries(walk, i, m.daggerAlef);
  let long = dagger;
  if (!long && !carries(walk, i, vowelBits | m.sifrMustadir)) {
    const base = clusters[i].base;
    if (base === alifLetter) long = !carries(walk, i, m.sifrMustathil) && carries(walk, P, m.fatha);
    else if (base === wawLetter) long = !carries(walk, i, m.shadda) && carries(walk, P, m.damma);
    else if (base === yaLetter || base === alifMaqsuraLetter) {
      long = !carries(walk, i, m.shadda) && carries(walk, P, m.kasra);
    }
  }
  if (!long) return;
  const R2 = nextWritten(walk, i, true);
  if (R2 >= 0 && clusters[R2].base === alifWaslaLetter) return;
  const F = nextLetter(clusters, i);
  const aridh = F >= 0 && clusters[F].tokenIndex === walk.word && isLastInText(clusters, F);
  emit(walk, i, aridh ? "madAridh" : "madThabii", dagger ? [i] : [P, i], walk.wordText);
}

/** Runs the rule tests over every cluster, in text order, and returns the matches in emission order. */
export function detectTajwidMatches(clusters: readonly LetterCluster[]): TajwidMatch[] {
  const bits = new Uint16Array(clusters.length);
  for (let i = 0; i < clusters.length; i++) bits[i] = markBits(clusters[i].marks);
  const walk: Walk = {
    clusters,
    bits,
    matches: [],
    doneForName: new Set(),
    doneForArticle: new Set(),
    word: 0,
    wordText: "",
    normalized: "",
  };

  for (let i = 0; i < clusters.length; i++) {
    const c = clusters[i];
    if (isBlankCluster(c)) continue;
    if (c.tokenIndex !== walk.word) {
      walk.word = c.tokenIndex;
      walk.wordText = wordText(clusters, walk.word);
      walk.normalized = normalizeTajwidWord(walk.wordText);
    }
    const P = prevLetter(clusters, i);
    const J = nextInWord(clusters, i);

    testUthmaniSigns(walk, i);
    testNameOfGod(walk, i);
    testArticle(walk, i, J);
    testDoubledNunMim(walk, i, P);
    testNunSakinTanwin(walk, i, J);
    testMimSakin(walk, i);
    testQalqalah(walk, i);
    if (carries(walk, i, m.maddah)) {
      testMaddah(walk, i, P);
      continue;
    }
    testShortSilah(walk, i);
    testNaturalLengthening(walk, i, P);
  }
  return walk.matches;
}
