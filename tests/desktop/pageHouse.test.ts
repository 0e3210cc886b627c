import { chmodSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { join } from "node:path";
import { AppHome, DesktopApp } from "./driver";

// The page stays in its own house: only its top frame reaches the host, only a user's own
// click opens the desktop browser, and nothing it loads or sends leaves the machine.

const home = new AppHome();
const openedLog = join(home.path, "opened.txt");

/** Makes a stand-in the desktop's default browser and mail program: it only notes what it was asked to open. */
function installRecordingBrowser(): void {
  const script = join(home.path, "browser.sh");
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${openedLog}'\n`);
  chmodSync(script, 0o755);
  mkdirSync(join(home.path, "data/applications"), { recursive: true });
  writeFileSync(
    join(home.path, "data/applications/orvanta-test-browser.desktop"),
    ["[Desktop Entry]", "Type=Application", "Name=Recording browser", `Exec=${script} %u`, "NoDisplay=true",
      "MimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;", ""].join("\n"),
  );
  mkdirSync(join(home.path, "config"), { recursive: true });
  writeFileSync(
    join(home.path, "config/mimeapps.list"),
    ["[Default Applications]", ...["http", "https", "mailto"].map((scheme) => `x-scheme-handler/${scheme}=orvanta-test-browser.desktop`), ""].join("\n"),
  );
}

const opened = (): string[] => {
  try {
    return readFileSync(openedLog, "utf8").split("\n").filter(Boolean);
  } catch {
    return [];
  }
};

/** A server on the loopback address that counts every request reaching it; its answers are readable from anywhere. */
let outside: Server;
let outsideOrigin = "";
const outsideHits: string[] = [];

let app: DesktopApp;

beforeAll(async () => {
  installRecordingBrowser();
  outside = createServer((request, response) => {
    outsideHits.push(request.url ?? "");
    response.writeHead(200, { "Access-Control-Allow-Origin": "*", "Content-Type": "text/plain" });
    response.end("secret from outside");
  });
  await new Promise<void>((resolve) => outside.listen(0, "127.0.0.1", resolve));
  outsideOrigin = `http://127.0.0.1:${(outside.address() as AddressInfo).port}`;
  app = await DesktopApp.launch(home);
});

afterAll(async () => {
  await app?.close();
  await new Promise((resolve) => outside.close(resolve));
  await home.removeWhenQuiet();
});

describe("the page in the desktop window", () => {
  it("reaches the host only through the bridge of its own top frame", async () => {
    const result = await app.run(async () => {
      type Channel = { postMessage(message: unknown): Promise<{ ok: boolean; value?: unknown; error?: unknown }> };
      const raw = async (channel: Channel | undefined, message: unknown) => {
        if (!channel) return "no channel";
        const reply = await channel.postMessage(message);
        return reply.ok ? `answered: ${JSON.stringify(reply.value)}` : `refused: ${String(reply.error)}`;
      };
      const frame = document.createElement("iframe");
      document.body.append(frame);
      const inFrame = frame.contentWindow as unknown as Record<string, unknown> & {
        webkit?: { messageHandlers?: Record<string, Channel> };
      };
      const top = window as unknown as { webkit: { messageHandlers: Record<string, Channel> } } & Record<string, unknown>;
      const frameChannel = inFrame.webkit?.messageHandlers?.orvanta;
      const bridge = top.__ORVANTA_HOST__ as { invoke(command: string, args?: object): Promise<unknown> };
      const answers = {
        frameHasBridge: "__ORVANTA_HOST__" in inFrame,
        frameLoad: await raw(frameChannel, { cmd: "load_user_state", args: {} }),
        frameSave: await raw(frameChannel, { cmd: "save_user_state", args: { payload: '{"theme":"from-a-frame"}' } }),
        frameGuess: await raw(frameChannel, { cmd: "load_user_state", key: "0".repeat(32), args: {} }),
        topRaw: await raw(top.webkit.messageHandlers.orvanta, { cmd: "save_user_state", args: { payload: '{"theme":"raw"}' } }),
        bridge: typeof (await bridge.invoke("load_user_state")),
        // Text UTF-8 cannot carry is refused whole rather than stored cut short.
        loneSurrogate: await bridge.invoke("save_user_state", { payload: '{"theme":"cut\ud800short"}' }).then(
          () => "saved",
          (error: unknown) => String(error),
        ),
        loneSurrogateInPiece: await bridge
          .invoke("save_user_state", { payload: "{", pieces: [{ id: "p", text: '"theme":"cut\ud800short"}' }] })
          .then(
            () => "saved",
            (error: unknown) => String(error),
          ),
      };
      frame.remove();
      return answers;
    });
    const refused = "refused: calls are accepted only from the application's own top frame";
    expect(result).toEqual({
      frameHasBridge: false,
      frameLoad: refused,
      frameSave: refused,
      frameGuess: refused,
      topRaw: refused,
      bridge: "string",
      loneSurrogate: "malformed call: an argument holds text with a lone surrogate half, which cannot be stored",
      loneSurrogateInPiece: "malformed call: an argument holds text with a lone surrogate half, which cannot be stored",
    });
    expect(home.readState() ?? "").not.toMatch(/from-a-frame|"raw"|cut/);
  });

  it("opens the desktop browser for a user's click only, never for a script", async () => {
    await app.run((origin: string) => {
      const link = (href: string, target?: string) => {
        const a = document.createElement("a");
        a.href = href;
        if (target) a.target = target;
        document.body.append(a);
        a.click();
        a.remove();
      };
      link(`${origin}/script-click`);
      link("https://example.org/script-blank", "_blank");
      window.open("https://example.org/script-open");
      location.href = "mailto:script@example.org";
    }, outsideOrigin);
    // The donation link where the build names a page; else a link of its kind, put into the dialog.
    const donation = await app.run(() => {
      let link = document.querySelector<HTMLAnchorElement>('[role="dialog"] a[target="_blank"]');
      if (!link) {
        link = document.createElement("a");
        link.href = "https://example.org/user-click";
        link.target = "_blank";
        link.rel = "noopener noreferrer";
        link.textContent = "Donasi";
        document.querySelector('[role="dialog"] .zone-card')!.append(link);
      }
      return link.href;
    });
    await app.click('[role="dialog"] a[target="_blank"]');
    await vi.waitFor(() => expect(opened()).toContain(donation), { timeout: 15_000, interval: 100 });
    // The script's attempts came first; had any gone out it would be logged by now.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    expect(opened()).toEqual([donation]);
    expect(await app.run(() => location.href)).toBe("orvanta://localhost/index.html");
  });

  it("lets nothing reach an outside address and loads its own files", async () => {
    const result = await app.run(async (origin: string) => {
      // A refused request may end in an error event or in silence; either way it must not go out.
      const within = <T,>(promise: Promise<T>) =>
        Promise.race([promise, new Promise<string>((resolve) => setTimeout(() => resolve("refused"), 2000))]);
      const settle = (element: HTMLElement & { onload: unknown; onerror: unknown }) =>
        new Promise<string>((resolve) => {
          element.onload = () => resolve("loaded");
          element.onerror = () => resolve("refused");
          document.head.append(element);
        });
      const script = Object.assign(document.createElement("script"), { src: `${origin}/script.js` });
      const style = Object.assign(document.createElement("link"), { rel: "stylesheet", href: `${origin}/style.css` });
      const image = Object.assign(document.createElement("img"), { src: `${origin}/image.png` });
      const xhr = await within(new Promise<string>((resolve) => {
        const request = new XMLHttpRequest();
        request.onload = () => resolve(`read: ${request.responseText}`);
        request.onerror = () => resolve("refused");
        try {
          request.open("GET", `${origin}/xhr`);
          request.send();
        } catch {
          resolve("refused");
        }
      }));
      let socket = "refused";
      try {
        const ws = new WebSocket(`${origin.replace("http", "ws")}/socket`);
        socket = await within(new Promise<string>((resolve) => {
          ws.onopen = () => resolve("open");
          ws.onerror = () => resolve("refused");
        }));
      } catch {
        // refused at once
      }
      try {
        // Only the server's count tells whether a beacon went out.
        navigator.sendBeacon(`${origin}/beacon`, "x");
      } catch {
        // refused at once
      }
      let font = "refused";
      try {
        font = await within(new FontFace("Outside", `url(${origin}/font.woff2)`).load().then(() => "loaded"));
      } catch {
        // refused
      }
      return {
        fetch: await within(fetch(`${origin}/fetch`).then((response) => response.text().then((text) => `read: ${text}`), () => "refused")),
        xhr,
        script: await within(settle(script)),
        style: await within(settle(style)),
        image: await within(settle(image)),
        socket,
        font,
        ownData: await fetch("/quran/surah-001.kzv").then((response) => [response.status, response.headers.get("content-type")]),
      };
    }, outsideOrigin);
    await new Promise((resolve) => setTimeout(resolve, 500));
    expect(result).toEqual({
      fetch: "refused",
      xhr: "refused",
      script: "refused",
      style: "refused",
      image: "refused",
      socket: "refused",
      font: "refused",
      ownData: [200, "application/octet-stream"],
    });
    expect(outsideHits).toEqual([]);
  });

  it("decompresses data files the way the packing tool checks them: one gzip member, strict UTF-8", async () => {
    const result = await app.run(async () => {
      const gzip = async (text: string) =>
        new Uint8Array(await new Response(new Blob([text]).stream().pipeThrough(new CompressionStream("gzip"))).arrayBuffer());
      const joined = (...parts: Uint8Array[]) => {
        const all = new Uint8Array(parts.reduce((length, part) => length + part.length, 0));
        parts.reduce((at, part) => (all.set(part, at), at + part.length), 0);
        return all;
      };
      const inflate = (bytes: Uint8Array<ArrayBuffer>) =>
        new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"))).arrayBuffer().then(
          (buffer) => new TextDecoder("utf-8", { fatal: true }).decode(buffer),
        ).then((text) => `read: ${text}`, () => "refused");
      const one = await gzip("[1]");
      return {
        oneMember: await inflate(one),
        trailingBytes: await inflate(joined(one, new Uint8Array([0, 0, 0, 0]))),
        secondMember: await inflate(joined(one, await gzip("[2]"))),
        invalidUtf8: await inflate(new Uint8Array(await new Response(new Blob([new Uint8Array([0x22, 0xff, 0x22])]).stream().pipeThrough(new CompressionStream("gzip"))).arrayBuffer())),
      };
    });
    expect(result).toEqual({ oneMember: "read: [1]", trailingBytes: "refused", secondMember: "refused", invalidUtf8: "refused" });
  });
});
