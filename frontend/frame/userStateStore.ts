import { hasHostBridge, invokeHostCommand } from "./hostBridge";
import { mergeStoredUserStateReport, type MergedUserState } from "./mergeStoredUserState";
import type { SaveFailure } from "./saveFailure";
import { serialiseUserState } from "./serialiseUserState";
import { defaultUserState, type UserState } from "./userState";

export const userStateStorageKey = "dravo_vorel_offline_state_v1";
/** Local storage keeps a text it could not restore under this prefix before overwriting it. */
export const unrestoredStorageKeyPrefix = `${userStateStorageKey}.unrestored-`;

type HostAnswer = { readonly kind: "absent" | "failed" } | { readonly kind: "text"; readonly text: string };

async function readHostText(): Promise<HostAnswer> {
  if (!hasHostBridge()) return { kind: "absent" };
  try {
    const answer = await invokeHostCommand("load_user_state");
    return typeof answer === "string" ? { kind: "text", text: answer } : { kind: "failed" };
  } catch {
    return { kind: "failed" };
  }
}

function readStoredText(): string | undefined {
  try {
    return localStorage.getItem(userStateStorageKey) ?? undefined;
  } catch {
    return undefined;
  }
}

function restored(text: string): MergedUserState | undefined {
  try {
    // A byte-order mark is no reason to lose a state.
    return mergeStoredUserStateReport(JSON.parse(text.charCodeAt(0) === 0xfeff ? text.slice(1) : text));
  } catch {
    return undefined;
  }
}

const errorText = (error: unknown): string => (error instanceof Error ? error.message : String(error));

/** Keeps a stored text the page could not restore under a key of its own, once per content. */
function keepStoredTextAside(text: string): void {
  for (let i = 0; i < localStorage.length; i += 1) {
    const key = localStorage.key(i);
    if (key?.startsWith(unrestoredStorageKeyPrefix) && localStorage.getItem(key) === text) return;
  }
  localStorage.setItem(`${unrestoredStorageKeyPrefix}${Date.now()}`, text);
}

export interface UserStateStore {
  /**
   * The host's file wins unless it is blank or "{}" (no file yet) or not JSON;
   * then local storage, where even "{}" counts; then the defaults. Never rejects.
   */
  restore(): Promise<UserState>;
  /** Writes the whole state to both stores; never rejects. A failure shows in `saveFailure`. */
  persist(state: UserState): Promise<void>;
  /** Saves the state last handed to `persist` once more. */
  retry(): Promise<void>;
  /** Why the latest save failed, or null while saving works. */
  saveFailure(): SaveFailure | null;
  subscribe(listener: () => void): () => void;
}

export function createUserStateStore(): UserStateStore {
  // A stored original the page did not take whole is kept aside before its first overwrite.
  let keepHostFileAside = false;
  let storedTextToKeep: string | undefined;
  let storageWritten = false;

  let lastState: UserState | undefined;
  let issued = 0;
  let reported = 0;
  let failure: SaveFailure | null = null;
  const listeners = new Set<() => void>();

  // Saves overlap; only the outcome of the newest one that has finished counts.
  function report(save: number, outcome: SaveFailure | null): void {
    if (save < reported) return;
    reported = save;
    if (outcome === failure || (outcome && failure && outcome.kind === failure.kind && outcome.message === failure.message)) {
      return;
    }
    failure = outcome;
    for (const listener of listeners) listener();
  }

  function writeStorage(text: string, dropped: boolean): SaveFailure | null {
    try {
      if (dropped && !storageWritten) storedTextToKeep ??= readStoredText();
      if (storedTextToKeep !== undefined) {
        try {
          keepStoredTextAside(storedTextToKeep);
        } catch (error) {
          return { kind: "storageAside", message: errorText(error) };
        }
        storedTextToKeep = undefined;
      }
      localStorage.setItem(userStateStorageKey, text);
      storageWritten = true;
      return null;
    } catch (error) {
      return { kind: "storage", message: errorText(error) };
    }
  }

  async function persist(state: UserState): Promise<void> {
    const save = ++issued;
    lastState = state;
    let text: string;
    let dropped: readonly string[];
    try {
      ({ text, dropped } = serialiseUserState(state));
    } catch (error) {
      report(save, { kind: "serialise", message: errorText(error) });
      return;
    }
    if (dropped.length > 0) keepHostFileAside = true;
    const storageFailure = writeStorage(text, dropped.length > 0);
    if (!hasHostBridge()) {
      report(save, storageFailure);
      return;
    }
    // Inside the host its file is what counts; local storage is a second copy.
    const asking = keepHostFileAside;
    try {
      await invokeHostCommand("save_user_state", asking ? { payload: text, keepPreviousAside: true } : { payload: text });
      if (asking) keepHostFileAside = false;
      report(save, null);
    } catch (error) {
      report(save, typeof error === "string" ? { kind: "host", message: error } : { kind: "bridge", message: errorText(error) });
    }
  }

  return {
    async restore() {
      const host = await readHostText();
      if (host.kind === "failed") keepHostFileAside = true;
      if (host.kind === "text") {
        const trimmed = host.text.trim();
        if (trimmed !== "" && trimmed !== "{}") {
          const fromHost = restored(host.text);
          if (!fromHost?.whole) keepHostFileAside = true;
          if (fromHost) return fromHost.state;
        }
      }
      const storedText = readStoredText();
      if (storedText) {
        const fromStorage = restored(storedText);
        if (!fromStorage?.whole) storedTextToKeep = storedText;
        if (fromStorage) return fromStorage.state;
      }
      return defaultUserState;
    },
    persist,
    retry: () => (lastState ? persist(lastState) : Promise.resolve()),
    saveFailure: () => failure,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

/** The page's one store, shared by `AppShell` and the save-failure notice. */
export const userStateStore = createUserStateStore();

export const restoreUserState = (): Promise<UserState> => userStateStore.restore();
export const persistUserState = (state: UserState): Promise<void> => userStateStore.persist(state);
