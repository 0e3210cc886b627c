import { existsSync, mkdirSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { MessageChannel, receiveMessageOnPort, Worker } from "node:worker_threads";
import { dataFileJsonPieces } from "../../../frontend/frame/dataFileJson";
import { dataFileKeyHex } from "../../build-settings";

/** One data file: its name without extension and its JSON document. */
export interface DataDocument {
  readonly name: string;
  readonly content: unknown;
}

/** Sizes of one written file: its JSON text and its packed container. */
export interface WrittenFile {
  readonly name: string;
  readonly jsonBytes: number;
  readonly kzvBytes: number;
}

/** The file name of a surah's data file: "surah-001" … "surah-114". */
export function surahFileName(surah: number): string {
  return `surah-${String(surah).padStart(3, "0")}`;
}

function emptyFolder(dir: string, extension: string): void {
  mkdirSync(dir, { recursive: true });
  for (const name of readdirSync(dir)) if (name.endsWith(extension)) rmSync(join(dir, name));
}

// Runs beside the build's own thread and hands each JSON file, as soon as it is written, to the
// kzv tool, whose threads pack it while the next document is still being serialised. It reports
// through `reply` and wakes the build's thread, which waits without an event loop of its own.
const packerSource = `
const { parentPort, workerData } = require("node:worker_threads");
const { spawn } = require("node:child_process");
const { kzvTool, key, reply, done } = workerData;
let failure = null;
let stderr = "";
let finished = false;
const finish = (status) => {
  if (finished) return;
  finished = true;
  reply.postMessage({ status, failure: failure ?? stderr.trim() });
  Atomics.store(done, 0, 1);
  Atomics.notify(done, 0);
  parentPort.close();
};
const kzv = spawn(kzvTool, ["pack", "-"], {
  env: { ...process.env, ORVANTA_DATA_FILE_KEY: key },
  stdio: ["pipe", "ignore", "pipe"],
});
kzv.stderr.setEncoding("utf8").on("data", (text) => (stderr += text));
kzv.stdin.on("error", () => undefined); // a kzv that stopped early reports through its status
kzv.on("error", (error) => { failure = "kzv pack could not run: " + error.message; finish(-1); });
kzv.on("close", (status) => finish(status));
parentPort.on("message", (pair) => {
  if (pair === null) kzv.stdin.end();
  else kzv.stdin.write(pair.join("\\t") + "\\n");
});
`;

interface PackerReport {
  readonly status: number | null;
  readonly failure: string;
}

/** Longest the build waits for the kzv tool before it gives up. */
const packTimeoutMs = 10 * 60 * 1000;

/**
 * Writes every document to `<out>/json/<name>.json` and packs them all with the kzv tool to
 * `<out>/quran/<name>.kzv` (each file with its own IV); the packing overlaps the writing.
 */
export function writeDataFiles(outDir: string, kzvTool: string, documents: readonly DataDocument[]): WrittenFile[] {
  if (!existsSync(kzvTool) || !statSync(kzvTool).isFile()) {
    throw new Error(`kzv tool not found: ${kzvTool} (build it with "cmake --build build --target kzv")`);
  }
  const jsonDir = join(outDir, "json");
  const kzvDir = join(outDir, "quran");
  emptyFolder(jsonDir, ".json");
  emptyFolder(kzvDir, ".kzv");

  const done = new Int32Array(new SharedArrayBuffer(4));
  const { port1: replies, port2: reply } = new MessageChannel();
  const packer = new Worker(packerSource, {
    eval: true,
    // Plain JavaScript: none of the loader hooks of the build's own thread to start up.
    execArgv: [],
    workerData: { kzvTool, key: dataFileKeyHex(), reply, done },
    transferList: [reply],
  });
  packer.unref();
  const jsonBytes = new Map<string, number>();
  try {
    for (const { name, content } of documents) {
      // Encoded a piece at a time: flattening the whole text of a large file first costs
      // several times what encoding it does.
      const bytes = Buffer.concat(dataFileJsonPieces(content).map((piece) => Buffer.from(piece)));
      const jsonPath = join(jsonDir, `${name}.json`);
      writeFileSync(jsonPath, bytes);
      jsonBytes.set(name, bytes.length);
      packer.postMessage([jsonPath, join(kzvDir, `${name}.kzv`)]);
    }
  } catch (error) {
    void packer.terminate();
    throw error;
  }
  packer.postMessage(null);
  const waited = Atomics.wait(done, 0, 0, packTimeoutMs);
  const report = receiveMessageOnPort(replies)?.message as PackerReport | undefined;
  replies.close();
  if (waited === "timed-out" || report === undefined) {
    void packer.terminate();
    throw new Error(`kzv pack did not finish within ${packTimeoutMs / 60000} minutes`);
  }
  if (report.status !== 0) throw new Error(`kzv pack failed (status ${report.status}): ${report.failure}`);
  return documents.map(({ name }) => ({
    name,
    jsonBytes: jsonBytes.get(name)!,
    kzvBytes: statSync(join(kzvDir, `${name}.kzv`)).size,
  }));
}
