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

// The text of each own text, worked out once per entry: entries are values, and with thousands of
// them writing the whole list again at every change took most of a save.
const entryTexts = new WeakMap<object, string>();

function listText(list: readonly unknown[]): string {
  const parts = list.map((item) => {
    if (typeof item !== "object" || item === null) return JSON.stringify(item) ?? "null";
    let text = entryTexts.get(item);
    if (text === undefined) {
      text = JSON.stringify(item) ?? "null";
      entryTexts.set(item, text);
    }
    return text;
  });
  return `[${parts.join(",")}]`;
}

// The same text as JSON.stringify of the record, with the own texts' list put together from its entries' texts.
function stateText(fields: Record<string, unknown>): string {
  const parts: string[] = [];
  for (const [name, value] of Object.entries(fields)) {
    const text = name === "customXrayEntries" && Array.isArray(value) ? listText(value) : JSON.stringify(value);
    if (text !== undefined) parts.push(`${JSON.stringify(name)}:${text}`);
  }
  return `{${parts.join(",")}}`;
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
  return { text: stateText(dropped.length > 0 ? kept : (state as unknown as Record<string, unknown>)), dropped };
}
