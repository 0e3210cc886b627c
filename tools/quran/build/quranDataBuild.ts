import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { corpusParts, decodeCorpusPart, encodeCorpusPart, type CorpusPart, type CorpusParts } from "../corpusParts";
import { quranDataDir } from "../dataDir";
import { readQuranWords } from "../quranWords";
import { startSurahPartThread } from "../surahPartThread";
import { readTreebank } from "../treebank";
import type { StateFinding } from "./caseReview";
import { auditData, sumAudits, type DataAudit } from "./dataAudit";
import { corpusReadKey, keepCorpusRead, keptCorpusRead } from "./corpusReadCache";
import { openDataFiles, surahFileName, type DataFileWriter, type WrittenFile } from "./dataFiles";
import { reviseMoods } from "./moodReadings";
import { quranWordFacts } from "./quranAnalysis";
import { buildSurahPart, checkCorpusOutline, joinSurahParts, surahCounts, wordTextIn, type QuranDocuments } from "./surahDocuments";
import { readTreebankAyahs } from "./treebankReading";
import { surahRelationInput, surahRelationsOf } from "./surahRelations";
import { readQuranJson } from "./translations";
import { diptoteEvidence, diptoteLexicon } from "./wordCategory";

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

/**
 * Builds the 117 Quran data files into `<outDir>/json` and `<outDir>/quran`. A second thread
 * builds the second part of the surahs while this one builds the first, keeps the corpus for the
 * next build and writes its own surahs' files; the steps' times are this thread's.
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
    const kept = keptCorpusRead<CorpusParts>(cacheFile, cacheKey);
    let first: CorpusPart;
    let encoded: CorpusParts;
    if (kept !== undefined) {
      encoded = kept;
      thread.start(kept.parts[1], quranJson);
      first = decodeCorpusPart(kept.parts[0]);
    } else {
      const words = readQuranWords(corpusDir);
      const { outline, parts } = corpusParts(words, readTreebankAyahs(readTreebank(corpusDir), words));
      const second = encodeCorpusPart(parts[1]);
      thread.start(second, quranJson);
      first = parts[0];
      encoded = { outline, parts: [second] };
    }
    checkCorpusOutline(encoded.outline, quranJson);
    const read = lap();

    const ayahs = reviseMoods(first.ayahs);
    const facts = quranWordFacts(ayahs);
    const evidence = diptoteEvidence(facts.flat());
    thread.sendEvidence(evidence);
    const diptotes = diptoteLexicon([evidence, await thread.evidence()]);
    const ownText = wordTextIn(ayahs);
    const wordText = (location: string) => ownText(location) ?? first.outsideWords.get(location);
    const ours = buildSurahPart({ ayahs, quranJson, treebank: first.treebank, diptotes, facts, wordText });
    // While the other thread still works.
    if (kept === undefined) keepCorpusRead<CorpusParts>(cacheFile, cacheKey, { outline: encoded.outline, parts: [encodeCorpusPart(first), encoded.parts[0]] });
    writer = openDataFiles(outDir, kzvTool);
    for (const file of ours.surahs) writer.write({ name: surahFileName(file.surahNumber), content: file });
    const ourAudit = auditData(ours.surahs.flatMap((file) => file.ayahs), first.ayahs, ours.analysis.glossAudit);
    const ourRelationInputs = ours.surahs.map(surahRelationInput);
    const theirs = await thread.built();
    const { index, search, analysis } = joinSurahParts(quranJson, [{ ...ours, counts: surahCounts(ours.surahs) }, theirs]);
    const analyse = lap();
    // Handed to the packer first, so the kzv tool packs them on the other core while the relations are worked out.
    for (const file of theirs.files) writer.writeEncoded(surahFileName(file.surahNumber), file.bytes);
    const handedOver = lap();
    const relations = surahRelationsOf(index, [...ourRelationInputs, ...theirs.relationInputs]);
    const relationsTime = lap();

    writer.write({ name: "surahs-index", content: index });
    writer.write({ name: "verses-search", content: search });
    writer.write({ name: "surah-relations", content: relations });
    const reviewFile = join(outDir, stateReviewFileName);
    writeFileSync(reviewFile, reviewText(analysis.stateFindings));
    const files = writer.finish();
    writer = undefined;
    const write = handedOver + lap();
    return {
      timings: { read, analyse, relations: relationsTime, write, total: performance.now() - started, corpusFromCache: kept !== undefined },
      files,
      analysis,
      reviewFile,
      audit: sumAudits([ourAudit, theirs.audit], analysis.glossAudit),
    };
  } finally {
    writer?.abort();
    thread.stop();
  }
}
