// The data build splits the text into two parts built on two threads: what each part needs of
// the other must come across, or a part built alone differs from the whole built at once.
import { corpusParts, decodeCorpusPart, encodeCorpusPart } from "../../tools/quran/corpusParts";
import type { TreebankAyah } from "../../tools/quran/build/treebankReading";
import { buildDiptoteLexicon, diptoteEvidence, diptoteLexicon } from "../../tools/quran/build/wordCategory";
import { wordFacts } from "../../tools/quran/build/wordFacts";
import type { QuranSegment, QuranWordAyah } from "../../tools/quran/quranWords";

const noun = (lemma: string, ascii: string) =>
  wordFacts({ text: "", segments: [{ text: "", ascii, component: "main", pos: "noun", lemma, case: "genitive" } as QuranSegment] });

describe("the diptotes of a text built in two parts", () => {
  // إِبْرَٰهِيمَ bare in jarr with fathah; the same lemma elsewhere with tanwin is no diptote.
  const bareFathah = noun("<ibora`hiym", "<ibora`hiyma");
  const withTanwin = noun("<ibora`hiym", "<ibora`hiymK");
  const other = noun("ya`quwb", "ya`quwba");
  it.each([
    ["a name seen with fathah in the first part and with tanwin in the second", [bareFathah], [withTanwin]],
    ["a name seen with tanwin in the first part and with fathah in the second", [withTanwin], [bareFathah]],
    ["names seen with fathah in each part", [bareFathah], [other]],
    ["a part with no nouns", [], [bareFathah, other]],
  ])("agree with the whole text: %s", (_, first, second) => {
    const joined = diptoteLexicon([diptoteEvidence(first), diptoteEvidence(second)]);
    expect([...joined].sort()).toEqual([...buildDiptoteLexicon([...first, ...second])].sort());
  });
});

describe("the corpus in two parts", () => {
  const word = (text: string) => ({ text, segments: [] });
  const ayah = (surah: number, number: number, words: string[]): QuranWordAyah => ({ surah, ayah: number, words: words.map(word) });
  const ayahs = [ayah(1, 1, ["a", "b", "c"]), ayah(1, 2, ["d", "e", "f"]), ayah(2, 1, ["g"]), ayah(2, 2, ["h", "i"]), ayah(3, 1, ["j"])];
  // The first word of 2:2 hangs from a word of surah 1, its second from the word before it.
  const reading: TreebankAyah = [
    { own: { relation: "subj", head: { kind: "outside", location: "1:2:3" } }, dependents: new Map(), governor: undefined },
    { own: { relation: "obj", head: { kind: "outside", location: "2:1:1" } }, dependents: new Map(), governor: undefined },
  ];
  const { outline, parts } = corpusParts(ayahs, new Map([["2:2", reading]]));

  it("splits at a surah's first ayah, each part holding whole surahs", () => {
    expect(parts.map((part) => part.ayahs.map((a) => `${a.surah}:${a.ayah}`))).toEqual([["1:1", "1:2"], ["2:1", "2:2", "3:1"]]);
    expect(outline.map((a) => a.words)).toEqual([3, 3, 1, 2, 1]);
  });

  it("gives a part the treebank of its own ayahs and the text of the other part's words it points at", () => {
    const second = decodeCorpusPart(encodeCorpusPart(parts[1]));
    expect([...second.treebank.keys()]).toEqual(["2:2"]);
    expect([...second.outsideWords]).toEqual([["1:2:3", "f"]]);
    expect(parts[0].treebank.size).toBe(0);
  });
});
