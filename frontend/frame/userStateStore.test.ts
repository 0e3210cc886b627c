import { hostBridgeProperty } from "./hostBridge";
import { defaultUserState, type UserState } from "./userState";
import { persistUserState, restoreUserState, userStateStorageKey } from "./userStateStore";

const hostState = { theme: "obsidian", bookmarkedIds: ["q2-2"] };
const storedState = { theme: "sepia", showHarakat: false };

const hostAnswers = {
  rejected: () => Promise.reject("Failed to read state file: permission denied"),
  blank: () => Promise.resolve("  \n"),
  empty: () => Promise.resolve(" {} "),
  broken: () => Promise.resolve('{"theme":'),
  valid: () => Promise.resolve(JSON.stringify(hostState)),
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

afterEach(() => {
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
  if (host === "valid") return fromHost;
  if (host === "wrongTyped") return fromWrongTypedHost;
  return storage === "valid" ? fromStorage : defaultUserState;
};

const hosts: (HostAnswer | "absent")[] = ["absent", "rejected", "blank", "empty", "broken", "valid", "wrongTyped"];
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
