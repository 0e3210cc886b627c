import { hasHostBridge, invokeHostCommand } from "./hostBridge";
import { mergeStoredUserState } from "./mergeStoredUserState";
import { defaultUserState, type UserState } from "./userState";

export const userStateStorageKey = "dravo_vorel_offline_state_v1";

async function readHostText(): Promise<string | undefined> {
  if (!hasHostBridge()) return undefined;
  try {
    const answer = await invokeHostCommand("load_user_state");
    return typeof answer === "string" ? answer : undefined;
  } catch {
    return undefined;
  }
}

function readStoredText(): string | undefined {
  try {
    return localStorage.getItem(userStateStorageKey) ?? undefined;
  } catch {
    return undefined;
  }
}

function parsed(text: string): { value: unknown } | undefined {
  try {
    return { value: JSON.parse(text) };
  } catch {
    return undefined;
  }
}

/**
 * The host's file wins unless it is blank or "{}" (no file yet) or not JSON;
 * then local storage, where even "{}" counts; then the defaults. Never rejects.
 */
export async function restoreUserState(): Promise<UserState> {
  const hostText = await readHostText();
  if (hostText !== undefined) {
    const trimmed = hostText.trim();
    if (trimmed !== "" && trimmed !== "{}") {
      const fromHost = parsed(hostText);
      if (fromHost) return mergeStoredUserState(fromHost.value);
    }
  }
  const storedText = readStoredText();
  if (storedText) {
    const fromStorage = parsed(storedText);
    if (fromStorage) return mergeStoredUserState(fromStorage.value);
  }
  return defaultUserState;
}

/** Writes the whole state to both stores; failures are dropped and the next change tries again. */
export async function persistUserState(state: UserState): Promise<void> {
  const payload = JSON.stringify(state);
  try {
    localStorage.setItem(userStateStorageKey, payload);
  } catch {
    // Storage full or disabled.
  }
  if (!hasHostBridge()) return;
  try {
    await invokeHostCommand("save_user_state", { payload });
  } catch {
    // The host's error text is not shown.
  }
}
