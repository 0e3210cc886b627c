import type { Page } from "playwright-core";
import { enterApp, openPageSession, type PageSession } from "./harness";

let session: PageSession;
let page: Page;

beforeAll(async () => {
  session = await openPageSession();
  page = session.page;
  await enterApp(session);
});

afterAll(async () => {
  await session?.close();
});

const button = (name: string) => page.getByRole("button", { name, exact: true });
const isActive = (name: string) => button(name).evaluate((element) => element.classList.contains("active"));

describe("the Shorofiyah view in Chromium", () => {
  it("shows each tab, follows a picked pattern and hands over to the library", async () => {
    await button("Shorofiyah").click();
    await page.getByText("Pilih Bab Wazan (18)").waitFor();

    // A picked pattern fills the detail with its 11 forms, laid out in three columns.
    await page.locator(".sharaf-pattern-list .corpus-item", { hasText: "Mazid +3 Huruf (Bab 1)" }).click();
    const detailTitle = page.getByRole("heading", { level: 2 });
    expect(await detailTitle.textContent()).toContain("اِسْتَفْعَلَ");
    expect(await page.locator(".sharaf-slot").count()).toBe(11);
    const columns = await page.locator(".sharaf-slot").first().evaluate((slot) => getComputedStyle(slot).gridTemplateColumns.split(" ").length);
    expect(columns).toBe(3);
    await page.getByText("اِسْتِخْرَاجُ الذَّهَبِ", { exact: false }).waitFor();

    await button("Teks Gundul").waitFor({ state: "detached" });
    await button("Harakat: Tampil").click();
    await button("Teks Gundul").waitFor();
    await page.getByText("استخراج الذهب", { exact: false }).waitFor();
    await button("Teks Gundul").click();

    await button("Tashrif 14 (Lughawi)").click();
    expect(await page.locator(".sharaf-table tbody tr").count()).toBe(14);
    await button("Ajwaf Wawu: قَالَ - يَقُولُ (Berkata)").click();
    await page.locator(".sharaf-table").getByText("قُلْ هُوَ اللَّهُ أَحَدٌ").waitFor();

    await button("7 Bina’ & I’lal").click();
    expect(await page.locator(".sharaf-bina-card").count()).toBe(7);

    // Back on the first tab the picked pattern is still shown.
    await button("Tashrif 11 (Isthilahi)").click();
    expect(await detailTitle.textContent()).toContain("اِسْتَفْعَلَ");

    await button("Buka Kitab Sharaf").click();
    await page.locator(".sharaf-view").waitFor({ state: "detached" });
    expect(await isActive("Kitab & Kaidah")).toBe(true);
    expect(await isActive("Kitab (20)")).toBe(true);
    expect(session.consoleErrors).toEqual([]);
  });
});

describe("the conjugation tables at 960 × 680", () => {
  it.each(["parchment", "obsidian"])("fit their box in %s: every column and example sentence whole, right to left", async (theme) => {
    await page.setViewportSize({ width: 960, height: 680 });
    try {
      await page.evaluate((value) => localStorage.setItem("dravo_vorel_offline_state_v1", JSON.stringify({ theme: value })), theme);
      await enterApp(session);
      await page.waitForFunction((value) => document.documentElement.dataset.theme === value, theme);
      await page.locator(".mode-tab").filter({ hasText: "Shorof" }).click();
      await button("Tashrif 14 (Lughawi)").click();
      const chips = page.locator(".sharaf-view .filter-chip");
      for (let index = 0; index < (await chips.count()); index += 1) {
        await chips.nth(index).click();
        const fit = await page.locator(".sharaf-table-scroll").evaluate((box) => {
          const edges = box.getBoundingClientRect();
          const cells = [...box.querySelectorAll("th, td")];
          const sentences = [...box.querySelectorAll<HTMLElement>(".sharaf-row-example")];
          return {
            scrolls: box.scrollWidth > box.clientWidth,
            overflowingCells: cells.filter((cell) => cell.scrollWidth > cell.clientWidth).length,
            sentences: sentences.length,
            cut: sentences.filter((sentence) => {
              const shape = sentence.getBoundingClientRect();
              return sentence.scrollWidth > sentence.clientWidth || shape.left < edges.left || shape.right > edges.right;
            }).length,
            rightToLeft: sentences.every((sentence) => getComputedStyle(sentence).direction === "rtl"),
          };
        });
        expect(fit, await chips.nth(index).textContent() ?? "").toEqual({ scrolls: false, overflowingCells: 0, sentences: 14, cut: 0, rightToLeft: true });
      }
    } finally {
      await page.setViewportSize({ width: 1360, height: 880 });
    }
  });
});
