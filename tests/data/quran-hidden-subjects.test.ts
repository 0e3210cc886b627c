// Whose is the hidden "he" of every verb the glosses give one, over the whole Quran: God's "Dia" or
// anyone else's "dia", held against what the ministry translation shows at the verb
// (tests/data/hiddenSubjectOracle.ts), against the verb's own feminine, and against a teacher's
// check of a seeded sample of them all (tests/data/fixtures/hidden-subject-sample.tsv). Where the
// glosses are still wrong, or the translation misleads, the word is in
// tests/data/fixtures/hidden-subject-exceptions.tsv with its reason. ORVANTA_QURAN_FILES chooses the
// folder of the data files (default build/quran-data/quran).
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import type { CorpusToken } from "../../frontend/grammar/types";
import type { QuranSegment } from "../../tools/quran/quranWords";
import { forEachBuiltAyah } from "./builtDataFiles";
import { glossVerbWord, ownerAt, renderings, speakerAt, translationTokens, verbStems, type Owner } from "./hiddenSubjectOracle";

const repoRoot = fileURLToPath(new URL("../..", import.meta.url));

/** A verb whose gloss gives it a hidden "he", with the case it gives it. */
interface HeVerb {
  readonly ref: string;
  readonly text: string;
  readonly gloss: string;
  readonly stem: QuranSegment;
  readonly capital: boolean;
  /** What the translation shows at the verb, where it shows it. */
  readonly translated?: Owner;
}

/** The subject pronoun a gloss opens with, past its particles. */
const opensWithHe = /^(?:(?:dan|maka|lalu|kemudian|sungguh|benar-benar|niscaya|pasti|akan|agar|supaya|tidak|tidakkah|apakah|hendaklah|jangan|janganlah|bahwa|tetapi|atau)\s+)*(Dia|dia)\b/;

/** Verbs of saying line up with the translation's own order of speakers, and praise and blame have no "he" to find. */
const notTranslated = new Set(["qaAla", "niEoma", "bi}osa", "saA^'a"]);

function readRows(name: string): { ref: string; word: string; owner: string; why: string }[] {
  const lines = readFileSync(join(repoRoot, "tests/data/fixtures", name), "utf8").split("\n");
  return lines
    .filter((line) => line !== "" && !line.startsWith("#"))
    .slice(1)
    .map((line) => {
      const [ref, word, owner, why] = line.split("\t");
      return { ref, word, owner, why };
    });
}

/** The subject of the first or second person a gloss opens with: God's with its capital. */
const opensWithSpeaker = /^(?:(?:dan|maka|lalu|kemudian|sungguh|benar-benar|niscaya|pasti|akan|agar|supaya|tidak|tidakkah|apakah|hendaklah|jangan|janganlah|bahwa|tetapi|atau)\s+)*(Kami|kami|Aku|aku|Engkau|engkau)\b/;

/** A verb of "we", "I" or "you" with the subject its gloss and the translation at the verb give it. */
interface SpeakerVerb {
  readonly ref: string;
  readonly text: string;
  readonly gloss: string;
  readonly glossed: string;
  readonly translated: string;
}

const verbs: HeVerb[] = [];
const byRef = new Map<string, HeVerb>();
const speakers: SpeakerVerb[] = [];

beforeAll(async () => {
  await forEachBuiltAyah((ayah, source) => {
    const tokens = translationTokens(ayah.translationDepag);
    const verbWords = ayah.tokens.map((t: CorpusToken) => (t.pos === "fiil" ? glossVerbWord(t.gloss_id) : undefined));
    /** The translation's rendering of verb `w`, where each verb of the ayah said with the same word has its own. */
    const renderingOf = (w: number): number | undefined => {
      const word = verbWords[w];
      if (word === undefined) return undefined;
      const stems = verbStems(word);
      const same = verbWords.flatMap((other, j) => (other !== undefined && [...verbStems(other)].some((s) => stems.has(s)) ? [j] : []));
      const found = renderings(tokens, word);
      return found.length > 0 && found.length === same.length ? found[same.indexOf(w)] : undefined;
    };
    ayah.tokens.forEach((token, w) => {
      const speaker = token.pos === "fiil" ? opensWithSpeaker.exec(token.gloss_id) : null;
      const at = speaker === null ? undefined : renderingOf(w);
      const translated = at === undefined ? undefined : speakerAt(tokens, at);
      if (speaker !== null && translated?.toLowerCase() === speaker[1].toLowerCase()) {
        speakers.push({ ref: `${ayah.surahNumber}:${ayah.ayahNumber}:${w + 1}`, text: token.surface_text, gloss: token.gloss_id, glossed: speaker[1], translated });
      }
    });
    ayah.tokens.forEach((token, w) => {
      const he = token.pos === "fiil" ? opensWithHe.exec(token.gloss_id) : null;
      if (he === null) return;
      const stem = source.words[w].segments.find((s) => s.component === "main")!;
      // A feminine verb's doer is never God: the test below holds those by their person alone.
      const at = !notTranslated.has(stem.lemma ?? "") && stem.gn !== "f" ? renderingOf(w) : undefined;
      const translated = at === undefined ? undefined : ownerAt(tokens, at);
      const verb = { ref: `${ayah.surahNumber}:${ayah.ayahNumber}:${w + 1}`, text: token.surface_text, gloss: token.gloss_id, stem, capital: he[1] === "Dia", translated };
      verbs.push(verb);
      byRef.set(verb.ref, verb);
    });
  });
}, 120_000);

const exceptions = () => new Map(readRows("hidden-subject-exceptions.tsv").map((row) => [row.ref, row]));
const describe_ = (v: HeVerb) => `${v.ref} ${v.text} ${v.gloss}`;

describe("the hidden \"he\" of every verb, God's or another's", () => {
  it("glosses with God's \"Dia\" only the verbs the translation shows to be His, and with \"dia\" the others'", () => {
    const settled = verbs.filter((v) => v.translated !== undefined);
    // The translation shows about a quarter of them; far fewer means the reading of it broke.
    expect(settled.length).toBeGreaterThan(700);
    const listed = exceptions();
    const faults = settled.filter((v) => (v.translated === "god") !== v.capital && !listed.has(v.ref)).map((v) => `${describe_(v)}: the translation reads it as ${v.translated}'s`);
    expect(faults).toEqual([]);
  });

  it("gives a verb of \"we\", \"I\" or \"you\" God's capital where the translation writes it at the verb within a sentence", () => {
    expect(speakers.length).toBeGreaterThan(600);
    const listed = exceptions();
    const faults = speakers.filter((v) => v.translated !== v.glossed && !listed.has(v.ref)).map((v) => `${v.ref} ${v.text} ${v.gloss}: the translation says "${v.translated}"`);
    expect(faults).toEqual([]);
  });

  it("never gives God's \"Dia\" to a verb of the feminine", () => {
    const faults = verbs.filter((v) => v.stem.gn === "f" && v.capital).map(describe_);
    expect(faults).toEqual([]);
  });

  it("agrees with the teacher's check of a seeded sample, but for the reviewed exceptions", () => {
    const sample = readRows("hidden-subject-sample.tsv");
    expect(sample.length).toBeGreaterThanOrEqual(200);
    const listed = exceptions();
    const faults = sample.flatMap((row) => {
      const verb = byRef.get(row.ref);
      if (verb === undefined || verb.text !== row.word) return [`${row.ref} ${row.word}: no longer a verb glossed with a hidden "he"`];
      return (row.owner === "god") !== verb.capital && !listed.has(row.ref) ? [`${describe_(verb)}: ${row.owner}'s (${row.why})`] : [];
    });
    expect(faults).toEqual([]);
  });

  it("lists as exceptions only words the glosses or the translation still disagree on", () => {
    const sample = new Map(readRows("hidden-subject-sample.tsv").map((row) => [row.ref, row.owner]));
    const speaking = new Map(speakers.map((v) => [v.ref, v]));
    const stale = [...exceptions().values()].filter((row) => {
      const speaker = speaking.get(row.ref);
      if (speaker !== undefined) return speaker.translated === speaker.glossed;
      const verb = byRef.get(row.ref);
      if (verb === undefined) return true;
      const right = sample.get(row.ref) ?? row.owner;
      const translatedWrong = verb.translated !== undefined && (verb.translated === "god") !== verb.capital;
      return (right === "god") === verb.capital && !translatedWrong;
    });
    expect(stale.map((row) => `${row.ref} ${row.word}`)).toEqual([]);
  });
});
