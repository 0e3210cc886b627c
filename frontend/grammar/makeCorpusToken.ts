import { resolveIrabSign } from "./resolveIrabSign";
import { stripHarakat } from "./stripHarakat";
import type {
  CorpusToken,
  Inflectability,
  IrabAnalysis,
  MorphologyTypeKey,
  StoredAnalysis,
  WordClass,
} from "./types";

// A field written as undefined was never stored, so it must not blank out the resolved one.
function definedFields<T extends object>(record: T): T {
  return Object.fromEntries(Object.entries(record).filter(([, value]) => value !== undefined)) as T;
}

/**
 * A compiled-in analysed word: the sign resolved from its category and stored
 * state, with every stored field laid over it field by field.
 */
export function makeCorpusToken(
  token_id: number,
  surface_text: string,
  root: string,
  wazan: string,
  gloss_id: string,
  pos: WordClass,
  morphology_type: MorphologyTypeKey,
  inflectable: Inflectability,
  stored: StoredAnalysis,
): CorpusToken {
  const resolved = resolveIrabSign(morphology_type, stored.state, stored.mahal_state);
  const { badges, ...fields } = stored;
  const irab: IrabAnalysis = { ...resolved, ...definedFields(fields), badges: badges ?? resolved.badges };
  return {
    token_id,
    surface_text,
    unvocalized: stripHarakat(surface_text),
    root,
    wazan,
    gloss_id,
    pos,
    morphology_type,
    inflectable,
    irab,
  };
}
