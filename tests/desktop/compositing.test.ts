import { DesktopApp } from "./driver";

// What the page sees of the host's compositing choice, forced either way, and the splash's veil.
describe("accelerated compositing in the desktop window", () => {
  it.each([
    { setting: "off", mark: "off", veil: "rgba(10, 15, 28, 0.94)", blur: null, shows: "a thick veil" },
    { setting: "on", mark: null, veil: "rgba(10, 15, 28, 0.72)", blur: "blur(6px)", shows: "a blurred veil" },
  ])("forced $setting, the splash shows $shows", async ({ setting, mark, veil, blur }) => {
    const app = await DesktopApp.launch(undefined, { ORVANTA_COMPOSITING: setting });
    try {
      expect(await app.run(() => document.documentElement.getAttribute("data-backdrop-blur"))).toBe(mark);
      const drawn = await app.waitFor((): { background: string; blur: string } | null => {
        const splash = document.querySelector('[aria-label="Splash Screen Orvanta"]');
        if (!splash) return null;
        const style = getComputedStyle(splash);
        return { background: style.backgroundColor, blur: style.getPropertyValue("-webkit-backdrop-filter") || style.backdropFilter };
      });
      expect(drawn?.background).toBe(veil);
      // Without compositing no blur is drawn, whatever the style says; the thicker veil stands in.
      if (blur !== null) expect(drawn?.blur).toBe(blur);
    } finally {
      await app.close();
      await app.home.removeWhenQuiet();
    }
  });
});
