// One keystroke of the Quran view's verse search over all 6,236 entries, against a plain
// substring scan of the same strings. Goal: at most 2× the plain scan, under 4 ms.
// Run: npx tsx bench/quran-search.ts   (after `make build`, which writes build/quran-data/json)
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import type { VerseSearchEntry } from "../frontend/quran/types";
import { prepareVerseIndex, queryResultLimit, searchVerses } from "../frontend/quran/verseSearch";

const indexFile = fileURLToPath(new URL("../build/quran-data/json/verses-search.json", import.meta.url));
const entries = JSON.parse(readFileSync(indexFile, "utf8")) as VerseSearchEntry[];
const rounds = 40;

function median(values: readonly number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

/** Every prefix of each query, as a learner types it. */
const typedQueries = ["bertakwa", "الرحمن", "ٱلرَّحْمَٰنِ", "2:255", "langit dan bumi", "zzz"].flatMap((query) =>
  [...query].map((_, k) => [...query].slice(0, k + 1).join("")),
);

// The same strings tested with includes, the same cap on hits, nothing lowered or folded.
function plainScan(query: string): number {
  let hits = 0;
  for (const entry of entries) {
    if (entry.tr.includes(query) || entry.ar.includes(query) || entry.sn.includes(query)) {
      hits += 1;
      if (hits === queryResultLimit) break;
    }
  }
  return hits;
}

const prepareStart = performance.now();
const index = prepareVerseIndex(entries);
const prepareMs = performance.now() - prepareStart;

const searchMs: number[] = [];
const plainMs: number[] = [];
let sink = 0;
for (let round = 0; round < rounds; round++) {
  for (const query of typedQueries) {
    let start = performance.now();
    sink += searchVerses(index, query).length;
    searchMs.push(performance.now() - start);
    start = performance.now();
    sink += plainScan(query);
    plainMs.push(performance.now() - start);
  }
}

const searchMedian = median(searchMs);
const plainMedian = median(plainMs);
const worst = (values: readonly number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length * 0.95)];
console.log(`entries:                    ${entries.length}`);
console.log(`preparing the index (once): ${prepareMs.toFixed(1)} ms`);
console.log(`keystroke, view's search:   ${searchMedian.toFixed(3)} ms median, ${worst(searchMs).toFixed(3)} ms p95`);
console.log(`keystroke, plain scan:      ${plainMedian.toFixed(3)} ms median, ${worst(plainMs).toFixed(3)} ms p95`);
console.log(`ratio (median):             ${(searchMedian / plainMedian).toFixed(2)}×   (goal ≤ 2×, under 4 ms)`);
if (sink < 0) console.log(sink);
