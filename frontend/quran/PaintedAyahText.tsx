import { useMemo } from "react";
import type { TajwidAnalysis, TajwidMatch } from "../tajwid/index";
import { paintedPieces } from "./paintedRuns";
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
 * The ayah with its rules in their colours. The web view shapes each element's text apart,
 * so a cut inside a word carries a zero-width joiner on both sides: the letters keep their
 * joined forms and their marks. (Highlights over one text node were tried: WebKitGTK draws a
 * highlighted range shaped apart from its word, which breaks the same joins.)
 */
export function PaintedAyahText(props: PaintedAyahTextProps) {
  const { analysis, categoryFilter, selectedMatchId, onSelectMatch } = props;
  const pieces = useMemo(
    () => (props.painted ? paintedPieces(analysis.segments, categoryFilter) : []),
    [props.painted, analysis, categoryFilter],
  );
  return (
    <div
      className="quran-ayah-text arabic-text"
      dir="rtl"
      lang="ar"
      data-painted-runs={pieces.filter((piece) => piece.match).length}
    >
      {props.painted
        ? pieces.map(({ text, match }, k) =>
            match ? (
              <span
                key={k}
                className="quran-tajwid-segment"
                style={{
                  color: tajwidColour(match.category),
                  textDecoration: match.id === selectedMatchId ? "underline" : undefined,
                }}
                title={`${match.ruleName} (${match.harakatCount})`}
                onClick={() => onSelectMatch(match)}
              >
                {text}
              </span>
            ) : (
              <span key={k}>{text}</span>
            ),
          )
        : props.shownText(props.arabicText)}
    </div>
  );
}
