import type { Page } from "playwright-core";
import { enterApp, openPageSession, type PageSession } from "./harness";

let session: PageSession;
let page: Page;

beforeAll(async () => {
  session = await openPageSession();
  page = session.page;
  await session.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: session.origin });
  await enterApp(session);
});

afterAll(async () => {
  await session?.close();
});

const modeTab = (label: string) => page.getByRole("navigation", { name: "Mode Aplikasi" }).getByRole("button", { name: label });
const sidebar = () => page.getByRole("complementary", { name: "Navigasi Korpus dan Referensi Kitab" });
const levelTag = () => page.locator(".kitab-chapter-card .level-tag");

describe("the library in Chromium", () => {
  it("browses a book, searches the shelf and copies a bait", async () => {
    await modeTab("Kitab & Kaidah").click();
    await levelTag().filter({ hasText: "Matan Al-Ajurrumiyyah · Bab 1 dari 10" }).waitFor();
    await page.getByRole("button", { name: "Bab Berikutnya" }).click();
    await levelTag().filter({ hasText: "Bab 2 dari 10" }).waitFor();

    const search = sidebar().getByPlaceholder("Cari nama kitab atau pengarang...");
    await search.fill("  imrithi ");
    await sidebar().getByText("1/20 Kitab").waitFor();
    await sidebar().locator(".corpus-item").first().click();
    await levelTag().filter({ hasText: "Nazham Al-‘Imrithi (Ad-Durrah Al-Bahiyyah) · Bab 1 dari 6" }).waitFor();

    const firstBait = page.locator(".kitab-bait-card").first();
    const baitRef = await firstBait.locator(".pill-badge").textContent();
    await firstBait.getByRole("button", { name: "Salin Bait" }).click();
    await firstBait.getByRole("button", { name: "Tersalin!" }).waitFor();
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    const lines = copied.split("\n");
    expect(lines[0]).toBe(baitRef);
    expect(lines.at(-1)).toMatch(/^Artinya: /);
    await firstBait.getByRole("button", { name: "Salin Bait" }).waitFor({ timeout: 5000 });
  });

  it("finds books whatever marks, alif forms and apostrophes the query and the titles use, and says when none is found", async () => {
    const search = sidebar().getByPlaceholder("Cari nama kitab atau pengarang...");
    const listedCount = sidebar().locator(".kitab-muted").filter({ hasText: / Kitab$/ }).first();
    // The chapter titles are vocalised: "بَابُ الْكَلَامِ".
    await search.fill("الكلام");
    await sidebar().getByText("3/20 Kitab").waitFor();
    // Titles write "I’rab"; the keyboard types "'".
    await search.fill("i'rab");
    const withKeyboardApostrophe = await listedCount.textContent();
    await search.fill("i’rab");
    expect(await listedCount.textContent()).toBe(withKeyboardApostrophe);
    expect(withKeyboardApostrophe).not.toBe("0/20 Kitab");

    await search.fill("zzz");
    await sidebar().getByRole("status").filter({ hasText: "Tidak ditemukan kitab untuk “zzz”." }).waitFor();
  });

  it("opens a chapter's sentence on the X-ray canvas", async () => {
    await sidebar().getByPlaceholder("Cari nama kitab atau pengarang...").fill("");
    await sidebar().locator(".corpus-item").first().click();
    await levelTag().filter({ hasText: "Bab 1 dari 10" }).waitFor();
    await page.getByRole("button", { name: "Bedah Contoh di Kanvas X-Ray" }).click();
    await page.locator(".mode-tab.active", { hasText: "Bedah (X-Ray Tarkib)" }).waitFor();
    expect(await page.locator(".corpus-item.active .corpus-item-ar").textContent()).toBe("فَهِمَ الطَّالِبُ مَا فِي الْكِتَابِ");
  });

  it("sends a tajwid chapter's verse to the Quran view", async () => {
    await modeTab("Kitab & Kaidah").click();
    await sidebar().getByRole("button", { name: "Tajwid", exact: true }).click();
    await sidebar().locator(".corpus-item").first().click();
    await levelTag().filter({ hasText: "Tuhfatul Athfal wal Ghilman · Bab 1 dari 6" }).waitFor();
    await page.getByRole("button", { name: "Praktik di Al-Qur’an Tajwid (QS. Al-Ikhlas [112:4] (Idgham, Idzhar & Iqlab))" }).click();
    // The Quran view opens the verse it is handed; here the root's side: mode "quran", full width, no sidebar.
    await page.locator(".mode-tab.active", { hasText: "Al-Qur’an Per-Kata" }).waitFor();
    expect(await sidebar().count()).toBe(0);
    expect(session.consoleErrors).toEqual([]);
  });
});

describe("the library sidebar at 960 × 680", () => {
  it("shows its whole search hint and all eight level chips inside the sidebar", async () => {
    await page.setViewportSize({ width: 960, height: 680 });
    try {
      await modeTab("Kitab & Kaidah").click();
      const search = sidebar().getByPlaceholder("Cari nama kitab atau pengarang...");
      const hint = await search.evaluate((input: HTMLInputElement) => {
        const style = getComputedStyle(input);
        const placeholder = getComputedStyle(input, "::placeholder");
        const context = document.createElement("canvas").getContext("2d")!;
        context.font = `${placeholder.fontWeight} ${placeholder.fontSize} ${placeholder.fontFamily}`;
        return {
          text: Math.ceil(context.measureText(input.placeholder).width),
          room: input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
        };
      });
      expect(hint.text).toBeLessThanOrEqual(hint.room);

      const row = sidebar().locator(".kitab-sidebar .filter-chips").first();
      const edges = await row.evaluate((element) => {
        const side = element.closest(".kitab-sidebar")!.getBoundingClientRect();
        const chips = [...element.querySelectorAll(".filter-chip")].map((chip) => chip.getBoundingClientRect());
        return {
          count: chips.length,
          outside: chips.filter((chip) => chip.left < side.left || chip.right > side.right).length,
          scrolls: element.scrollWidth > element.clientWidth,
        };
      });
      expect(edges).toEqual({ count: 8, outside: 0, scrolls: false });
      await row.getByRole("button", { name: "Tajwid", exact: true }).click();
      await sidebar().getByText("4/20 Kitab").waitFor();
      await row.getByRole("button", { name: "Semua", exact: true }).click();
    } finally {
      await page.setViewportSize({ width: 1360, height: 880 });
    }
  });
});
