import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

/** One lemma's glosses; `passive` and `imperative` only for verbs that have those uses. */
export interface LemmaGloss {
  readonly gloss: string;
  readonly passive: string | null;
  readonly imperative: string | null;
}

export interface Glossary {
  /** By the corpus's lemma, homograph digit included. */
  readonly lemmas: ReadonlyMap<string, LemmaGloss>;
  /** A function word's gloss for one of its uses, by "lemma|posx". */
  readonly uses: ReadonlyMap<string, string>;
  /** A lemma's gloss right after another lemma ("yawm ad-din": "pembalasan"), by "previous|lemma". */
  readonly phrases: ReadonlyMap<string, string>;
  /** A lemma's gloss when it carries the article (ٱلنَّار "neraka", نَار "api"), by lemma. */
  readonly definite: ReadonlyMap<string, string>;
  /** The senses verbs take with the preposition they govern, by "verb|preposition". */
  readonly verbSenses: ReadonlyMap<string, VerbSense>;
  /** The lemmas `verbSenses` holds a sense for, so a word is not checked against every key. */
  readonly verbSenseLemmas: ReadonlySet<string>;
  /** A lemma's gloss in the plural where the corpus files another noun's plural under it, by lemma. */
  readonly plurals: ReadonlyMap<string, string>;
  /** The plain gloss of a describing word glossed as God's ("Maha Melihat" → "melihat"), by lemma. */
  readonly human: ReadonlyMap<string, string>;
  /**
   * How an Indonesian verb takes an object pronoun, by the verb's gloss: a template with "~" where the
   * pronoun goes ("datang" → "datang kepada ~").
   */
  readonly objectForms: ReadonlyMap<string, string>;
  /** A verb's gloss with two object pronouns, "~1" and "~2", by lemma ("menikahkan ~1 dengan ~2"). */
  readonly twoObjects: ReadonlyMap<string, string>;
  /** A lemma's gloss right before another lemma ("أَهْلِ ٱلْقُرَىٰ": "penduduk"), by "lemma|next". */
  readonly before: ReadonlyMap<string, string>;
  /**
   * A lemma's other senses, in order, each with the words the ministry translation says it by
   * (آية "tanda" where it writes "tanda-tanda", ضَرَبَ "memukul" where it writes "pukullah"), by lemma.
   */
  readonly translationSenses: ReadonlyMap<string, readonly TranslationSense[]>;
}

/** One other sense of a lemma and the translation's words that show it. */
export interface TranslationSense {
  readonly said: RegExp;
  readonly gloss: LemmaGloss;
}

/**
 * A verb's sense with a preposition: its glosses (absent fields keep the lemma's), the gloss when
 * God is the doer, and the preposition's own gloss in the pairing (null: left out).
 */
export interface VerbSense {
  readonly gloss?: string;
  readonly passive?: string;
  readonly imperative?: string;
  readonly divine?: string;
  readonly preposition?: string | null;
}

export const glossaryDir = fileURLToPath(new URL(".", import.meta.url));

function rowsOf(path: string, columns: number): string[][] {
  const lines = readFileSync(path, "utf8").split("\n").filter((line) => line !== "");
  return lines.slice(1).map((line, index) => {
    const cells = line.split("\t");
    if (cells.length !== columns || cells.some((cell) => cell === "")) {
      throw new Error(`${path}:${index + 2}: expected ${columns} non-empty tab-separated columns`);
    }
    return cells;
  });
}

const dashMeansNone = (cell: string) => (cell === "-" ? null : cell);

/** Reads every lemmas-*.tsv and the function-word uses of the glossary folder. */
export function loadGlossary(dir: string = glossaryDir): Glossary {
  const lemmas = new Map<string, LemmaGloss>();
  const files = readdirSync(dir).filter((name) => /^lemmas-.*\.tsv$/.test(name)).sort();
  for (const file of files) {
    for (const [lemma, gloss, passive, imperative] of rowsOf(join(dir, file), 4)) {
      if (lemmas.has(lemma)) throw new Error(`${join(dir, file)}: lemma ${lemma} is glossed twice`);
      lemmas.set(lemma, { gloss, passive: dashMeansNone(passive), imperative: dashMeansNone(imperative) });
    }
  }
  const uses = new Map<string, string>();
  for (const [lemma, posx, gloss] of rowsOf(join(dir, "function-word-uses.tsv"), 3)) uses.set(`${lemma}|${posx}`, gloss);
  const phrases = new Map<string, string>();
  for (const [previous, lemma, gloss] of rowsOf(join(dir, "phrase-glosses.tsv"), 3)) phrases.set(`${previous}|${lemma}`, gloss);
  const definite = new Map<string, string>();
  for (const [lemma, gloss] of rowsOf(join(dir, "definite-glosses.tsv"), 2)) definite.set(lemma, gloss);
  const verbSenses = new Map<string, VerbSense>();
  const keep = (cell: string) => (cell === "-" ? undefined : cell);
  for (const [verb, preposition, gloss, passive, imperative, divine, prepositionGloss] of rowsOf(join(dir, "verb-prepositions.tsv"), 7)) {
    verbSenses.set(`${verb}|${preposition}`, {
      gloss: keep(gloss),
      passive: keep(passive),
      imperative: keep(imperative),
      divine: keep(divine),
      preposition: prepositionGloss === "0" ? null : keep(prepositionGloss),
    });
  }
  const plurals = new Map<string, string>();
  for (const [lemma, gloss] of rowsOf(join(dir, "plural-glosses.tsv"), 2)) plurals.set(lemma, gloss);
  const human = new Map<string, string>();
  for (const [lemma, gloss] of rowsOf(join(dir, "human-glosses.tsv"), 2)) human.set(lemma, gloss);
  const objectForms = new Map<string, string>();
  for (const [form, template] of rowsOf(join(dir, "object-forms.tsv"), 2)) {
    if (!template.includes("~")) throw new Error(`${join(dir, "object-forms.tsv")}: the template of "${form}" has no ~`);
    objectForms.set(form, template);
  }
  const twoObjects = new Map<string, string>();
  for (const [lemma, template] of rowsOf(join(dir, "two-objects.tsv"), 2)) twoObjects.set(lemma, template);
  const before = new Map<string, string>();
  for (const [lemma, next, gloss] of rowsOf(join(dir, "phrase-glosses-before.tsv"), 3)) before.set(`${lemma}|${next}`, gloss);
  const translationSenses = new Map<string, TranslationSense[]>();
  const sensesFile = join(dir, "translation-senses.tsv");
  rowsOf(sensesFile, 5).forEach(([lemma, said, gloss, passive, imperative], k) => {
    if (!lemmas.has(lemma)) throw new Error(`${sensesFile}:${k + 2}: lemma ${lemma} has no gloss of its own`);
    const senses = translationSenses.get(lemma) ?? [];
    senses.push({ said: new RegExp(`\\b(?:${said})`, "i"), gloss: { gloss, passive: dashMeansNone(passive), imperative: dashMeansNone(imperative) } });
    translationSenses.set(lemma, senses);
  });
  const verbSenseLemmas = new Set([...verbSenses.keys()].map((key) => key.slice(0, key.lastIndexOf("|"))));
  return { lemmas, uses, phrases, definite, verbSenses, verbSenseLemmas, plurals, human, objectForms, twoObjects, before, translationSenses };
}
