import type { CorpusToken, IrabStateId, MorphologyTypeKey, WordClass } from "../grammar/types";
import { inferGovernors } from "./inferGovernors";
import { word } from "./testFixtures";

const governors = (tokens: readonly CorpusToken[]) => inferGovernors(tokens).map((token) => token.irab.governor_id);

describe("inferGovernors", () => {
  it.each([
    ["a single word", [word(1)]],
    ["an ayah whose analysis has a governor", [word(1, { pos: "fiil" }), word(2, { governor: 1 }), word(3, { state: "manshub" })]],
    [
      "an ayah whose words carry no governor field",
      [word(1, { pos: "fiil" }), word(2)].map((token) => {
        const { governor_id: _absent, ...irab } = token.irab;
        return { ...token, irab } as unknown as CorpusToken;
      }),
    ],
  ])("gives back %s untouched", (_, tokens) => {
    expect(inferGovernors(tokens)).toBe(tokens);
  });

  it("links particles, a verb's subject and object, and an annexation", () => {
    const ayah = [
      word(1, { text: "لَمْ", pos: "harf", role: "Harf Nafi" }),
      word(2, { pos: "fiil", state: "majzum" }),
      word(3, { state: "marfu" }),
      word(4, { state: "manshub" }),
      word(5, { pos: "harf", role: "Harf Jar" }),
      word(6, { state: "majrur" }),
      word(7, { state: "majrur" }),
    ];
    expect(governors(ayah)).toEqual([null, 1, 2, 2, null, 5, 6]);
  });

  it("treats أن as a member of the first particle set", () => {
    const ayah = [word(1, { text: "أَنْ", pos: "harf" }), word(2, { pos: "fiil", state: "manshub" }), word(3, { state: "marfu" })];
    expect(governors(ayah)).toEqual([null, null, 1]);
  });

  it("links an attribute back to the nearest noun in its state, however far, or not at all", () => {
    const farBack = [
      word(1, { state: "majrur" }),
      word(2, { pos: "harf", role: "Harf 'Athaf" }),
      word(3, { state: "manshub" }),
      word(4, { state: "majrur", role: "Na'at" }),
    ];
    expect(governors(farBack)[3]).toBe(1);
    const noMatch = [word(1, { state: "manshub" }), word(2, { pos: "harf", role: "Harf 'Athaf" }), word(3, { state: "majrur", role: "Na'at" })];
    expect(governors(noMatch)).toEqual([null, null, null]);
  });

  it("does not pair two rafa' nouns across a verb", () => {
    expect(governors([word(1), word(2, { pos: "fiil", state: "mabni", type: "fiil_madhi" }), word(3, { pos: "harf" })])).toEqual([null, null, null]);
  });

  it("changes neither the list nor its words", () => {
    const ayah = [word(1, { pos: "fiil", state: "mabni", type: "fiil_madhi" }), word(2), word(3, { state: "manshub" })];
    const before = structuredClone(ayah);
    const inferred = inferGovernors(ayah);
    expect(inferred.map((token) => token.irab.governor_id)).toEqual([null, 1, 1]);
    expect(ayah).toEqual(before);
  });

  // Every short ayah built from these words must come back as trees: no word its
  // own governor, no loop however long. Among them are a relative pronoun in
  // nashab before its verb and a verb marked as a badal, which would close loops.
  const kinds: readonly [WordClass, MorphologyTypeKey, IrabStateId, string][] = [
    ["ism", "mabni_maushul", "manshub", ""],
    ["fiil", "fiil_madhi", "manshub", "Badal"],
    ["ism", "mufrad", "manshub", ""],
    ["ism", "mabni_dhamir", "marfu", "Sifat"],
    ["harf", "harf_amil", "mabni", "Inna"],
    ["ism", "mufrad", "marfu", ""],
    ["fiil", "fiil_mudhari_shahih", "majzum", ""],
  ];
  const sequences: number[][] = [];
  for (let n = 0; n < kinds.length ** 4; n += 1) sequences.push([0, 1, 2, 3].map((k) => Math.floor(n / kinds.length ** k) % kinds.length));

  it("never makes a word its own governor nor a loop", () => {
    for (const sequence of sequences) {
      const ayah = sequence.map((kind, at) => {
        const [pos, type, state, role] = kinds[kind];
        return word(at + 1, { pos, type, state, role });
      });
      const links = governors(ayah);
      links.forEach((_, start) => {
        const seen = new Set<number>();
        for (let id: number | null = start + 1; id !== null; id = links[id - 1]) {
          expect(seen.has(id), `${sequence.join(",")} from word ${start + 1}`).toBe(false);
          seen.add(id);
        }
      });
    }
  });
});
