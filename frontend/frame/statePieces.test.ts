import { createPieceTracker, type CutEntries } from "./statePieces";

const entry = (n: number, title = `Catatan ${n}`) => ({ id: `custom-${1700000000000 + n}`, title, arabicInput: "في البيت", corrections: [] });
const list = (count: number) => Array.from({ length: count }, (_, n) => entry(n));
const inner = (entries: readonly unknown[]) => JSON.stringify(entries).slice(1, -1);
const newText = (cut: CutEntries) => cut.pieces.reduce((sum, piece) => sum + (piece.text?.length ?? 0), 0);

describe("cutting the own texts into runs", () => {
  const start = list(2_000);
  it.each([
    ["one text added at the front", [entry(5_000), ...start]],
    ["one text deleted from the middle", [...start.slice(0, 1_000), ...start.slice(1_001)]],
    ["the oldest text deleted", start.slice(0, -1)],
    ["one text edited", start.map((item, n) => (n === 1_234 ? entry(n, "baru") : item))],
  ])("%s: sends the one run it touched and names the rest", (_name, next) => {
    const tracker = createPieceTracker();
    const first = tracker.cut(start);
    expect(first.texts.join("")).toBe(inner(start));
    expect(first.pieces.every((piece) => piece.text !== undefined && piece.id !== undefined)).toBe(true);

    const second = tracker.cut(next);
    expect(second.texts.join("")).toBe(inner(next));
    expect(second.length).toBe(inner(next).length);
    expect(second.pieces.filter((piece) => piece.text !== undefined).length).toBeLessThanOrEqual(2);
    expect(newText(second)).toBeLessThan(inner(next).length / 10);
    // What it names is what the previous cut sent.
    const sent = new Set(first.pieces.map((piece) => piece.id));
    for (const piece of second.pieces) if (piece.text === undefined) expect(sent.has(piece.id)).toBe(true);
  });

  it("names nothing after it is told the host may not hold its runs, and never names another tracker's runs", () => {
    const tracker = createPieceTracker();
    const first = tracker.cut(start);
    tracker.forget();
    expect(tracker.cut(start).pieces.every((piece) => piece.text !== undefined)).toBe(true);
    const other = createPieceTracker().cut(start);
    const names = new Set(first.pieces.map((piece) => piece.id));
    expect(other.pieces.some((piece) => names.has(piece.id))).toBe(false);
  });

  it("an empty list is no run at all", () => {
    expect(createPieceTracker().cut([])).toEqual({ pieces: [], texts: [], length: 0 });
  });
});
