import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import {
  inMainView,
  readControlTexts,
  readGraphLabelOrder,
  readOverflow,
  tajwidColoured,
  unreadable,
  type Unreadable,
} from "../support/controlAudit";
import { AppHome, DesktopApp } from "./driver";

// Screenshots of the walk for a person to look at; build/ is not tracked.
const artefacts = fileURLToPath(new URL("../../build/page-artifacts/walk/", import.meta.url));
const home = new AppHome();
afterAll(() => home.removeWhenQuiet());

const modes = [
  "Al-Qur’an Per-Kata",
  "Bedah (X-Ray Tarkib)",
  "Simulasi (‘Amil Sandbox)",
  "Latihan Kasus (Wizard)",
  "Kitab & Kaidah",
  "Shorofiyah",
];

describe("a learner's walk through the real window at 960 × 680", () => {
  it("reads every control in both themes, never scrolls sideways and lands on what it opens", async () => {
    const app = await DesktopApp.launch(home);
    mkdirSync(artefacts, { recursive: true });
    try {
      await app.resizeWindow(960, 680);
      await app.waitFor(() => innerWidth === 960 && innerHeight === 680);

      // The splash has the keyboard from the start; entering hands it to the current mode tab.
      await app.waitFor(() => document.activeElement?.textContent?.includes("Masuk ke Orvanta"));
      await app.clickText("button", "Masuk ke Orvanta");
      await app.waitFor(() => !document.querySelector('[role="dialog"]'));
      expect(await app.run(() => document.activeElement?.matches(".mode-tabs .mode-tab.active") ?? false)).toBe(true);

      const modeTab = (label: string) =>
        app.run((wanted: string) => {
          const tab = [...document.querySelectorAll(".mode-tabs .mode-tab")].find(
            (button) => button.querySelector(".mode-tab-label")?.textContent === wanted,
          );
          tab?.setAttribute("data-walk-tab", wanted);
          return !!tab;
        }, label).then(() => app.click(`[data-walk-tab="${label}"]`));
      const scrollMainToEnd = () =>
        app.run(() => {
          const main = document.querySelector(".canvas-scroll")!;
          main.scrollTop = main.scrollHeight;
        });
      const settle = () => app.waitFor(() => document.getAnimations().every((animation) => animation.playState !== "running"));

      const unreadableFound: Unreadable[] = [];
      const sideways: string[] = [];
      const missedLandings: string[] = [];
      const look = async (where: string) => {
        await settle();
        for (const text of unreadable(await app.run(readControlTexts, tajwidColoured))) {
          unreadableFound.push({ ...text, what: `${where}: ${text.what}` });
        }
        const overflow = await app.run(readOverflow);
        if (overflow.page > 0 || overflow.main > 0 || overflow.buttonsOutside.length > 0) {
          sideways.push(`${where}: ${JSON.stringify(overflow)}`);
        }
      };

      for (const theme of ["parchment", "obsidian"]) {
        if (theme === "obsidian") await app.click('.topbar .icon-btn[title="Ganti tema tampilan"]');
        await app.waitFor((wanted: string) => (document.documentElement.dataset.theme ?? "parchment") === wanted, theme);
        for (const label of modes) {
          // A view entered from the foot of the one before starts at its top (the shown one's own tab changes nothing).
          const entering = await app.run(
            (wanted: string) => document.querySelector(".mode-tabs .mode-tab.active .mode-tab-label")?.textContent !== wanted,
            label,
          );
          await scrollMainToEnd();
          await modeTab(label);
          await app.waitFor(() => !!document.querySelector(".canvas-scroll .zone-title"));
          if (entering && !(await app.run(inMainView, ".canvas-scroll .zone-title"))) missedLandings.push(`${theme} ${label}`);
          if (label === "Bedah (X-Ray Tarkib)") {
            // An own text, so the inspector's drop-downs are on the page.
            await app.clickText(".filter-chip", "Kalimat Nawasikh");
            await app.clickText("button", "Bedah ke Kanvas Token");
            await app.waitFor(() => !!document.querySelector('select[aria-label="Bentuk / Shighah"]'));
          }
          await look(`${theme} ${label}`);
          writeFileSync(join(artefacts, `960x680-${theme}-${modes.indexOf(label) + 1}.png`), await app.screenshot());
        }
      }

      // The relation graph's nodes name the surah in Arabic, then its ayah count, as written.
      await modeTab("Al-Qur’an Per-Kata");
      await app.clickText("button", "Relasi NLP Surah");
      await app.waitFor(() => document.querySelectorAll("svg text").length > 16);
      expect(await app.run(readGraphLabelOrder)).toEqual(Array(8).fill(true));

      // A tajwid book chapter by chapter, each opened from the foot of the page before it.
      await modeTab("Kitab & Kaidah");
      await app.clickText(".corpus-item", "Tuhfatul Athfal");
      await app.waitFor(() => document.querySelector(".kitab-chapter-card .level-tag")?.textContent?.includes("Bab 1 dari 6"));
      for (let chapter = 2; chapter <= 6; chapter += 1) {
        await scrollMainToEnd();
        await app.clickText(".kitab-chapter-nav button", "Bab Berikutnya");
        await app.waitFor(
          (n: number) => document.querySelector(".kitab-chapter-card .level-tag")?.textContent?.includes(`Bab ${n} dari 6`),
          chapter,
        );
        if (!(await app.run(inMainView, ".kitab-chapter-head"))) missedLandings.push(`Tuhfatul Athfal, chapter ${chapter}`);
        await look(`Tuhfatul Athfal, chapter ${chapter}`);
      }

      expect(unreadableFound).toEqual([]);
      expect(sideways).toEqual([]);
      expect(missedLandings).toEqual([]);
    } finally {
      await app.close();
    }
  });
});
