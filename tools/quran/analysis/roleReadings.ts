import { fileURLToPath } from "node:url";
import type { IrabStateId } from "../../../frontend/grammar/types";
import type { AnalysedWord } from "./ayahGrammar";
import type { WordFacts } from "./wordFacts";
import { isWordLocation, reviewedRows } from "../reviewedRows";
import { followerRoles, positionRoleName, rolePosition, type PositionRoleId } from "./positionRoles";

/**
 * A word's role as a person read it where no rule can see it: its sentence begins in the ayah
 * before, or its place is open to readings only the meaning chooses between. By location.
 */
export interface RoleReading {
  readonly word: string;
  readonly role: PositionRoleId;
  /** The word it depends on, as an index into the ayah; undefined where that word is not in the ayah. */
  readonly link?: number;
  /** The word's state where the reading changes it (a diptote annexed, an ending that hides its case). */
  readonly state?: IrabStateId;
  readonly relation: string;
}

const roleReadingsFile = fileURLToPath(new URL("./role-readings.tsv", import.meta.url));
const states: readonly string[] = ["marfu", "manshub", "majrur", "mabni"];
// Letters only: the Quranic text's small marks are written in more than one way.
const letters = (text: string) => text.normalize("NFD").replace(/[^\u0621-\u063A\u0641-\u064A\u0671]/gu, "");

export function loadRoleReadings(path: string = roleReadingsFile): ReadonlyMap<string, RoleReading> {
  const readings = new Map<string, RoleReading>();
  for (const { cells, fault } of reviewedRows(path)) {
    const [location, word, role, link, state, relation] = cells;
    if (!isWordLocation(location) || !word || !relation) throw fault("expected a location, the word, a role, its word, a state or -, and the relation");
    try {
      positionRoleName(role as PositionRoleId);
    } catch {
      throw fault(`no role named ${role}`);
    }
    if (link !== "-" && !/^\d+$/.test(link ?? "")) throw fault(`the word it depends on is a word number or -, not ${link}`);
    if (state !== "-" && !states.includes(state ?? "")) throw fault(`a state is marfu, manshub, majrur, mabni or -, not ${state}`);
    if (readings.has(location)) throw fault(`${location} is read twice`);
    readings.set(location, {
      word,
      role: role as PositionRoleId,
      link: link === "-" ? undefined : Number(link) - 1,
      state: state === "-" ? undefined : (state as IrabStateId),
      relation,
    });
  }
  return readings;
}

const followerKinds: Partial<Record<PositionRoleId, AnalysedWord["follows"]>> = { naat: "naat", badal: "badal", mathuf: "athaf", taukid: "taukid" };

/**
 * Lays the readings of one ayah over its words. A reading names the word it was made for: where
 * the text at that place is another word, the build stops rather than put a role on the wrong one.
 */
export function applyRoleReadings(words: AnalysedWord[], surah: number, ayah: number, readings: ReadonlyMap<string, RoleReading>): void {
  words.forEach((word, i) => {
    const location = `${surah}:${ayah}:${i + 1}`;
    const reading = readings.get(location);
    if (reading === undefined) return;
    if (letters(reading.word) !== letters(word.facts.text)) {
      throw new Error(`role-readings.tsv: ${location} is ${word.facts.text}, not ${reading.word}`);
    }
    if (reading.link !== undefined && (reading.link >= words.length || reading.link === i)) throw new Error(`role-readings.tsv: ${location} depends on a word the ayah does not have`);
    word.role = reading.role;
    word.relation = reading.relation;
    word.follows = followerKinds[reading.role];
    word.link = reading.link;
    word.hidden = reading.link === undefined && /dibuang/.test(reading.relation) ? true : undefined;
    if (word.hidden && !word.badges.includes("taqdir_hadzf")) word.badges.push("taqdir_hadzf");
    // An indeclinable word stands in its role's place, a follower in its matbu's.
    const matbu = reading.link !== undefined && followerRoles.has(reading.role) ? words[reading.link] : undefined;
    const place = matbu !== undefined ? (matbu.state === "mabni" ? matbu.mahal : matbu.state) : rolePosition(reading.role);
    const casePlace = place === "marfu" || place === "manshub" || place === "majrur" ? place : undefined;
    const state = reading.state ?? (word.state === "mabni" ? undefined : casePlace);
    // A particle read as working (مَا that works as لَيْسَ does) is a working particle.
    if (word.facts.wordClass === "harf") word.morphology = /tidak beramal/.test(reading.relation) ? "harf_ghairu_amil" : "harf_amil";
    if (state !== undefined && state !== word.state && word.facts.wordClass === "ism") {
      // A word the corpus took for an indeclinable one (أَيَّمَا) shows its case; a diptote annexed to shows its jarr by fathah.
      if (word.state === "mabni") {
        word.morphology = "mufrad";
        word.mahal = undefined;
        word.badges = word.badges.filter((b) => b !== "mahalli");
      } else if (state === "majrur" && (word.morphology === "mufrad" || word.morphology === "jamak_taksir") && /a$/.test(word.facts.stem.ascii) && !word.facts.prefixes.has("article")) {
        word.morphology = "mamnu_minash_sharf";
      }
    }
    if (state !== undefined) word.state = state;
    if (word.state === "mabni") word.mahal = place === "mabni" ? undefined : place;
    if (!word.hidden) word.badges = word.badges.filter((b) => b !== "taqdir_hadzf");
  });
}

/**
 * A verb the corpus reads in the wrong tense, read as the reading says: a past verb (تَرَٰٓءَا "the two
 * hosts saw each other") the corpus took for a present one is third person, as a past verb with its
 * subject after it is.
 */
export function withReadTenses(facts: readonly WordFacts[], surah: number, ayah: number, readings: ReadonlyMap<string, RoleReading>): WordFacts[] {
  return facts.map((word, i) => {
    const reading = readings.get(`${surah}:${ayah}:${i + 1}`);
    if (reading?.role !== "fiil_mabni" || word.stem.pos !== "verb" || word.stem.tense !== "imperfect") return word;
    const stem = { ...word.stem, tense: "perfect", ps: "3" };
    return { ...word, stem, segments: word.segments.map((s) => (s === word.stem ? stem : s)) };
  });
}
