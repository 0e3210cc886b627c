// Own texts at scale in the real window: 10,000 saved texts, and one text at the length limit.
// Times the page's own work after an input (until its script thread is free again: the goal) and
// the next painted frame, beside the same steps with no saved texts: under a virtual display the
// web view paints in software, and a theme change repaints the whole window whatever the state.
// Also the longest frame the analysis of the longest text holds the page.
// Needs a display (run-all.sh brings one). Run: npx tsx bench/window/own-texts.ts
import { mkdirSync, writeFileSync } from "node:fs";
import { loadavg } from "node:os";
import { dirname } from "node:path";
import { AppHome, DesktopApp, enterApp } from "../../tests/desktop/driver";

const savedTexts = 10_000;
const longestText = 20_000;
const goalMs = 100;
const rounds = 7;

// Texts as a learner keeps them: a sentence or two each, a word corrected in every tenth.
function stateWithTexts(count: number): string {
  const sentences = ["إن الطالبين مجتهدون في الدرس", "يكتب الطالب الدرس ثم يقرأ الكتاب", "لم يدع المؤمن إلا الله"];
  const corrected = {
    token_id: 1, surface_text: "إن", unvocalized: "إن", root: "—", gloss_id: "sesungguhnya", pos: "harf",
    morphology_type: "harf_amil", inflectable: "mabni",
    irab: { sign_type: "Mabni", sign: "Mabni (Tetap)", sign_ar: "مبني", manifestation: "lafzhi", reason: "Dikoreksi.",
      matan_ref: "", matan_quote: "", badges: [], state: "mabni", role: "Harf Taukid", role_ar: "حرف توكيد", governor_id: null,
      relation_label: "" },
  };
  const entries = Array.from({ length: count }, (_, n) => ({
    id: `custom-${1700000000000 + n}`,
    title: `Catatan ${n + 1}`,
    createdAt: "2025-01-31T08:15:00.000Z",
    arabicInput: `${sentences[n % 3]} ${sentences[(n + 1) % 3]}`,
    corrections: n % 10 === 0 ? [corrected] : [],
  }));
  return JSON.stringify({ theme: "parchment", customXrayEntries: entries });
}

// Page-side steps as plain source (see state-roundtrip.ts): each clicks and waits for the page to settle.
const settle = `() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)))`;
// The script thread is free again once two timer turns in a row come back at once.
const idle = `async () => {
  for (;;) {
    const asked = performance.now();
    await new Promise((resolve) => setTimeout(resolve, 0));
    if (performance.now() - asked < 4) return;
  }
}`;
interface Timing {
  readonly script: number;
  readonly frame: number;
}
const timedClick = new Function(
  "selector",
  "label",
  `return (async () => {
    const settle = ${settle};
    const idle = ${idle};
    await settle();
    await idle();
    const target = label
      ? [...document.querySelectorAll(selector)].find((b) => (b.querySelector(".mode-tab-label") ?? b).textContent.trim() === label)
      : document.querySelector(selector);
    const started = performance.now();
    // The second animation frame after the input comes once the first has been drawn.
    const painted = new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))).then(
      () => performance.now() - started,
    );
    target.click();
    await idle();
    const script = performance.now() - started;
    return { script, frame: await painted };
  })();`,
) as (selector: string, label?: string) => Promise<Timing>;

// Sends the longest text to the canvas and watches the frames until its words are drawn.
const analyseLongest = new Function(
  "length",
  `return (async () => {
    const settle = ${settle};
    const field = document.querySelector("textarea");
    const setter = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value").set;
    setter.call(field, "إن الطالبين مجتهدون في الدرس ".repeat(Math.ceil(length / 29)).slice(0, length));
    field.dispatchEvent(new Event("input", { bubbles: true }));
    await settle();
    const button = [...document.querySelectorAll("button")].find((b) => b.textContent.includes("Bedah ke Kanvas Token"));
    let longest = 0;
    let last = performance.now();
    let watching = true;
    const watch = (now) => { longest = Math.max(longest, now - last); last = now; if (watching) requestAnimationFrame(watch); };
    requestAnimationFrame(watch);
    const started = performance.now();
    button.click();
    const clickTask = performance.now() - started;
    while (!document.querySelector('[aria-label="Halaman kata teks mandiri"]')) await new Promise((resolve) => setTimeout(resolve, 5));
    await settle();
    const drawn = performance.now() - started;
    watching = false;
    return { clickTask, drawn, longest, chips: document.querySelectorAll(".token-chip").length };
  })();`,
) as (length: number) => Promise<{ clickTask: number; drawn: number; longest: number; chips: number }>;

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const verdict = (ms: number) => (ms <= goalMs ? `goal ≤ ${goalMs} ms: met` : `goal ≤ ${goalMs} ms: MISSED`);

async function timed(app: DesktopApp, selector: string, label?: string, before?: () => Promise<unknown>): Promise<Timing> {
  const runs: Timing[] = [];
  for (let round = 0; round < rounds; round += 1) {
    await before?.();
    runs.push(await app.run(timedClick, selector, label));
  }
  return { script: median(runs.map((run) => run.script)), frame: median(runs.map((run) => run.frame)) };
}

const describe = (what: string, at: Timing, small: Timing) =>
  `${what}: page's own work ${at.script.toFixed(0)} ms (${verdict(at.script)}), painted after ${at.frame.toFixed(0)} ms; ` +
  `with no saved texts ${small.script.toFixed(0)} ms and ${small.frame.toFixed(0)} ms`;

interface Steps {
  readonly theme: Timing;
  readonly archive: Timing;
  readonly load: Timing;
  readonly add: Timing;
  readonly remove: Timing;
}

async function measure(app: DesktopApp, texts: number): Promise<Steps> {
  const theme = await timed(app, '[title="Ganti tema tampilan"]');
  const tab = (label: string) => app.run(timedClick, "button", label);
  const archive = await timed(app, "button", "Bedah (X-Ray Tarkib)", () => tab("Simulasi (‘Amil Sandbox)"));
  await app.run(timedClick, ".btn-primary");
  const add = await timed(app, ".zone-header .icon-btn.active", undefined, () => app.run(timedClick, ".btn-primary"));
  const load = await timed(app, ".workspace-archive-entry button");
  const remove = await timed(app, '.workspace-archive-entry [title="Hapus arsip"]', undefined, () =>
    app.run(timedClick, ".btn-primary").then(() => app.run(timedClick, ".zone-header .icon-btn.active")),
  );
  void texts;
  return { theme, archive, load, add, remove };
}

async function withTexts<T>(texts: number, steps: (app: DesktopApp) => Promise<T>): Promise<T> {
  const home = new AppHome();
  mkdirSync(dirname(home.stateFile), { recursive: true });
  const state = stateWithTexts(texts);
  writeFileSync(home.stateFile, state);
  const started = Date.now();
  const app = await DesktopApp.launch(home);
  try {
    await enterApp(app);
    console.log(`${texts.toLocaleString("en")} saved texts, state file ${(state.length / 2 ** 20).toFixed(2)} MB: window up and restored in ${Date.now() - started} ms`);
    return await steps(app);
  } finally {
    await app.close();
    await home.removeWhenQuiet();
  }
}

// Other work on the machine moves these figures a great deal; the load beside them says how much.
const load = () => `load average ${loadavg().map((value) => value.toFixed(1)).join(", ")}`;

async function main(): Promise<void> {
  console.log(`before: ${load()}`);
  const small = await withTexts(0, (app) => measure(app, 0));
  await withTexts(savedTexts, async (app) => {
    const large = await measure(app, savedTexts);
    console.log(describe("theme toggle", large.theme, small.theme));
    console.log(describe("X-ray opened with the archive", large.archive, small.archive));
    console.log(describe("one saved text opened on the canvas", large.load, small.load));
    console.log(describe("one text added to the archive", large.add, small.add));
    console.log(describe("one text deleted from the archive", large.remove, small.remove));

    const longest = await app.run(analyseLongest, longestText);
    console.log(
      `longest text (${longestText.toLocaleString("en")} characters): the click's own task ${longest.clickTask.toFixed(0)} ms, ` +
        `words drawn after ${longest.drawn.toFixed(0)} ms (${longest.chips} on the first page), ` +
        `longest frame meanwhile ${longest.longest.toFixed(0)} ms (${verdict(longest.longest)})`,
    );
    const longTheme = await timed(app, '[title="Ganti tema tampilan"]');
    console.log(describe("theme toggle with the longest text on the canvas", longTheme, small.theme));
  });
  console.log(`after: ${load()}`);
}

await main();
