// The read corpus kept between data builds: used only for the same corpus, rebuilt otherwise.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { cachedCorpusRead, corpusReadKey } from "../../tools/quran/analysis/corpusReadCache";

describe("the kept corpus", () => {
  const dir = mkdtempSync(join(tmpdir(), "orvanta-corpus-cache-"));
  afterAll(() => rmSync(dir, { recursive: true, force: true }));
  const corpus = join(dir, "corpus");
  const cacheFile = join(dir, "corpus-read.v8");
  mkdirSync(join(corpus, "tf"), { recursive: true });
  writeFileSync(join(corpus, "tf", "lemma.tf"), "@node\n\n1\tqAla\n");
  writeFileSync(join(corpus, "syntax.txt"), "(1:1:1) ...\n");

  it("changes its key with any corpus file's content or name", () => {
    const first = corpusReadKey(corpus);
    expect(corpusReadKey(corpus)).toBe(first);
    writeFileSync(join(corpus, "tf", "lemma.tf"), "@node\n\n1\tqaAla\n");
    const edited = corpusReadKey(corpus);
    expect(edited).not.toBe(first);
    writeFileSync(join(corpus, "tf", "root.tf"), "@node\n\n1\tqwl\n");
    expect(corpusReadKey(corpus)).not.toBe(edited);
  });

  it("reads once, then hands back the same value for the same key, and reads again for another", () => {
    const value = { ayahs: [{ surah: 1, ayah: 1, words: [{ text: "بِسْمِ" }] }], treebank: new Map([["1:1", [{ role: "jar" }]]]) };
    let reads = 0;
    const read = () => {
      reads += 1;
      return value;
    };
    expect(cachedCorpusRead(cacheFile, "key-1", read)).toEqual({ value, fromCache: false });
    expect(cachedCorpusRead(cacheFile, "key-1", read)).toEqual({ value, fromCache: true });
    expect(reads).toBe(1);
    expect(cachedCorpusRead(cacheFile, "key-2", read).fromCache).toBe(false);
    expect(reads).toBe(2);
  });

  it("reads afresh over a damaged copy and keeps the new one", () => {
    writeFileSync(cacheFile, "not a serialised value");
    expect(cachedCorpusRead(cacheFile, "key-3", () => [1, 2, 3])).toEqual({ value: [1, 2, 3], fromCache: false });
    expect(cachedCorpusRead(cacheFile, "key-3", () => [])).toEqual({ value: [1, 2, 3], fromCache: true });
  });
});
