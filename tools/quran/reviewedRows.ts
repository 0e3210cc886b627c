import { readFileSync } from "node:fs";

/** One row of a reviewed list: its tab-separated cells, and an error naming its line. */
export interface ReviewedRow {
  readonly cells: readonly string[];
  fault(what: string): Error;
}

/**
 * The rows of a list a person reviewed, kept beside the build as TSV: a header line, then a row
 * per word, blank lines skipped. A fault names the row's line in the file.
 */
export function reviewedRows(path: string): ReviewedRow[] {
  return readFileSync(path, "utf8")
    .split("\n")
    .flatMap((line, index) =>
      index === 0 || line.trim() === "" ? [] : [{ cells: line.split("\t"), fault: (what: string) => new Error(`${path}:${index + 1}: ${what}`) }],
    );
}

/** A word's place as the reviewed lists write it: "surah:ayah:word". */
export const isWordLocation = (text: string | undefined): text is string => /^\d+:\d+:\d+$/.test(text ?? "");
