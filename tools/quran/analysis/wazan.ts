import type { QuranSegment } from "../quranWords";
import { buckwalterToArabic } from "./buckwalter";
import { plainLemma } from "./transliteration";

/**
 * The pattern (wazan) of a written word: its own letters and vowels with the root letters put
 * on ف ع ل (ف ع ل ل for a four-letter root). A weak radical that has dropped out is absent from
 * the pattern as it is from the word; one that stands as a long vowel keeps its place with the
 * vowel it stands for (قَالَ فَعَلَ, يَقُولُ يَفْعُلُ, قُلْ فُلْ); a doubled radical written once with
 * shadda is written out (رَبّ فَعْل, ضَالّ فَاعِل); a noun's case ending is left off, a sound
 * plural's or dual's ending kept.
 */

/** One letter of a word with the marks on it. */
interface Unit {
  letter: string;
  /** Buckwalter marks: a i u o ~ F N K. */
  marks: string;
  /** Alif wasla: never a radical. */
  wasla?: boolean;
}

const patternLetters = ["\u0641", "\u0639", "\u0644", "\u0644"];
const markSet = new Set(["a", "i", "u", "o", "~", "F", "N", "K"]);
const hamzaLetters = new Set(["'", ">", "<", "&", "}"]);
const longLetters = new Set(["A", "w", "y", "Y"]);

/**
 * The corpus's Uthmani spelling of a segment as standard letters: the Quranic signs dropped,
 * the dagger alif and the small waw and ya written as letters, alif wasla as alif.
 */
function standardUnits(ascii: string, opensWord = true): Unit[] {
  const text = ascii
    .replace(/_#/g, "'")
    .replace(/_/g, "")
    .replace(/[#:@"\[;!\-+%\]]/g, "")
    // ٱلرِّبَوٰا۟: the alif written after a final waw that carries the alif it is read as is not read.
    .replace(/aw`\^?A@?$/, "aw`")
    // شُرَكَٰٓؤُا۟: nor the alif after a final hamza on waw.
    .replace(/&uA@?$/, "&u")
    // صَلَوٰة: the waw carries the alif it is read as.
    .replace(/aw`/g, "aA")
    .replace(/Y`/g, "Y")
    .replace(/`/g, "A")
    .replace(/u,/g, "uw")
    .replace(/i\./g, "iy")
    .replace(/[,.]/g, "")
    .replace(/^A\^/, "'aA")
    .replace(/\^/g, "");
  const units: Unit[] = [];
  for (const ch of text) {
    if (markSet.has(ch)) {
      if (units.length > 0) units[units.length - 1].marks += ch;
      continue;
    }
    units.push(ch === "{" ? { letter: "A", marks: "", wasla: true } : { letter: ch, marks: "" });
  }
  // The Uthmani text leaves the sukun off a letter merged into or hidden before the next (أَنزَلَ).
  units.forEach((unit, j) => {
    const next = units[j + 1];
    if (unit.marks === "" && next !== undefined && !longLetters.has(unit.letter) && !hamzaLetters.has(unit.letter) && j > 0) unit.marks = "o";
  });
  // A shadda on the first letter is the article's, assimilated (ٱلرَّحْمَٰن).
  if (units[0] && opensWord) units[0].marks = units[0].marks.replace("~", "");
  // An alif maqsura that carries a vowel is a ya (ٱلْغَنِىُّ).
  for (const unit of units) if (unit.letter === "Y" && unit.marks !== "") unit.letter = "y";
  return units;
}

const vowelOf = (marks: string): string => marks.replace(/[~o]/g, "").replace("F", "a").replace("N", "u").replace("K", "i");

/** A letter standing as a long vowel: an alif, or waw or ya with no vowel of its own after the matching short vowel. */
function isLong(units: readonly Unit[], j: number): boolean {
  const unit = units[j];
  if (!longLetters.has(unit.letter) || unit.marks.replace("~", "") !== "") return false;
  if (unit.letter === "A" || unit.letter === "Y") return true;
  const before = vowelOf(units[j - 1]?.marks ?? "");
  return (unit.letter === "w" && before === "u") || (unit.letter === "y" && before === "i");
}

type Place = { kind: "at"; unit: number } | { kind: "missing" } | { kind: "doubled"; unit: number };

/** Roots whose first radical و is written ت outside form VIII (تَقْوَى، تُرَاث، تَتْرَى). */
const waowAsTaRoots: ReadonlySet<string> = new Set(["wqy", "wrv", "wtr"]);

/** How well a radical fits a letter, or undefined when it cannot stand for it. */
function fit(radical: string, units: readonly Unit[], j: number, k: number, root: string, form: string): number | undefined {
  const letter = units[j].letter;
  if (units[j].wasla) return undefined;
  // تَقِيّ، أَتْقَى: the و of و-ق-ي written ت, as in اتَّقَى.
  if (k === 0 && radical === "w" && letter === "t" && form !== "VIII" && waowAsTaRoots.has(root) && !units[j].marks.includes("~")) return 3;
  // The س of ب-س-ط and س-ط-ر written ص (يَبْصُۜطُ، مُصَيْطِر).
  if (radical === "s" && letter === "S") return 2;
  // ذ or ز merged with the ت of form VIII into دّ (ٱدَّكَرَ، تَدَّخِرُونَ).
  if (k === 0 && form === "VIII" && (radical === "*" || radical === "z") && letter === "d" && units[j].marks.includes("~")) return 3;
  if (radical === "y" && letter === "Y") return 2;
  // A weak radical may stand as a hamza inside the word (قَائِم from ق-و-م), never as a first hamza (أَجِدُ).
  if ((radical === "w" || radical === "y") && hamzaLetters.has(letter)) return j > 0 ? 1.5 : undefined;
  if (radical === "A") {
    if (hamzaLetters.has(letter)) return 3;
    // The hamza radical softened into a long letter, never the ya or waw a present verb begins with.
    if (letter === "A" || letter === "Y" || ((letter === "y" || letter === "w") && j > 0)) return 1;
    return undefined;
  }
  if (radical === letter) return radical === "w" || radical === "y" ? 3 : 4;
  // A waw turned ya (صِيَام from ص-و-م), or ya turned waw, keeping its vowel.
  if (k > 0 && ((radical === "w" && letter === "y") || (radical === "y" && letter === "w"))) {
    // Tanwin is the vowel too (رَابِيًا، دَاعِيًا).
    if (/[aiuoFNK]/.test(units[j].marks) && !units[j].marks.includes("~")) return 2;
  }
  if ((radical === "w" || radical === "y") && longLetters.has(letter)) {
    if (isLong(units, j) || letter === "Y" || letter === "A") return 1;
    // A weak radical merged into a doubled ya or waw (شَقِيّ, سَيِّئ).
    return units[j].marks.includes("~") ? 1 : undefined;
  }
  if (radical === "A" && (letter === "y" || letter === "w") && units[j].marks.includes("~")) return 1;
  return undefined;
}

/** The best placing of the root's letters on the word's letters, in order. */
function alignRoot(root: string, units: readonly Unit[], firstFree: number, stemEnd: number, form = "I"): Place[] | undefined {
  const radicals = [...root];
  let best: { places: Place[]; score: number } | undefined;
  const walk = (k: number, from: number, places: Place[], score: number): void => {
    if (k === radicals.length) {
      if (best === undefined || score > best.score) best = { places: [...places], score };
      return;
    }
    const radical = radicals[k];
    // A doubled radical written once: the shadda of the letter before stands for it.
    const previous = places[k - 1];
    if (k > 0 && radical === radicals[k - 1] && previous?.kind === "at" && units[previous.unit].marks.includes("~")) {
      places.push({ kind: "doubled", unit: previous.unit });
      walk(k + 1, from, places, score + 3.5);
      places.pop();
    }
    // Two weak radicals merged into one doubled waw or ya (قُوَّة from ق-و-ي).
    const weak = (r: string) => r === "w" || r === "y";
    if (k > 0 && k === radicals.length - 1 && weak(radical) && weak(radicals[k - 1]) && radical !== radicals[k - 1] && previous?.kind === "at") {
      const unit = units[previous.unit];
      const next = units[previous.unit + 1];
      if (unit.marks.includes("~") && weak(unit.letter) && (next === undefined || !longLetters.has(next.letter))) {
        places.push({ kind: "doubled", unit: previous.unit });
        walk(k + 1, from, places, score + 3);
        places.pop();
      }
    }
    for (let j = Math.max(from, k === 0 ? firstFree : from); j < stemEnd; j++) {
      const f = fit(radical, units, j, k, root, form);
      if (f === undefined) continue;
      // Letters skipped between radicals cost a little: the augments of a pattern are few.
      places.push({ kind: "at", unit: j });
      walk(k + 1, j + 1, places, score + f - (k > 0 ? (j - from) * 0.25 : 0));
      places.pop();
    }
    // A weak or hamzated radical may have dropped out of the word.
    if (radical === "w" || radical === "y" || radical === "A") {
      places.push({ kind: "missing" });
      walk(k + 1, from, places, score - 2);
      places.pop();
    }
  };
  walk(0, 0, [], 0);
  return best?.places;
}

/** Where the first radical may stand at the earliest: form IV puts its hamza before it. */
function firstRadicalFrom(stem: QuranSegment, units: readonly Unit[]): number {
  const form = stem.formation ?? "I";
  // The present's letter of the person (أ ن ت ي) stands before the root (يُوقِنُونَ).
  if (stem.pos === "verb" && stem.tense === "imperfect") return 1;
  if ((form === "IV" || form === "X") && units.length > 1 && hamzaLetters.has(units[0].letter)) return 1;
  // آثَار, آلِهَة: a hamza and the hamza radical read as alif, where the lemma has no such alif (أَثَر).
  const lemma = plainLemma(stem.lemma);
  if (stem.pos !== "verb" && units[0]?.letter === "'" && isLong(units, 1) && units[1].letter === "A" && !/^('aA|A\^)/.test(lemma)) return 1;
  return 0;
}

export interface WazanSource {
  readonly stem: QuranSegment;
  /** For a verb: the pronoun suffixes that carry its subject, written with the pattern. */
  readonly subjectSuffixes?: readonly QuranSegment[];
}

/** Is a noun's last letter the nun of a sound plural's or dual's ending (ـُونَ, ـِينَ, ـَانِ, ـَيْنِ)? */
function pluralNun(stem: QuranSegment, units: readonly Unit[]): boolean {
  if (stem.nu !== "p" && stem.nu !== "d") return false;
  const last = units[units.length - 1];
  const before = units[units.length - 2];
  if (last?.letter !== "n" || before === undefined || !(isLong(units, units.length - 2) || (before.letter === "y" && before.marks === "o"))) return false;
  // A plural's ending is ـُونَ or ـِينَ; ـَان is a broken plural's own (إِخْوَان، صِنْوَان).
  if (stem.nu === "p" && before.letter === "A") return false;
  // A broken plural whose last radical is the nun (شَيَاطِين, سِمَان) has no ending of that kind.
  return !(stem.root ?? "").endsWith("n") || units[units.length - 3]?.letter === "n";
}

/**
 * The word's pattern, or "" for a word without one: no root, a root of neither three nor four
 * letters, or a root its letters do not show.
 */
const wazanCache = new Map<string, string>();

export function wordWazan(source: WazanSource): string {
  const { stem, subjectSuffixes = [] } = source;
  // The same spelling with the same features has the same pattern; the Quran repeats its words.
  const key = [stem.ascii, stem.root, stem.pos, stem.tense, stem.formation, stem.voice, stem.mood, stem.nu, stem.lemma, ...subjectSuffixes.map((s) => s.ascii)].join("|");
  const known = wazanCache.get(key);
  if (known !== undefined) return known;
  const pattern = computeWazan(stem, subjectSuffixes);
  wazanCache.set(key, pattern);
  return pattern;
}

function computeWazan(stem: QuranSegment, subjectSuffixes: readonly QuranSegment[]): string {
  const root = stem.root ?? "";
  if (root.length < 3 || root.length > 4) return "";
  const verb = stem.pos === "verb";
  if (plainLemma(stem.lemma).startsWith("{ll~ah")) return "";
  const stemUnits = standardUnits(stem.ascii);
  // ٱلَّيْل: the article's lam is written with the first radical's shadda, and the corpus keeps it in the article.
  const lemmaText = plainLemma(stem.lemma);
  if (!verb && root[0] === "l" && lemmaText.startsWith("la") && stemUnits[0] !== undefined && stemUnits[0].letter !== "l" && stemUnits[0].letter === root[1]) {
    stemUnits.unshift({ letter: "l", marks: "a" });
  }
  const suffixUnits = verb ? subjectSuffixes.flatMap((s) => standardUnits(s.ascii, false)) : [];
  // تَرَيِنَّ، تَخْشَيْنَ: after the fathah of a verb whose last radical fell, the ya is the addressee's, not a radical.
  const lastStemUnit = stemUnits[stemUnits.length - 1];
  if (verb && stem.gn === "f" && stem.nu === "s" && stem.ps === "2" && /[wyA]$/.test(root) && lastStemUnit?.letter === "y" && vowelOf(stemUnits[stemUnits.length - 2]?.marks ?? "") === "a") {
    suffixUnits.unshift(stemUnits.pop()!);
  }
  // The Uthmani text leaves the sukun off the last letter before a suffix too (كُنتُمْ).
  const lastOfStem = stemUnits[stemUnits.length - 1];
  if (suffixUnits.length > 0 && lastOfStem?.marks === "" && !longLetters.has(lastOfStem.letter) && !hamzaLetters.has(lastOfStem.letter)) lastOfStem.marks = "o";
  // A jussive or command written without its sukun before a merging letter (أَلَمْ أَقُل لَّكُمْ) has it in the pattern.
  if (verb && suffixUnits.length === 0 && lastOfStem?.marks === "" && !longLetters.has(lastOfStem.letter) && (stem.mood === "jussive" || stem.tense === "imperative")) {
    lastOfStem.marks = "o";
  }
  const units = [...stemUnits, ...suffixUnits];
  if (units.length === 0) return "";
  // The last radical may be merged into a suffix that begins with it (ءَامَنَّا, كُنَّ).
  const mergedIntoSuffix = units.length > stemUnits.length && units[stemUnits.length].marks.includes("~");
  // The long vowel and nun of a sound plural or dual ending are the ending's, not a radical's (مُتَّقِينَ).
  const fullEnd = stemUnits.length + (mergedIntoSuffix ? 1 : 0);
  const ending = !verb && pluralNun(stem, units);
  const form = stem.formation ?? "I";
  // The jussive of كَانَ drops its nun as well (يَكُ، تَكُ).
  const alignRoot2 = (end: number) => {
    const placed = alignRoot(root, units, firstRadicalFrom(stem, units), end, form);
    if (placed !== undefined || lemmaText !== "kaAna" || stem.mood !== "jussive") return placed;
    const shorter = alignRoot(root.slice(0, 2), units, firstRadicalFrom(stem, units), end, form);
    return shorter && [...shorter, { kind: "missing" } as Place];
  };
  // A broken plural whose nun is its own radical (ظُنُون) does not fit without its last letters.
  const places = (ending ? alignRoot2(units.length - 2) : undefined) ?? alignRoot2(fullEnd);
  if (places === undefined) return "";
  // وَجَدتُّ: the last radical, written in the stem, is assimilated into the ت of the suffix; the pattern writes both.
  if (mergedIntoSuffix) {
    const lastPlace = places[places.length - 1];
    if (lastPlace.kind === "at" && lastPlace.unit < stemUnits.length && units[stemUnits.length].letter !== units[lastPlace.unit].letter) {
      units[stemUnits.length].marks = units[stemUnits.length].marks.replace("~", "");
      if (units[lastPlace.unit].marks === "") units[lastPlace.unit].marks = "o";
    }
  }
  const soundEnding = ending && places.every((p) => p.kind === "missing" || p.unit < units.length - 2);

  // Nouns lose their case ending: the last vowel, a tanwin and the alif that carries it, kept in a pause (عِوَجَا).
  if (!verb) {
    const last = units[units.length - 1];
    const before = units[units.length - 2];
    const pausal = before?.marks === "a" && stem.nu !== "d" && !/(aA|Y|Y`|A|`)$/.test(plainLemma(stem.lemma)) && places.every((p) => p.kind === "missing" || p.unit !== units.length - 1);
    if (last.letter === "A" && last.marks === "" && (before?.marks.includes("F") || pausal)) {
      units.pop();
      if (places.some((p) => p.kind !== "missing" && p.unit === units.length)) return "";
    }
  }

  const radicalAt = new Map<number, number[]>();
  places.forEach((place, k) => {
    if (place.kind === "missing") return;
    const list = radicalAt.get(place.unit) ?? [];
    list.push(k);
    radicalAt.set(place.unit, list);
  });
  const firstUnit = places.find((p) => p.kind === "at") as { unit: number } | undefined;
  const augmented = firstUnit !== undefined && firstUnit.unit > 0;
  const perfectFormI = verb && stem.tense === "perfect" && form === "I";

  const out: Unit[] = [];
  units.forEach((unit, j) => {
    const radicals = radicalAt.get(j);
    if (radicals === undefined) {
      // The ت of form VIII turned into ط or د after ف stays ت in the pattern.
      const afterFirst = j > 0 && radicalAt.get(j - 1)?.[0] === 0;
      const letter = form === "VIII" && afterFirst && (unit.letter === "T" || unit.letter === "d") ? "t" : unit.letter;
      out.push({ letter, marks: unit.marks });
      return;
    }
    const k = radicals[0];
    const pattern = patternLetters[k];
    if (radicals.length === 2) {
      // A doubled radical: the second comes back with the vowel the pattern gives the first.
      const second = patternLetters[radicals[1]];
      const vowel = vowelOf(unit.marks.replace("~", ""));
      let middle = "o";
      if (perfectFormI) middle = "a";
      else if (stem.tense === "participle" && form === "I" && out.some((u) => u.letter === "A")) middle = "i";
      else if (augmented && k === 1 && out.length > 0) {
        const prev = out[out.length - 1];
        if (!patternLetters.includes(prev.letter) && prev.letter !== "A") {
          // ٱرْتَدَّ، ٱضْطُرَّ: an augment before the merged radicals keeps its vowel; the first takes the pattern's own.
          const perfect = stem.tense === "perfect";
          middle = stem.voice === "passive" ? (perfect ? "i" : "a") : perfect ? "a" : "i";
        } else if (prev.letter === "A" && prev.marks === "") {
          // تَحَاضُّونَ، يُحَآجُّونَ: after the alif of فَاعَلَ the pattern's own vowel comes back.
          // A verb with the alif of فَاعَلَ is of form III where the corpus names no form (يُحَآدُّونَ).
          const formIII = form === "III" || (verb && form === "I");
          const activeIII = formIII && stem.voice !== "passive" && (stem.tense === "imperfect" || stem.tense === "participle");
          middle = activeIII || (form === "VI" && stem.tense === "participle" && stem.voice !== "passive") ? "i" : "a";
        } else {
          middle = vowelOf(prev.marks) || "o";
          prev.marks = prev.marks.replace(/[aiu]/, "o");
        }
      }
      if (form === "IX" && radicals[1] === root.length - 1) {
        out.push({ letter: pattern, marks: unit.marks });
        return;
      }
      out.push({ letter: pattern, marks: middle });
      out.push({ letter: second, marks: vowel });
      return;
    }
    if (form === "VIII" && k === 0 && unit.marks.includes("~") && "tvd*zSDTZ".includes(unit.letter)) {
      // ف merged with the ت of form VIII (اتَّبَعَ): written out as فْتَ.
      out.push({ letter: pattern, marks: "o" });
      out.push({ letter: "t", marks: unit.marks.replace("~", "") });
      return;
    }
    const rootLetter = root[k];
    const before = vowelOf(units[j - 1]?.marks ?? "");
    const doubledWeak = unit.marks.includes("~") && (unit.letter === "y" || unit.letter === "w");
    // مَيْت, ٱلْمَيْتَة: فَيْعِل lightened to فَيْل, the ya of the pattern left where the wawi middle radical fell.
    // Not a word that goes on with alif and nun, which grammarians weigh either way (رَيْحَان).
    const lightenedFayil = !stemUnits.slice(j + 1).some((u, n, rest) => u.letter === "A" && rest[n + 1]?.letter === "n");
    if (!verb && form === "I" && k === 1 && rootLetter === "w" && unit.letter === "y" && unit.marks === "o" && before === "a" && lightenedFayil) {
      out.push({ letter: "y", marks: "o" });
      return;
    }
    // سَيِّد, طَيِّب, مَيِّت: the ya of فَيْعِل merged with a weak middle radical.
    const fayil = doubledWeak && !verb && form === "I" && k === 1 && before === "a";
    if (doubledWeak && (unit.letter !== rootLetter || fayil || (k === root.length - 1 && ((unit.letter === "w" && before === "u") || (unit.letter === "y" && before === "i"))))) {
      // A long vowel or a ya of the pattern merged with the weak radical after it (عَدُوّ, شَقِيّ, سَيِّئ).
      const long = (unit.letter === "w" && before === "u") || (unit.letter === "y" && before === "i");
      out.push({ letter: unit.letter, marks: long ? "" : "o" });
      out.push({ letter: pattern, marks: unit.marks.replace("~", "") });
      return;
    }
    if (j === stemUnits.length && k === root.length - 1) {
      // The last radical merged into the suffix after it: written out (ءَامَنَّا أَفْعَلْنَا).
      out.push({ letter: pattern, marks: "o" });
      out.push({ letter: unit.letter, marks: unit.marks.replace("~", "") });
      return;
    }
    if (!isLong(units, j)) {
      out.push({ letter: pattern, marks: unit.marks });
      return;
    }
    // A radical standing as a long vowel.
    const after = vowelOf(units[j - 1]?.marks ?? "");
    const longVowel = unit.letter === "A" ? "a" : unit.letter === "Y" ? (after === "i" ? "i" : "a") : unit.letter === "w" ? "u" : "i";
    if (k === 0) {
      out.push({ letter: pattern, marks: "o" });
    } else if (k === root.length - 1) {
      // A verb's last radical read as a long vowel hides its mood: the pattern writes the indicative's vowel
      // whatever governs it (يَرْمِي يَفْعِلُ, يَدْعُو يَفْعُلُ, أَن تَخْشَىٰهُ تَفْعَلُ).
      const last = verb && stem.tense === "imperfect" && j === stemUnits.length - 1;
      // Before the nun of women the weak radical is a consonant with sukun (ٱتَّقِينَ اِفْتَعِلْنَ).
      const womenNun = verb && stem.gn === "f" && stem.nu === "p" && j === stemUnits.length - 1 && units[j + 1]?.letter === "n";
      const vowel = womenNun ? "o" : last ? "u" : longVowel;
      if (last && out.length > 0) out[out.length - 1].marks = out[out.length - 1].marks.replace(/[aiu]/, longVowel);
      out.push({ letter: pattern, marks: vowel });
    } else {
      const prev = out[out.length - 1];
      if (perfectFormI) {
        if (prev) prev.marks = stem.voice === "passive" ? "u" : "a";
        out.push({ letter: pattern, marks: stem.voice === "passive" ? "i" : "a" });
      } else if (augmented && prev) {
        const moved = vowelOf(prev.marks) || longVowel;
        prev.marks = "o";
        out.push({ letter: pattern, marks: moved });
      } else if (unit.letter === "A") {
        out.push({ letter: pattern, marks: "a" });
      } else {
        out.push({ letter: pattern, marks: "o" });
      }
    }
  });

  // ف merged into the ت of form VIII when it is weak (اتَّقَى): the pattern keeps both.
  if (form === "VIII" && places[0].kind === "missing") {
    const t = out.findIndex((u) => u.letter === "t" && u.marks.includes("~"));
    if (t >= 0) out.splice(t, 1, { letter: patternLetters[0], marks: "o" }, { letter: "t", marks: out[t].marks.replace("~", "") });
  }

  if (!verb) {
    const last = out[out.length - 1];
    if (!soundEnding) last.marks = last.marks.replace(/[aiuFNK]/g, "");
    else last.marks = last.marks.replace(/[FNK]/g, "");
    const lastIsRadical = patternLetters.includes(last.letter);
    // The alif of the feminine فُعْلَى is ى in the pattern, however the word writes it (ٱلدُّنْيَا، سِيمَاهُمْ).
    if (!lastIsRadical && /(aA|Y`?|A)$/.test(lemmaText) && last.letter === "A" && last.marks === "" && !soundEnding && stem.nu !== "d" && vowelOf(out[out.length - 2]?.marks ?? "") === "a" && out[out.length - 2]?.letter !== "A") {
      last.letter = "Y";
    }
    // The ta marbuta written open (ٱمْرَأَتَ، رَحْمَتَ) is ة in the pattern.
    // The ta marbuta written open, or as ت before a suffix (ٱمْرَأَتَ، رَحْمَتُهُۥ), is ة in the pattern; a plural's ـَات is not.
    if (last.letter === "t" && !lastIsRadical && (/ap$/.test(lemmaText) || (/at$/.test(lemmaText) && stem.gn === "f")) && stem.nu !== "p" && out[out.length - 2]?.letter !== "A") last.letter = "p";
    // The hamza after the alif of فُعَلَاء and أَفْعِلَاء is written on the line, whatever seat the case gives it.
    if (!lastIsRadical && (last.letter === "}" || last.letter === "&") && out[out.length - 2]?.letter === "A") last.letter = "'";
  }
  // Tanwin inside a word is its vowel (هُدًى → فُعَل).
  for (const unit of out) unit.marks = unit.marks.replace("F", "a").replace("N", "u").replace("K", "i");
  // A word opening on alif wasla or hamza writes the hamza and the vowel it is read with.
  // A verb cannot open on a sukun: a prefix swallowed its alif wasla in writing (فَأْتُوا۟، أَفْتَرَىٰ), which the pattern keeps.
  if (verb && out[0].marks === "o") out.unshift({ letter: "A", marks: "" });
  const first = out[0];
  if (first.letter === "A" && first.marks === "") first.marks = opensWithDamma(stem, out) ? "u" : "i";
  if (first.letter === "'") first.letter = first.marks.startsWith("i") ? "<" : ">";

  // أَيْدِي: the plural أَفْعُل of a root ending in ya takes kasrah before it; the pattern keeps its dammah.
  if (!verb && stem.nu === "p" && root.endsWith("y")) {
    const ain = out.findIndex((u) => u.letter === patternLetters[1]);
    if (ain > 0 && out[0].letter === ">" && out[ain + 1]?.letter === patternLetters[2] && vowelOf(out[ain].marks) === "i" && out.length === ain + 2) {
      out[ain].marks = out[ain].marks.replace("i", "u");
    }
  }

  let text = "";
  for (const unit of out) {
    text += patternLetters.includes(unit.letter) ? unit.letter : buckwalterToArabic(unit.letter);
    // Shadda first, then the vowel, as the morphology tables write them.
    const marks = (unit.marks.includes("~") ? "~" : "") + unit.marks.replace("~", "");
    text += buckwalterToArabic(marks);
  }
  // ءَابَآء، ءَاخَرُ، ءَاخَرِينَ: the madda of a root opening with hamza is the hamza of أَفْعَال or أَفْعَل with the
  // radical's own after it (أَأْبَاء); the فَاعِل of ءَاخِر and ءَامِن keeps its kasrah and stays.
  if (!verb && root.startsWith("A") && /^('|_#)aA/.test(stem.ascii) && text.startsWith("فَاعَ")) return `أَفْعَ${text.slice("فَاعَ".length)}`;
  return text;
}

/** The imperative of form I whose middle vowel is dammah opens with "اُ" (اُدْعُ, اُنظُرْ). */
function opensWithDamma(stem: QuranSegment, out: readonly Unit[]): boolean {
  // The passive past of the forms with alif wasla opens with dammah (اُبْتُلِيَ، اُضْطُرَّ).
  if (stem.pos === "verb" && stem.tense === "perfect" && stem.voice === "passive") return true;
  if (stem.pos !== "verb" || stem.tense !== "imperative" || (stem.formation ?? "I") !== "I") return false;
  const middleAt = out.findIndex((u) => u.letter === patternLetters[1]);
  const middle = out[middleAt];
  // Before the plural's waw a verb whose last radical fell takes dammah whatever its own vowel: ٱئْتُوا۟ is from
  // يَأْتِي and opens with kasrah, ٱدْعُوا۟ from يَدْعُو with dammah.
  const lastFell = !out.slice(middleAt + 1).some((u) => u.letter === patternLetters[2]);
  if (middle !== undefined && lastFell && vowelOf(middle.marks) === "u" && stem.gn === "m" && stem.nu === "p") return stem.root?.endsWith("w") === true;
  return middle !== undefined && vowelOf(middle.marks) === "u";
}

/** The lemma of the words whose pattern is their own fixed shape (mabni jamid): they carry none. */
export const fixedShapeLemmas: ReadonlySet<string> = new Set([
  "Hayov", "<i*", "<i*aA", "l~adun", "laday", "kayof", ">an~aY`", "mataY`", ">ayon", ">ay~aAn", "kam",
  // أُولُو، أُولِي، أُولَات: nouns of a plural sense with no pattern of their own.
  ">uwliY",
  // Nouns of a verb's sense and the frozen commands (هَيْتَ، هَاتُوا).
  "hayota", "haAtu",
]);

export function hasFixedShape(stem: QuranSegment): boolean {
  return fixedShapeLemmas.has(plainLemma(stem.lemma));
}
