import { isHarakatMarkCodePoint, isWaqfSignCodePoint, markBit, markBitOfCode } from "./marks";
import { code as letter } from "./letters";
import { isWhitespaceCodePoint } from "./clusters";

/** What a cluster is, one bit each, so a rule asks with one mask. */
export const kindBit = {
  space: 1 << 0,
  waqfOnly: 1 << 1,
  tatweel: 1 << 2,
  bareTatweel: 1 << 3,
  silent: 1 << 4,
  /** Neither blank nor silent. */
  letter: 1 << 5,
  alifWasla: 1 << 6,
  /** One of the six hamza letters, or a tatweel carrying the hamza mark (ـٔ). */
  hamza: 1 << 7,
  /** No letter of the same word follows (silent letters pass). */
  lastInWord: 1 << 8,
  /** The next cluster that is not a space, not waqf-only and not a tatweel is an alif wasla. */
  waslaWrittenNext: 1 << 9,
  /** The same, passing silent clusters too. */
  waslaSoundedNext: 1 << 10,
} as const;

const blankBits = kindBit.space | kindBit.waqfOnly | kindBit.bareTatweel;

// The characters of the Arabic block, made once: explanations name letters without cutting the text.
const arabicBlock = 0x0600;
const arabicLetters = Array.from({ length: 0x100 }, (_, k) => String.fromCharCode(arabicBlock + k));

/** Growable arrays reused by every analysis: one table lives only while one text is walked. */
class Scratch {
  offset = new Int32Array(1);
  code = new Int32Array(0);
  marks = new Uint32Array(0);
  word = new Int32Array(0);
  kind = new Uint16Array(0);
  nextLetter = new Int32Array(0);
  prevLetter = new Int32Array(0);
  nextInWord = new Int32Array(0);
  wordStart = new Int32Array(0);
  wordEnd = new Int32Array(0);
  words = 0;
  lastLetter = -1;

  /** Room for `n` clusters; a text has at most one per code unit. */
  reserve(n: number): void {
    if (n <= this.kind.length) return;
    const size = Math.max(n, this.kind.length * 2, 256);
    this.offset = new Int32Array(size + 1);
    this.code = new Int32Array(size);
    this.marks = new Uint32Array(size);
    this.word = new Int32Array(size);
    this.kind = new Uint16Array(size);
    this.nextLetter = new Int32Array(size);
    this.prevLetter = new Int32Array(size);
    this.nextInWord = new Int32Array(size);
    this.wordStart = new Int32Array(size + 1);
    this.wordEnd = new Int32Array(size + 1);
  }
}

const scratch = new Scratch();

/**
 * The clusters of one text, cut as `segmentLetterClusters` cuts them but held in parallel arrays,
 * with the neighbours and word bounds of each found in linear passes, so no rule walks the
 * clusters again: a text of any length and make-up costs time in proportion. Its arrays are
 * shared scratch space, valid until the next table is built.
 */
export class ClusterTable {
  readonly text: string;
  readonly count: number;
  /** Offset of each cluster in `text`; one more entry holds the text's length. */
  readonly offset: Int32Array;
  /** The code point of each cluster's base. */
  readonly code: Int32Array;
  /** The `markBit` set of each cluster's marks. */
  readonly marks: Uint32Array;
  /** The word number of each cluster, as `LetterCluster.tokenIndex`. */
  readonly word: Int32Array;
  /** The `kindBit` set of each cluster. */
  readonly kind: Uint16Array;
  /** The first later letter that is not alif wasla, or −1. */
  readonly nextLetter: Int32Array;
  /** The nearest earlier letter (alif wasla counts), or −1. */
  readonly prevLetter: Int32Array;
  /** The next cluster of the same word past waqf-only clusters and bare tatweels, or −1. */
  readonly nextInWord: Int32Array;
  /** Index of the text's last letter, −1 when it has none. */
  readonly lastLetter: number;
  /** Per word number: its first and one past its last cluster that is neither a space nor waqf-only. */
  readonly wordStart: Int32Array;
  readonly wordEnd: Int32Array;
  private readonly wordTexts: (string | undefined)[];

  constructor(text: string) {
    scratch.reserve(text.length);
    this.text = text;
    const n = cut(text);
    this.count = n;
    this.lastLetter = scratch.lastLetter;
    this.offset = scratch.offset;
    this.code = scratch.code;
    this.marks = scratch.marks;
    this.word = scratch.word;
    this.kind = scratch.kind;
    this.prevLetter = scratch.prevLetter;
    this.wordStart = scratch.wordStart;
    this.wordEnd = scratch.wordEnd;
    this.wordTexts = new Array<string | undefined>(scratch.words + 1);
    this.nextLetter = scratch.nextLetter;
    this.nextInWord = scratch.nextInWord;
    lookAhead(n);
  }

  /** Whether cluster `at` carries any of the marks in `bits` (−1, no cluster, carries none). */
  carries(at: number, bits: number): boolean {
    return at >= 0 && (this.marks[at] & bits) !== 0;
  }

  is(at: number, kinds: number): boolean {
    return at >= 0 && (this.kind[at] & kinds) !== 0;
  }

  isBlank(at: number): boolean {
    return (this.kind[at] & blankBits) !== 0;
  }

  isLastInText(at: number): boolean {
    return at >= this.lastLetter;
  }

  /** Where the cluster's marks begin: its base is one code point. */
  marksAt(at: number): number {
    return this.offset[at] + (this.code[at] > 0xffff ? 2 : 1);
  }

  /** The cluster's base character. */
  base(at: number): string {
    const cp = this.code[at];
    if (cp >= arabicBlock && cp < arabicBlock + 0x100) return arabicLetters[cp - arabicBlock];
    return this.text.slice(this.offset[at], this.marksAt(at));
  }

  /** The cluster's marks as written. */
  marksText(at: number): string {
    return this.text.slice(this.marksAt(at), this.offset[at + 1]);
  }

  /** The text of clusters `from` to `to`, both included. */
  textOf(from: number, to: number): string {
    return this.text.slice(this.offset[from], this.offset[to + 1]);
  }

  /** The word as written, bare tatweels and silent letters kept, spaces and pause signs left out. */
  wordText(word: number): string {
    if (word < 1 || word >= this.wordTexts.length || this.wordStart[word] < 0) return "";
    let text = this.wordTexts[word];
    if (text === undefined) {
      text = this.textOf(this.wordStart[word], this.wordEnd[word] - 1);
      this.wordTexts[word] = text;
    }
    return text;
  }
}

/** The letter a cluster stands for in an explanation: a hamza on a tatweel is shown as the hamza. */
export function shownLetter(table: ClusterTable, at: number): string {
  return table.code[at] === letter.tatweel && table.is(at, kindBit.hamza) ? "\u0621" : table.base(at);
}

/**
 * Forward over `text` in one pass, into the scratch: the cut, the kinds, the word bounds and the
 * earlier letter. Returns the number of clusters.
 */
function cut(text: string): number {
  const { offset, code, marks, word, kind, prevLetter, wordStart, wordEnd } = scratch;
  let n = 0;
  let words = 0;
  let wordOpen = false;
  let prev = -1;
  let at = 0;
  const length = text.length;
  while (at < length) {
    let cp = text.charCodeAt(at);
    if (cp >= 0xd800 && cp <= 0xdbff) cp = text.codePointAt(at) ?? cp;
    const baseEnd = at + (cp > 0xffff ? 2 : 1);
    offset[n] = at;
    code[n] = cp;
    prevLetter[n] = prev;
    // The Arabic block holds no whitespace: most bases skip the test.
    if ((cp < 0x0600 || cp > 0x06ff) && isWhitespaceCodePoint(cp)) {
      marks[n] = 0;
      word[n] = words > 1 ? words : 1;
      kind[n] = kindBit.space;
      wordOpen = false;
      n += 1;
      at = baseEnd;
      continue;
    }
    // Every mark lies in the basic plane, so marks are single code units.
    let end = baseEnd;
    let bits = 0;
    while (end < length) {
      const mark = text.charCodeAt(end);
      if (!isHarakatMarkCodePoint(mark)) break;
      bits |= markBitOfCode(mark);
      end += 1;
    }
    marks[n] = bits;
    let k = 0;
    if (end === baseEnd && isWaqfSignCodePoint(cp)) {
      // A waqf sign standing alone opens no word.
      k = kindBit.waqfOnly;
      word[n] = words > 1 ? words : 1;
    } else {
      if (!wordOpen) {
        words += 1;
        wordOpen = true;
        wordStart[words] = n;
      }
      word[n] = words;
      wordEnd[words] = n + 1;
      if (cp === letter.tatweel) {
        k = kindBit.tatweel;
        if (end === baseEnd) k |= kindBit.bareTatweel;
        else if ((bits & (markBit.hamzaAbove | markBit.hamzaBelow)) !== 0) k |= kindBit.hamza;
      } else if (cp >= 0x0621 && cp <= 0x0626) k = kindBit.hamza; // the six of `hamzaLetters`
      else if (cp === letter.alifWasla) k = kindBit.alifWasla;
      if ((bits & markBit.sifrMustadir) !== 0) k |= kindBit.silent;
      else if ((k & kindBit.bareTatweel) === 0) {
        k |= kindBit.letter;
        prev = n;
      }
    }
    kind[n] = k;
    n += 1;
    at = end;
  }
  offset[n] = at;
  scratch.words = words;
  scratch.lastLetter = prev;
  return n;
}

/**
 * Backward over the scratch's first `n` clusters: everything that looks ahead. What the rules ask
 * of the clusters ahead is kept in locals as the pass meets them.
 */
function lookAhead(n: number): void {
  const { kind, word, nextLetter, nextInWord } = scratch;
  let nextOne = -1;
  // The first later cluster that is neither waqf-only nor a bare tatweel, with its word (0 for a space).
  let inWord = -1;
  let inWordOf = 0;
  // The word of the first later such cluster that is not silent either (0 for a space or none).
  let voicedOf = 0;
  // Whether the first later cluster that is not a space, waqf-only or a tatweel is an alif wasla; the same passing silent ones.
  let writtenWasla = false;
  let soundedWasla = false;
  for (let i = n - 1; i >= 0; i--) {
    const w = word[i];
    nextLetter[i] = nextOne;
    nextInWord[i] = inWordOf === w ? inWord : -1;
    let k = kind[i];
    if (voicedOf !== w) k |= kindBit.lastInWord;
    if (writtenWasla) k |= kindBit.waslaWrittenNext;
    if (soundedWasla) k |= kindBit.waslaSoundedNext;
    kind[i] = k;

    if ((k & kindBit.letter) !== 0 && (k & kindBit.alifWasla) === 0) nextOne = i;
    if ((k & (kindBit.waqfOnly | kindBit.bareTatweel)) === 0) {
      const here = (k & kindBit.space) === 0 ? w : 0;
      inWord = i;
      inWordOf = here;
      if ((k & kindBit.silent) === 0) voicedOf = here;
    }
    if ((k & (kindBit.space | kindBit.waqfOnly | kindBit.tatweel)) === 0) {
      const wasla = (k & kindBit.alifWasla) !== 0;
      writtenWasla = wasla;
      if ((k & kindBit.silent) === 0) soundedWasla = wasla;
    }
  }
}
