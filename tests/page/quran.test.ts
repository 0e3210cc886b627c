import type { Page } from "playwright-core";
import { composite, contrastRatio, parseCssColor } from "./contrast";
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

const main = () => page.locator(".quran-main-pane");
const ayahBadge = () => page.locator(".quran-ayah-card .pill-badge").first();
const resultCount = () => page.locator(".zone-card .pill-badge", { hasText: "hasil ditampilkan" });

describe("the Quran view in Chromium over the built data files", () => {
  it("opens Al-Baqarah, steps to 2:255 with its tajwid and i'rab, and keeps its bookmark over a reload", async () => {
    await page.getByRole("button", { name: /^2 Al-Baqarah/ }).click();
    await page.getByText("Pilih Ayat · Al-Baqarah (286 ayat)").waitFor();
    await page.locator(".quran-ayah-pill", { hasText: /^255$/ }).click();
    await ayahBadge().filter({ hasText: "QS. Al-Baqarah [2:255]" }).waitFor();

    const ayahText = page.locator(".quran-ayah-text");
    expect(Number(await ayahText.getAttribute("data-painted-runs"))).toBeGreaterThan(5);
    // Words whose canvases paint a rule in its colour (the colours' pixels are checked with the Arabic type).
    expect(await page.locator(".quran-ayah-text canvas[data-paints]").count()).toBeGreaterThan(5);

    // The first word, ٱللَّهُ, is the subject of the ayah.
    const wordCard = page.getByRole("region", { name: "Kartu Kata Terpilih" });
    expect(await wordCard.locator(".quran-word-large").textContent()).toBe("ٱللَّهُ");
    expect(await wordCard.textContent()).toContain("Kedudukan:");
    expect(await wordCard.textContent()).toContain("Rafa' (Marfu')");

    await page.getByRole("button", { name: "Bookmark" }).click();
    await page.getByRole("button", { name: "Tersimpan" }).waitFor();
    await page.waitForFunction(() => localStorage.getItem("dravo_vorel_offline_state_v1")?.includes('"q2-255"'));

    await page.reload();
    await page.getByRole("button", { name: "Masuk ke Orvanta" }).click();
    await page.getByRole("button", { name: "QS 2:255" }).click();
    await ayahBadge().filter({ hasText: "QS. Al-Baqarah [2:255]" }).waitFor();
    expect(await page.getByRole("button", { name: "Tersimpan" }).count()).toBe(1);
  });

  it("searches by reference, by an Arabic word typed without marks and by an Indonesian word", async () => {
    await page.getByRole("button", { name: "Cari 6.236 Ayat" }).click();
    const box = page.getByRole("textbox", { name: "Cari ayat" });
    await resultCount().filter({ hasText: "40 hasil ditampilkan" }).waitFor();

    await box.fill(" 2:255 ");
    await resultCount().filter({ hasText: "1 hasil ditampilkan" }).waitFor();
    expect(await main().locator(".quran-search-results .pill-badge").first().textContent()).toBe("QS. Al-Baqarah [2:255]");

    // The stored text writes alif wasla; a plain alif finds the same ayahs.
    await box.fill("الرحمن");
    await resultCount().filter({ hasText: "48 hasil ditampilkan" }).waitFor();
    await box.fill("ٱلرَّحْمَٰنِ");
    await resultCount().filter({ hasText: "48 hasil ditampilkan" }).waitFor();

    await box.fill("Bertakwa");
    await resultCount().filter({ hasText: /^\d+ hasil ditampilkan$/ }).waitFor();
    const hits = await main().locator(".quran-search-results .quran-preview-translation").allTextContents();
    expect(hits.length).toBeGreaterThan(10);
    expect(hits.every((text) => text.toLowerCase().includes("bertakwa"))).toBe(true);

    await main().locator(".quran-search-results .corpus-item").first().click();
    await page.getByText("Pecah Per Ayat").waitFor();
    await page.locator(".quran-ayah-text").waitFor();
  });

  it("filters a surah with plain alif and no marks as with the stored spelling, and says when nothing is found", async () => {
    await page.getByRole("button", { name: "Pecah Per Ayat" }).click();
    await page.getByRole("button", { name: /^2 Al-Baqarah/ }).click();
    await page.getByText("Pilih Ayat · Al-Baqarah (286 ayat)").waitFor();
    const filter = page.getByPlaceholder("Filter ayat/kata di surah aktif (cth: nomor ayat, Arab, arti, Fa'il)...");
    const pickerTitle = page.locator(".zone-title", { hasText: "Pilih Ayat · Al-Baqarah" });
    await filter.fill("ٱلله");
    const withWasla = await pickerTitle.textContent();
    expect(withWasla).not.toBe("Pilih Ayat · Al-Baqarah (0 ayat)");
    await filter.fill("الله");
    expect(await pickerTitle.textContent()).toBe(withWasla);
    await filter.fill("اللَّهِ");
    expect(await pickerTitle.textContent()).toBe(withWasla);

    await filter.fill("قسطنطينية");
    await page.getByText("Pilih Ayat · Al-Baqarah (0 ayat)").waitFor();
    await page.getByRole("status").filter({ hasText: "Tidak ditemukan ayat untuk “قسطنطينية”." }).waitFor();

    await page.getByRole("button", { name: /^1 Al-Fatihah/ }).click();
    await filter.fill("الرحمن");
    await page.getByText("Pilih Ayat · Al-Fatihah (2 ayat)").waitFor();
    await filter.fill("");
  });

  it("treats a search of marks alone as empty and says when a search finds nothing", async () => {
    await page.getByRole("button", { name: "Cari 6.236 Ayat" }).click();
    const box = page.getByRole("textbox", { name: "Cari ayat" });
    await box.fill("ً ُ");
    await resultCount().filter({ hasText: "40 hasil ditampilkan" }).waitFor();
    await box.fill("qwertyzz");
    await resultCount().filter({ hasText: "0 hasil ditampilkan" }).waitFor();
    await main().getByRole("status").filter({ hasText: "Tidak ditemukan ayat untuk “qwertyzz”." }).waitFor();
    await box.fill("");
  });

  it("draws the relation graph and compares the surah with another live", async () => {
    await page.getByRole("button", { name: /^1 Al-Fatihah/ }).click();
    await page.getByRole("button", { name: "Relasi NLP Surah" }).click();
    await page.getByRole("img", { name: "Graf jaringan NLP Surah Al-Fatihah" }).waitFor();
    expect(await page.locator(".quran-graph-node").count()).toBe(8);

    await page.getByRole("combobox", { name: "Pilih surah pembanding NLP" }).selectOption("112");
    await page.getByText("Kemiripan Keseluruhan").waitFor();
    expect(await page.getByText(/QS\. 1:\d+ ↔ QS\. 112:\d+ \(kemiripan \d+%\)/).count()).toBeGreaterThan(0);
    // Each measure says what it means, in the learner's words rather than the method's.
    const comparison = page.locator(".zone-card", { hasText: "Komparasi Langsung 2 Surah" });
    expect(await comparison.textContent()).toContain("Seberapa banyak akar kata Arab yang sama-sama sering dipakai kedua surah.");
    const wholeMode = (await main().textContent()) ?? "";
    for (const jargon of ["TF-IDF", "JUDSUR", "Cosine", "Jaccard", "Live Client", "NLP Engine"]) expect(wholeMode).not.toContain(jargon);

    // The selected node's blue line reads on its tinted box in both themes.
    await page.locator(".quran-graph-node").first().click();
    const selectedLineContrast = async () => {
      const [ink, tint, card] = await page.evaluate(() => {
        // The selected node is the one drawn with the thick outline.
        const node = [...document.querySelectorAll(".quran-graph-node")].find((g) => g.querySelector("rect")!.getAttribute("stroke-width") === "2.2")!;
        return [
          getComputedStyle(node.querySelectorAll("text")[1]).fill,
          getComputedStyle(node.querySelector("rect")!).fill,
          getComputedStyle(document.querySelector(".zone-card")!).backgroundColor,
        ];
      });
      return contrastRatio(parseCssColor(ink), composite(parseCssColor(tint), parseCssColor(card)));
    };
    expect(await selectedLineContrast()).toBeGreaterThanOrEqual(4.5);
    await page.getByTitle("Ganti tema tampilan").click();
    await page.waitForFunction(() => document.documentElement.getAttribute("data-theme") === "obsidian");
    expect(await selectedLineContrast()).toBeGreaterThanOrEqual(4.5);
    await page.getByTitle("Ganti tema tampilan").click();
  });

  it("searches themes by whole words across the surahs' translations and glosses", async () => {
    const box = page.getByRole("textbox", { name: "Cari klaster tema atau akar" });
    const hitNames = () => main().locator(".quran-cluster-grid .pill-badge").allTextContents();
    // The placeholder's own examples.
    for (const theme of ["musa", "surga", "kiamat"]) {
      await box.fill(theme);
      await main().locator(".quran-cluster-grid .corpus-item").nth(11).waitFor();
    }
    await box.fill("nuh");
    await main().locator(".quran-cluster-grid").waitFor();
    expect((await hitNames())[0]).toBe("71. Nuh");
    const themesShown = await main().locator(".quran-cluster-grid .corpus-item").allTextContents();
    expect(themesShown.some((text) => text.includes("pembunuh"))).toBe(false);
    await box.fill("zzzqx");
    await main().getByRole("status").filter({ hasText: "Tidak ditemukan surah untuk “zzzqx”." }).waitFor();
    await box.fill("");
    expect(session.consoleErrors).toEqual([]);
  });
});

describe("the way from the Quran view to the X-ray canvas", () => {
  it("opens the shown ayah there with the chosen word selected", async () => {
    await page.getByRole("button", { name: "Pecah Per Ayat" }).click();
    // Narrowed first, as a learner finds a surah near the end: on a loaded machine a click at the
    // foot of the long list, scrolled there by the driver, was seen to be lost.
    const surahSearch = page.getByPlaceholder("Cari no, nama, Arab, arti...");
    await surahSearch.fill("Ikhlas");
    await page.getByRole("button", { name: /^112 Al-Ikhlas/ }).click();
    await page.locator(".quran-surah-item.active", { hasText: "Al-Ikhlas" }).waitFor();
    await surahSearch.fill("");
    await ayahBadge().filter({ hasText: "QS. Al-Ikhlas [112:1]" }).waitFor();
    await page.locator(".quran-table .quran-clickable-row", { hasText: "Allah" }).first().click();
    await page.getByRole("button", { name: "Bedah di Kanvas X-Ray" }).click();
    await page.getByText("QS. Al-Ikhlas [112]: 1").first().waitFor();
    expect(await page.locator(".mode-tabs .mode-tab.active").textContent()).toContain("Bedah (X-Ray Tarkib)");
    expect(await page.locator(".token-chip.selected .token-arabic").textContent()).toBe("ٱللَّهُ");
  });
});
