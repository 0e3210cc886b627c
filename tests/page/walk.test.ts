import type { Page } from "playwright-core";
import {
  inMainView,
  readControlTexts,
  readGraphLabelOrder,
  readOverflow,
  tajwidColoured,
  unreadable,
  type Unreadable,
} from "../support/controlAudit";
import { openPageSession, type PageSession } from "./harness";

// A learner's walk through every view in the smallest window the app allows.
const stateKey = "dravo_vorel_offline_state_v1";
const smallest = { width: 960, height: 680 };

let session: PageSession;
let page: Page;

beforeAll(async () => {
  session = await openPageSession(smallest);
  page = session.page;
  await page.goto(`${session.origin}/`);
});

afterAll(async () => {
  await session?.close();
});

async function openIn(theme: string): Promise<void> {
  await page.evaluate(([key, value]) => localStorage.setItem(key, JSON.stringify({ theme: value })), [stateKey, theme]);
  await page.goto(`${session.origin}/`);
  await page.waitForFunction((value) => document.documentElement.dataset.theme === value, theme);
  await page.getByRole("dialog", { name: "Splash Screen Orvanta" }).waitFor();
}

async function enter(): Promise<void> {
  await page.getByRole("button", { name: "Masuk ke Orvanta" }).click();
  await page.getByRole("dialog").waitFor({ state: "detached" });
}

const modeTab = (label: string) =>
  page.getByRole("navigation", { name: "Mode Aplikasi" }).getByRole("button", { name: label, exact: true });
const sidebar = () => page.getByRole("complementary", { name: "Navigasi Korpus dan Referensi Kitab" });

/** The main area scrolled to its end, as a learner leaves it before moving on. */
const scrollMainToEnd = () =>
  page.evaluate(() => {
    const main = document.querySelector(".canvas-scroll")!;
    main.scrollTop = main.scrollHeight;
  });

const inView = (selector: string) => page.evaluate(inMainView, selector);

describe("every control of every view is readable in both themes", () => {
  it.each(["parchment", "obsidian"])("%s", async (theme) => {
    const found: Unreadable[] = [];
    const audit = async (where: string) => {
      // Colours are read once they have settled, not halfway through a transition.
      await page.waitForFunction(() => document.getAnimations().every((animation) => animation.playState !== "running"));
      for (const text of unreadable(await page.evaluate(readControlTexts, tajwidColoured))) found.push({ ...text, what: `${where}: ${text.what}` });
    };
    await openIn(theme);
    await audit("splash");
    await enter();

    await page.locator(".quran-ayah-card").waitFor();
    await audit("quran");
    await page.getByRole("button", { name: "Relasi NLP Surah" }).click();
    await page.getByRole("combobox", { name: "Pilih surah pembanding NLP" }).waitFor();
    await audit("relations");

    await modeTab("Bedah (X-Ray Tarkib)").click();
    await page.getByRole("button", { name: "Kalimat Nawasikh" }).click();
    await page.getByRole("button", { name: "Bedah ke Kanvas Token" }).click();
    await page.getByRole("combobox", { name: "Bentuk / Shighah" }).waitFor();
    await audit("own text in x-ray");

    await modeTab("Simulasi (‘Amil Sandbox)").click();
    await audit("sandbox");
    await modeTab("Latihan Kasus (Wizard)").click();
    await audit("drill");

    await modeTab("Kitab & Kaidah").click();
    await audit("library chapter");
    await page.getByRole("button", { name: "Peta 20 Kitab" }).first().click();
    await page.locator(".kitab-pustaka-grid").waitFor();
    // The catalogue and the sidebar show every book's colour.
    expect(await page.locator(".kitab-pustaka-grid .theme-ink").count()).toBe(20);
    await audit("library catalogue");

    await modeTab("Shorofiyah").click();
    await audit("morphology");
    await page.getByRole("button", { name: "Tashrif 14 (Lughawi)" }).click();
    await audit("morphology tables");

    await page.getByRole("button", { name: "About" }).click();
    await audit("about");
    expect(found).toEqual([]);
    expect(session.consoleErrors).toEqual([]);
  });
});

describe("at 960 × 680", () => {
  it("never scrolls sideways, keeps every button in its card and opens every chapter with its title in view", async () => {
    await openIn("parchment");
    await enter();
    const overflow = async (where: string) => ({ where, ...(await page.evaluate(readOverflow)) });
    const wide: Awaited<ReturnType<typeof overflow>>[] = [];
    const note = async (where: string) => {
      const measured = await overflow(where);
      if (measured.page > 0 || measured.main > 0 || measured.buttonsOutside.length > 0) wide.push(measured);
    };
    const missedTitles: string[] = [];

    await page.locator(".quran-ayah-card").waitFor();
    await note("quran");
    for (const label of ["Bedah (X-Ray Tarkib)", "Simulasi (‘Amil Sandbox)", "Latihan Kasus (Wizard)", "Shorofiyah"]) {
      await scrollMainToEnd();
      await modeTab(label).click();
      if (!(await inView(".canvas-scroll .zone-title"))) {
        missedTitles.push(label);
      }
      await note(label);
    }

    // Every chapter of every book, walked with "Bab Berikutnya" from a scrolled-down page.
    await modeTab("Kitab & Kaidah").click();
    const books = sidebar().locator(".corpus-list .corpus-item");
    const bookCount = await books.count();
    let chapters = 0;
    for (let index = 0; index < bookCount; index += 1) {
      await books.nth(index).click();
      await page.locator(".kitab-chapter-card .level-tag", { hasText: "· Bab 1 dari" }).waitFor();
      for (;;) {
        chapters += 1;
        const tag = (await page.locator(".kitab-chapter-card .level-tag").textContent())!;
        if (!(await inView(".kitab-chapter-head"))) missedTitles.push(tag);
        await note(tag);
        const next = page.getByRole("button", { name: "Bab Berikutnya" });
        if ((await next.count()) === 0 || (await next.isDisabled())) break;
        await scrollMainToEnd();
        await next.click();
        await page.locator(".kitab-chapter-card .level-tag", { hasNotText: tag }).waitFor();
      }
    }
    expect(chapters).toBe(111);
    expect(wide).toEqual([]);
    expect(missedTitles).toEqual([]);
  });

  it("shows every choice of the inspector's drop-downs whole", async () => {
    await openIn("parchment");
    await enter();
    await modeTab("Bedah (X-Ray Tarkib)").click();
    await page.getByRole("button", { name: "Kalimat Nawasikh" }).click();
    await page.getByRole("button", { name: "Bedah ke Kanvas Token" }).click();
    await page.getByRole("combobox", { name: "Bentuk / Shighah" }).waitFor();
    // Each choice as the closed field would show it, against the room inside the field, in the window's two sizes.
    const cutAt = () => page.evaluate(() => {
      const context = document.createElement("canvas").getContext("2d")!;
      const found: string[] = [];
      for (const select of document.querySelectorAll<HTMLSelectElement>(".canvas-scroll select")) {
        const style = getComputedStyle(select);
        context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
        const room = select.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        for (const option of select.options) {
          if (context.measureText(option.text).width > room) found.push(`${select.getAttribute("aria-label")}: ${option.text}`);
        }
      }
      return found;
    });
    const cut = await cutAt();
    await page.setViewportSize({ width: 1360, height: 880 });
    await page.waitForFunction(() => innerWidth === 1360);
    cut.push(...(await cutAt()));
    await page.setViewportSize(smallest);
    expect(cut).toEqual([]);
  });

  it("keeps each mode tab named, and the drill wizard and own-text input above the fold", async () => {
    await openIn("parchment");
    await enter();
    expect(await page.locator(".topbar").getAttribute("data-tab-labels")).toBe("short");
    expect(await page.locator(".mode-tabs .mode-tab-short").allTextContents()).toEqual([
      "Al-Qur’an",
      "Bedah",
      "Simulasi",
      "Latihan",
      "Kitab",
      "Shorof",
    ]);
    // The top of the zone is within the first screen of the main area.
    const startsAboveFold = (selector: string) =>
      page.evaluate((css) => {
        const main = document.querySelector(".canvas-scroll")!.getBoundingClientRect();
        const box = document.querySelector(css)!.getBoundingClientRect();
        return box.top + 48 <= main.bottom;
      }, selector);
    await modeTab("Latihan Kasus (Wizard)").click();
    expect(await startsAboveFold('[aria-label="Zona Bawah: Alur Diagnostik Mandiri (Guided I\'rab Wizard)"]')).toBe(true);
    await modeTab("Bedah (X-Ray Tarkib)").click();
    expect(await startsAboveFold(".workspace-mode-panels")).toBe(true);
  });

  it("brings what was just opened into view: a chosen pattern, a Quran word's card and pattern, the drill's verdict", async () => {
    await openIn("parchment");
    await enter();

    // The last pattern of the list, chosen at the list's foot.
    await modeTab("Shorofiyah").click();
    const patterns = page.locator(".sharaf-pattern-list .corpus-item");
    await patterns.last().click();
    await page.waitForFunction(() => document.querySelector(".sharaf-detail-title")?.textContent?.includes("Bab 4"));
    expect(await inView(".sharaf-detail-badge")).toBe(true);

    // 2:255: a word of the canvas brings its card up.
    await modeTab("Al-Qur’an Per-Kata").click();
    await page.getByRole("button", { name: /^2 Al-Baqarah/ }).click();
    await page.getByText("Pilih Ayat · Al-Baqarah (286 ayat)").waitFor();
    await page.locator(".quran-ayah-pill", { hasText: /^255$/ }).click();
    await page.locator(".quran-ayah-card .pill-badge", { hasText: "[2:255]" }).waitFor();
    expect(await inView(".quran-ayah-card .zone-header")).toBe(true);
    const chips = page.locator(".quran-ayah-card .token-chip");
    await chips.nth(3).click();
    await page.waitForFunction(() => {
      const card = document.querySelector(".quran-word-card")!.getBoundingClientRect();
      const main = document.querySelector(".canvas-scroll")!.getBoundingClientRect();
      return card.top >= main.top && card.top < main.bottom - 48;
    });

    // A verb's pattern link opens the pattern with its detail in view, from anywhere down the page.
    await page.locator(".quran-ayah-pill", { hasText: /^256$/ }).click();
    await page.locator(".quran-ayah-card .pill-badge", { hasText: "[2:256]" }).waitFor();
    const link = page.getByRole("button", { name: "Tashrif Wazan di Shorofiyah →" });
    const count = await chips.count();
    for (let index = 0; index < count && (await link.count()) === 0; index += 1) await chips.nth(index).click();
    await scrollMainToEnd();
    await link.click();
    await page.locator(".sharaf-detail-badge").waitFor();
    expect(await inView(".sharaf-detail-badge")).toBe(true);

    // The drill's verdict, checked from the window's foot.
    await modeTab("Latihan Kasus (Wizard)").click();
    const wizard = page.getByRole("region", { name: "Zona Bawah: Alur Diagnostik Mandiri (Guided I'rab Wizard)" });
    await wizard.locator(".wizard-choice").first().click();
    for (const step of [0, 1, 2]) await wizard.locator(".wizard-options-grid").nth(step).locator(".wizard-choice").first().click();
    const check = wizard.getByRole("button", { name: "Periksa Analisis I’rab" });
    await check.evaluate((button) => {
      const main = document.querySelector(".canvas-scroll")!;
      main.scrollTop += button.getBoundingClientRect().bottom - main.getBoundingClientRect().bottom + 4;
    });
    await check.click();
    await wizard.getByRole("status").waitFor();
    expect(await inView('[role="status"]')).toBe(true);
  });
});

describe("mixed Arabic and Latin text", () => {
  it("keeps a surah's Arabic name and its ayah count apart on the relation graph", async () => {
    await openIn("parchment");
    await enter();
    await page.getByRole("button", { name: "Relasi NLP Surah" }).click();
    await page.getByRole("img", { name: "Graf jaringan NLP Surah Al-Fatihah" }).waitFor();
    // Read left to right as written: the name, then the count.
    const labels = await page.evaluate(readGraphLabelOrder);
    expect(labels.length).toBe(8);
    expect(labels.every(Boolean)).toBe(true);
  });
});

describe("arc labels", () => {
  it("never cover one another and are shown whole, for every word of every example and sandbox sentence", async () => {
    await openIn("parchment");
    await enter();
    /** Selects each chip in turn and reports the labels that cover another or are not whole. */
    const walkChips = () =>
      page.evaluate(async () => {
        const faults: string[] = [];
        const frame = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        const chips = [...document.querySelectorAll<HTMLElement>(".canvas-scroll .token-chip")];
        for (const chip of chips) {
          chip.click();
          await frame();
          const labels = [...document.querySelectorAll("g[data-arc-id]")]
            .filter((group) => group.querySelector("text"))
            .map((group) => ({
              text: group.querySelector("text")!.textContent ?? "",
              box: group.querySelector("rect")!.getBoundingClientRect(),
              ink: (group.querySelector("text") as SVGTextElement).getBBox().width,
            }));
          const word = chip.querySelector(".token-arabic")?.textContent;
          for (const [i, a] of labels.entries()) {
            if (a.text.includes("…") || a.ink > a.box.width) faults.push(`${word}: “${a.text}” is cut`);
            for (const b of labels.slice(i + 1)) {
              const apart =
                a.box.right <= b.box.left || b.box.right <= a.box.left || a.box.bottom <= b.box.top || b.box.bottom <= a.box.top;
              if (!apart) faults.push(`${word}: “${a.text}” and “${b.text}” overlap`);
            }
          }
        }
        return { chips: chips.length, faults };
      });

    const faults: string[] = [];
    let selections = 0;
    await modeTab("Bedah (X-Ray Tarkib)").click();
    const sentences = sidebar().locator(".corpus-item");
    for (let index = 0; index < (await sentences.count()); index += 1) {
      await sentences.nth(index).click();
      const walked = await walkChips();
      selections += walked.chips;
      faults.push(...walked.faults);
    }
    await modeTab("Simulasi (‘Amil Sandbox)").click();
    const presets = page.locator(".zone-card", { hasText: "1. PILIH POLA KALIMAT DASAR" }).locator(".filter-chips").first().locator(".filter-chip");
    for (let index = 0; index < (await presets.count()); index += 1) {
      await presets.nth(index).click();
      const walked = await walkChips();
      selections += walked.chips;
      faults.push(...walked.faults);
    }
    expect(selections).toBeGreaterThan(80);
    expect(faults).toEqual([]);
  });
});

