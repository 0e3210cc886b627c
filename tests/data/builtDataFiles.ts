// The Quran data files as the build wrote them, for the whole-Quran tests. ORVANTA_QURAN_FILES
// chooses their folder (default build/quran-data/quran).
import { existsSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { decodeDataFile } from "../../frontend/frame/dataFile";
import type { SurahFile } from "../../frontend/quran/types";
import { surahFileName } from "../../tools/quran/analysis/dataFiles";
import { quranDataDir } from "../../tools/quran/dataDir";
import { readQuranWords, type QuranWordAyah } from "../../tools/quran/quranWords";

const repoRoot = fileURLToPath(new URL("../..", import.meta.url));

export const builtFilesDir = process.env.ORVANTA_QURAN_FILES
  ? resolve(process.env.ORVANTA_QURAN_FILES)
  : join(repoRoot, "build", "quran-data", "quran");

/** One built data file by its name without extension ("surah-002", "surahs-index"), decoded. */
export async function readBuiltDataFile<T>(name: string): Promise<T> {
  const path = join(builtFilesDir, `${name}.kzv`);
  if (!existsSync(path)) {
    throw new Error(
      `${path} not found: build the Quran data files first ` +
        `(npx tsx tools/quran/buildQuranData.ts --out build/quran-data --kzv build/kzv), ` +
        `or point ORVANTA_QURAN_FILES at their folder`,
    );
  }
  return (await decodeDataFile(readFileSync(path))) as T;
}

/** One built surah file, 1 … 114. */
export function readBuiltSurah(surah: number): Promise<SurahFile> {
  return readBuiltDataFile<SurahFile>(surahFileName(surah));
}

/**
 * Every built ayah in order, each beside the corpus's own ayah it was built from (its words and
 * their segments), for checks that hold the build against the corpus's tags.
 */
export async function forEachBuiltAyah(visit: (ayah: SurahFile["ayahs"][number], source: QuranWordAyah) => void): Promise<void> {
  const corpus = readQuranWords(quranDataDir());
  let k = 0;
  for (let surah = 1; surah <= 114; surah++) {
    for (const ayah of (await readBuiltSurah(surah)).ayahs) visit(ayah, corpus[k++]);
  }
}
