import { memo, useEffect, useLayoutEffect, useMemo, useRef, useState, type CSSProperties, type MouseEvent, type ReactNode } from "react";
import { arabicFacesNow, loadArabicFaces, type ArabicFaces } from "./arabicFace";
import { arabicUnits, drawUnit, type ArabicFont, type ArabicPaint, type UnitDrawing } from "./arabicShaping";
import { paintWord, wordCanvasPlace, type WordCanvasScale } from "./glyphCanvas";
import { paintLater, queuePaint, type Painter } from "./paintQueue";
import { onRepaintSignal } from "./repaintSignals";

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

/** What a word's canvas was last painted with; the same again is not painted again. */
interface PaintedWith {
  readonly drawing: UnitDrawing;
  readonly look: string;
  readonly underlined: string;
}
const paintedWith = new WeakMap<HTMLCanvasElement, PaintedWith>();

const themeVariable = /^var\((--[\w-]+)\)$/;
/** A paint's colour as a canvas takes it: a theme variable is read from the element's style. */
function resolvedColour(colour: string, style: CSSStyleDeclaration): string {
  const variable = themeVariable.exec(colour.trim());
  return (variable ? style.getPropertyValue(variable[1]).trim() : colour) || style.color;
}

/**
 * Arabic text drawn from the face's outlines where the face puts every mark. The real text is
 * laid out beneath, invisible, one element per word: it is what is selected, copied, found
 * and read aloud. Each word is painted on a canvas placed inside the word's own element, from
 * its start and from its line's baseline, which is read once for the whole text from an
 * empty box standing on it; so the drawing follows every wrap and resize the web view's own
 * layout makes. Until the shaper has loaded (or if it cannot), the web view draws the text itself.
 */
export const ShapedArabicText = memo(function ShapedArabicText(props: ShapedArabicTextProps) {
  const { text, paints = noPaints, underlined = noPaints, block = false, onPointerPaint } = props;
  const faces = useArabicFaces();
  const element = useRef<HTMLElement | null>(null);
  const canvases = useRef<(HTMLCanvasElement | null)[]>([]);
  const [bold, setBold] = useState(props.bold ?? false);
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

  // Painted before the frame is shown, and again when the theme, the text's size or the screen's density changes.
  const paintCanvases = useRef<Painter>(() => {});
  paintCanvases.current = () => {
    const node = element.current;
    if (!node || !font || !unitDrawings) return;
    const style = getComputedStyle(node);
    // The face's weight follows the element's style.
    const heavy = Number(style.fontWeight) >= 600;
    if (heavy !== bold) {
      setBold(heavy);
      return;
    }
    const scale: WordCanvasScale = { fontSize: parseFloat(style.fontSize), ratio: devicePixelRatio || 1 };
    const colours = paints.map((paint) => resolvedColour(paint.colour, style));
    const textColour = style.color;
    const colour = (paint: number) => (paint >= 0 ? colours[paint] ?? textColour : textColour);
    // Every word of the text hangs from its line's baseline alike: the probe gives its depth under the words' top.
    const probe = node.querySelector(":scope > .is-drawn > .shaped-arabic-baseline");
    if (!probe) return;
    const baseline = (probe.getBoundingClientRect().top - probe.parentElement!.getBoundingClientRect().top) / scale.fontSize;
    const look = `${scale.fontSize} ${scale.ratio} ${baseline} ${textColour} ${colours.join(" ")}`;
    const due: (() => void)[] = [];
    // Words well out of the window are painted once the frame showing the rest is drawn.
    const margin = 200;
    unitDrawings.forEach((drawing, index) => {
      const canvas = canvases.current[index];
      if (!drawing || !canvas) return;
      const under = underlined.filter((paint) => drawing.boxes.some((box) => box.paint === paint));
      const last = paintedWith.get(canvas);
      const underKey = under.join(",");
      if (last && last.drawing === drawing && last.look === look && last.underlined === underKey) return;
      const painting: PaintedWith = { drawing, look, underlined: underKey };
      paintedWith.set(canvas, painting);
      const paint = () => {
        // A job left for later is dropped once the canvas has been given something else to show.
        if (paintedWith.get(canvas) !== painting) return;
        const place = wordCanvasPlace(drawing, font.upem, under.length > 0, scale);
        if (!place) {
          canvas.width = 0;
          canvas.height = 0;
          return;
        }
        canvas.style.right = `${-place.left - place.width}em`;
        canvas.style.top = `${baseline + place.top}em`;
        canvas.style.width = `${place.width}em`;
        canvas.style.height = `${place.height}em`;
        paintWord(canvas, font, drawing, place, scale, colour, under);
      };
      const word = canvas.parentElement!.getBoundingClientRect();
      if (word.bottom > -margin && word.top < innerHeight + margin) due.push(paint);
      else paintLater(paint);
    });
    return due.length > 0 ? () => due.forEach((paint) => paint()) : undefined;
  };
  const [painter] = useState<Painter>(() => () => paintCanvases.current());
  useLayoutEffect(() => queuePaint(painter));
  useEffect(() => (faces ? onRepaintSignal(() => queuePaint(painter)) : undefined), [faces, painter]);

  /** The paint under the pointer: the drawn columns of the word it is over, or -1. */
  const paintAt = (event: MouseEvent<HTMLElement>): number => {
    const unitElement = (event.target as Element).closest?.("[data-unit]");
    const index = Number(unitElement?.getAttribute("data-unit") ?? -1);
    const drawing = unitDrawings?.[index];
    if (!drawing || !unitElement || !font || !element.current) return -1;
    const scale = parseFloat(getComputedStyle(element.current).fontSize) / font.upem;
    // The word starts at its element's right edge.
    const x = (event.clientX - unitElement.getBoundingClientRect().right) / scale + drawing.width;
    return drawing.boxes.find((box) => x >= box.x0 && x <= box.x1)?.paint ?? -1;
  };

  const layer: ReactNode[] = [];
  let at = 0;
  canvases.current.length = units.length;
  const firstDrawn = unitDrawings?.findIndex((drawing) => drawing !== null) ?? -1;
  units.forEach((unit, index) => {
    if (unit.start > at) layer.push(text.slice(at, unit.start));
    const drawing = unitDrawings?.[index];
    layer.push(
      <span key={index} data-unit={index} className={drawing ? "shaped-arabic-word is-drawn" : "shaped-arabic-word"}>
        {unit.text}
        {drawing && index === firstDrawn && <span className="shaped-arabic-baseline" />}
        {drawing && (
          <canvas
            ref={(canvas) => void (canvases.current[index] = canvas)}
            aria-hidden="true"
            data-paints={drawing.boxes.length > 0 ? [...new Set(drawing.pieces.map((piece) => piece.paint).filter((paint) => paint >= 0))].join(" ") : undefined}
          />
        )}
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
    "data-paint-colours": paints.length > 0 ? paints.map((paint) => paint.colour).join(" ") : undefined,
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
