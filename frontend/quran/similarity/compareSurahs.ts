import type { AnalysedAyah, BestVersePair } from "../types";
import { buildSurahProfile, type SurahProfile, type VerseProfile } from "./surahProfile";
import { denseCosine, sparseDot } from "./vectors";

/** A root both surahs use, with the sample word and gloss shown beside it. */
export interface SharedRoot {
  readonly root: string;
  readonly sampleArabic: string;
  readonly gloss_id: string;
}

/** Two similar ayahs, one of each surah. */
export interface VersePairMatch extends BestVersePair {
  /** Similarity in percent, 2–99. */
  readonly score: number;
  readonly matchedRoots: readonly string[];
  readonly matchedThemes: readonly string[];
}

/** How alike two surahs are, in percent, with what they share. */
export interface SurahComparison {
  /** 1–99. */
  readonly overallPct: number;
  /** 0–99. */
  readonly rootPct: number;
  /** 0–99. */
  readonly themePct: number;
  /** 0–99. */
  readonly vorelPct: number;
  readonly sharedRoots: readonly SharedRoot[];
  readonly sharedThemes: readonly string[];
  readonly topVerseMatches: readonly VersePairMatch[];
}

const rootShare = 0.52;
const themeShare = 0.36;
const vorelShare = 0.12;
const sharedLimit = 8;
const pairedAyahLimit = 120;
const pairLimit = 5;
const pairMatchLimit = 5;

/** The three similarities of two profiles and their weighted sum, before rounding. */
export function surahSimilarity(profileA: SurahProfile, profileB: SurahProfile) {
  const rootSim = sparseDot(profileA.rootVec, profileB.rootVec);
  const themeSim = sparseDot(profileA.themeVec, profileB.themeVec);
  const vorelSim = denseCosine(profileA.vorelVec, profileB.vorelVec);
  return { rootSim, themeSim, vorelSim, overall: rootShare * rootSim + themeShare * themeSim + vorelShare * vorelSim };
}

/** Percent rounded half up, capped at 99. */
function cappedPercent(similarity: number): number {
  return Math.min(99, Math.round(similarity * 100));
}

/** Keys of both maps in the first map's order, strongest product first; ties keep that order. */
function sharedKeys<K>(a: ReadonlyMap<K, number>, b: ReadonlyMap<K, number>): K[] {
  const shared: { key: K; score: number }[] = [];
  for (const [key, weight] of a) {
    const other = b.get(key);
    if (other !== undefined) shared.push({ key, score: weight * other });
  }
  return shared
    .sort((x, y) => y.score - x.score)
    .slice(0, sharedLimit)
    .map((entry) => entry.key);
}

/** Which of the paired ayahs hold each root and each theme word, by position. */
interface PairIndex {
  readonly roots: Map<string, number[]>;
  readonly themes: Map<string, number[]>;
}

function indexVerses(verses: readonly VerseProfile[]): PairIndex {
  const index: PairIndex = { roots: new Map(), themes: new Map() };
  const add = (map: Map<string, number[]>, key: string, at: number) => {
    const positions = map.get(key);
    if (positions) positions.push(at);
    else map.set(key, [at]);
  };
  verses.forEach((verse, at) => {
    for (const root of verse.vRoots) add(index.roots, root, at);
    for (const theme of verse.vThemes) add(index.themes, theme, at);
  });
  return index;
}

/** Adds 1 at the position of every ayah of the other side that shares one of `keys`. */
function tallyShared(keys: ReadonlySet<string>, holders: ReadonlyMap<string, readonly number[]>, tally: Uint32Array): void {
  for (const key of keys) {
    const positions = holders.get(key);
    if (positions) for (const at of positions) tally[at] += 1;
  }
}

function firstShared(first: ReadonlySet<string>, second: ReadonlySet<string>): string[] {
  const shared: string[] = [];
  for (const item of first) {
    if (shared.length === pairMatchLimit) break;
    if (second.has(item)) shared.push(item);
  }
  return shared;
}

function pairScore(a: VerseProfile, b: VerseProfile, roots: number, themes: number): number {
  const rootUnion = a.vRoots.size + b.vRoots.size - roots;
  const themeUnion = a.vThemes.size + b.vThemes.size - themes;
  const raw =
    0.6 * (rootUnion === 0 ? 0 : roots / rootUnion) +
    0.4 * (themeUnion === 0 ? 0 : themes / themeUnion) +
    0.02 * (roots + themes);
  return cappedPercent(raw);
}

/**
 * The best pairs among the first ayahs of each surah, A's ayahs outer, B's inner. The shared
 * counts come from an index of B's ayahs rather than a look-up per pair, and only the best few
 * are kept as they come, a later pair passing an earlier one only with a higher score: what a
 * stable sort of every pair would leave at the top.
 */
function topVersePairs(versesA: readonly VerseProfile[], versesB: readonly VerseProfile[]): VersePairMatch[] {
  const best: VersePairMatch[] = [];
  const pairedA = versesA.slice(0, pairedAyahLimit);
  const pairedB = versesB.slice(0, pairedAyahLimit);
  const indexB = indexVerses(pairedB);
  const rootTally = new Uint32Array(pairedB.length);
  const themeTally = new Uint32Array(pairedB.length);
  for (const a of pairedA) {
    rootTally.fill(0);
    themeTally.fill(0);
    tallyShared(a.vRoots, indexB.roots, rootTally);
    tallyShared(a.vThemes, indexB.themes, themeTally);
    for (let at = 0; at < pairedB.length; at += 1) {
      const b = pairedB[at];
      const roots = rootTally[at];
      const themes = themeTally[at];
      if (roots === 0 && themes === 0) continue;
      const score = pairScore(a, b, roots, themes);
      if (best.length === pairLimit && score <= best[pairLimit - 1].score) continue;
      let place = best.length;
      while (place > 0 && best[place - 1].score < score) place -= 1;
      best.splice(place, 0, {
        ayahA: a.ayah.ayahNumber,
        ayahB: b.ayah.ayahNumber,
        textA: a.ayah.arabicText,
        textB: b.ayah.arabicText,
        trA: a.ayah.translationDepag,
        trB: b.ayah.translationDepag,
        score,
        matchedRoots: firstShared(a.vRoots, b.vRoots),
        matchedThemes: firstShared(a.vThemes, b.vThemes),
      });
      if (best.length > pairLimit) best.pop();
    }
  }
  return best;
}

/** The comparison of two surahs already reduced to profiles, A's order leading. */
export function compareSurahProfiles(profileA: SurahProfile, profileB: SurahProfile): SurahComparison {
  const { rootSim, themeSim, vorelSim, overall } = surahSimilarity(profileA, profileB);

  const sharedRoots = sharedKeys(profileA.rootVec, profileB.rootVec).map((root): SharedRoot => {
    const meta = profileA.rootMeta.get(root) ?? profileB.rootMeta.get(root);
    return meta ? { root, sampleArabic: meta.sampleArabic, gloss_id: meta.gloss_id } : { root, sampleArabic: root, gloss_id: "" };
  });

  return {
    overallPct: Math.max(1, cappedPercent(overall)),
    rootPct: cappedPercent(rootSim),
    themePct: cappedPercent(themeSim),
    vorelPct: cappedPercent(vorelSim),
    sharedRoots,
    sharedThemes: sharedKeys(profileA.themeVec, profileB.themeVec),
    topVerseMatches: topVersePairs(profileA.verseData, profileB.verseData),
  };
}

/** How alike the ayahs of surah A are to those of surah B. */
export function compareSurahs(ayahsA: readonly AnalysedAyah[], ayahsB: readonly AnalysedAyah[]): SurahComparison {
  return compareSurahProfiles(buildSurahProfile(ayahsA), buildSurahProfile(ayahsB));
}
