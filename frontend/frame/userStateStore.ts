import { hasHostBridge, hostSettleProperty, invokeHostCommand } from "./hostBridge";
import { mergeStoredUserStateReport, type MergedUserState } from "./mergeStoredUserState";
import type { SaveFailure } from "./saveFailure";
import { partsText, serialiseUserStateParts } from "./serialiseUserState";
import { createPieceTracker, pieceNotHeldPrefix } from "./statePieces";
import { elsewherePrefix, type StateNotice } from "./stateNotice";
import { defaultUserState, stateFileLimitBytes, type UserState } from "./userState";

export const userStateStorageKey = "dravo_vorel_offline_state_v1";
/** Local storage keeps a text it could not restore under this prefix before overwriting it. */
export const unrestoredStorageKeyPrefix = `${userStateStorageKey}.unrestored-`;

type HostAnswer =
  | { readonly kind: "absent" }
  | { readonly kind: "failed"; readonly reason: string }
  | {
      readonly kind: "text";
      readonly text: string;
      /** The target of a link at the state file's place that is not there. */
      readonly missingLinkTarget?: string;
      /** The last save before this start never finished. */
      readonly lastChangeUnsaved?: boolean;
    };

async function readHostText(): Promise<HostAnswer> {
  if (!hasHostBridge()) return { kind: "absent" };
  try {
    // With notes the host answers {text, missingLinkTarget?, lastChangeUnsaved?}; the text alone is taken as well.
    const answer = await invokeHostCommand("load_user_state", { withNotes: true });
    if (typeof answer === "string") return { kind: "text", text: answer };
    const notes = typeof answer === "object" && answer !== null ? (answer as Record<string, unknown>) : {};
    if (typeof notes.text !== "string") return { kind: "failed", reason: "" };
    return {
      kind: "text",
      text: notes.text,
      missingLinkTarget: typeof notes.missingLinkTarget === "string" ? notes.missingLinkTarget : undefined,
      lastChangeUnsaved: notes.lastChangeUnsaved === true,
    };
  } catch (error) {
    return { kind: "failed", reason: typeof error === "string" ? error : "" };
  }
}

/** UTF-8 length, or at least a bound that settles whether the text fits: no text under a third of the limit can pass it. */
function exceedsStateLimit(length: number, text: () => string, limit: number): boolean {
  if (length * 3 <= limit) return false;
  return new TextEncoder().encode(text()).length > limit;
}

// From about this length on, a state goes to the host in pieces (statePieces.ts), and inside the
// host its copy in local storage waits for a quiet moment.
const largeStateLength = 256 * 1024;
// A large state's local copy is written once no save has come for this long, or this long after the first waiting one.
const storageCopyQuietMs = 1000;
const storageCopyLongestWaitMs = 5000;

const isQuotaError = (error: unknown) =>
  typeof error === "object" && error !== null && (error as { name?: unknown }).name === "QuotaExceededError";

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
  /** Saves what is waiting and answers, once every save has been answered, whether all of them succeeded. */
  settle(): Promise<boolean>;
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
  // The shortest text local storage refused for want of room. WebKit takes tens of milliseconds to
  // refuse a state of some megabytes, at every save; a text at least as long is not offered again.
  let storageRefused: { readonly length: number; readonly failure: SaveFailure } | undefined;
  const pieces = createPieceTracker();
  // While the state file is a link to a missing file, the link stays until the learner changes
  // something: the state as restored is not written to the host.
  let heldForMissingLink: { readonly state: UserState; text?: string } | undefined;
  const inFlight = new Set<Promise<void>>();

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

  // A save that kept the replaced file aside names the copy, and one that replaced a link says
  // where the state lives now; the learner is told.
  function heardFromSave(answer: unknown): void {
    const told = typeof answer === "object" && answer !== null ? (answer as { keptAside?: unknown; replacedLink?: unknown }) : {};
    const link = typeof told.replacedLink === "object" && told.replacedLink !== null ? (told.replacedLink as Record<string, unknown>) : undefined;
    if (link && typeof link.target === "string" && typeof link.stateFile === "string") {
      const reason = link.reason === "missing" ? "missing" : "notState";
      setNotice({ kind: "linkReplaced", target: link.target, reason, stateFile: link.stateFile });
    }
    const keptAs = told.keptAside;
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

  function writeStorage(text: () => string, length: number, dropped: boolean): SaveFailure | null {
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
      if (storageRefused && length >= storageRefused.length) return storageRefused.failure;
      localStorage.setItem(userStateStorageKey, text());
      storageWritten = true;
      return null;
    } catch (error) {
      const failure: SaveFailure = { kind: "storage", message: errorText(error) };
      if (isQuotaError(error)) storageRefused = { length, failure };
      return failure;
    }
  }

  // Inside the host, a large state's copy in local storage is written at a quiet moment: WebKit
  // takes tens of milliseconds to store a state of some megabytes, which every change (a theme
  // toggle, a bookmark) would otherwise wait for. The host's file, written at every save, is what counts.
  let storageCopy: { text: () => string; length: number; dropped: boolean } | undefined;
  let storageCopyTimer: ReturnType<typeof setTimeout> | undefined;
  let storageCopyWaitingSince = 0;

  function writeStorageCopy(): void {
    clearTimeout(storageCopyTimer);
    storageCopyTimer = undefined;
    const copy = storageCopy;
    storageCopy = undefined;
    if (copy) writeStorage(copy.text, copy.length, copy.dropped);
  }

  function copyToStorageSoon(text: () => string, length: number, dropped: boolean): void {
    const now = Date.now();
    if (storageCopy === undefined) storageCopyWaitingSince = now;
    // A copy still waiting asked to keep the stored text aside; that stays asked.
    storageCopy = { text, length, dropped: dropped || (storageCopy?.dropped ?? false) };
    clearTimeout(storageCopyTimer);
    const wait = Math.min(storageCopyQuietMs, Math.max(0, storageCopyWaitingSince + storageCopyLongestWaitMs - now));
    storageCopyTimer = setTimeout(writeStorageCopy, wait);
  }

  async function persist(state: UserState, whole = false): Promise<void> {
    const save = ++issued;
    lastState = state;
    let parts: ReturnType<typeof serialiseUserStateParts>;
    try {
      parts = serialiseUserStateParts(state);
    } catch (error) {
      report(save, { kind: "serialise", message: errorText(error) });
      return;
    }
    const { head, tail, dropped } = parts;
    const cut = parts.entries !== undefined && hasHostBridge() ? pieces.cut(parts.entries) : undefined;
    let joined: string | undefined;
    const text = () => (joined ??= cut ? `${head}${cut.texts.join("")}${tail}` : partsText(parts));
    const length = cut ? head.length + cut.length + tail.length : text().length;
    // A state the host could not read back is not written: the last good file stays.
    if (exceedsStateLimit(length, text, stateLimitBytes)) {
      report(save, { kind: "tooLarge", message: `${(length / (1024 * 1024)).toFixed(1)} MiB` });
      return;
    }
    if (dropped.length > 0) keepHostFileAside = true;
    if (!hasHostBridge()) {
      report(save, writeStorage(text, length, dropped.length > 0));
      return;
    }
    if (length >= largeStateLength) {
      copyToStorageSoon(text, length, dropped.length > 0);
    } else {
      // A small state is copied at once, and replaces a large one still waiting.
      storageCopy = undefined;
      writeStorage(text, length, dropped.length > 0);
    }
    if (heldForMissingLink) {
      const held = heldForMissingLink;
      if (state === held.state || text() === (held.text ??= partsText(serialiseUserStateParts(held.state)))) {
        report(save, null);
        return;
      }
      heldForMissingLink = undefined;
    }
    // Inside the host its file is what counts; local storage is a second copy.
    const asking = keepHostFileAside;
    const inPieces = cut !== undefined && !whole && length >= largeStateLength;
    if (!inPieces) pieces.forget();
    const args: Record<string, unknown> = inPieces ? { payload: head, pieces: [...cut.pieces, { text: tail }] } : { payload: text() };
    if (asking) args.keepPreviousAside = true;
    try {
      const answer = await invokeHostCommand("save_user_state", args);
      if (asking) keepHostFileAside = false;
      heardFromSave(answer);
      report(save, null);
    } catch (error) {
      if (inPieces) {
        // The host may not hold this save's pieces: the next save sends them again.
        pieces.forget();
        if (typeof error === "string" && error.startsWith(pieceNotHeldPrefix) && save === issued) return persist(state, true);
      }
      report(save, typeof error === "string" ? { kind: "host", message: error } : { kind: "bridge", message: errorText(error) });
    }
  }

  // Every save until the host has answered it, so the end of a session can wait for them.
  function tracked(save: Promise<void>): Promise<void> {
    inFlight.add(save);
    void save.finally(() => inFlight.delete(save));
    return save;
  }

  let pending: UserState | undefined;
  const savePending = () => {
    const state = pending;
    pending = undefined;
    if (state) void tracked(persist(state));
  };
  // On leaving, the waiting local copy is written too; a save on the way leaves it waiting.
  const flush = () => {
    savePending();
    writeStorageCopy();
  };

  return {
    persistSoon(state) {
      if (pending === undefined) {
        // After the next frame is drawn where there are frames; a timer turn elsewhere.
        if (typeof requestAnimationFrame === "function") requestAnimationFrame(() => setTimeout(savePending, 0));
        else setTimeout(savePending, 0);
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
        // Said first, so that a notice about the file itself, which matters more, takes its place.
        if (host.lastChangeUnsaved) setNotice({ kind: "lastChangeUnsaved" });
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
      const missingLink = host.kind === "text" ? host.missingLinkTarget : undefined;
      const tell = (restoredFrom: "storage" | "defaults") => {
        if (unread !== undefined) setNotice({ kind: "unreadable", reason: unread, restoredFrom });
        else if (missingLink !== undefined) setNotice({ kind: "linkTargetMissing", target: missingLink, restoredFrom });
      };
      const holdLink = (state: UserState): UserState => {
        if (missingLink !== undefined) heldForMissingLink = { state };
        return state;
      };
      const storedText = readStoredText();
      if (storedText) {
        const fromStorage = restored(storedText);
        if (!fromStorage?.whole) storedTextToKeep = storedText;
        if (fromStorage) {
          tell("storage");
          return holdLink(fromStorage.state);
        }
      }
      tell("defaults");
      return holdLink(defaultUserState);
    },
    persist: (state) => tracked(persist(state)),
    retry: () => (lastState ? tracked(persist(lastState)) : Promise.resolve()),
    async settle() {
      flush();
      while (inFlight.size > 0) await Promise.allSettled([...inFlight]);
      return failure === null;
    },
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
  Object.defineProperty(window, hostSettleProperty, { value: () => userStateStore.settle(), configurable: true });
}
