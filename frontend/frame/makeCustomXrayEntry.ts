import type { CorpusToken } from "../grammar/index";
import type { OpenCustomEntry } from "./userState";

/**
 * A new, unsaved entry for the user's own text, stamped with the given time. Without words yet
 * (`tokens` undefined), it waits for a long text's analysis to finish.
 */
export function makeCustomXrayEntry(
  title: string,
  arabicInput: string,
  tokens: readonly CorpusToken[] | undefined,
  now: Date,
): OpenCustomEntry {
  return {
    id: `custom-${now.getTime()}`,
    title,
    createdAt: now.toISOString(),
    arabicInput,
    corrections: [],
    tokens: tokens ?? [],
    ...(tokens ? {} : { analysing: true }),
  };
}
