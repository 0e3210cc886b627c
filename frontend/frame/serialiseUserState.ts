import { nestsWithin } from "./jsonNesting";
import { defaultUserState, type UserState } from "./userState";

export interface SerialisedUserState {
  readonly text: string;
  /** Fields the page does not know that could not be written (nested too deeply, say). */
  readonly dropped: readonly string[];
}

// Verdicts on the values of unknown fields; they ride along unchanged from save to save.
const writable = new WeakMap<object, boolean>();

function canWrite(value: unknown): boolean {
  if (typeof value !== "object" || value === null) {
    return typeof value !== "bigint";
  }
  let verdict = writable.get(value);
  if (verdict === undefined) {
    verdict = nestsWithin(value);
    if (verdict) {
      try {
        JSON.stringify(value);
      } catch {
        verdict = false;
      }
    }
    writable.set(value, verdict);
  }
  return verdict;
}

/**
 * The JSON text of the state. Fields the page does not know are carried along only while they
 * can be written, so a stored oddity never stops every later save; a known field that cannot be
 * written makes this throw.
 */
export function serialiseUserState(state: UserState): SerialisedUserState {
  // No prototype, so a stored "__proto__" field stays a field.
  const kept: Record<string, unknown> = Object.create(null);
  const dropped: string[] = [];
  for (const [name, value] of Object.entries(state)) {
    if (!Object.hasOwn(defaultUserState, name) && !canWrite(value)) {
      dropped.push(name);
      continue;
    }
    kept[name] = value;
  }
  return { text: JSON.stringify(dropped.length > 0 ? kept : state), dropped };
}
