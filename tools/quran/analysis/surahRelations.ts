import {
  buildSurahProfile,
  compareSurahProfiles,
  extractThemeWords,
  surahSimilarity,
  type SurahProfile,
} from "../../../frontend/quran/similarity/index";
import type {
  RelatedSurah,
  SearchWord,
  SurahFile,
  SurahIndexEntry,
  SurahRelationNode,
  TopRoot,
  TopTheme,
} from "../../../frontend/quran/types";

const relatedCount = 8;
const topRootCount = 12;
const topThemeCount = 15;

function isUsableRoot(root: string): boolean {
  return root !== "\u2014" && root.trim() !== "";
}

// The live comparison's own measure, so the ranking agrees with the percentages it shows.
function overallSimilarity(a: SurahProfile, b: SurahProfile): number {
  return surahSimilarity(a, b).overall;
}

/**
 * The keys most characteristic of each surah: log term weight times the inverse of the number
 * of surahs holding the key, ranked in first-occurrence order on ties, weights scaled to 0–1.
 */
function characteristicKeys(countsBySurah: readonly Map<string, number>[], limit: number): { key: string; weight: number; count: number }[][] {
  const holders = new Map<string, number>();
  for (const counts of countsBySurah) for (const key of counts.keys()) holders.set(key, (holders.get(key) ?? 0) + 1);
  const surahTotal = countsBySurah.length;
  return countsBySurah.map((counts) => {
    const scored = [...counts].map(([key, count]) => ({
      key,
      count,
      score: (1 + Math.log(count)) * Math.log(surahTotal / holders.get(key)!),
    }));
    scored.sort((a, b) => b.score - a.score);
    const top = scored.slice(0, limit);
    const best = top[0]?.score ?? 0;
    return top.map(({ key, count, score }) => ({ key, count, weight: best > 0 ? Math.round((score / best) * 1000) / 1000 : 0 }));
  });
}

function topRootsOf(file: SurahFile, ranked: readonly { key: string; weight: number; count: number }[]): TopRoot[] {
  // The sample word and its gloss come from the root's first word, as the live comparison takes them.
  const sample = new Map<string, { sampleArabic: string; gloss_id: string }>();
  for (const ayah of file.ayahs) {
    for (const token of ayah.tokens) {
      if (!sample.has(token.root)) sample.set(token.root, { sampleArabic: token.surface_text, gloss_id: token.gloss_id });
    }
  }
  return ranked.map(({ key, weight, count }) => ({ root: key, ...sample.get(key)!, weight, count }));
}

// "Fir'aun" splits into two theme words at its apostrophe; a learner also types it "firaun".
const apostropheInWord = /(\p{L})['\u2019](\p{L})/gu;
const searchWordsOfText = (text: string) => [
  ...extractThemeWords(text),
  ...extractThemeWords(text.replace(apostropheInWord, "$1$2")),
];

/**
 * The words a learner would search a surah by: the theme words of each ayah's translation
 * and of its words' glosses, each counted once per ayah that holds it.
 */
function searchWordsOf(file: SurahFile): SearchWord[] {
  const ayahCounts = new Map<string, number>();
  for (const ayah of file.ayahs) {
    const words = new Set(searchWordsOfText(ayah.translationDepag));
    for (const token of ayah.tokens) for (const word of searchWordsOfText(token.gloss_id)) words.add(word);
    for (const word of words) ayahCounts.set(word, (ayahCounts.get(word) ?? 0) + 1);
  }
  return [...ayahCounts];
}

/** The relations file: per surah its characteristic roots and themes and its most similar surahs. */
export function buildSurahRelations(index: readonly SurahIndexEntry[], files: readonly SurahFile[]): SurahRelationNode[] {
  // Each surah is profiled once; every pair is scored from the profiles, and only each
  // surah's closest few get the full comparison with shared words and the best ayah pair.
  const profiles = files.map((file) => buildSurahProfile(file.ayahs));
  const n = files.length;
  const overall: number[][] = Array.from({ length: n }, () => new Array<number>(n).fill(0));
  for (let a = 0; a < n; a++) {
    for (let b = a + 1; b < n; b++) {
      const score = overallSimilarity(profiles[a], profiles[b]);
      overall[a][b] = score;
      overall[b][a] = score;
    }
  }

  const rootCounts = files.map((file) => {
    const counts = new Map<string, number>();
    for (const ayah of file.ayahs) for (const t of ayah.tokens) if (isUsableRoot(t.root)) counts.set(t.root, (counts.get(t.root) ?? 0) + 1);
    return counts;
  });
  const themeCounts = files.map((file) => {
    const counts = new Map<string, number>();
    for (const ayah of file.ayahs) for (const word of extractThemeWords(ayah.translationDepag)) counts.set(word, (counts.get(word) ?? 0) + 1);
    return counts;
  });
  const rankedRoots = characteristicKeys(rootCounts, topRootCount);
  const rankedThemes = characteristicKeys(themeCounts, topThemeCount);

  return files.map((file, a): SurahRelationNode => {
    const entry = index[a];
    const others = [...Array(n).keys()].filter((b) => b !== a);
    others.sort((x, y) => overall[a][y] - overall[a][x]);
    const related = others.slice(0, relatedCount).map((b): RelatedSurah => {
      const other = index[b];
      const comparison = compareSurahProfiles(profiles[a], profiles[b]);
      const best = comparison.topVerseMatches[0];
      return {
        surahNumber: other.surahNumber,
        surahName: other.surahName,
        surahArabic: other.surahArabic,
        arti: other.arti,
        tempatTurun: other.tempatTurun,
        jumlahAyat: other.jumlahAyat,
        overallPct: comparison.overallPct,
        rootPct: comparison.rootPct,
        themePct: comparison.themePct,
        vorelPct: comparison.vorelPct,
        sharedRoots: comparison.sharedRoots.map(({ root, sampleArabic }) => ({ root, sampleArabic })),
        sharedThemes: [...comparison.sharedThemes],
        ...(best
          ? { bestPair: { ayahA: best.ayahA, ayahB: best.ayahB, textA: best.textA, textB: best.textB, trA: best.trA, trB: best.trB } }
          : {}),
      };
    });
    const topThemes: TopTheme[] = rankedThemes[a].map(({ key, weight, count }) => ({ word: key, weight, count }));
    return {
      surahNumber: entry.surahNumber,
      surahName: entry.surahName,
      surahArabic: entry.surahArabic,
      arti: entry.arti,
      topRoots: topRootsOf(file, rankedRoots[a]),
      topThemes,
      related,
      searchWords: searchWordsOf(file),
    };
  });
}
