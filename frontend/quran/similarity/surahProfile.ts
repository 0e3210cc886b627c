import type { AnalysedAyah } from "../types";
import { extractThemeWords } from "./themeWords";
import { logNormalizeCounts } from "./vectors";

/** One ayah with the roots and theme words it holds, each set in order of first occurrence. */
export interface VerseProfile {
  readonly ayah: AnalysedAyah;
  readonly vRoots: ReadonlySet<string>;
  readonly vThemes: ReadonlySet<string>;
}

/** A surah reduced to what the comparison of two surahs needs. */
export interface SurahProfile {
  /** Root → weight of its token count; keys in order of first occurrence. */
  readonly rootVec: ReadonlyMap<string, number>;
  /** Theme word → weight of the number of ayahs holding it; keys in order of first occurrence. */
  readonly themeVec: ReadonlyMap<string, number>;
  /** Shares of the words that are marfu, manshub, majrur, majzum, mabni, ism, fiil, harf. */
  readonly vorelVec: readonly number[];
  /** The surface text and gloss of each root's first glossed word. */
  readonly rootMeta: ReadonlyMap<string, { readonly sampleArabic: string; readonly gloss_id: string }>;
  readonly verseData: readonly VerseProfile[];
}

// Slots of the grammar profile: the five states, then the three word classes.
const stateSlot: ReadonlyMap<string, number> = new Map([
  ["marfu", 0],
  ["manshub", 1],
  ["majrur", 2],
  ["majzum", 3],
  ["mabni", 4],
]);
const posSlot: ReadonlyMap<string, number> = new Map([
  ["ism", 5],
  ["fiil", 6],
  ["harf", 7],
]);

// The data writes "—" or nothing for a word without a root.
function isUsableRoot(root: unknown): root is string {
  return typeof root === "string" && root !== "—" && root.trim() !== "";
}

function isUsableGloss(gloss: unknown): gloss is string {
  return typeof gloss === "string" && gloss !== "" && gloss !== "-";
}

/** The roots, theme words and grammar proportions of a surah's ayahs. */
export function buildSurahProfile(ayahs: readonly AnalysedAyah[]): SurahProfile {
  const rootCounts = new Map<string, number>();
  const themeCounts = new Map<string, number>();
  const rootMeta = new Map<string, { sampleArabic: string; gloss_id: string }>();
  const grammarCounts = [0, 0, 0, 0, 0, 0, 0, 0];
  let wordTotal = 0;
  const verseData: VerseProfile[] = [];

  for (const ayah of ayahs) {
    // A theme counts the ayahs it occurs in, not its occurrences.
    const vThemes = new Set(extractThemeWords(ayah.translationDepag));
    for (const theme of vThemes) themeCounts.set(theme, (themeCounts.get(theme) ?? 0) + 1);

    const vRoots = new Set<string>();
    for (const token of ayah.tokens) {
      wordTotal += 1;
      const root = token.root;
      if (isUsableRoot(root)) {
        rootCounts.set(root, (rootCounts.get(root) ?? 0) + 1);
        vRoots.add(root);
        if (!rootMeta.has(root) && isUsableGloss(token.gloss_id)) {
          rootMeta.set(root, { sampleArabic: token.surface_text, gloss_id: token.gloss_id });
        }
      }
      const state = stateSlot.get(token.irab?.state);
      if (state !== undefined) grammarCounts[state] += 1;
      const pos = posSlot.get(token.pos);
      if (pos !== undefined) grammarCounts[pos] += 1;
    }
    verseData.push({ ayah, vRoots, vThemes });
  }

  const divisor = wordTotal === 0 ? 1 : wordTotal;
  return {
    rootVec: logNormalizeCounts(rootCounts),
    themeVec: logNormalizeCounts(themeCounts),
    vorelVec: grammarCounts.map((count) => count / divisor),
    rootMeta,
    verseData,
  };
}
