import type { ArabicFont, ShapedGlyph } from "./arabicShaping";

// HarfBuzz classes a mark glyph 3 in the face's glyph definitions.
const markClass = 3;

/** A face (plain OpenType bytes) shaped by HarfBuzz, with its outlines read once each. */
export function harfbuzzFont(hb: typeof import("harfbuzzjs"), bytes: ArrayBuffer): ArabicFont {
  const face = new hb.Face(new hb.Blob(bytes));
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
