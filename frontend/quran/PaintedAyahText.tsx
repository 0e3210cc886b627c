import { useMemo, useRef, type MouseEvent } from "react";
import { ShapedArabicText, type PaintRectangle } from "../frame/ShapedArabicText";
import type { TajwidAnalysis, TajwidMatch } from "../tajwid/index";
import { paintedRuns, type PaintedRun } from "./paintedRuns";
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

/**
 * The ayah with its rules in their colours. The text is drawn whole from the face's shaped
 * glyphs, each glyph in the colour of the rule on its letter, so colour never changes a
 * letter, a join or a mark; the pointer finds a rule by the columns its glyphs were drawn in.
 */
export function PaintedAyahText(props: PaintedAyahTextProps) {
  const { analysis, categoryFilter, selectedMatchId, onSelectMatch } = props;
  const runs = useMemo(
    () => (props.painted ? paintedRuns(analysis.segments, categoryFilter) : []),
    [props.painted, analysis, categoryFilter],
  );
  const paints = useMemo(() => runs.map((run) => ({ start: run.start, end: run.end, colour: tajwidColour(run.match.category) })), [runs]);
  const underlined = useMemo(
    () => runs.flatMap((run, index) => (run.match.id === selectedMatchId ? [index] : [])),
    [runs, selectedMatchId],
  );
  const text = props.painted ? analysis.segments.map((segment) => segment.text).join("") : props.shownText(props.arabicText);
  // Each run's boxes as last drawn, relative to the text's box.
  const runBoxes = useRef<readonly PaintRectangle[]>([]);
  const inner = useRef<HTMLDivElement>(null);

  /** The run under the pointer, found from the drawn boxes. */
  const runAt = (event: MouseEvent<HTMLDivElement>): PaintedRun | null => {
    const ink = inner.current?.querySelector(".shaped-arabic-ink");
    if (!ink) return null;
    const origin = ink.getBoundingClientRect();
    const x = event.clientX - origin.left;
    const y = event.clientY - origin.top;
    for (const rect of runBoxes.current) {
      if (x >= rect.x && x <= rect.x + rect.width && y >= rect.y && y <= rect.y + rect.height) return runs[rect.paint] ?? null;
    }
    return null;
  };

  return (
    <div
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
      <div ref={inner}>
        <ShapedArabicText
          block
          text={text}
          paints={paints}
          underlined={underlined}
          onPaintRectangles={(rectangles) => {
            runBoxes.current = rectangles;
          }}
        />
      </div>
    </div>
  );
}
