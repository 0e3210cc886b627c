export type {
  BadgeId,
  CorpusLevel,
  CorpusSentence,
  CorpusToken,
  Inflectability,
  IrabAnalysis,
  IrabSign,
  IrabStateId,
  Manifestation,
  MorphologyTypeKey,
  SignType,
  SourceType,
  StoredAnalysis,
  SyntaxTreeNode,
  WordClass,
} from "./types";
export { irabStates, type IrabState } from "./states";
export { morphologyTypes, type MorphologyType } from "./morphologyTypes";
export { specialCaseNotes, type SpecialCaseNote } from "./specialCaseNotes";
export { stripHarakat } from "./stripHarakat";
export { foldForSearch, searchNeedle } from "./searchFold";
export { alfiyahAuthor, alfiyahCommentator, alfiyahVerseRef } from "./classicalSources";
export { resolveIrabSign } from "./resolveIrabSign";
export { makeCorpusToken } from "./makeCorpusToken";
export { syntacticRoles, type SyntacticRole } from "./syntacticRoles";
export { signTypeLabel } from "./signTypeLabel";
export { specialCaseNoteFor } from "./specialCaseNoteFor";
export { morphologyOptionsFor, type MorphologyOption } from "./morphologyOptionsFor";
export { grammarCorpus } from "./grammarCorpus";
export { ownEntry } from "./ownEntry";
export {
  lookupIrabState,
  lookupMorphologyType,
  lookupSpecialCaseNote,
  lookupSyntacticRole,
  unknownIrabState,
  unknownMorphologyType,
  unknownSpecialCaseNote,
  unknownSyntacticRole,
} from "./tableLookups";
