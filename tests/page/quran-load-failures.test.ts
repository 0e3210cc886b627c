import type { Page } from "playwright-core";
import { enterApp, openPageSession, type PageSession } from "./harness";

let session: PageSession;
let page: Page;

// A data file the host lacks comes back as the page itself, which fails the loader's header check.
const brokenFiles = ["/quran/surahs-index.kzv", "/quran/verses-search.kzv", "/quran/surah-relations.kzv"];
let broken = true;

beforeAll(async () => {
  session = await openPageSession();
  page = session.page;
  await page.route(
    (url) => brokenFiles.includes(url.pathname),
    (route) => (broken ? route.fulfill({ status: 200, contentType: "text/html", body: "<!doctype html><p>Orvanta</p>" }) : route.continue()),
  );
  await enterApp(session);
});

afterAll(async () => {
  await session?.close();
});

const alertSaying = (text: string) => page.getByRole("alert").filter({ hasText: text });

describe("Quran data files that fail to load, in Chromium", () => {
  it("say so with a retry where the surah list, the search and the relations would be, and load on retry", async () => {
    const sidebar = page.getByRole("complementary", { name: "Sidebar Indeks Surah Al-Qur'an" });
    await sidebar.getByRole("alert").filter({ hasText: "Daftar surah tidak dapat dimuat." }).waitFor();

    await page.getByRole("button", { name: "Cari 6.236 Ayat" }).click();
    await alertSaying("Indeks pencarian 6.236 ayat tidak dapat dimuat.").waitFor();
    expect(await page.getByText("0 hasil ditampilkan").count()).toBe(0);

    await page.getByRole("button", { name: "Relasi NLP Surah" }).click();
    await alertSaying("Data relasi antarsurah tidak dapat dimuat.").waitFor();

    broken = false;
    await alertSaying("Data relasi antarsurah").getByRole("button", { name: "Coba Muat Lagi" }).click();
    await page.getByRole("img", { name: "Graf jaringan NLP Surah Al-Fatihah" }).waitFor();
    await sidebar.getByRole("button", { name: "Coba Muat Lagi" }).click();
    await sidebar.getByText("114/114").waitFor();
    await page.getByRole("button", { name: "Cari 6.236 Ayat" }).click();
    await page.getByText("40 hasil ditampilkan").waitFor();
    expect(await page.getByRole("alert").count()).toBe(0);
  });
});
