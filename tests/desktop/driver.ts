import { spawn, type ChildProcess } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, realpathSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

/** The app under test: the built executable, unless ORVANTA_APP names another. */
export const appBinary = process.env.ORVANTA_APP ?? fileURLToPath(new URL("../../build/orvanta", import.meta.url));

const elementKey = "element-6066-11e4-a52e-4f735466cecf";

function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      const port = typeof address === "object" && address ? address.port : 0;
      server.close(() => resolve(port));
    });
  });
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** The app's processes of one run (the app and its web processes): those whose HOME is that run's home. */
function processesWithHome(home: string): number[] {
  const marker = `\0HOME=${home}\0`;
  const found: number[] = [];
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (`\0${readFileSync(`/proc/${entry}/environ`, "latin1")}`.includes(marker)) found.push(Number(entry));
    } catch {
      // gone already, or not ours to read
    }
  }
  return found;
}

/** A home folder of its own, so the state file and local storage start empty and outlive one run. */
export class AppHome {
  readonly path = mkdtempSync(join(tmpdir(), "orvanta-desktop-"));
  get stateFile(): string {
    return join(this.path, "data/com.brennick.dravo/vorel_user_state.json");
  }
  /** The variables that put a run's home, data, cache and settings inside this folder. */
  get environment(): Record<string, string> {
    return {
      HOME: this.path,
      XDG_DATA_HOME: join(this.path, "data"),
      XDG_CACHE_HOME: join(this.path, "cache"),
      XDG_CONFIG_HOME: join(this.path, "config"),
    };
  }
  readState(): string | null {
    try {
      return readFileSync(this.stateFile, "utf8");
    } catch {
      return null;
    }
  }
  remove(): void {
    rmSync(this.path, { recursive: true, force: true });
  }

  /** Removes the folder once the app's web process, which outlives the window for a few seconds, stops writing its caches. */
  async removeWhenQuiet(): Promise<void> {
    const deadline = Date.now() + 60_000;
    for (;;) {
      try {
        this.remove();
        return;
      } catch (error) {
        const code = (error as NodeJS.ErrnoException).code;
        if ((code !== "ENOTEMPTY" && code !== "EBUSY") || Date.now() > deadline) throw error;
        await sleep(250);
      }
    }
  }
}

/**
 * One run of the real app in WebKitGTK, driven over WebDriver. Scripts run inside the page;
 * `click` goes through the driver, so the page sees a real user gesture.
 */
export class DesktopApp {
  private constructor(
    private readonly driver: ChildProcess,
    private readonly base: string,
    readonly home: AppHome,
  ) {}

  /** `environment` adds variables to the app's own (the host's settings, say). */
  static async launch(home = new AppHome(), environment: Record<string, string> = {}): Promise<DesktopApp> {
    const port = await freePort();
    const driver = spawn("WebKitWebDriver", [`--port=${port}`], {
      stdio: "ignore",
      env: {
        ...process.env,
        ...home.environment,
        ORVANTA_WEBVIEW_AUTOMATION: "1",
        ...environment,
      },
    });
    const base = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; tries++) {
      try {
        const status = await fetch(`${base}/status`);
        if (status.ok) break;
      } catch {
        // not listening yet
      }
      if (tries > 100) throw new Error("WebKitWebDriver did not start");
      await sleep(100);
    }
    const session = await DesktopApp.call(base, "POST", "/session", {
      capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: appBinary, args: [] } } },
    });
    const app = new DesktopApp(driver, `${base}/session/${(session as { sessionId: string }).sessionId}`, home);
    await app.waitFor(() => document.readyState === "complete" && document.getElementById("root")?.childElementCount);
    return app;
  }

  private static async call(base: string, method: string, path: string, body?: unknown): Promise<unknown> {
    const response = await fetch(`${base}${path}`, {
      method,
      headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = (await response.json()) as { value: unknown };
    if (!response.ok) {
      const error = answer.value as { error?: string; message?: string };
      throw new Error(`WebDriver ${method} ${path}: ${error.error ?? response.status} ${error.message ?? ""}`);
    }
    return answer.value;
  }

  private send(method: string, path: string, body?: unknown): Promise<unknown> {
    return DesktopApp.call(this.base, method, path, body);
  }

  /** Runs `fn` in the page with JSON arguments; a returned promise is awaited. */
  run<A extends unknown[], R>(fn: (...args: A) => R, ...args: A): Promise<Awaited<R>> {
    return this.send("POST", "/execute/sync", {
      script: `return (${fn.toString()}).apply(null, arguments);`,
      args,
    }) as Promise<Awaited<R>>;
  }

  /** Polls a page predicate until it holds, then returns its value. */
  async waitFor<A extends unknown[], R>(fn: (...args: A) => R, ...args: A): Promise<Awaited<R>> {
    const deadline = Date.now() + 30_000;
    let last: unknown;
    for (;;) {
      try {
        last = await this.run(fn, ...args);
        if (last) return last as Awaited<R>;
      } catch (error) {
        last = error;
      }
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${fn.toString()} (last: ${String(last)})`);
      await sleep(100);
    }
  }

  private async element(css: string): Promise<string> {
    await this.waitFor((selector: string) => !!document.querySelector(selector), css);
    const found = (await this.send("POST", "/element", { using: "css selector", value: css })) as Record<string, string>;
    return found[elementKey];
  }

  /**
   * Runs a find-then-act step again when the page redrew the element in between
   * (a view still taking in its data files re-renders under the splash).
   */
  private async againIfStale(step: () => Promise<void>): Promise<void> {
    for (let attempt = 1; ; attempt += 1) {
      try {
        return await step();
      } catch (error) {
        if (attempt >= 5 || !String(error).includes("stale element")) throw error;
        await sleep(100);
      }
    }
  }

  private marks = 0;

  /** A real click through the driver on the first element matching `css`. */
  async click(css: string): Promise<void> {
    await this.againIfStale(async () => {
      await this.send("POST", `/element/${await this.element(css)}/click`, {});
    });
  }

  /** Clicks the first element matching `css` whose text contains `text`. */
  async clickText(css: string, text: string): Promise<void> {
    await this.againIfStale(() => this.clickTextOnce(css, text));
  }

  private async clickTextOnce(css: string, text: string): Promise<void> {
    // The match is marked in the page and found again by its mark, so buttons that a view
    // adds or drops meanwhile cannot shift the click onto another element.
    const mark = String(++this.marks);
    await this.waitFor(
      (selector: string, wanted: string, value: string) => {
        const node = [...document.querySelectorAll(selector)].find((candidate) => candidate.textContent?.includes(wanted));
        node?.setAttribute("data-driver-pick", value);
        return !!node;
      },
      css,
      text,
      mark,
    );
    await this.send("POST", `/element/${await this.element(`[data-driver-pick="${mark}"]`)}/click`, {});
  }

  /** Types into the first element matching `css` as a user would. */
  async type(css: string, text: string): Promise<void> {
    await this.send("POST", `/element/${await this.element(css)}/value`, { text });
  }

  /** Sets the window's outer size; without a window manager that is also the page's viewport. */
  async resizeWindow(width: number, height: number): Promise<void> {
    await this.send("POST", "/window/rect", { width, height });
  }

  /** A PNG of the page as the window shows it. */
  async screenshot(): Promise<Buffer> {
    return Buffer.from((await this.send("GET", "/screenshot")) as string, "base64");
  }

  /** The id of the app's own process in this run (not its web processes, nor the driver). */
  appProcessId(): number {
    const binary = realpathSync(appBinary);
    const found = processesWithHome(this.home.path).find((pid) => {
      try {
        return realpathSync(`/proc/${pid}/exe`) === binary;
      } catch {
        return false;
      }
    });
    if (found === undefined) throw new Error("the app's process is not running");
    return found;
  }

  /** Ends the run: the driver closes the window, and this waits a while for the app and its web processes to exit. */
  async close(): Promise<void> {
    try {
      await this.send("DELETE", "");
    } catch {
      // the session may already be gone with its window
    }
    this.driver.kill();
    // Until they are gone they may still write into the home (the GPU cache), and a removal fails.
    for (const deadline = Date.now() + 15_000; Date.now() < deadline && processesWithHome(this.home.path).length > 0; ) {
      await sleep(100);
    }
  }
}

/** Steps past the splash dialog. */
export async function enterApp(app: DesktopApp): Promise<void> {
  await app.clickText("button", "Masuk ke Orvanta");
  await app.waitFor(() => !document.querySelector('[role="dialog"]'));
}
