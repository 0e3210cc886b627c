export { quranDataDir, quranDataSetting, missingQuranFileError } from "./dataDir";
export {
  parseNodeRanges,
  parseTextFabricFeature,
  readTextFabricFeature,
  type TextFabricFeature,
} from "./textFabric";
export { readQuranAyahs, type QuranAyahText } from "./ayahs";
