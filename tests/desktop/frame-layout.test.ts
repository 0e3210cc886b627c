import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { AppHome, DesktopApp, enterApp } from "./driver";

const artefacts = fileURLToPath(new URL("../../build/page-artifacts/frame-layout/", import.meta.url));
const home = new AppHome();
afterAll(() => home.removeWhenQuiet());

describe("the frame in WebKitGTK at the minimum window size", () => {
  it("keeps every tab and four list items in view, one bar height, and Arabic in its own face", async () => {
    const app = await DesktopApp.launch(home);
    try {
      await enterApp(app);
      await app.clickText(".mode-tab", "Bedah (X-Ray Tarkib)");
      const barAtStart = await app.run(() => document.querySelector(".topbar")!.getBoundingClientRect().height);

      await app.resizeWindow(960, 680);
      await app.waitFor(() => innerWidth === 960 && innerHeight === 680);
      // Polled until the bar has measured itself for the new width.
      const layout = (await app.waitFor(() => {
        const bar = document.querySelector<HTMLElement>(".topbar")!;
        if (bar.dataset.tabLabels !== "short") return null;
        const list = document.querySelector(".corpus-list")!.getBoundingClientRect();
        return {
          bar: bar.getBoundingClientRect().height,
          tabsInView: [...document.querySelectorAll(".mode-tabs .mode-tab")].filter((tab) => {
            const box = tab.getBoundingClientRect();
            return box.left >= 0 && box.right <= innerWidth && box.top >= 0 && box.bottom <= innerHeight;
          }).length,
          itemsInView: [...document.querySelectorAll(".corpus-item")].filter((item) => {
            const box = item.getBoundingClientRect();
            return box.top >= list.top - 0.5 && box.bottom <= list.bottom + 0.5;
          }).length,
        };
      }))!;
      expect(layout).toEqual({ bar: barAtStart, tabsInView: 6, itemsInView: expect.any(Number) });
      expect(layout.itemsInView).toBeGreaterThanOrEqual(4);

      const type = await app.run(() => {
        // WebKit takes the first family it has for a line's metrics: the Arabic face must not become it.
        const latinStack = getComputedStyle(document.body).fontFamily.replace(/,\s*"Arabic Run"/, "");
        const lines = ["var(--font-sans)", latinStack].map((family) => {
          const line = document.createElement("div");
          line.style.cssText = `position:absolute;font-family:${family};font-size:20px;line-height:normal`;
          line.textContent = "Abc";
          document.body.append(line);
          const height = line.getBoundingClientRect().height;
          line.remove();
          return height;
        });
        // The summary's Arabic word is as wide as the Arabic face draws it.
        const summary = [...document.querySelectorAll(".zone-card p")].find((p) => p.textContent?.includes("الْمُسْلِمُونَ"))!;
        const word = "الْمُسْلِمُونَ";
        const text = summary.firstChild!;
        const range = document.createRange();
        range.setStart(text, text.textContent!.indexOf(word));
        range.setEnd(text, text.textContent!.indexOf(word) + word.length);
        const reference = document.createElement("span");
        reference.style.cssText = `position:absolute;white-space:nowrap;font-family:"Arabic Run";font-size:${getComputedStyle(summary).fontSize}`;
        reference.textContent = word;
        document.body.append(reference);
        const widths = [range.getBoundingClientRect().width, reference.getBoundingClientRect().width];
        reference.remove();
        return { lines, widths };
      });
      expect(type.lines[0]).toBe(type.lines[1]);
      // Within the few per cent its neighbours' joining and spacing move it; a Latin face's fallback is a fifth wider.
      expect(Math.abs(type.widths[0] - type.widths[1]) / type.widths[1]).toBeLessThan(0.05);

      mkdirSync(artefacts, { recursive: true });
      writeFileSync(join(artefacts, "webkit-960x680-parchment-xray.png"), await app.screenshot());
    } finally {
      await app.close();
    }
  });
});
