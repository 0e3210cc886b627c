import { spawnSync } from "node:child_process";
import { existsSync, mkdirSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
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

/**
 * Writes every document to `<out>/json/<name>.json` and packs them all, in one run of the kzv
 * tool, to `<out>/quran/<name>.kzv`; the tool gives each file its own IV.
 */
export function writeDataFiles(outDir: string, kzvTool: string, documents: readonly DataDocument[]): WrittenFile[] {
  if (!existsSync(kzvTool) || !statSync(kzvTool).isFile()) {
    throw new Error(`kzv tool not found: ${kzvTool} (build it with "cmake --build build --target kzv")`);
  }
  const jsonDir = join(outDir, "json");
  const kzvDir = join(outDir, "quran");
  emptyFolder(jsonDir, ".json");
  emptyFolder(kzvDir, ".kzv");
  const pairs: string[] = [];
  const jsonBytes = new Map<string, number>();
  for (const { name, content } of documents) {
    const text = JSON.stringify(content);
    const jsonPath = join(jsonDir, `${name}.json`);
    writeFileSync(jsonPath, text);
    jsonBytes.set(name, Buffer.byteLength(text));
    pairs.push(jsonPath, join(kzvDir, `${name}.kzv`));
  }
  const run = spawnSync(kzvTool, ["pack", ...pairs], {
    env: { ...process.env, ORVANTA_DATA_FILE_KEY: dataFileKeyHex() },
    encoding: "utf8",
  });
  if (run.error) throw new Error(`kzv pack could not run: ${run.error.message}`);
  if (run.status !== 0) throw new Error(`kzv pack failed (status ${run.status}): ${run.stderr.trim()}`);
  return documents.map(({ name }) => ({
    name,
    jsonBytes: jsonBytes.get(name)!,
    kzvBytes: statSync(join(kzvDir, `${name}.kzv`)).size,
  }));
}
