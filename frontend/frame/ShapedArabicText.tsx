import { memo, useEffect, useId, useLayoutEffect, useMemo, useRef, useState, type CSSProperties, type ReactNode } from "react";
import { arabicFacesNow, loadArabicFaces, type ArabicFaces } from "./arabicFace";
import { arabicUnits, drawUnit, type ArabicFont, type ArabicPaint, type UnitDrawing } from "./arabicShaping";

/** Where a paint lies in the drawn text, in pixels from the element's top left corner. */
export interface PaintRectangle {
  readonly paint: number;
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

interface ShapedArabicTextProps {
  text: string;
  /** Stretches drawn in colours of their own; the rest takes the element's colour. */
  paints?: readonly ArabicPaint[];
  /** Paints (by index) drawn with a line under them. */
  underlined?: readonly number[];
  /** A block (the ayah) or a run inside a line (a word in a chip or a table). */
  block?: boolean;
  className?: string;
  dir?: "rtl" | "auto";
  style?: CSSProperties;
  title?: string;
  /** Told the boxes of the paints each time the text is drawn. */
  onPaintRectangles?: (rectangles: readonly PaintRectangle[]) => void;
}

interface DrawnUnit {
  readonly left: number;
  readonly baseline: number;
  readonly top: number;
  readonly height: number;
  readonly drawing: UnitDrawing;
}

interface Drawn {
  readonly scale: number;
  readonly units: readonly DrawnUnit[];
}

// One empty list for every text without paints: a new one at each render would draw it again.
const noPaints: readonly never[] = [];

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
 * and read aloud, and it gives each drawn word its place and its line. Until the shaper has
 * loaded (or if it cannot), the web view draws the text itself.
 */
export const ShapedArabicText = memo(function ShapedArabicText(props: ShapedArabicTextProps) {
  const { text, paints = noPaints, underlined = noPaints, block = false, onPaintRectangles } = props;
  const faces = useArabicFaces();
  const element = useRef<HTMLElement | null>(null);
  const probe = useRef<HTMLSpanElement>(null);
  const canvas = useRef<SVGSVGElement>(null);
  const [drawn, setDrawn] = useState<Drawn | null>(null);
  const units = useMemo(() => arabicUnits(text), [text]);
  const clipPrefix = useId().replace(/:/g, "");
  const measuredSize = useRef({ width: -1, height: -1 });
  const lastSignature = useRef("");
  const lastDrawings = useRef<readonly UnitDrawing[]>([]);
  const measure = useRef<() => void>(() => undefined);
  const onRectangles = useRef(onPaintRectangles);
  onRectangles.current = onPaintRectangles;

  measure.current = () => {
    const host = element.current;
    const probeBox = probe.current?.getBoundingClientRect();
    const inkBox = canvas.current?.getBoundingClientRect();
    if (!faces || !host || !probeBox || !inkBox) {
      lastSignature.current = "";
      setDrawn(null);
      return;
    }
    const spans = host.querySelectorAll<HTMLElement>(":scope > [data-unit]");
    // Places are taken from the drawing's own box, wherever the element's lines put it.
    const origin = inkBox;
    const hostBox = host.getBoundingClientRect();
    measuredSize.current = { width: hostBox.width, height: hostBox.height };
    const style = getComputedStyle(host);
    const heavy = Number(style.fontWeight) >= 600;
    const font = heavy ? faces.bold : faces.regular;
    const scale = parseFloat(style.fontSize) / font.upem;
    const paintOf = new Int32Array(text.length).fill(-1);
    paints.forEach((paint, index) => paintOf.fill(index, Math.max(0, paint.start), Math.min(text.length, paint.end)));
    const boxes = [...spans].map((span) => span.getBoundingClientRect());
    // The line's baseline lies as far below each word's box top as below the first word's.
    const baselineDrop = boxes.length > 0 ? probeBox.bottom - boxes[0].top : 0;
    const drawnUnits = units.map((unit, index): DrawnUnit => {
      const box = boxes[index];
      const drawing = cachedDrawing(font, heavy ? "bold" : "regular", unit.text, [...paintOf.subarray(unit.start, unit.end)]);
      return {
        left: box.right - origin.left - drawing.width * scale,
        baseline: box.top - origin.top + baselineDrop,
        top: box.top - origin.top,
        height: box.height,
        drawing,
      };
    });
    // Drawn again only when a word moved or changed: a second pass over many chips is not free.
    const signature = `${scale}|${drawnUnits.map((unit) => `${unit.left.toFixed(2)},${unit.baseline.toFixed(2)}`).join(";")}`;
    const same = lastSignature.current === signature && drawnUnits.every((unit, index) => unit.drawing === lastDrawings.current[index]);
    lastSignature.current = signature;
    lastDrawings.current = drawnUnits.map((unit) => unit.drawing);
    if (!same) setDrawn({ scale, units: drawnUnits });
    onRectangles.current?.(
      drawnUnits.flatMap((unit) =>
        unit.drawing.boxes.map((box) => ({
          paint: box.paint,
          x: unit.left + box.x0 * scale,
          y: unit.top,
          width: (box.x1 - box.x0) * scale,
          height: unit.height,
        })),
      ),
    );
  };

  useLayoutEffect(() => {
    measure.current();
  }, [faces, text, paints]);

  // Words move with the width of their box and when the web font arrives.
  useEffect(() => {
    const host = element.current;
    let live = true;
    const observer =
      typeof ResizeObserver !== "undefined"
        ? new ResizeObserver(() => {
            const { width, height } = host?.getBoundingClientRect() ?? { width: -1, height: -1 };
            if (width !== measuredSize.current.width || height !== measuredSize.current.height) measure.current();
          })
        : null;
    if (host) observer?.observe(host);
    if (document.fonts && document.fonts.status !== "loaded") void document.fonts.ready.then(() => live && measure.current());
    return () => {
      live = false;
      observer?.disconnect();
    };
  }, []);

  const layer: ReactNode[] = [];
  let at = 0;
  units.forEach((unit, index) => {
    if (unit.start > at) layer.push(text.slice(at, unit.start));
    layer.push(
      <span key={index} data-unit="">
        {unit.text}
      </span>,
    );
    at = unit.end;
  });
  if (at < text.length) layer.push(text.slice(at));

  const colourOf = (paint: number): CSSProperties | undefined => (paint >= 0 ? { fill: paints[paint]?.colour } : undefined);
  const ink = (
    <svg ref={canvas} className="shaped-arabic-ink" aria-hidden="true" focusable="false">
      {drawn?.units.map((unit, unitIndex) => (
        <g key={unitIndex} transform={`translate(${unit.left.toFixed(2)} ${unit.baseline.toFixed(2)}) scale(${drawn.scale} ${-drawn.scale})`}>
          {unit.drawing.pieces.map((piece, pieceIndex) => {
            if (!piece.clip) return <path key={pieceIndex} d={piece.d} style={colourOf(piece.paint)} data-paint={piece.paint} />;
            const clipId = `${clipPrefix}-${unitIndex}-${pieceIndex}`;
            return (
              <g key={pieceIndex}>
                <clipPath id={clipId}>
                  <rect x={piece.clip.x0} y={-8192} width={piece.clip.x1 - piece.clip.x0} height={16384} />
                </clipPath>
                <path d={piece.d} clipPath={`url(#${clipId})`} style={colourOf(piece.paint)} data-paint={piece.paint} />
              </g>
            );
          })}
        </g>
      ))}
      {drawn &&
        underlined.length > 0 &&
        drawn.units.flatMap((unit, unitIndex) =>
          unit.drawing.boxes
            .filter((box) => underlined.includes(box.paint))
            .map((box, boxIndex) => (
              <rect
                key={`u${unitIndex}-${boxIndex}`}
                x={unit.left + box.x0 * drawn.scale}
                y={unit.top + unit.height - 2}
                width={(box.x1 - box.x0) * drawn.scale}
                height={2}
                style={colourOf(box.paint)}
              />
            )),
        )}
    </svg>
  );

  const className = `shaped-arabic${drawn ? " is-shaped" : ""}${props.className ? ` ${props.className}` : ""}`;
  const content = (
    <>
      <span ref={probe} className="shaped-arabic-probe" />
      {layer}
      {ink}
    </>
  );
  return block ? (
    <div ref={(node) => void (element.current = node)} className={className} style={props.style} title={props.title} dir={props.dir} data-shaped={drawn ? "true" : "false"}>
      {content}
    </div>
  ) : (
    <span ref={(node) => void (element.current = node)} className={className} style={props.style} title={props.title} dir={props.dir} data-shaped={drawn ? "true" : "false"}>
      {content}
    </span>
  );
});
