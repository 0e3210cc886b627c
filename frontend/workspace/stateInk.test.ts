import { contrastOf, themeBackgrounds, tintOver } from "../frame/themeInk";
import { irabStates } from "../grammar/index";
import { stateInk } from "./stateInk";

describe("state colours as text", () => {
  it.each(Object.keys(irabStates))("%s reads at 4.5:1 on the cards, on its own tint and on that tint twice, in both themes", (key) => {
    const { softBg } = irabStates[key as keyof typeof irabStates];
    const ink = stateInk(key);
    for (const theme of ["parchment", "obsidian"] as const) {
      for (const base of themeBackgrounds[theme]) {
        for (const under of [base, tintOver(softBg, base), tintOver(softBg, tintOver(softBg, base))]) {
          expect(contrastOf(ink[theme], under)).toBeGreaterThanOrEqual(4.5);
        }
      }
    }
  });
});
