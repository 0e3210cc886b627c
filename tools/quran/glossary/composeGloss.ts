import { stripHarakat } from "../../../frontend/grammar/stripHarakat";
import type { QuranSegment, QuranWord } from "../quranWords";
import {
  attachedPronouns,
  divineActLemmas,
  divineFirstPersonPlural,
  faPrefixGloss,
  initialLetterNames,
  personalPronouns,
  prefixGlosses,
  prefixPrepositionGlosses,
  prepositionsBeforePronoun,
} from "./affixes";
import type { Glossary } from "./glossary";

const personKey = (s: QuranSegment) => `${s.ps ?? ""}|${s.gn ?? ""}|${s.nu ?? ""}`;

const isPronounSuffix = (s: QuranSegment) => s.component === "suffix" && s.pos === "pronoun";
const isEmphaticNun = (s: QuranSegment) => s.component === "suffix" && s.posx === "emphatic";

function samePerson(verb: QuranSegment, pronoun: QuranSegment): boolean {
  return verb.ps === pronoun.ps && verb.nu === pronoun.nu && (verb.gn === undefined || pronoun.gn === undefined || verb.gn === pronoun.gn);
}

function prefixGloss(segment: QuranSegment): string | undefined {
  if (segment.pos === "determiner") return undefined;
  const letter = stripHarakat(segment.text).charAt(0);
  if (segment.pos === "preposition") return prefixPrepositionGlosses[letter];
  if (letter === "ف") return faPrefixGloss;
  return prefixGlosses[`${segment.pos}|${segment.posx ?? ""}`];
}

function lemmaGloss(stem: QuranSegment, glossary: Glossary, previousLemma?: string): string {
  if (stem.pos === "initials") {
    return [...stripHarakat(stem.text)].map((letter) => initialLetterNames[letter]).filter(Boolean).join(" ");
  }
  if (stem.lemma === undefined) return stem.pos === "pronoun" ? (personalPronouns[personKey(stem)] ?? "") : "";
  const gloss =
    glossary.phrases.get(`${previousLemma}|${stem.lemma}`) ??
    glossary.uses.get(`${stem.lemma}|${stem.posx ?? ""}`) ??
    glossary.lemmas.get(stem.lemma)?.gloss ??
    "";
  // إِيَّا carries its person in the same segment: إِيَّاكَ "hanya kepada engkau".
  if (stem.pos === "pronoun" && stem.ps !== undefined && gloss !== "") return `${gloss} ${personalPronouns[personKey(stem)] ?? ""}`.trim();
  return gloss;
}

/** A noun's gloss for its number: "orang yang beriman" becomes "orang-orang yang beriman" in the plural. */
function numbered(stem: QuranSegment, gloss: string): string {
  if (stem.pos !== "noun") return gloss;
  if (stem.nu === "p" && gloss.startsWith("orang yang ")) return `orang-orang yang ${gloss.slice("orang yang ".length)}`;
  if (stem.nu === "d" && !gloss.startsWith("dua ") && !gloss.includes(" berdua")) return `dua ${gloss}`;
  return gloss;
}

function verbGloss(stem: QuranSegment, suffixes: QuranSegment[], glossary: Glossary): { text: string; subjectSuffix?: QuranSegment } {
  const entry = stem.lemma === undefined ? undefined : glossary.lemmas.get(stem.lemma);
  const base = lemmaGloss(stem, glossary);
  const imperative = stem.tense === "imperative";
  const passive = stem.voice === "passive";
  const form = imperative ? (entry?.imperative ?? base) : passive ? (entry?.passive ?? base) : base;
  // A third-person singular verb carries no subject pronoun; otherwise the first agreeing suffix is the subject.
  const subjectSuffix =
    stem.ps === "3" && stem.nu === "s" ? undefined : suffixes.find((s) => isPronounSuffix(s) && samePerson(stem, s));
  let subject = "";
  if (!imperative && !(passive && stem.ps === "3" && stem.nu === "s")) {
    const divine = stem.ps === "1" && stem.nu === "p" && stem.lemma !== undefined && divineActLemmas.has(stem.lemma);
    subject = divine ? divineFirstPersonPlural : (personalPronouns[personKey(stem)] ?? "");
  }
  const emphasis = suffixes.some(isEmphaticNun) ? "benar-benar" : "";
  return { text: [subject, emphasis, form].filter(Boolean).join(" "), subjectSuffix };
}

/** How a pronoun joins the word it is attached to. */
type Host = "preposition" | "particle" | "other";

function attach(core: string, pronoun: QuranSegment, host: Host): string {
  const attached = attachedPronouns[personKey(pronoun)];
  if (attached === undefined) return core;
  // After إِنَّ and its sisters the pronoun is the subject: "sesungguhnya aku", not "sesungguhnyaku".
  if (host === "particle") return `${core} ${personalPronouns[personKey(pronoun)] ?? attached.text}`.trim();
  const base = host === "preposition" ? (prepositionsBeforePronoun[core] ?? core) : core;
  if (base === "") return attached.clitic ? (personalPronouns[personKey(pronoun)] ?? "") : attached.text;
  return attached.clitic ? `${base}${attached.text}` : `${base} ${attached.text}`;
}

/**
 * The Indonesian gloss of one written word: its prefixed particles, each stem's gloss from the
 * glossary (a verb with the subject its person, gender and number give) and its attached pronouns.
 * Empty when a stem's lemma is missing from the glossary.
 */
export function composeWordGloss(word: QuranWord, glossary: Glossary, previousWord?: QuranWord): string {
  const previousLemma = previousWord?.segments.findLast((s) => s.component === "main")?.lemma;
  const parts: string[] = [];
  let index = 0;
  const segments = word.segments;
  while (index < segments.length && segments[index].component === "prefix") {
    const gloss = prefixGloss(segments[index]);
    if (gloss !== undefined) parts.push(gloss);
    index += 1;
  }
  // Each stem owns the suffixes that follow it (two stems in a word such as مِمَّا).
  while (index < segments.length) {
    const stem = segments[index];
    const beforeStem = segments[index - 1];
    index += 1;
    const suffixes: QuranSegment[] = [];
    while (index < segments.length && segments[index].component !== "main") {
      suffixes.push(segments[index]);
      index += 1;
    }
    if (stem.component !== "main") continue;
    let core: string;
    let subjectSuffix: QuranSegment | undefined;
    if (stem.pos === "verb") {
      ({ text: core, subjectSuffix } = verbGloss(stem, suffixes, glossary));
    } else {
      core = numbered(stem, lemmaGloss(stem, glossary, previousLemma));
    }
    if (core === "" && stem.lemma !== undefined) return "";
    const host: Host = stem.pos === "preposition" ? "preposition" : stem.pos === "particle" ? "particle" : "other";
    for (const suffix of suffixes) {
      if (suffix === subjectSuffix || !isPronounSuffix(suffix)) continue;
      core = attach(core, suffix, host);
    }
    // A pronoun written as the stem after a prefixed preposition joins it: لَهُۥ "baginya".
    const afterPreposition = beforeStem?.component === "prefix" && beforeStem.pos === "preposition";
    if (stem.pos === "pronoun" && stem.lemma === undefined && afterPreposition && parts.length > 0) {
      parts.push(attach(parts.pop()!, stem, "preposition"));
      continue;
    }
    parts.push(core);
  }
  return parts.filter(Boolean).join(" ").replace(/\s+/g, " ").trim();
}
