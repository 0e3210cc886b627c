import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { afterEach, describe, expect, it, vi } from "vitest";
import { dataFileKey } from "./dataFileKey";

const keyHex = dataFileKey.map((b) => b.toString(16).padStart(2, "0")).join("");
const kzvTool = process.env.ORVANTA_KZV_TOOL ?? fileURLToPath(new URL("../../build/kzv", import.meta.url));

async function freshLoader() {
  vi.resetModules();
  return import("./dataFile");
}

async function gzip(bytes: Uint8Array): Promise<Uint8Array> {
  const stream = new Blob([new Uint8Array(bytes)]).stream().pipeThrough(new CompressionStream("gzip"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

async function seal(plaintext: Uint8Array): Promise<Uint8Array> {
  const key = await crypto.subtle.importKey("raw", new Uint8Array(dataFileKey), "AES-GCM", false, ["encrypt"]);
  const iv = crypto.getRandomValues(new Uint8Array(12));
  const sealed = new Uint8Array(await crypto.subtle.encrypt({ name: "AES-GCM", iv }, key, new Uint8Array(plaintext)));
  return new Uint8Array([0x4b, 0x5a, 0x56, 0x31, ...iv, ...sealed]);
}

const utf8 = (text: string) => new TextEncoder().encode(text);

afterEach(() => vi.restoreAllMocks());

describe("decodeDataFile", () => {
  it.each([
    ["31 bytes", async () => new Uint8Array(31), "File .kzv tidak valid (ukuran terlalu kecil)."],
    ["the start page instead of a data file", async () => utf8("<!doctype html><html><body>page</body></html>"), "Header file .kzv tidak dikenali."],
    ["plaintext that is not gzip", async () => seal(utf8('{"a":1}')), /./],
    ["gzip that is not JSON", async () => seal(await gzip(utf8("{nope"))), SyntaxError],
    [
      "one byte changed after the header",
      async () => {
        const file = await seal(await gzip(utf8("[1]")));
        file[20] ^= 1;
        return file;
      },
      "File .kzv rusak atau dikemas dengan kunci lain (dekripsi gagal).",
    ],
    ["text that is not UTF-8", async () => seal(await gzip(new Uint8Array([0x22, 0xff, 0x22]))), "File .kzv berisi teks yang bukan UTF-8 yang sah."],
  ])("rejects %s", async (_name, makeFile, expected) => {
    const { decodeDataFile } = await freshLoader();
    await expect(decodeDataFile(await makeFile())).rejects.toThrow(expected as string | RegExp);
  });

  it("checks the header before any decryption", async () => {
    const { decodeDataFile } = await freshLoader();
    const decrypt = vi.spyOn(crypto.subtle, "decrypt");
    await expect(decodeDataFile(new Uint8Array(64))).rejects.toThrow("Header file .kzv tidak dikenali.");
    expect(decrypt).not.toHaveBeenCalled();
  });

  it("parses JSON behind a byte-order mark, from a raw buffer too", async () => {
    const { decodeDataFile } = await freshLoader();
    const file = await seal(await gzip(new Uint8Array([0xef, 0xbb, 0xbf, ...utf8('{"nama":"ٱلْفَاتِحَة"}')])));
    await expect(decodeDataFile(file.buffer as ArrayBuffer)).resolves.toEqual({ nama: "ٱلْفَاتِحَة" });
  });

  it("imports the key once for overlapping loads", async () => {
    const { decodeDataFile } = await freshLoader();
    const files = await Promise.all([1, 2, 3].map(async (n) => seal(await gzip(utf8(String(n))))));
    const importKey = vi.spyOn(crypto.subtle, "importKey");
    await expect(Promise.all(files.map((f) => decodeDataFile(f)))).resolves.toEqual([1, 2, 3]);
    expect(importKey).toHaveBeenCalledTimes(1);
  });

  it("reads what the build's writer packed, each file with its own IV", async () => {
    const { decodeDataFile } = await freshLoader();
    const folder = mkdtempSync(join(tmpdir(), "orvanta-kzv-"));
    const value = { surahNumber: 112, ayat: ["قُلْ هُوَ ٱللَّهُ أَحَدٌ"], totalWords: 77429 };
    writeFileSync(join(folder, "in.json"), JSON.stringify(value));
    const ivs = new Set<string>();
    for (const name of ["a.kzv", "b.kzv"]) {
      execFileSync(kzvTool, ["pack", join(folder, "in.json"), join(folder, name)], {
        env: { ...process.env, ORVANTA_DATA_FILE_KEY: keyHex },
      });
      const file = new Uint8Array(readFileSync(join(folder, name)));
      ivs.add(Buffer.from(file.slice(4, 16)).toString("hex"));
      await expect(decodeDataFile(file)).resolves.toEqual(value);
    }
    expect(ivs.size).toBe(2);
  });
});

// Node's decompressor takes bytes after a gzip member that the web view refuses, so trailing
// bytes and second members are compared in the desktop tests and the tool's own tests.
describe("the page and the packing tool accept the same plaintexts", () => {
  const bom = [0xef, 0xbb, 0xbf];
  it.each([
    ["JSON behind a byte-order mark", [...bom, ...utf8("[1]")], true],
    ["a lone surrogate escape", utf8('"\\ud800"'), true],
    ["invalid UTF-8", [0x22, 0xff, 0x22], false],
    ["NaN", utf8("NaN"), false],
    ["a trailing comma", utf8("[1,]"), false],
    ["two byte-order marks", [...bom, ...bom, ...utf8("[1]")], false],
  ])("%s", async (_name, plaintext, accepted) => {
    const { decodeDataFile } = await freshLoader();
    const file = await seal(await gzip(new Uint8Array(plaintext)));
    const pageAccepts = await decodeDataFile(file).then(
      () => true,
      () => false,
    );
    const path = join(mkdtempSync(join(tmpdir(), "orvanta-kzv-")), "case.kzv");
    writeFileSync(path, file);
    let toolAccepts = true;
    try {
      execFileSync(kzvTool, ["verify", path], { env: { ...process.env, ORVANTA_DATA_FILE_KEY: keyHex }, stdio: "pipe" });
    } catch {
      toolAccepts = false;
    }
    expect([pageAccepts, toolAccepts]).toEqual([accepted, accepted]);
  });
});

describe("loadDataFile", () => {
  it("names the path and status when the server answers with an error", async () => {
    const { loadDataFile } = await freshLoader();
    vi.spyOn(globalThis, "fetch").mockResolvedValue(new Response("missing", { status: 404 }));
    await expect(loadDataFile("/quran/surah-115.kzv")).rejects.toThrow("Gagal memuat /quran/surah-115.kzv (HTTP 404)");
  });

  it("names the file when it does not decrypt", async () => {
    const { loadDataFile } = await freshLoader();
    const file = await seal(await gzip(utf8("[1]")));
    file[file.length - 1] ^= 0x80;
    vi.spyOn(globalThis, "fetch").mockResolvedValue(new Response(new Blob([new Uint8Array(file)])));
    await expect(loadDataFile("/quran/surah-002.kzv")).rejects.toThrow(
      "File .kzv /quran/surah-002.kzv rusak atau dikemas dengan kunci lain (dekripsi gagal).",
    );
  });

  it("decodes what the server answers", async () => {
    const { loadDataFile } = await freshLoader();
    const file = await seal(await gzip(utf8('{"ok":true}')));
    vi.spyOn(globalThis, "fetch").mockResolvedValue(new Response(new Blob([new Uint8Array(file)])));
    await expect(loadDataFile("/quran/surahs-index.kzv")).resolves.toEqual({ ok: true });
  });
});
