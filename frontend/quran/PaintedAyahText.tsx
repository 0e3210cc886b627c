import { useCallback, useMemo, useRef, type MouseEvent } from "react";
import { ShapedArabicText } from "../frame/ShapedArabicText";
import type { TajwidAnalysis, TajwidMatch } from "../tajwid/index";
import { paintedRuns } from "./paintedRuns";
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
  // One handler for the life of the view, so a new selection redraws no more than its underline.
  const latest = useRef({ runs, onSelectMatch });
  latest.current = { runs, onSelectMatch };
  const onPointerPaint = useCallback((paint: number, click: boolean, event: MouseEvent<HTMLElement>) => {
    const run = latest.current.runs[paint];
    // The tooltip and pointer of the rule under the pointer, as an element per rule would have them.
    const holder = event.currentTarget.closest<HTMLElement>(".quran-ayah-text");
    if (holder && !click) {
      if (run) holder.setAttribute("title", `${run.match.ruleName} (${run.match.harakatCount})`);
      else holder.removeAttribute("title");
      holder.style.cursor = run ? "pointer" : "";
    }
    if (run && click) latest.current.onSelectMatch(run.match);
  }, []);

  return (
    <div className="quran-ayah-text arabic-text" dir="rtl" lang="ar" data-painted-runs={runs.length}>
      <ShapedArabicText
        block
        bold
        text={text}
        paints={paints}
        underlined={underlined}
        onPointerPaint={onPointerPaint}
      />
    </div>
  );
}
