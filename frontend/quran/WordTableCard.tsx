import { memo } from "react";
import { morphologyTypes } from "../grammar/morphologyTypes";
import { irabStates } from "../grammar/states";
import type { CorpusToken } from "../grammar/types";
import { stateInkVariables } from "../workspace/stateInk";
import { ShapedArabicWhenNear } from "../frame/ShapedArabicWhenNear";
import { useNearView } from "../frame/useNearView";

interface WordTableCardProps {
  tableWords: readonly CorpusToken[];
  totalWords: number;
  selectedWordId: number;
  shownText: (text: string) => string;
  onSelectWord: (tokenId: number) => void;
}

export const WordTableCard = memo(function WordTableCard({
  tableWords,
  totalWords,
  selectedWordId,
  shownText,
  onSelectWord,
}: WordTableCardProps) {
  return (
    <section className="zone-card quran-lazy-card">
      <h3 className="zone-title">
        Tabel Semua Kata Ayat Ini, I’rab &amp; Hukumnya ({tableWords.length}/{totalWords})
      </h3>
      <div className="quran-table-wrap">
        <table className="quran-table">
          <thead>
            <tr>
              <th>#</th>
              <th className="quran-cell-ar">Lafaz</th>
              <th>Arti Per-Kata</th>
              <th>Jenis / Wazan</th>
              <th>I’rab &amp; Jabatan</th>
              <th>Tanda &amp; Hukum Kaidah</th>
            </tr>
          </thead>
          <tbody>
            {tableWords.map((token) => (
              <WordTableRow
                key={token.token_id}
                token={token}
                selected={token.token_id === selectedWordId}
                text={shownText(token.surface_text)}
                onSelectWord={onSelectWord}
              />
            ))}
          </tbody>
        </table>
      </div>
    </section>
  );
});

/** A row renders again only when its own word or selection changed; its word is drawn when near the view. */
const WordTableRow = memo(function WordTableRow({
  token,
  selected,
  text,
  onSelectWord,
}: {
  token: CorpusToken;
  selected: boolean;
  text: string;
  onSelectWord: (tokenId: number) => void;
}) {
  const state = irabStates[token.irab.state];
  const { ref, near } = useNearView<HTMLTableRowElement>(text);
  return (
    <tr
      ref={ref}
      className="quran-clickable-row"
      style={selected ? { background: state.softBg } : undefined}
      onClick={() => onSelectWord(token.token_id)}
    >
      <td>{token.token_id}</td>
      <td className="quran-cell-ar arabic-text" dir="rtl">
        <ShapedArabicWhenNear near={near} text={text} />
      </td>
      <td>{token.gloss_id}</td>
      <td>
        {morphologyTypes[token.morphology_type].id}
        <div className="quran-muted">
          <bdi>{token.root}</bdi>
          {token.wazan ? <> · <bdi>{token.wazan}</bdi></> : ""}
        </div>
      </td>
      <td>
        <span className="token-role-pill theme-ink" style={{ background: state.softBg, ...stateInkVariables(token.irab.state) }}>
          {state.label}
        </span>
        <div>{token.irab.role}</div>
      </td>
      <td>
        <strong>{token.irab.sign}</strong> — {token.irab.reason}
      </td>
    </tr>
  );
});
