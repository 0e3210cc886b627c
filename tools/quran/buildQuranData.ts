// Builds the Quran data files: npx tsx tools/quran/buildQuranData.ts --out <dir> --kzv <kzv tool>
// The corpus folder is the build setting ORVANTA_QURAN_DATA; the key is ORVANTA_DATA_FILE_KEY.
import { resolve } from "node:path";
import { auditLine } from "./analysis/dataAudit";
import { buildQuranDataFiles } from "./analysis/quranDataBuild";

function option(args: readonly string[], name: string): string {
  const at = args.indexOf(name);
  const value = at >= 0 ? args[at + 1] : undefined;
  if (value === undefined || value.startsWith("--")) {
    throw new Error(`missing ${name} <path>\nusage: buildQuranData.ts --out <dir> --kzv <path of the kzv tool>`);
  }
  return value;
}

try {
  const args = process.argv.slice(2);
  const outDir = resolve(option(args, "--out"));
  const kzvTool = resolve(option(args, "--kzv"));
  const { timings, files, analysis, reviewFile, audit } = buildQuranDataFiles(outDir, kzvTool);
  const kzvBytes = files.reduce((sum, f) => sum + f.kzvBytes, 0);
  const { agreement, undetermined, stateFindings, glossesBySense, glossesByTranslation } = analysis;
  const percent = (part: number, whole: number) => `${((100 * part) / Math.max(1, whole)).toFixed(1)}%`;
  const changed = stateFindings.filter((f) => f.changed).length;
  console.log(
    `Quran data: ${files.length} files, ${(kzvBytes / 1e6).toFixed(1)} MB packed, in ${(timings.total / 1000).toFixed(1)} s ` +
      `(read ${(timings.read / 1000).toFixed(1)} s${timings.corpusFromCache ? " with the corpus kept from the last build" : ""}, analyse ${(timings.analyse / 1000).toFixed(1)} s, ` +
      `relations ${(timings.relations / 1000).toFixed(1)} s, write ${(timings.write / 1000).toFixed(1)} s) → ${outDir}\n` +
      `  role rules against the treebank: ${percent(agreement.nounsAgreeing, agreement.nouns)} of ${agreement.nouns} nouns, ` +
      `${percent(agreement.wordsAgreeing, agreement.words)} of ${agreement.words} words; undetermined roles: ${undetermined}; ` +
      `states changed: ${changed}, to check: ${stateFindings.length - changed} (${reviewFile}); glosses changed by the sense table: ${glossesBySense}, ` +
      `by the sense the translation says: ${glossesByTranslation}\n  ${auditLine(audit)}`,
  );
} catch (error) {
  console.error(`buildQuranData: ${error instanceof Error ? error.message : String(error)}`);
  process.exit(1);
}
