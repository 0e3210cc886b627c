import { readFileSync } from "node:fs";
import * as hb from "harfbuzzjs";
import { arabicUnits, drawUnit, type ArabicFont } from "../../frontend/frame/arabicShaping";
import { harfbuzzFont } from "../../frontend/frame/harfbuzzFont";
import { paintedRuns } from "../../frontend/quran/paintedRuns";
import { analyseTajwid } from "../../frontend/tajwid/index";
import { quranDataDir, readQuranAyahs } from "../../tools/quran/index";
import { woffToSfnt } from "../../tools/fonts/woffToSfnt";

function boldFace(): ArabicFont {
  const woff = readFileSync(new URL("../../node_modules/@fontsource/scheherazade-new/files/scheherazade-new-arabic-700-normal.woff", import.meta.url));
  const sfnt = woffToSfnt(woff);
  return harfbuzzFont(hb, sfnt.buffer.slice(sfnt.byteOffset, sfnt.byteOffset + sfnt.byteLength) as ArrayBuffer);
}

describe("tajwid colours drawn over the whole Quran", () => {
  it("gives every painted rule of every ayah glyphs in its colour and a box to click, the core and the extra categories", () => {
    const font = boldFace();
    const ayahs = readQuranAyahs(quranDataDir());
    expect(ayahs).toHaveLength(6236);
    const faults: string[] = [];
    let runsChecked = 0;
    let splitLigatures = 0;
    for (const { surah, ayah, text } of ayahs) {
      for (const includeSecondaryInSegments of [false, true]) {
        const runs = paintedRuns(analyseTajwid(text, { includeSecondaryInSegments }).segments, "all");
        const paintOf = new Int32Array(text.length).fill(-1);
        runs.forEach((run, index) => paintOf.fill(index, run.start, run.end));
        const width = new Float64Array(runs.length);
        const inked = new Uint8Array(runs.length);
        for (const unit of arabicUnits(text)) {
          const drawing = drawUnit(font, unit.text, (offset) => paintOf[unit.start + offset]);
          for (const box of drawing.boxes) width[box.paint] += box.x1 - box.x0;
          for (const piece of drawing.pieces) {
            if (piece.paint >= 0 && piece.glyphs.length > 0) inked[piece.paint] = 1;
            if (piece.clip && piece.paint >= 0) splitLigatures += 1;
          }
        }
        runs.forEach((run, index) => {
          runsChecked += 1;
          if (width[index] <= 0 || !inked[index]) {
            faults.push(`${surah}:${ayah}${includeSecondaryInSegments ? " +extra" : ""} ${run.match.ruleName} «${text.slice(run.start, run.end)}»`);
          }
        });
      }
    }
    console.log(`${runsChecked} painted rules drawn (core, then core with the extra categories); ${splitLigatures} ligature shares painted apart`);
    expect(faults.slice(0, 20)).toEqual([]);
  }, 240_000);
});
