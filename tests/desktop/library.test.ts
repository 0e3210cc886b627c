import { AppHome, DesktopApp, enterApp } from "./driver";

const home = new AppHome();
afterAll(() => home.removeWhenQuiet());

describe("the library in its desktop window", () => {
  it("copies a bait to the clipboard from the app's own origin", async () => {
    const app = await DesktopApp.launch(home);
    try {
      await enterApp(app);
      await app.clickText(".mode-tab", "Kitab & Kaidah");
      await app.waitFor(() => document.querySelector(".kitab-bait-card") !== null);
      expect(await app.run(() => [window.isSecureContext, typeof navigator.clipboard?.writeText])).toEqual([true, "function"]);
      await app.clickText(".kitab-bait-head button", "Salin Bait");
      // The button says "Tersalin!" only once the clipboard accepted the text.
      const label = await app.waitFor(() => {
        const text = document.querySelector(".kitab-bait-head button")?.textContent ?? "";
        return text === "Salin Bait" ? "" : text;
      });
      expect(label).toBe("Tersalin!");
    } finally {
      await app.close();
    }
  });
});
