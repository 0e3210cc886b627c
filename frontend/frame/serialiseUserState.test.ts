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
