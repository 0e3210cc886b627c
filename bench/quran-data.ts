// Times the Quran data build as the build runs it, on two cores, with its steps, first and from
// the kept corpus; the relations step alone; the size of each kind of file; and the gzip level
// the files are packed at, as size against time (the decoding of the files is bench/data-decode.ts).
// Run: npx tsx bench/quran-data.ts
// Settings: ORVANTA_QURAN_DATA (corpus folder), ORVANTA_KZV_TOOL (default build/kzv),
// ORVANTA_DATA_BUILD_RUNS (default 3).
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, rmSync, statSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { dataFileKeyHex } from "../tools/build-settings";
import { quranDataDir } from "../tools/quran/dataDir";
import { readQuranWords } from "../tools/quran/quranWords";
import { corpusCacheFileName } from "../tools/quran/analysis/quranDataBuild";
import { buildQuranDocuments } from "../tools/quran/analysis/surahDocuments";
import { buildSurahRelations } from "../tools/quran/analysis/surahRelations";
import { readQuranJson } from "../tools/quran/analysis/translations";

const repoRoot = fileURLToPath(new URL("..", import.meta.url));
const kzvTool = process.env.ORVANTA_KZV_TOOL ?? join(repoRoot, "build", "kzv");
const buildRuns = Number(process.env.ORVANTA_DATA_BUILD_RUNS ?? 3);
const relationRounds = 3;
const twoCores = ["taskset", "-c", "0,1"];

function median(values: readonly number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const kb = (bytes: number) => `${(bytes / 1024).toFixed(0).padStart(7)} KB`;
const seconds = (ms: number) => `${(ms / 1000).toFixed(2)} s`;

/** Runs a command and answers its wall time in milliseconds; a failure stops the benchmark. */
function timed(command: readonly string[], env: NodeJS.ProcessEnv = process.env): { ms: number; stdout: string } {
  const start = performance.now();
  const run = spawnSync(command[0], command.slice(1), { cwd: repoRoot, env, encoding: "utf8" });
  const ms = performance.now() - start;
  if (run.status !== 0) throw new Error(`${command.join(" ")} failed: ${run.error?.message ?? run.stderr}`);
  return { ms, stdout: run.stdout };
}

const out = mkdtempSync(join(tmpdir(), "quran-data-bench-"));
try {
  // 1. The build's own command on two cores, as CMake runs it (node with tsx as an import hook and
  // one V8 helper thread): first builds, with no corpus kept, and builds from the kept corpus.
  const buildCommand = [...twoCores, process.execPath, "--v8-pool-size=1", "--import", "tsx", "tools/quran/buildQuranData.ts", "--out", out, "--kzv", kzvTool];
  console.log(`load average before: ${loadavg().map((n) => n.toFixed(2)).join(" ")}`);
  for (const kept of [false, true]) {
    const walls: number[] = [];
    let report = "";
    for (let run = 0; run < buildRuns; run++) {
      if (!kept) rmSync(join(out, corpusCacheFileName), { force: true });
      const { ms, stdout } = timed(buildCommand);
      walls.push(ms);
      report = stdout.trim().split("\n")[0];
    }
    console.log(
      `${kept ? "build from the kept corpus" : "first build"} on 2 cores (taskset -c 0,1): ${seconds(median(walls))} median, ` +
        `${seconds(Math.min(...walls))} best of ${buildRuns} (${walls.map(seconds).join(", ")}); goal 8 s`,
    );
    console.log(`  its own report of the last run: ${report}`);
  }
  console.log(`load average after: ${loadavg().map((n) => n.toFixed(2)).join(" ")}`);

  // 2. The relations step alone, on documents already in memory.
  const { index, surahs } = buildQuranDocuments(readQuranWords(quranDataDir()), readQuranJson());
  const relationMs: number[] = [];
  for (let round = 0; round < relationRounds; round++) {
    const start = performance.now();
    buildSurahRelations(index, surahs);
    relationMs.push(performance.now() - start);
  }
  console.log(`relations step:          ${seconds(median(relationMs))} (median of ${relationRounds})`);

  // 3. Sizes by kind.
  const names = readdirSync(join(out, "json")).map((file) => file.replace(/\.json$/, ""));
  const files = names.map((name) => ({
    name,
    jsonBytes: statSync(join(out, "json", `${name}.json`)).size,
    kzvBytes: statSync(join(out, "quran", `${name}.kzv`)).size,
  }));
  const kinds: [string, (name: string) => boolean][] = [
    ["surah index", (name) => name === "surahs-index"],
    ["verse search index", (name) => name === "verses-search"],
    ["surah relations", (name) => name === "surah-relations"],
    ["surah files (114)", (name) => /^surah-\d{3}$/.test(name)],
  ];
  console.log("file sizes               JSON        packed (.kzv)");
  for (const [label, belongs] of kinds) {
    const group = files.filter((f) => belongs(f.name));
    const json = group.reduce((n, f) => n + f.jsonBytes, 0);
    const packed = group.reduce((n, f) => n + f.kzvBytes, 0);
    console.log(`  ${label.padEnd(20)} ${kb(json)}  ${kb(packed)}`);
    if (group.length > 1) {
      const largest = group.reduce((a, b) => (b.kzvBytes > a.kzvBytes ? b : a));
      const smallest = group.reduce((a, b) => (b.kzvBytes < a.kzvBytes ? b : a));
      console.log(`    largest ${largest.name} ${kb(largest.kzvBytes)}, smallest ${smallest.name} ${kb(smallest.kzvBytes)}`);
    }
  }
  console.log(`  ${"all files".padEnd(20)} ${kb(files.reduce((n, f) => n + f.jsonBytes, 0))}  ${kb(files.reduce((n, f) => n + f.kzvBytes, 0))}`);

  // 4. The gzip level: packing every file at each level, on one thread and on two cores.
  const levelDir = join(out, "levels");
  const pairs = names.flatMap((name) => [join(out, "json", `${name}.json`), join(levelDir, `${name}.kzv`)]);
  const env = { ...process.env, ORVANTA_DATA_FILE_KEY: dataFileKeyHex() };
  spawnSync("mkdir", ["-p", levelDir]);
  console.log("gzip level   packed size   kzv pack, 1 thread   2 cores (median of 3)");
  for (let level = 1; level <= 9; level++) {
    const one: number[] = [];
    const two: number[] = [];
    for (let round = 0; round < 3; round++) {
      one.push(timed([...twoCores, kzvTool, "pack", "--level", String(level), "--jobs", "1", ...pairs], env).ms);
      two.push(timed([...twoCores, kzvTool, "pack", "--level", String(level), ...pairs], env).ms);
    }
    const size = names.reduce((n, name) => n + statSync(join(levelDir, `${name}.kzv`)).size, 0);
    console.log(`  ${String(level).padEnd(10)} ${kb(size)}   ${seconds(median(one)).padStart(10)}           ${seconds(median(two)).padStart(7)}`);
  }
} finally {
  rmSync(out, { recursive: true, force: true });
}
