import { memo, useCallback, useMemo, useRef, type MouseEvent } from "react";
import type { ArabicPaint } from "../frame/arabicShaping";
import { ShapedArabicWhenNear } from "../frame/ShapedArabicWhenNear";
import { useNearView } from "../frame/useNearView";
import type { TajwidAnalysis, TajwidMatch } from "../tajwid/index";
import { ayahParts, paintsOfPart } from "./ayahParts";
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
 * A long ayah runs past the window: it is drawn in parts of a few words, each as it comes near.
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
  const parts = useMemo(() => {
    const cut = ayahParts(text, wordsPerPart);
    return cut.map((part) => ({ text: text.slice(part.start, part.end), paints: paintsOfPart(paints, part) }));
  }, [text, paints]);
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
      {parts.map((part, index) => (
        <AyahTextPart key={index} text={part.text} paints={part.paints} underlined={underlined} onPointerPaint={onPointerPaint} />
      ))}
    </div>
  );
}

// About a line of the ayah at the width the view usually has.
const wordsPerPart = 12;

const AyahTextPart = memo(function AyahTextPart(props: {
  text: string;
  paints: readonly ArabicPaint[];
  underlined: readonly number[];
  onPointerPaint: (paint: number, click: boolean, event: MouseEvent<HTMLElement>) => void;
}) {
  const { ref, near } = useNearView<HTMLSpanElement>(props.text);
  return (
    <span ref={ref}>
      <ShapedArabicWhenNear near={near} bold {...props} />
    </span>
  );
});
