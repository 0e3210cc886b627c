import { existsSync, statSync } from "node:fs";
import { resolve } from "node:path";
import { fileURLToPath } from "node:url";

/** Environment variable that points the tools at another copy of the Quran data. */
export const quranDataSetting = "ORVANTA_QURAN_DATA";

/** The default sits beside the repo, not inside it: the data is read in place, never copied. */
const defaultQuranDataDir = fileURLToPath(new URL("../../../shared/data/quran", import.meta.url));

/** The Quran data folder, from `ORVANTA_QURAN_DATA` when set, else the shared folder beside the repo. */
export function quranDataDir(): string {
  const fromSetting = process.env[quranDataSetting];
  const dir = fromSetting ? resolve(fromSetting) : defaultQuranDataDir;
  if (!existsSync(dir) || !statSync(dir).isDirectory()) {
    const origin = fromSetting
      ? `as set by ${quranDataSetting}`
      : `the default; set ${quranDataSetting} to use another folder`;
    throw new Error(`Quran data folder not found: ${dir} (${origin})`);
  }
  return dir;
}

/** Names the file and the setting, so a missing file points at how to fix it. */
export function missingQuranFileError(path: string): Error {
  return new Error(
    `Quran data file not found: ${path} (the data folder is chosen by ${quranDataSetting})`,
  );
}
