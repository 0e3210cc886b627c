import { memo, useCallback, type ReactNode } from "react";
import { lookupIrabState, specialCaseNoteFor, type CorpusToken } from "../grammar/index";
import { isArabicPiece } from "./arabicPiece";
import type { TokenDiff } from "./sandboxTypes";
import { stateInkVariables } from "./stateInk";
import { ShapedArabicWhenNear } from "../frame/ShapedArabicWhenNear";
import { useNearView } from "../frame/useNearView";

interface TokenChipProps {
  token: CorpusToken;
  isSelected: boolean;
  isGovernorOfSelected: boolean;
  hideStateColors: boolean;
  showHarakat: boolean;
  showTranslation: boolean;
  diff: TokenDiff | undefined;
  extraBadge: ReactNode;
  chipRef: (element: HTMLButtonElement | null) => void;
  onSelect: (tokenId: number) => void;
  /** The word drawn only once the chip comes near the view (chips below a long text). */
  drawWhenNear?: boolean;
}

/**
 * One word of the ribbon, coloured by its state unless the drill hides the
 * colours. Memoised: a new drawing of the arcs re-renders the canvas, not its words.
 */
export const TokenChip = memo(function TokenChip(props: TokenChipProps) {
  const { token, isSelected } = props;
  // A piece of an own text that is not Arabic has no state to colour.
  const arabic = isArabicPiece(token.surface_text);
  const hideStateColors = props.hideStateColors || !arabic;
  const state = lookupIrabState(token.irab.state);
  const background = hideStateColors
    ? isSelected ? "var(--accent-gold-soft)" : "var(--bg-elevated)"
    : isSelected ? state.softBg : "var(--bg-elevated)";
  const borderColor = hideStateColors
    ? isSelected ? "var(--accent-gold)" : "var(--border-strong)"
    : isSelected ? state.accentHex : state.borderHex;
  const classes = ["token-chip"];
  if (!arabic) classes.push("not-arabic");
  if (isSelected) classes.push("selected");
  if (props.isGovernorOfSelected && !hideStateColors) classes.push("governor-highlight");
  const badges = Array.isArray(token.irab.badges) ? token.irab.badges : [];
  const arabicText = props.showHarakat ? token.surface_text : token.unvocalized;
  const { ref: nearRef, near } = useNearView<HTMLButtonElement>(arabicText, props.drawWhenNear === true);
  const { chipRef } = props;
  const ref = useCallback(
    (element: HTMLButtonElement | null) => {
      chipRef(element);
      nearRef(element);
    },
    [chipRef, nearRef],
  );

  return (
    <button
      type="button"
      ref={ref}
      className={classes.join(" ")}
      style={{ background, borderColor }}
      onClick={() => props.onSelect(token.token_id)}
      data-token-id={token.token_id}
    >
      {props.diff?.changed && (
        <span className="diff-pill" title={props.diff.changeNote}>
          {props.diff.prevText} → {token.surface_text}
        </span>
      )}
      {arabic ? (
        <ShapedArabicWhenNear near={near} className="token-arabic" text={arabicText} />
      ) : (
        <span className="token-arabic" dir="auto">
          {arabicText}
        </span>
      )}
      {!arabic ? (
        <span className="token-role-pill" style={{ background: "var(--bg-subtle)", color: "var(--text-secondary)" }}>
          Bukan teks Arab
        </span>
      ) : hideStateColors ? (
        <span className="token-role-pill" style={{ background: "var(--bg-subtle)", color: "var(--text-secondary)" }}>
          Uji Mandiri #{token.token_id}
        </span>
      ) : (
        <span className="token-role-pill theme-ink" style={{ background: state.softBg, ...stateInkVariables(token.irab.state) }}>
          {token.irab.role}
        </span>
      )}
      {!hideStateColors && badges.length > 0 && (
        <span className="token-badges-row">
          {badges.map((badge, index) => {
            const note = specialCaseNoteFor(badge, token);
            return (
              <span key={`${badge}-${index}`} className="edge-badge" title={note.description}>
                {note.labelAr}
              </span>
            );
          })}
        </span>
      )}
      {props.showTranslation && <span className="token-gloss">{token.gloss_id}</span>}
      {props.extraBadge}
    </button>
  );
});
