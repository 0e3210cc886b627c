import type { TajwidAnalysis, TajwidCategoryId, TajwidOptions, TajwidSegment } from "./types";
import { ClusterTable } from "./clusterTable";
import { detectTajwidMatches } from "./rules";

/** Scratch space for the painting, reused by every analysis. */
let paint = new Int32Array(256);

/**
 * Finds the recitation rules in one ayah's vocalised text and paints it into runs.
 * The option changes the painting only, never the matches or the counts.
 */
export function analyseTajwid(text: string, options?: TajwidOptions): TajwidAnalysis {
  const includeSecondary = options?.includeSecondaryInSegments === true;
  const table = new ClusterTable(text);
  const count = table.count;
  const { word } = table;
  const { matches, counts } = detectTajwidMatches(table);

  // Each cluster holds the number of the match painting it, −1 for none. A core match always
  // takes a cluster from a non-core one; otherwise the earlier match keeps it.
  if (paint.length < count) paint = new Int32Array(Math.max(count, paint.length * 2));
  const painter = paint;
  painter.fill(-1, 0, count);
  for (let m = 0; m < matches.length; m++) {
    const match = matches[m];
    if (!match.isCoreHighlight && !includeSecondary) continue;
    const indices = match.clusterIndices;
    for (let k = 0; k < indices.length; k++) {
      const held = painter[indices[k]];
      if (held < 0 || (!matches[held].isCoreHighlight && match.isCoreHighlight)) painter[indices[k]] = m;
    }
  }

  // Runs of clusters painted alike within one word, cut from the text by offset.
  const segments: TajwidSegment[] = [];
  for (let start = 0; start < count; ) {
    const held = painter[start];
    const runWord = word[start];
    let end = start + 1;
    while (end < count && painter[end] === held && word[end] === runWord) end++;
    const match = held < 0 ? null : matches[held];
    segments.push({ text: table.textOf(start, end - 1), tokenIndex: runWord, match });
    start = end;
  }

  return { matches, segments, categoryCounts: countsByCategory(counts) };
}

/**
 * The counts as a record with an entry for each category that has matches, entered in the
 * legend's order by name, so the record takes few shapes and each entry is a plain store.
 */
function countsByCategory(counts: Int32Array): Partial<Record<TajwidCategoryId, number>> {
  const record: Partial<Record<TajwidCategoryId, number>> = {};
  if (counts[0] > 0) record.ghunnah = counts[0];
  if (counts[1] > 0) record.ikhfa = counts[1];
  if (counts[2] > 0) record.idgham_ghunnah = counts[2];
  if (counts[3] > 0) record.idgham_bila = counts[3];
  if (counts[4] > 0) record.iqlab = counts[4];
  if (counts[5] > 0) record.idzhar = counts[5];
  if (counts[6] > 0) record.qalqalah = counts[6];
  if (counts[7] > 0) record.mad_panjang = counts[7];
  if (counts[8] > 0) record.mad_ringan = counts[8];
  if (counts[9] > 0) record.lam_tarif = counts[9];
  if (counts[10] > 0) record.tafkhim_tarqiq = counts[10];
  return record;
}
