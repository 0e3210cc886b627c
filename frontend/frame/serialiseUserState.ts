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

/** The JSON text of one entry of the own texts' list. */
export function entryText(item: unknown): string {
  if (typeof item !== "object" || item === null) return JSON.stringify(item) ?? "null";
  let text = entryTexts.get(item);
  if (text === undefined) {
    text = JSON.stringify(item) ?? "null";
    entryTexts.set(item, text);
  }
  return text;
}

/**
 * The state's text in three parts: the own texts' entries, whose texts go between `head` and
 * `tail` separated by commas, and the text around them. Without a list, `head` is the whole text.
 */
export interface UserStateParts {
  readonly head: string;
  readonly entries?: readonly unknown[];
  readonly tail: string;
  /** Fields the page does not know that could not be written (nested too deeply, say). */
  readonly dropped: readonly string[];
}

// The same text as JSON.stringify of the record, the own texts' list left for the entries' texts.
function stateParts(fields: Record<string, unknown>): Omit<UserStateParts, "dropped"> {
  const before: string[] = [];
  const after: string[] = [];
  let entries: readonly unknown[] | undefined;
  for (const [name, value] of Object.entries(fields)) {
    if (name === "customXrayEntries" && Array.isArray(value) && entries === undefined) {
      entries = value;
      continue;
    }
    const text = JSON.stringify(value);
    if (text !== undefined) (entries === undefined ? before : after).push(`${JSON.stringify(name)}:${text}`);
  }
  if (entries === undefined) return { head: `{${before.join(",")}}`, tail: "" };
  const head = `{${before.map((field) => `${field},`).join("")}"customXrayEntries":[`;
  return { head, entries, tail: `]${after.map((field) => `,${field}`).join("")}}` };
}

/**
 * The state's text in parts (see `UserStateParts`). Fields the page does not know are carried
 * along only while they can be written, so a stored oddity never stops every later save; a known
 * field that cannot be written makes this throw.
 */
export function serialiseUserStateParts(state: UserState): UserStateParts {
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
  return { ...stateParts(dropped.length > 0 ? kept : (state as unknown as Record<string, unknown>)), dropped };
}

/** The whole text of state parts. */
export function partsText(parts: UserStateParts): string {
  return parts.entries === undefined ? parts.head : `${parts.head}${parts.entries.map(entryText).join(",")}${parts.tail}`;
}

/** The JSON text of the state, as `serialiseUserStateParts` describes. */
export function serialiseUserState(state: UserState): SerialisedUserState {
  const parts = serialiseUserStateParts(state);
  return { text: partsText(parts), dropped: parts.dropped };
}
