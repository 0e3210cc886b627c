// The Quran view in Chromium over the built files: opening Al-Baqarah (load, decode, first
// paint of its first ayah), stepping to the next ayah (goal under 100 ms a step), and the page
// heap after one surah and after visiting all 114 (goal under 200 MB).
// Run: npx tsx bench/quran-view.ts   (after `make build`)
import type { Page } from "playwright-core";
import { enterApp, openPageSession } from "../tests/page/harness";

const openRounds = 5;
const steps = 30;

function median(values: readonly number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}
const p95 = (values: readonly number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length * 0.95)];
const ms = (value: number) => `${value.toFixed(1)} ms`;
const mb = (bytes: number) => `${(bytes / 1024 / 1024).toFixed(1)} MB`;

// Written as text: the bundler that runs this file would wrap named functions in a helper the page lacks.
const clickAndWaitForPaint = `([selector, text, ready]) => new Promise((resolve, reject) => {
  const target = [...document.querySelectorAll(selector)].find((node) => node.textContent.includes(text));
  if (!target) return reject(new Error("nothing to click: " + selector + " " + text));
  const start = performance.now();
  target.click();
  // Checked in each frame before it is drawn; the timeout after that frame's check runs once it is painted.
  const poll = () => {
    const badge = document.querySelector(".quran-ayah-card .pill-badge")?.textContent ?? "";
    if (badge.includes(ready) && document.querySelector(".quran-ayah-text")) setTimeout(() => resolve(performance.now() - start));
    else requestAnimationFrame(poll);
  };
  requestAnimationFrame(poll);
})`;

/** Clicks in the page and waits until the ayah `ready` is shown and the next frame has been painted. */
function timeClick(page: Page, clickSelector: string, clickText: string, readyText: string): Promise<number> {
  return page.evaluate(`(${clickAndWaitForPaint})(${JSON.stringify([clickSelector, clickText, readyText])})`) as Promise<number>;
}

/** Waits until the view holds its index and relations, so nothing else loads meanwhile. */
async function settled(page: Page): Promise<void> {
  await page.waitForFunction(
    `document.querySelectorAll(".quran-surah-item").length === 114 && !!document.querySelector(".quran-related-strip")`,
  );
}

async function heapUsed(page: Page): Promise<number> {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("HeapProfiler.collectGarbage");
  const { usedSize } = (await cdp.send("Runtime.getHeapUsage")) as { usedSize: number };
  await cdp.detach();
  return usedSize;
}

const session = await openPageSession();
const { page } = session;
try {
  const openMs: number[] = [];
  for (let round = 0; round < openRounds; round++) {
    // A fresh page each round: the surah cache lives as long as the page.
    await enterApp(session);
    await settled(page);
    openMs.push(await timeClick(page, ".quran-surah-item", "Al-Baqarah", "[2:1]"));
  }
  console.log(`open Al-Baqarah (fetch, decrypt, inflate, parse, paint 2:1): ${ms(median(openMs))} median of ${openRounds}`);

  const stepMs: number[] = [];
  for (let ayah = 1; ayah <= steps; ayah++) {
    // A reader's pace, not a burst: each step starts from a page at rest.
    await page.waitForTimeout(150);
    stepMs.push(await timeClick(page, ".quran-ayah-card button", "Ayat Lanjut", `[2:${ayah + 1}]`));
  }
  console.log(`step to the next ayah:        ${ms(median(stepMs))} median, ${ms(p95(stepMs))} p95 of ${steps}   (goal under 100 ms)`);

  await enterApp(session);
  await settled(page);
  const firstSurah = await heapUsed(page);
  const surahs = (await page.evaluate(
    `[...document.querySelectorAll(".quran-surah-item")].map((item) => item.querySelector(".quran-surah-name").textContent)`,
  )) as string[];
  for (const [k, name] of surahs.entries()) {
    const number = k + 1;
    await page.evaluate(`document.querySelectorAll(".quran-surah-item")[${k}].click()`);
    const badge = `QS. ${name} [${number}:1]`;
    await page.waitForFunction(`document.querySelector(".quran-ayah-card .pill-badge")?.textContent?.includes(${JSON.stringify(badge)})`);
  }
  const allSurahs = await heapUsed(page);
  console.log(`page heap, surah 1 shown:     ${mb(firstSurah)}`);
  console.log(`page heap, all 114 visited:   ${mb(allSurahs)}   (goal under 200 MB)`);
} finally {
  await session.close();
}
