import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { quranDataDir } from "../dataDir";
import { readQuranWords } from "../quranWords";
import { readTreebank } from "../treebank";
import type { StateFinding } from "./caseReview";
import { auditData, type DataAudit } from "./dataAudit";
import { cachedCorpusRead, corpusReadKey } from "./corpusReadCache";
import { surahFileName, writeDataFiles, type DataDocument, type WrittenFile } from "./dataFiles";
import { buildQuranDocuments, type QuranDocuments } from "./surahDocuments";
import { readTreebankAyahs } from "./treebankReading";
import { buildSurahRelations } from "./surahRelations";
import { readQuranJson } from "./translations";

/** How long each step took, in milliseconds. */
export interface BuildTimings {
  readonly read: number;
  readonly analyse: number;
  readonly relations: number;
  readonly write: number;
  readonly total: number;
  /** The corpus came from the copy the last build kept. */
  readonly corpusFromCache: boolean;
}

export interface QuranDataBuildResult {
  readonly timings: BuildTimings;
  readonly files: readonly WrittenFile[];
  /** What the analysis measured and changed. */
  readonly analysis: QuranDocuments["analysis"];
  /** The list of state changes and doubtful states, for a person to check. */
  readonly reviewFile: string;
  /** What the data holds of each kind a teacher checks first. */
  readonly audit: DataAudit;
}

/** The read corpus kept for the next build, beside the data files. */
export const corpusCacheFileName = "corpus-read.v8";

/** The file of state findings a person should check, beside the data files. */
export const stateReviewFileName = "state-review.tsv";

function reviewText(findings: readonly StateFinding[]): string {
  const rows = findings.map((f) => [f.location, f.text, f.stored, f.state, f.changed ? "diubah" : "periksa", f.reason].join("\t"));
  return ["lokasi\tkata\tkeadaan korpus\tkeadaan dipakai\ttindakan\talasan", ...rows].join("\n") + "\n";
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
  const corpusDir = quranDataDir();
  mkdirSync(outDir, { recursive: true });
  const corpus = cachedCorpusRead(join(outDir, corpusCacheFileName), corpusReadKey(corpusDir), () => {
    const words = readQuranWords(corpusDir);
    return { ayahs: words, treebank: readTreebankAyahs(readTreebank(corpusDir), words) };
  });
  const { ayahs, treebank } = corpus.value;
  const read = lap();
  const { index, surahs, search, analysis } = buildQuranDocuments(ayahs, quranJson, treebank);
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
  mkdirSync(outDir, { recursive: true });
  const reviewFile = join(outDir, stateReviewFileName);
  writeFileSync(reviewFile, reviewText(analysis.stateFindings));
  const write = lap();
  return {
    timings: { read, analyse, relations: relationsTime, write, total: performance.now() - started, corpusFromCache: corpus.fromCache },
    files,
    analysis,
    reviewFile,
    audit: auditData(surahs.flatMap((file) => file.ayahs), ayahs, analysis.glossAudit),
  };
}
