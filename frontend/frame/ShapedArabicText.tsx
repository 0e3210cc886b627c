import { memo, useEffect, useId, useLayoutEffect, useMemo, useRef, useState, type CSSProperties, type MouseEvent, type ReactNode } from "react";
import { arabicFacesNow, loadArabicFaces, type ArabicFaces } from "./arabicFace";
import { arabicUnits, drawUnit, type ArabicFont, type ArabicPaint, type UnitDrawing } from "./arabicShaping";

interface ShapedArabicTextProps {
  text: string;
  /** Stretches drawn in colours of their own; the rest takes the element's colour. */
  paints?: readonly ArabicPaint[];
  /** Paints (by index) drawn with a line under them. */
  underlined?: readonly number[];
  /** The weight the element's style sets (it is checked once drawn). */
  bold?: boolean;
  /** A block (the ayah) or a run inside a line (a word in a chip or a table). */
  block?: boolean;
  className?: string;
  dir?: "rtl" | "auto";
  style?: CSSProperties;
  /** Told the paint under the pointer (-1 for none) as it moves over the text and when it clicks. */
  onPointerPaint?: (paint: number, click: boolean, event: MouseEvent<HTMLElement>) => void;
}

// One empty list for every text without paints: a new one at each render would draw it again.
const noPaints: readonly never[] = [];
// Longer runs without a space are no words (a pasted string of letters): the web view breaks
// those where they meet their box, which one drawn run could not follow.
const longestDrawnWord = 64;

const drawings = new Map<string, UnitDrawing>();
// Words met again (the next ayah, the same word in a table) are not shaped again.
function cachedDrawing(font: ArabicFont, weight: string, text: string, paints: readonly number[]): UnitDrawing {
  const key = `${weight}|${text}|${paints.join(",")}`;
  let drawing = drawings.get(key);
  if (!drawing) {
    if (drawings.size > 20000) drawings.clear();
    drawing = drawUnit(font, text, (offset) => paints[offset] ?? -1);
    drawings.set(key, drawing);
  }
  return drawing;
}

function useArabicFaces(): ArabicFaces | null {
  const [faces, setFaces] = useState(arabicFacesNow);
  useEffect(() => {
    if (faces) return;
    let live = true;
    loadArabicFaces().then(
      (loaded) => live && setFaces(loaded),
      (error: unknown) => console.error("The Arabic shaper did not load; the text is drawn by the web view.", error),
    );
    return () => {
      live = false;
    };
  }, [faces]);
  return faces;
}

/**
 * Arabic text drawn from the face's outlines where the face puts every mark. The real text is
 * laid out beneath, invisible, one element per word: it is what is selected, copied, found
 * and read aloud. Each word's drawing hangs from an empty anchor set just before the word,
 * which the web view's own layout puts at the word's start on its line's baseline; so the
 * drawing follows every wrap and resize with nothing measured. Until the shaper has loaded (or
 * if it cannot), the web view draws the text itself.
 */
export const ShapedArabicText = memo(function ShapedArabicText(props: ShapedArabicTextProps) {
  const { text, paints = noPaints, underlined = noPaints, block = false, onPointerPaint } = props;
  const faces = useArabicFaces();
  const element = useRef<HTMLElement | null>(null);
  const [bold, setBold] = useState(props.bold ?? false);
  const clipPrefix = useId().replace(/:/g, "");
  const units = useMemo(() => arabicUnits(text), [text]);
  const font = faces ? (bold ? faces.bold : faces.regular) : null;
  const unitDrawings = useMemo(() => {
    if (!font) return null;
    const paintOf = new Int32Array(text.length).fill(-1);
    paints.forEach((paint, index) => paintOf.fill(index, Math.max(0, paint.start), Math.min(text.length, paint.end)));
    return units.map((unit) =>
      unit.text.length > longestDrawnWord
        ? null
        : cachedDrawing(font, bold ? "bold" : "regular", unit.text, [...paintOf.subarray(unit.start, unit.end)]),
    );
  }, [font, bold, text, paints, units]);

  // The face's weight follows the element's style.
  useLayoutEffect(() => {
    if (!faces || !element.current) return;
    const heavy = Number(getComputedStyle(element.current).fontWeight) >= 600;
    if (heavy !== bold) setBold(heavy);
  }, [faces, bold]);

  /** The paint under the pointer: the drawn columns of the word it is over, or -1. */
  const paintAt = (event: MouseEvent<HTMLElement>): number => {
    const unitElement = (event.target as Element).closest?.("[data-unit]");
    const index = Number(unitElement?.getAttribute("data-unit") ?? -1);
    const drawing = unitDrawings?.[index];
    const anchor = unitElement?.querySelector(".shaped-arabic-anchor")?.getBoundingClientRect();
    if (!drawing || !anchor || !font || !element.current) return -1;
    const scale = parseFloat(getComputedStyle(element.current).fontSize) / font.upem;
    const x = (event.clientX - anchor.left) / scale + drawing.width;
    return drawing.boxes.find((box) => x >= box.x0 && x <= box.x1)?.paint ?? -1;
  };

  const colourOf = (paint: number): CSSProperties | undefined => (paint >= 0 ? { fill: paints[paint]?.colour } : undefined);
  const layer: ReactNode[] = [];
  let at = 0;
  units.forEach((unit, index) => {
    if (unit.start > at) layer.push(text.slice(at, unit.start));
    const drawing = unitDrawings?.[index];
    layer.push(
      <span key={index} data-unit={index} className={drawing ? "is-drawn" : undefined}>
        {drawing && font && (
          <span className="shaped-arabic-anchor">
            <svg aria-hidden="true" focusable="false" viewBox={`0 0 ${font.upem} ${font.upem}`}>
              <g transform={`translate(${-drawing.width} 0) scale(1 -1)`}>
                {drawing.pieces.map((piece, pieceIndex) => {
                  if (!piece.clip) return <path key={pieceIndex} d={piece.d} style={colourOf(piece.paint)} data-paint={piece.paint} />;
                  const clipId = `${clipPrefix}-${index}-${pieceIndex}`;
                  return (
                    <g key={pieceIndex}>
                      <clipPath id={clipId}>
                        <rect x={piece.clip.x0} y={-font.upem * 4} width={piece.clip.x1 - piece.clip.x0} height={font.upem * 8} />
                      </clipPath>
                      <path d={piece.d} clipPath={`url(#${clipId})`} style={colourOf(piece.paint)} data-paint={piece.paint} />
                    </g>
                  );
                })}
                {underlined.length > 0 &&
                  drawing.boxes
                    .filter((box) => underlined.includes(box.paint))
                    .map((box, boxIndex) => (
                      // Under the letters' descent, where the web view drew its underline.
                      <rect key={`u${boxIndex}`} x={box.x0} y={-font.upem * 0.72} width={box.x1 - box.x0} height={font.upem * 0.07} style={colourOf(box.paint)} />
                    ))}
              </g>
            </svg>
          </span>
        )}
        <span className="shaped-arabic-word">{unit.text}</span>
      </span>,
    );
    at = unit.end;
  });
  if (at < text.length) layer.push(text.slice(at));

  const shaped = unitDrawings !== null;
  const pointer = onPointerPaint && {
    onMouseMove: (event: MouseEvent<HTMLElement>) => onPointerPaint(paintAt(event), false, event),
    onMouseLeave: (event: MouseEvent<HTMLElement>) => onPointerPaint(-1, false, event),
    onClick: (event: MouseEvent<HTMLElement>) => onPointerPaint(paintAt(event), true, event),
  };
  const common = {
    className: `shaped-arabic${props.className ? ` ${props.className}` : ""}`,
    style: props.style,
    dir: props.dir,
    "data-shaped": shaped ? "true" : "false",
    ...pointer,
  };
  return block ? (
    <div ref={(node) => void (element.current = node)} {...common}>
      {layer}
    </div>
  ) : (
    <span ref={(node) => void (element.current = node)} {...common}>
      {layer}
    </span>
  );
});
