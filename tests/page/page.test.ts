import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium, type BrowserContext, type Page } from "playwright-core";

const dist = fileURLToPath(new URL("../../dist", import.meta.url));
const contentTypes: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".svg": "image/svg+xml",
  ".jpg": "image/jpeg",
  ".png": "image/png",
};

/** Serves dist/ like the host does: an unknown path gets the page. */
function serveDist(): Promise<{ server: Server; origin: string }> {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url ?? "/", "http://x").pathname)).replace(/^\/+/, "");
    let file = join(dist, path);
    if (!file.startsWith(dist) || !statSync(file, { throwIfNoEntry: false })?.isFile()) file = join(dist, "index.html");
    response.writeHead(200, { "Content-Type": contentTypes[extname(file)] ?? "application/octet-stream" });
    response.end(readFileSync(file));
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address() as AddressInfo;
      resolve({ server, origin: `http://127.0.0.1:${port}` });
    }),
  );
}

let server: Server;
let origin: string;
let profile: string;
let context: BrowserContext;
let page: Page;
const consoleErrors: string[] = [];

beforeAll(async () => {
  ({ server, origin } = await serveDist());
  profile = mkdtempSync(join(tmpdir(), "orvanta-page-"));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
    viewport: { width: 1360, height: 880 },
  });
  page = context.pages()[0] ?? (await context.newPage());
  page.on("console", (message) => {
    if (message.type() === "error") consoleErrors.push(message.text());
  });
  page.on("pageerror", (error) => consoleErrors.push(error.message));
});

afterAll(async () => {
  await context?.close();
  await new Promise((resolve) => server?.close(resolve));
  if (profile) rmSync(profile, { recursive: true, force: true });
});

const theme = () => page.evaluate(() => document.documentElement.getAttribute("data-theme"));
const background = () => page.evaluate(() => getComputedStyle(document.body).backgroundColor);

describe("the built page in Chromium", () => {
  it("mounts under the splash, toggles the theme and keeps it over a reload", async () => {
    await page.goto(`${origin}/`);
    const splash = page.getByRole("dialog", { name: "Splash Screen Orvanta" });
    await splash.waitFor();
    expect(await page.title()).toBe("Orvanta");
    expect(await page.locator('link[rel="icon"]').getAttribute("href")).toBe("/favicon.svg");
    await page.waitForFunction(() => {
      const image = document.querySelector<HTMLImageElement>('img[alt="Orvanta Artwork"]');
      return image?.complete && image.naturalWidth > 0;
    });
    expect(await page.locator('img[alt="Orvanta Artwork"]').evaluate((image: HTMLImageElement) => [image.naturalWidth, image.naturalHeight])).toEqual([1344, 756]);
    expect(await theme()).toBe("parchment");
    expect(await background()).toBe("rgb(247, 244, 236)");

    await page.getByRole("button", { name: "Masuk ke Orvanta" }).click();
    await splash.waitFor({ state: "detached" });
    await page.getByTitle("Ganti tema tampilan").click();
    expect(await theme()).toBe("obsidian");
    expect(await background()).toBe("rgb(13, 17, 23)");
    await page.waitForFunction(() => localStorage.getItem("dravo_vorel_offline_state_v1")?.includes('"theme":"obsidian"'));

    await page.reload();
    await page.getByRole("dialog", { name: "Splash Screen Orvanta" }).waitFor();
    await page.waitForFunction(() => document.documentElement.getAttribute("data-theme") === "obsidian");
    expect(await page.getByTitle("Ganti tema tampilan").textContent()).toBe("Kitab");
    expect(consoleErrors).toEqual([]);
  });
});
