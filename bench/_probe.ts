import { analyseTajwid, segmentLetterClusters } from "../frontend/tajwid/index";
import { detectTajwidMatches } from "../frontend/tajwid/rules";
import { quranDataDir, readQuranAyahs } from "../tools/quran/index";
const texts = readQuranAyahs(quranDataDir()).map((a) => a.text);
const cl = texts.map(segmentLetterClusters);
for (let r = 0; r < 6; r++) {
  let t = performance.now(); for (const x of texts) segmentLetterClusters(x); const a = performance.now() - t;
  t = performance.now(); for (const c of cl) detectTajwidMatches(c); const b = performance.now() - t;
  t = performance.now(); for (const x of texts) analyseTajwid(x); const d = performance.now() - t;
  console.log(a.toFixed(1), b.toFixed(1), d.toFixed(1));
}
