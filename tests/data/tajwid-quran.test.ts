import {
  analyseTajwid,
  segmentLetterClusters,
  type TajwidCategoryId,
  type TajwidMatch,
} from "../../frontend/tajwid/index";
import { quranDataDir } from "../../tools/quran/index";
import { readQuranWords, type QuranWordAyah } from "../../tools/quran/quranWords";

/** Where each cluster of a text starts, as a code-unit offset. */
function clusterStarts(text: string): number[] {
  const starts: number[] = [];
  let at = 0;
  for (const cluster of segmentLetterClusters(text)) {
    starts.push(at);
    at += cluster.text.length;
  }
  return starts;
}

const tanwin = /[\u064B-\u064D]/u;
const silentMark = "\u06DF";

describe("tajwid over the whole Quran", () => {
  // One read of the corpus serves both tests: an ayah's text is its words joined with one space.
  let wordAyahs: QuranWordAyah[] = [];
  let ayahs: { surah: number; ayah: number; text: string }[] = [];
  beforeAll(() => {
    wordAyahs = readQuranWords(quranDataDir());
    ayahs = wordAyahs.map(({ surah, ayah, words }) => ({ surah, ayah, text: words.map((w) => w.text).join(" ") }));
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

  // Each list names the places where a fault once found over the whole Quran would be back.
  it("keeps the faults a teacher would not sign from coming back", () => {
    const ghunnahOnIdgham: string[] = [];
    const ghunnahOpeningAyah: string[] = [];
    const muttashilInParticle: string[] = [];
    const silahAtPause: string[] = [];
    const nameWithoutRuling: string[] = [];
    const articleAfterLiMissing: string[] = [];
    let particles = 0;
    let names = 0;
    let articlesAfterLi = 0;

    expect(wordAyahs).toHaveLength(6236);
    for (const { surah, ayah, words } of wordAyahs) {
      const where = `${surah}:${ayah}`;
      const text = words.map((w) => w.text).join(" ");
      const clusters = segmentLetterClusters(text);
      const starts = clusterStarts(text);
      const { matches } = analyseTajwid(text);
      const onWord = (word: number, test: (m: TajwidMatch) => boolean) =>
        matches.some((m) => m.tokenIndex === word && test(m));

      // The letter read before cluster `at`, passing spaces, silent letters and the alif written after a tanwin.
      const readLetterBefore = (at: number): number => {
        let k = at - 1;
        while (k >= 0 && (clusters[k].isSpace || clusters[k].marks.includes(silentMark))) k -= 1;
        return k;
      };
      for (const m of matches) {
        if (m.category !== "ghunnah") continue;
        const at = m.clusterIndices[0];
        let before = readLetterBefore(at);
        if (before >= 0 && /^[\u0627\u0649]$/u.test(clusters[before].text)) before = readLetterBefore(before);
        if (before >= 0 && tanwin.test(clusters[before].marks)) ghunnahOnIdgham.push(`${where} ${m.snippetAr}`);
        if (readLetterBefore(at) < 0) ghunnahOpeningAyah.push(`${where} ${m.snippetAr}`);
      }

      let offset = 0;
      words.forEach((word, k) => {
        const number = k + 1;
        const wordStart = offset;
        offset += word.text.length + 1;
        const lemmas = word.segments.map((s) => s.lemma);

        // The ya of the call and the ha of attention end a word of their own, though written joined.
        let particleEnd = -1;
        let segmentStart = wordStart;
        for (const segment of word.segments) {
          if (segment.posx === "vocative") particleEnd = segmentStart + segment.text.length;
          segmentStart += segment.text.length;
        }
        if (lemmas.includes("ha`*aA") && word.text.includes("\u0647\u064E\u0670\u0653")) {
          particleEnd = wordStart + word.text.indexOf("\u0647\u064E\u0670\u0653") + 4;
        }
        if (particleEnd >= 0) {
          particles += 1;
          const inParticle = (m: TajwidMatch) =>
            m.ruleName === "Mad Wajib Muttashil" && starts[m.clusterIndices[0]] < particleEnd;
          if (onWord(number, inParticle)) muttashilInParticle.push(`${where} ${word.text}`);
        }

        if (number === words.length && onWord(number, (m) => m.ruleName.startsWith("Mad Shilah"))) {
          silahAtPause.push(`${where} ${word.text}`);
        }

        if (lemmas.includes("{ll~ah") || lemmas.includes("{ll~ahum~a")) {
          names += 1;
          if (!onWord(number, (m) => m.ruleName.startsWith("Lam Jalalah"))) nameWithoutRuling.push(`${where} ${word.text}`);
        }

        const determiner = word.segments.findIndex((s) => s.pos === "determiner");
        const before = word.segments[determiner - 1];
        if (determiner > 0 && before.pos === "preposition" && before.text.startsWith("\u0644")) {
          articlesAfterLi += 1;
          if (!onWord(number, (m) => m.category === "lam_tarif")) articleAfterLiMissing.push(`${where} ${word.text}`);
        }
      });
    }

    expect({
      ghunnahOnIdgham,
      ghunnahOpeningAyah,
      muttashilInParticle,
      silahAtPause,
      nameWithoutRuling,
      articleAfterLiMissing,
    }).toEqual({
      ghunnahOnIdgham: [],
      ghunnahOpeningAyah: [],
      muttashilInParticle: [],
      silahAtPause: [],
      nameWithoutRuling: [],
      articleAfterLiMissing: [],
    });
    // The corpus still marks what the checks look for.
    expect([particles > 200, names, articlesAfterLi > 300]).toEqual([true, 2704, true]);
  }, 120_000);
});
