import { AppHome, DesktopApp, enterApp } from "./driver";

const home = new AppHome();
afterAll(() => home.removeWhenQuiet());

// Page functions travel to the page as text, so each one names what it reads itself.

/** Past the splash once the view has its index and relations, so no button is redrawn under the click. */
async function enterQuranView(app: DesktopApp): Promise<void> {
  await app.waitFor(
    () => document.querySelectorAll(".quran-surah-item").length === 114 && !!document.querySelector(".quran-related-strip"),
  );
  await enterApp(app);
}

describe("the Quran view in the desktop window", () => {
  it("reads 2:255 with its tajwid and i'rab, keeps its bookmark over a restart, searches and compares surahs", async () => {
    const first = await DesktopApp.launch(home);
    try {
      await enterQuranView(first);
      await first.clickText(".quran-surah-item", "Al-Baqarah");
      await first.waitFor(() => document.querySelectorAll(".quran-ayah-pill").length === 286);
      await first.clickText(".quran-ayah-pill", "255");
      await first.waitFor(() => document.querySelector(".quran-ayah-card .pill-badge")?.textContent?.includes("[2:255]"));
      expect(await first.run(() => Number(document.querySelector(".quran-ayah-text")?.getAttribute("data-painted-runs")))).toBeGreaterThan(5);
      expect(await first.run(() => document.querySelector('[aria-label="Kartu Kata Terpilih"]')?.textContent ?? "")).toContain(
        "Kedudukan:",
      );
      await first.clickText(".quran-ayah-card button", "Bookmark");
      await first.waitFor(() => [...document.querySelectorAll("button")].some((button) => button.textContent === "Tersimpan"));

      // Typed with a plain alif, the name finds the ayahs the text writes with alif wasla.
      await first.type('input[placeholder^="Filter ayat/kata"]', "الله");
      await first.waitFor(() => document.body.textContent?.includes("Pilih Ayat · Al-Baqarah (165 ayat)"));
      await first.type('input[placeholder^="Filter ayat/kata"]', "zzqx");
      await first.waitFor(() => document.body.textContent?.includes("Tidak ditemukan ayat untuk “اللهzzqx”."));
    } finally {
      await first.close();
    }
    expect(JSON.parse(home.readState() ?? "{}").bookmarkedIds).toContain("q2-255");

    const second = await DesktopApp.launch(home);
    try {
      await enterQuranView(second);
      await second.clickText(".quran-bookmarks-box button", "QS 2:255");
      await second.waitFor(() => document.querySelector(".quran-ayah-card .pill-badge")?.textContent?.includes("[2:255]"));

      await second.clickText(".quran-header button", "Cari 6.236 Ayat");
      await second.type('input[aria-label="Cari ayat"]', "الرحمن");
      await second.waitFor(() => document.body.textContent?.includes("48 hasil ditampilkan"));

      await second.clickText(".quran-header button", "Relasi NLP Surah");
      await second.waitFor(() => document.querySelectorAll(".quran-graph-node").length === 8);
      await second.waitFor(() => document.body.textContent?.includes("Kemiripan Keseluruhan"));
    } finally {
      await second.close();
    }
  });
});
