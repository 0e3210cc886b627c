// Compares the data files of two Quran data builds by what they hold, not by their bytes on
// disk: each .kzv file carries its own random IV, so two builds of the same data never match
// byte for byte. Every packed file is decrypted and its JSON compared, with the review file.
// npx tsx tools/quran/compareDataBuilds.ts <out dir A> <out dir B> --kzv <path of the kzv tool>
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { dataFileKeyHex } from "../build-settings";

function unpacked(kzvTool: string, file: string): Buffer {
  return execFileSync(kzvTool, ["unpack", file], {
    env: { ...process.env, ORVANTA_DATA_FILE_KEY: dataFileKeyHex() },
    maxBuffer: 1 << 30,
  });
}

function firstDifference(a: Buffer, b: Buffer): number {
  const n = Math.min(a.length, b.length);
  for (let i = 0; i < n; i++) if (a[i] !== b[i]) return i;
  return n;
}

function compare(dirA: string, dirB: string, kzvTool: string): string[] {
  const faults: string[] = [];
  const packedA = readdirSync(join(dirA, "quran")).filter((n) => n.endsWith(".kzv")).sort();
  const packedB = readdirSync(join(dirB, "quran")).filter((n) => n.endsWith(".kzv")).sort();
  if (packedA.join() !== packedB.join()) faults.push(`different file lists: ${packedA.length} against ${packedB.length} files`);
  for (const name of packedA.filter((n) => packedB.includes(n))) {
    const a = unpacked(kzvTool, join(dirA, "quran", name));
    const b = unpacked(kzvTool, join(dirB, "quran", name));
    if (!a.equals(b)) {
      const at = firstDifference(a, b);
      faults.push(`${name}: differs at byte ${at}: …${a.subarray(at, at + 60).toString()}… against …${b.subarray(at, at + 60).toString()}…`);
    }
    const json = join(dirA, "json", name.replace(/\.kzv$/, ".json"));
    if (existsSync(json) && !readFileSync(json).equals(a)) faults.push(`${name}: its JSON file is not what it packs`);
  }
  for (const name of ["state-review.tsv"]) {
    if (!readFileSync(join(dirA, name)).equals(readFileSync(join(dirB, name)))) faults.push(`${name} differs`);
  }
  return faults;
}

const args = process.argv.slice(2);
const kzvAt = args.indexOf("--kzv");
if (kzvAt < 0 || args.length !== 4) {
  console.error("usage: compareDataBuilds.ts <out dir A> <out dir B> --kzv <path of the kzv tool>");
  process.exit(2);
}
const kzvTool = resolve(args[kzvAt + 1]);
const [dirA, dirB] = args.filter((_, i) => i !== kzvAt && i !== kzvAt + 1).map((d) => resolve(d));
const faults = compare(dirA, dirB, kzvTool);
if (faults.length > 0) {
  console.error(faults.join("\n"));
  process.exit(1);
}
console.log(`same data: ${readdirSync(join(dirA, "quran")).filter((n) => n.endsWith(".kzv")).length} files and the review file`);
