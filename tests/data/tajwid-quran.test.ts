import { analyseTajwid, segmentLetterClusters, type TajwidCategoryId } from "../../frontend/tajwid/index";
import { quranDataDir, readQuranAyahs, type QuranAyahText } from "../../tools/quran/index";

describe("tajwid over the whole Quran", () => {
  let ayahs: QuranAyahText[] = [];
  beforeAll(() => {
    ayahs = readQuranAyahs(quranDataDir());
  }, 60_000);

  it("analyses every ayah into segments that rebuild it word by word, with counts that agree", () => {
    expect(ayahs).toHaveLength(6236);
    const faults: string[] = [];
    for (const { surah, ayah, text } of ayahs) {
      const where = `${surah}:${ayah}`;
      const clusters = segmentLetterClusters(text);
      for (const includeSecondaryInSegments of [false, true]) {
        const { matches, segments, categoryCounts } = analyseTajwid(text, { includeSecondaryInSegments });
        if (segments.map((s) => s.text).join("") !== text) faults.push(`${where}: segments do not rebuild the text`);

        // Walk the clusters under each segment: all must carry the segment's word number.
        let at = 0;
        for (const segment of segments) {
          let covered = "";
          while (covered.length < segment.text.length && at < clusters.length) {
            if (clusters[at].tokenIndex !== segment.tokenIndex) faults.push(`${where}: a segment spans two words`);
            covered += clusters[at].text;
            at += 1;
          }
          if (covered !== segment.text) faults.push(`${where}: a segment cuts a cluster`);
          if (/\S\s+\S/u.test(segment.text)) faults.push(`${where}: a segment holds a space between letters`);
        }

        const counted: Partial<Record<TajwidCategoryId, number>> = {};
        for (const m of matches) counted[m.category] = (counted[m.category] ?? 0) + 1;
        if (JSON.stringify(Object.entries(counted).sort()) !== JSON.stringify(Object.entries(categoryCounts).sort())) {
          faults.push(`${where}: category counts disagree with the matches`);
        }
      }
    }
    expect(faults).toEqual([]);
  }, 120_000);
});
