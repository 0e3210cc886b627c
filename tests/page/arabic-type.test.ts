import type { Page } from "playwright-core";
import {
  articleSukunWords,
  changedPixels,
  daggerAlifWords,
  drawnWordAnchors,
  hardWords,
  inkMask,
  inkOverlap,
  layOutProbeSheet,
  markCases,
  markedWords,
  markPlacement,
  paintedRuleBoxes,
  pixelsOfColour,
  removeProbeSheet,
} from "../support/arabicInk";
import { decodePng } from "../support/png";
import { contrastRatio, flattenLayers, parseCssColor } from "./contrast";
import { enterApp, openPageSession, type PageSession } from "./harness";

// A window tall enough that the longest ayah, 2:282, lies in it whole.
const viewport = { width: 1360, height: 2400 };
const stateKey = "dravo_vorel_offline_state_v1";
// Painted and plain text cover the same pixels but for the edges, which a coloured letter and a
// dark one antialias a little apart.
const sameInk = 0.95;

let session: PageSession;
let page: Page;

beforeAll(async () => {
  session = await openPageSession(viewport);
  page = session.page;
  await enterApp(session);
  await page.getByRole("button", { name: /^2 Al-Baqarah/ }).click();
  await page.getByText("Pilih Ayat · Al-Baqarah (286 ayat)").waitFor();
});

afterAll(async () => {
  await session?.close();
});

const ayahText = () => page.locator(".quran-ayah-text");
const coloursSwitch = (label: string) => page.locator(".quran-header button", { hasText: label });

async function openAyah(ayah: number): Promise<string> {
  await page.locator(".quran-ayah-pill", { hasText: new RegExp(`^${ayah}$`) }).click();
  await page.locator(".quran-ayah-card .pill-badge", { hasText: `[2:${ayah}]` }).first().waitFor();
  return (await ayahText().textContent()) ?? "";
}

async function ayahInk(): Promise<Uint8Array> {
  const box = await ayahText().evaluate((text) => {
    text.scrollIntoView({ block: "start" });
    const rect = text.getBoundingClientRect();
    return { x: Math.round(rect.left + text.clientLeft), y: Math.round(rect.top + text.clientTop), width: text.clientWidth, height: text.clientHeight };
  });
  expect(box.y + box.height).toBeLessThanOrEqual(viewport.height);
  return inkMask(decodePng(await page.screenshot()), box);
}

async function setSecondary(on: boolean): Promise<void> {
  const chip = page.locator(".quran-tajwid-legend button").first();
  const isOn = ((await chip.textContent()) ?? "").startsWith("Sembunyikan");
  if (isOn !== on) await chip.click();
}

// Each case takes and decodes a dozen tall screenshots: on a loaded machine that alone nears a minute.
describe("Arabic type in Chromium", { timeout: 180_000 }, () => {
  it("paints the tajwid colours of 2:2, 2:255 and 2:282 without moving any ink", async () => {
    for (const ayah of [2, 255, 282]) {
      await openAyah(ayah);
      for (const secondary of [false, true]) {
        await setSecondary(secondary);
        const painted = await ayahInk();
        await coloursSwitch("Tajwid Warna: Aktif").click();
        await coloursSwitch("Tajwid Warna: Mati").waitFor();
        const plain = await ayahInk();
        await coloursSwitch("Tajwid Warna: Mati").click();
        await coloursSwitch("Tajwid Warna: Aktif").waitFor();
        expect(inkOverlap(painted, plain), `2:${ayah}${secondary ? " with the secondary painting" : ""}`).toBeGreaterThan(sameInk);
      }
      await setSecondary(false);
    }
  });

  it("selects a coloured rule by a click on it and names it in the tooltip", async () => {
    await openAyah(255);
    // The first word, ٱللَّهُ, is painted as the name of God only with the secondary categories.
    await setSecondary(true);
    const box = (await ayahText().boundingBox())!;
    const word = await ayahText().evaluate((text) => {
      const node = text.querySelector(".shaped-arabic-word")!.firstChild!;
      const range = document.createRange();
      range.setStart(node, 0);
      range.setEnd(node, 3);
      const rect = range.getBoundingClientRect();
      return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
    });
    expect(word.x).toBeGreaterThan(box.x);
    await page.mouse.move(word.x, word.y);
    expect(await ayahText().getAttribute("title")).toMatch(/^Lam Jalalah/);
    await page.mouse.click(word.x, word.y);
    await page.locator(".quran-selected-rule", { hasText: "Lam Jalalah" }).waitFor();
    await setSecondary(false);
  });

  it("draws every vowel mark of the hard words and of the words of 2:2 and 2:255", async () => {
    const words = [...new Set([...hardWords, ...markedWords(await openAyah(2)), ...markedWords(await openAyah(255))])];
    const faint: string[] = [];
    let total = 0;
    for (const fontWeight of [400, 700]) {
      const groups = words.map((word) => [word, ...markCases(word).map((c) => c.without)]);
      // Chromium draws its edges lighter than WebKitGTK: the smallest mark here, the fatha over
      // lam-alif, changes 18 pixels at 48 px where WebKitGTK's changes 23; at 56 px both clear 20.
      const style = { fontSize: 56, fontWeight, className: "arabic-text" };
      for (let next = 0; next < words.length; ) {
        // The page function travels as text, as the desktop driver sends it.
        const sheet: ReturnType<typeof layOutProbeSheet> = await page.evaluate(
          `(${layOutProbeSheet.toString()})(${JSON.stringify(groups.slice(next))}, ${JSON.stringify(style)})`,
        );
        const image = decodePng(await page.screenshot());
        let cell = 0;
        for (const word of words.slice(next, next + sheet.groupsShown)) {
          markCases(word).forEach((markCase, k) => {
            total += 1;
            const changed = changedPixels(image, sheet.cells[cell].box, sheet.cells[cell + 1 + k].box);
            if (changed < 20) faint.push(`${fontWeight} ${markCase.word} U+${markCase.mark.codePointAt(0)!.toString(16)}: ${changed}`);
          });
          cell += 1 + markCases(word).length;
        }
        next += sheet.groupsShown;
      }
      await page.evaluate(`(${removeProbeSheet.toString()})()`);
    }
    expect(total).toBeGreaterThan(300);
    expect(faint).toEqual([]);
  });

  it("gives every painted rule of 2:255, 2:282 and twenty more ayahs its colour, a rule on a lam-alif's alif too", async () => {
    const faults: string[] = [];
    let checked = 0;
    for (const ayah of [255, 282, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 19, 20, 23, 26, 30, 32, 34]) {
      await openAyah(ayah);
      for (const secondary of [false, true]) {
        await setSecondary(secondary);
        await page.locator(".quran-ayah-text [data-shaped='true']").first().waitFor();
        await ayahText().evaluate((text) => text.scrollIntoView({ block: "start" }));
        const { rules } = await page.evaluate(`(${paintedRuleBoxes.toString()})()`) as ReturnType<typeof paintedRuleBoxes>;
        const image = decodePng(await page.screenshot());
        rules.forEach((rule, index) => {
          checked += 1;
          const seen = rule.width > 0 ? pixelsOfColour(image, rule, rule.colour) : 0;
          if (seen < 6) faults.push(`2:${ayah}${secondary ? " +extra" : ""} rule ${index}: ${seen} pixels of ${rule.colour || "no colour"}`);
        });
      }
      await setSecondary(false);
    }
    expect(checked).toBeGreaterThan(500);
    expect(faults).toEqual([]);
  });

  it("selects Mad Jaiz Munfashil on the first لَآ of 2:255, a rule on the alif of a lam-alif", async () => {
    await openAyah(255);
    await ayahText().evaluate((text) => text.scrollIntoView({ block: "start" }));
    // The second word's glyphs in their colour: a point of that colour is clicked.
    const rule = await ayahText().evaluate((text) => {
      const word = text.querySelectorAll("[data-unit]")[1].getBoundingClientRect();
      return { x: word.left, y: word.top, width: word.width, height: word.height };
    });
    const image = decodePng(await page.screenshot());
    const colour = await page.evaluate(() => {
      const probe = document.createElement("span");
      probe.style.color = "var(--tajwid-mad-panjang)";
      document.body.append(probe);
      const value = getComputedStyle(probe).color;
      probe.remove();
      return value;
    });
    const [r, g, b] = (colour.match(/\d+/g) ?? []).map(Number);
    let point: { x: number; y: number } | null = null;
    for (let y = Math.floor(rule.y); y < rule.y + rule.height && !point; y++) {
      for (let x = Math.floor(rule.x); x < rule.x + rule.width && !point; x++) {
        const p = (y * image.width + x) * 4;
        if (Math.abs(image.data[p] - r) + Math.abs(image.data[p + 1] - g) + Math.abs(image.data[p + 2] - b) < 30) point = { x, y };
      }
    }
    expect(point, "the colour of the long mad in the second word").not.toBeNull();
    await page.mouse.move(point!.x, point!.y);
    expect(await ayahText().getAttribute("title")).toMatch(/^Mad Jaiz Munfashil/);
    await page.mouse.click(point!.x, point!.y);
    await page.locator(".quran-selected-rule", { hasText: "Mad Jaiz Munfashil" }).waitFor();
  });

  it("keeps the drawn ayah's real text for selecting, copying and finding", async () => {
    const text = await openAyah(255);
    await page.locator(".quran-ayah-text [data-shaped='true']").first().waitFor();
    const read = await ayahText().evaluate((element, word) => {
      const selection = getSelection()!;
      selection.selectAllChildren(element);
      const selected = selection.toString();
      selection.removeAllRanges();
      // The browser's own find lands in the invisible text under the drawing.
      const found = (window as unknown as { find: (text: string) => boolean }).find(word);
      const inAyah = found && element.contains(getSelection()!.anchorNode);
      getSelection()!.removeAllRanges();
      return { selected, inAyah, drawn: element.querySelectorAll("canvas").length };
    }, "ٱلْقَيُّومُ");
    expect(read.selected.replace(/\s+/g, " ").trim()).toBe(text.replace(/\s+/g, " ").trim());
    expect(read.inAyah).toBe(true);
    expect(read.drawn).toBeGreaterThan(40);
  });

  it("stands each dagger alif above its fatha and the article's sukun clear of its lam", async () => {
    const words = [...daggerAlifWords.flat(), ...articleSukunWords.flat()];
    await page.locator(".mode-tab", { hasText: "Bedah (X-Ray Tarkib)" }).click();
    const panel = page.getByRole("region", { name: "Zona Bawah: Bedah Teks Arab Gundul (X-Ray Tarkib)" });
    await panel.getByPlaceholder(/^Tempel teks Arab gundul/).fill(words.join(" "));
    await panel.getByRole("button", { name: "Bedah ke Kanvas Token" }).click();
    await page.waitForFunction((count) => document.querySelectorAll(".token-chip .token-arabic[data-shaped='true']").length === count, words.length);
    const anchors = (await page.evaluate(`(${drawnWordAnchors.toString()})(".token-chip .token-arabic")`)) as ReturnType<typeof drawnWordAnchors>;
    const { seen, faults } = markPlacement(decodePng(await page.screenshot()), anchors);
    expect(seen).toHaveLength(daggerAlifWords.length + articleSukunWords.length);
    expect(faults).toEqual([]);
    await page.locator(".mode-tab", { hasText: "Al-Qur" }).first().click();
    await page.getByRole("button", { name: /^2 Al-Baqarah/ }).click();
  });

  it.each(["parchment", "obsidian"])("keeps every tajwid colour at 3:1 or more on the ayah and on its chip, %s", async (theme) => {
    await page.evaluate(([key, value]) => localStorage.setItem(key, JSON.stringify({ theme: value })), [stateKey, theme]);
    await page.reload();
    await enterApp(session);
    await page.getByRole("button", { name: /^2 Al-Baqarah/ }).click();
    await openAyah(255);
    await setSecondary(true);
    const read = await page.evaluate(() => {
      const layersOf = (element: Element) => {
        const layers: string[] = [];
        for (let node: Element | null = element; node; node = node.parentElement) {
          const colour = getComputedStyle(node).backgroundColor;
          layers.push(colour);
          if (!colour.startsWith("rgba")) break;
        }
        return layers;
      };
      const ayah = document.querySelector(".quran-ayah-text")!;
      const categories = ["ghunnah", "ikhfa", "idgham-ghunnah", "idgham-bila", "iqlab", "idzhar", "qalqalah", "mad-panjang", "mad-ringan", "lam-tarif", "tafkhim-tarqiq"];
      const probe = document.createElement("span");
      ayah.append(probe);
      const ayahColours = categories.map((category) => {
        probe.style.color = `var(--tajwid-${category})`;
        return { category, colour: getComputedStyle(probe).color };
      });
      probe.remove();
      const chips = [...document.querySelectorAll<HTMLElement>(".quran-tajwid-legend .filter-chip[title]")].map((chip) => ({
        label: chip.textContent ?? "",
        colour: getComputedStyle(chip).color,
        layers: layersOf(chip),
      }));
      return { ayahColours, ayahLayers: layersOf(ayah), chips };
    });
    const below: string[] = [];
    const ayahBackground = flattenLayers(read.ayahLayers.map(parseCssColor));
    for (const { category, colour } of read.ayahColours) {
      const ratio = contrastRatio(parseCssColor(colour), ayahBackground);
      if (ratio < 3) below.push(`${category} on the ayah: ${ratio.toFixed(2)}`);
    }
    expect(read.chips.length).toBeGreaterThanOrEqual(8);
    for (const chip of read.chips) {
      const ratio = contrastRatio(parseCssColor(chip.colour), flattenLayers(chip.layers.map(parseCssColor)));
      if (ratio < 3) below.push(`${chip.label}: ${ratio.toFixed(2)}`);
    }
    expect(below).toEqual([]);
    expect(session.consoleErrors).toEqual([]);
  });
});
