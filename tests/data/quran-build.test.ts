// The pieces of the Quran data build that turn corpus values into the files' values.
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { buckwalterToArabic } from "../../tools/quran/build/buckwalter";
import { writeDataFiles } from "../../tools/quran/build/dataFiles";
import { rootText } from "../../tools/quran/build/rootText";
import { placeOfRevelation, withoutFootnoteMarkers } from "../../tools/quran/build/translations";
import { nounWazan, verbWazan } from "../../tools/quran/build/wazan";
import { wordCategory } from "../../tools/quran/build/wordCategory";
import { wordFacts } from "../../tools/quran/build/wordFacts";
import type { QuranSegment } from "../../tools/quran/quranWords";

const repoRoot = fileURLToPath(new URL("../..", import.meta.url));

function stem(fields: Partial<QuranSegment>): QuranSegment {
  return { text: "", ascii: "", component: "main", ...fields } as QuranSegment;
}

describe("the ministry translation", () => {
  it.each([
    ["a marker after a comma", "yang sesat,13) dan dengan itu", "yang sesat, dan dengan itu"],
    ["a marker glued to a word", "menjadikan khalifah15) di bumi", "menjadikan khalifah di bumi"],
    ["a marker standing alone after a quote", 'sebagai ejekan?" 34) Dia (Musa)', 'sebagai ejekan?" Dia (Musa)'],
    ["a marker joining two sentences", "menyuburkan sedekah.107)Allah tidak", "menyuburkan sedekah. Allah tidak"],
    ["a marker before a closing bracket", "mereka berdiri488)) lalu", "mereka berdiri) lalu"],
    ["a marker at the end", "di akhirat 17)", "di akhirat"],
    ["a text without markers", "Segala puji bagi Allah, Tuhan seluruh alam", "Segala puji bagi Allah, Tuhan seluruh alam"],
  ])("loses %s", (_, text, expected) => {
    expect(withoutFootnoteMarkers(text)).toBe(expected);
  });

  it.each([
    ["meccan", "Mekah"],
    ["medinan", "Madinah"],
  ])("names the place %s as %s", (type, place) => {
    expect(placeOfRevelation(type)).toBe(place);
  });

  it("refuses a place it does not know", () => {
    expect(() => placeOfRevelation("Meccan")).toThrow(/unknown place of revelation "Meccan"/);
  });
});

describe("roots and patterns", () => {
  it.each([
    ["rHm", "ر-ح-م"],
    ["AHd", "أ-ح-د"],
    ["$ms", "ش-م-س"],
    ["zlzl", "ز-ل-ز-ل"],
    [undefined, "\u2014"],
  ])("writes the root %s as %s", (root, expected) => {
    expect(rootText(root)).toBe(expected);
  });

  it("names a character outside the transliteration instead of guessing", () => {
    expect(() => buckwalterToArabic("ab9")).toThrow(/"9" is not a Buckwalter letter/);
  });

  it.each([
    ["form I with fathah", { lemma: "Eabada", root: "Ebd" }, "فَعَلَ"],
    ["form I with kasrah", { lemma: "Ealima", root: "Elm" }, "فَعِلَ"],
    ["form I with dammah", { lemma: "kabura", root: "kbr" }, "فَعُلَ"],
    ["form I with a weak last radical", { lemma: "daEaA", root: "dEw" }, "فَعَلَ"],
    ["form I hollow, middle vowel unseen", { lemma: "qaAla", root: "qwl" }, ""],
    ["form I doubled, middle vowel unseen", { lemma: "rad~a", root: "rdd" }, ""],
    ["form II", { lemma: "ka*~aba", root: "k*b", formation: "II" }, "فَعَّلَ"],
    ["form IV", { lemma: ">anzala", root: "nzl", formation: "IV" }, "أَفْعَلَ"],
    ["form X", { lemma: "{sotagofara", root: "gfr", formation: "X" }, "اِسْتَفْعَلَ"],
    ["a four-letter root", { lemma: "zalozala", root: "zlzl" }, "فَعْلَلَ"],
  ])("gives a verb of %s its pattern", (_, fields, expected) => {
    expect(verbWazan(stem({ pos: "verb", ...fields }))).toBe(expected);
  });

  it.each([
    ["a doubled root", { lemma: "rab~", root: "rbb" }, "فَعْل"],
    ["a participle", { lemma: "musolim", root: "slm" }, "مُفْعِل"],
    ["a lemma with the article's shadda", { lemma: "r~aHoma`n", root: "rHm" }, "فَعْلَٰن"],
    ["a hamzated root", { lemma: ">amor", root: "Amr" }, "فَعْل"],
    ["a lemma that lost a weak radical", { lemma: "m~usotaqiym", root: "qwm" }, ""],
    ["a noun without a root", { lemma: "{ll~ah" }, ""],
  ])("gives a noun of %s its pattern", (_, fields, expected) => {
    expect(nounWazan(stem({ pos: "noun", ...fields }))).toBe(expected);
  });
});

describe("word categories", () => {
  const category = (fields: Partial<QuranSegment>) =>
    wordCategory(wordFacts({ text: "", segments: [stem({ pos: "noun", ...fields })] }), new Set()).morphology;

  it.each([
    ["a sound masculine plural", { ascii: "musolimuwna", lemma: "musolim", nu: "p", gn: "m", case: "nominative" }, "jamak_mudzakkar_salim"],
    ["a plural the corpus lemmatises as itself", { ascii: "Ea`lamiyna", lemma: "Ea`lamiyn", nu: "p", gn: "m", case: "genitive" }, "jamak_mudzakkar_salim"],
    ["a broken plural ending in -īn", { ascii: "$aya`Tiyna", lemma: "$ayoTa`n", nu: "p", gn: "m", case: "accusative" }, "jamak_taksir"],
    ["a sound feminine plural", { ascii: "S~a`liHa`ti", lemma: "S~a`liH", nu: "p", gn: "f", case: "accusative" }, "jamak_muannats_salim"],
    ["a noun ending in a fixed alif", { ascii: "hudFY", lemma: "hudaY", case: "nominative" }, "isim_maqshur"],
    ["a noun whose tanwin is written with alif", { ascii: "kufuwFA", lemma: "kufuw", case: "accusative" }, "mufrad"],
    ["a dual", { ascii: "wa`lidayoni", lemma: "wa`lid", nu: "d", case: "genitive" }, "mutsanna"],
  ])("files %s", (_, fields, expected) => {
    expect(category(fields)).toBe(expected);
  });
});

describe("the build's failures", () => {
  it("names the missing kzv tool and how to build it", () => {
    const out = mkdtempSync(join(tmpdir(), "quran-data-"));
    try {
      expect(() => writeDataFiles(out, join(out, "no-kzv"), [])).toThrow(/kzv tool not found.*cmake --build build --target kzv/);
    } finally {
      rmSync(out, { recursive: true });
    }
  });

  it.each([
    ["no output folder", ["--kzv", "build/kzv"], {}, /missing --out <path>/],
    [
      "a missing data folder",
      ["--out", join(tmpdir(), "quran-data-unused"), "--kzv", "build/kzv"],
      { ORVANTA_QURAN_DATA: join(tmpdir(), "no-such-quran-folder") },
      /no-such-quran-folder.*ORVANTA_QURAN_DATA/,
    ],
  ])("stops with a clear message on %s", (_, args, env, message) => {
    const run = spawnSync("npx", ["tsx", "tools/quran/buildQuranData.ts", ...args], {
      cwd: repoRoot,
      env: { ...process.env, ...env },
      encoding: "utf8",
    });
    expect(run.status).toBe(1);
    expect(run.stderr).toMatch(message);
  }, 60_000);
});
