import { quranDataDir } from "../dataDir";
import { readQuranWords } from "../quranWords";
import { surahFileName, writeDataFiles, type DataDocument, type WrittenFile } from "./dataFiles";
import { buildQuranDocuments } from "./surahDocuments";
import { buildSurahRelations } from "./surahRelations";
import { readQuranJson } from "./translations";

/** How long each step took, in milliseconds. */
export interface BuildTimings {
  readonly read: number;
  readonly analyse: number;
  readonly relations: number;
  readonly write: number;
  readonly total: number;
}

export interface QuranDataBuildResult {
  readonly timings: BuildTimings;
  readonly files: readonly WrittenFile[];
}

/** Builds the 117 Quran data files into `<outDir>/json` and `<outDir>/quran`. */
export function buildQuranDataFiles(outDir: string, kzvTool: string): QuranDataBuildResult {
  const started = performance.now();
  let mark = started;
  const lap = () => {
    const now = performance.now();
    const spent = now - mark;
    mark = now;
    return spent;
  };

  const quranJson = readQuranJson();
  const ayahs = readQuranWords(quranDataDir());
  const read = lap();
  const { index, surahs, search } = buildQuranDocuments(ayahs, quranJson);
  const analyse = lap();
  const relations = buildSurahRelations(index, surahs);
  const relationsTime = lap();

  const documents: DataDocument[] = [
    { name: "surahs-index", content: index },
    { name: "verses-search", content: search },
    { name: "surah-relations", content: relations },
    ...surahs.map((file) => ({ name: surahFileName(file.surahNumber), content: file })),
  ];
  const files = writeDataFiles(outDir, kzvTool, documents);
  const write = lap();
  return {
    timings: { read, analyse, relations: relationsTime, write, total: performance.now() - started },
    files,
  };
}
