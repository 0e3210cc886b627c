import { ClusterTable, kindBit } from "./clusterTable";
import {
  analyseTajwid,
  isLastInText,
  isLastInWord,
  nextInWord,
  nextLetter,
  prevLetter,
  segmentLetterClusters,
  tajwidCategories,
  wordText,
  type LetterCluster,
  type TajwidAnalysis,
  type TajwidMatch,
} from "./index";

/** The match painted on each cluster, read back from the segments. */
function paintedPerCluster(clusters: readonly LetterCluster[], analysis: TajwidAnalysis): (TajwidMatch | null)[] {
  const painted: (TajwidMatch | null)[] = [];
  let at = 0;
  for (const segment of analysis.segments) {
    let covered = "";
    while (covered.length < segment.text.length) {
      covered += clusters[at].text;
      painted.push(segment.match);
      at += 1;
    }
    expect(covered).toBe(segment.text);
  }
  expect(at).toBe(clusters.length);
  return painted;
}

describe("tajwidCategories", () => {
  it("lists eleven categories, eight of them core, keyed by their ids", () => {
    const rows = Object.entries(tajwidCategories);
    expect(rows.map(([key]) => key)).toEqual([
      "ghunnah", "ikhfa", "idgham_ghunnah", "idgham_bila", "iqlab", "idzhar",
      "qalqalah", "mad_panjang", "mad_ringan", "lam_tarif", "tafkhim_tarqiq",
    ]);
    expect(rows.every(([key, row]) => row.id === key)).toBe(true);
    expect(rows.filter(([, row]) => row.isCore)).toHaveLength(8);
  });

  it.each(Object.values(tajwidCategories))("$id: the soft background is its colour", (row) => {
    const [r, g, b] = [1, 3, 5].map((at) => parseInt(row.colorHex.slice(at, at + 2), 16));
    expect(row.softBg).toMatch(new RegExp(`^rgba\\(${r}, ${g}, ${b}, 0\\.1[123]\\)$`));
  });
});

describe("painting", () => {
  it.each([
    ["an empty text", "", []],
    ["spaces only", "  ", [{ text: "  ", tokenIndex: 1, match: null }]],
  ])("%s", (_, text, segments) => {
    expect(analyseTajwid(text)).toEqual({ matches: [], segments, categoryCounts: {} });
  });

  it("paints core matches only, unless asked for the others too", () => {
    const text = "لَمْ يَلِدْ وَلَمْ يُولَدْ";
    const plain = analyseTajwid(text);
    expect(plain.segments.map((s) => [s.text, s.tokenIndex, s.match?.id ?? null])).toEqual([
      ["لَ", 1, null], ["مْ", 1, "tj-1-idzhar"], [" ", 1, null],
      ["يَلِ", 2, null], ["دْ", 2, "tj-2-qalqalah"], [" ", 2, null],
      ["وَلَ", 3, null], ["مْ", 3, "tj-3-idzhar"], [" ", 3, null],
      ["يُولَ", 4, null], ["دْ", 4, "tj-5-qalqalah"],
    ]);
    const all = analyseTajwid(text, { includeSecondaryInSegments: true });
    expect(all.segments.map((s) => s.text).slice(9)).toEqual(["يُو", "لَ", "دْ"]);
    expect(all.segments).toHaveLength(12);
    expect(all.matches).toEqual(plain.matches);
    expect(all.categoryCounts).toEqual(plain.categoryCounts);
    expect(plain.categoryCounts).toEqual({ idzhar: 2, qalqalah: 2, mad_ringan: 1 });
  });

  it("gives a cluster to a later core match over an earlier secondary one", () => {
    const text = "ٱلنَّاسِ";
    const clusters = segmentLetterClusters(text);
    const analysis = analyseTajwid(text, { includeSecondaryInSegments: true });
    expect(analysis.matches.map((m) => [m.id, m.clusterIndices])).toEqual([
      ["tj-1-lam_tarif", [0, 1, 2]],
      ["tj-2-ghunnah", [2]],
      ["tj-3-mad_ringan", [2, 3]],
    ]);
    expect(paintedPerCluster(clusters, analysis).map((m) => m?.id ?? null)).toEqual([
      "tj-1-lam_tarif", "tj-1-lam_tarif", "tj-2-ghunnah", "tj-3-mad_ringan", null,
    ]);
  });

  it("between two secondary matches the earlier keeps the cluster", () => {
    const text = "اهْدِنَا الصِّرَاطَ الْمُسْتَقِيمَ";
    const clusters = segmentLetterClusters(text);
    const painted = paintedPerCluster(clusters, analyseTajwid(text, { includeSecondaryInSegments: true }));
    expect(painted[13]?.ruleName).toBe("Alif Lam Qamariyyah (Idzhar Qamari)");
    expect(painted[11]?.ruleName).toBe("Mad Thabi’i (Mad Ashli)");
    expect(paintedPerCluster(clusters, analyseTajwid(text)).every((m) => m === null)).toBe(true);
  });

  it("paints a bare tatweel only through the name of God", () => {
    const text = "ٱلـلَّهِ بـِ";
    const clusters = segmentLetterClusters(text);
    const painted = paintedPerCluster(clusters, analyseTajwid(text, { includeSecondaryInSegments: true }));
    expect(painted.map((m) => m?.category ?? null)).toEqual([
      "tafkhim_tarqiq", "tafkhim_tarqiq", "tafkhim_tarqiq", "tafkhim_tarqiq", "tafkhim_tarqiq", null, null, null,
    ]);
  });
});

describe("on random text", () => {
  // Letters the rules test, marks of every tested range, spaces of several kinds, pause signs,
  // tatweel, characters outside the basic plane and a lone surrogate.
  const alphabet = [
    ..."ءآأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهوىيٱـ",
    ..."\u064B\u064C\u064D\u064E\u064F\u0650\u0651\u0652\u0653\u0654\u0670",
    ..."\u06D6\u06DA\u06DC\u06DE\u06DF\u06E0\u06E2\u06E5\u06E6\u06E8\u06ED",
    " ", " ", " ", "\u00A0", "\u2009", "\n", "a", "😀", "𝔸", "\uD800",
  ];

  /** Small deterministic generator, so a failure can be replayed. */
  function* randomTexts(count: number, seed: number): Generator<string> {
    let state = seed;
    const next = () => {
      state = (state + 0x6d2b79f5) | 0;
      let t = Math.imul(state ^ (state >>> 15), 1 | state);
      t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    for (let n = 0; n < count; n++) {
      const length = Math.floor(next() * 40);
      let text = "";
      for (let k = 0; k < length; k++) text += alphabet[Math.floor(next() * alphabet.length)];
      yield text;
    }
  }

  // Thousands of texts, each checked cluster by cluster: slow on a busy machine.
  it("never fails, joins back to the input and lets a core match keep its clusters", { timeout: 30_000 }, () => {
    for (const text of randomTexts(1500, 20240501)) {
      const clusters = segmentLetterClusters(text);
      expect(clusters.map((c) => c.text).join("")).toBe(text);

      for (const includeSecondaryInSegments of [false, true]) {
        const analysis = analyseTajwid(text, { includeSecondaryInSegments });
        expect(analysis.segments.map((s) => s.text).join("")).toBe(text);
        const painted = paintedPerCluster(clusters, analysis);
        for (const match of analysis.matches) {
          if (!match.isCoreHighlight) continue;
          for (const index of match.clusterIndices) expect(painted[index]?.isCoreHighlight).toBe(true);
        }
      }
    }
  });

  it("cuts the text as segmentLetterClusters does, with the neighbours the scans find", () => {
    const faults: string[] = [];
    for (const text of randomTexts(1500, 99)) {
      const clusters = segmentLetterClusters(text);
      const table = new ClusterTable(text);
      const fromTable = Array.from({ length: table.count }, (_, i) => [
        table.textOf(i, i), table.base(i), table.marksText(i), table.word[i],
        table.nextLetter[i], table.prevLetter[i], table.nextInWord[i],
        table.is(i, kindBit.lastInWord), table.isLastInText(i), table.wordText(table.word[i]),
      ]);
      const fromScans = clusters.map((cluster, i) => [
        cluster.text, cluster.base, cluster.marks, cluster.tokenIndex,
        nextLetter(clusters, i), prevLetter(clusters, i), nextInWord(clusters, i),
        isLastInWord(clusters, i), isLastInText(clusters, i), wordText(clusters, cluster.tokenIndex),
      ]);
      if (JSON.stringify(fromTable) !== JSON.stringify(fromScans)) faults.push(JSON.stringify(text));
    }
    expect(faults).toEqual([]);
  });

  it("gives the same ids when the same text is analysed twice", () => {
    for (const text of randomTexts(300, 7)) {
      const first = analyseTajwid(text);
      const second = analyseTajwid(text);
      expect(second.matches.map((m) => m.id)).toEqual(first.matches.map((m) => m.id));
      expect(first.matches.map((m) => m.id)).toEqual(
        first.matches.map((m, k) => `tj-${k + 1}-${m.category}`),
      );
    }
  });
});
