import { nestsWithin } from "./jsonNesting";

function nested(depth: number, inside: unknown = 1): unknown {
  let value = inside;
  for (let i = 0; i < depth; i += 1) value = i % 2 ? [value] : { a: value };
  return value;
}

describe("nestsWithin", () => {
  it.each([
    ["a scalar", 7, 0, true],
    ["an empty list at limit 1", [], 1, true],
    ["a list in a list at limit 1", [[]], 1, false],
    ["3 levels at limit 3", nested(3), 3, true],
    ["4 levels at limit 3", nested(4), 3, false],
    ["a deep branch beside shallow ones", { a: 1, b: [1, 2], c: nested(20) }, 10, false],
    ["200,000 levels", nested(200_000), 1000, false],
  ])("%s", (_name, value, limit, within) => {
    expect(nestsWithin(value, limit)).toBe(within);
  });
});
