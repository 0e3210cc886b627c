import { grammarCorpus, type CorpusToken } from "../grammar/index";
import { computeRelationArcs, placeArcLabels, sameArcs, type ArcScope, type RelationArc, type ScreenRect } from "./relationArcs";

const template = grammarCorpus[0].tokens[2];
/** A word with a governor, a role and a state; ids from 1. */
const token = (token_id: number, governor_id: number | null, state: CorpusToken["irab"]["state"] = "marfu", role = `Peran ${token_id}`): CorpusToken => ({
  ...template,
  token_id,
  irab: { ...template.irab, governor_id, state, role },
});

const stage: ScreenRect = { left: 100, top: 50, width: 900, height: 300 };
const chip = (left: number, top: number, width = 100, height = 80): ScreenRect => ({ left, top, width, height });

function arcs(tokens: CorpusToken[], rects: Record<number, ScreenRect>, selectedTokenId: number, scope: ArcScope = "selected") {
  return computeRelationArcs({ stage, chipRect: (id) => rects[id], tokens, selectedTokenId, scope });
}

describe("arc geometry from the chips' rectangles", () => {
  it.each([
    // governor chip, dependent chip, path, label anchor
    ["a same-row arc, lifted by 22 + 0.05 × distance", chip(700, 114), chip(500, 114), "M 650 64 Q 550 32 450 64", [550, 42]],
    ["a same-row arc between chips 600 px apart, lift capped at 44", chip(800, 114), chip(200, 114), "M 750 64 Q 450 20 150 64", [450, 30]],
    ["tops 15.9 px apart still count as one row", chip(700, 114), chip(500, 129.9), "M 650 64 Q 550 32 450 64", [550, 42]],
    ["a control point that would rise above 8 px is held at 8, its label at 18", chip(700, 70), chip(500, 70), "M 650 20 Q 550 8 450 20", [550, 18]],
    ["tops 16 px apart are two rows", chip(700, 114), chip(500, 130), "M 650 144 C 650 112, 450 112, 450 80", [550, 112]],
    ["a dependent in the row below: governor's bottom to dependent's top", chip(700, 114), chip(500, 242), "M 650 144 C 650 168, 450 168, 450 192", [550, 168]],
    ["a governor in the row below: governor's top to dependent's bottom", chip(700, 242), chip(500, 114), "M 650 192 C 650 168, 450 168, 450 144", [550, 168]],
    ["fractional positions in their shortest decimal form", chip(700.5, 114.25), chip(500.5, 114.25), "M 650.5 64.25 Q 550.5 32.25 450.5 64.25", [550.5, 42.25]],
  ])("%s", (_, governorRect, dependentRect, d, [labelX, labelY]) => {
    const drawn = arcs([token(1, null), token(2, 1)], { 1: governorRect, 2: dependentRect }, 2);
    expect(drawn).toEqual([{
      id: "1-2",
      d,
      label: "'Amil → Peran 2",
      color: "#2563EB",
      labelX,
      labelY,
      isHighlighted: true,
    }]);
  });

  it("lifts the selected word's dependents by their index: 22, 32, 42, then 22 again, each capped at 44", () => {
    // Selected word 1 governs 2, 3, 4 and 5, all on its row, 100 px away (0.05 × 100 = 5).
    const tokens = [token(1, null), token(2, 1), token(3, 1), token(4, 1), token(5, 1)];
    const rects = { 1: chip(500, 150), 2: chip(400, 150), 3: chip(600, 150), 4: chip(400, 150), 5: chip(600, 150) };
    const lifts = arcs(tokens, rects, 1).map((arc) => 100 - Number(arc.d.split(" ")[5]));
    // index k + 1: 1 → 32 + 5, 2 → 42 + 5 capped at 44, 3 → 22 + 5, 4 → 32 + 5
    expect(lifts).toEqual([37, 44, 27, 37]);
  });

  it("draws the governor's arc, then the dependents', and in scope all the rest with one counter", () => {
    const tokens = [token(1, null), token(2, 1, "manshub"), token(3, 2, "majrur"), token(4, 9), token(5, 1), token(6, 5)];
    const rects = { 1: chip(800, 114), 2: chip(650, 114), 3: chip(500, 114), 4: chip(350, 114), 5: chip(790, 114), 6: chip(780, 114) };
    const selected = arcs(tokens, rects, 2);
    expect(selected.map((arc) => [arc.id, arc.label, arc.color, arc.isHighlighted])).toEqual([
      ["1-2", "'Amil → Peran 2", "#DC2626", true],
      ["2-3", "Peran 3", "#059669", true],
    ]);
    const all = arcs(tokens, rects, 2, "all");
    expect(all.map((arc) => [arc.id, arc.isHighlighted])).toEqual([
      ["1-2", true], ["2-3", true], ["1-5", false], ["5-6", false],
    ]);
    // The counter runs over every government, drawn before or not (2, 3, 5, 6), skipping 4 whose governor is missing:
    // 1-5 has index 2 (lift 22 + 20 + 0.5), 5-6 index 3 (lift 22 + 0.5).
    expect(all.slice(2).map((arc) => arc.d)).toEqual(["M 750 64 Q 745 21.5 740 64", "M 740 64 Q 735 41.5 730 64"]);
  });

  it("keeps both directions of a pair, and a pair met again in scope all keeps its first, highlighted form", () => {
    const tokens = [token(1, 2), token(2, 1)];
    const rects = { 1: chip(600, 114), 2: chip(400, 114) };
    expect(arcs(tokens, rects, 1, "all").map((arc) => [arc.id, arc.isHighlighted])).toEqual([["2-1", true], ["1-2", true]]);
  });

  it.each([
    ["a governor that names no word", [token(1, null), token(2, 7)], { 1: chip(600, 114), 2: chip(400, 114) }],
    ["a chip that is not on screen", [token(1, null), token(2, 1)], { 2: chip(400, 114) }],
    ["no words", [], {}],
  ])("draws nothing for %s", (_, tokens, rects) => {
    expect(arcs(tokens, rects, 2, "all")).toEqual([]);
  });

  it("takes the first word when the selected id is not shown", () => {
    const drawn = arcs([token(1, null), token(2, 1)], { 1: chip(600, 114), 2: chip(400, 114) }, 42);
    expect(drawn.map((arc) => arc.id)).toEqual(["1-2"]);
  });

  it("paints an arc with an unknown state in the neutral colour", () => {
    const odd = { ...token(2, 1), irab: { ...token(2, 1).irab, state: "hilang" as never } };
    expect(arcs([token(1, null), odd], { 1: chip(600, 114), 2: chip(400, 114) }, 2)[0].color).toBe("#6B7280");
  });

  it("tells an unchanged list from a changed one", () => {
    const tokens = [token(1, null), token(2, 1)];
    const first = arcs(tokens, { 1: chip(600, 114), 2: chip(400, 114) }, 2);
    expect(sameArcs(first, arcs(tokens, { 1: chip(600, 114), 2: chip(400, 114) }, 2))).toBe(true);
    expect(sameArcs(first, arcs(tokens, { 1: chip(600, 114), 2: chip(401, 114) }, 2))).toBe(false);
    expect(sameArcs(first, [])).toBe(false);
  });
});

describe("arc labels", () => {
  // Labels measured at 6 px a character, in a stage 800 px wide.
  const width = (text: string) => text.length * 6;
  const label = (id: string, text: string, labelX: number, labelY: number, isHighlighted = true): RelationArc => ({
    id,
    d: "",
    label: text,
    color: "#2563EB",
    labelX,
    labelY,
    isHighlighted,
  });
  const places = (arcs: RelationArc[]) => Object.fromEntries(placeArcLabels(arcs, width, 800));

  it.each([
    ["alone, at its anchor", [label("1-2", "Fa'il", 400, 40)], { "1-2": { x: 342, y: 30, width: 116 } }],
    [
      "a long label in a box as wide as its text, never cut",
      [label("1-2", "'Amil → Fi'il Mudhari' Manshub bi An", 400, 40)],
      { "1-2": { x: 284, y: 30, width: 232 } },
    ],
    [
      "two at one anchor: the second a row higher",
      [label("2-1", "'Amil → Khabar Inna", 400, 60), label("2-3", "Ism Inna", 420, 60)],
      { "2-1": { x: 335, y: 50, width: 130 }, "2-3": { x: 362, y: 30, width: 116 } },
    ],
    [
      "near the stage's top: moved down, not above it",
      [label("1-2", "Maf'ul Bih", 400, 12), label("1-3", "Fa'il", 450, 12)],
      { "1-2": { x: 342, y: 2, width: 116 }, "1-3": { x: 392, y: 22, width: 116 } },
    ],
    ["side by side, not touching: both at their anchors", [label("1-2", "A", 100, 40), label("1-3", "B", 300, 40)], {
      "1-2": { x: 42, y: 30, width: 116 },
      "1-3": { x: 242, y: 30, width: 116 },
    }],
    ["kept inside the stage", [label("1-2", "Na'at", 790, 40), label("1-3", "Badal", 5, 40)], {
      "1-2": { x: 684, y: 30, width: 116 },
      "1-3": { x: 0, y: 30, width: 116 },
    }],
    ["an arc that is not highlighted has none", [label("1-2", "Fa'il", 400, 40, false)], {}],
  ])("%s", (_case, arcs, expected) => {
    expect(places(arcs)).toEqual(expected);
  });

  it("never lets one label cover another, however crowded", () => {
    const crowd = Array.from({ length: 12 }, (_, i) => label(`0-${i + 1}`, `Label ${i + 1}`, 400 + i * 3, 40));
    const boxes = [...placeArcLabels(crowd, width, 800).values()];
    expect(boxes).toHaveLength(12);
    for (const [i, a] of boxes.entries()) {
      expect(a.y).toBeGreaterThanOrEqual(0);
      for (const b of boxes.slice(i + 1)) {
        const apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + 18 <= b.y || b.y + 18 <= a.y;
        expect(apart).toBe(true);
      }
    }
  });
});
