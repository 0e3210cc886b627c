import { cpSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { beforeAll, describe, expect, it } from "vitest";
import { composeWordGloss } from "../../tools/quran/glossary/composeGloss";
import { divineActLemmas } from "../../tools/quran/glossary/affixes";
import { glossaryDir, loadGlossary, type Glossary } from "../../tools/quran/glossary/glossary";
import { quranDataDir } from "../../tools/quran/dataDir";
import { readQuranWords, type QuranWordAyah } from "../../tools/quran/quranWords";

let glossary: Glossary;
let ayahs: QuranWordAyah[];

beforeAll(() => {
  glossary = loadGlossary();
  ayahs = readQuranWords(quranDataDir());
});

/** The gloss of word "surah:ayah:word", read with the word before it as the build reads it. */
function glossAt(ref: string) {
  const [surah, ayah, word] = ref.split(":").map(Number);
  const words = ayahs.find((a) => a.surah === surah && a.ayah === ayah)?.words;
  if (!words?.[word - 1]) throw new Error(`no word ${ref}`);
  return composeWordGloss(words[word - 1], glossary, words[word - 2]);
}

describe("the glossary", () => {
  it("glosses every lemma of the corpus", () => {
    const missing = new Set<string>();
    for (const ayah of ayahs) {
      for (const word of ayah.words) {
        for (const segment of word.segments) {
          if (segment.lemma !== undefined && !glossary.lemmas.has(segment.lemma)) missing.add(segment.lemma);
        }
      }
    }
    expect([...missing], "lemmas without a gloss").toEqual([]);
  });

  it("gives every word of the Quran a gloss", () => {
    const empty = ayahs.flatMap((a) => a.words.filter((w) => composeWordGloss(w, glossary) === "").map((w) => `${a.surah}:${a.ayah} ${w.text}`));
    expect(empty).toEqual([]);
  });

  it("refuses a glossary file with a missing column", () => {
    const dir = mkdtempSync(join(tmpdir(), "orvanta-glossary-"));
    writeFileSync(join(dir, "lemmas-00.tsv"), "lemma\tgloss\tpassive\timperative\nkita`b\tkitab\t-\n");
    writeFileSync(join(dir, "function-word-uses.tsv"), "lemma\tposx\tgloss\n");
    expect(() => loadGlossary(dir)).toThrow(/lemmas-00\.tsv:2: expected 4 non-empty/);
  });

  it("refuses another sense of a lemma it does not gloss", () => {
    const dir = mkdtempSync(join(tmpdir(), "orvanta-glossary-"));
    try {
      cpSync(glossaryDir, dir, { recursive: true, filter: (path) => !path.endsWith(".ts") });
      writeFileSync(join(dir, "translation-senses.tsv"), "lemma\ttranslation says\tgloss\tpassive\timperative\nno-such-lemma\ttanda\ttanda\t-\t-\n");
      expect(() => loadGlossary(dir)).toThrow(/translation-senses\.tsv:2: lemma no-such-lemma has no gloss of its own/);
    } finally {
      rmSync(dir, { recursive: true });
    }
  });

  it("names God's acts by lemmas the corpus uses for verbs", () => {
    const verbs = new Set(ayahs.flatMap((a) => a.words.flatMap((w) => w.segments.filter((s) => s.pos === "verb").map((s) => s.lemma))));
    expect([...divineActLemmas].filter((lemma) => !verbs.has(lemma))).toEqual([]);
  });
});

describe("composeWordGloss", () => {
  it.each([
    ["1:1:1", "dengan nama"], // bi + noun
    ["1:2:2", "bagi Allah"], // li + name
    ["1:5:1", "hanya kepada engkau"], // iyya carries its person
    ["1:6:1", "tunjukilah kami"], // imperative with its object
    ["1:7:3", "engkau memberi nikmat"], // the subject suffix is not read as an object
    ["1:7:9", "orang-orang yang sesat"], // plural of a person
    ["2:3:2", "mereka beriman"],
    ["2:3:6", "dan dari apa yang"], // two stems in one word
    ["2:4:4", "diturunkan"], // passive, third person singular: no pronoun
    ["2:5:5", "Tuhan mereka"], // possessive that stands apart
    ["2:23:6", "Kami menurunkan"], // God's own act
    ["2:285:22", "kami mendengar"], // people speaking
    ["20:12:1", "sesungguhnya aku"], // the pronoun after inna is its subject
    ["20:12:4", "maka lepaskanlah"],
    ["20:12:5", "dua terompahmu"], // dual
    ["112:4:3", "baginya"], // preposition prefix + pronoun stem
    ["3:8:2", "jangan"], // la of prohibition
    ["2:1:1", "alif lam mim"], // disjoined letters
    ["1:4:3", "pembalasan"], // a sense fixed by the word before it
    ["112:1:4", "Yang Maha Esa"],
    ["112:4:5", "seorang"],
    ["21:47:7", "dizalimi"], // passive by its vowels, the corpus says active
    ["9:35:2", "dipanaskan"], // the same, ending in alif
    ["23:99:8", "kembalikanlah aku"], // a command turned transitive by its object
  ])("%s reads %s", (ref, expected) => {
    expect(glossAt(ref)).toBe(expected);
  });
});
