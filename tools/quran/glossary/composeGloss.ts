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
import type { Glossary, LemmaGloss } from "./glossary";
import { isPassive } from "./verbVoice";

export const personKey = (s: QuranSegment) => `${s.ps ?? ""}|${s.gn ?? ""}|${s.nu ?? ""}`;

/** What the words around a word tell its gloss; every field is optional. */
export interface WordGlossContext {
  /** A verb's sense with the preposition it governs here (ذَهَبَ بِـ "membawa pergi"). */
  readonly verbSense?: LemmaGloss;
  /** The gloss of the preposition such a verb governs: a replacement, or null to leave it out. */
  readonly prepositionGloss?: string | null;
  /** The word's prefixed preposition only strengthens (بِـ after مَا, after كَفَىٰ): left out. */
  readonly extraPreposition?: boolean;
  /** The whole word is an extra particle (أَنْ after لَمَّا). */
  readonly extraParticle?: boolean;
  /** A verb's person, gender and number ("2|m|s") where the corpus's cannot be right. */
  readonly verbPerson?: string;
  /** The persons whose pronouns in this ayah are God's ("3|m|s"): written with a capital. */
  readonly divine?: ReadonlySet<string>;
  /** A verb's subject is one of those pronouns (no subject is named after the verb). */
  readonly divineSubject?: boolean;
  /** A verb of the third person whose subject the sentence names (قَالَ مُوسَىٰ): no "dia" before it. */
  readonly namedSubject?: boolean;
  /** A word glossed with the article's own sense (ٱلنَّار "neraka") that the translation reads in its plain one ("api"). */
  readonly plainSense?: boolean;
  /** A describing word of God's ("Maha Melihat") said of someone else here (بَصِيرًا of Ya'qub): its plain gloss. */
  readonly notGods?: boolean;
  /** The ayah's "we" is only ever people's: the translation writes "kami" or "kita" and never God's "Kami". */
  readonly peoplesWe?: boolean;
  /** The word's gloss as the words around it decide it (إِنْ with the lam after it "sungguh", خَيْرٌ لَّكُمْ "lebih baik"). */
  readonly gloss?: string;
}

/** The gloss of a word that only strengthens what it stands by. */
export const extraParticleGloss = "(tambahan)";

/** God's own pronouns as the ministry translation writes them. */
const divinePronouns: Readonly<Record<string, { readonly free: string; readonly attached: string; readonly clitic: boolean }>> = {
  "3|m|s": { free: "Dia", attached: "-Nya", clitic: true },
  "2|m|s": { free: "Engkau", attached: "-Mu", clitic: true },
  "1||s": { free: "Aku", attached: "-Ku", clitic: true },
  "1||p": { free: "Kami", attached: "Kami", clitic: false },
};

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

function lemmaGloss(stem: QuranSegment, glossary: Glossary, previousLemma?: string, definite = false, context: WordGlossContext = {}): string {
  if (stem.pos === "initials") {
    return [...stripHarakat(stem.text)].map((letter) => initialLetterNames[letter]).filter(Boolean).join(" ");
  }
  if (stem.lemma === undefined) return stem.pos === "pronoun" ? (personalPronouns[personKey(stem)] ?? "") : "";
  if (context.gloss !== undefined) return context.gloss;
  // ذَا in the accusative is ذُو "the one who has", not the demonstrative.
  if (stem.lemma === "*aA" && stem.pos === "noun") return glossary.lemmas.get("*uw")?.gloss ?? "";
  // قَبْلُ and بَعْدُ cut from what they are annexed to: "before it", "after it".
  if ((stem.lemma === "qabol" || stem.lemma === "baEod") && /u$/.test(stem.ascii)) return stem.lemma === "qabol" ? "sebelumnya" : "sesudahnya";
  // The corpus files the plain verb عَلَا (a creature rising over others: Pharaoh, Bani Israil) under God's تَعَالَىٰ;
  // only the sixth form, with its long alif after the ع, is His "Maha Tinggi".
  if (stem.lemma === "taEa`laY`" && stem.pos === "verb" && !stem.ascii.includes("Ea`l")) return "meninggikan diri";
  // A describing word of God's said of another, or in the plural, takes its plain gloss (رُحَمَآءُ "penyayang").
  const human = glossary.human.get(stem.lemma);
  if (human !== undefined && (context.notGods || stem.nu === "p" || stem.nu === "d")) return human;
  const gloss =
    glossary.phrases.get(`${previousLemma}|${stem.lemma}`) ??
    (definite && !context.plainSense ? glossary.definite.get(stem.lemma) : undefined) ??
    glossary.uses.get(`${stem.lemma}|${stem.posx ?? ""}`) ??
    glossary.lemmas.get(stem.lemma)?.gloss ??
    "";
  // إِيَّا carries its person in the same segment: إِيَّاكَ "hanya kepada engkau".
  // God's own person keeps its capital (إِيَّاكَ نَعْبُدُ "hanya kepada Engkau").
  if (stem.pos === "pronoun" && stem.ps !== undefined && gloss !== "") {
    const person = personKey(stem);
    return `${gloss} ${(context.divine?.has(person) ? divinePronouns[person]?.free : undefined) ?? personalPronouns[person] ?? ""}`.trim();
  }
  return gloss;
}

/** A noun's gloss for its number: "orang yang beriman" becomes "orang-orang yang beriman" in the plural. */
function numbered(stem: QuranSegment, gloss: string): string {
  if (stem.pos !== "noun" && stem.pos !== "adjective") return gloss;
  if (stem.nu === "p" && gloss.startsWith("orang ")) return `orang-orang ${gloss.slice("orang ".length)}`;
  if (stem.nu === "d" && !gloss.startsWith("dua ") && !gloss.includes(" berdua")) return `dua ${gloss}`;
  return gloss;
}

function verbGloss(
  stem: QuranSegment,
  suffixes: QuranSegment[],
  glossary: Glossary,
  context: WordGlossContext,
): { subject: string; form: string; subjectSuffix?: QuranSegment } {
  const entry = context.verbSense ?? (stem.lemma === undefined ? undefined : glossary.lemmas.get(stem.lemma));
  const base = context.verbSense?.gloss ?? lemmaGloss(stem, glossary);
  const imperative = stem.tense === "imperative";
  const passive = isPassive(stem);
  const form = imperative ? (entry?.imperative ?? base) : passive ? (entry?.passive ?? base) : base;
  // A third-person singular verb carries no subject pronoun; otherwise the first agreeing suffix is the subject.
  const subjectSuffix =
    stem.ps === "3" && stem.nu === "s" ? undefined : suffixes.find((s) => isPronounSuffix(s) && samePerson(stem, s));
  const person = context.verbPerson ?? personKey(stem);
  let subject = "";
  const named = context.namedSubject && stem.ps === "3" && (stem.nu === "s" || stem.nu === undefined);
  if (!imperative && !named && !(passive && person === "3|f|s") && !(passive && person === "3|m|s")) {
    const divineAct = stem.ps === "1" && stem.nu === "p" && !passive && !context.peoplesWe && stem.lemma !== undefined && divineActLemmas.has(stem.lemma);
    subject =
      divineAct || (person === "1||p" && context.divine?.has(person))
        ? divineFirstPersonPlural
        : context.divineSubject && context.divine?.has(person)
          ? divinePronouns[person].free
          : (personalPronouns[person] ?? "");
  }
  const emphasis = suffixes.some(isEmphaticNun) ? "benar-benar" : "";
  return { subject: [subject, emphasis].filter(Boolean).join(" "), form, subjectSuffix };
}

/** A pronoun put after a word: joined to it ("menciptakanmu", "kepada-Nya") or standing apart ("mereka"). */
function pronounAfter(word: string, pronoun: QuranSegment, divine?: ReadonlySet<string>): string {
  return attach(word, pronoun, prepositionsBeforePronoun[word] !== undefined || word === "kepada" || word === "dari" || word === "dengan" || word === "terhadap" ? "preposition" : "other", divine);
}

/** A free pronoun, God's with a capital: an imperative's object stands apart ("bunuhlah dia"). */
function freePronoun(pronoun: QuranSegment, divine?: ReadonlySet<string>): string {
  const key = personKey(pronoun);
  return divine?.has(key) ? divinePronouns[key].free : (personalPronouns[key] ?? "");
}

/**
 * A verb's gloss with its object pronouns: by the verb's own template where Indonesian needs one
 * ("datang kepada mereka", "memasukinya"), else after the verb's first word: joined ("menjadikanmu
 * hakim"), or apart after a command in -lah ("selamatkanlah aku").
 */
function withObjects(form: string, objects: readonly QuranSegment[], lemma: string | undefined, glossary: Glossary, divine?: ReadonlySet<string>): string {
  if (objects.length === 0 || form === "") return form;
  const fill = (template: string, pronouns: readonly QuranSegment[]) =>
    template.replace(/(\S+) ~(\d?)/g, (_, word: string, n: string) => {
      const pronoun = pronouns[n === "" ? 0 : Number(n) - 1];
      if (pronoun === undefined) return word;
      // After a command in -lah the object stands apart: "kembalikanlah aku".
      return /lah$/.test(word) ? `${word} ${freePronoun(pronoun, divine)}` : pronounAfter(word, pronoun, divine);
    });
  const both = lemma === undefined ? undefined : glossary.twoObjects.get(lemma);
  if (objects.length >= 2 && both !== undefined) return fill(both, objects);
  const [object, ...others] = objects;
  const words = form.split(" ");
  let phrase: string;
  const template = [...glossary.objectForms.keys()].filter((key) => form === key || form.startsWith(`${key} `)).sort((a, b) => b.length - a.length)[0];
  // A command whose verb takes its object through a preposition keeps it: "takutlah kepada-Ku", not "takutlah Aku".
  const bare = /lah$/.test(words[0]) ? [words[0].replace(/lah$/, ""), ...words.slice(1)].join(" ") : undefined;
  const commandTemplate =
    bare === undefined
      ? undefined
      : [...glossary.objectForms.keys()]
          .filter((key) => (bare === key || bare.startsWith(`${key} `)) && glossary.objectForms.get(key)!.startsWith(`${key.split(" ")[0]} `))
          .sort((a, b) => b.length - a.length)[0];
  if (template !== undefined) {
    phrase = `${fill(glossary.objectForms.get(template)!, [object])}${form.slice(template.length)}`;
  } else if (bare !== undefined && commandTemplate !== undefined) {
    const filled = `${fill(glossary.objectForms.get(commandTemplate)!, [object])}${bare.slice(commandTemplate.length)}`;
    phrase = filled.replace(/^(\S+)/, "$1lah");
  } else if (/lah$/.test(words[0])) {
    phrase = [words[0], freePronoun(object, divine), ...words.slice(1)].join(" ");
  } else {
    phrase = [pronounAfter(words[0], object, divine), ...words.slice(1)].join(" ");
  }
  for (const other of others) phrase = pronounAfter(phrase, other, divine);
  return phrase;
}

/** How a pronoun joins the word it is attached to. */
type Host = "preposition" | "particle" | "other";

function attach(core: string, pronoun: QuranSegment, host: Host, divine?: ReadonlySet<string>): string {
  const key = personKey(pronoun);
  const god = divine?.has(key) ? divinePronouns[key] : undefined;
  const attached = god ? { text: god.attached, clitic: god.clitic } : attachedPronouns[key];
  if (attached === undefined) return core;
  const free = god?.free ?? personalPronouns[key];
  // After إِنَّ and its sisters the pronoun is the subject: "sesungguhnya aku", not "sesungguhnyaku".
  if (host === "particle") return `${core} ${free ?? attached.text}`.trim();
  // "فِيهِم": among people, not inside them.
  const among = core === "di" && ["3|m|p", "2|m|p", "1||p"].includes(key);
  const base = host === "preposition" ? (among ? "di antara" : (prepositionsBeforePronoun[core] ?? core)) : core;
  if (base === "") return attached.clitic ? (free ?? "") : attached.text;
  return attached.clitic ? `${base}${attached.text}` : `${base} ${attached.text}`;
}

/**
 * The Indonesian gloss of one written word: its prefixed particles, each stem's gloss from the
 * glossary (a verb with the subject its person, gender and number give) and its attached pronouns,
 * as the words around it (`context`) settle them. Empty when a stem's lemma is missing from the glossary.
 */
export function composeWordGloss(word: QuranWord, glossary: Glossary, previousWord?: QuranWord, context: WordGlossContext = {}): string {
  if (context.extraParticle) return extraParticleGloss;
  const previousLemma = previousWord?.segments.findLast((s) => s.component === "main")?.lemma;
  const definite = word.segments.some((s) => s.component === "prefix" && s.pos === "determiner");
  const parts: string[] = [];
  let index = 0;
  const segments = word.segments;
  // The preposition a governing verb gives its own sense to: replaced, or left out.
  const prepositionOverride = (gloss: string | undefined) =>
    context.prepositionGloss === undefined ? gloss : context.prepositionGloss === null ? undefined : context.prepositionGloss;
  let prepositionPart: number | undefined;
  while (index < segments.length && segments[index].component === "prefix") {
    const segment = segments[index];
    let gloss = prefixGloss(segment);
    if (segment.pos === "preposition") {
      gloss = context.extraPreposition ? undefined : prepositionOverride(gloss);
      if (gloss !== undefined) prepositionPart = parts.length;
    }
    // "يَٰٓأَيُّهَا": the particle and أَيُّهَا call once, not twice; "لِكَيْ" says "supaya" once.
    const vocativeTwice = segment.posx === "vocative" && segments.some((s) => s.component === "main" && s.lemma === ">ay~uhaA");
    const purposeTwice = segment.pos === "preposition" && segments.some((s) => s.component === "main" && s.lemma === "kaY");
    // "أَفَلَا", "أَوَلَمْ": after the question the conjunction is not said again ("apakah tidak").
    const afterQuestion = parts[parts.length - 1] === prefixGlosses["particle|interrogative"] && (gloss === faPrefixGloss || gloss === "dan");
    if (gloss !== undefined && !vocativeTwice && !purposeTwice && !afterQuestion) parts.push(gloss);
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
    // An extra مَا joined to another word (أَيْنَمَا، فَبِمَا، إِمَّا) adds nothing to its gloss.
    if (stem.lemma === "maA" && stem.posx === "supplemental" && segments.length > 1) continue;
    let core: string;
    let subjectSuffix: QuranSegment | undefined;
    if (stem.pos === "verb") {
      const verb = verbGloss(stem, suffixes, glossary, context);
      subjectSuffix = verb.subjectSuffix;
      const objects = suffixes.filter((s) => isPronounSuffix(s) && s !== subjectSuffix);
      // God doing it to Himself is said with نَفْسَهُۥ: where He is the subject, a pronoun object of the third person is another's.
      const godIsSubject = verb.subject.split(" ").includes(divinePronouns["3|m|s"].free);
      const objectDivine = godIsSubject && context.divine ? new Set([...context.divine].filter((p) => p !== "3|m|s")) : context.divine;
      parts.push([verb.subject, withObjects(verb.form, objects, stem.lemma, glossary, objectDivine)].filter(Boolean).join(" "));
      continue;
    } else if (stem.pos === "preposition" && stem === segments.find((s) => s.component === "main")) {
      core = prepositionOverride(lemmaGloss(stem, glossary, previousLemma)) ?? "";
      if (core === "" && stem.lemma !== undefined && suffixes.every((s) => !isPronounSuffix(s))) core = lemmaGloss(stem, glossary, previousLemma);
      // The verb's sense has taken the preposition; a pronoun that cannot stand alone keeps "terhadap" ("terhadapnya").
      if (core === "" && suffixes.some((s) => isPronounSuffix(s) && attachedPronouns[personKey(s)]?.clitic)) core = "terhadap";
    } else if (stem.lemma === "gayor" && prepositionPart !== undefined && parts[prepositionPart] === prefixPrepositionGlosses["ب"]) {
      // بِغَيْرِ: "tanpa", not "dengan selain".
      parts.splice(prepositionPart, 1);
      prepositionPart = undefined;
      core = "tanpa";
    } else if (stem.nu === "p" && stem.lemma !== undefined && glossary.plurals.has(stem.lemma)) {
      core = glossary.plurals.get(stem.lemma)!;
    } else if (stem.lemma === "kul~" && suffixes.some(isPronounSuffix)) {
      // كُلُّهُ, كُلَّهَا: "all of it", not "each".
      core = "semua";
    } else {
      core = numbered(stem, lemmaGloss(stem, glossary, previousLemma, definite, context));
      if (core === "" && stem.lemma !== undefined) return "";
    }
    if (core === "" && stem.lemma !== undefined && stem.pos !== "preposition") return "";
    const host: Host = stem.pos === "preposition" ? "preposition" : stem.pos === "particle" ? "particle" : "other";
    for (const suffix of suffixes) {
      if (suffix === subjectSuffix || !isPronounSuffix(suffix)) continue;
      core = attach(core, suffix, host, context.divine);
    }
    // A pronoun written as the stem after a prefixed preposition joins it: لَهُۥ "baginya".
    const afterPreposition = beforeStem?.component === "prefix" && beforeStem.pos === "preposition";
    if (stem.pos === "pronoun" && stem.lemma === undefined && afterPreposition && prepositionPart === parts.length - 1) {
      parts.push(attach(parts.pop()!, stem, "preposition", context.divine));
      continue;
    }
    // The preposition left to the verb's sense: a pronoun that cannot stand alone keeps "terhadap" (كَانُوا۟ بِهِۦ يَسْتَهْزِءُونَ).
    if (stem.pos === "pronoun" && stem.lemma === undefined && afterPreposition && context.prepositionGloss === null && attachedPronouns[personKey(stem)]?.clitic) {
      parts.push(attach("terhadap", stem, "preposition", context.divine));
      continue;
    }
    if (stem.pos === "pronoun" && stem.lemma === undefined && context.divine?.has(personKey(stem))) core = divinePronouns[personKey(stem)].free;
    parts.push(core);
  }
  // Two particles that both strengthen ("لَقَدْ": "sungguh sungguh") read once; Indonesian doubles with a hyphen.
  return parts.filter(Boolean).join(" ").replace(/\s+/g, " ").trim().replace(/\b(\S+)( \1\b)+/g, "$1");
}
