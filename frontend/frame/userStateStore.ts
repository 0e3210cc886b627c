import { hasHostBridge, invokeHostCommand } from "./hostBridge";
import { mergeStoredUserStateReport, type MergedUserState } from "./mergeStoredUserState";
import type { SaveFailure } from "./saveFailure";
import { serialiseUserState } from "./serialiseUserState";
import { elsewherePrefix, type StateNotice } from "./stateNotice";
import { defaultUserState, stateFileLimitBytes, type UserState } from "./userState";

export const userStateStorageKey = "dravo_vorel_offline_state_v1";
/** Local storage keeps a text it could not restore under this prefix before overwriting it. */
export const unrestoredStorageKeyPrefix = `${userStateStorageKey}.unrestored-`;

type HostAnswer =
  | { readonly kind: "absent" }
  | { readonly kind: "failed"; readonly reason: string }
  | { readonly kind: "text"; readonly text: string };

async function readHostText(): Promise<HostAnswer> {
  if (!hasHostBridge()) return { kind: "absent" };
  try {
    const answer = await invokeHostCommand("load_user_state");
    return typeof answer === "string" ? { kind: "text", text: answer } : { kind: "failed", reason: "" };
  } catch (error) {
    return { kind: "failed", reason: typeof error === "string" ? error : "" };
  }
}

/** UTF-8 length, or at least a bound that settles whether the text fits: no text under a third of the limit can pass it. */
function exceedsStateLimit(text: string, limit: number): boolean {
  if (text.length * 3 <= limit) return false;
  return new TextEncoder().encode(text).length > limit;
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
  /**
   * Saves the state in a task of its own once the next frame is drawn, so the change is painted
   * before the save's work; changes made before that task runs are saved together, as the last.
   */
  persistSoon(state: UserState): void;
  /** Saves at once a state `persistSoon` still holds (the page is going away). */
  flush(): void;
  /** Saves the state last handed to `persist` once more. */
  retry(): Promise<void>;
  /** Why the latest save failed, or null while saving works. */
  saveFailure(): SaveFailure | null;
  /** What the learner must hear of about the kept state (a file that could not be read, say), until dismissed. */
  stateNotice(): StateNotice | null;
  dismissStateNotice(): void;
  subscribe(listener: () => void): () => void;
}

/** `stateLimitBytes`: the largest state text written, the host's read limit unless a test names another. */
export function createUserStateStore({ stateLimitBytes = stateFileLimitBytes } = {}): UserStateStore {
  // A stored original the page did not take whole is kept aside before its first overwrite.
  let keepHostFileAside = false;
  let storedTextToKeep: string | undefined;
  let storageWritten = false;

  let lastState: UserState | undefined;
  let issued = 0;
  let reported = 0;
  let failure: SaveFailure | null = null;
  let notice: StateNotice | null = null;
  const listeners = new Set<() => void>();

  function setNotice(next: StateNotice | null): void {
    notice = next;
    for (const listener of listeners) listener();
  }

  // A save that kept the replaced file aside names the copy; the learner is told where it is.
  function heardKeptAside(answer: unknown): void {
    const keptAs = typeof answer === "object" && answer !== null ? (answer as { keptAside?: unknown }).keptAside : undefined;
    if (typeof keptAs !== "string") return;
    if (keptAs.startsWith(elsewherePrefix)) setNotice({ kind: "elsewhere", keptAs });
    else if (notice?.kind === "unreadable") setNotice({ ...notice, keptAs });
    else setNotice({ kind: "unreadable", reason: "partial", restoredFrom: "file", keptAs });
  }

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
    // A state the host could not read back is not written: the last good file stays.
    if (exceedsStateLimit(text, stateLimitBytes)) {
      report(save, { kind: "tooLarge", message: `${(text.length / (1024 * 1024)).toFixed(1)} MiB` });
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
      const answer = await invokeHostCommand(
        "save_user_state",
        asking ? { payload: text, keepPreviousAside: true } : { payload: text },
      );
      if (asking) keepHostFileAside = false;
      heardKeptAside(answer);
      report(save, null);
    } catch (error) {
      report(save, typeof error === "string" ? { kind: "host", message: error } : { kind: "bridge", message: errorText(error) });
    }
  }

  let pending: UserState | undefined;
  const flush = () => {
    const state = pending;
    pending = undefined;
    if (state) void persist(state);
  };

  return {
    persistSoon(state) {
      if (pending === undefined) {
        // After the next frame is drawn where there are frames; a timer turn elsewhere.
        if (typeof requestAnimationFrame === "function") requestAnimationFrame(() => setTimeout(flush, 0));
        else setTimeout(flush, 0);
      }
      pending = state;
    },
    flush,
    async restore() {
      const host = await readHostText();
      // Why the host's file was not taken whole; the learner is told, never shown defaults silently.
      let unread: string | undefined;
      if (host.kind === "failed") {
        keepHostFileAside = true;
        unread = host.reason;
      }
      if (host.kind === "text") {
        const trimmed = host.text.trim();
        if (trimmed !== "" && trimmed !== "{}") {
          const fromHost = restored(host.text);
          if (!fromHost?.whole) keepHostFileAside = true;
          if (fromHost) {
            if (!fromHost.whole) setNotice({ kind: "unreadable", reason: "partial", restoredFrom: "file" });
            return fromHost.state;
          }
          unread = "notJson";
        }
      }
      const tell = (restoredFrom: "storage" | "defaults") => {
        if (unread !== undefined) setNotice({ kind: "unreadable", reason: unread, restoredFrom });
      };
      const storedText = readStoredText();
      if (storedText) {
        const fromStorage = restored(storedText);
        if (!fromStorage?.whole) storedTextToKeep = storedText;
        if (fromStorage) {
          tell("storage");
          return fromStorage.state;
        }
      }
      tell("defaults");
      return defaultUserState;
    },
    persist,
    retry: () => (lastState ? persist(lastState) : Promise.resolve()),
    saveFailure: () => failure,
    stateNotice: () => notice,
    dismissStateNotice: () => setNotice(null),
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

if (typeof window !== "undefined" && typeof window.addEventListener === "function") {
  window.addEventListener("pagehide", () => userStateStore.flush());
}
