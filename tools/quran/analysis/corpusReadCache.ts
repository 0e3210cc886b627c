// The corpus as the read step makes it, kept between builds: parsing its feature files and the
// treebank is a third of a build, and a build mostly follows a change to the rules, not to the
// corpus. The copy is used only when the corpus files, the code that reads them and Node's own
// version are all the same as when it was written.
import { createHash } from "node:crypto";
import { existsSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { deserialize, serialize } from "node:v8";

/** The modules whose code decides what the read step makes of the corpus files. */
const readerModules = [
  "../quranWords.ts",
  "../corpusWalk.ts",
  "../textFabric.ts",
  "../dataDir.ts",
  "../treebank.ts",
  "./treebankReading.ts",
  "./corpusReadCache.ts",
].map((path) => fileURLToPath(new URL(path, import.meta.url)));

function filesUnder(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true })
    .flatMap((entry) => (entry.isDirectory() ? filesUnder(join(dir, entry.name)) : [join(dir, entry.name)]))
    .sort();
}

/** A digest of every file under `corpusDir` (names and contents), the reader modules and Node's version. */
export function corpusReadKey(corpusDir: string): string {
  const hash = createHash("sha256").update(`${process.version}\0`);
  for (const file of [...readerModules, ...filesUnder(corpusDir)]) {
    const content = readFileSync(file);
    hash.update(`${file.startsWith(corpusDir) ? file.slice(corpusDir.length) : file}\0${content.length}\0`).update(content);
  }
  return hash.digest("hex");
}

interface CacheFile<T> {
  readonly key: string;
  readonly value: T;
}

/**
 * `read()`'s result, from `cacheFile` when that was written for `key`, else read and written
 * there for the next build. A copy that cannot be read is read again; one that cannot be
 * written only costs the next build its time.
 */
export function cachedCorpusRead<T>(cacheFile: string, key: string, read: () => T): { readonly value: T; readonly fromCache: boolean } {
  if (existsSync(cacheFile)) {
    try {
      const cached = deserialize(readFileSync(cacheFile)) as CacheFile<T>;
      if (cached.key === key) return { value: cached.value, fromCache: true };
    } catch {
      // damaged or from another format: read afresh below
    }
  }
  const value = read();
  const partial = `${cacheFile}.${process.pid}.partial`;
  try {
    writeFileSync(partial, serialize({ key, value } satisfies CacheFile<T>));
    renameSync(partial, cacheFile);
  } catch {
    rmSync(partial, { force: true });
  }
  return { value, fromCache: false };
}
