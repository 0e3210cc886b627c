import { memo } from "react";
import { Library, Palette } from "lucide-react";
import { tajwidCategories, type TajwidMatch } from "../tajwid/index";
import { KitabLinkButton } from "./KitabLinkButton";
import { tajwidColour } from "./tajwidColours";
import { ShapedArabicWhenNear } from "../frame/ShapedArabicWhenNear";
import { useNearView } from "../frame/useNearView";

interface TajwidTableCardProps {
  listedMatches: readonly TajwidMatch[];
  totalMatches: number;
  categoryFilter: string;
  selectedMatchId: string | null;
  shownText: (text: string) => string;
  onSelectMatch: (match: TajwidMatch) => void;
  onOpenIrabInKitab?: (bookId: string, chapterId: string) => void;
}

export const TajwidTableCard = memo(function TajwidTableCard(props: TajwidTableCardProps) {
  const { listedMatches, shownText, onOpenIrabInKitab } = props;
  return (
    <section className="zone-card quran-lazy-card">
      <div className="zone-header">
        <h3 className="zone-title quran-inline">
          <Palette size={14} color="#be185d" aria-hidden="true" />
          {props.categoryFilter === "all"
            ? `Analisis Hukum Tajwid Ayat Ini (${listedMatches.length} kaidah)`
            : `Analisis Hukum Tajwid Ayat Ini (${listedMatches.length} dari ${props.totalMatches} kaidah)`}
        </h3>
        {onOpenIrabInKitab && (
          <button type="button" className="quran-link-btn" onClick={() => onOpenIrabInKitab("tuhfatul-athfal", "ta-bab-1-nun-tanwin")}>
            <Library size={12} aria-hidden="true" />
            Buka Kitab Tajwid →
          </button>
        )}
      </div>
      {listedMatches.length === 0 ? (
        <p className="quran-muted">Tidak ada kaidah pada kategori filter ini di ayat aktif.</p>
      ) : (
        <div className="quran-table-wrap">
          <table className="quran-table">
            <thead>
              <tr>
                <th className="quran-cell-ar">Potongan Lafaz</th>
                <th>Hukum Tajwid</th>
                <th>Kadar / Cara Baca</th>
                <th>Penjelasan Kaidah</th>
                <th>Kitab Rujukan</th>
              </tr>
            </thead>
            <tbody>
              {listedMatches.map((match) => (
                <TajwidTableRow
                  key={match.id}
                  match={match}
                  selected={match.id === props.selectedMatchId}
                  text={shownText(match.snippetAr)}
                  onSelectMatch={props.onSelectMatch}
                  onOpenIrabInKitab={onOpenIrabInKitab}
                />
              ))}
            </tbody>
          </table>
        </div>
      )}
    </section>
  );
});

/** A row renders again only when its own rule or selection changed; its snippet is drawn when near the view. */
const TajwidTableRow = memo(function TajwidTableRow({
  match,
  selected,
  text,
  onSelectMatch,
  onOpenIrabInKitab,
}: {
  match: TajwidMatch;
  selected: boolean;
  text: string;
  onSelectMatch: (match: TajwidMatch) => void;
  onOpenIrabInKitab?: (bookId: string, chapterId: string) => void;
}) {
  const category = tajwidCategories[match.category];
  const { ref, near } = useNearView<HTMLTableRowElement>(text);
  return (
    <tr
      ref={ref}
      className="quran-clickable-row"
      style={selected ? { background: category.softBg } : undefined}
      onClick={() => onSelectMatch(match)}
    >
      <td className="quran-cell-ar arabic-text" dir="rtl" style={{ color: tajwidColour(match.category) }}>
        <ShapedArabicWhenNear near={near} text={text} />
      </td>
      <td>
        <span className="token-role-pill" style={{ background: category.softBg, color: tajwidColour(match.category) }}>
          {match.ruleName}
        </span>
        <div className="arabic-text quran-rule-ar">{match.ruleNameAr}</div>
      </td>
      <td>{match.harakatCount}</td>
      <td>{match.explanation}</td>
      <td>{onOpenIrabInKitab && <KitabLinkButton kitabRef={match.kitabRef} onOpen={onOpenIrabInKitab} bare />}</td>
    </tr>
  );
});
