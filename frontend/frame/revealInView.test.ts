import { scrollDelta } from "./revealInView";

// A scroller showing 100 to 700; 12 px are kept from its edges.
const frame = { top: 100, bottom: 700 };

describe("how far a scroller moves to bring something into view", () => {
  it.each([
    ["whole in view", { top: 300, bottom: 340 }, "start", 0],
    ["whole in view", { top: 300, bottom: 340 }, "nearest", 0],
    ["above the view", { top: -500, bottom: -460 }, "start", -612],
    ["above the view", { top: -500, bottom: -460 }, "nearest", -612],
    ["below the view", { top: 900, bottom: 940 }, "start", 788],
    // Only as far as its bottom needs…
    ["below the view", { top: 900, bottom: 940 }, "nearest", 252],
    // …but never so far that a tall one's top leaves the view.
    ["taller than the view, below it", { top: 650, bottom: 1650 }, "nearest", 538],
    ["cut by the bottom edge", { top: 680, bottom: 720 }, "nearest", 32],
  ] as const)("%s, aligned %s: %i px", (_case, target, align, expected) => {
    expect(scrollDelta(target, frame, align)).toBe(expected);
  });
});
