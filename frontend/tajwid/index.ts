export type {
  KitabRef,
  LetterCluster,
  TajwidAnalysis,
  TajwidCategory,
  TajwidCategoryId,
  TajwidMatch,
  TajwidOptions,
  TajwidSegment,
} from "./types";
export { tajwidCategories } from "./categories";
export {
  containsMark,
  daggerAlefMark,
  dammaMark,
  dammatanMark,
  fathaMark,
  fathatanMark,
  harakatMarkPattern,
  hasTanwin,
  hasVowel,
  kasraMark,
  kasratanMark,
  maddahMark,
  shaddaMark,
  sifrMustadirMark,
  sifrMustathilMark,
  smallMeemMark,
  smallWawMark,
  smallYehMark,
  sukunMark,
  vowelMarks,
  waqfSignPattern,
} from "./marks";
export {
  halqLetters,
  hamzaLetters,
  idghamBilaLetters,
  idghamGhunnahLetters,
  ikhfaLetters,
  qalqalahLetters,
} from "./letters";
export {
  isLastInText,
  isLastInWord,
  nextInWord,
  nextLetter,
  normalizeTajwidWord,
  prevLetter,
  segmentLetterClusters,
  wordClusters,
  wordText,
} from "./clusters";
export { analyseTajwid } from "./analyse";
