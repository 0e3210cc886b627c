import type { CorpusToken } from "../grammar/index";
import type { CustomXrayEntry } from "./userState";

/** A new, unsaved entry for the user's own text, stamped with the given time. */
export function makeCustomXrayEntry(
  title: string,
  arabicInput: string,
  tokens: readonly CorpusToken[],
  now: Date,
): CustomXrayEntry {
  return { id: `custom-${now.getTime()}`, title, createdAt: now.toISOString(), arabicInput, tokens };
}
