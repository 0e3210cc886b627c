// The data build's writer: JSON files written while the kzv tool packs them, read back by the
// page's own loader, and a failing tool's own words reaching the build.
import { chmodSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { decodeDataFile } from "../../frontend/frame/dataFile";
import { writeDataFiles } from "../../tools/quran/analysis/dataFiles";

const kzvTool = process.env.ORVANTA_KZV_TOOL ?? fileURLToPath(new URL("../../build/kzv", import.meta.url));

describe("writeDataFiles", () => {
  const out = mkdtempSync(join(tmpdir(), "orvanta-writer-"));
  afterAll(() => rmSync(out, { recursive: true, force: true }));

  it("packs every document so the page reads back what went in, large lists a line per element", async () => {
    const ayahs = Array.from({ length: 3000 }, (_, i) => ({ id: `q2-${i + 1}`, arabicText: "ٱلْحَمْدُ لِلَّهِ رَبِّ ٱلْعَٰلَمِينَ", n: i }));
    const documents = [
      { name: "surah-002", content: { surahNumber: 2, ayahs } },
      { name: "surahs-index", content: [{ surahNumber: 1, surahName: "Al-Fatihah" }] },
      { name: "empty", content: [] },
    ];
    const written = writeDataFiles(out, kzvTool, documents);
    expect(written.map((file) => file.name)).toEqual(["surah-002", "surahs-index", "empty"]);
    for (const { name, content } of documents) {
      const json = readFileSync(join(out, "json", `${name}.json`));
      expect(written.find((file) => file.name === name)?.jsonBytes).toBe(json.length);
      expect(await decodeDataFile(readFileSync(join(out, "quran", `${name}.kzv`)))).toEqual(content);
    }
    expect(readFileSync(join(out, "json", "surah-002.json"), "utf8").split("\n")).toHaveLength(ayahs.length + 2);
  });

  it("stops with the tool's own message when packing fails", () => {
    const failing = join(out, "failing-kzv");
    writeFileSync(failing, "#!/bin/sh\ncat >/dev/null\necho 'surah-002.json: not JSON' >&2\nexit 3\n");
    chmodSync(failing, 0o755);
    expect(() => writeDataFiles(out, failing, [{ name: "a", content: [1] }])).toThrow(
      "kzv pack failed (status 3): surah-002.json: not JSON",
    );
  });
});
