import { stripHarakat } from "../../../frontend/grammar/stripHarakat";
import type { CorpusToken } from "../../../frontend/grammar/types";
import type { AnalysedAyah } from "../../../frontend/quran/types";
import type { QuranWord, QuranWordAyah } from "../quranWords";
import { isPassive } from "../glossary/verbVoice";
import type { SettledSubjects } from "./hiddenSubjects";
import { positionRoleName, undeterminedRoles } from "./positionRoles";
import { withoutTrailingMarks } from "./transliteration";

const undeterminedLabels = new Set([...undeterminedRoles].map((id) => positionRoleName(id).label));

/** What the built data holds of each kind a teacher checks first, counted over the whole Quran. */
export interface DataAudit {
  /** Words with a governor, and how many of those the governor works no state or place on. */
  readonly governed: number;
  readonly governorsWorkingNothing: Readonly<Record<"ism" | "fiil" | "harf", number>>;
  /** Mood verbs whose nun of the five verbs is written yet stored majzum or manshub by its deletion. */
  readonly writtenNunDropped: number;
  /** Nouns ending in alif maqsurah whose case sign is not a presumed one. */
  readonly maqsuraShown: number;
  /** لَا before a majzum verb that owes its mood to no condition or conjunction, labelled a particle that works nothing. */
  readonly laNahiyahUnworking: number;
  /** Summaries that count the ayah's words instead of telling its sentence. */
  readonly wordCountSummaries: number;
  readonly summaries: number;
  /** Words left with the general name of their state, no role of their own. */
  readonly undeterminedRoles: number;
  /** Passive verbs, by the corpus or by their vowels, glossed with an active verb ("menzalimi" for تُظْلَمُ). */
  readonly passivesGlossedActive: number;
  /** Hidden subjects and calls on God glossed against what the analysis's links settle. */
  readonly glosses?: GlossAudit;
}

/** Glosses that contradict whose subject or whose "you" the analysis settles. */
export interface GlossAudit {
  /** Verbs whose hidden subject is God's, glossed with a lowercase "dia". */
  readonly godLowercase: number;
  /** Verbs whose hidden subject is another's, glossed with God's "Dia". */
  readonly otherCapital: number;
  /** Words of the second person singular after a call on God, glossed with a lowercase "engkau" or "-mu". */
  readonly calledLowercase: number;
  /** How many hidden subjects the links settle as God's and as another's: what the first two are counted over. */
  readonly godSettled: number;
  readonly otherSettled: number;
}

const stemOf = (word: QuranWord) => word.segments.find((s) => s.component === "main");

/**
 * An ayah's glosses against the subjects its links settle and its calls on God: after رَبِّ، رَبَّنَا،
 * ٱللَّهُمَّ or سُبْحَٰنَكَ the one addressed is God until the next verb of saying.
 */
export function godSubjectGlossFaults(words: readonly QuranWord[], glosses: readonly string[], settled: SettledSubjects, callsToGod: readonly number[]): GlossAudit {
  let godLowercase = 0;
  let otherCapital = 0;
  for (const i of settled.gods) if (/\bdia\b/.test(glosses[i])) godLowercase += 1;
  for (const i of settled.others) if (/\bDia\b/.test(glosses[i])) otherCapital += 1;
  const addressed = new Set<number>();
  for (const call of callsToGod) {
    for (let k = call; k < words.length; k++) {
      const stem = stemOf(words[k]);
      if (k > call && stem?.pos === "verb" && stem.root === "qwl") break;
      const you = words[k].segments.some((s) => s.ps === "2" && s.nu === "s" && s.gn !== "f" && (s.pos === "pronoun" || s.pos === "verb"));
      if (you) addressed.add(k);
    }
  }
  const calledLowercase = [...addressed].filter((k) => /\bengkau\b|[a-z]mu\b/.test(glosses[k])).length;
  return { godLowercase, otherCapital, calledLowercase, godSettled: settled.gods.size, otherSettled: settled.others.size };
}

/**
 * A gloss whose first verb is an active one of the meN- kind: not "diizinkan meminta maaf", and neither "mereka"
 * nor "merasa susah", which say no doer.
 */
export const activeVerbGloss = (gloss: string): boolean => /^(?:(?!\b(?:di|ter)[a-z]{3,}).)*\bme(?!reka\b|rasa\b)[a-z]{3,}/.test(gloss);

const placeOf = (token: CorpusToken) => (token.irab.state === "mabni" ? token.irab.mahal_state : token.irab.state);

/**
 * Can `governor` work the state or place `token` shows? Only by its word class and the token's
 * role: a check that a build's governor rule has not drifted, not the rule itself.
 */
export function governorCanWork(governor: CorpusToken, token: CorpusToken): boolean {
  const place = placeOf(token);
  if (token.pos === "harf" || place === undefined || place === "mabni") return false;
  const role = token.irab.role;
  if (token.pos === "fiil") {
    if (place === "marfu") return false;
    return place === "majzum" ? true : governor.pos !== "ism";
  }
  if (/^Mubtada'|^Dhamir Fashl|^Isim (Marfu'|Manshub|Mabni) \(/.test(role)) return false;
  if (/^Isim Majrur/.test(role)) return governor.pos === "harf";
  if (/^Mudhaf Ilaih/.test(role)) return governor.pos === "ism";
  // A follower's matbu' may be a pronoun joined to its governor word (أَجْمَعِينَ after مِنكُمْ).
  if (place === "majrur") return /Na'at|Badal|Ma'thuf|Taukid/.test(role) && governor.pos !== "fiil";
  return place === "marfu" || place === "manshub";
}

/** Is the nun of a five-verb ending written? Its subject suffix ends in that nun: ـُونَ، ـَانِ، ـِينَ. */
export function fiveVerbNunWritten(segments: QuranWordAyah["words"][number]["segments"]): boolean {
  const stem = segments.find((s) => s.component === "main");
  if (stem?.pos !== "verb" || stem.tense !== "imperfect") return false;
  const subject = segments.find((s) => s.component === "suffix" && s.pos === "pronoun" && s.ps === stem.ps && s.nu === stem.nu && s.gn === stem.gn);
  return subject !== undefined && /n[aiu]?$/.test(withoutTrailingMarks(subject.ascii));
}

/** A noun whose written end is an alif maqsurah: fathah, or tanwin of fathah, then ى. */
export function endsInAlifMaqsurah(token: CorpusToken): boolean {
  return token.pos === "ism" && /[\u064E\u064B]\u0649\u0670?$/.test(token.surface_text.replace(/[\u06D6-\u06ED]+$/u, ""));
}

export function auditData(ayahs: readonly AnalysedAyah[], corpus: readonly QuranWordAyah[], glosses?: GlossAudit): DataAudit {
  let governed = 0;
  const governorsWorkingNothing = { ism: 0, fiil: 0, harf: 0 };
  let writtenNunDropped = 0;
  let maqsuraShown = 0;
  let laNahiyahUnworking = 0;
  let wordCountSummaries = 0;
  let undetermined = 0;
  let passivesGlossedActive = 0;
  ayahs.forEach((ayah, k) => {
    if (/terdiri atas \d+ kata/.test(ayah.tafsirVorelSummary)) wordCountSummaries += 1;
    ayah.tokens.forEach((token, w) => {
      const irab = token.irab;
      if (undeterminedLabels.has(irab.role)) undetermined += 1;
      if (irab.governor_id !== null) {
        governed += 1;
        if (!governorCanWork(ayah.tokens[irab.governor_id - 1], token)) governorsWorkingNothing[token.pos] += 1;
      }
      if ((irab.state === "majzum" || irab.state === "manshub") && fiveVerbNunWritten(corpus[k].words[w].segments)) writtenNunDropped += 1;
      const stem = stemOf(corpus[k].words[w]);
      if (token.pos === "fiil" && stem !== undefined && isPassive(stem) && activeVerbGloss(token.gloss_id)) passivesGlossedActive += 1;
      if (endsInAlifMaqsurah(token) && irab.state !== "mabni" && irab.sign_type !== "muqaddarah") maqsuraShown += 1;
      const next = ayah.tokens[w + 1];
      if (stripHarakat(token.surface_text).replace(/^[وف]/, "") === "لا" && token.pos === "harf" && next?.pos === "fiil" && next.irab.state === "majzum" && /tidak beramal/.test(irab.relation_label) && !/syarth|'athaf/.test(next.irab.relation_label)) {
        laNahiyahUnworking += 1;
      }
    });
  });
  return { governed, governorsWorkingNothing, writtenNunDropped, maqsuraShown, laNahiyahUnworking, wordCountSummaries, summaries: ayahs.length, undeterminedRoles: undetermined, passivesGlossedActive, glosses };
}

/** The audit as the build's summary prints it. */
export function auditLine(audit: DataAudit): string {
  return (
    `governors: ${audit.governed}, working no state: ${audit.governorsWorkingNothing.fiil} verbs, ${audit.governorsWorkingNothing.ism} nouns, ` +
    `${audit.governorsWorkingNothing.harf} particles; ` +
    `written-nun verbs majzum or manshub: ${audit.writtenNunDropped}; maqsurah nouns with a shown sign: ${audit.maqsuraShown}; ` +
    `لَا nahiyah labelled unworking: ${audit.laNahiyahUnworking}; summaries counting words: ${audit.wordCountSummaries} of ${audit.summaries}; ` +
    `words without a role of their own: ${audit.undeterminedRoles}; ` +
    `passive verbs glossed active: ${audit.passivesGlossedActive}` +
    (audit.glosses === undefined
      ? ""
      : `; God-subject verbs glossed lowercase: ${audit.glosses.godLowercase} of ${audit.glosses.godSettled}, ` +
        `capitalised with a non-God subject: ${audit.glosses.otherCapital} of ${audit.glosses.otherSettled}; ` +
        `"you" after a call on God glossed lowercase: ${audit.glosses.calledLowercase}`)
  );
}
