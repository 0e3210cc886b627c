import { contrastOf, readableInk, themeBackgrounds as inkBackgrounds } from "../frame/themeInk";
import { bookInk } from "./bookInk";
import { kitabBooks } from "./kitabBooks";

describe("book colours as text", () => {
  it.each(kitabBooks.map((book) => [book.id, book.accentColor] as const))(
    "%s (%s) reads at 4.5:1 on every card of both themes",
    (_id, accent) => {
      const ink = bookInk(accent);
      for (const background of inkBackgrounds.parchment) expect(contrastOf(ink.parchment, background)).toBeGreaterThanOrEqual(4.5);
      for (const background of inkBackgrounds.obsidian) expect(contrastOf(ink.obsidian, background)).toBeGreaterThanOrEqual(4.5);
      // White text on the light ink, as on the catalogue's buttons filled with the book's colour.
      expect(contrastOf("#ffffff", ink.parchment)).toBeGreaterThanOrEqual(4.5);
    },
  );

  it.each([
    // Already readable: kept as it is.
    ["#1d4ed8", inkBackgrounds.parchment, "#000000", "#1d4ed8"],
    // Too light on parchment (3.19:1 on white), too dark on obsidian (1.73:1): moved only as far as needed.
    ["#d97706", inkBackgrounds.parchment, "#000000", "#9e5704"],
    ["#7f1d1d", inkBackgrounds.obsidian, "#ffffff", "#b57c7c"],
  ] as const)("%s on %j towards %s becomes %s", (hex, backgrounds, toward, expected) => {
    const ink = readableInk(hex, backgrounds, toward);
    expect(ink).toBe(expected);
    for (const background of backgrounds) expect(contrastOf(ink, background)).toBeGreaterThanOrEqual(4.5);
  });

  it("refuses a colour it cannot read", () => {
    expect(() => bookInk("rgb(1, 2, 3)")).toThrow(/#rrggbb/);
  });
});
