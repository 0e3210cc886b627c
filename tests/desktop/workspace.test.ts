import { AppHome, DesktopApp, enterApp } from "./driver";

const home = new AppHome();
afterAll(() => home.removeWhenQuiet());

const chipWords = () => [...document.querySelectorAll(".token-chip .token-arabic")].map((node) => node.textContent);

describe("the sentence workspace in the desktop window", () => {
  it("draws arcs, rewrites in the sandbox, keeps a solved drill word and an own text over a restart", async () => {
    const first = await DesktopApp.launch(home);
    try {
      await enterApp(first);
      await first.clickText(".mode-tab", "Bedah (X-Ray Tarkib)");
      await first.click('.token-chip[data-token-id="2"]');
      await first.waitFor(() => !!document.querySelector('g[data-arc-id="1-2"] path')?.getAttribute("d")?.startsWith("M "));
      expect(await first.run(() => document.querySelectorAll(".layer-card").length)).toBe(4);

      await first.clickText(".mode-tab", "Simulasi (‘Amil Sandbox)");
      await first.clickText(".modifier-btn", "كَانَ (Madi Naqish)");
      await first.waitFor(() => document.querySelector(".diff-pill")?.textContent === "صَادِقُونَ → صَادِقِينَ");
      expect(await first.run(chipWords)).toEqual(["كَانَ", "الْمُسْلِمُونَ", "صَادِقِينَ"]);

      await first.clickText(".mode-tab", "Latihan Kasus (Wizard)");
      await first.click('.token-chip[data-token-id="2"]');
      for (const choice of ["Isim (Kata Benda)", "Ism Inna / Saudaranya", "Jamak Mudzakkar Salim", "Ya'الياء"]) {
        await first.clickText(".wizard-choice", choice);
      }
      await first.clickText(".btn-primary", "Periksa Analisis I’rab");
      await first.waitFor(() => document.body.textContent?.includes("Analisis Tepat!"));

      await first.clickText(".mode-tab", "Bedah (X-Ray Tarkib)");
      await first.clickText(".filter-chip", "Mudhari’ Jazm");
      await first.clickText(".btn-primary", "Bedah ke Kanvas Token");
      await first.waitFor(() => document.body.textContent?.includes("Bedah Mandiri: Mudhari’ Jazm"));
      expect(await first.run(chipWords)).toEqual(["لم", "يدع", "المؤمن", "إلا", "الله"]);
      await first.clickText(".icon-btn", "Simpan Lokal (Offline)");
      await first.waitFor(() => document.body.textContent?.includes("ARSIP BEDAH LOKAL (1)"));
    } finally {
      await first.close();
    }
    const saved = JSON.parse(home.readState() ?? "{}");
    // One right word of three: the word is kept, the sentence is not completed yet.
    expect(saved.drillProgress).toMatchObject({ completedIds: [], streak: 1, solvedWords: { "aj-muslimun-sadiqun": [2] } });
    expect(saved.customXrayEntries.map((entry: { title: string }) => entry.title)).toEqual(["Mudhari’ Jazm"]);

    const second = await DesktopApp.launch(home);
    try {
      await enterApp(second);
      await second.clickText(".mode-tab", "Bedah (X-Ray Tarkib)");
      await second.clickText("button", "لم يدع المؤمن إلا الله");
      await second.waitFor(() => document.body.textContent?.includes("Bedah Mandiri: Mudhari’ Jazm"));
      await second.clickText(".mode-tab", "Latihan Kasus (Wizard)");
      await second.waitFor(() => document.body.textContent?.includes("Selesai: 0 · Streak: 1"));
      await second.waitFor(() => document.body.textContent?.includes("Kalimat ini: 1 dari 3 kata tepat"));
    } finally {
      await second.close();
    }
  });
});
