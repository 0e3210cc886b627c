// The built Quran data files, decoded with the page's own loader in Node.
// ORVANTA_QURAN_FILES chooses the folder (default build/quran-data/quran).
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { irabStates } from "../../frontend/grammar/states";
import { stripHarakat } from "../../frontend/grammar/stripHarakat";
import { morphologyTypes } from "../../frontend/grammar/morphologyTypes";
import { specialCaseNotes } from "../../frontend/grammar/specialCaseNotes";
import type { CorpusToken } from "../../frontend/grammar/types";
import { compareSurahs, extractThemeWords } from "../../frontend/quran/similarity/index";
import { surahAyahCounts } from "../../frontend/quran/surahAyahCounts";
import type { AnalysedAyah, SurahFile, SurahIndexEntry, SurahRelationNode, VerseSearchEntry } from "../../frontend/quran/types";
import { quranDataDir } from "../../tools/quran/dataDir";
import { activeVerbGloss } from "../../tools/quran/analysis/dataAudit";
import { isPassive, passiveByVowels } from "../../tools/quran/glossary/verbVoice";
import { builtFilesDir, readBuiltDataFile } from "./builtDataFiles";
import { readQuranWords, type QuranWordAyah } from "../../tools/quran/quranWords";
import { positionRoleName, undeterminedRoles } from "../../tools/quran/analysis/positionRoles";


interface ExpectedWord {
  readonly text: string;
  readonly pos: string;
  readonly state: string;
  readonly root: string;
  readonly gloss: string;
  /** The position an indeclinable noun stands in. */
  readonly position?: string;
}

const accuracyFixture: { id: string; words: ExpectedWord[] }[] = JSON.parse(
  readFileSync(new URL("./fixtures/quran-accuracy.json", import.meta.url), "utf8"),
);

/** A hand-checked word for one of the mends of roles, states, patterns and glosses. */
interface MendedWord {
  /** Surah, ayah and word: "2:17:10". */
  readonly ref: string;
  readonly checks: string;
  readonly text: string;
  /** Role, state and governor are left out together where the row checks only the gloss. */
  readonly role?: string;
  readonly state?: string;
  readonly position?: string;
  readonly governor?: number | null;
  /** Left out where the row does not check the pattern or the gloss. */
  readonly wazan?: string;
  readonly gloss?: string;
  /** The name of the case or mood sign, where the row checks it. */
  readonly sign?: string;
}

const mendsFixture: MendedWord[] = JSON.parse(readFileSync(new URL("./fixtures/quran-mends.json", import.meta.url), "utf8"));

/** The mended words whose role a module of tools/quran/analysis/roleRules/ decides, by the module's name. */
const roleRuleMends = ["particles", "presentVerbMood", "nounRoles", "followers", "accusativeRoles", "nominativeRoles", "indeclinableRoles"].map(
  (name) => [name, JSON.parse(readFileSync(new URL(`./fixtures/role-rules/${name}.json`, import.meta.url), "utf8")) as MendedWord[]] as const,
);

const load = readBuiltDataFile;

let index: SurahIndexEntry[] = [];
let search: VerseSearchEntry[] = [];
let relations: SurahRelationNode[] = [];
let surahs: SurahFile[] = [];
let ayahs: AnalysedAyah[] = [];
let tokens: CorpusToken[] = [];
let corpus: QuranWordAyah[] = [];
let stateReview = "";
const ayahById = new Map<string, AnalysedAyah>();

beforeAll(async () => {
  index = await load("surahs-index");
  search = await load("verses-search");
  relations = await load("surah-relations");
  surahs = await Promise.all(
    Array.from({ length: 114 }, (_, k) => load<SurahFile>(`surah-${String(k + 1).padStart(3, "0")}`)),
  );
  ayahs = surahs.flatMap((file) => file.ayahs);
  tokens = ayahs.flatMap((ayah) => ayah.tokens);
  for (const ayah of ayahs) ayahById.set(ayah.id, ayah);
  corpus = readQuranWords(quranDataDir());
  stateReview = readFileSync(join(builtFilesDir, "..", "state-review.tsv"), "utf8");
}, 120_000);

describe("the Quran data files", () => {
  it("hold 114 surahs, 6,236 ayahs and 77,429 words, and the index agrees with the surah files", () => {
    expect(index).toHaveLength(114);
    expect(surahAyahCounts).toHaveLength(114);
    expect(surahs.map((s) => s.surahNumber)).toEqual(Array.from({ length: 114 }, (_, k) => k + 1));
    expect(ayahs).toHaveLength(6236);
    expect(search).toHaveLength(6236);
    expect(index.reduce((n, s) => n + s.jumlahAyat, 0)).toBe(6236);
    expect(index.reduce((n, s) => n + s.totalWords, 0)).toBe(77429);
    expect(tokens).toHaveLength(77429);
    index.forEach((entry, k) => {
      expect(entry.surahNumber).toBe(k + 1);
      expect(entry.jumlahAyat).toBe(surahs[k].ayahs.length);
      // The page checks saved bookmarks against its own table before any file is loaded.
      expect(surahAyahCounts[k]).toBe(entry.jumlahAyat);
      expect(entry.totalWords).toBe(surahs[k].ayahs.reduce((n, a) => n + a.tokens.length, 0));
      expect(["Mekah", "Madinah"]).toContain(entry.tempatTurun);
      // quran-json escapes two apostrophes ("Hari Jum\'at", "Saba\'").
      expect(entry.arti).not.toContain("\\");
    });
  });

  it("number every ayah q{s}-{a} from 1 without gaps, and every token from 1", () => {
    for (const file of surahs) {
      file.ayahs.forEach((ayah, k) => {
        expect(ayah.id).toBe(`q${file.surahNumber}-${k + 1}`);
        expect(ayah.surahNumber).toBe(file.surahNumber);
        expect(ayah.ayahNumber).toBe(k + 1);
        expect(ayah.tokens.map((t) => t.token_id)).toEqual(ayah.tokens.map((_, i) => i + 1));
      });
    }
  });

  it("give every ayah its text, a footnote-free translation, a summary and one to five tags", () => {
    for (const ayah of ayahs) {
      expect(ayah.arabicText).toBe(ayah.tokens.map((t) => t.surface_text).join(" "));
      expect(ayah.translationDepag).not.toBe("");
      expect(ayah.translationDepag).not.toMatch(/\d\)/);
      expect(ayah.tafsirVorelSummary.length).toBeGreaterThan(20);
      expect(ayah.tafsirVorelSummary).not.toMatch(/undefined|\{|\}/);
      expect(ayah.hukumTags.length).toBeGreaterThanOrEqual(1);
      expect(ayah.hukumTags.length).toBeLessThanOrEqual(5);
    }
  });

  it("use only the keys of the grammar tables, with a role and a written-out governor on every token", () => {
    // One pass collecting every fault, so a bad build names its tokens instead of stopping at the first.
    const faults: string[] = [];
    const fault = (token: CorpusToken, what: string) => faults.length < 20 && faults.push(`${token.surface_text}: ${what}`);
    for (const token of tokens) {
      const irab = token.irab;
      if (!(irab.state in irabStates)) fault(token, `state ${irab.state}`);
      if (irab.mahal_state !== undefined && (!(irab.mahal_state in irabStates) || irab.state !== "mabni")) {
        fault(token, `position ${irab.mahal_state} on a ${irab.state} word`);
      }
      if (!(token.morphology_type in morphologyTypes)) fault(token, `category ${token.morphology_type}`);
      else if (morphologyTypes[token.morphology_type].pos !== token.pos) fault(token, `${token.pos} in ${token.morphology_type}`);
      for (const badge of irab.badges) if (!(badge in specialCaseNotes)) fault(token, `badge ${badge}`);
      if (!("governor_id" in irab)) fault(token, "governor_id not written out");
      if (!irab.role.trim() || !irab.role_ar.trim() || !irab.relation_label.trim()) fault(token, "empty role");
      if (token.inflectable !== (irab.state === "mabni" ? "mabni" : "murab")) fault(token, `inflectable ${token.inflectable}`);
      if (!/^(\u2014|[\u0621-\u064A](-[\u0621-\u064A]){2,3})$/.test(token.root)) fault(token, `root ${token.root}`);
      if (token.gloss_id.trim() === "" || token.gloss_id === "-") fault(token, "no gloss");
    }
    expect(faults).toEqual([]);
  });

  it("match the verse search entries with the ayahs, the Arabic without marks", () => {
    search.forEach((entry, k) => {
      const ayah = ayahs[k];
      expect([entry.s, entry.a, entry.sn, entry.tr]).toEqual([ayah.surahNumber, ayah.ayahNumber, ayah.surahName, ayah.translationDepag]);
      expect(entry.ar).not.toMatch(/[\u064B-\u065F\u0670\u06D6-\u06ED]/);
    });
  });

  it("relate every surah to 8 others, strongest first, with its characteristic roots and themes", () => {
    expect(relations.map((n) => n.surahNumber)).toEqual(Array.from({ length: 114 }, (_, k) => k + 1));
    for (const node of relations) {
      expect(node.related).toHaveLength(8);
      expect(node.related.map((r) => r.surahNumber)).not.toContain(node.surahNumber);
      // A short surah may have fewer roots or theme words than the lists hold (Al-Ikhlas: 7 and 8).
      const file = surahs[node.surahNumber - 1];
      const themes = new Set(file.ayahs.flatMap((a) => extractThemeWords(a.translationDepag)));
      expect(node.topThemes.length).toBeGreaterThanOrEqual(Math.min(10, themes.size));
      for (const theme of node.topThemes) expect(themes).toContain(theme.word);
      const roots = new Set(file.ayahs.flatMap((a) => a.tokens.map((t) => t.root)));
      roots.delete("\u2014");
      expect(node.topRoots.length).toBeGreaterThanOrEqual(Math.min(8, roots.size));
      for (const root of node.topRoots) {
        expect(roots).toContain(root.root);
        expect(root.weight).toBeGreaterThanOrEqual(0);
        expect(root.weight).toBeLessThanOrEqual(1);
      }
      const overall = node.related.map((r) => r.overallPct);
      expect(overall).toEqual([...overall].sort((a, b) => b - a));
      for (const related of node.related) {
        expect(related.overallPct).toBeGreaterThanOrEqual(1);
        expect(related.overallPct).toBeLessThanOrEqual(99);
        if (related.bestPair) {
          expect(ayahById.get(`q${node.surahNumber}-${related.bestPair.ayahA}`)?.arabicText).toBe(related.bestPair.textA);
          expect(ayahById.get(`q${related.surahNumber}-${related.bestPair.ayahB}`)?.arabicText).toBe(related.bestPair.textB);
        }
      }
    }
  });
});

/** The folded letters a pattern and a word are compared on: marks dropped, the long-vowel and
 * hamza letters as one class (they stand for one another in weak roots) save a first ya or waw,
 * a shadda either as its letter twice or as one letter. */
function letters(text: string, shaddaDoubles: boolean): string {
  let t = text
    .replace(/\u064B[\u06D6-\u06ED]*\u0627/g, "")
    .replace(/\u0654/g, "W")
    .replace(/^(.)[\u064E-\u0650]?\u0651/u, "$1");
  if (shaddaDoubles) t = t.replace(/(.)([\u064B-\u0650\u0652-\u065F\u0670\u06D6-\u06ED]*)\u0651/gu, "$1$1$2");
  t = t
    .replace(/[\u0670\u06E5\u06E6]/g, "W")
    .replace(/[\u064B-\u065F\u06D6-\u06ED\u0640]/g, "")
    // A first ya or waw is a letter of its own: the ya of the present is not the hamza of أَفْعَلَ.
    .replace(/(?<!^)[\u0648\u064A\u0649]/gu, "W")
    .replace(/[\u0621-\u0627\u0671]/g, "W")
    .replace(/W+/g, "W");
  return shaddaDoubles ? t : t.replace(/(.)\1+/gu, "$1");
}

/** A pattern read with a root: ف, ع and the first ل take the root's letters, a second ل the fourth. */
function readWithRoot(pattern: string, root: string): string {
  const radicals = root.split("-");
  let lams = 0;
  return [...pattern]
    .map((ch) => {
      if (ch === "\u0641") return radicals[0];
      if (ch === "\u0639") return radicals[1];
      if (ch === "\u0644") return radicals[2 + Math.min(lams++, radicals.length - 3)];
      return ch;
    })
    .join("");
}

/**
 * Does the pattern, read with the root, spell the stem? The ت of form VIII may take the shape of
 * the letter before it or turn into ط, د, ذ, ز or ص after it, as the word writes it, and a ذ before
 * it may turn into د with it (ٱدَّكَرَ). The ة of a pattern is written ت open or before a suffix; a
 * first و may be written ت (تَقْوَى), and the س of some roots ص (يَبْصُۜطُ).
 */
function spells(pattern: string, root: string, stems: readonly string[]): boolean {
  const read = readWithRoot(pattern, root).replace(/\u0629/g, "\u062A");
  const variants = [read, read.replace(/\u0633/g, "\u0635")];
  if (root.startsWith("\u0648")) variants.push(read.replace("\u0648", "\u062A"));
  const chars = [...read];
  chars.forEach((ch, k) => {
    if (ch !== "\u062A") return;
    for (const other of ["\u0637", "\u062F", "\u0630", "\u0632", "\u0635"]) variants.push([...chars.slice(0, k), other, ...chars.slice(k + 1)].join(""));
    const before = chars.slice(0, k).findLastIndex((c) => /\p{L}/u.test(c));
    if (before >= 0) variants.push([...chars.slice(0, before), "\u062A", ...chars.slice(before + 1)].join(""));
    if (before >= 0) variants.push([...chars.slice(0, before), "\u062F", ...chars.slice(before + 1, k), "\u062F", ...chars.slice(k + 1)].join(""));
  });
  // A verb's alif wasla, which a prefix before it swallows in writing (فَأْتُوا۟ اِفْعُوا); the light nun of emphasis,
  // written as tanwin on an alif (لَنَسْفَعًۢا نَفْعَلَنْ).
  for (const v of [...variants]) {
    if (/^\u0627[\u064E-\u0650]/.test(v)) variants.push(v.replace(/^\u0627[\u064E-\u0650]/, ""));
    if (/\u0646\u0652$/.test(v)) variants.push(v.replace(/\u0646\u0652$/, ""));
  }
  const written = stems.map((stem) => stem.replace(/\u0629/g, "\u062A"));
  return written.some((stem) => variants.some((v) => [true, false].some((doubles) => letters(v, doubles) === letters(stem, doubles))));
}

describe("the analysis in the data files", () => {
  it("gives each word the pattern its stem spells with its root, or none", () => {
    const faults: string[] = [];
    corpus.forEach((source, k) => {
      ayahs[k].tokens.forEach((token, w) => {
        if (token.wazan === "" || token.wazan === undefined) return;
        const segments = source.words[w].segments;
        const at = segments.findIndex((s) => s.component === "main");
        // ٱلَّيْل: the first radical's lam is written in the article, with its shadda.
        const article = segments[at - 1]?.pos === "determiner" && segments[at - 1].text.includes("\u0651") && token.root.startsWith("\u0644") && !segments[at].text.startsWith("\u0644");
        const stem = (article ? "\u0644" : "") + segments[at].text;
        // A verb's pattern carries its subject ending; a noun's stands without its case ending or a pause's alif.
        const suffixes = segments.slice(at + 1).filter((s) => s.component === "suffix").map((s) => s.text);
        const stems = token.pos === "fiil" ? suffixes.map((_, n) => stem + suffixes.slice(0, n + 1).join("")).concat(stem) : [stem, stem.replace(/\u064E\u0627[\u06D6-\u06ED]*$/, "")];
        if (!spells(token.wazan, token.root, stems) && faults.length < 20) faults.push(`${ayahs[k].id}:${token.token_id} ${token.surface_text} ${token.wazan} ${token.root}`);
      });
    });
    expect(faults).toEqual([]);
  });

  it("writes every pattern well formed: no tanwin and no maddah inside it", () => {
    const faults = tokens.filter((t) => /[\u064B-\u064D\u0653]/.test(t.wazan ?? "")).map((t) => `${t.surface_text} ${t.wazan}`);
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("gives no pattern to particles, pronouns and words without a root", () => {
    const faults = tokens.filter((t) => (t.pos === "harf" || t.root === "\u2014") && t.wazan !== "").map((t) => `${t.surface_text} ${t.wazan}`);
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("takes every governor from the same ayah and never lets a chain of governors loop", () => {
    const faults: string[] = [];
    for (const ayah of ayahs) {
      const ids = new Set(ayah.tokens.map((t) => t.token_id));
      for (const token of ayah.tokens) {
        const governor = token.irab.governor_id;
        if (governor !== null && (!ids.has(governor) || governor === token.token_id)) faults.push(`${ayah.id}:${token.token_id} governed by ${governor}`);
        const seen = new Set<number>([token.token_id]);
        for (let at = governor; at !== null && at !== undefined; at = ayah.tokens[at - 1]?.irab.governor_id ?? null) {
          if (seen.has(at)) {
            faults.push(`${ayah.id}:${token.token_id} loops through ${at}`);
            break;
          }
          seen.add(at);
        }
      }
    }
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("never calls a word after a conjunction a na'at", () => {
    const naat = "Na'at / Badal (Mengikuti Matbu')";
    const faults: string[] = [];
    corpus.forEach((source, k) => {
      source.words.forEach((word, w) => {
        const joined =
          word.segments.some((s) => s.component === "prefix" && s.pos === "conjunction") ||
          source.words[w - 1]?.segments.some((s) => s.component === "main" && s.pos === "conjunction" && s.posx === "coordinating");
        if (joined && ayahs[k].tokens[w].irab.role === naat) faults.push(`${ayahs[k].id}:${w + 1} ${word.text}`);
      });
    });
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("lists every noun whose written case sign contradicts its state", () => {
    // The sign on the last letter: dammatan, kasratan, or fathatan with the alif or ta marbuta that carries it.
    const listed = new Set(stateReview.split("\n").slice(1).map((line) => line.split("\t")[0]));
    const faults: string[] = [];
    for (const ayah of ayahs) {
      for (const token of ayah.tokens) {
        // A fixed alif or ya hides the case: their tanwin is no case sign (هُدًى, رِبًا, آتٍ).
        if (token.pos !== "ism" || token.irab.state === "mabni" || token.morphology_type === "isim_maqshur" || token.morphology_type === "isim_manqush") continue;
        const radicals = token.root.split("-");
        const letters = stripHarakat(token.surface_text);
        if (/[وي]$/.test(token.root) && (letters.endsWith(radicals[1]) || letters.endsWith(`${radicals[1]}ا`))) continue;
        const ending = token.surface_text.replace(/[\u06D6-\u06ED]+$/u, "");
        const shown = /\u064C$/.test(ending) ? "marfu" : /\u064D$/.test(ending) ? "majrur" : /(\u064B\u0627|\u0629\u064B)$/.test(ending) ? "manshub" : undefined;
        // A sound feminine plural takes kasratan for nashab too.
        const allowed = shown === "majrur" && /[\u0627\u0670]\u062A\u064D$/.test(ending) ? ["majrur", "manshub"] : shown ? [shown] : undefined;
        const location = `${ayah.surahNumber}:${ayah.ayahNumber}:${token.token_id}`;
        if (allowed && !allowed.includes(token.irab.state) && !listed.has(location)) faults.push(`${location} ${token.surface_text} ${token.irab.state}`);
      }
    }
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("gives a word a governor only where that word works the state or the place it shows", () => {
    // Checked by word class alone, apart from the build's own rule: a particle has no state to be worked,
    // a marfu' present verb and a mubtada' have no word as 'amil, a preposition's noun has its particle.
    const faults: string[] = [];
    for (const ayah of ayahs) {
      for (const token of ayah.tokens) {
        const at = token.irab.governor_id;
        if (at === null) continue;
        const governor = ayah.tokens[at - 1];
        const place = token.irab.state === "mabni" ? token.irab.mahal_state : token.irab.state;
        const role = token.irab.role;
        const works =
          token.pos !== "harf" &&
          place !== undefined &&
          (token.pos === "fiil"
            ? place === "majzum" || (place === "manshub" && governor.pos !== "ism")
            : !/^(Mubtada'|Dhamir Fashl)/.test(role) &&
              (!/^Isim Majrur/.test(role) || governor.pos === "harf") &&
              (!/^Mudhaf Ilaih/.test(role) || governor.pos === "ism") &&
              (place !== "majrur" || /^(Isim Majrur|Mudhaf Ilaih|Na'at|Badal|Ma'thuf|Taukid)/.test(role)));
        if (!works && faults.length < 20) faults.push(`${ayah.id}:${token.token_id} ${token.surface_text} (${place}, ${role}) <- ${governor.surface_text}`);
      }
    }
    expect(faults).toEqual([]);
  });

  it("never stores a verb whose nun is written as majzum or manshub by the nun's deletion", () => {
    const faults: string[] = [];
    corpus.forEach((source, k) => {
      source.words.forEach((word, w) => {
        const stem = word.segments.find((s) => s.component === "main");
        if (stem?.pos !== "verb" || stem.tense !== "imperfect") return;
        const subject = word.segments.find((s) => s.component === "suffix" && s.pos === "pronoun" && s.ps === stem.ps && s.nu === stem.nu);
        const nun = subject !== undefined && /n[aiu]?$/.test(subject.ascii.replace(/[^a-zA-Z~]+$/, ""));
        const token = ayahs[k].tokens[w];
        if (nun && token.irab.sign === "Hadzfun Nun") faults.push(`${ayahs[k].id}:${w + 1} ${token.surface_text} ${token.irab.state}`);
      });
    });
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("presumes the case of every noun that ends in alif maqsurah", () => {
    const faults = tokens
      .filter((t) => t.pos === "ism" && t.irab.state !== "mabni" && /[\u064E\u064B]\u0649\u0670?$/.test(t.surface_text.replace(/[\u06D6-\u06ED]+$/u, "")))
      // The alif of يَٰٓأَسَفَىٰ stands for the speaker's ya: presumed too, for another reason.
      .filter((t) => t.irab.sign_type !== "muqaddarah")
      .map((t) => `${t.surface_text} ${t.irab.sign}`);
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("makes a لَا of prohibition work its verb, and glosses a لَا jangan only there", () => {
    const faults: string[] = [];
    for (const ayah of ayahs) {
      ayah.tokens.forEach((token, w) => {
        if (token.pos !== "harf" || stripHarakat(token.surface_text).replace(/^[وف]/, "") !== "لا") return;
        const verb = ayah.tokens[w + 1];
        if (verb?.pos !== "fiil") return;
        const prohibits = /jangan/.test(token.gloss_id);
        const majzum = (verb.irab.state === "majzum" || verb.irab.mahal_state === "majzum");
        // A majzum verb after a لَا that denies owes its jazm to a condition or a verb it is joined to.
        const owed = majzum && /syarth|'athaf/.test(verb.irab.relation_label);
        if (prohibits && !(majzum && verb.irab.governor_id === token.token_id)) faults.push(`${ayah.id}:${w + 1} jangan before ${verb.surface_text}`);
        if (!prohibits && majzum && !owed) faults.push(`${ayah.id}:${w + 1} ${token.gloss_id} before majzum ${verb.surface_text}`);
      });
    }
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("names the subject of every passive verb its na'ib al-fa'il, never its fa'il", () => {
    const faults: string[] = [];
    corpus.forEach((source, k) => {
      ayahs[k].tokens.forEach((token) => {
        const governor = token.irab.governor_id;
        if (!/^Fa'il/.test(token.irab.role) || governor === null || ayahs[k].tokens[governor - 1].pos !== "fiil") return;
        const stem = source.words[governor - 1].segments.find((s) => s.component === "main")!;
        if (stem.voice === "passive" || passiveByVowels(stem)) faults.push(`${ayahs[k].id}:${token.token_id} ${token.surface_text} after ${ayahs[k].tokens[governor - 1].surface_text}`);
      });
    });
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("joins a noun after وَلَا to the word whose denial it repeats, never as its na'at or badal", () => {
    const faults: string[] = [];
    for (const ayah of ayahs) {
      ayah.tokens.forEach((token, w) => {
        const before = ayah.tokens[w - 1];
        if (token.pos !== "ism" || before?.pos !== "harf" || stripHarakat(before.surface_text) !== "ولا") return;
        if (/^(Na'at|Badal)/.test(token.irab.role)) faults.push(`${ayah.id}:${w + 1} ${token.surface_text} ${token.irab.role}`);
      });
    }
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("never lets a feminine relative describe the name of God", () => {
    const faults: string[] = [];
    for (const ayah of ayahs) {
      for (const token of ayah.tokens) {
        const governor = token.irab.governor_id === null ? undefined : ayah.tokens[token.irab.governor_id - 1];
        if (!["التي", "اللاتي", "اللائي"].includes(stripHarakat(token.surface_text).replace(/[ىي]$/, "ي")) || governor === undefined) continue;
        if (/^Na'at/.test(token.irab.role) && stripHarakat(governor.surface_text).replace(/^[وفبل]+/, "").endsWith("له") && governor.root === "أ-ل-ه") {
          faults.push(`${ayah.id}:${token.token_id} ${token.surface_text} → ${governor.surface_text}`);
        }
      }
    }
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("opens every verb's pattern on a vowelled letter, an alif wasla a prefix swallowed included", () => {
    const faults = tokens.filter((t) => t.pos === "fiil" && /^.\u0652/u.test(t.wazan ?? "")).map((t) => `${t.surface_text} ${t.wazan}`);
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("writes the nun of emphasis into the pattern of the verb that carries it", () => {
    const faults: string[] = [];
    corpus.forEach((source, k) => {
      source.words.forEach((word, w) => {
        const stem = word.segments.find((s) => s.component === "main");
        const emphatic = word.segments.some((s) => s.component === "suffix" && s.posx === "emphatic");
        const token = ayahs[k].tokens[w];
        if (stem?.pos !== "verb" || !emphatic || /n~a$/.test(stem.ascii) || !token.wazan) return;
        if (!/\u0646(\u0651\u064E|\u0652)$/.test(token.wazan)) faults.push(`${ayahs[k].id}:${w + 1} ${token.surface_text} ${token.wazan}`);
      });
    });
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("gives every word a role of its own, never only the general name of its state", () => {
    const general = new Set([...undeterminedRoles].map((id) => positionRoleName(id).label));
    const faults: string[] = [];
    ayahs.forEach((ayah) => ayah.tokens.forEach((token, w) => general.has(token.irab.role) && faults.push(`${ayah.id}:${w + 1} ${token.surface_text}`)));
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("glosses a verb that is passive, by the corpus or by its own vowels, with a passive", () => {
    const faults: string[] = [];
    ayahs.forEach((ayah, k) => {
      ayah.tokens.forEach((token, w) => {
        const stem = corpus[k].words[w].segments.find((s) => s.component === "main");
        if (token.pos === "fiil" && stem !== undefined && isPassive(stem) && activeVerbGloss(token.gloss_id)) faults.push(`${ayah.id}:${w + 1} ${token.surface_text} ${token.gloss_id}`);
      });
    });
    expect(faults).toEqual([]);
  });

  it.each(mendsFixture.map((word) => [word.ref, word.checks, word] as const))("%s: %s", (ref, _, expected) => expectMended(ref, expected));
});

describe.each(roleRuleMends)("the mended words decided by the role rules in %s", (_, rows) => {
  it.each(rows.map((word) => [word.ref, word.checks, word] as const))("%s: %s", (ref, _, expected) => expectMended(ref, expected));
});

/** The built token of a mended word against the fixture's row: only the fields the row checks. */
function expectMended(ref: string, expected: MendedWord): void {
  const [surah, ayah, word] = ref.split(":").map(Number);
  const token = ayahById.get(`q${surah}-${ayah}`)!.tokens[word - 1];
  const grammar = expected.role !== undefined;
  expect({
    text: token.surface_text,
    ...(grammar ? { role: token.irab.role, state: token.irab.state, governor: token.irab.governor_id } : {}),
    ...(expected.position ? { position: token.irab.mahal_state } : {}),
    ...(expected.wazan !== undefined ? { wazan: token.wazan } : {}),
    ...(expected.gloss !== undefined ? { gloss: token.gloss_id } : {}),
    ...(expected.sign !== undefined ? { sign: token.irab.sign } : {}),
  }).toEqual({
    text: expected.text,
    ...(grammar ? { role: expected.role, state: expected.state, governor: expected.governor } : {}),
    ...(expected.position ? { position: expected.position } : {}),
    ...(expected.wazan !== undefined ? { wazan: expected.wazan } : {}),
    ...(expected.gloss !== undefined ? { gloss: expected.gloss } : {}),
    ...(expected.sign !== undefined ? { sign: expected.sign } : {}),
  });
}

describe("the relations and the live comparison", () => {
  it.each([1, 2, 36, 112])("show the same figures for surah %i and its closest surah", (surah) => {
    const related = relations[surah - 1].related[0];
    const live = compareSurahs(surahs[surah - 1].ayahs, surahs[related.surahNumber - 1].ayahs);
    const best = live.topVerseMatches[0];
    expect(related).toEqual(
      expect.objectContaining({
        overallPct: live.overallPct,
        rootPct: live.rootPct,
        themePct: live.themePct,
        vorelPct: live.vorelPct,
        sharedRoots: live.sharedRoots.map(({ root, sampleArabic }) => ({ root, sampleArabic })),
        sharedThemes: live.sharedThemes,
        bestPair: { ayahA: best.ayahA, ayahB: best.ayahB, textA: best.textA, textB: best.textB, trA: best.trA, trB: best.trB },
      }),
    );
  });
});

describe("the hand-checked words of Al-Fatihah and Al-Ikhlas", () => {
  const rows = accuracyFixture.flatMap(({ id, words }) => words.map((word, k) => [id, k + 1, word] as const));

  it("cover every word of both surahs", () => {
    for (const { id, words } of accuracyFixture) expect(ayahById.get(id)?.tokens).toHaveLength(words.length);
    expect(accuracyFixture.map((a) => a.id)).toEqual([...surahs[0].ayahs, ...surahs[111].ayahs].map((a) => a.id));
  });

  it.each(rows)("%s word %i", (id, number, expected) => {
    const token = ayahById.get(id)!.tokens[number - 1];
    expect({
      text: token.surface_text,
      pos: token.pos,
      state: token.irab.state,
      root: token.root,
      gloss: token.gloss_id,
      ...(expected.position ? { position: token.irab.mahal_state } : {}),
    }).toEqual(expected);
  });
});

describe("common constructions elsewhere", () => {
  // [ayah, word, state, position of an indeclinable word, role, category]
  it.each([
    ["q2-2", 4, "mabni", "manshub", "Ism Inna / Saudaranya", "mufrad"],
    ["q2-2", 6, "marfu", undefined, "Khabar (Predikat)", "isim_maqshur"],
    ["q2-3", 1, "mabni", "majrur", "Na'at / Badal (Mengikuti Matbu')", "mabni_maushul"],
    ["q2-3", 2, "marfu", undefined, "Fi'il Mudhari' (Bebas Nashib & Jazim)", "afalul_khamsah"],
    ["q2-6", 2, "mabni", "manshub", "Ism Inna / Saudaranya", "mabni_maushul"],
    ["q2-6", 4, "marfu", undefined, "Khabar (Predikat)", "mufrad"],
    ["q2-7", 2, "marfu", undefined, "Fa'il (Pelaku)", "mufrad"],
    ["q2-8", 10, "mabni", "marfu", "Ism Kana / Saudaranya", "mabni_dhamir"],
    ["q2-21", 1, "mabni", "manshub", "Munada (Yang Diseru)", "mufrad"],
    ["q2-21", 2, "marfu", undefined, "Badal (Pengganti Matbu')", "jamak_taksir"],
    ["q2-255", 3, "mabni", "manshub", "Ism Inna / Saudaranya", "mufrad"],
    ["q2-255", 10, "marfu", undefined, "Fa'il (Pelaku)", "mufrad"],
    ["q4-43", 10, "manshub", undefined, "Fi'il Mudhari' (Didahului Nashib)", "afalul_khamsah"],
    ["q4-43", 45, "manshub", undefined, "Ism Inna / Saudaranya", "mufrad"],
    ["q4-43", 47, "manshub", undefined, "Khabar Kana / Saudaranya", "mufrad"],
    ["q12-4", 3, "marfu", undefined, "Fa'il (Pelaku)", "mamnu_minash_sharf"],
    ["q12-4", 4, "majrur", undefined, "Isim Majrur (Didahului Harf Jar)", "asmaul_khamsah"],
    ["q12-4", 10, "manshub", undefined, "Tamyiz (Penjelas)", "mufrad"],
    ["q103-3", 2, "mabni", "manshub", "Mustatsna (Yang Dikecualikan)", "mabni_maushul"],
    ["q103-3", 5, "manshub", undefined, "Maf'ul Bih (Objek)", "jamak_muannats_salim"],
  ])("%s word %i: %s %s, %s", (id, number, state, position, role, category) => {
    const token = ayahById.get(id)!.tokens[number - 1];
    expect([token.irab.state, token.irab.mahal_state, token.irab.role, token.morphology_type]).toEqual([
      state,
      position,
      role,
      category,
    ]);
  });

  it("tell every ayah's sentence instead of counting its words", () => {
    const counting = ayahs.filter((a) => /terdiri atas|\d+ (kata|isim|fi'il|harf)\b/.test(a.tafsirVorelSummary)).map((a) => `${a.id}: ${a.tafsirVorelSummary}`);
    expect(counting.slice(0, 10)).toEqual([]);
  });

  it.each([
    ["q4-43", 10, "an elided أَنْ after حَتَّىٰ"],
    ["q103-1", 1, "the elided verb of an oath"],
    ["q1-1", 1, "the elided verb the basmalah attaches to"],
  ])("%s word %i carries the badge for %s", (id, number) => {
    expect(ayahById.get(id)!.tokens[number - 1].irab.badges).toContain("taqdir_hadzf");
  });

  // [ayah, what the summary must say, what it must not]
  it.each([
    ["q23-83", "قَبْلُ mabni dan menempati posisi jar sesudah harf jar مِن", "قَبْلُ majrur"],
    ["q27-20", "لِىَ mabni dan menempati posisi jar sesudah harf jar لِ", "لِىَ majrur"],
    ["q12-96", "أَقُل dijazmkan oleh لَمْ,", "oleh أَلَمْ"],
    ["q4-65", "يُحَكِّمُوكَ dinashabkan oleh أَنْ yang tersembunyi sesudah حَتَّىٰ", "dinashabkan oleh حَتَّىٰ"],
    ["q77-7", "menashabkan isim maushul مَا", "menashabkan dhamir"],
    ["q33-37", "تَخْشَىٰهُ dinashabkan oleh أَن, dan tanda nashab-nya fathah muqaddarah pada alif", "fathah zhahirah"],
    ["q12-46", "يُوسُفُ adalah munada yang mabni 'alad dhamm, menempati posisi nashab; harf nida'-nya dibuang", "يُوسُفُ termasuk mamnu'"],
    ["q57-3", "Jumlah ismiyyah: هُوَ sebagai mubtada' dan ٱلْأَوَّلُ sebagai khabarnya.", "terdiri atas"],
    ["q54-27", "إِنَّا masuk pada jumlah ismiyyah: dhamir نَا yang melekat padanya menjadi isimnya dan مُرْسِلُوا۟ khabarnya", "dhamir ا "],
    ["q20-107", "تَرَىٰ adalah fi'il mudhari'; maf'ul bih-nya عِوَجًا.", "dijazmkan"],
    ["q2-3", "fa'ilnya dhamir و yang melekat padanya", "dhamir ونَ"],
  ])("%s: the summary says %s", (id, said, unsaid) => {
    const summary = ayahById.get(id)!.tafsirVorelSummary;
    expect(summary).toContain(said);
    expect(summary).not.toContain(unsaid);
  });
});
