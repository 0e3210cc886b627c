// Saves and loads a large user state from the page through the host's bridge, in the real window:
// what the page waits for, bridge and host together. Needs a display (run-all.sh brings one).
// Run: npx tsx bench/window/state-roundtrip.ts   (ORVANTA_APP names another build of the app)
import { AppHome, DesktopApp } from "../../tests/desktop/driver";

const rounds = 4;

// The page's side, as plain source: tsx would name the arrow functions of a TypeScript function
// with a helper that does not exist in the page. Each step is one script run, well inside the
// driver's time limit for a script.
const buildState = new Function(
  "size",
  `const entry = (n) => ({
    id: "custom-" + (1700000000000 + n),
    title: "Teks " + n,
    createdAt: "2025-01-31T08:15:00.000Z",
    arabicInput: "بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ",
    tokens: [1, 2, 3, 4].map((id) => ({ token_id: id, surface_text: "ٱلرَّحْمَٰنِ", unvocalized: "الرحمن", root: "رحم" })),
  });
  const one = new TextEncoder().encode(JSON.stringify(entry(0))).length;
  const entries = Array.from({ length: Math.ceil(size / one) }, (_, n) => entry(n));
  window.benchState = { theme: "obsidian", showHarakat: true, showTranslation: true, customXrayEntries: entries };
  return entries.length;`,
) as (size: number) => number;

const saveOnce = new Function(
  "round",
  `return (async () => {
    const started = performance.now();
    const payload = JSON.stringify({ ...window.benchState, round });
    const stringified = performance.now();
    await window.__ORVANTA_HOST__.invoke("save_user_state", { payload });
    window.benchPayload = payload;
    return { bytes: new TextEncoder().encode(payload).length, stringify: stringified - started, save: performance.now() - stringified };
  })();`,
) as (round: number) => Promise<{ bytes: number; stringify: number; save: number }>;

const loadOnce = new Function(
  `return (async () => {
    const started = performance.now();
    const text = await window.__ORVANTA_HOST__.invoke("load_user_state");
    const loaded = performance.now();
    JSON.parse(text);
    return { load: loaded - started, parse: performance.now() - loaded, same: text === window.benchPayload };
  })();`,
) as () => Promise<{ load: number; parse: number; same: boolean }>;

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main(): Promise<void> {
  const home = new AppHome();
  const app = await DesktopApp.launch(home);
  try {
    for (const megabytes of [10, 50]) {
      await app.run(buildState, megabytes << 20);
      const saves = [];
      for (let round = 0; round < rounds; round += 1) saves.push(await app.run(saveOnce, round));
      const load = await app.run(loadOnce);
      const later = saves.slice(1);
      console.log(
        `${(saves[0].bytes / 2 ** 20).toFixed(1)} MB state: JSON.stringify ${median(later.map((s) => s.stringify)).toFixed(0)} ms; ` +
          `save through the bridge ${saves[0].save.toFixed(0)} ms first, then median ${median(later.map((s) => s.save)).toFixed(0)} ms; ` +
          `load ${load.load.toFixed(0)} ms + JSON.parse ${load.parse.toFixed(0)} ms${load.same ? "" : " (LOADED TEXT DIFFERS)"}`,
      );
    }
  } finally {
    await app.close();
    await home.removeWhenQuiet();
  }
}

await main();
