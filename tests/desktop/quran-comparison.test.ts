import { AppHome, DesktopApp, enterApp } from "./driver";

const home = new AppHome();
afterAll(() => home.removeWhenQuiet());

// Page functions travel to the page as text, so each one names what it reads itself.

describe("comparing with a surah whose data file is damaged, in the desktop window", () => {
  it("says so with a retry instead of waiting on, and compares once the file can be read", async () => {
    const app = await DesktopApp.launch(home);
    try {
      await app.waitFor(
        () => document.querySelectorAll(".quran-surah-item").length === 114 && !!document.querySelector(".quran-related-strip"),
      );
      await enterApp(app);
      // Every surah file but the shown one's is asked for at a path the host lacks, which it
      // answers with the page itself: the bytes a damaged file's header check meets.
      await app.run(() => {
        const own = window.fetch.bind(window);
        const flags = window as unknown as { comparisonFilesBroken: boolean };
        flags.comparisonFilesBroken = true;
        window.fetch = (input: RequestInfo | URL, init?: RequestInit) => {
          const path = String(input instanceof Request ? input.url : input);
          const broken = flags.comparisonFilesBroken && /\/quran\/surah-\d{3}\.kzv$/.test(path) && !path.endsWith("surah-001.kzv");
          return own(broken ? "/quran/no-such-file.kzv" : input, init);
        };
      });
      await app.clickText(".quran-header button", "Relasi NLP Surah");
      await app.waitFor(() =>
        [...document.querySelectorAll('[role="alert"]')].some(
          (alert) => /Data QS\. \d+ tidak dapat dimuat\./.test(alert.textContent ?? "") && alert.textContent?.includes("Coba Muat Lagi"),
        ),
      );
      expect(await app.run(() => document.body.textContent?.includes("Memuat data surah pembanding"))).toBe(false);

      await app.run(() => {
        (window as unknown as { comparisonFilesBroken: boolean }).comparisonFilesBroken = false;
      });
      await app.clickText('[role="alert"] button', "Coba Muat Lagi");
      await app.waitFor(() => document.body.textContent?.includes("Kemiripan Keseluruhan"));
      expect(await app.run(() => document.querySelectorAll('[role="alert"]').length)).toBe(0);
    } finally {
      await app.close();
    }
  });
});
