import { makeCorpusToken } from "../../../frontend/grammar/makeCorpusToken";
import { resolveIrabSign } from "../../../frontend/grammar/resolveIrabSign";
import type { BadgeId, CorpusToken, StoredAnalysis } from "../../../frontend/grammar/types";
import type { QuranSegment } from "../quranWords";
import type { AnalysedWord } from "./ayahGrammar";
import { amilGovernors } from "./amilGovernors";
import { positionRoleName } from "./positionRoles";
import { rootText } from "./rootText";
import { verbSignFields } from "./verbSigns";
import { hasFixedShape, wordWazan } from "./wazan";
import type { WordFacts } from "./wordFacts";
import { subjectIsAttached } from "./wordTraits";

const fixedShapeCategories = new Set(["mabni_dhamir", "mabni_isyarah", "mabni_maushul", "mabni_zarf"]);

/** The pronoun suffixes that carry a verb's own subject ("ـُونَ", "ـْتَ"), not its object. */
export function subjectSuffixes(facts: WordFacts): QuranSegment[] {
  const first = facts.pronounSuffixes[0];
  const stem = facts.stem;
  if (first === undefined || !subjectIsAttached(facts)) return [];
  return first.ps === stem.ps && first.nu === stem.nu ? [first] : [];
}

/** A word's own pattern; particles, pronouns and the indeclinable nouns of fixed shape have none. */
export function wordPattern(facts: WordFacts, morphology: string): string {
  if (facts.wordClass === "harf" || fixedShapeCategories.has(morphology) || hasFixedShape(facts.stem)) return "";
  if (facts.wordClass !== "fiil") return wordWazan({ stem: facts.stem });
  const pattern = wordWazan({ stem: facts.stem, subjectSuffixes: subjectSuffixes(facts) });
  // The nun of emphasis is part of the verb's form, as its subject suffix is (تَرَيِنَّ تَفَيِنَّ، لَيَقُولُنَّ يَفْعُلُنَّ;
  // the light nun لَنَسْفَعًۢا نَفْعَلَنْ).
  const emphatic = facts.segments.find((s) => s.component === "suffix" && s.posx === "emphatic");
  // لَتَأْتُنَّنِى: the corpus writes the nun into the stem and files the nun before the ya as the emphatic one.
  if (pattern === "" || emphatic === undefined || /n~a$/.test(facts.stem.ascii)) return pattern;
  return pattern + (emphatic.ascii.includes("~") ? "\u0646\u0651\u064E" : "\u0646\u0652");
}

/**
 * The governor of each word of an ayah as a token id, or null: the word it depends on where that
 * word works its state or place, with any chain that would loop back on itself cut where it closes.
 */
export function ayahGovernors(words: readonly AnalysedWord[]): (number | null)[] {
  const governors = amilGovernors(words).map((g) => g ?? null);
  governors.forEach((_, start) => {
    const seen = new Set<number>([start]);
    let at = start;
    while (governors[at] !== null) {
      const next = governors[at]!;
      if (seen.has(next)) {
        governors[at] = null;
        break;
      }
      seen.add(next);
      at = next;
    }
  });
  return governors.map((g) => (g === null ? null : g + 1));
}

/** The token of one analysed word, with the token id of its governor or null. */
export function toCorpusToken(word: AnalysedWord, tokenId: number, gloss: string, governorId: number | null): CorpusToken {
  const facts = word.facts;
  const stem = facts.stem;
  const name = positionRoleName(word.role);
  const stored: StoredAnalysis = {
    state: word.state,
    ...(word.mahal !== undefined && word.state === "mabni" ? { mahal_state: word.mahal } : {}),
    role: name.label,
    role_ar: name.label_ar,
    governor_id: governorId,
    relation_label: word.relation,
  };
  const { badges: signBadges, ...signFields } = verbSignFields(facts, word.morphology, word.state) ?? {};
  const ownBadges = [...(signBadges ?? []), ...word.badges];
  if (ownBadges.length > 0) {
    const resolved = resolveIrabSign(word.morphology, word.state, stored.mahal_state).badges;
    const badges: BadgeId[] = [...resolved];
    for (const badge of ownBadges) if (!badges.includes(badge)) badges.push(badge);
    Object.assign(stored, { badges });
  }
  Object.assign(stored, signFields);
  const wazan = wordPattern(facts, word.morphology);
  return makeCorpusToken(
    tokenId,
    facts.text,
    rootText(stem.root ?? facts.secondStem?.root),
    wazan,
    gloss,
    facts.wordClass,
    word.morphology,
    word.state === "mabni" ? "mabni" : "murab",
    stored,
  );
}
