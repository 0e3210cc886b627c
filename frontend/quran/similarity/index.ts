export { extractThemeWords, themeStopWords } from "./themeWords";
export { denseCosine, logNormalizeCounts, sparseDot } from "./vectors";
export { buildSurahProfile, type SurahProfile, type VerseProfile } from "./surahProfile";
export {
  compareSurahProfiles,
  surahSimilarity,
  compareSurahs,
  type SharedRoot,
  type SurahComparison,
  type VersePairMatch,
} from "./compareSurahs";
export { searchRelationClusters, type ClusterSearchHit } from "./clusterSearch";
export { themeQueryPresets, type ThemeQueryPreset } from "./themeQueryPresets";
