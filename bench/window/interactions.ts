// How long a learner waits for each click: the real desktop window (WebKitGTK, driven over
// WebDriver) beside Chromium on the same built page, with the goal beside each figure.
// Each action is timed inside the page from the moment it is done until the frame that draws
// its result has been painted (the animation frame after that frame begins).
// The machine may be shared, so each figure is the median and the best of its rounds.
// Run: npx tsx bench/window/interactions.ts   (needs a display; bench/run-all.sh brings one)
// Settings: ORVANTA_APP (default build/orvanta), ORVANTA_INTERACTION_ROUNDS (default 7, at least 7),
// ORVANTA_INTERACTION_ONLY ("window" or "chromium" to run one side), ORVANTA_INTERACTION_PROGRESS=1
// (each figure on standard error as it is taken), ORVANTA_INTERACTION_SHADOWS=blurred (the
// stylesheet's shadows drawn blurred again, as they were, to weigh what their layers save),
// ORVANTA_INTERACTION_ACTIONS (a comma-separated list of action keys, e.g. "into282,searchKey":
// only the parts of the run that time them).
import { loadavg } from "node:os";
import { chromium } from "playwright-core";
import { DesktopApp } from "../../tests/desktop/driver";
import { serveDist } from "../../tests/page/harness";
import { stylesheetShadows } from "../../tools/stylesheet/layeredShadow";

const rounds = Math.max(7, Number(process.env.ORVANTA_INTERACTION_ROUNDS ?? 7));
const only = process.env.ORVANTA_INTERACTION_ONLY ?? "";
const progress = process.env.ORVANTA_INTERACTION_PROGRESS === "1";
const blurredShadows = process.env.ORVANTA_INTERACTION_SHADOWS === "blurred";
const chosenActions = (process.env.ORVANTA_INTERACTION_ACTIONS ?? "").split(",").filter(Boolean);

/** The shadows as they were drawn before their layers, put back over the stylesheet. */
function blurredShadowSheet(): string {
  const [smLight, smDark, mdLight, mdDark, chip] = stylesheetShadows.map(({ shadow: { offsetY, blur, rgb, alpha } }) => `0 ${offsetY}px ${blur}px rgba(${rgb.join(", ")}, ${alpha})`);
  return `:root { --shadow-sm: ${smLight}; --shadow-md: ${mdLight}; }
    :root[data-theme="obsidian"] { --shadow-sm: ${smDark}; --shadow-md: ${mdDark}; }
    .token-chip.selected { box-shadow: ${chip}; }`;
}
// Constructed sheets pass the page's content-security policy, which refuses inline styles.
const restyle = blurredShadows
  ? `const sheet = new CSSStyleSheet(); sheet.replaceSync(${JSON.stringify(blurredShadowSheet())}); document.adoptedStyleSheets = [sheet]; return true;`
  : "";
const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
// A reader's pace: each action starts from a page at rest.
const rest = () => sleep(200);

/** One place the page runs: the desktop window or Chromium. Scripts are function bodies. */
interface Surface {
  evaluate<T>(body: string): Promise<T>;
  /** Loads the page afresh (the splash showing) and returns once its script can run. */
  reload(): Promise<void>;
  close(): Promise<void>;
}

async function openWindow(): Promise<Surface> {
  const app = await DesktopApp.launch();
  const evaluate = <T>(body: string) => app.run(new Function(`return (async () => { ${body} })();`) as () => T) as Promise<T>;
  return {
    evaluate,
    async reload() {
      await evaluate("window.orvantaBenchOldPage = true; setTimeout(() => location.reload()); return true;");
      // Polled quickly: an eager click must come as soon as the page can take it.
      for (const deadline = Date.now() + 30_000; ; ) {
        try {
          if (await evaluate<boolean>("return !window.orvantaBenchOldPage && document.readyState !== 'loading';")) {
            if (restyle) await evaluate(restyle);
            return;
          }
        } catch {
          // between two documents
        }
        if (Date.now() > deadline) throw new Error("the window did not load the page again");
        await sleep(10);
      }
    },
    async close() {
      await app.close();
      await app.home.removeWhenQuiet();
    },
  };
}

async function openChromium(): Promise<Surface> {
  const { server, origin } = await serveDist();
  const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking"],
  });
  const page = await browser.newPage({ viewport: { width: 1360, height: 880 } });
  return {
    evaluate: <T>(body: string) => page.evaluate(`(async () => { ${body} })()`) as Promise<T>,
    async reload() {
      await page.goto(`${origin}/`, { waitUntil: "commit" });
    },
    async close() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

interface Timed {
  /** Statements that act as the learner does (a click, a keystroke). */
  readonly act: string;
  /** An expression for what the learner sees; the action is answered once it changed and matches `expect`. */
  readonly probe: string;
  readonly expect: string;
  /** An expression the page waits for before acting, the clock not yet running. */
  readonly actWhen?: string;
}

// The page's side, as text: tsx would wrap named functions in a helper the page lacks.
const timedBody = ({ act, probe, expect, actWhen }: Timed) => `
  const probe = () => String(${probe});
  const wanted = new RegExp(${JSON.stringify(expect)});
  if (!(${actWhen ?? "true"})) {
    await new Promise((resolve) => {
      const observer = new MutationObserver(() => {
        if (${actWhen ?? "true"}) { observer.disconnect(); resolve(); }
      });
      observer.observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
    });
  }
  const before = probe();
  const start = performance.now();
  ${act};
  return await new Promise((resolve, reject) => {
    const done = () => requestAnimationFrame(() => resolve(performance.now() - start));
    const check = (inFrame) => {
      const seen = probe();
      // Seen in a frame's callback, that frame draws it; seen at once, the next frame does.
      if (seen !== before && wanted.test(seen)) return inFrame ? done() : requestAnimationFrame(done);
      if (performance.now() - start > 20000) return reject(new Error("no answer: " + seen));
      requestAnimationFrame(() => check(true));
    };
    check(false);
  });`;

const time = (surface: Surface, timed: Timed) => surface.evaluate<number>(timedBody(timed));
const until = async (surface: Surface, expression: string) => {
  for (const deadline = Date.now() + 30_000; !(await surface.evaluate<boolean>(`return !!(${expression});`)); ) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${expression}`);
    await sleep(50);
  }
};
const js = (value: unknown) => JSON.stringify(value);
const clickText = (selector: string, text: string) =>
  `[...document.querySelectorAll(${js(selector)})].find((node) => node.textContent.includes(${js(text)})).click()`;
const doClickText = async (surface: Surface, selector: string, text: string) => {
  await until(surface, `[...document.querySelectorAll(${js(selector)})].some((node) => node.textContent.includes(${js(text)}))`);
  await surface.evaluate(`${clickText(selector, text)}; return true;`);
};

const settledQuranView = `document.querySelectorAll(".quran-surah-item").length === 114 && !!document.querySelector(".quran-related-strip")`;
const shownAyah = `(document.querySelector('[role="dialog"]') ? "splash " : "") + (document.querySelector(".quran-ayah-card .pill-badge")?.textContent ?? "") + (document.querySelector(".quran-ayah-text") ? " shown" : "")`;
const ayahShown = (surah: number, ayah: number) => `^[^s].*\\[${surah}:${ayah}\\] shown$`;
const openSurah = (surah: number) => `document.querySelectorAll(".quran-surah-item")[${surah - 1}].click()`;
const nextAyah = clickText(".quran-ayah-card button", "Ayat Lanjut");
const goToAyah = async (surface: Surface, surah: number, ayah: number) => {
  await surface.evaluate(`${clickText(".quran-ayah-pill", String(ayah))}; return true;`);
  await until(surface, `new RegExp(${js(ayahShown(surah, ayah))}).test(${shownAyah})`);
};
const selectedChip = `(document.querySelector(".token-chip.selected")?.dataset.tokenId ?? "")`;

interface Action {
  readonly name: string;
  /** Goal for the window's median, in ms. */
  readonly goal: number;
}

const actions = {
  enter: { name: "“Masuk ke Orvanta” → Al-Fatihah shown", goal: 100 },
  eagerEnter: { name: "“Masuk ke Orvanta” at once → Al-Fatihah", goal: 300 },
  openBaqarah: { name: "open Al-Baqarah from the sidebar", goal: 300 },
  openNas: { name: "open An-Nas (a short surah)", goal: 100 },
  nextAyah: { name: "next ayah, 2:250 → 2:258", goal: 100 },
  into282: { name: "next ayah into 2:282", goal: 150 },
  wordCard: { name: "click a word of 2:255 (word card)", goal: 100 },
  searchKey: { name: "verse search, one keystroke", goal: 50 },
  tabSwitch: { name: "tab switch, X-ray ↔ sandbox", goal: 100 },
  xrayWord: { name: "X-ray: a word of the longest sentence", goal: 100 },
  modifier: { name: "sandbox: apply a modifier", goal: 100 },
  nextChapter: { name: "library: next chapter", goal: 100 },
  nextPattern: { name: "Sharaf: next pattern", goal: 100 },
} satisfies Record<string, Action>;
type ActionKey = keyof typeof actions;
type Figures = Partial<Record<ActionKey, number[]>>;
const wanted = (...keys: ActionKey[]) => chosenActions.length === 0 || keys.some((key) => chosenActions.includes(key));

async function measure(surface: Surface): Promise<Figures> {
  const figures: Figures = {};
  const record = (key: ActionKey, ms: number) => {
    (figures[key] ??= []).push(ms);
    if (progress) process.stderr.write(`${key} ${ms.toFixed(0)}\n`);
  };

  // A fresh page each round: the surah cache lives as long as the page.
  for (let round = 0; wanted("enter", "openBaqarah", "openNas") && round < rounds; round += 1) {
    await surface.reload();
    await until(surface, settledQuranView);
    await rest();
    record("enter", await time(surface, { act: clickText("button", "Masuk ke Orvanta"), probe: shownAyah, expect: ayahShown(1, 1) }));
    await rest();
    record("openBaqarah", await time(surface, { act: openSurah(2), probe: shownAyah, expect: ayahShown(2, 1) }));
    await rest();
    record("openNas", await time(surface, { act: openSurah(114), probe: shownAyah, expect: ayahShown(114, 1) }));
  }
  if (!wanted("eagerEnter")) {
    await surface.reload();
    await until(surface, settledQuranView);
    await surface.evaluate(`${clickText("button", "Masuk ke Orvanta")}; return true;`);
  }
  for (let round = 0; wanted("eagerEnter") && round < rounds; round += 1) {
    await surface.reload();
    record(
      "eagerEnter",
      await time(surface, {
        actWhen: `[...document.querySelectorAll("button")].some((node) => node.textContent.includes("Masuk ke Orvanta"))`,
        act: clickText("button", "Masuk ke Orvanta"),
        probe: shownAyah,
        expect: ayahShown(1, 1),
      }),
    );
  }

  await until(surface, settledQuranView);
  await surface.evaluate(`${openSurah(2)}; return true;`);
  await until(surface, `document.querySelectorAll(".quran-ayah-pill").length === 286`);
  if (wanted("nextAyah")) await goToAyah(surface, 2, 250);
  for (let ayah = 251; wanted("nextAyah") && ayah < 251 + Math.max(rounds, 8); ayah += 1) {
    await rest();
    record("nextAyah", await time(surface, { act: nextAyah, probe: shownAyah, expect: ayahShown(2, ayah) }));
  }
  for (let round = 0; wanted("into282") && round < rounds; round += 1) {
    await goToAyah(surface, 2, 281);
    await rest();
    record("into282", await time(surface, { act: nextAyah, probe: shownAyah, expect: ayahShown(2, 282) }));
  }

  if (wanted("wordCard")) await goToAyah(surface, 2, 255);
  for (let round = 0; wanted("wordCard") && round < rounds; round += 1) {
    const word = 2 + (round % 6);
    await rest();
    record(
      "wordCard",
      await time(surface, {
        act: `document.querySelector('.token-chip[data-token-id="${word}"]').click()`,
        probe: `${selectedChip} + "|" + (document.querySelector('[aria-label="Kartu Kata Terpilih"]')?.textContent ?? "")`,
        expect: `^${word}\\|.`,
      }),
    );
  }

  if (!wanted("searchKey", "tabSwitch", "xrayWord", "modifier", "nextChapter", "nextPattern")) return figures;
  await doClickText(surface, ".quran-header button", "Cari 6.236 Ayat");
  const searchInput = `document.querySelector('input[aria-label="Cari ayat"]')`;
  const typeQuery = (text: string) =>
    `const input = ${searchInput}; Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, ${js(text)}); input.dispatchEvent(new Event("input", { bubbles: true }))`;
  const searchShown = `(${searchInput}?.value ?? "") + "|" + [...document.querySelectorAll(".pill-badge")].map((node) => node.textContent).join(" ") + "|" + (document.querySelector(".quran-search-results")?.textContent.slice(0, 200) ?? "")`;
  await until(surface, `${searchInput} && !document.body.textContent.includes("Memuat indeks")`);
  await surface.evaluate(`${typeQuery("الرحم")}; return true;`);
  for (let round = 0; wanted("searchKey") && round < rounds + 1; round += 1) {
    // One letter added, then taken away again.
    const query = round % 2 === 0 ? "الرحمن" : "الرحم";
    await rest();
    record("searchKey", await time(surface, { act: typeQuery(query), probe: searchShown, expect: `^${query}\\|.*hasil ditampilkan` }));
  }

  if (!wanted("tabSwitch", "xrayWord", "modifier", "nextChapter", "nextPattern")) return figures;
  const activeTab = `(document.querySelector(".mode-tab.active .mode-tab-label")?.textContent ?? "") + (document.querySelector(".token-chip") ? " chips" : "")`;
  for (let round = 0; round < rounds + 1; round += 1) {
    const tab = round % 2 === 0 ? "Bedah (X-Ray Tarkib)" : "Simulasi (‘Amil Sandbox)";
    await rest();
    record("tabSwitch", await time(surface, { act: clickText(".mode-tab", tab), probe: activeTab, expect: `${tab.replace(/[()]/g, "\\$&")} chips` }));
  }

  await doClickText(surface, ".mode-tab", "Bedah (X-Ray Tarkib)");
  // The sentence with the most words in the list.
  await until(surface, `document.querySelector(".corpus-item .corpus-item-ar")`);
  await surface.evaluate(`
    const items = [...document.querySelectorAll(".corpus-item")].filter((item) => item.querySelector(".corpus-item-ar"));
    const words = (item) => item.querySelector(".corpus-item-ar").textContent.trim().split(/\\s+/).length;
    items.reduce((longest, item) => (words(item) > words(longest) ? item : longest)).click();
    return true;`);
  await rest();
  const chips = await surface.evaluate<number>(`return document.querySelectorAll(".token-chip").length;`);
  for (let round = 0; round < rounds; round += 1) {
    // Never the word already selected (the first): a click on it changes nothing.
    const word = 2 + ((round * 3) % (chips - 1));
    await rest();
    record(
      "xrayWord",
      await time(surface, { act: `document.querySelector('.token-chip[data-token-id="${word}"]').click()`, probe: selectedChip, expect: `^${word}$` }),
    );
  }

  await doClickText(surface, ".mode-tab", "Simulasi (‘Amil Sandbox)");
  await until(surface, `document.querySelectorAll(".modifier-btn:not(:disabled)").length >= 2`);
  // Two modifiers the preset allows and not the one applied now, by their place (an active
  // button's text gains a mark).
  const modifiers = await surface.evaluate<number[]>(
    `return [...document.querySelectorAll(".modifier-btn")].flatMap((node, at) => (node.disabled || node.classList.contains("active") ? [] : [at])).slice(0, 2);`,
  );
  for (let round = 0; round < rounds + 1; round += 1) {
    const modifier = modifiers[round % 2];
    await rest();
    record(
      "modifier",
      await time(surface, {
        act: `document.querySelectorAll(".modifier-btn")[${modifier}].click()`,
        probe: `[...document.querySelectorAll(".modifier-btn")].flatMap((node, at) => (node.classList.contains("active") ? [at] : [])).join(" ")`,
        expect: `^${modifier}$`,
      }),
    );
  }

  await doClickText(surface, ".mode-tab", "Kitab & Kaidah");
  await until(surface, `document.querySelector(".kitab-chapter-title")`);
  for (let round = 0; round < rounds + 1; round += 1) {
    await rest();
    record(
      "nextChapter",
      await time(surface, {
        act: clickText(".kitab-chapter-nav button", round % 2 === 0 ? "Bab Berikutnya" : "Bab Sebelumnya"),
        probe: `document.querySelector(".kitab-chapter-title")?.textContent ?? ""`,
        expect: ".",
      }),
    );
  }

  await doClickText(surface, ".mode-tab", "Shorofiyah");
  await until(surface, `document.querySelectorAll(".sharaf-pattern-list .corpus-item").length > 1`);
  const patternItems = `[...document.querySelectorAll(".sharaf-pattern-list .corpus-item")]`;
  for (let round = 0; round < rounds; round += 1) {
    await rest();
    record(
      "nextPattern",
      await time(surface, {
        act: `const items = ${patternItems}; items[(items.findIndex((item) => item.classList.contains("active")) + 1) % items.length].click()`,
        probe: `document.querySelector(".sharaf-pattern-list .corpus-item.active")?.textContent ?? ""`,
        expect: ".",
      }),
    );
  }
  return figures;
}

const median = (values: readonly number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const cell = (values: readonly number[] | undefined) =>
  values?.length ? `${median(values).toFixed(0).padStart(5)} / ${Math.min(...values).toFixed(0).padStart(4)}` : "      —    ";

async function measureOn(open: () => Promise<Surface>): Promise<Figures> {
  const surface = await open();
  try {
    return await measure(surface);
  } finally {
    await surface.close();
  }
}

// Other work on the machine slows the window more than Chromium: the figures say how busy it was.
const loadAtStart = loadavg()[0];
const windowFigures = only === "chromium" ? {} : await measureOn(openWindow);
if (blurredShadows) console.log("the window's shadows drawn blurred, as before their layers");
const chromiumFigures = only === "window" ? {} : await measureOn(openChromium);

console.log(`ms from the action to its result painted; median / best of ${rounds} or more rounds each`);
console.log(`load average (1 min) ${loadAtStart.toFixed(1)} at the start, ${loadavg()[0].toFixed(1)} at the end`);
console.log(`${"action".padEnd(44)} ${"window".padStart(11)}   ${"Chromium".padStart(11)}   goal (window median)`);
for (const [key, action] of Object.entries(actions) as [ActionKey, Action][]) {
  const own = windowFigures[key];
  const verdict = own?.length ? (median(own) <= action.goal ? "met" : "NOT MET") : "";
  console.log(`${action.name.padEnd(44)} ${cell(own)}   ${cell(chromiumFigures[key])}   ≤ ${action.goal} ms ${verdict}`);
}
