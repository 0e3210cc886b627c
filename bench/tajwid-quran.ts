// Analyses the whole Quran once and compares the engine's cost with a bare cluster pass over the
// same text; the walk should stay a small multiple of that pass at any ayah length. Then times
// long texts, one of real ayahs and three of silent letters only, whose cost must grow in
// proportion to their length.
// Run: npx tsx bench/tajwid-quran.ts   (ORVANTA_QURAN_DATA chooses another data folder)
import { analyseTajwid, segmentLetterClusters } from "../frontend/tajwid/index";
import { quranDataDir, readQuranAyahs } from "../tools/quran/index";

const rounds = 9;

function timed(run: () => void): number {
  const start = performance.now();
  run();
  return performance.now() - start;
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const readMs: number[] = [];
let ayahs: ReturnType<typeof readQuranAyahs> = [];
readMs.push(timed(() => (ayahs = readQuranAyahs(quranDataDir()))));
const texts = ayahs.map((a) => a.text);

let clusterCount = 0;
let matchCount = 0;
const segmentMs: number[] = [];
const analyseMs: number[] = [];
const segmentRound = () =>
  timed(() => {
    clusterCount = 0;
    for (const text of texts) clusterCount += segmentLetterClusters(text).length;
  });
const analyseRound = () =>
  timed(() => {
    matchCount = 0;
    for (const text of texts) matchCount += analyseTajwid(text).matches.length;
  });
// Each round runs both passes, taking turns to go first, so neither always meets the other's
// garbage; the first round warms the JIT, and every round counts in the median.
for (let round = 0; round < rounds; round++) {
  if (round % 2 === 0) {
    segmentMs.push(segmentRound());
    analyseMs.push(analyseRound());
  } else {
    analyseMs.push(analyseRound());
    segmentMs.push(segmentRound());
  }
}

// The longest ayahs show whether the cost per cluster grows with the ayah's length.
const longest = [...texts].sort((a, b) => b.length - a.length).slice(0, 50);
const longestClusters = longest.reduce((n, t) => n + segmentLetterClusters(t).length, 0);
const longestMs = median(
  Array.from({ length: rounds }, () => timed(() => longest.forEach((t) => analyseTajwid(t)))),
);

const total = median(analyseMs);
const bare = median(segmentMs);
const perCluster = (ms: number, clusters: number) => ((ms * 1e6) / clusters).toFixed(0);

console.log(`Quran text read:          ${readMs[0].toFixed(0)} ms`);
console.log(`ayahs:                    ${texts.length} (${clusterCount} clusters, ${matchCount} matches)`);
console.log(`analyseTajwid, all ayahs: ${total.toFixed(1)} ms (median of ${rounds})`);
console.log(`  per ayah:               ${((total * 1000) / texts.length).toFixed(1) } µs`);
console.log(`  per cluster:            ${perCluster(total, clusterCount)} ns`);
console.log(`segmentLetterClusters:    ${bare.toFixed(1)} ms`);
console.log(`ratio engine / bare pass: ${(total / bare).toFixed(2)}`);
console.log(`50 longest ayahs:         ${perCluster(longestMs, longestClusters)} ns per cluster`);

// Texts of n × 1024 code units: real ayahs joined, and a silent alif repeated, where every
// letter's next letter lies at the end of the text.
const joined = texts.join(" ");
const longTexts: [string, string][] = [
  ["10 kB of ayahs", joined.slice(0, 10 * 1024)],
  ...[10, 20, 40].map((kB): [string, string] => [`${kB} kB of silent letters`, "\u0627\u06DF".repeat(kB * 512)]),
];
for (const [name, text] of longTexts) {
  const ms = median(Array.from({ length: rounds }, () => timed(() => analyseTajwid(text))));
  console.log(`${`${name}:`.padEnd(26)}${ms.toFixed(1)} ms`);
}

