import { useLayoutEffect, useMemo, useRef, type MouseEvent } from "react";
import type { TajwidAnalysis, TajwidMatch } from "../tajwid/index";
import { paintedRuns, type PaintedRun } from "./paintedRuns";
import { selectedHighlightName, tajwidHighlightName } from "./tajwidColours";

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

/**
 * The ayah as one text node, its rules coloured through named highlights over ranges of it.
 * Elements around each run would make the web view shape every run apart, cutting the joins
 * of the letters and moving their marks; a highlight changes the colour only.
 */
export function PaintedAyahText(props: PaintedAyahTextProps) {
  const { analysis, categoryFilter, selectedMatchId, onSelectMatch } = props;
  const box = useRef<HTMLDivElement>(null);
  const runs = useMemo(
    () => (props.painted ? paintedRuns(analysis.segments, categoryFilter) : []),
    [props.painted, analysis, categoryFilter],
  );
  const text = props.painted ? analysis.segments.map((segment) => segment.text).join("") : props.shownText(props.arabicText);

  useLayoutEffect(() => {
    const node = box.current?.firstChild;
    const registry = typeof CSS !== "undefined" ? CSS.highlights : undefined;
    if (!registry || typeof Highlight === "undefined" || !node) return;
    const byName = new Map<string, Highlight>();
    const add = (name: string, range: Range) => {
      let highlight = byName.get(name);
      if (!highlight) byName.set(name, (highlight = new Highlight()));
      highlight.add(range);
    };
    for (const run of runs) {
      const range = rangeOf(node, run);
      add(tajwidHighlightName(run.match.category), range);
      if (run.match.id === selectedMatchId) add(selectedHighlightName, range);
    }
    for (const [name, highlight] of byName) registry.set(name, highlight);
    return () => {
      for (const name of byName.keys()) registry.delete(name);
    };
  }, [runs, selectedMatchId, text]);

  /** The run under the pointer, found from the boxes the web view gives each range. */
  const runAt = (event: MouseEvent<HTMLDivElement>): PaintedRun | null => {
    const node = box.current?.firstChild;
    if (!node) return null;
    for (const run of runs) {
      for (const rect of rangeOf(node, run).getClientRects()) {
        if (event.clientX >= rect.left && event.clientX <= rect.right && event.clientY >= rect.top && event.clientY <= rect.bottom) {
          return run;
        }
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
        // The tooltip and the pointer of the run under the pointer, as an element per run would have them.
        const run = runAt(event);
        const element = event.currentTarget;
        const title = run ? `${run.match.ruleName} (${run.match.harakatCount})` : null;
        if (title) element.setAttribute("title", title);
        else element.removeAttribute("title");
        element.style.cursor = run ? "pointer" : "";
      }}
    >
      {text}
    </div>
  );
}

function rangeOf(node: Node, run: PaintedRun): Range {
  const range = document.createRange();
  range.setStart(node, run.start);
  range.setEnd(node, run.end);
  return range;
}
