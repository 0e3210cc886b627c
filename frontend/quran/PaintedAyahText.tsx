import type { TajwidAnalysis, TajwidMatch } from "../tajwid/index";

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

export function PaintedAyahText(props: PaintedAyahTextProps) {
  const { analysis, categoryFilter, selectedMatchId, onSelectMatch } = props;
  return (
    <div className="quran-ayah-text arabic-text" dir="rtl" lang="ar">
      {props.painted
        ? analysis.segments.map((segment, k) => {
            const { match } = segment;
            if (!match || (categoryFilter !== "all" && match.category !== categoryFilter)) {
              return <span key={k}>{segment.text}</span>;
            }
            return (
              <span
                key={k}
                className="quran-tajwid-segment"
                style={{ color: match.colorHex, textDecoration: match.id === selectedMatchId ? "underline" : undefined }}
                title={`${match.ruleName} (${match.harakatCount})`}
                onClick={() => onSelectMatch(match)}
              >
                {segment.text}
              </span>
            );
          })
        : props.shownText(props.arabicText)}
    </div>
  );
}
