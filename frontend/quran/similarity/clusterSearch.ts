import { stripHarakat } from "../../grammar/stripHarakat";
import type { SurahRelationNode, TopRoot } from "../types";
import { wordBreakPattern } from "./themeWords";

/** A surah whose precomputed relations match a theme or root query. */
export interface ClusterSearchHit {
  readonly node: SurahRelationNode;
  /** Rounded. */
  readonly score: number;
  /** Each as "{root} ({sampleArabic})". */
  readonly matchedRoots: readonly string[];
  readonly matchedThemes: readonly string[];
}

const hitLimit = 24;
const matchedRootLimit = 5;
const matchedThemeLimit = 6;
const nameMatchScore = 18;
const defaultRootWeight = 0.2;
const defaultRootCount = 1;
// A word of the surah outside its top themes: worth less than a top theme, more for every ayah holding it.
const searchWordScore = 10;

// Endings a translation leaves on a word ("tongkatmu", "kitab-Nya" cut to "kitab-"): a whole
// word is the word itself or the word without one of them, in each part between hyphens.
const clitics = ["mu", "ku", "nya"] as const;

/** The whole words a text is found by: its hyphen parts, each also without a clitic ending. */
function wordKeys(text: string): string[] {
  const keys: string[] = [];
  for (const part of text.toLowerCase().replace(wordBreakPattern, " ").split(/[\s\-\u2013\u2014]+/)) {
    if (part.length < 2) continue;
    keys.push(part);
    for (const clitic of clitics) {
      if (part.length > clitic.length + 2 && part.endsWith(clitic)) keys.push(part.slice(0, -clitic.length));
    }
  }
  return keys;
}

/** A node's searched texts, taken apart once per node for the life of the page. */
interface PreparedNode {
  readonly nameWords: ReadonlySet<string>;
  readonly glossWords: readonly ReadonlySet<string>[];
  readonly strippedSamples: readonly string[];
  readonly dashlessRoots: readonly string[];
  readonly themeWords: readonly ReadonlySet<string>[];
  /** Whole-word key → the words it stands for, with their ayah counts. */
  readonly searchWords: ReadonlyMap<string, readonly (readonly [string, number])[]>;
}

const preparedNodes = new WeakMap<SurahRelationNode, PreparedNode>();
// Surahs share root entries; each entry's sample word loses its marks once.
const bareSamples = new WeakMap<TopRoot, string>();
function bareSampleOf(entry: TopRoot): string {
  let bare = bareSamples.get(entry);
  if (bare === undefined) {
    bare = stripHarakat(entry.sampleArabic);
    bareSamples.set(entry, bare);
  }
  return bare;
}

function prepared(node: SurahRelationNode): PreparedNode {
  let ready = preparedNodes.get(node);
  if (!ready) {
    const searchWords = new Map<string, (readonly [string, number])[]>();
    for (const [word, count] of node.searchWords ?? []) {
      for (const key of new Set(wordKeys(word))) {
        const list = searchWords.get(key);
        if (list) list.push([word, count]);
        else searchWords.set(key, [[word, count]]);
      }
    }
    ready = {
      nameWords: new Set([...wordKeys(node.surahName), ...wordKeys(node.arti)]),
      glossWords: node.topRoots.map((entry) => new Set(wordKeys(entry.gloss_id))),
      strippedSamples: node.topRoots.map(bareSampleOf),
      dashlessRoots: node.topRoots.map((entry) => entry.root.replaceAll("-", "")),
      themeWords: node.topThemes.map((theme) => new Set(wordKeys(theme.word))),
      searchWords,
    };
    preparedNodes.set(node, ready);
  }
  return ready;
}

const rootLabel = (entry: TopRoot) => `${entry.root} (${entry.sampleArabic})`;
const addOnce = (list: string[], item: string) => {
  if (!list.includes(item)) list.push(item);
};

/**
 * The surahs whose roots, theme words, words, name or meaning match the query, best first.
 * Latin terms match whole words (so "nuh" never finds "pembunuh"); Arabic is matched
 * without its marks against the roots and their sample words.
 */
export function searchRelationClusters(nodes: readonly SurahRelationNode[], query: string): ClusterSearchHit[] {
  const lowered = query.trim().toLowerCase();
  if (lowered === "") return [];
  // Arabic is matched without its marks against the whole query, so "رحم" finds "ر-ح-م".
  const strippedQuery = stripHarakat(lowered);
  // A query of bare marks leaves nothing to look for; an empty text would match every root.
  const arabicQueryUsable = strippedQuery.trim() !== "";
  // "fir'aun" is looked for as the two words its translation splits it into.
  const terms = lowered
    .split(/[\s,;]+/)
    .flatMap((term) => term.replace(wordBreakPattern, " ").split(" "))
    .map((term) => term.trim())
    .filter((term) => term.length >= 2)
    // Cut as the theme words are: "surganya" looks for "surga".
    .map((term) => (term.length > 5 && /(nya|kah|lah)$/.test(term) ? term.slice(0, -3) : term));
  if (terms.length === 0) return [];

  const hits: ClusterSearchHit[] = [];
  for (const node of nodes) {
    const ready = prepared(node);
    let score = 0;
    const matchedRoots: string[] = [];
    const matchedThemes: string[] = [];
    for (const term of terms) {
      node.topRoots.forEach((entry, at) => {
        const matches =
          entry.root.includes(term) ||
          (arabicQueryUsable && ready.dashlessRoots[at].includes(strippedQuery)) ||
          ready.glossWords[at].has(term) ||
          (arabicQueryUsable && ready.strippedSamples[at].includes(strippedQuery));
        if (!matches) return;
        score += (entry.weight ?? defaultRootWeight) * 100 + (entry.count ?? defaultRootCount) * 1.5;
        addOnce(matchedRoots, rootLabel(entry));
      });
      let topThemeMatched = false;
      node.topThemes.forEach((theme, at) => {
        if (!ready.themeWords[at].has(term)) return;
        topThemeMatched = true;
        score += theme.weight * 100 + theme.count * 1.2;
        addOnce(matchedThemes, theme.word);
      });
      // Beyond its top themes a surah is found by every word of its translation and glosses.
      if (!topThemeMatched) {
        for (const [word, count] of ready.searchWords.get(term) ?? []) {
          score += searchWordScore * (1 + Math.log(count));
          addOnce(matchedThemes, word);
        }
      }
      if (ready.nameWords.has(term)) score += nameMatchScore;
    }
    if (score > 0) {
      hits.push({
        node,
        score: Math.round(score),
        matchedRoots: matchedRoots.slice(0, matchedRootLimit),
        matchedThemes: matchedThemes.slice(0, matchedThemeLimit),
      });
    }
  }
  // Hits are ranked by their rounded score, so nodes that round alike keep list order.
  return hits.sort((x, y) => y.score - x.score).slice(0, hitLimit);
}
