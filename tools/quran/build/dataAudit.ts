import { stripHarakat } from "../../../frontend/grammar/stripHarakat";
import type { CorpusToken } from "../../../frontend/grammar/types";
import type { AnalysedAyah } from "../../../frontend/quran/types";
import type { QuranWordAyah } from "../quranWords";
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
}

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

export function auditData(ayahs: readonly AnalysedAyah[], corpus: readonly QuranWordAyah[]): DataAudit {
  let governed = 0;
  const governorsWorkingNothing = { ism: 0, fiil: 0, harf: 0 };
  let writtenNunDropped = 0;
  let maqsuraShown = 0;
  let laNahiyahUnworking = 0;
  let wordCountSummaries = 0;
  let undetermined = 0;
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
      if (endsInAlifMaqsurah(token) && irab.state !== "mabni" && irab.sign_type !== "muqaddarah") maqsuraShown += 1;
      const next = ayah.tokens[w + 1];
      if (stripHarakat(token.surface_text).replace(/^[وف]/, "") === "لا" && token.pos === "harf" && next?.pos === "fiil" && next.irab.state === "majzum" && /tidak beramal/.test(irab.relation_label) && !/syarth|'athaf/.test(next.irab.relation_label)) {
        laNahiyahUnworking += 1;
      }
    });
  });
  return { governed, governorsWorkingNothing, writtenNunDropped, maqsuraShown, laNahiyahUnworking, wordCountSummaries, summaries: ayahs.length, undeterminedRoles: undetermined };
}

/** The audit as the build's summary prints it. */
export function auditLine(audit: DataAudit): string {
  return (
    `governors: ${audit.governed}, working no state: ${audit.governorsWorkingNothing.fiil} verbs, ${audit.governorsWorkingNothing.ism} nouns, ` +
    `${audit.governorsWorkingNothing.harf} particles; ` +
    `written-nun verbs majzum or manshub: ${audit.writtenNunDropped}; maqsurah nouns with a shown sign: ${audit.maqsuraShown}; ` +
    `لَا nahiyah labelled unworking: ${audit.laNahiyahUnworking}; summaries counting words: ${audit.wordCountSummaries} of ${audit.summaries}; ` +
    `words without a role of their own: ${audit.undeterminedRoles}`
  );
}
