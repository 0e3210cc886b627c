import { AppHome, DesktopApp, enterApp } from "./driver";

const home = new AppHome();
afterAll(() => home.removeWhenQuiet());

describe("the app in its desktop window", () => {
  it("saves through the host and restores over a restart", async () => {
    const first = await DesktopApp.launch(home);
    try {
      expect(await first.run(() => [document.title, location.href, innerWidth, innerHeight])).toEqual([
        "Orvanta",
        "orvanta://localhost/index.html",
        1360,
        880,
      ]);
      await enterApp(first);
      await first.click('[title="Ganti tema tampilan"]');
      await first.waitFor(() => document.documentElement.getAttribute("data-theme") === "obsidian");
    } finally {
      await first.close();
    }
    expect(JSON.parse(home.readState() ?? "{}").theme).toBe("obsidian");

    const second = await DesktopApp.launch(home);
    try {
      await second.waitFor(() => document.documentElement.getAttribute("data-theme") === "obsidian");
    } finally {
      await second.close();
    }
  });
});
