// Times the Quran data build and its relations step, lists the size of each kind of file, and
// times the page's decoding of the largest file in Chromium against JSON.parse of its plaintext.
// Run: npx tsx bench/quran-data.ts
// Settings: ORVANTA_QURAN_DATA (corpus folder), ORVANTA_KZV_TOOL (default build/kzv),
// ORVANTA_CHROMIUM (default /usr/bin/chromium).
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium, type Page } from "playwright-core";
import ts from "typescript";
import { dataFileKeyHex } from "../tools/build-settings";
import { quranDataDir } from "../tools/quran/dataDir";
import { readQuranWords } from "../tools/quran/quranWords";
import type { WrittenFile } from "../tools/quran/build/dataFiles";
import { buildQuranDataFiles } from "../tools/quran/build/quranDataBuild";
import { buildQuranDocuments } from "../tools/quran/build/surahDocuments";
import { buildSurahRelations } from "../tools/quran/build/surahRelations";
import { readQuranJson } from "../tools/quran/build/translations";

const repoRoot = fileURLToPath(new URL("..", import.meta.url));
const kzvTool = process.env.ORVANTA_KZV_TOOL ?? join(repoRoot, "build", "kzv");
const chromiumPath = process.env.ORVANTA_CHROMIUM ?? "/usr/bin/chromium";
const relationRounds = 3;
const decodeRounds = 15;

function median(values: readonly number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const kb = (bytes: number) => `${(bytes / 1024).toFixed(0).padStart(7)} KB`;
const seconds = (ms: number) => `${(ms / 1000).toFixed(2)} s`;

// 1. The whole build, into a scratch folder.
const out = mkdtempSync(join(tmpdir(), "quran-data-bench-"));
let files: readonly WrittenFile[] = [];
try {
  const result = buildQuranDataFiles(out, kzvTool);
  files = result.files;
  const t = result.timings;
  console.log(`whole data build:        ${seconds(t.total)}`);
  console.log(`  read corpus + quran-json ${seconds(t.read)}`);
  console.log(`  analyse + documents    ${seconds(t.analyse)}`);
  console.log(`  relations              ${seconds(t.relations)}`);
  console.log(`  write + pack (kzv)     ${seconds(t.write)}`);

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
  const total = files.reduce((n, f) => n + f.kzvBytes, 0);
  console.log(`  ${"all 117 files".padEnd(20)} ${kb(files.reduce((n, f) => n + f.jsonBytes, 0))}  ${kb(total)}`);

  // 4. Decoding the largest file in the browser engine, against parsing its JSON alone.
  await decodeInChromium(out, files);
} finally {
  rmSync(out, { recursive: true, force: true });
}

/** The page's own loader, compiled to one module for an empty page. */
function loaderScript(): string {
  const compile = (path: string) =>
    ts.transpileModule(readFileSync(join(repoRoot, path), "utf8"), {
      compilerOptions: { target: ts.ScriptTarget.ES2022, module: ts.ModuleKind.ESNext },
    }).outputText;
  const strip = (code: string) => code.replace(/^import .*$/gm, "").replace(/^export /gm, "");
  return [
    `const __ORVANTA_DATA_FILE_KEY__ = ${JSON.stringify(dataFileKeyHex())};`,
    strip(compile("frontend/frame/dataFileKey.ts")),
    strip(compile("frontend/frame/dataFile.ts")),
    "Object.assign(window, { decodeDataFile, importDataFileKey, gunzipBytes });",
  ].join("\n");
}

interface DecodeFigures {
  readonly decode: number;
  readonly decrypt: number;
  readonly gunzip: number;
  readonly utf8: number;
  readonly parse: number;
}

/** Medians of the page's decode, its steps one by one, and JSON.parse of the plaintext alone. */
function timeDecodeInPage(page: Page, packed: Buffer, plaintext: string): Promise<DecodeFigures> {
  return page.evaluate(
    async ({ base64, text, rounds }) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const loader = window as unknown as {
        decodeDataFile: (b: Uint8Array) => Promise<unknown>;
        importDataFileKey: () => Promise<CryptoKey>;
        gunzipBytes: (b: Uint8Array) => Promise<Uint8Array>;
      };
      await loader.decodeDataFile(bytes);
      JSON.parse(text);
      const key = await loader.importDataFileKey();
      const ms = { decode: [] as number[], decrypt: [] as number[], gunzip: [] as number[], utf8: [] as number[], parse: [] as number[] };
      for (let round = 0; round < rounds; round++) {
        let start = performance.now();
        await loader.decodeDataFile(bytes);
        ms.decode.push(performance.now() - start);
        start = performance.now();
        const plain = new Uint8Array(await crypto.subtle.decrypt({ name: "AES-GCM", iv: bytes.slice(4, 16) }, key, bytes.slice(16)));
        ms.decrypt.push(performance.now() - start);
        start = performance.now();
        const inflated = await loader.gunzipBytes(plain);
        ms.gunzip.push(performance.now() - start);
        start = performance.now();
        new TextDecoder("utf-8").decode(inflated);
        ms.utf8.push(performance.now() - start);
        start = performance.now();
        JSON.parse(text);
        ms.parse.push(performance.now() - start);
      }
      const mid = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
      return { decode: mid(ms.decode), decrypt: mid(ms.decrypt), gunzip: mid(ms.gunzip), utf8: mid(ms.utf8), parse: mid(ms.parse) };
    },
    { base64: packed.toString("base64"), text: plaintext, rounds: decodeRounds },
  );
}

async function decodeInChromium(folder: string, written: readonly WrittenFile[]): Promise<void> {
  if (!existsSync(chromiumPath)) {
    console.log(`decode in Chromium:      skipped (${chromiumPath} not found; set ORVANTA_CHROMIUM)`);
    return;
  }
  // The largest download and the largest plaintext are different files.
  const largestPacked = written.reduce((a, b) => (b.kzvBytes > a.kzvBytes ? b : a));
  const largestJson = written.reduce((a, b) => (b.jsonBytes > a.jsonBytes ? b : a));
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ["--no-sandbox"] });
  try {
    const page = await browser.newPage();
    // tsx names arrow functions through a helper; the function sent to the page needs it there too.
    await page.addInitScript("window.__name = (fn) => fn;");
    // An https origin, so the page has WebCrypto as the app's page does.
    await page.route("https://bench.invalid/", (route) =>
      route.fulfill({ contentType: "text/html", body: "<!doctype html><title>bench</title>" }),
    );
    await page.goto("https://bench.invalid/");
    await page.addScriptTag({ type: "module", content: loaderScript() });
    await page.waitForFunction(() => "decodeDataFile" in window);
    for (const file of largestPacked === largestJson ? [largestPacked] : [largestPacked, largestJson]) {
      const packed = readFileSync(join(folder, "quran", `${file.name}.kzv`));
      const plaintext = readFileSync(join(folder, "json", `${file.name}.json`), "utf8");
      const figures = await timeDecodeInPage(page, packed, plaintext);
      console.log(
        `decode in Chromium (${file.name}.kzv, ${kb(file.kzvBytes).trim()} → ${kb(file.jsonBytes).trim()} JSON), median of ${decodeRounds}:`,
      );
      console.log(`  decodeDataFile         ${figures.decode.toFixed(1)} ms`);
      console.log(
        `    of which decrypt     ${figures.decrypt.toFixed(1)} ms, gunzip ${figures.gunzip.toFixed(1)} ms, UTF-8 ${figures.utf8.toFixed(1)} ms`,
      );
      console.log(`  JSON.parse alone       ${figures.parse.toFixed(1)} ms`);
      console.log(`  ratio                  ${(figures.decode / figures.parse).toFixed(2)}×`);
    }
  } finally {
    await browser.close();
  }
}
