// The host's JSON judgement against the page's JSON.parse over 100,000 generated texts: seeds of
// the state's own shape, cut, spliced and sprinkled with the characters JSON trips over.
// Run: npx tsx bench/soak/json-agreement.ts [build-dir]   (part of `make soak`)
import { spawnSync } from "node:child_process";
import { join } from "node:path";

const build = process.argv[2] ?? "build";
const count = 100_000;

// A small generator with a fixed seed, so a disagreement can be found again.
let seed = 0x5eed;
const random = () => {
  seed ^= seed << 13;
  seed ^= seed >>> 17;
  seed ^= seed << 5;
  return (seed >>> 0) / 2 ** 32;
};
const pick = <T>(items: readonly T[]): T => items[Math.floor(random() * items.length)];

const seeds = [
  '{"theme":"obsidian","showHarakat":true,"bookmarkedIds":["q1-1","q2-255"],"drillProgress":{"attempts":3,"streak":-0.5e+2}}',
  '{"customXrayEntries":[{"id":"custom-1","title":"\\u0628\\ud800","arabicInput":"بِسْمِ","tokens":[{"token_id":1}]}]}',
  '[1,2.5,-0,1e400,true,false,null,"a\\"b\\\\c\\/\\b\\f\\n\\r\\t"]',
  '"\\uDBFF\\uDFFF"',
  " \t\r\n{} ",
  "[[[[[[[[[[]]]]]]]]]]",
];
const pieces = ['"', "\\", "\\u", "\\ud800", "\\x", "{", "}", "[", "]", ",", ":", "0", "01", "-", ".", "e", "E+", "NaN", "Infinity",
  "true", "nul", " ", "\t", "\n", "\u00a0", "\ufeff", "\u0000", "\u001f", "\u2028", "ب", "📖", "'", "/*", "1.", ".5"];

function mutate(text: string): string {
  let out = text;
  const steps = 1 + Math.floor(random() * 3);
  for (let step = 0; step < steps; step += 1) {
    const at = Math.floor(random() * (out.length + 1));
    const kind = random();
    if (kind < 0.35) out = out.slice(0, at) + pick(pieces) + out.slice(at);
    else if (kind < 0.6) out = out.slice(0, at) + out.slice(at + 1 + Math.floor(random() * 3));
    else if (kind < 0.8) out = out.slice(0, at) + pick(pieces) + out.slice(at + 1);
    else out = out.slice(0, at) + pick(seeds).slice(Math.floor(random() * 10));
  }
  return out;
}

const encoder = new TextEncoder();
// Keeps a leading byte-order mark: the judgement itself must see it, as JSON.parse does.
const decoder = new TextDecoder("utf-8", { ignoreBOM: true });
const texts: string[] = [];
const chunks: Uint8Array[] = [];
for (let i = 0; i < count; i += 1) {
  // The host only ever sees UTF-8, so the page's side is judged on the same text after the round trip.
  const bytes = encoder.encode(random() < 0.1 ? pick(seeds) : mutate(pick(seeds)));
  texts.push(decoder.decode(bytes));
  const size = new Uint8Array(4);
  new DataView(size.buffer).setUint32(0, bytes.length, true);
  chunks.push(size, bytes);
}

function pageVerdict(text: string): string {
  try {
    const value = JSON.parse(text);
    return typeof value === "object" && value !== null && !Array.isArray(value) ? "object" : "value";
  } catch {
    return "invalid";
  }
}

const started = performance.now();
const run = spawnSync(join(build, "bench", "json_text_verdicts"), { input: Buffer.concat(chunks), maxBuffer: 64 << 20 });
if (run.status !== 0) throw new Error(`json_text_verdicts failed: ${run.stderr}`);
const hostVerdicts = run.stdout.toString().trimEnd().split("\n");
const tally = new Map<string, number>();
const disagreements: string[] = [];
texts.forEach((text, i) => {
  const page = pageVerdict(text);
  tally.set(page, (tally.get(page) ?? 0) + 1);
  if (page !== hostVerdicts[i]) disagreements.push(`#${i} ${JSON.stringify(text)}: page ${page}, host ${hostVerdicts[i]}`);
});
console.log(
  `${count} texts (${[...tally].map(([verdict, n]) => `${n} ${verdict}`).join(", ")}) judged in ` +
    `${(performance.now() - started).toFixed(0)} ms: ${disagreements.length} disagreements`,
);
for (const line of disagreements.slice(0, 20)) console.log(`  ${line}`);
process.exitCode = disagreements.length === 0 ? 0 : 1;
