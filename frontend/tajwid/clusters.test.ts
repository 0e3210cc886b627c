import {
  isLastInText,
  isLastInWord,
  nextInWord,
  nextLetter,
  normalizeTajwidWord,
  prevLetter,
  segmentLetterClusters,
  wordClusters,
  wordText,
} from "./index";

/** Cluster texts with their word numbers and kind: "S" space, "W" waqf-only, "T" tatweel. */
function outline(text: string): [string, number, string][] {
  return segmentLetterClusters(text).map((c) => [
    c.text,
    c.tokenIndex,
    c.isSpace ? "S" : c.isWaqfOnly ? "W" : c.isTatweel ? "T" : "",
  ]);
}

describe("segmentLetterClusters", () => {
  it.each<[string, string, [string, number, string][]]>([
    ["an empty text", "", []],
    ["spaces only, all numbered 1", " \u00A0\t", [[" ", 1, "S"], ["\u00A0", 1, "S"], ["\t", 1, "S"]]],
    [
      "a letter with its marks, then words split by the space",
      "بِسْمِ ٱللَّهِ",
      [["بِ", 1, ""], ["سْ", 1, ""], ["مِ", 1, ""], [" ", 1, "S"], ["ٱ", 2, ""], ["ل", 2, ""], ["لَّ", 2, ""], ["هِ", 2, ""]],
    ],
    [
      "a pause sign between spaces is waqf-only, numbered like the word before, and opens no word",
      "قَالَ ۚ وَ",
      [["قَ", 1, ""], ["ا", 1, ""], ["لَ", 1, ""], [" ", 1, "S"], ["ۚ", 1, "W"], [" ", 1, "S"], ["وَ", 2, ""]],
    ],
    [
      "a pause sign written on a letter is one of its marks",
      "لَۚ وَ",
      [["لَۚ", 1, ""], [" ", 1, "S"], ["وَ", 2, ""]],
    ],
    [
      "a pause sign directly before a letter: the letter opens the next word",
      "قَ ۚوَ",
      [["قَ", 1, ""], [" ", 1, "S"], ["ۚ", 1, "W"], ["وَ", 2, ""]],
    ],
    ["a mark with no base before it is a base", "ِ بَ", [["ِ", 1, ""], [" ", 1, "S"], ["بَ", 2, ""]]],
    ["a character outside the basic plane is one base", "𝔸َبَ", [["𝔸َ", 1, ""], ["بَ", 1, ""]]],
    [
      "tatweel, bare or carrying a mark",
      "ـ بـَ",
      [["ـ", 1, "T"], [" ", 1, "S"], ["ب", 2, ""], ["ـَ", 2, "T"]],
    ],
    ["a thin space splits words", "بَ\u2009تَ", [["بَ", 1, ""], ["\u2009", 1, "S"], ["تَ", 2, ""]]],
  ])("%s", (_, text, expected) => {
    expect(outline(text)).toEqual(expected);
  });
});

describe("word text", () => {
  it("keeps the word as written, silent letters and bare tatweels included, pause signs left out", () => {
    const clusters = segmentLetterClusters("قَالُوا۟ ۚ بِـَٔا ٱللَّهِ");
    expect(wordText(clusters, 1)).toBe("قَالُوا۟");
    expect(wordClusters(clusters, 1)).toEqual([0, 1, 2, 3, 4]);
    expect(wordText(clusters, 2)).toBe("بِـَٔا");
    expect(wordText(clusters, 3)).toBe("ٱللَّهِ");
    expect(wordClusters(clusters, 3)).toEqual([12, 13, 14, 15]);
    expect(wordText(clusters, 4)).toBe("");
  });

  it.each([
    ["ٱللَّهِ", "الله"],
    ["لِلَّهِ", "لله"],
    ["ٱلَّذِينَ", "الذين"],
    ["بِـَٔايَٰتِ", "بايت"],
    ["لَۚ", "ل"],
  ])("normalizeTajwidWord(%s) is %s", (word, skeleton) => {
    expect(normalizeTajwidWord(word)).toBe(skeleton);
  });
});

describe("neighbour scans", () => {
  // Clusters: 0 قَ, 1 ا۟ (silent), 2 space, 3 ٱ (wasla), 4 ل, 5 ـ (bare tatweel), 6 لَّ, 7 هِ
  const withSilentAndWasla = segmentLetterClusters("قَا۟ ٱلـلَّهِ");
  // Clusters: 0 بِ, 1 ـَٔ (tatweel with marks), 2 ا, 3 space, 4 ۚ (waqf-only)
  const withTatweel = segmentLetterClusters("بِـَٔا ۚ");

  it.each<[string, () => number | boolean, number | boolean]>([
    ["nextLetter skips the silent letter, the space and the alif wasla", () => nextLetter(withSilentAndWasla, 0), 4],
    ["nextLetter skips the bare tatweel", () => nextLetter(withSilentAndWasla, 4), 6],
    ["nextLetter at the end of the text", () => nextLetter(withSilentAndWasla, 7), -1],
    ["prevLetter counts the alif wasla", () => prevLetter(withSilentAndWasla, 4), 3],
    ["prevLetter skips space and silent letter", () => prevLetter(withSilentAndWasla, 3), 0],
    ["prevLetter before the first cluster", () => prevLetter(withSilentAndWasla, 0), -1],
    ["nextInWord returns the silent letter", () => nextInWord(withSilentAndWasla, 0), 1],
    ["nextInWord stops at a space", () => nextInWord(withSilentAndWasla, 1), -1],
    ["nextInWord skips the bare tatweel", () => nextInWord(withSilentAndWasla, 4), 6],
    ["nextInWord at the end", () => nextInWord(withSilentAndWasla, 7), -1],
    ["isLastInWord passes over a silent letter", () => isLastInWord(withSilentAndWasla, 0), true],
    ["isLastInWord with a letter after a bare tatweel", () => isLastInWord(withSilentAndWasla, 4), false],
    ["isLastInText with a letter later on", () => isLastInText(withSilentAndWasla, 1), false],
    ["a tatweel carrying a mark is a letter for nextLetter", () => nextLetter(withTatweel, 0), 1],
    ["and for prevLetter", () => prevLetter(withTatweel, 2), 1],
    ["isLastInText past a space and a pause sign", () => isLastInText(withTatweel, 2), true],
    ["isLastInWord before the tatweel with a mark", () => isLastInWord(withTatweel, 0), false],
  ])("%s", (_, scan, expected) => {
    expect(scan()).toBe(expected);
  });
});
