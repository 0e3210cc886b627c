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

const tab = (label: string) => page.getByRole("button", { name: label, exact: true }).click();
const canvas = () => page.getByRole("region", { name: "Zona Atas: Pita Teks & Penanda Visual" });
const chipTexts = () => page.locator(".token-chip .token-arabic").allTextContents();

/**
 * Every drawn arc, with how far its two ends lie from the centres of the two
 * chips it joins (horizontally) and from the edges they should touch (vertically).
 */
async function arcFit() {
  // A selected chip rises in a short transition; the arcs are measured again when it ends.
  await page.waitForFunction(() => document.getAnimations().length === 0);
  await page.evaluate(() => new Promise(requestAnimationFrame));
  return page.evaluate(() => {
    const stage = document.querySelector(".token-stage-wrap")!.getBoundingClientRect();
    return Array.from(document.querySelectorAll<SVGGElement>("g[data-arc-id]")).map((group) => {
      const [from, to] = group.dataset.arcId!.split("-");
      const rect = (id: string) => document.querySelector(`.token-chip[data-token-id="${id}"]`)!.getBoundingClientRect();
      const numbers = group.querySelector("path")!.getAttribute("d")!.match(/-?\d+(\.\d+)?/g)!.map(Number);
      const [x0, y0] = numbers;
      const [x1, y1] = numbers.slice(-2);
      const a = rect(from);
      const b = rect(to);
      const edgeGap = (y: number, box: DOMRect) =>
        Math.min(Math.abs(y - (box.top - stage.top)), Math.abs(y - (box.bottom - stage.top)));
      return {
        id: group.dataset.arcId!,
        dx: Math.max(Math.abs(x0 - (a.left - stage.left + a.width / 2)), Math.abs(x1 - (b.left - stage.left + b.width / 2))),
        // A same-row arc ends at the governor's top, where the dependent chip is not lifted alike.
        dy: group.querySelector("path")!.getAttribute("d")!.includes("Q") ? edgeGap(y0, a) + Math.abs(y1 - y0) : Math.max(edgeGap(y0, a), edgeGap(y1, b)),
        highlighted: group.getAttribute("opacity") === "1",
      };
    });
  });
}

describe("the sentence workspace in Chromium", () => {
  it("draws a corpus sentence in X-ray with arcs on its chips, its tree and the four layers of the inspector", async () => {
    await tab("Bedah (X-Ray Tarkib)");
    await page.locator(".corpus-item", { hasText: "Af'alul Khamsah: Nashab dengan Membuang Nun" }).click();
    await page.locator('.token-chip[data-token-id="2"]').click();
    await page.locator('g[data-arc-id="1-2"]').waitFor();
    // The selected verb: its governor لَنْ and the object it governs.
    const fit = await arcFit();
    expect(fit.map((arc) => arc.id).sort()).toEqual(["1-2", "2-3"]);
    for (const arc of fit) expect([arc.dx, arc.dy, arc.highlighted]).toEqual([expect.closeTo(0, 0), expect.closeTo(0, 0), true]);
    expect(await page.locator("g[data-arc-id] text").allTextContents()).toEqual(["'Amil → Fi'il Mudhari' Manshub", "Maf'ul Bih"]);

    const inspector = page.getByRole("region", { name: "Zona Tengah: Panel Inspeksi I'rab Bertingkat" });
    expect(await inspector.locator(".layer-card-header").allTextContents()).toEqual([
      "1Identitas Kata & MorfologiMu'rab (Berubah)",
      "2Kedudukan (Mahal / Jabatan Sintaksis)‘Amil: لَنْ",
      "3Hukum, Tanda & Alasan I’rab",
      "4Rujukan Matan (Ajurrumiyyah / Alfiyah)",
    ]);
    await inspector.getByRole("button", { name: /‘Amil:/ }).click();
    expect(await inspector.locator(".arabic-text").first().textContent()).toBe("لَنْ");
    expect(await inspector.locator(".matan-quote-box").textContent()).toBe(
      "وَكُلُّ حَرْفٍ مُسْتَحِقٌّ لِلْبِنَا ... وَالْأَصْلُ فِي الْمَبْنِيِّ أَنْ يُسَكَّنَا",
    );

    await canvas().getByRole("button", { name: "Syajarah (Tree)" }).click();
    expect(await canvas().locator(".syajarah-node").count()).toBe(5);
    await canvas().getByRole("button", { name: "Pita Linear" }).click();
    expect(session.consoleErrors).toEqual([]);
  });

  it("measures the arcs again when the window narrows and the chips wrap", async () => {
    await page.locator('.token-chip[data-token-id="5"]').click();
    await page.setViewportSize({ width: 1000, height: 880 });
    await page.waitForFunction(() => {
      const tops = new Set(Array.from(document.querySelectorAll(".token-chip")).map((chip) => Math.round(chip.getBoundingClientRect().top)));
      return tops.size > 1;
    });
    await page.waitForTimeout(300);
    const fit = await arcFit();
    expect(fit.length).toBeGreaterThan(0);
    for (const arc of fit) expect([arc.id, arc.dx, arc.dy]).toEqual([arc.id, expect.closeTo(0, 0), expect.closeTo(0, 0)]);
    await page.setViewportSize({ width: 1360, height: 880 });
  });

  it.each([
    ["Jamak Mudzakkar Salim", "إِنَّ (Taukid)", ["إِنَّ", "الْمُسْلِمِينَ", "صَادِقُونَ"], ["الْمُسْلِمُونَ → الْمُسْلِمِينَ"], "Sesungguhnya orang-orang Muslim itu jujur."],
    ["Asma'ul Khamsah", "كَانَ (Madi Naqish)", ["كَانَ", "أَبُوكَ", "ذَا عِلْمٍ"], ["ذُو عِلْمٍ → ذَا عِلْمٍ"], "Dahulu ayahmu adalah pemilik ilmu."],
    ["Jamak Mu'annats Salim", "ظَنَنْتُ (Zhanna)", ["ظَنَنْتُ", "الطَّالِبَاتِ", "مُجْتَهِدَاتٍ"], ["الطَّالِبَاتُ → الطَّالِبَاتِ", "مُجْتَهِدَاتٌ → مُجْتَهِدَاتٍ"], "Aku mengira para siswi itu bersungguh-sungguh."],
    ["Fi'il Mudhari' Mu'tal & Af'alul Khamsah", "لَمْ (Jazm Mudhari’)", ["لَمْ", "يَدْعُ", "الْمُؤْمِنُ", "رَبَّهُ"], ["يَدْعُو → يَدْعُ"], "Orang mukmin itu tidak berdoa kepada Rabb-nya."],
    ["Af'alul Khamsah", "لَنْ (Nashab Mudhari’)", ["لَنْ", "يَحْفَظُوا", "الْعَهْدَ"], ["يَحْفَظُونَ → يَحْفَظُوا"], "Mereka tidak akan menjaga janji itu."],
    ["Mamnu' minash Sharf & Maqshur", "فِي (Harf Jar)", ["فِي", "مَسَاجِدَ", "وَاسِعَةٍ"], ["مَسَاجِدُ → مَسَاجِدَ", "وَاسِعَةٌ → وَاسِعَةٍ"], "Di dalam masjid-masjid yang luas."],
  ])("rewrites %s under %s in the sandbox", async (presetTitle, modifierLabel, words, pills, translation) => {
    await tab("Simulasi (‘Amil Sandbox)");
    const panel = page.getByRole("region", { name: "Zona Bawah: Simulator Perubahan 'Amil Sandbox" });
    await panel.getByRole("button", { name: presetTitle, exact: true }).click();
    await panel.locator(".modifier-btn", { hasText: modifierLabel }).click();
    expect(await chipTexts()).toEqual(words);
    expect(await page.locator(".diff-pill").allTextContents()).toEqual(pills);
    expect(await canvas().getByText(`“${translation}”`).count()).toBe(1);
    await panel.getByRole("button", { name: "Reset ke Asal" }).click();
    expect(await page.locator(".diff-pill").count()).toBe(0);
  });

  it("solves a drill word, unlocks the answer and keeps the progress over a reload", async () => {
    await tab("Latihan Kasus (Wizard)");
    await page.locator(".corpus-item", { hasText: "Nawasikh: Inna pada Jamak Mudzakkar Salim" }).click();
    await page.locator('.token-chip[data-token-id="2"]').click();
    expect(await page.locator(".token-role-pill").allTextContents()).toEqual(["Uji Mandiri #1", "Uji Mandiri #2", "Uji Mandiri #3"]);
    expect(await page.locator("g[data-arc-id]").count()).toBe(0);
    const wizard = page.getByRole("region", { name: "Zona Bawah: Alur Diagnostik Mandiri (Guided I'rab Wizard)" });
    const solve = async (word: number, choices: readonly string[]) => {
      await page.locator(`.token-chip[data-token-id="${word}"]`).click();
      for (const choice of choices) {
        await wizard.locator(".wizard-choice").filter({ has: page.getByText(choice, { exact: true }) }).click();
      }
      await wizard.getByRole("button", { name: "Periksa Analisis I’rab" }).click();
      await wizard.getByText("Analisis Tepat!").waitFor();
    };
    await solve(2, ["Isim (Kata Benda)", "Ism Inna / Saudaranya", "Jamak Mudzakkar Salim", "Ya'"]);
    // One right word of three: the sentence is not done yet.
    expect(await wizard.locator(".pill-badge").textContent()).toBe("Selesai: 0 · Streak: 1");
    await wizard.getByText("Kalimat ini: 1 dari 3 kata tepat (selesai bila semua kata tepat).").waitFor();
    await page.getByRole("region", { name: "Zona Tengah: Panel Inspeksi I'rab Bertingkat" }).waitFor();
    expect(await page.locator(".token-role-pill").allTextContents()).toContain("Ism Inna");

    await solve(3, ["Isim (Kata Benda)", "Khabar Inna / Saudaranya", "Jamak Mudzakkar Salim", "Wawu"]);
    await solve(1, ["Harf (Kata Tugas)", "Harf (Kata Tugas — Mabni)", "Harf 'Amil", "Mabni (Tetap)"]);
    expect(await wizard.locator(".pill-badge").textContent()).toBe("Selesai: 1 · Streak: 3");
    await wizard.getByText("Kalimat ini selesai: 3 dari 3 kata tepat.").waitFor();
    await page.waitForFunction(() => localStorage.getItem("dravo_vorel_offline_state_v1")?.includes('"completedIds":["aj-muslimun-sadiqun"]'));

    await enterApp(session);
    await tab("Latihan Kasus (Wizard)");
    expect(await page.locator(".pill-badge", { hasText: "Selesai" }).textContent()).toBe("Selesai: 1 · Streak: 3");
    expect(session.consoleErrors).toEqual([]);
  });

  it("reads an own text's written case vowels, its hamza-less particles and its pieces that are not Arabic", async () => {
    await tab("Bedah (X-Ray Tarkib)");
    const panel = page.getByRole("region", { name: "Zona Bawah: Bedah Teks Arab Gundul (X-Ray Tarkib)" });
    await panel.getByPlaceholder("Tempel teks Arab gundul (ghairu masyakul) atau berharakat di sini...").fill("الى اللَّهِ 2024");
    await panel.getByRole("button", { name: "Bedah ke Kanvas Token" }).click();
    await page.locator(".token-chip.not-arabic").waitFor();
    expect(await page.locator(".token-chip .token-role-pill").allTextContents()).toEqual([
      "Harf Jar",
      "Isim Majrur (Saran)",
      "Bukan teks Arab",
    ]);
    await page.locator('.token-chip[data-token-id="3"]').click();
    await page.getByText("“2024” bukan teks Arab (angka atau huruf Latin), jadi tidak memiliki i’rab.", { exact: false }).waitFor();
  });

  it("analyses an own text, saves it, finds it again after a reload, corrects a word and deletes it", async () => {
    await tab("Bedah (X-Ray Tarkib)");
    const panel = page.getByRole("region", { name: "Zona Bawah: Bedah Teks Arab Gundul (X-Ray Tarkib)" });
    await panel.getByRole("button", { name: "Kalimat Nawasikh" }).click();
    await panel.getByRole("button", { name: "Bedah ke Kanvas Token" }).click();
    await canvas().getByText("Bedah Mandiri: Kalimat Nawasikh").waitFor();
    expect(await chipTexts()).toEqual(["إن", "الطالبين", "مجتهدون", "في", "الدرس"]);
    await panel.getByRole("button", { name: "Simpan Lokal (Offline)" }).click();
    await panel.getByText("ARSIP BEDAH LOKAL (1)").waitFor();
    await page.waitForFunction(() => localStorage.getItem("dravo_vorel_offline_state_v1")?.includes("Kalimat Nawasikh"));

    await enterApp(session);
    await tab("Bedah (X-Ray Tarkib)");
    const archive = page.getByRole("region", { name: "Zona Bawah: Bedah Teks Arab Gundul (X-Ray Tarkib)" });
    await archive.getByText("ARSIP BEDAH LOKAL (1)").waitFor();
    await archive.getByText("إن الطالبين مجتهدون في الدرس").click();
    await canvas().getByText("Bedah Mandiri: Kalimat Nawasikh").waitFor();

    await page.locator('.token-chip[data-token-id="3"]').click();
    await page.getByLabel("Status Hukum").selectOption("manshub");
    expect(await page.locator('.token-chip[data-token-id="3"] .token-role-pill').textContent()).toBe("Marfu' (Fa'il / Khabar)");
    await page.waitForFunction(() => localStorage.getItem("dravo_vorel_offline_state_v1")?.includes('"state":"manshub","role":"Marfu'));

    await archive.getByRole("button", { name: "Hapus arsip Kalimat Nawasikh" }).click();
    await page.locator(".corpus-item.active").waitFor();
    expect(await archive.getByText(/ARSIP BEDAH LOKAL/).count()).toBe(0);
    expect(session.consoleErrors).toEqual([]);
  });
});
