// Decoding the data files where the app runs them: inside the desktop host (WebKitGTK, driven over
// WebDriver) and in Chromium, each against its own stages measured alone — decrypt, one streamed
// gunzip, one text decoding, one JSON.parse — and with the longest stretch the page's event loop
// was kept from running anything else (input included) while a decode was under way.
// The machine is shared, so every figure is given as the median and the best of its rounds; the
// best is the one least disturbed by other work, and the ratios are taken from it.
// Run: npx tsx bench/data-decode.ts (under a display; bench/run-all.sh sees to that).
// Settings: ORVANTA_APP (default build/orvanta), ORVANTA_CHROMIUM (default /usr/bin/chromium),
// ORVANTA_DECODE_ROUNDS (default 15).
import { existsSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { buildSync } from "esbuild";
import { chromium } from "playwright-core";
import { appBinary, DesktopApp } from "../tests/desktop/driver";
import { serveDist } from "../tests/page/harness";
import { dataFileKeyHex } from "../tools/build-settings";

const repoRoot = fileURLToPath(new URL("..", import.meta.url));
const chromiumPath = process.env.ORVANTA_CHROMIUM ?? "/usr/bin/chromium";
const rounds = Number(process.env.ORVANTA_DECODE_ROUNDS ?? 15);
const files = ["/quran/surah-002.kzv", "/quran/verses-search.kzv"];

/** The page's own loader, bundled into one script that leaves it in `orvantaLoader`. */
function loaderScript(): string {
  const result = buildSync({
    stdin: {
      contents: 'export * from "./dataFile"; export { decodeUtf8 } from "./dataFileJson";',
      resolveDir: `${repoRoot}/frontend/frame`,
      loader: "ts",
    },
    bundle: true,
    write: false,
    format: "iife",
    globalName: "orvantaLoader",
    target: "es2022",
    define: { __ORVANTA_DATA_FILE_KEY__: JSON.stringify(dataFileKeyHex()) },
  });
  return result.outputFiles[0].text;
}

const steps = ["decode", "load", "decrypt", "gunzip", "text", "textOneCall", "parse", "longestTask"] as const;
type Step = (typeof steps)[number];
type Round = Record<Step, number> & { readonly bytes: number; readonly plaintextBytes: number };

// One round inside the page. The loader is evaluated once per page and kept on the window.
const roundInPage = (loader: string) => `
  globalThis.orvantaBenchLoader ??= (() => { ${loader}; return orvantaLoader; })();
  const loader = globalThis.orvantaBenchLoader;
  const { path } = args;
  const now = () => performance.now();
  // The longest gap between two turns of the event loop: how long input would have waited. The
  // ticks go to the window itself (in WebKit a MessageChannel passes through another process).
  const watchLongestTask = () => {
    const tick = "orvanta-bench-tick";
    let last = now(), longest = 0, running = true;
    const onTick = (event) => {
      if (event.data !== tick) return;
      const at = now();
      longest = Math.max(longest, at - last);
      last = at;
      if (running) postMessage(tick, "*");
      else removeEventListener("message", onTick);
    };
    addEventListener("message", onTick);
    postMessage(tick, "*");
    return () => { running = false; return Math.max(longest, now() - last); };
  };
  // A round leaves tens of megabytes behind; collecting them (where the engine lets a page ask)
  // and a moment's rest before each timed step keep one step's garbage out of the next one's time.
  const settle = async () => {
    globalThis.gc?.();
    await new Promise((resolve) => setTimeout(resolve, 40));
  };
  const time = async (work) => {
    await settle();
    const start = now();
    const result = await work();
    return [now() - start, result];
  };
  const bytes = new Uint8Array(await (await fetch(path)).arrayBuffer());
  const key = await loader.importDataFileKey();
  // The stages alone run without the pauses the loader gives the event loop.
  const noPauses = { pause: async () => {} };
  const [decode] = await time(() => loader.decodeDataFile(bytes));
  const [load] = await time(() => loader.loadDataFile(path));
  const [decrypt, plain] = await time(async () =>
    new Uint8Array(await crypto.subtle.decrypt({ name: "AES-GCM", iv: bytes.slice(4, 16) }, key, bytes.subarray(16))));
  const [gunzip, inflated] = await time(() => loader.gunzipBytes(plain, noPauses));
  const [text, decoded] = await time(() => loader.decodeUtf8(inflated));
  const [textOneCall] = await time(() => new TextDecoder("utf-8").decode(inflated));
  const [parse] = await time(() => JSON.parse(decoded));
  await settle();
  const stop = watchLongestTask();
  await loader.decodeDataFile(bytes);
  const longestTask = stop();
  return { bytes: bytes.length, plaintextBytes: inflated.length, decode, load, decrypt, gunzip, text, textOneCall, parse, longestTask };
`;

function summarise(engine: string, path: string, samples: readonly Round[]): void {
  const sorted = (step: Step) => samples.map((s) => s[step]).sort((a, b) => a - b);
  const median = (step: Step) => sorted(step)[Math.floor(samples.length / 2)];
  const best = (step: Step) => sorted(step)[0];
  const both = (step: Step) => `${median(step).toFixed(1)} (best ${best(step).toFixed(1)})`;
  const stagesOf = (pick: (step: Step) => number) => pick("decrypt") + pick("gunzip") + pick("text") + pick("parse");
  const kb = (n: number) => `${Math.round(n / 1024)} KB`;
  console.log(`${engine}: ${path} (${kb(samples[0].bytes)} → ${kb(samples[0].plaintextBytes)} JSON), ms, median (best) of ${samples.length}`);
  console.log(`  decodeDataFile           ${both("decode")};  loadDataFile with the fetch ${both("load")}`);
  console.log(`  stages alone             decrypt ${both("decrypt")}, gunzip ${both("gunzip")},`);
  console.log(`                           text ${both("text")}, parse ${both("parse")}`);
  console.log(`                           sum ${stagesOf(median).toFixed(1)} (best ${stagesOf(best).toFixed(1)})`);
  console.log(`    (text decoded in 64 KB steps; one TextDecoder call over all of it takes ${both("textOneCall")})`);
  console.log(
    `  whole / sum of stages    ${(median("decode") / stagesOf(median)).toFixed(2)}× (best ${(best("decode") / stagesOf(best)).toFixed(2)}×);` +
      `  whole / JSON.parse ${(median("decode") / median("parse")).toFixed(1)}× (best ${(best("decode") / best("parse")).toFixed(1)}×)`,
  );
  console.log(`  longest task meanwhile   ${both("longestTask")} (one frame is 16.7 ms)`);
}

const roundScript = roundInPage(loaderScript());

async function inDesktopHost(): Promise<void> {
  if (!existsSync(appBinary)) {
    console.log(`desktop host: skipped (${appBinary} not built)`);
    return;
  }
  if (!process.env.DISPLAY) {
    console.log("desktop host: skipped (no display; run it under xvfb-run)");
    return;
  }
  const app = await DesktopApp.launch();
  try {
    const round = new Function("args", `return (async () => {${roundScript}})();`) as (args: unknown) => Promise<Round>;
    for (const path of files) {
      const samples: Round[] = [];
      for (let i = 0; i < rounds; i++) samples.push(await app.run(round, { path }));
      summarise("desktop host (WebKitGTK)", path, samples);
    }
  } finally {
    await app.close();
    await app.home.removeWhenQuiet();
  }
}

async function inChromium(): Promise<void> {
  if (!existsSync(chromiumPath)) {
    console.log(`Chromium: skipped (${chromiumPath} not found; set ORVANTA_CHROMIUM)`);
    return;
  }
  const { server, origin } = await serveDist();
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ["--no-sandbox", "--js-flags=--expose-gc"] });
  try {
    const page = await browser.newPage();
    // A document of the served origin that runs none of the app.
    await page.goto(`${origin}/favicon.svg`);
    for (const path of files) {
      const samples: Round[] = [];
      for (let i = 0; i < rounds; i++) {
        samples.push((await page.evaluate(`(async (args) => {${roundScript}})(${JSON.stringify({ path })})`)) as Round);
      }
      summarise("Chromium", path, samples);
    }
  } finally {
    await browser.close();
    server.close();
  }
}

await inDesktopHost();
await inChromium();
