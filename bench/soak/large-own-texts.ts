// Large own texts across restarts in the real window. A state saved before own texts were kept
// compactly (the whole analysis, about 88 bytes per letter typed) is restored and written back
// small; then texts at the length limit are pasted, analysed, corrected and saved until they
// hold more than the 0.75 MB of text that used to wipe the state at the next start; after every
// restart the bookmarks and every text with its corrections must be there, and no notice shown.
// Needs a display. Run: npx tsx bench/soak/large-own-texts.ts [build-dir]   (part of `make soak`)
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { analyseBareText } from "../../frontend/workspace/analyseBareText";
import { editState } from "../../frontend/workspace/inspectorEdits";
import { AppHome, DesktopApp, enterApp } from "../../tests/desktop/driver";

process.env.ORVANTA_APP ??= join(process.argv[2] ?? "build", "orvanta");
const limit = 20_000;
const pastedTexts = 40;
let failures = 0;
const check = (ok: boolean, what: string) => {
  if (!ok) {
    failures += 1;
    console.error(`FAILED: ${what}`);
  }
};

const sample = (n: number) => `إن الطالبين مجتهدون في الدرس ${n} `.repeat(Math.ceil(limit / 31)).slice(0, limit);

// As the page saved it before: every word of the analysis, one of them corrected.
function oldState(texts: number): string {
  const entries = Array.from({ length: texts }, (_, n) => {
    const tokens = analyseBareText(sample(n));
    tokens[2] = editState(tokens[2], "manshub");
    return { id: `custom-${1700000000000 + n}`, title: `Lama ${n}`, createdAt: "2025-01-31T08:15:00.000Z", arabicInput: sample(n), tokens };
  });
  return JSON.stringify({ theme: "obsidian", bookmarkedIds: ["q2-255", "q36-1"], customXrayEntries: entries });
}

const pasteAnalyseCorrectSave = new Function(
  "title",
  "text",
  `return (async () => {
    const settle = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    const set = (element, value) => {
      const prototype = element.tagName === "TEXTAREA" ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
      Object.getOwnPropertyDescriptor(prototype, "value").set.call(element, value);
      element.dispatchEvent(new Event("input", { bubbles: true }));
    };
    set(document.querySelector('input[placeholder="Judul catatan tarkib..."]'), title);
    set(document.querySelector("textarea"), text);
    await settle();
    [...document.querySelectorAll("button")].find((b) => b.textContent.includes("Bedah ke Kanvas Token")).click();
    const onCanvas = () => document.querySelector(".canvas-title")?.textContent === "Bedah Mandiri: " + title && document.querySelector('.token-chip[data-token-id="3"]');
    while (!onCanvas()) await new Promise((resolve) => setTimeout(resolve, 10));
    document.querySelector('.token-chip[data-token-id="3"]').click();
    await settle();
    const state = document.querySelector('select[aria-label="Status Hukum"]');
    state.value = "majrur";
    state.dispatchEvent(new Event("change", { bubbles: true }));
    await settle();
  })();`,
) as (title: string, text: string) => Promise<void>;

const archiveCount = () => {
  const heading = [...document.querySelectorAll("div")].find((d) => d.textContent?.startsWith("ARSIP BEDAH LOKAL ("));
  return heading ? Number(heading.textContent!.match(/\((\d+)\)/)![1]) : 0;
};

async function restart(home: AppHome, expectedTexts: number, label: string): Promise<DesktopApp> {
  const app = await DesktopApp.launch(home);
  await enterApp(app);
  await app.clickText("button", "Bedah (X-Ray Tarkib)");
  const count = await app.waitFor(archiveCount);
  check(count === expectedTexts, `${label}: ${count} texts in the archive, ${expectedTexts} expected`);
  check(!(await app.run(() => !!document.querySelector(".state-notice"))), `${label}: a notice about the kept state`);
  const saved = JSON.parse(home.readState() ?? "{}");
  check(JSON.stringify(saved.bookmarkedIds) === JSON.stringify(["q2-255", "q36-1"]), `${label}: bookmarks`);
  return app;
}

async function main(): Promise<void> {
  const home = new AppHome();
  mkdirSync(dirname(home.stateFile), { recursive: true });
  const old = oldState(8);
  writeFileSync(home.stateFile, old);
  let app = await restart(home, 8, "old whole-analysis state");
  await app.waitFor(() => localStorage.getItem("dravo_vorel_offline_state_v1")?.includes('"corrections"'));
  const migrated = home.readState() ?? "";
  console.log(`old state of 8 texts at the limit: ${(old.length / 2 ** 20).toFixed(1)} MB, written back as ${(migrated.length / 2 ** 20).toFixed(2)} MB`);
  check(JSON.parse(migrated).customXrayEntries.every((entry: { corrections: unknown[] }) => entry.corrections.length === 1), "each migrated text keeps its one correction");

  for (let n = 0; n < pastedTexts; n += 1) await app.run(pasteAnalyseCorrectSave, `Baru ${n}`, sample(100 + n));
  await app.waitFor((count: number) => (localStorage.getItem("dravo_vorel_offline_state_v1")?.match(/"Baru /g) ?? []).length === count, pastedTexts);
  await app.close();
  const grown = home.readState() ?? "";
  const letters = JSON.parse(grown).customXrayEntries.reduce((sum: number, entry: { arabicInput: string }) => sum + entry.arabicInput.length, 0);
  console.log(`${8 + pastedTexts} texts, ${(letters / 1e6).toFixed(2)} million letters: state file ${(grown.length / 2 ** 20).toFixed(2)} MB`);

  app = await restart(home, 8 + pastedTexts, "after pasting");
  const restored = JSON.parse(home.readState() ?? "{}");
  check(restored.customXrayEntries.every((entry: { corrections: unknown[] }) => entry.corrections.length === 1), "every text keeps its correction");
  await app.close();
  await home.removeWhenQuiet();
  console.log(failures === 0 ? "large own texts: nothing lost across restarts" : `large own texts: ${failures} failures`);
  process.exitCode = failures === 0 ? 0 : 1;
}

await main();
