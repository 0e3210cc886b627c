import { Palette, Repeat } from "lucide-react";
import { morphologyTypes } from "../grammar/morphologyTypes";
import { specialCaseNoteFor } from "../grammar/specialCaseNoteFor";
import { irabStates } from "../grammar/states";
import type { CorpusToken } from "../grammar/types";
import { tajwidCategories, type TajwidMatch } from "../tajwid/index";
import { KitabLinkButton } from "./KitabLinkButton";
import { resolveIrabKitabRef } from "./resolveIrabKitabRef";
import { wordPatternId } from "./verbFormPatternId";
import { stateInkVariables } from "../workspace/stateInk";
import { tajwidColour } from "./tajwidColours";
import { ShapedArabicText } from "../frame/ShapedArabicText";

interface WordCardProps {
  word: CorpusToken;
  matches: readonly TajwidMatch[];
  shownText: (text: string) => string;
  onOpenWazanInSharaf?: (patternId: string) => void;
  onOpenIrabInKitab?: (bookId: string, chapterId: string) => void;
}

/** The selected word's i'rab, its tajwid rules and the ways on to the morphology view and the library. */
export function WordCard({ word, matches, shownText, onOpenWazanInSharaf, onOpenIrabInKitab }: WordCardProps) {
  const { irab } = word;
  const state = irabStates[irab.state];
  const patternId = wordPatternId(word.wazan, word.morphology_type);
  const irabRef = resolveIrabKitabRef(irab.state, irab.role);
  return (
    <section className="zone-card quran-word-card" style={{ borderLeft: `4px solid ${state.accentHex}` }} aria-label="Kartu Kata Terpilih">
      <div className="quran-inline quran-wrap">
        <ShapedArabicText bold className="arabic-text quran-word-large" dir="rtl" text={shownText(word.surface_text)} />
        <span className="quran-gloss">“{word.gloss_id}”</span>
        <span className="token-role-pill theme-ink" style={{ background: state.softBg, ...stateInkVariables(irab.state) }}>
          {state.label}
          {irab.mahal_state ? ` (Fi Mahalli ${irab.mahal_state})` : ""}
        </span>
      </div>
      <p className="quran-paragraph">
        <strong>Shighah &amp; Akar:</strong> {morphologyTypes[word.morphology_type].id} (<bdi>{word.root}</bdi>
        {word.wazan ? <> · <bdi>{word.wazan}</bdi></> : ""}) {"\u00a0|\u00a0"} <strong>Kedudukan:</strong> {irab.role} (
        <bdi>{irab.role_ar}</bdi>)
      </p>
      <p className="quran-paragraph">
        <strong>Tanda &amp; Hukum:</strong> {irab.sign} — {irab.reason}
      </p>
      {irab.badges.length > 0 && (
        <div className="filter-chips">
          {irab.badges.map((badge) => {
            const note = specialCaseNoteFor(badge, word);
            return (
              <span key={badge} className="edge-badge" title={note.description}>
                {note.label} ({note.labelAr})
              </span>
            );
          })}
        </div>
      )}
      {matches.length > 0 && (
        <div className="quran-word-tajwid">
          <div className="quran-inline quran-box-title">
            <Palette size={13} color="#be185d" aria-hidden="true" />
            HUKUM TAJWID PADA KATA INI ({matches.length})
          </div>
          {matches.map((match) => (
            <div key={match.id} className="quran-word-tajwid-row">
              <span
                className="token-role-pill"
                style={{ background: tajwidCategories[match.category].softBg, color: tajwidColour(match.category) }}
              >
                {match.ruleName}
              </span>{" "}
              <strong>{match.harakatCount}</strong> — {match.explanation}{" "}
              {onOpenIrabInKitab && <KitabLinkButton kitabRef={match.kitabRef} onOpen={onOpenIrabInKitab} />}
            </div>
          ))}
        </div>
      )}
      <div className="filter-chips">
        {onOpenWazanInSharaf && patternId && (
          <button type="button" className="quran-link-btn" onClick={() => onOpenWazanInSharaf(patternId)}>
            <Repeat size={12} aria-hidden="true" />
            Tashrif Wazan di Shorofiyah →
          </button>
        )}
        {onOpenIrabInKitab && <KitabLinkButton kitabRef={irabRef} onOpen={onOpenIrabInKitab} />}
      </div>
    </section>
  );
}
