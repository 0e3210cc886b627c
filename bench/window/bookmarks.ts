// 10,000 bookmarks in the real window: one bookmark toggle on the shown ayah, timed until the
// page's script thread is free again (the goal: under 100 ms) and until the next painted frame,
// beside the same toggle with no bookmarks. The list holds every ayah once and then repeats from
// the start, as a hand-edited or long-kept file may.
// Needs a display (run-all.sh brings one). Run: npx tsx bench/window/bookmarks.ts
import { mkdirSync, writeFileSync } from "node:fs";
import { loadavg } from "node:os";
import { dirname } from "node:path";
import { surahAyahCounts } from "../../frontend/quran/surahAyahCounts";
import { AppHome, DesktopApp, enterApp } from "../../tests/desktop/driver";

const bookmarks = 10_000;
const goalMs = 100;
const rounds = 9;

function bookmarkIds(count: number): string[] {
  const every = surahAyahCounts.flatMap((ayahs, k) => Array.from({ length: ayahs }, (_, n) => `q${k + 1}-${n + 1}`));
  return Array.from({ length: count }, (_, n) => every[n % every.length]);
}

// Page-side steps as plain source (see own-texts.ts): click, then wait for the script thread and the next frame.
const timedToggle = new Function(
  `return (async () => {
    const idle = async () => {
      for (;;) {
        const asked = performance.now();
        await new Promise((resolve) => setTimeout(resolve, 0));
        if (performance.now() - asked < 4) return;
      }
    };
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    await idle();
    const button = [...document.querySelectorAll(".quran-ayah-card button")].find((b) => /^(Bookmark|Tersimpan)$/.test(b.textContent.trim()));
    const started = performance.now();
    const painted = new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))).then(
      () => performance.now() - started,
    );
    button.click();
    await idle();
    const script = performance.now() - started;
    return { script, frame: await painted };
  })();`,
) as () => Promise<{ script: number; frame: number }>;

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function toggles(count: number): Promise<{ script: number; frame: number }> {
  const home = new AppHome();
  mkdirSync(dirname(home.stateFile), { recursive: true });
  writeFileSync(home.stateFile, JSON.stringify({ bookmarkedIds: bookmarkIds(count) }));
  const app = await DesktopApp.launch(home);
  try {
    await app.waitFor(() => document.querySelectorAll(".quran-surah-item").length === 114 && !!document.querySelector(".quran-ayah-card"));
    await enterApp(app);
    const runs = [];
    for (let round = 0; round < rounds; round += 1) runs.push(await app.run(timedToggle));
    return { script: median(runs.map((run) => run.script)), frame: median(runs.map((run) => run.frame)) };
  } finally {
    await app.close();
    await home.removeWhenQuiet();
  }
}

const load = () => `load average ${loadavg().map((value) => value.toFixed(1)).join(", ")}`;

console.log(`before: ${load()}`);
const none = await toggles(0);
const many = await toggles(bookmarks);
const verdict = many.script <= goalMs ? `goal ≤ ${goalMs} ms: met` : `goal ≤ ${goalMs} ms: MISSED`;
console.log(
  `bookmark toggle with ${bookmarks.toLocaleString("en")} bookmarks: page's own work ${many.script.toFixed(0)} ms (${verdict}), ` +
    `painted after ${many.frame.toFixed(0)} ms; with none ${none.script.toFixed(0)} ms and ${none.frame.toFixed(0)} ms`,
);
console.log(`after: ${load()}`);
