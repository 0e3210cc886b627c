import type { Page } from "playwright-core";
import { enterApp, openPageSession, type PageSession } from "./harness";

// Own texts of any size in the window: they stay inside their boxes, a long one is drawn a page at
// a time, and the learner's corrections are kept whatever is opened next.

let session: PageSession;
let page: Page;

beforeAll(async () => {
  session = await openPageSession();
  page = session.page;
  await enterApp(session);
  await page.getByRole("button", { name: "Bedah (X-Ray Tarkib)", exact: true }).click();
});

afterAll(async () => {
  await session?.close();
});

const panel = () => page.getByRole("region", { name: "Zona Bawah: Bedah Teks Arab Gundul (X-Ray Tarkib)" });
const canvas = () => page.getByRole("region", { name: "Zona Atas: Pita Teks & Penanda Visual" });

async function analyse(title: string, text: string): Promise<void> {
  await panel().getByPlaceholder("Judul catatan tarkib...").fill(title);
  await panel().getByPlaceholder(/^Tempel teks Arab gundul/).fill(text);
  await panel().getByRole("button", { name: "Bedah ke Kanvas Token" }).click();
}

/** Elements inside a zone card whose box reaches past the card's sides, and whether the page scrolls sideways. */
function overflowing() {
  return page.evaluate(() => {
    const out: string[] = [];
    for (const card of document.querySelectorAll<HTMLElement>(".zone-card")) {
      const box = card.getBoundingClientRect();
      for (const element of card.querySelectorAll<HTMLElement>("*")) {
        const rect = element.getBoundingClientRect();
        if (rect.width === 0) continue;
        if (rect.right > box.right + 1 || rect.left < box.left - 1) out.push(`${element.tagName}.${element.className}`);
      }
    }
    if (document.documentElement.scrollWidth > window.innerWidth) out.push("page scrolls sideways");
    return out;
  });
}

describe("own texts in Chromium", () => {
  it("a very long title and an unbroken 10,000-letter word stay inside their boxes", async () => {
    const title = "Judul".repeat(1000);
    await analyse(title, `في ${"ب".repeat(10_000)}`);
    await canvas().getByText(/^Bedah Mandiri: Judul/).waitFor();
    await page.locator('.token-chip[data-token-id="2"]').click();
    await panel().getByRole("button", { name: "Simpan Lokal (Offline)" }).click();
    await panel().getByText("ARSIP BEDAH LOKAL (1)").waitFor();
    expect(await overflowing()).toEqual([]);
    await panel().getByRole("button", { name: /^Hapus arsip/ }).click();
  });

  it("a text at the length limit is drawn a page of words at a time", async () => {
    const text = "إن الطالبين مجتهدون في الدرس ".repeat(700).slice(0, 20_000);
    await analyse("Panjang", text);
    await page.locator(".token-pager").getByText(/^Kata 1–100 dari 3\.\d{3} · halaman 1 dari 35$/).waitFor();
    expect(await page.locator(".token-chip").count()).toBe(100);
    await page.locator(".token-pager").getByRole("button", { name: /Berikutnya/ }).click();
    await page.locator(".token-pager").getByText(/^Kata 101–200/).waitFor();
    expect(await page.locator('.token-chip[data-token-id="101"]').count()).toBe(1);
    expect(await overflowing()).toEqual([]);
  });

  it("a word corrected on an unsaved text is kept in the archive whatever is opened next", async () => {
    await analyse("Koreksi", "إن الطالبين مجتهدون في الدرس");
    await page.locator('.token-chip[data-token-id="3"]').click();
    await page.getByLabel("Status Hukum").selectOption("manshub");
    await page.getByLabel("Arti").fill("bersungguh-sungguh");
    await panel().getByText("ARSIP BEDAH LOKAL (1)").waitFor();
    // Another analysis, a corpus sentence and the wizard tab used to drop it.
    await analyse("Lain", "في البيت");
    await page.locator(".corpus-item").first().click();
    await page.getByRole("button", { name: "Latihan Kasus (Wizard)", exact: true }).click();
    await page.getByRole("button", { name: "Bedah (X-Ray Tarkib)", exact: true }).click();
    await panel().getByText("Koreksi", { exact: true }).click();
    await page.locator('.token-chip[data-token-id="3"]').click();
    expect(await page.getByLabel("Status Hukum").inputValue()).toBe("manshub");
    expect(await page.getByLabel("Arti").inputValue()).toBe("bersungguh-sungguh");
    await page.waitForFunction(() => localStorage.getItem("dravo_vorel_offline_state_v1")?.includes("bersungguh-sungguh"));
    expect(session.consoleErrors).toEqual([]);
  });
});
