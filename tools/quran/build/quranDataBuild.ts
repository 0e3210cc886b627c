import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { quranDataDir } from "../dataDir";
import { readQuranWords, type QuranWordAyah } from "../quranWords";
import { readTreebank } from "../treebank";
import type { StateFinding } from "./caseReview";
import { auditData, type DataAudit } from "./dataAudit";
import { corpusReadKey, keepCorpusRead, keptCorpusRead } from "./corpusReadCache";
import { openDataFiles, surahFileName, type DataFileWriter, type WrittenFile } from "./dataFiles";
import { quranDiptotes, quranWordFacts } from "./quranAnalysis";
import { buildSurahPart, checkWordGlossOverrides, joinSurahParts, revisedAyahs, wordTextIn, type QuranDocuments } from "./surahDocuments";
import { readTreebankAyahs, type TreebankAyah, type TreebankHead } from "./treebankReading";
import { startSurahPartThread } from "../surahPartThread";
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

/** The corpus as the read step makes it: the ayahs' words and the treebank's reading. */
interface CorpusRead {
  readonly ayahs: QuranWordAyah[];
  readonly treebank: Map<string, TreebankAyah>;
}

/** The share of the words the build's own thread analyses; the surah thread takes the rest. */
const ownShare = 0.5;

/** The first ayah of the surah thread's part: whole surahs, about `ownShare` of the words before it. */
function splitAt(ayahs: readonly QuranWordAyah[]): number {
  const total = ayahs.reduce((n, a) => n + a.words.length, 0);
  let words = 0;
  for (let k = 0; k < ayahs.length; k++) {
    if (ayahs[k].ayah === 1 && words >= ownShare * total) return k;
    words += ayahs[k].words.length;
  }
  return ayahs.length;
}

function surahOf(key: string): number {
  return Number(key.slice(0, key.indexOf(":")));
}

/** The texts of the words outside `fromSurah`… that the treebank's readings of those surahs point at. */
function outsideWords(treebank: ReadonlyMap<string, TreebankAyah>, fromSurah: number, wordText: (location: string) => string | undefined): Map<string, string> {
  const words = new Map<string, string>();
  const note = (head: TreebankHead | undefined) => {
    if (head?.kind !== "outside") return;
    const text = wordText(head.location);
    if (text !== undefined) words.set(head.location, text);
  };
  for (const [key, reading] of treebank) {
    if (surahOf(key) < fromSurah) continue;
    for (const word of reading) {
      if (word === undefined) continue;
      note(word.own?.head);
      note(word.phrase?.head);
      note(word.governor);
      for (const heads of word.dependents.values()) heads.forEach(note);
    }
  }
  return words;
}

/**
 * Builds the 117 Quran data files into `<outDir>/json` and `<outDir>/quran`. A second thread
 * builds the later surahs while this one builds the first, then keeps the corpus for the next
 * build and writes its own surahs' files.
 */
export async function buildQuranDataFiles(outDir: string, kzvTool: string): Promise<QuranDataBuildResult> {
  const started = performance.now();
  let mark = started;
  const lap = () => {
    const now = performance.now();
    const spent = now - mark;
    mark = now;
    return spent;
  };

  const thread = startSurahPartThread();
  let writer: DataFileWriter | undefined;
  try {
    const quranJson = readQuranJson();
    const corpusDir = quranDataDir();
    mkdirSync(outDir, { recursive: true });
    const cacheFile = join(outDir, corpusCacheFileName);
    const cacheKey = corpusReadKey(corpusDir);
    const kept = keptCorpusRead<CorpusRead>(cacheFile, cacheKey);
    const corpus: CorpusRead = kept ?? (() => {
      const words = readQuranWords(corpusDir);
      return { ayahs: words, treebank: readTreebankAyahs(readTreebank(corpusDir), words) };
    })();
    const read = lap();

    const ayahs = revisedAyahs(corpus.ayahs, quranJson);
    checkWordGlossOverrides(ayahs);
    const facts = quranWordFacts(ayahs);
    const diptotes = quranDiptotes(facts);
    const wordText = wordTextIn(ayahs);
    const split = splitAt(ayahs);
    const firstTheirs = ayahs[split]?.surah ?? Infinity;
    const theirs = thread.build({
      ayahs: ayahs.slice(split),
      quranJson: quranJson.filter((s) => s.id >= firstTheirs),
      treebank: new Map([...corpus.treebank].filter(([key]) => surahOf(key) >= firstTheirs)),
      diptotes,
      outsideWords: outsideWords(corpus.treebank, firstTheirs, wordText),
    });
    const ours = buildSurahPart({ ayahs: ayahs.slice(0, split), quranJson, treebank: corpus.treebank, diptotes, facts: facts.slice(0, split), wordText });
    // While the other thread still works.
    if (kept === undefined) keepCorpusRead(cacheFile, cacheKey, corpus);
    writer = openDataFiles(outDir, kzvTool);
    for (const file of ours.surahs) writer.write({ name: surahFileName(file.surahNumber), content: file });
    const theirPart = await theirs;
    const { index, surahs, search, analysis } = joinSurahParts(quranJson, [ours, theirPart]);
    const analyse = lap();
    const relations = buildSurahRelations(index, surahs);
    const relationsTime = lap();

    for (const file of surahs) if (file.surahNumber >= firstTheirs) writer.write({ name: surahFileName(file.surahNumber), content: file });
    writer.write({ name: "surahs-index", content: index });
    writer.write({ name: "verses-search", content: search });
    writer.write({ name: "surah-relations", content: relations });
    const reviewFile = join(outDir, stateReviewFileName);
    writeFileSync(reviewFile, reviewText(analysis.stateFindings));
    const files = writer.finish();
    writer = undefined;
    const write = lap();
    return {
      timings: { read, analyse, relations: relationsTime, write, total: performance.now() - started, corpusFromCache: kept !== undefined },
      files,
      analysis,
      reviewFile,
      audit: auditData(surahs.flatMap((file) => file.ayahs), corpus.ayahs, analysis.glossAudit),
    };
  } finally {
    writer?.abort();
    thread.stop();
  }
}
