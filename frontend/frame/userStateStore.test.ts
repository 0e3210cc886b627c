import { hostBridgeProperty } from "./hostBridge";
import { analyseBareText } from "../workspace/analyseBareText";
import { editRole, editState } from "../workspace/inspectorEdits";
import { withCorrections } from "./customTexts";
import { defaultUserState, ownTextCharacterLimit, stateFileLimitBytes, type CustomXrayEntry, type UserState } from "./userState";
import { pieceNotHeldPrefix } from "./statePieces";
import { createUserStateStore, unrestoredStorageKeyPrefix, userStateStorageKey, type UserStateStore } from "./userStateStore";

const hostState = { theme: "obsidian", bookmarkedIds: ["q2-2"] };
const storedState = { theme: "sepia", showHarakat: false };

const hostAnswers = {
  rejected: () => Promise.reject("Failed to read state file: permission denied"),
  blank: () => Promise.resolve("  \n"),
  empty: () => Promise.resolve(" {} "),
  broken: () => Promise.resolve('{"theme":'),
  valid: () => Promise.resolve(JSON.stringify(hostState)),
  byteOrderMark: () => Promise.resolve(`\uFEFF${JSON.stringify(hostState)}`),
  wrongTyped: () => Promise.resolve('{"theme":"obsidian","bookmarkedIds":null,"drillProgress":{"attempts":"3"}}'),
} as const;
type HostAnswer = keyof typeof hostAnswers;

const storageContents = {
  throws: undefined,
  empty: null,
  broken: "{not json",
  valid: JSON.stringify(storedState),
} as const;
type StorageContent = keyof typeof storageContents;

function fakeStorage(content: StorageContent) {
  const items = new Map<string, string>();
  const text = storageContents[content];
  if (text) items.set(userStateStorageKey, text);
  return {
    items,
    getItem: vi.fn((key: string) => {
      if (content === "throws") throw new Error("SecurityError");
      return items.get(key) ?? null;
    }),
    setItem: vi.fn((key: string, value: string) => {
      if (content === "throws") throw new Error("QuotaExceededError");
      items.set(key, value);
    }),
  };
}

function installHost(answer: HostAnswer | "absent") {
  const invoke = vi.fn((command: string) => (command === "load_user_state" && answer !== "absent" ? hostAnswers[answer]() : Promise.resolve(null)));
  vi.stubGlobal("window", answer === "absent" ? {} : { [hostBridgeProperty]: { invoke } });
  return invoke;
}

// A fresh store per test: what one restore learnt must not reach another test's saves.
let store: UserStateStore;
beforeEach(() => {
  store = createUserStateStore();
});
const restoreUserState = () => store.restore();
const persistUserState = (state: UserState) => store.persist(state);

afterEach(() => {
  // A large state's local copy still waiting goes to this test's storage, not the next one's.
  store.flush();
  vi.unstubAllGlobals();
});

const fromHost: UserState = { ...defaultUserState, ...hostState };
const fromStorage: UserState = { ...defaultUserState, ...storedState };
const fromWrongTypedHost: UserState = {
  ...defaultUserState,
  theme: "obsidian",
  drillProgress: { completedIds: [], attempts: 0, correctFirstTry: 0, streak: 0 },
};

// The decision: the host's answer when it holds a state, else local storage when it parses, else the defaults.
const expected = (host: HostAnswer | "absent", storage: StorageContent): UserState => {
  if (host === "valid" || host === "byteOrderMark") return fromHost;
  if (host === "wrongTyped") return fromWrongTypedHost;
  return storage === "valid" ? fromStorage : defaultUserState;
};

const hosts: (HostAnswer | "absent")[] = ["absent", "rejected", "blank", "empty", "broken", "valid", "byteOrderMark", "wrongTyped"];
const storages: StorageContent[] = ["throws", "empty", "broken", "valid"];
const table = hosts.flatMap((host) => storages.map((storage) => [host, storage, expected(host, storage)] as const));

describe("restoreUserState", () => {
  it.each(table)("host %s, local storage %s", async (host, storage, state) => {
    installHost(host);
    vi.stubGlobal("localStorage", fakeStorage(storage));
    await expect(restoreUserState()).resolves.toEqual(state);
  });

  it("calls no host command without the bridge", async () => {
    const invoke = installHost("absent");
    vi.stubGlobal("localStorage", fakeStorage("valid"));
    await restoreUserState();
    expect(invoke).not.toHaveBeenCalled();
  });

  it("takes a stored \"{}\" from local storage as the defaults", async () => {
    installHost("absent");
    const storage = fakeStorage("empty");
    storage.items.set(userStateStorageKey, "{}");
    vi.stubGlobal("localStorage", storage);
    await expect(restoreUserState()).resolves.toEqual(defaultUserState);
  });

  it("survives a bridge whose invoke throws instead of rejecting", async () => {
    vi.stubGlobal("window", { [hostBridgeProperty]: { invoke: () => { throw new Error("gone"); } } });
    vi.stubGlobal("localStorage", fakeStorage("valid"));
    await expect(restoreUserState()).resolves.toEqual(fromStorage);
  });
});

describe("persistUserState", () => {
  const stored =
    '{"zeta":[1],"bookmarkedIds":["q2-2"],"theme":"obsidian","drillProgress":{"streak":2,"completedIds":["a"],"attempts":3,"correctFirstTry":2},"alpha":{"b":null}}';
  const savedText =
    '{"theme":"obsidian","showHarakat":true,"showTranslation":true,"customXrayEntries":[],' +
    '"drillProgress":{"streak":2,"completedIds":["a"],"attempts":3,"correctFirstTry":2},' +
    '"bookmarkedIds":["q2-2"],"zeta":[1],"alpha":{"b":null}}';

  it("writes the same exact text to both stores, in the defaults' field order with extra fields kept", async () => {
    const invoke = installHost("empty");
    const storage = fakeStorage("empty");
    storage.items.set(userStateStorageKey, stored);
    vi.stubGlobal("localStorage", storage);
    await persistUserState(await restoreUserState());
    expect(storage.items.get(userStateStorageKey)).toBe(savedText);
    expect(invoke).toHaveBeenLastCalledWith("save_user_state", { payload: savedText }, undefined);
  });

  it("settles when both stores fail", async () => {
    vi.stubGlobal("window", { [hostBridgeProperty]: { invoke: () => Promise.reject("Failed to write state file: disk full") } });
    vi.stubGlobal("localStorage", fakeStorage("throws"));
    await expect(persistUserState(defaultUserState)).resolves.toBeUndefined();
  });

  it("writes only local storage outside the host", async () => {
    vi.stubGlobal("window", {});
    const storage = fakeStorage("empty");
    vi.stubGlobal("localStorage", storage);
    await persistUserState(defaultUserState);
    expect(JSON.parse(storage.items.get(userStateStorageKey)!)).toEqual(defaultUserState);
  });
});

/**
 * A host whose file holds `fileText` and whose saves answer as `saveAnswer` says. It puts a state
 * sent in pieces together as the host does; `files` holds the text of each save.
 */
/** `fileText`: the file's text, a read error, or the host's answer with notes ({text, missingLinkTarget?, lastChangeUnsaved?}). */
function fakeHost(fileText: string | Error | Record<string, unknown>, saveAnswer: () => Promise<unknown> = () => Promise.resolve(null)) {
  const saves: Record<string, unknown>[] = [];
  const files: string[] = [];
  let held = new Map<string, string>();
  const invoke = vi.fn((command: string, args: Record<string, unknown> = {}) => {
    if (command === "load_user_state") return fileText instanceof Error ? Promise.reject(fileText.message) : Promise.resolve(fileText);
    saves.push(args);
    const pieces = (args.pieces ?? []) as { id?: string; text?: string }[];
    const missing = pieces.find((piece) => piece.text === undefined && !held.has(piece.id!));
    if (missing) return Promise.reject(`${pieceNotHeldPrefix}${missing.id}`);
    const texts = pieces.map((piece) => piece.text ?? held.get(piece.id!)!);
    if (args.pieces) held = new Map(pieces.flatMap((piece, i) => (piece.id ? [[piece.id, texts[i]] as const] : [])));
    files.push(`${args.payload as string}${texts.join("")}`);
    return saveAnswer();
  });
  vi.stubGlobal("window", { [hostBridgeProperty]: { invoke } });
  return Object.assign(saves, { files });
}

function deeplyNested(depth: number): unknown {
  let value: unknown = [];
  for (let i = 0; i < depth; i += 1) value = [value];
  return value;
}

describe("keeping what was not restored", () => {
  it.each([
    ["a state it takes whole", JSON.stringify(hostState), false],
    ["a state behind a byte-order mark", `\uFEFF${JSON.stringify(hostState)}`, false],
    ["no file yet", "{}", false],
    ["broken JSON", '{"theme":', true],
    ["JSON that is not an object", "[1,2]", true],
    ["a bookmark that is not text", '{"bookmarkedIds":["q2-2",7]}', true],
    ["a bookmark of an ayah that does not exist", '{"bookmarkedIds":["q2-2","q1-8"]}', true],
    ["a drill counter that is text", '{"drillProgress":{"attempts":"3"}}', true],
    ["a theme that is a number", '{"theme":1}', true],
    ["a file the host could not read", new Error("Failed to read state file: Permission denied"), true],
  ])("%s: the first save asks the host to keep its file aside: %s", async (_name, fileText, asks) => {
    const saves = fakeHost(fileText);
    vi.stubGlobal("localStorage", fakeStorage("empty"));
    const state = await restoreUserState();
    await persistUserState(state);
    await persistUserState(state);
    expect(saves.map((args) => args.keepPreviousAside === true)).toEqual([asks, false]);
  });

  it("asks again until a save gets through", async () => {
    const answers = [Promise.reject("Failed to write state file: Permission denied"), Promise.resolve(null), Promise.resolve(null)];
    const saves = fakeHost("[1]", () => answers.shift()!);
    vi.stubGlobal("localStorage", fakeStorage("empty"));
    const state = await restoreUserState();
    for (let i = 0; i < 3; i += 1) await persistUserState(state);
    expect(saves.map((args) => args.keepPreviousAside === true)).toEqual([true, true, false]);
  });

  it("drops an unknown field that cannot be written, saves the rest and keeps the file aside", async () => {
    const saves = fakeHost(JSON.stringify({ theme: "obsidian", lastSurah: 2 }));
    vi.stubGlobal("localStorage", fakeStorage("empty"));
    const state = { ...(await restoreUserState()), deep: deeplyNested(200_000) };
    await persistUserState(state);
    expect(store.saveFailure()).toBeNull();
    expect(saves[0].keepPreviousAside).toBe(true);
    const saved = JSON.parse(saves[0].payload as string);
    expect(saved).toEqual({ ...defaultUserState, theme: "obsidian", lastSurah: 2 });
  });

  it("outside the host keeps a stored text it could not restore under a key of its own, once", async () => {
    vi.stubGlobal("window", {});
    const storage = fakeStorage("broken");
    const keys = () => [...storage.items.keys()].filter((key) => key.startsWith(unrestoredStorageKeyPrefix));
    vi.stubGlobal("localStorage", {
      ...storage,
      get length() {
        return storage.items.size;
      },
      key: (index: number) => [...storage.items.keys()][index] ?? null,
    });
    for (let run = 0; run < 2; run += 1) {
      store.flush();
      store = createUserStateStore();
      storage.items.set(userStateStorageKey, "{not json");
      await persistUserState(await restoreUserState());
    }
    expect(keys()).toHaveLength(1);
    expect(storage.items.get(keys()[0])).toBe("{not json");
    expect(JSON.parse(storage.items.get(userStateStorageKey)!)).toEqual(defaultUserState);
  });
});

describe("the save status", () => {
  it.each([
    ["the host refuses", () => fakeHost("{}", () => Promise.reject("Failed to write state file: Is a directory")), "valid", {
      kind: "host",
      message: "Failed to write state file: Is a directory",
    }],
    ["the bridge throws", () => fakeHost("{}", () => Promise.reject(new Error("channel closed"))), "valid", { kind: "bridge", message: "channel closed" }],
    ["local storage is full inside the host", () => fakeHost("{}"), "throws", null],
    ["local storage is full in a plain browser", () => vi.stubGlobal("window", {}), "throws", {
      kind: "storage",
      message: "QuotaExceededError",
    }],
    ["both stores take it", () => fakeHost("{}"), "valid", null],
  ] as const)("%s", async (_name, installHost, storage, failure) => {
    installHost();
    vi.stubGlobal("localStorage", fakeStorage(storage));
    await persistUserState(defaultUserState);
    expect(store.saveFailure()).toEqual(failure);
  });

  it("tells its listeners, clears on the next good save, and the retry saves the last state again", async () => {
    let refuse = true;
    const saves = fakeHost("{}", () => (refuse ? Promise.reject("Failed to write state file: Permission denied") : Promise.resolve(null)));
    vi.stubGlobal("localStorage", fakeStorage("empty"));
    const listener = vi.fn();
    store.subscribe(listener);
    const state = { ...defaultUserState, theme: "obsidian" };
    await persistUserState(state);
    expect(store.saveFailure()?.kind).toBe("host");
    refuse = false;
    await store.retry();
    expect(store.saveFailure()).toBeNull();
    expect(listener).toHaveBeenCalledTimes(2);
    expect(saves.map((args) => JSON.parse(args.payload as string).theme)).toEqual(["obsidian", "obsidian"]);
  });

  it("goes by the newest save when answers come back out of order", async () => {
    let answerFirst: (value: unknown) => void = () => {};
    const answers = [
      new Promise((_resolve, reject) => {
        answerFirst = reject;
      }),
      Promise.resolve(null),
    ];
    fakeHost("{}", () => answers.shift()!);
    vi.stubGlobal("localStorage", fakeStorage("empty"));
    const first = persistUserState(defaultUserState);
    await persistUserState({ ...defaultUserState, theme: "obsidian" });
    answerFirst("Failed to write state file: Permission denied");
    await first;
    expect(store.saveFailure()).toBeNull();
  });
});

describe("what the learner is told about the kept state", () => {
  it.each([
    ["a file over the host's limit, with a local copy", new Error("Failed to read state file: larger than 64 MiB"), "valid",
      { kind: "unreadable", reason: "Failed to read state file: larger than 64 MiB", restoredFrom: "storage" }],
    ["a file the app may not read, with no local copy", new Error("Failed to read state file: Permission denied"), "empty",
      { kind: "unreadable", reason: "Failed to read state file: Permission denied", restoredFrom: "defaults" }],
    ["a file that is not JSON", '{"theme":', "empty", { kind: "unreadable", reason: "notJson", restoredFrom: "defaults" }],
    ["a file taken in part", '{"bookmarkedIds":["q2-2",7]}', "empty", { kind: "unreadable", reason: "partial", restoredFrom: "file" }],
    ["a file with a bookmark past the last surah", '{"bookmarkedIds":["q115-1"]}', "empty",
      { kind: "unreadable", reason: "partial", restoredFrom: "file" }],
    ["no file yet", "{}", "valid", null],
    ["a file taken whole", JSON.stringify(hostState), "empty", null],
  ] as const)("%s", async (_name, fileText, storage, notice) => {
    fakeHost(fileText);
    vi.stubGlobal("localStorage", fakeStorage(storage));
    await restoreUserState();
    expect(store.stateNotice()).toEqual(notice);
  });

  it("hears from the first save where the unread file was kept, and forgets it when dismissed", async () => {
    fakeHost(new Error("Failed to read state file: Permission denied"), () =>
      Promise.resolve({ keptAside: "vorel_user_state.corrupt-20250131T081500000Z.json" }),
    );
    vi.stubGlobal("localStorage", fakeStorage("empty"));
    await persistUserState(await restoreUserState());
    expect(store.stateNotice()).toMatchObject({ kind: "unreadable", keptAs: "vorel_user_state.corrupt-20250131T081500000Z.json" });
    store.dismissStateNotice();
    expect(store.stateNotice()).toBeNull();
  });

  const missingTarget = "/media/usb/orvanta/vorel_user_state.json";
  it.each([
    ["a last change that never reached the file", { text: JSON.stringify(hostState), lastChangeUnsaved: true }, "empty",
      { kind: "lastChangeUnsaved" }],
    ["a link to a missing file, with a local copy", { text: "{}", missingLinkTarget: missingTarget }, "valid",
      { kind: "linkTargetMissing", target: missingTarget, restoredFrom: "storage" }],
    ["a link to a missing file, and a last change lost", { text: "{}", missingLinkTarget: missingTarget, lastChangeUnsaved: true }, "empty",
      { kind: "linkTargetMissing", target: missingTarget, restoredFrom: "defaults" }],
    ["a file that is not JSON, and a last change lost", { text: '{"theme":', lastChangeUnsaved: true }, "empty",
      { kind: "unreadable", reason: "notJson", restoredFrom: "defaults" }],
  ] as const)("the host's notes: %s", async (_name, answer, storage, notice) => {
    fakeHost(answer);
    vi.stubGlobal("localStorage", fakeStorage(storage));
    await restoreUserState();
    expect(store.stateNotice()).toEqual(notice);
  });

  it("leaves a link to a missing file alone until the learner changes something, then says where the state lives", async () => {
    const stateFile = "/home/siti/.local/share/com.brennick.dravo/vorel_user_state.json";
    const saves = fakeHost({ text: "{}", missingLinkTarget: missingTarget }, () =>
      Promise.resolve({ replacedLink: { target: missingTarget, reason: "missing", stateFile } }),
    );
    vi.stubGlobal("localStorage", fakeStorage("valid"));
    const restored = await restoreUserState();
    await persistUserState(restored);
    await persistUserState({ ...restored });
    expect(saves.length).toBe(0);
    await persistUserState({ ...restored, theme: "obsidian" });
    expect(saves).toHaveLength(1);
    expect(store.stateNotice()).toEqual({ kind: "linkReplaced", target: missingTarget, reason: "missing", stateFile });
  });

  it("says where another writer's state was kept", async () => {
    fakeHost("{}", () => Promise.resolve({ keptAside: "vorel_user_state.elsewhere-20250131T081500000Z.json" }));
    vi.stubGlobal("localStorage", fakeStorage("empty"));
    await persistUserState(await restoreUserState());
    expect(store.stateNotice()).toEqual({ kind: "elsewhere", keptAs: "vorel_user_state.elsewhere-20250131T081500000Z.json" });
  });
});

describe("the end of a session", () => {
  it.each([
    ["every save answered", () => Promise.resolve(null), true],
    ["a save refused", () => Promise.reject("Failed to write state file: No space left on device"), false],
  ] as const)("saves what is waiting and waits for the host: %s", async (_name, saveAnswer, allSaved) => {
    let answer: (value?: unknown) => void = () => {};
    const saves = fakeHost("{}", () => new Promise((resolve) => (answer = resolve)).then(saveAnswer));
    vi.stubGlobal("localStorage", fakeStorage("empty"));
    const restored = await restoreUserState();
    store.persistSoon({ ...restored, theme: "obsidian" });
    let settled: boolean | undefined;
    const settling = store.settle().then((result) => (settled = result));
    expect(saves).toHaveLength(1);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(settled).toBeUndefined();
    answer();
    await settling;
    expect(settled).toBe(allSaved);
  });
});

describe("own texts at any size", () => {
  it("a state at the worst case of the limit restores whole after a restart", async () => {
    // The longest own text in one-letter words, every word corrected by the learner.
    const text = Array.from({ length: ownTextCharacterLimit / 2 }, () => "ب").join(" ");
    const corrections = analyseBareText(text).map((word) => editRole(editState(word, "manshub"), "Maf'ul Bih"));
    const entry: CustomXrayEntry = { id: "custom-1", title: "Panjang", createdAt: "2025-01-31T08:15:00.000Z", arabicInput: text, corrections };
    const state: UserState = { ...defaultUserState, customXrayEntries: [entry, { ...entry, id: "custom-2" }], bookmarkedIds: ["q2-255"] };
    const saves = fakeHost("{}");
    vi.stubGlobal("localStorage", fakeStorage("empty"));
    await persistUserState(state);
    expect(store.saveFailure()).toBeNull();
    const fileText = saves.files[0];
    expect(new TextEncoder().encode(fileText).length).toBeLessThan(stateFileLimitBytes);

    store.flush();
    store = createUserStateStore();
    fakeHost(fileText);
    const restored = await restoreUserState();
    expect(restored).toEqual(state);
    expect(store.stateNotice()).toBeNull();
    const [kept] = restored.customXrayEntries;
    expect(withCorrections(analyseBareText(kept.arabicInput), kept.corrections)).toEqual(corrections);
  }, 60_000);

  it("forty texts at the longest, as pasted, make a file the host reads back and restore whole", async () => {
    const text = "إن الطالبين مجتهدون في الدرس ".repeat(ownTextCharacterLimit / 29).slice(0, ownTextCharacterLimit);
    const entries = Array.from({ length: 40 }, (_, n): CustomXrayEntry => ({
      id: `custom-${n}`, title: `Teks ${n}`, createdAt: "2025-01-31T08:15:00.000Z", arabicInput: text, corrections: [],
    }));
    const state: UserState = { ...defaultUserState, customXrayEntries: entries };
    const saves = fakeHost("{}");
    vi.stubGlobal("localStorage", fakeStorage("empty"));
    await persistUserState(state);
    const fileText = saves.files[0];
    expect(fileText.length).toBeLessThan(2 * ownTextCharacterLimit * 40);
    store.flush();
    store = createUserStateStore();
    fakeHost(fileText);
    await expect(restoreUserState()).resolves.toEqual(state);
  });

  it("a state larger than the host can read back is not written, and the learner is told", async () => {
    store = createUserStateStore({ stateLimitBytes: 4096 });
    const saves = fakeHost("{}");
    const storage = fakeStorage("empty");
    vi.stubGlobal("localStorage", storage);
    // Under the limit in UTF-16 code units, over it in the UTF-8 bytes the host counts.
    const huge: CustomXrayEntry = { id: "custom-1", title: "", createdAt: "", arabicInput: "€".repeat(1500), corrections: [] };
    await persistUserState({ ...defaultUserState, customXrayEntries: [huge] });
    expect(saves).toHaveLength(0);
    expect(storage.items.has(userStateStorageKey)).toBe(false);
    expect(store.saveFailure()?.kind).toBe("tooLarge");
  });
});

describe("saving soon after a change", () => {
  it("saves in a task of its own, the last of the changes made before it runs, and at once when the page goes", async () => {
    const saves = fakeHost("{}");
    vi.stubGlobal("localStorage", fakeStorage("empty"));
    store.persistSoon({ ...defaultUserState, theme: "obsidian" });
    store.persistSoon({ ...defaultUserState, theme: "sepia" });
    expect(saves).toHaveLength(0);
    await new Promise((resolve) => setTimeout(resolve, 0));
    await Promise.resolve();
    expect(saves.map((args) => JSON.parse(args.payload as string).theme)).toEqual(["sepia"]);
    store.persistSoon({ ...defaultUserState, theme: "parchment" });
    store.flush();
    await Promise.resolve();
    expect(saves.map((args) => JSON.parse(args.payload as string).theme)).toEqual(["sepia", "parchment"]);
  });
});

describe("a large state inside the host", () => {
  const manyTexts = (count: number): CustomXrayEntry[] =>
    Array.from({ length: count }, (_, n) => ({
      id: `custom-${1700000000000 + n}`,
      title: `Catatan ${n}`,
      createdAt: "2025-01-31T08:15:00.000Z",
      arabicInput: "إن الطالبين مجتهدون في الدرس",
      corrections: [],
    }));
  const large: UserState = { ...defaultUserState, customXrayEntries: manyTexts(3_000) };
  const sentText = (args: Record<string, unknown>) =>
    (args.payload as string).length + ((args.pieces ?? []) as { text?: string }[]).reduce((sum, piece) => sum + (piece.text?.length ?? 0), 0);

  it("sends its own texts once, then only what changed, and the file is the state's whole text each time", async () => {
    const saves = fakeHost("{}");
    vi.stubGlobal("localStorage", fakeStorage("empty"));
    const dark = { ...large, theme: "obsidian" };
    const added = { ...dark, customXrayEntries: [...manyTexts(3_001).slice(3_000), ...large.customXrayEntries] };
    for (const state of [large, dark, added]) await persistUserState(state);
    expect(saves.files).toEqual([large, dark, added].map((state) => JSON.stringify(state)));
    expect(sentText(saves[0])).toBeGreaterThan(JSON.stringify(large).length - 100);
    expect(sentText(saves[1])).toBeLessThan(1_000);
    expect(sentText(saves[2])).toBeLessThan(20_000);
    expect(store.saveFailure()).toBeNull();
  });

  it("sends the state again whole when the host does not hold a piece it names", async () => {
    fakeHost("{}");
    vi.stubGlobal("localStorage", fakeStorage("empty"));
    await persistUserState(large);
    // A host that lost what it held (another page load of the window, say).
    const saves = fakeHost("{}");
    const dark = { ...large, theme: "obsidian" };
    await persistUserState(dark);
    expect(saves.map((args) => Boolean(args.pieces))).toEqual([true, false]);
    expect(saves.files).toEqual([JSON.stringify(dark)]);
    expect(store.saveFailure()).toBeNull();
  });

  it("copies it to local storage once the page is quiet, and at once when the page goes", async () => {
    vi.useFakeTimers();
    try {
      fakeHost("{}");
      const storage = fakeStorage("empty");
      vi.stubGlobal("localStorage", storage);
      await persistUserState(large);
      await persistUserState({ ...large, theme: "obsidian" });
      expect(storage.setItem).not.toHaveBeenCalled();
      await vi.advanceTimersByTimeAsync(1_000);
      expect(storage.setItem).toHaveBeenCalledTimes(1);
      expect(JSON.parse(storage.items.get(userStateStorageKey)!).theme).toBe("obsidian");

      await persistUserState(large);
      store.flush();
      expect(storage.items.get(userStateStorageKey)).toBe(JSON.stringify(large));
      // A small state is copied at once.
      await persistUserState(defaultUserState);
      expect(storage.items.get(userStateStorageKey)).toBe(JSON.stringify(defaultUserState));
      await vi.advanceTimersByTimeAsync(5_000);
      expect(storage.items.get(userStateStorageKey)).toBe(JSON.stringify(defaultUserState));
    } finally {
      vi.useRealTimers();
    }
  });

  it("leaves the copy waiting when a change is saved the way the page saves it, after the next frame", async () => {
    vi.useFakeTimers();
    try {
      const saves = fakeHost("{}");
      const storage = fakeStorage("empty");
      vi.stubGlobal("localStorage", storage);
      store.persistSoon({ ...large, theme: "obsidian" });
      await vi.advanceTimersByTimeAsync(50);
      expect(saves).toHaveLength(1);
      expect(storage.setItem).not.toHaveBeenCalled();
      await vi.advanceTimersByTimeAsync(1_000);
      expect(storage.setItem).toHaveBeenCalledTimes(1);
    } finally {
      vi.useRealTimers();
    }
  });
});

describe("local storage without room", () => {
  it("is not offered a state as long as one it refused for want of room, but a shorter one again", async () => {
    vi.stubGlobal("window", {});
    const storage = fakeStorage("empty");
    storage.setItem.mockImplementation((key: string, value: string) => {
      if (value.length > 2_000) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      storage.items.set(key, value);
    });
    vi.stubGlobal("localStorage", storage);
    const long = { ...defaultUserState, bookmarkedIds: Array.from({ length: 300 }, (_, n) => `q2-${n}`) };
    await persistUserState(long);
    await persistUserState({ ...long, bookmarkedIds: ["q1-1", ...long.bookmarkedIds] });
    expect(storage.setItem).toHaveBeenCalledTimes(1);
    expect(store.saveFailure()).toEqual({ kind: "storage", message: "The quota has been exceeded." });
    await persistUserState(defaultUserState);
    expect(storage.setItem).toHaveBeenCalledTimes(2);
    expect(store.saveFailure()).toBeNull();
  });
});
