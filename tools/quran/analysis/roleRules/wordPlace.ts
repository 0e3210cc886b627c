// What a word's neighbours tell of its place: whether it is definite, the first of a construct, or
// stands right after a jar-majrur.
import { plainLemma } from "../transliteration";
import { hasTanwin, isDefinite } from "../wordTraits";
import type { AyahState } from "./ayahState";

/** Indefinite: no article, suffix or name, and not the first part of a construct. */
export function indefiniteAt(ayah: AyahState, i: number): boolean {
  const { words } = ayah;
  const facts = words[i];
  // غَيْر and مِثْل stay indefinite even when annexed.
  if (["gayor", "mivol"].includes(plainLemma(facts.stem.lemma)) && !facts.prefixes.has("article")) return true;
  if (isDefinite(facts)) return false;
  if (hasTanwin(facts) || facts.stem.definite === "1") return true;
  return !mudhafFollows(ayah, i);
}

/** Definite by article, name or pronoun, or by standing first in a construct with such a word. */
export function definiteAt(ayah: AyahState, i: number): boolean {
  const { words } = ayah;
  if (isDefinite(words[i])) return true;
  const next = words[i + 1];
  return (
    next !== undefined &&
    mudhafFollows(ayah, i) &&
    !hasTanwin(words[i]) &&
    !words[i].prefixes.has("article") &&
    (isDefinite(next) || next.stem.pos === "pronoun")
  );
}

/** The word after `i` is annexed to it: a genitive noun with no preposition of its own, or a pronoun other than a personal one. */
export function mudhafFollows(ayah: AyahState, i: number): boolean {
  const { words } = ayah;
  const next = words[i + 1];
  if (next === undefined || next.wordClass !== "ism" || next.prefixes.has("preposition")) return false;
  return next.stem.case === "genitive" || (next.stem.pos === "pronoun" && next.stem.posx !== "personal");
}

/** The word before `i` closes a jar-majrur: a noun after a preposition, or a preposition with its pronoun. */
export function followsJarMajrur(ayah: AyahState, i: number): boolean {
  const { out } = ayah;
  const prev = out[i - 1];
  if (prev === undefined) return false;
  if (prev.role === "ism_majrur" || (prev.role === "mudhaf_ilaih" && out[i - 2]?.role === "ism_majrur")) return true;
  // An adverb of place with its complement stands as a fronted khabar too (وَلَدَيْنَا مَزِيدٌ، وَعِندَهُۥ مَفَاتِحُ).
  if (prev.role === "zharaf" && prev.facts.pronounSuffixes.length > 0 && ["laday", "Eind", "ladun"].includes(plainLemma(prev.facts.stem.lemma))) return true;
  return prev.facts.stem.pos === "preposition" && prev.facts.pronounSuffixes.length > 0;
}
