import { stripHarakat } from "../../grammar/stripHarakat";
import type { SurahRelationNode, TopRoot } from "../types";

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

// A root's forms as the Arabic query is matched against them, worked out once per root for as
// long as the relations are held, instead of once per term of every search for every surah.
const arabicForms = new WeakMap<TopRoot, { readonly letters: string; readonly bareSample: string }>();
function arabicFormsOf(entry: TopRoot) {
  let forms = arabicForms.get(entry);
  if (!forms) {
    forms = { letters: entry.root.replaceAll("-", ""), bareSample: stripHarakat(entry.sampleArabic) };
    arabicForms.set(entry, forms);
  }
  return forms;
}

/** The surahs whose roots, theme words, name or meaning match the query, best first. */
export function searchRelationClusters(nodes: readonly SurahRelationNode[], query: string): ClusterSearchHit[] {
  const lowered = query.trim().toLowerCase();
  if (lowered === "") return [];
  // Arabic is matched without its marks against the whole query, so "رحم" finds "ر-ح-م".
  const strippedQuery = stripHarakat(lowered);
  // A query of bare marks leaves nothing to look for; an empty text would match every root.
  const arabicQueryUsable = strippedQuery.trim() !== "";
  const terms = lowered
    .split(/[\s,;]+/)
    .map((term) => term.trim())
    .filter((term) => term.length >= 2);
  if (terms.length === 0) return [];

  const hits: ClusterSearchHit[] = [];
  for (const node of nodes) {
    let score = 0;
    const matchedRoots: string[] = [];
    const matchedThemes: string[] = [];
    const name = node.surahName.toLowerCase();
    const meaning = node.arti.toLowerCase();
    for (const term of terms) {
      for (const entry of node.topRoots) {
        const matches =
          entry.root.includes(term) ||
          (arabicQueryUsable && arabicFormsOf(entry).letters.includes(strippedQuery)) ||
          entry.gloss_id.toLowerCase().includes(term) ||
          (arabicQueryUsable && arabicFormsOf(entry).bareSample.includes(strippedQuery));
        if (!matches) continue;
        score += (entry.weight ?? defaultRootWeight) * 100 + (entry.count ?? defaultRootCount) * 1.5;
        const label = `${entry.root} (${entry.sampleArabic})`;
        if (!matchedRoots.includes(label)) matchedRoots.push(label);
      }
      for (const theme of node.topThemes) {
        if (!theme.word.includes(term) && !term.includes(theme.word)) continue;
        score += theme.weight * 100 + theme.count * 1.2;
        if (!matchedThemes.includes(theme.word)) matchedThemes.push(theme.word);
      }
      if (name.includes(term) || meaning.includes(term)) score += nameMatchScore;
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
