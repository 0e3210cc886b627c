import faceFiles from "virtual:arabic-face-files";
import type { ArabicFont, ShapedGlyph } from "./arabicShaping";

/** The two weights the page sets Arabic in. */
export type ArabicWeight = "regular" | "bold";

export interface ArabicFaces {
  readonly regular: ArabicFont;
  readonly bold: ArabicFont;
}

// HarfBuzz classes a mark glyph 3 in the face's glyph definitions.
const markClass = 3;

async function openFace(hb: typeof import("harfbuzzjs"), url: string): Promise<ArabicFont> {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`the Arabic face ${url} did not load (${response.status})`);
  const face = new hb.Face(new hb.Blob(await response.arrayBuffer()));
  const font = new hb.Font(face);
  const outlines = new Map<number, string>();
  const classes = new Map<number, boolean>();
  const isMark = (glyph: number) => {
    let mark = classes.get(glyph);
    if (mark === undefined) {
      mark = face.getGlyphClass(glyph) === markClass;
      classes.set(glyph, mark);
    }
    return mark;
  };
  return {
    upem: face.upem,
    shape(text) {
      const buffer = new hb.Buffer();
      buffer.addText(text);
      buffer.guessSegmentProperties();
      // Each mark keeps its own character, so it takes the colour of the rule on that character.
      buffer.setClusterLevel(hb.ClusterLevel.CHARACTERS);
      hb.shape(font, buffer);
      const positions = buffer.getGlyphPositions();
      return buffer.getGlyphInfos().map(
        (info, index): ShapedGlyph => ({
          id: info.codepoint,
          cluster: info.cluster,
          xAdvance: positions[index].xAdvance,
          xOffset: positions[index].xOffset,
          yOffset: positions[index].yOffset,
          mark: isMark(info.codepoint),
        }),
      );
    },
    outline(glyph) {
      let d = outlines.get(glyph);
      if (d === undefined) {
        d = font.glyphToPath(glyph);
        outlines.set(glyph, d);
      }
      return d;
    },
  };
}

let loading: Promise<ArabicFaces> | null = null;
let loaded: ArabicFaces | null = null;

/** The shaper and the bundled faces, loaded once for the page; the first call starts the load. */
export function loadArabicFaces(): Promise<ArabicFaces> {
  loading ??= (async () => {
    const hb = await import("harfbuzzjs");
    const [regular, bold] = await Promise.all([openFace(hb, faceFiles.regular), openFace(hb, faceFiles.bold)]);
    loaded = { regular, bold };
    return loaded;
  })();
  return loading;
}

/** The faces when they have loaded, else null. */
export const arabicFacesNow = (): ArabicFaces | null => loaded;
