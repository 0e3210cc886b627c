import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import type { Locator, Page } from "playwright-core";
import { appModes } from "../../frontend/frame/appModes";
import { contrastRatio, flattenLayers, parseCssColor, textContrastGoal } from "./contrast";
import { openPageSession, type PageSession } from "./harness";

// Screenshots and measured figures for a person to look at; build/ is not tracked.
const artefacts = fileURLToPath(new URL("../../build/page-artifacts/frame-layout/", import.meta.url));
const stateKey = "dravo_vorel_offline_state_v1";

interface WindowCase {
  width: number;
  height: number;
  /** Whether the six whole tab labels are expected to fit beside the brand and the actions, or their short names. */
  tabLabels: "full" | "short";
  minimum: boolean;
}

const windows: WindowCase[] = [
  { width: 1360, height: 880, tabLabels: "full", minimum: false },
  { width: 1140, height: 760, tabLabels: "short", minimum: false },
  { width: 960, height: 680, tabLabels: "short", minimum: true },
];
const themes = ["parchment", "obsidian"] as const;
const cases = windows.flatMap((size) => themes.map((theme) => ({ ...size, theme })));

let session: PageSession;
let page: Page;

beforeAll(async () => {
  mkdirSync(artefacts, { recursive: true });
  session = await openPageSession();
  page = session.page;
  await page.goto(`${session.origin}/`);
});

afterAll(async () => {
  await session?.close();
});

/** Opens the page fresh at a window size with a theme restored from the saved state; the splash is up. */
async function openAt(width: number, height: number, theme: string): Promise<Locator> {
  await page.setViewportSize({ width, height });
  await page.evaluate(([key, value]) => localStorage.setItem(key, JSON.stringify({ theme: value })), [stateKey, theme]);
  await page.goto(`${session.origin}/`);
  await page.waitForFunction((value) => document.documentElement.dataset.theme === value, theme);
  await page.evaluate(() => document.fonts.ready.then(() => undefined));
  const splash = page.getByRole("dialog", { name: "Splash Screen Orvanta" });
  await splash.waitFor();
  return splash;
}

async function enter(splash: Locator): Promise<void> {
  await page.getByRole("button", { name: "Masuk ke Orvanta" }).click();
  await splash.waitFor({ state: "detached" });
}

const modeTab = (label: string) =>
  page.getByRole("navigation", { name: "Mode Aplikasi" }).getByRole("button", { name: label, exact: true });

async function screenshot(name: string): Promise<void> {
  await page.screenshot({ path: join(artefacts, `${name}.png`) });
}

type ProbeKind = "text" | "placeholder" | "outline";

interface Probe {
  name: string;
  target: Locator;
  kind?: ProbeKind;
  /** Shown only when the build names it (the contact address, the donation page). */
  optional?: boolean;
}

interface Measured {
  name: string;
  ratio: number;
  goal: number;
}

/** Reads, inside the page, a probe's colour and the background layers under it up to the first opaque one. */
function readColours(element: Element, kind: ProbeKind) {
  const style = getComputedStyle(element, kind === "placeholder" ? "::placeholder" : null);
  const layers: string[] = [];
  let overImage = false;
  for (let node = kind === "outline" ? element.parentElement : element; node; node = node.parentElement) {
    const nodeStyle = getComputedStyle(node);
    if (nodeStyle.backgroundImage !== "none") overImage = true;
    layers.push(nodeStyle.backgroundColor);
    if (!nodeStyle.backgroundColor.startsWith("rgba")) break;
  }
  return {
    colour: kind === "outline" ? style.borderTopColor : style.color,
    layers,
    overImage,
    fontSize: parseFloat(style.fontSize),
    fontWeight: Number(style.fontWeight),
  };
}

async function measure(probes: readonly Probe[]): Promise<Measured[]> {
  const measured: Measured[] = [];
  for (const { name, target, kind = "text", optional = false } of probes) {
    if (optional && (await target.count()) === 0) continue;
    const read = await target.first().evaluate(readColours, kind);
    // Text over a picture or gradient cannot be measured from styles; none of the probes may sit on one.
    expect(read.overImage, `${name} lies over an image`).toBe(false);
    const ratio = contrastRatio(parseCssColor(read.colour), flattenLayers(read.layers.map(parseCssColor)));
    const goal = kind === "outline" ? 3 : textContrastGoal(read.fontSize, read.fontWeight);
    measured.push({ name, ratio: Math.round(ratio * 100) / 100, goal });
  }
  return measured;
}

const belowGoal = (measured: readonly Measured[]) => measured.filter(({ ratio, goal }) => ratio < goal);

function splashProbes(splash: Locator): Probe[] {
  const features = splash.locator(".kv-box");
  return [
    { name: "builder credit", target: splash.locator(".pill-badge") },
    { name: "version line", target: splash.getByText("Versi 0.1.0 · Bismillahirrahmanirrahim") },
    { name: "features heading", target: splash.getByText("Fitur Utama Aplikasi (100% Offline)") },
    ...[0, 1, 2, 3].map((index) => ({
      name: `feature heading ${index + 1}`,
      target: features.nth(index).locator("div").first(),
    })),
    { name: "feature text", target: features.first().locator("div").nth(1) },
    { name: "disclaimer heading", target: splash.getByText("Disclaimer & Keterbukaan Koreksi") },
    { name: "disclaimer text", target: splash.getByText(/^Apabila terdapat kekeliruan/) },
    { name: "contact line", target: splash.getByText("Kirimkan koreksi atau masukan ke:"), optional: true },
    { name: "contact link", target: splash.locator('a[href^="mailto:"]'), optional: true },
    { name: "donation link", target: splash.locator("a.icon-btn"), optional: true },
    { name: "enter button", target: splash.getByRole("button", { name: "Masuk ke Orvanta" }) },
  ];
}

const summaryCard = () => page.locator(".zone-card", { has: page.getByText("Ringkasan Kaidah Kalimat") });
const lockedCard = () =>
  page.locator(".zone-card", { has: page.getByText("Zona 2 · Panel Inspeksi I’rab (Terkunci Saat Latihan)") });

function appProbes(): Probe[] {
  const sidebar = page.getByRole("complementary", { name: "Navigasi Korpus dan Referensi Kitab" });
  const summary = summaryCard();
  return [
    { name: "brand title", target: page.locator(".brand-title") },
    { name: "brand tagline", target: page.locator(".brand-subtitle") },
    { name: "mode tab", target: page.locator(".mode-tabs .mode-tab:not(.active)") },
    { name: "active mode tab", target: page.locator(".mode-tabs .mode-tab.active") },
    { name: "active mode tab outline", target: page.locator(".mode-tabs .mode-tab.active"), kind: "outline" },
    { name: "offline badge", target: page.locator(".topbar .pill-badge") },
    { name: "top bar button", target: page.locator(".topbar .icon-btn") },
    { name: "sidebar tab", target: sidebar.locator(".mode-tab:not(.active)") },
    { name: "active sidebar tab", target: sidebar.locator(".mode-tab.active") },
    { name: "sidebar header", target: sidebar.locator(".sidebar-header > span").first() },
    { name: "corpus count", target: sidebar.locator(".sidebar-header > span").last() },
    { name: "search placeholder", target: sidebar.locator(".search-input"), kind: "placeholder" },
    { name: "filter chip", target: sidebar.locator(".filter-chip:not(.active)") },
    { name: "active filter chip", target: sidebar.locator(".filter-chip.active") },
    { name: "corpus source", target: sidebar.locator(".corpus-item-meta > span:last-child") },
    { name: "corpus Arabic", target: sidebar.locator(".corpus-item-ar") },
    { name: "corpus title", target: sidebar.locator(".corpus-item > span:last-child") },
    { name: "summary title", target: summary.locator(".zone-title") },
    { name: "summary text", target: summary.locator("p") },
    { name: "summary tag", target: summary.locator(".filter-chip") },
  ];
}

function aboutProbes(about: Locator): Probe[] {
  return [
    { name: "about version", target: about.getByText("Versi 0.1.0 · Offline-First Desktop & Web") },
    { name: "about credit", target: about.getByText(/^Dibangun oleh /) },
    { name: "about description", target: about.getByText(/^Studio belajar/) },
    { name: "about contact", target: about.getByText(/^Koreksi & masukan/), optional: true },
    { name: "about donation link", target: about.locator("a.icon-btn"), optional: true },
    { name: "about splash button", target: about.getByRole("button", { name: "Lihat Splash & Disclaimer" }) },
    { name: "about close button", target: about.getByRole("button", { name: "Tutup", exact: true }) },
  ];
}

const levels = ["Ajurrumiyyah", "Mutammimah", "Alfiyah", "Balaghah", "Sharaf", "Tajwid"];

/**
 * The shared classes other views draw, laid out on a card as those views
 * place them, so their colours are measured in both themes too.
 */
async function showSharedClassSwatches(): Promise<void> {
  await page.evaluate((levelNames) => {
    const card = document.createElement("div");
    card.className = "zone-card";
    card.dataset.swatches = "";
    card.style.cssText = "position:fixed;left:8px;top:8px;z-index:999;display:flex;flex-wrap:wrap;gap:8px";
    card.innerHTML = `
      <div class="corpus-item">${levelNames.map((level) => `<span class="level-tag level-${level}">${level}</span>`).join("")}</div>
      <div class="layer-card"><span class="level-tag level-Tajwid">Tajwid</span><span class="layer-num">1</span></div>
      <button class="icon-btn active">Harakat: Tampil</button>
      <div class="token-chip"><span class="token-role-pill">Mubtada’</span><span class="token-gloss">arti</span><span class="diff-pill">Berubah</span></div>
      <span class="edge-badge">Fa’il</span>
      <div class="kv-box"><div class="kv-label">Kedudukan</div><div class="kv-value">Marfu’</div></div>
      <button class="quran-ayah-pill">1</button><button class="quran-ayah-pill active">2</button>
      <div class="quran-surah-item active"><span class="quran-surah-num">2</span></div>
      <button class="btn-primary">Periksa</button>`;
    document.body.append(card);
  }, levels);
}

function swatchProbes(): Probe[] {
  const card = page.locator("[data-swatches]");
  return [
    ...levels.map((level) => ({ name: `level tag ${level}`, target: card.locator(`.corpus-item .level-${level}`) })),
    { name: "level tag on an inner card", target: card.locator(".layer-card .level-tag") },
    { name: "layer number", target: card.locator(".layer-num") },
    { name: "active icon button", target: card.locator(".icon-btn.active") },
    { name: "role pill", target: card.locator(".token-role-pill") },
    { name: "token gloss", target: card.locator(".token-gloss") },
    { name: "diff pill", target: card.locator(".diff-pill") },
    { name: "edge badge", target: card.locator(".edge-badge") },
    { name: "kv label", target: card.locator(".kv-label") },
    { name: "ayah pill", target: card.locator(".quran-ayah-pill:not(.active)") },
    { name: "active ayah pill", target: card.locator(".quran-ayah-pill.active") },
    { name: "active surah number", target: card.locator(".quran-surah-num") },
    { name: "primary button", target: card.locator(".btn-primary") },
  ];
}

/** Whether a box lies wholly inside another, to half a pixel. */
const inside = (
  inner: { x: number; y: number; width: number; height: number },
  outer: { x: number; y: number; width: number; height: number },
) =>
  inner.x >= outer.x - 0.5 &&
  inner.y >= outer.y - 0.5 &&
  inner.x + inner.width <= outer.x + outer.width + 0.5 &&
  inner.y + inner.height <= outer.y + outer.height + 0.5;

describe("the frame at every window size, in both themes", () => {
  it.each(cases)("$width × $height, $theme", async ({ width, height, theme, tabLabels, minimum }) => {
    const name = `${width}x${height}-${theme}`;
    const viewport = { x: 0, y: 0, width, height };
    const measured: Measured[] = [];

    // The splash: its buttons are in view without scrolling the veil.
    const splash = await openAt(width, height, theme);
    await page.waitForFunction(() => document.querySelector<HTMLImageElement>('img[alt="Orvanta Artwork"]')?.complete);
    await screenshot(`${name}-splash`);
    for (const button of [
      page.getByRole("button", { name: "Masuk ke Orvanta" }),
      page.getByRole("button", { name: "Tutup Splash Screen" }),
      splash.locator("a.icon-btn"),
    ]) {
      if ((await button.count()) === 0) continue;
      expect(inside((await button.boundingBox())!, viewport)).toBe(true);
    }
    expect(await splash.evaluate((veil) => veil.scrollHeight <= veil.clientHeight)).toBe(true);
    measured.push(...(await measure(splashProbes(splash))));
    await enter(splash);

    // The six tabs: in view, with unbroken labels or unbroken short names, named by their labels.
    await modeTab("Bedah (X-Ray Tarkib)").click();
    const bar = page.locator(".topbar");
    expect(await bar.getAttribute("data-tab-labels")).toBe(tabLabels);
    const nav = page.getByRole("navigation", { name: "Mode Aplikasi" });
    const navBox = (await nav.boundingBox())!;
    expect(inside(navBox, viewport)).toBe(true);
    expect(await nav.evaluate((element) => element.scrollWidth <= element.clientWidth)).toBe(true);
    for (const { label, shortLabel } of appModes) {
      const tab = modeTab(label);
      const box = (await tab.boundingBox())!;
      expect(inside(box, navBox), `${label} lies outside the tab bar`).toBe(true);
      const shown = tab.locator(tabLabels === "full" ? ".mode-tab-label" : ".mode-tab-short");
      expect(await shown.textContent()).toBe(tabLabels === "full" ? label : shortLabel);
      const lines = await shown.evaluate((span) => {
        const range = document.createRange();
        range.selectNodeContents(span);
        return new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size;
      });
      expect(lines, `${label} is broken over lines`).toBe(1);
      expect(await shown.isVisible()).toBe(true);
      expect(await tab.getAttribute("title")).toBe(tabLabels === "full" ? null : label);
    }

    // The sidebar's own two tabs keep their labels whole in its narrower width too.
    const sidebarTabs = page.locator(".sidebar-tabs .mode-tab");
    expect(
      await sidebarTabs.evaluateAll((tabs) =>
        tabs.map((tab) => tab.scrollWidth <= tab.clientWidth && tab.getBoundingClientRect().height < 40),
      ),
    ).toEqual([true, true]);

    // The sidebar list keeps at least four items in view at the minimum size.
    if (minimum) {
      const shown = await page.locator(".corpus-list").evaluate((list) => {
        const frame = list.getBoundingClientRect();
        return [...list.querySelectorAll(".corpus-item")].filter((item) => {
          const box = item.getBoundingClientRect();
          return box.top >= frame.top - 0.5 && box.bottom <= frame.bottom + 0.5;
        }).length;
      });
      expect(shown).toBeGreaterThanOrEqual(4);
    }

    await screenshot(`${name}-xray`);
    measured.push(...(await measure(appProbes())));

    await page.getByRole("button", { name: "About" }).click();
    const about = page.getByRole("dialog", { name: "Tentang Orvanta" });
    expect(inside((await about.locator(".zone-card").boundingBox())!, viewport)).toBe(true);
    await screenshot(`${name}-about`);
    measured.push(...(await measure(aboutProbes(about))));
    await about.getByRole("button", { name: "Tutup", exact: true }).click();

    await modeTab("Latihan Kasus (Wizard)").click();
    await screenshot(`${name}-drill`);
    measured.push(
      ...(await measure([{ name: "locked card text", target: lockedCard().locator("p") }])),
    );

    await showSharedClassSwatches();
    await screenshot(`${name}-shared-classes`);
    measured.push(...(await measure(swatchProbes())));

    writeFileSync(join(artefacts, `${name}-contrast.json`), `${JSON.stringify(measured, null, 2)}\n`);
    expect(belowGoal(measured)).toEqual([]);
    expect(session.consoleErrors).toEqual([]);
  });

  it("keeps one top bar height at every window size", async () => {
    await enter(await openAt(1360, 880, "parchment"));
    const heights = new Set<number>();
    for (const width of [1600, 1440, 1360, 1280, 1140, 1024, 960]) {
      await page.setViewportSize({ width, height: 720 });
      await page.waitForFunction((w) => innerWidth === w, width);
      heights.add(Math.round((await page.locator(".topbar").boundingBox())!.height));
      // Every tab stays reachable whichever way the bar is laid out.
      for (const { label } of appModes) expect(await modeTab(label).isVisible(), `${label} at ${width}`).toBe(true);
    }
    expect([...heights]).toHaveLength(1);
  });
});

describe("the sidebar's chip rows in a short window", () => {
  it("scroll sideways under the wheel, fade where chips are hidden and bring a chip chosen elsewhere into view", async () => {
    await enter(await openAt(960, 680, "parchment"));
    await modeTab("Bedah (X-Ray Tarkib)").click();
    const tagRow = page.locator(".corpus-pane-head .filter-chips").nth(1);
    const row = () =>
      tagRow.evaluate((element) => ({
        scrollLeft: element.scrollLeft,
        scrollable: element.scrollWidth > element.clientWidth,
        fades: [element.hasAttribute("data-more-start"), element.hasAttribute("data-more-end")],
      }));
    expect(await row()).toEqual({ scrollLeft: 0, scrollable: true, fades: [false, true] });

    await tagRow.hover();
    await page.mouse.wheel(0, 120);
    await page.waitForFunction(() => document.querySelectorAll(".corpus-pane-head .filter-chips")[1].scrollLeft > 0);
    expect((await row()).fades).toEqual([true, true]);

    // The last tag, chosen from the summary card, is scrolled into the row's view.
    await page.evaluate(() => document.querySelectorAll(".corpus-pane-head .filter-chips")[1].scrollTo({ left: 0 }));
    await summaryCard().getByRole("button", { name: "#Nawasikh" }).click();
    const chip = tagRow.getByRole("button", { name: "Nawasikh", exact: true });
    await page.waitForFunction(() => {
      const chipRow = document.querySelectorAll(".corpus-pane-head .filter-chips")[1];
      return chipRow.scrollLeft + chipRow.clientWidth >= chipRow.scrollWidth - 1;
    });
    expect(await chip.getAttribute("class")).toContain("active");
    expect(inside((await chip.boundingBox())!, (await tagRow.boundingBox())!)).toBe(true);
    expect((await row()).fades).toEqual([true, false]);
  });
});

describe("Arabic in the frame", () => {
  it("draws Arabic inside Indonesian text in the Arabic face, larger than the Latin around it", async () => {
    await enter(await openAt(1360, 880, "parchment"));
    await modeTab("Bedah (X-Ray Tarkib)").click();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("DOM.enable");
    await cdp.send("CSS.enable");
    const fontsOf = async (selector: string) => {
      const { root } = await cdp.send("DOM.getDocument", { depth: -1 });
      const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector });
      const { fonts } = await cdp.send("CSS.getPlatformFontsForNode", { nodeId });
      return new Set(fonts.map((font) => font.familyName));
    };
    // Marked for the protocol's selector queries.
    await summaryCard().locator("p").evaluate((paragraph) => paragraph.setAttribute("data-summary-text", ""));
    await summaryCard().locator(".zone-title").evaluate((title) => title.setAttribute("data-summary-title", ""));
    const summary = "[data-summary-text]";
    const latin = await fontsOf("[data-summary-title]");
    const arabic = await fontsOf(".corpus-item-ar");
    expect(arabic).toEqual(new Set(["Scheherazade New"]));
    expect(await fontsOf(summary)).toEqual(new Set([...latin, ...arabic]));
    await cdp.detach();

    const sizes = await page.locator(summary).evaluate((paragraph) => {
      const text = paragraph.firstChild!;
      const word = "الْمُسْلِمُونَ";
      const start = text.textContent!.indexOf(word);
      const range = document.createRange();
      range.setStart(text, start);
      range.setEnd(text, start + word.length);
      const inline = range.getBoundingClientRect().width;
      // The same word in the plain Arabic face at the paragraph's own size.
      const fontSize = parseFloat(getComputedStyle(paragraph).fontSize);
      const probe = document.createElement("span");
      probe.className = "arabic-text";
      probe.style.fontSize = `${fontSize}px`;
      probe.textContent = word;
      document.body.append(probe);
      const plain = probe.getBoundingClientRect().width;
      probe.remove();
      const whole = document.createRange();
      whole.selectNodeContents(paragraph);
      const lines = new Set([...whole.getClientRects()].map((rect) => Math.round(rect.bottom))).size;
      return {
        scale: inline / plain,
        lineHeight: parseFloat(getComputedStyle(paragraph).lineHeight),
        lines,
        height: paragraph.getBoundingClientRect().height,
      };
    });
    // Drawn as large as the Arabic face needs beside Latin, no larger than the corpus list's Arabic beside its titles (19 : 12).
    expect(sizes.scale).toBeGreaterThanOrEqual(1.2);
    expect(sizes.scale).toBeLessThanOrEqual(19 / 12);
    // Its tall marks do not push the lines apart.
    expect(sizes.lines).toBeGreaterThan(1);
    expect(sizes.height).toBeCloseTo(sizes.lines * sizes.lineHeight, 0);
  });

  /** Where the ink of a field's text lies across its width, from 0 (left edge) to 1 (right edge). */
  async function inkCentre(field: Locator, leftInset: number): Promise<number> {
    const box = (await field.boundingBox())!;
    const clip = { x: box.x + leftInset, y: box.y + 4, width: box.width - leftInset - 6, height: box.height - 8 };
    const png = await page.screenshot({ clip });
    return page.evaluate(async (base64) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d")!;
      context.drawImage(image, 0, 0);
      const { data } = context.getImageData(0, 0, image.width, image.height);
      const background = [data[0], data[1], data[2]];
      let sum = 0;
      let count = 0;
      for (let index = 0; index < data.length; index += 4) {
        const distance = Math.abs(data[index] - background[0]) + Math.abs(data[index + 1] - background[1]) + Math.abs(data[index + 2] - background[2]);
        if (distance > 90) {
          sum += (index / 4) % image.width;
          count += 1;
        }
      }
      return count === 0 ? Number.NaN : sum / count / image.width;
    }, png.toString("base64"));
  }

  it.each([
    { field: "the corpus search", text: "صادقون", side: "right" },
    { field: "the corpus search", text: "jujur", side: "left" },
    { field: "any text field", text: "صادقون", side: "right" },
    { field: "any text field", text: "jujur", side: "left" },
  ])("$field sets “$text” from the $side", async ({ field, text, side }) => {
    await enter(await openAt(1360, 880, "parchment"));
    await modeTab("Bedah (X-Ray Tarkib)").click();
    let input = page.locator(".search-input");
    let leftInset = 32;
    if (field === "any text field") {
      // A field as another view would add it, with no direction of its own.
      await page.evaluate(() => {
        const plain = document.createElement("input");
        plain.type = "text";
        plain.dataset.plainField = "";
        plain.style.cssText = "position:fixed;left:400px;top:400px;width:320px;padding:8px;font-size:16px";
        document.body.append(plain);
      });
      input = page.locator("[data-plain-field]");
      leftInset = 4;
    }
    await input.fill(text);
    await page.evaluate(() => document.fonts.ready.then(() => undefined));
    const centre = await inkCentre(input, leftInset);
    if (side === "right") expect(centre).toBeGreaterThan(0.6);
    else expect(centre).toBeLessThan(0.4);
    if (field === "the corpus search") {
      expect(await input.evaluate((element) => element.matches(":dir(rtl)"))).toBe(side === "right");
    }
  });
});
