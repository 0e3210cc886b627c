import {
  articleSukunWords,
  daggerAlifWords,
  drawnWordAnchors,
  markPlacement,
  paintedRuleBoxes,
  pixelsOfColour,
  changedPixels,
  hardWords,
  inkMask,
  inkOverlap,
  layOutProbeSheet,
  markCases,
  markedWords,
  removeProbeSheet,
  type Box,
  type MarkCase,
} from "../support/arabicInk";
import { decodePng } from "../support/png";
import { AppHome, DesktopApp, enterApp } from "./driver";

const home = new AppHome();

/**
 * A short pause before the window is taken. Not a frame callback: WebKit may hold those back
 * for a window that is not in front, and the script would wait for ever.
 */
const settle = () => new Promise((resolve) => setTimeout(resolve, 150));

/**
 * The window as it shows now. While the driver waits for the next frame to take it, a few
 * later one-pixel changes in a corner far from what is measured make sure that frame comes:
 * a page with nothing left to draw may give none, and the screenshot would wait for ever.
 */
async function screenshot(app: DesktopApp): Promise<Buffer> {
  await app.run(() => {
    const dot = document.createElement("div");
    dot.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;z-index:2147483647;background:#808080";
    document.body.append(dot);
    [100, 400, 1000, 3000].forEach((ms, k) => setTimeout(() => (dot.style.opacity = String(k % 2)), ms));
    setTimeout(() => dot.remove(), 5000);
  });
  return app.screenshot();
}

// Painted and plain text cover the same pixels but for the edges, which a coloured letter
// and a dark one antialias a little apart: a right drawing measures 0.97 to 1, one cut into
// separately shaped runs 0.2 to 0.6.
const sameInk = 0.95;

// A mark drawn in its place changes at least this many pixels at 48 px when it is left out.
const drawnMarkPixels = 20;

/** Past the splash once the view has its surah index, so no button is redrawn under the click. */
async function enterQuranView(app: DesktopApp): Promise<void> {
  await app.waitFor(() => document.querySelectorAll(".quran-surah-item").length === 114);
  await enterApp(app);
}

async function openAyah(app: DesktopApp, ayah: number): Promise<string> {
  await app.clickText(".quran-ayah-pill", String(ayah));
  await app.waitFor(
    (wanted: string) => document.querySelector(".quran-ayah-card .pill-badge")?.textContent?.includes(wanted),
    `[2:${ayah}]`,
  );
  return app.run(() => document.querySelector(".quran-ayah-text")!.textContent ?? "");
}

/** Sets a switch of the view (found by its label while off or on) to the wanted side. */
async function setSwitch(app: DesktopApp, css: string, offLabel: string, onLabel: string, on: boolean): Promise<void> {
  const isOn = () =>
    app.run(
      (selector: string, label: string) =>
        [...document.querySelectorAll(selector)].some((node) => node.textContent?.includes(label)),
      css,
      onLabel,
    );
  if ((await isOn()) === on) return;
  await app.clickText(css, on ? offLabel : onLabel);
  await app.waitFor(
    (selector: string, label: string) => [...document.querySelectorAll(selector)].some((node) => node.textContent?.includes(label)),
    css,
    on ? onLabel : offLabel,
  );
}

const setColours = (app: DesktopApp, on: boolean) =>
  setSwitch(app, ".quran-header button", "Tajwid Warna: Mati", "Tajwid Warna: Aktif", on);
const setSecondary = (app: DesktopApp, on: boolean) =>
  setSwitch(app, ".quran-tajwid-legend button", "+ Warnai Mad Ashli", "Sembunyikan Warna Mad", on);

/**
 * The ink of the ayah text over its whole box, taken a window-high slice at a time: the
 * main pane is scrolled to the same places each time, and each slice lands where it lies in
 * the box, so two calls give masks of the same pixels of the text.
 */
async function ayahInk(app: DesktopApp): Promise<Uint8Array> {
  let whole: Uint8Array | null = null;
  for (let slice = 0; ; slice++) {
    const box = await app.run((index: number) => {
      const text = document.querySelector<HTMLElement>(".quran-ayah-text")!;
      let scroller = text.parentElement!;
      while (scroller.scrollHeight <= scroller.clientHeight && scroller.parentElement) scroller = scroller.parentElement;
      scroller.scrollTop = 0;
      scroller.scrollTop = text.getBoundingClientRect().top - scroller.getBoundingClientRect().top - 8 + index * (innerHeight - 120);
      const rect = text.getBoundingClientRect();
      const x = Math.round(rect.left + text.clientLeft);
      const top = Math.round(rect.top + text.clientTop);
      const visibleTop = Math.max(top, Math.round(scroller.getBoundingClientRect().top));
      const visibleBottom = Math.min(top + text.clientHeight, innerHeight);
      return { x, top, visibleTop, visibleBottom, width: text.clientWidth, height: text.clientHeight, last: visibleBottom >= top + text.clientHeight };
    }, slice);
    await settle();
    whole ??= new Uint8Array(box.width * box.height);
    if (box.visibleBottom > box.visibleTop) {
      const part = inkMask(decodePng(await screenshot(app)), {
        x: box.x,
        y: box.visibleTop,
        width: box.width,
        height: box.visibleBottom - box.visibleTop,
      });
      whole.set(part, (box.visibleTop - box.top) * box.width);
    }
    if (box.last) return whole;
  }
}

async function overlapOfPainting(app: DesktopApp): Promise<number> {
  await setColours(app, true);
  const painted = await ayahInk(app);
  await setColours(app, false);
  const plain = await ayahInk(app);
  await setColours(app, true);
  return inkOverlap(painted, plain);
}

/** Draws every word and every word less one mark, and counts the pixels each mark changes. */
async function markPixels(app: DesktopApp, words: readonly string[], fontWeight: number) {
  const groups = words.map((word) => [word, ...markCases(word).map((c) => c.without)]);
  const cases = words.map((word) => markCases(word));
  const results: { case: MarkCase; changed: number }[] = [];
  for (let next = 0; next < groups.length; ) {
    const sheet = await app.run(layOutProbeSheet, groups.slice(next), { fontSize: 48, fontWeight, className: "arabic-text" });
    await settle();
    const image = decodePng(await screenshot(app));
    let cell = 0;
    for (let g = next; g < next + sheet.groupsShown; g++) {
      const whole: Box = sheet.cells[cell].box;
      cases[g].forEach((markCase, k) => {
        results.push({ case: markCase, changed: changedPixels(image, whole, sheet.cells[cell + 1 + k].box) });
      });
      cell += 1 + cases[g].length;
    }
    next += sheet.groupsShown;
  }
  await app.run(removeProbeSheet);
  return results;
}

const describeMark = ({ case: c, changed }: { case: MarkCase; changed: number }) =>
  `${c.word} U+${c.mark.codePointAt(0)!.toString(16).toUpperCase().padStart(4, "0")}@${c.at}: ${changed}`;

/** Runs in the page: scrolls the main pane so that a point at this height comes near the window's top. */
function scrollIntoWindow(y: number): void {
  const pane = document.querySelector(".quran-main-pane, .canvas-scroll, main") as HTMLElement | null;
  let scroller: HTMLElement | null = pane;
  while (scroller && scroller.scrollHeight <= scroller.clientHeight) scroller = scroller.parentElement;
  // 0 asks for the next half window.
  if (scroller && y === 0) scroller.scrollTop += innerHeight / 2;
  else if (scroller && (y < 100 || y > innerHeight - 100)) scroller.scrollTop += y - 200;
}

let app: DesktopApp;
const texts: Record<number, string> = {};

beforeAll(async () => {
  app = await DesktopApp.launch(home);
  await enterQuranView(app);
  await app.clickText(".quran-surah-item", "Al-Baqarah");
  await app.waitFor(() => document.querySelectorAll(".quran-ayah-pill").length === 286);
});

afterAll(async () => {
  await app?.close();
  await home.removeWhenQuiet();
});

describe("Arabic type in the desktop window", () => {
  it("paints the tajwid colours of 2:2, 2:255 and 2:282 without moving any ink", async () => {
    const overlaps: Record<string, number> = {};
    for (const ayah of [2, 255, 282]) {
      texts[ayah] = await openAyah(app, ayah);
      for (const secondary of [false, true]) {
        await setSecondary(app, secondary);
        overlaps[`2:${ayah}${secondary ? " +secondary" : ""}`] = await overlapOfPainting(app);
      }
      await setSecondary(app, false);
    }
    console.log("ink overlap of painted and plain ayah text:", overlaps);
    for (const [name, overlap] of Object.entries(overlaps)) expect(overlap, name).toBeGreaterThan(sameInk);
  }, 300_000);

  it("draws every vowel mark of the hard words and of the words of 2:2 and 2:255", async () => {
    const words = [...new Set([...hardWords, ...markedWords(texts[2] ?? ""), ...markedWords(texts[255] ?? "")])];
    const missing: string[] = [];
    let total = 0;
    for (const weight of [400, 700]) {
      const results = await markPixels(app, words, weight);
      total += results.length;
      const faint = results.filter(({ changed }) => changed < drawnMarkPixels);
      console.log(`weight ${weight}: ${faint.length} of ${results.length} marks change fewer than ${drawnMarkPixels} pixels`);
      missing.push(...faint.map((result) => `${weight} ${describeMark(result)}`));
    }
    if (missing.length > 0) console.log(missing.join("\n"));
    expect(total).toBeGreaterThan(300);
    expect(missing).toEqual([]);
  }, 300_000);

  it("gives every painted rule of 2:255, 2:282 and twenty more ayahs its colour, a rule on a lam-alif's alif too", async () => {
    const faults: string[] = [];
    let checked = 0;
    await setColours(app, true);
    for (const ayah of [255, 282, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 19, 20, 23, 26, 30, 32, 34]) {
      await openAyah(app, ayah);
      for (const secondary of [false, true]) {
        await setSecondary(app, secondary);
        await app.waitFor(() => document.querySelector(".quran-ayah-text [data-shaped]")?.getAttribute("data-shaped") === "true");
        // One screenshot per window-high view of the text: each rule is judged in the view that holds it whole.
        await app.run(() => document.querySelector(".quran-ayah-text")!.scrollIntoView({ block: "start" }));
        const judged = new Set<number>();
        for (let view = 0; view < 6; view++) {
          // Parts of a long ayah out of sight are drawn as they come near: judged once drawn.
          await settle();
          const { rules } = await app.run(paintedRuleBoxes);
          const partsWaiting = await app.run(() => document.querySelector(".quran-ayah-text .shaped-arabic-waiting") !== null);
          const image = decodePng(await screenshot(app));
          rules.forEach((rule, index) => {
            if (judged.has(index)) return;
            if (rule.width <= 0 || rule.height <= 0) {
              if (partsWaiting) return;
              judged.add(index);
              faults.push(`2:${ayah}${secondary ? " +extra" : ""} rule ${index}: no box`);
              return;
            }
            if (rule.y < 70 || rule.y + rule.height > image.height - 4) return;
            judged.add(index);
            const seen = pixelsOfColour(image, rule, rule.colour);
            if (seen < 6) faults.push(`2:${ayah}${secondary ? " +extra" : ""} rule ${index}: ${seen} pixels of ${rule.colour}`);
          });
          if (judged.size === rules.length) break;
          await app.run(scrollIntoWindow, 0);
        }
        checked += judged.size;
        const { runs } = await app.run(paintedRuleBoxes);
        if (judged.size !== runs) faults.push(`2:${ayah}${secondary ? " +extra" : ""}: ${runs - judged.size} rules never in view`);
      }
      await setSecondary(app, false);
    }
    console.log(`${checked} painted rules checked in the window`);
    expect(checked).toBeGreaterThan(500);
    expect(faults).toEqual([]);
  }, 900_000);

  it("stands each dagger alif above its fatha and the article's sukun clear of its lam", async () => {
    const words = [...daggerAlifWords.flat(), ...articleSukunWords.flat()];
    await app.clickText(".mode-tab", "Bedah (X-Ray Tarkib)");
    await app.run((text: string) => {
      const field = document.querySelector<HTMLTextAreaElement>("textarea.workspace-field")!;
      Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!.call(field, text);
      field.dispatchEvent(new Event("input", { bubbles: true }));
    }, words.join(" "));
    await app.clickText(".btn-primary", "Bedah ke Kanvas Token");
    await app.waitFor(
      (count: number) =>
        document.querySelectorAll(".token-chip .token-arabic[data-shaped='true']").length === count,
      words.length,
    );
    // The chips wrap over more than a window: each word is judged in a view that holds all its variants.
    const seen = new Set<string>();
    const faults: string[] = [];
    for (let round = 0; round < 12 && seen.size < daggerAlifWords.length + articleSukunWords.length; round++) {
      const anchors = (await app.run(drawnWordAnchors, ".token-chip .token-arabic")).filter((anchor) => anchor.baseline > 130);
      await settle();
      const found = markPlacement(decodePng(await screenshot(app)), anchors);
      found.seen.forEach((word) => {
        if (seen.has(word)) return;
        seen.add(word);
        faults.push(...found.faults.filter((fault) => fault.startsWith(`${word}:`)));
      });
      await app.run(scrollIntoWindow, 0);
    }
    expect(seen.size).toBe(daggerAlifWords.length + articleSukunWords.length);
    expect(faults).toEqual([]);
  }, 300_000);
});
