import { useEffect, useLayoutEffect, useMemo, useRef, useState, type MouseEvent } from "react";
import type { TajwidAnalysis, TajwidMatch } from "../tajwid/index";
import { paintedRuns, rectanglesPath, type PaintedRun, type Rectangle } from "./paintedRuns";
import { tajwidColour } from "./tajwidColours";

interface PaintedAyahTextProps {
  arabicText: string;
  /** Paint the tajwid rules; otherwise the plain text as the harakat switch shows it. */
  painted: boolean;
  analysis: TajwidAnalysis;
  categoryFilter: string;
  selectedMatchId: string | null;
  shownText: (text: string) => string;
  onSelectMatch: (match: TajwidMatch) => void;
}

interface Layer {
  key: string;
  colour: string;
  path: string;
  underline: boolean;
}

/**
 * The ayah with its rules in their colours, drawn so that colour never changes a letter: the
 * text is laid out whole, and each colour is the same whole text laid over it, cut down to
 * the boxes of its rules' ranges. Cutting the text itself into coloured elements would make
 * the web view shape each piece apart and break the joins and the marks at every cut
 * (joiners keep the joins but not the lam-alif ligature nor the cursive offsets, and a
 * highlight over one text node is drawn shaped apart in WebKitGTK).
 */
export function PaintedAyahText(props: PaintedAyahTextProps) {
  const { analysis, categoryFilter, selectedMatchId, onSelectMatch } = props;
  const box = useRef<HTMLDivElement>(null);
  const inner = useRef<HTMLDivElement>(null);
  const base = useRef<HTMLSpanElement>(null);
  const runs = useMemo(
    () => (props.painted ? paintedRuns(analysis.segments, categoryFilter) : []),
    [props.painted, analysis, categoryFilter],
  );
  const text = props.painted ? analysis.segments.map((segment) => segment.text).join("") : props.shownText(props.arabicText);
  const [layers, setLayers] = useState<{ base: string; layers: Layer[] } | null>(null);
  // Each run's boxes as last measured, relative to the inner box: the pointer is matched
  // against these, since asking the web view for a range's boxes shapes the line again.
  const runBoxes = useRef<{ run: PaintedRun; rectangles: Rectangle[] }[]>([]);
  const measuredSize = useRef({ width: -1, height: -1 });
  const measure = useRef<() => void>(() => undefined);

  measure.current = () => {
    const element = inner.current;
    const node = base.current?.firstChild;
    if (!element || !node || runs.length === 0) {
      runBoxes.current = [];
      setLayers(null);
      return;
    }
    const origin = element.getBoundingClientRect();
    measuredSize.current = { width: origin.width, height: origin.height };
    const rectanglesOf = (run: PaintedRun): Rectangle[] =>
      [...rangeOf(node, run).getClientRects()].map((rect) => ({
        x: rect.left - origin.left,
        y: rect.top - origin.top,
        width: rect.width,
        height: rect.height,
      }));
    const byColour = new Map<string, Rectangle[]>();
    const all: Rectangle[] = [];
    const selected: Rectangle[] = [];
    const boxes: { run: PaintedRun; rectangles: Rectangle[] }[] = [];
    let selectedColour = "";
    for (const run of runs) {
      const rectangles = rectanglesOf(run);
      boxes.push({ run, rectangles });
      const colour = tajwidColour(run.match.category);
      byColour.set(colour, [...(byColour.get(colour) ?? []), ...rectangles]);
      all.push(...rectangles);
      if (run.match.id === selectedMatchId) {
        selected.push(...rectangles.map((r) => ({ ...r, height: r.height + 4 })));
        selectedColour = colour;
      }
    }
    runBoxes.current = boxes;
    const whole = { x: 0, y: 0, width: origin.width, height: origin.height };
    const next: Layer[] = [...byColour].map(([colour, rectangles]) => ({
      key: colour,
      colour,
      path: rectanglesPath(rectangles),
      underline: false,
    }));
    if (selected.length > 0) next.push({ key: "selected", colour: selectedColour, path: rectanglesPath(selected), underline: true });
    setLayers({ base: rectanglesPath([whole, ...all]), layers: next });
  };

  useLayoutEffect(() => {
    measure.current();
  }, [runs, selectedMatchId, text]);

  // The boxes move with the width of the pane and when the Arabic face arrives; a new ayah of
  // the same size was measured already.
  useEffect(() => {
    const element = inner.current;
    let live = true;
    const observer =
      typeof ResizeObserver !== "undefined"
        ? new ResizeObserver(() => {
            const { width, height } = element?.getBoundingClientRect() ?? { width: -1, height: -1 };
            if (width !== measuredSize.current.width || height !== measuredSize.current.height) measure.current();
          })
        : null;
    if (element) observer?.observe(element);
    void document.fonts?.ready.then(() => live && measure.current());
    return () => {
      live = false;
      observer?.disconnect();
    };
  }, []);

  /** The run under the pointer, found from the measured boxes. */
  const runAt = (event: MouseEvent<HTMLDivElement>): PaintedRun | null => {
    const element = inner.current;
    if (!element) return null;
    const origin = element.getBoundingClientRect();
    const x = event.clientX - origin.left;
    const y = event.clientY - origin.top;
    for (const { run, rectangles } of runBoxes.current) {
      for (const rect of rectangles) {
        if (x >= rect.x && x <= rect.x + rect.width && y >= rect.y && y <= rect.y + rect.height) return run;
      }
    }
    return null;
  };

  return (
    <div
      ref={box}
      className="quran-ayah-text arabic-text"
      dir="rtl"
      lang="ar"
      data-painted-runs={runs.length}
      onClick={(event) => {
        const run = runAt(event);
        if (run) onSelectMatch(run.match);
      }}
      onMouseMove={(event) => {
        // The tooltip and pointer of the rule under the pointer, as an element per rule would have them.
        const run = runAt(event);
        const element = event.currentTarget;
        if (run) element.setAttribute("title", `${run.match.ruleName} (${run.match.harakatCount})`);
        else element.removeAttribute("title");
        element.style.cursor = run ? "pointer" : "";
      }}
    >
      <div ref={inner} style={{ position: "relative" }}>
        <span ref={base} style={{ display: "block", clipPath: layers ? `path(evenodd, "${layers.base}")` : undefined }}>
          {text}
        </span>
        {layers?.layers.map((layer) => (
          <span
            key={layer.key}
            aria-hidden="true"
            style={{
              position: "absolute",
              inset: 0,
              display: "block",
              pointerEvents: "none",
              userSelect: "none",
              color: layer.colour,
              clipPath: `path("${layer.path}")`,
              textDecoration: layer.underline ? "underline" : undefined,
            }}
          >
            {text}
          </span>
        ))}
      </div>
    </div>
  );
}

function rangeOf(node: Node, run: PaintedRun): Range {
  const range = document.createRange();
  range.setStart(node, run.start);
  range.setEnd(node, run.end);
  return range;
}
