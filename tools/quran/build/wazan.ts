import type { QuranSegment } from "../quranWords";
import { buckwalterToArabic } from "./buckwalter";
import { plainLemma } from "./transliteration";

const fa = "\u0641";
const ayn = "\u0639";
const lam = "\u0644";

/** The pattern of each derived verb form; shadda is written before the vowel of its letter. */
const derivedFormPatterns: Readonly<Record<string, string>> = {
  II: "فَعَّلَ",
  III: "فَاعَلَ",
  IV: "أَفْعَلَ",
  V: "تَفَعَّلَ",
  VI: "تَفَاعَلَ",
  VII: "اِنْفَعَلَ",
  VIII: "اِفْتَعَلَ",
  IX: "اِفْعَلَّ",
  X: "اِسْتَفْعَلَ",
  XI: "اِفْعَالَّ",
  XII: "اِفْعَوْعَلَ",
};

const quadriliteralPatterns: Readonly<Record<string, string>> = {
  I: "فَعْلَلَ",
  II: "تَفَعْلَلَ",
  IV: "اِفْعَلَلَّ",
};

const formIMiddleVowels: Readonly<Record<string, string>> = {
  a: "فَعَلَ",
  i: "فَعِلَ",
  u: "فَعُلَ",
};

const vowels = new Set(["a", "i", "u"]);

/** Does the lemma's letter stand for the root letter? The corpus writes the hamza radical as "A". */
function letterMatches(rootLetter: string, lemma: string, at: number, weakFinal: boolean): boolean {
  const lemmaLetter = lemma[at];
  // Alif with maddah ("A^") carries the hamza too.
  if (rootLetter === "A") return [">", "<", "&", "}", "'"].includes(lemmaLetter) || (lemmaLetter === "A" && lemma[at + 1] === "^");
  if (rootLetter === lemmaLetter) return true;
  if (rootLetter === "y" && lemmaLetter === "Y") return true;
  // A verb's weak last radical may show as another weak letter ("دَعَا", "رَضِيَ").
  return weakFinal && (rootLetter === "w" || rootLetter === "y") && ["w", "y", "Y", "A"].includes(lemmaLetter);
}

/** Positions of the root letters in the lemma, in order, or null when they do not all line up. */
function lineUp(root: string, lemma: string, weakFinal: boolean): number[] | null {
  const positions: number[] = [];
  let from = 0;
  const letters = [...root];
  for (let k = 0; k < letters.length; k++) {
    const last = k === letters.length - 1;
    // A doubled radical written once with shadda: the shadda stands for the second one.
    if (k > 0 && letters[k] === letters[k - 1] && lemma[positions[k - 1] + 1] === "~") {
      positions.push(positions[k - 1] + 1);
      from = positions[k - 1] + 2;
      continue;
    }
    let found = -1;
    for (let at = from; at < lemma.length; at++) {
      if (letterMatches(letters[k], lemma, at, weakFinal && last)) {
        found = at;
        break;
      }
    }
    if (found < 0) return null;
    positions.push(found);
    from = found + 1;
  }
  return positions;
}

/** The pattern of a verb: its derived form's, or for form I the lemma's vowel on the middle radical. */
export function verbWazan(stem: QuranSegment): string {
  const root = stem.root ?? "";
  const form = stem.formation ?? "I";
  if (root.length === 4) return quadriliteralPatterns[form] ?? "";
  if (root.length !== 3) return "";
  if (form !== "I") return derivedFormPatterns[form] ?? "";
  const lemma = plainLemma(stem.lemma);
  const positions = lineUp(root, lemma, true);
  if (positions === null) return "";
  // A hollow or doubled verb hides its middle vowel; nothing is guessed then.
  const vowel = lemma[positions[1] + 1];
  if (positions[2] === positions[1] + 1 || !vowels.has(vowel)) return "";
  return formIMiddleVowels[vowel];
}

/**
 * The pattern of a noun: its lemma with the root letters put on ف ع ل (ف ع ل ل for four),
 * when every root letter lines up with a letter of the lemma; otherwise empty.
 */
export function nounWazan(stem: QuranSegment): string {
  const root = stem.root ?? "";
  if (root.length < 3 || root.length > 4) return "";
  // The article's assimilation leaves a shadda on the first letter of some lemmas.
  const lemma = plainLemma(stem.lemma).replace(/^(.)~/, "$1");
  if (lemma === "" || lemma.startsWith("{")) return "";
  const positions = lineUp(root, lemma, false);
  if (positions === null) return "";
  const patternLetters = root.length === 3 ? [fa, ayn, lam] : [fa, ayn, lam, lam];
  let pattern = "";
  for (let at = 0; at < lemma.length; at++) {
    const k = positions.indexOf(at);
    if (k < 0) {
      pattern += buckwalterToArabic(lemma[at]);
    } else if (k > 0 && positions[k] === positions[k - 1] + 1 && lemma[at] === "~") {
      // The doubled radical's shadda becomes a sukun and the next pattern letter.
      pattern += "\u0652" + patternLetters[k];
    } else {
      pattern += patternLetters[k];
    }
  }
  return pattern;
}
