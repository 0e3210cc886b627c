import { serialiseUserState } from "./serialiseUserState";
import { defaultUserState, type UserState } from "./userState";

function deeplyNested(depth: number): unknown {
  let value: unknown = [];
  for (let i = 0; i < depth; i += 1) value = [value];
  return value;
}

const withExtras = (extras: Record<string, unknown>) => ({ ...defaultUserState, ...extras }) as UserState;

describe("serialiseUserState", () => {
  it.each([
    ["a plain state", withExtras({}), []],
    ["an unknown field that serialises", withExtras({ lastSurah: 2 }), []],
    ["an unknown field nested too deeply", withExtras({ lastSurah: 2, deep: deeplyNested(200_000) }), ["deep"]],
    ["an unknown field holding a BigInt", withExtras({ big: 1n }), ["big"]],
  ])("%s", (_name, state, dropped) => {
    const result = serialiseUserState(state);
    expect(result.dropped).toEqual(dropped);
    const written = JSON.parse(result.text);
    for (const name of Object.keys(state)) expect(Object.hasOwn(written, name)).toBe(!dropped.includes(name));
  });

  it("keeps a stored __proto__ field as a field when it has to rebuild the text", () => {
    const state = JSON.parse('{"__proto__":{"a":1},"big":0}');
    state.big = 1n;
    const written = JSON.parse(serialiseUserState({ ...defaultUserState, ...state }).text);
    expect(Object.hasOwn(written, "__proto__")).toBe(true);
    expect(written.big).toBeUndefined();
  });

  it("throws when a field the page knows cannot be written", () => {
    expect(() => serialiseUserState(withExtras({ bookmarkedIds: [1n] }))).toThrow();
  });
});

describe("the text of a state with own texts", () => {
  const entry = (n: number) => ({ id: `custom-${n}`, title: `T"${n}`, createdAt: "", arabicInput: "في البيت", corrections: [] });
  it.each([
    ["no own texts", withExtras({})],
    ["own texts and extra fields", withExtras({ customXrayEntries: [entry(1), entry(2)], note: { a: [1, null] }, gone: undefined })],
    ["own texts that are not a list", withExtras({ customXrayEntries: "odd" as unknown as [] })],
  ])("is JSON.stringify's, %s", (_name, state) => {
    expect(serialiseUserState(state).text).toBe(JSON.stringify(state));
  });

  it("stays JSON.stringify's when an entry is replaced and the others are reused", () => {
    const entries = [entry(1), entry(2), entry(3)];
    serialiseUserState(withExtras({ customXrayEntries: entries }));
    const next = withExtras({ customXrayEntries: [entries[0], { ...entries[1], title: "baru" }, entries[2]] });
    expect(serialiseUserState(next).text).toBe(JSON.stringify(next));
  });
});
