// Compares the word data of two builds of the Quran data files, field by field:
//   npx tsx tools/quran/compareWordData.ts <before> <after> [--out <file>] [--field <name>]... [--top <n>]
// <before> and <after> are each a build folder (build/), its quran-data/, or the folder of the
// .kzv files. Prints how many values moved per field, per field and word kind, and the commonest
// moves; writes every moved value (surah:ayah:word, before → after) to --out.
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import type { SurahFile } from "../../frontend/quran/types";
import { dataFileKeyHex } from "../build-settings";
import { surahFileName } from "./analysis/dataFiles";
import { comparedFields, compareWordData, countMoved, movedTable, type ComparedField } from "./analysis/wordDataComparison";

const usage =
  "usage: compareWordData.ts <before> <after> [--out <file>] [--field <name>]... [--top <n>]\n" +
  `  fields: ${comparedFields.join(", ")}`;

function kzvFolder(given: string): string {
  const candidates = [given, join(given, "quran"), join(given, "quran-data", "quran")].map((p) => resolve(p));
  const found = candidates.find((dir) => existsSync(join(dir, `${surahFileName(1)}.kzv`)));
  if (!found) throw new Error(`no surah files under ${given} (looked for ${surahFileName(1)}.kzv in ${candidates.join(", ")})`);
  return found;
}

async function readSurahs(dir: string): Promise<SurahFile[]> {
  // The page's loader takes its key from what the page build defines in its place.
  (globalThis as Record<string, unknown>).__ORVANTA_DATA_FILE_KEY__ = dataFileKeyHex();
  const { decodeDataFile } = await import("../../frontend/frame/dataFile");
  const files: SurahFile[] = [];
  for (let surah = 1; surah <= 114; surah += 1) {
    const path = join(dir, `${surahFileName(surah)}.kzv`);
    files.push((await decodeDataFile(readFileSync(path), path)) as SurahFile);
  }
  return files;
}

function parseArgs(args: readonly string[]) {
  const positional: string[] = [];
  const fields: ComparedField[] = [];
  let out = "moved-words.tsv";
  let top = 15;
  for (let i = 0; i < args.length; i += 1) {
    const arg = args[i];
    const value = () => {
      const next = args[++i];
      if (next === undefined) throw new Error(`missing value after ${arg}\n${usage}`);
      return next;
    };
    if (arg === "--out") out = value();
    else if (arg === "--top") top = Number(value());
    else if (arg === "--field") {
      const field = value();
      if (!comparedFields.includes(field as ComparedField)) throw new Error(`unknown field ${field}\n${usage}`);
      fields.push(field as ComparedField);
    } else if (arg.startsWith("--")) throw new Error(`unknown option ${arg}\n${usage}`);
    else positional.push(arg);
  }
  if (positional.length !== 2 || !Number.isInteger(top) || top < 0) throw new Error(usage);
  return { before: positional[0], after: positional[1], out: resolve(out), fields, top };
}

async function main(): Promise<void> {
  const { before, after, out, fields, top } = parseArgs(process.argv.slice(2));
  const [old, now] = await Promise.all([readSurahs(kzvFolder(before)), readSurahs(kzvFolder(after))]);
  const comparison = compareWordData(old, now);
  const moved = fields.length ? comparison.moved.filter((m) => fields.includes(m.field)) : comparison.moved;
  const lines = [`${comparison.words} words in ${comparison.ayahs} ayahs compared; ${moved.length} values moved`];
  if (comparison.unmatched.length) lines.push(`ayahs not compared (missing or of another length): ${comparison.unmatched.join(" ")}`);
  const words = new Set(moved.filter((m) => m.field !== "summary").map((m) => m.ref)).size;
  lines.push(`words with a moved field: ${words}`, "", "per field:");
  for (const [field, n] of countMoved(moved, (m) => m.field)) lines.push(`  ${field.padEnd(9)} ${n}`);
  lines.push("", "per field and word kind:");
  for (const [key, n] of countMoved(moved, (m) => `${m.field}\t${m.kind}`)) lines.push(`  ${key.replace("\t", " / ").padEnd(40)} ${n}`);
  if (top > 0) {
    for (const field of comparedFields.filter((f) => f !== "summary" && moved.some((m) => m.field === f))) {
      lines.push("", `commonest moves of ${field}:`);
      const moves = countMoved(
        moved.filter((m) => m.field === field),
        (m) => `${m.before} → ${m.after}`,
      );
      for (const [move, n] of moves.slice(0, top)) lines.push(`  ${String(n).padStart(5)}  ${move}`);
    }
  }
  writeFileSync(out, movedTable(moved));
  lines.push("", `moved values listed in ${out}`);
  console.log(lines.join("\n"));
}

main().catch((error: unknown) => {
  console.error(`compareWordData: ${error instanceof Error ? error.message : String(error)}`);
  process.exit(1);
});
