import { lookupIrabState, type CorpusToken } from "../grammar/index";

/** A box on screen, as `getBoundingClientRect` gives it. */
export interface ScreenRect {
  readonly left: number;
  readonly top: number;
  readonly width: number;
  readonly height: number;
}

/** One drawn arc from a governing word to a word it governs. */
export interface RelationArc {
  /** Governor's token_id, "-", dependent's token_id. */
  readonly id: string;
  /** SVG path. */
  readonly d: string;
  readonly label: string;
  /** The dependent's state colour. */
  readonly color: string;
  /** Label anchor, relative to the stage's top-left corner. */
  readonly labelX: number;
  readonly labelY: number;
  /** True for arcs that touch the selected word. */
  readonly isHighlighted: boolean;
}

/** "selected": only the arcs touching the selected word; "all": every arc, those drawn over the rest. */
export type ArcScope = "selected" | "all";

export interface ArcLayout {
  readonly stage: ScreenRect;
  /** The rectangle of a word's chip, or undefined when it is not on screen. */
  readonly chipRect: (tokenId: number) => ScreenRect | undefined;
  readonly tokens: readonly CorpusToken[];
  readonly selectedTokenId: number;
  readonly scope: ArcScope;
}

// Chips whose tops differ by less than this sit on one row.
const sameRowTolerance = 16;

/** Shortest decimal form, with -0 written as 0. */
const num = (value: number): string => String(value === 0 ? 0 : value);

/**
 * The arcs to draw for the chips as they lie on screen: first the selected
 * word's governor, then the words it governs, then (scope "all") every other
 * government in word order. A pair already drawn keeps its first form.
 */
export function computeRelationArcs({ stage, chipRect, tokens, selectedTokenId, scope }: ArcLayout): RelationArc[] {
  const selected = tokens.find((token) => token.token_id === selectedTokenId) ?? tokens[0];
  if (!selected) return [];
  const byId = new Map(tokens.map((token) => [token.token_id, token] as const));
  const arcs: RelationArc[] = [];
  const seen = new Set<string>();

  const add = (governorId: number, dependent: CorpusToken, label: string, index: number, isHighlighted: boolean) => {
    const id = `${governorId}-${dependent.token_id}`;
    if (seen.has(id)) return;
    seen.add(id);
    const a = chipRect(governorId);
    const b = chipRect(dependent.token_id);
    if (!a || !b) return;
    const xG = a.left - stage.left + a.width / 2;
    const xD = b.left - stage.left + b.width / 2;
    const tG = a.top - stage.top;
    const tD = b.top - stage.top;
    const mx = (xG + xD) / 2;
    const color = lookupIrabState(dependent.irab.state).accentHex;
    if (Math.abs(tG - tD) < sameRowTolerance) {
      const lift = Math.min(44, 22 + (index % 3) * 10 + 0.05 * Math.abs(xD - xG));
      const cy = Math.max(8, tG - lift);
      const d = `M ${num(xG)} ${num(tG)} Q ${num(mx)} ${num(cy)} ${num(xD)} ${num(tG)}`;
      arcs.push({ id, d, label, color, labelX: mx, labelY: Math.max(12, cy + 10), isHighlighted });
      return;
    }
    // Between rows the curve leaves the governor's near edge and reaches the dependent's near edge.
    const [y0, y1] = tD > tG ? [tG + a.height, tD] : [tG, tD + b.height];
    const my = (y0 + y1) / 2;
    const d = `M ${num(xG)} ${num(y0)} C ${num(xG)} ${num(my)}, ${num(xD)} ${num(my)}, ${num(xD)} ${num(y1)}`;
    arcs.push({ id, d, label, color, labelX: mx, labelY: my, isHighlighted });
  };

  const governorId = selected.irab.governor_id;
  if (governorId !== null && governorId !== undefined && byId.has(governorId)) {
    add(governorId, selected, `'Amil → ${selected.irab.role}`, 0, true);
  }
  let k = 0;
  for (const token of tokens) {
    if (token.irab.governor_id !== selected.token_id) continue;
    add(selected.token_id, token, token.irab.role, k + 1, true);
    k += 1;
  }
  if (scope === "all") {
    let n = 0;
    for (const token of tokens) {
      const governor = token.irab.governor_id;
      if (governor === null || governor === undefined || !byId.has(governor)) continue;
      add(governor, token, token.irab.role, n, false);
      n += 1;
    }
  }
  return arcs;
}

/** True when the two lists are equal field for field, arc for arc. */
export function sameArcs(a: readonly RelationArc[], b: readonly RelationArc[]): boolean {
  return (
    a.length === b.length &&
    a.every((arc, i) => {
      const other = b[i];
      return (
        arc.id === other.id &&
        arc.d === other.d &&
        arc.label === other.label &&
        arc.color === other.color &&
        arc.labelX === other.labelX &&
        arc.labelY === other.labelY &&
        arc.isHighlighted === other.isHighlighted
      );
    })
  );
}

/** Label box: at least 116 × 18 px, its top 10 px above the anchor, centred on it. */
export const arcLabelBox = { width: 116, height: 18, offsetY: -10, radius: 9, padding: 16 } as const;

/** Where a label's box is drawn: its top-left corner and its width, wide enough for the whole label. */
export interface ArcLabelPlace {
  readonly x: number;
  readonly y: number;
  readonly width: number;
}

// Labels stand this far apart at least; a label that would cover another moves a row up or down.
const labelGap = 2;
const labelStep = arcLabelBox.height + labelGap;
const labelShifts = [0, -1, 1, -2, 2, -3, 3, -4, 4].map((rows) => rows * labelStep);

/**
 * Places the labels of the highlighted arcs, in their order, each whole in a
 * box as wide as its text needs, inside the stage's width, and off every label
 * placed before it: at its anchor when it is free, else at the nearest free row
 * above or below (never above the stage's top).
 */
export function placeArcLabels(
  arcs: readonly RelationArc[],
  textWidth: (text: string) => number,
  stageWidth: number,
): Map<string, ArcLabelPlace> {
  const placed = new Map<string, ArcLabelPlace>();
  const overlaps = (a: ArcLabelPlace, b: ArcLabelPlace) =>
    a.x < b.x + b.width + labelGap &&
    b.x < a.x + a.width + labelGap &&
    a.y < b.y + arcLabelBox.height + labelGap &&
    b.y < a.y + arcLabelBox.height + labelGap;
  for (const arc of arcs) {
    if (!arc.isHighlighted) continue;
    const width = Math.max(arcLabelBox.width, Math.ceil(textWidth(arc.label)) + arcLabelBox.padding);
    const x = Math.min(Math.max(0, arc.labelX - width / 2), Math.max(0, stageWidth - width));
    const top = arc.labelY + arcLabelBox.offsetY;
    const others = [...placed.values()];
    const free = labelShifts
      .map((shift) => ({ x, y: top + shift, width }))
      .find((box) => box.y >= 0 && !others.some((other) => overlaps(box, other)));
    // Crowded on every row tried: under all the others.
    const lowest = Math.max(top - labelStep, ...others.map((other) => other.y));
    placed.set(arc.id, free ?? { x, y: lowest + labelStep, width });
  }
  return placed;
}
