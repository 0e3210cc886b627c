import type { LetterCluster } from "./types";
import { isHarakatMarkCodePoint, isWaqfSignCodePoint, sifrMustadirMark } from "./marks";
import { alifLetter, alifWaslaLetter, tatweelLetter } from "./letters";

export function isWhitespaceCodePoint(cp: number): boolean {
  return (
    (cp >= 0x0009 && cp <= 0x000d) ||
    cp === 0x0020 ||
    cp === 0x00a0 ||
    cp === 0x1680 ||
    (cp >= 0x2000 && cp <= 0x200a) ||
    cp === 0x2028 ||
    cp === 0x2029 ||
    cp === 0x202f ||
    cp === 0x205f ||
    cp === 0x3000 ||
    cp === 0xfeff
  );
}

function isBareTatweel(cluster: LetterCluster): boolean {
  return cluster.isTatweel && cluster.marks === "";
}

/** A space, a waqf-only cluster or a bare tatweel: nothing to read. */
export function isBlankCluster(cluster: LetterCluster): boolean {
  return cluster.isSpace || cluster.isWaqfOnly || isBareTatweel(cluster);
}

/** Written in the Uthmani script but never read. */
export function isSilentCluster(cluster: LetterCluster): boolean {
  return cluster.marks.includes(sifrMustadirMark);
}

export function isLetterCluster(cluster: LetterCluster): boolean {
  return !isBlankCluster(cluster) && !isSilentCluster(cluster);
}

/**
 * Cuts a text into clusters of one base code point and the marks that follow it,
 * numbering words by the whitespace between them.
 */
export function segmentLetterClusters(text: string): LetterCluster[] {
  const clusters: LetterCluster[] = [];
  let word = 0;
  let inWord = false;
  let at = 0;
  while (at < text.length) {
    const cp = text.codePointAt(at)!;
    const baseEnd = at + (cp > 0xffff ? 2 : 1);
    const base = text.slice(at, baseEnd);
    if (isWhitespaceCodePoint(cp)) {
      clusters.push({
        text: base,
        base,
        marks: "",
        tokenIndex: Math.max(1, word),
        isSpace: true,
        isWaqfOnly: false,
        isTatweel: false,
      });
      inWord = false;
      at = baseEnd;
      continue;
    }
    // Every mark lies in the basic plane, so marks are single code units.
    let end = baseEnd;
    while (end < text.length && isHarakatMarkCodePoint(text.charCodeAt(end))) end++;
    const marks = text.slice(baseEnd, end);
    const isWaqfOnly = isWaqfSignCodePoint(cp) && marks === "";
    if (!inWord && !isWaqfOnly) {
      word += 1;
      inWord = true;
    }
    clusters.push({
      text: text.slice(at, end),
      base,
      marks,
      tokenIndex: Math.max(1, word),
      isSpace: false,
      isWaqfOnly,
      isTatweel: base === tatweelLetter,
    });
    at = end;
  }
  return clusters;
}

/** Removes marks and tatweel and writes alif wasla as alif, so words compare by skeleton. */
export function normalizeTajwidWord(word: string): string {
  let skeleton = "";
  for (let i = 0; i < word.length; i++) {
    const code = word.charCodeAt(i);
    if (isHarakatMarkCodePoint(code) || code === 0x0640) continue;
    skeleton += code === 0x0671 ? alifLetter : word[i];
  }
  return skeleton;
}

/** The first later letter, across words; alif wasla is passed over, as it is not read on joining. */
export function nextLetter(clusters: readonly LetterCluster[], index: number): number {
  for (let j = index + 1; j < clusters.length; j++) {
    const c = clusters[j];
    if (isLetterCluster(c) && c.base !== alifWaslaLetter) return j;
  }
  return -1;
}

/** The nearest earlier letter, across words (alif wasla counts). */
export function prevLetter(clusters: readonly LetterCluster[], index: number): number {
  for (let j = Math.min(index, clusters.length) - 1; j >= 0; j--) {
    if (isLetterCluster(clusters[j])) return j;
  }
  return -1;
}

/** The next cluster of the same word, silent ones and alif wasla included. */
export function nextInWord(clusters: readonly LetterCluster[], index: number): number {
  const here = clusters[index];
  if (here === undefined) return -1;
  for (let j = index + 1; j < clusters.length; j++) {
    const c = clusters[j];
    if (c.isSpace) return -1;
    if (c.isWaqfOnly || isBareTatweel(c)) continue;
    return c.tokenIndex === here.tokenIndex ? j : -1;
  }
  return -1;
}

/** No letter of the same word follows. */
export function isLastInWord(clusters: readonly LetterCluster[], index: number): boolean {
  const here = clusters[index];
  if (here === undefined) return true;
  for (let j = index + 1; j < clusters.length; j++) {
    const c = clusters[j];
    if (c.isSpace) return true;
    if (c.isWaqfOnly || isBareTatweel(c) || isSilentCluster(c)) continue;
    return c.tokenIndex !== here.tokenIndex;
  }
  return true;
}

/** No letter follows anywhere in the text. */
export function isLastInText(clusters: readonly LetterCluster[], index: number): boolean {
  for (let j = index + 1; j < clusters.length; j++) {
    if (isLetterCluster(clusters[j])) return false;
  }
  return true;
}

/** Index of the first cluster numbered `word` or higher; word numbers never decrease. */
function firstClusterOfWord(clusters: readonly LetterCluster[], word: number): number {
  let low = 0;
  let high = clusters.length;
  while (low < high) {
    const mid = (low + high) >>> 1;
    if (clusters[mid].tokenIndex < word) low = mid + 1;
    else high = mid;
  }
  return low;
}

/** The word's clusters, spaces and waqf-only clusters left out, ascending. */
export function wordClusters(clusters: readonly LetterCluster[], word: number): number[] {
  const indices: number[] = [];
  for (let j = firstClusterOfWord(clusters, word); j < clusters.length; j++) {
    const c = clusters[j];
    if (c.tokenIndex !== word) break;
    if (!c.isSpace && !c.isWaqfOnly) indices.push(j);
  }
  return indices;
}

/** The word as written: bare tatweels and silent letters kept, spaces and pause signs left out. */
export function wordText(clusters: readonly LetterCluster[], word: number): string {
  let text = "";
  for (let j = firstClusterOfWord(clusters, word); j < clusters.length; j++) {
    const c = clusters[j];
    if (c.tokenIndex !== word) break;
    if (!c.isSpace && !c.isWaqfOnly) text += c.text;
  }
  return text;
}
