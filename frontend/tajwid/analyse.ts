import type { TajwidAnalysis, TajwidCategoryId, TajwidMatch, TajwidOptions, TajwidSegment } from "./types";
import { segmentLetterClusters } from "./clusters";
import { detectTajwidMatches } from "./rules";

/**
 * Finds the recitation rules in one ayah's vocalised text and paints it into runs.
 * The option changes the painting only, never the matches or the counts.
 */
export function analyseTajwid(text: string, options?: TajwidOptions): TajwidAnalysis {
  const includeSecondary = options?.includeSecondaryInSegments === true;
  const clusters = segmentLetterClusters(text);
  const matches = detectTajwidMatches(clusters);

  // A core match always takes a cluster from a non-core one; otherwise the earlier match keeps it.
  const paint: (TajwidMatch | undefined)[] = new Array(clusters.length);
  for (const match of matches) {
    if (!match.isCoreHighlight && !includeSecondary) continue;
    for (const index of match.clusterIndices) {
      const held = paint[index];
      if (held === undefined || (!held.isCoreHighlight && match.isCoreHighlight)) paint[index] = match;
    }
  }

  const segments: TajwidSegment[] = [];
  let run: { text: string; tokenIndex: number; match: TajwidMatch | null } | undefined;
  for (let index = 0; index < clusters.length; index++) {
    const cluster = clusters[index];
    const match = paint[index] ?? null;
    if (run !== undefined && run.match === match && run.tokenIndex === cluster.tokenIndex) {
      run.text += cluster.text;
    } else {
      run = { text: cluster.text, tokenIndex: cluster.tokenIndex, match };
      segments.push(run);
    }
  }

  const categoryCounts: Partial<Record<TajwidCategoryId, number>> = {};
  for (const match of matches) categoryCounts[match.category] = (categoryCounts[match.category] ?? 0) + 1;

  return { matches, segments, categoryCounts };
}
