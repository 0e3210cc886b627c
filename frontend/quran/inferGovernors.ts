import { stripHarakat } from "../grammar/stripHarakat";
import type { CorpusToken, IrabAnalysis, IrabStateId } from "../grammar/types";

// Particles by their bare form. "ان", "أن" and "إن" stand in several sets; the
// sets are tried in this order, so they always act as members of the first.
export const innaKanaParticles: ReadonlySet<string> = new Set(["ان", "أن", "إن", "كان", "كأن", "لكن", "ليت", "لعل"]);
export const jazmParticles: ReadonlySet<string> = new Set(["لم", "لما", "لا", "إن", "ان", "من", "ما"]);
export const nashbParticles: ReadonlySet<string> = new Set(["أن", "ان", "لن", "كي", "حتى", "ل"]);

type Word = { token: CorpusToken; irab: { -readonly [K in keyof IrabAnalysis]: IrabAnalysis[K] } };

/**
 * Proposes governor links for an ayah whose words carry none, so the word
 * canvas has arcs to draw. A stored analysis is never mixed with guesses: if
 * any word has a governor (or no governor field at all) the list comes back
 * as given. The result is for drawing only and is never stored.
 */
export function inferGovernors(tokens: readonly CorpusToken[]): readonly CorpusToken[] {
  if (tokens.length <= 1 || tokens.some((token) => token.irab.governor_id !== null)) return tokens;

  const words: Word[] = tokens.map((token) => ({ token, irab: { ...token.irab } }));
  const count = words.length;
  const isFree = (at: number) => words[at].irab.governor_id === null;
  const isIsm = (at: number) => words[at].token.pos === "ism";
  const isFiil = (at: number) => words[at].token.pos === "fiil";
  const stateOf = (at: number): IrabStateId => words[at].irab.state;
  const role = (at: number) => (words[at].irab.role ?? "").toLowerCase();
  const typeOf = (at: number) => words[at].token.morphology_type;

  const indexOfId = new Map(words.map((word, at) => [word.token.token_id, at]));
  let linked = false;

  // A link that would close a loop (the governor already hangs, at some remove,
  // from the word) is left out, so the links always form trees.
  const link = (dependent: number, governor: number): boolean => {
    if (!isFree(dependent) || dependent === governor) return false;
    const dependentId = words[dependent].token.token_id;
    const seen = new Set<number>();
    for (let at: number | undefined = governor; at !== undefined; ) {
      if (seen.has(at)) break;
      seen.add(at);
      if (words[at].token.token_id === dependentId) return false;
      const up: number | null = words[at].irab.governor_id;
      at = up === null ? undefined : indexOfId.get(up);
    }
    words[dependent].irab.governor_id = words[governor].token.token_id;
    linked = true;
    return true;
  };

  /** The first of the positions `from + first` to `from + last` that passes `test`. */
  const firstAhead = (from: number, first: number, last: number, test: (at: number) => boolean): number => {
    for (let at = from + first; at <= Math.min(from + last, count - 1); at += 1) if (test(at)) return at;
    return -1;
  };

  // 1. Attributes and relatives.
  for (let at = 1; at < count; at += 1) {
    const r = role(at);
    if (r.includes("sifat") || r.includes("na'at") || r.includes("badal")) {
      for (let back = at - 1; back >= 0; back -= 1) {
        if (isIsm(back) && stateOf(back) === stateOf(at)) {
          link(at, back);
          break;
        }
      }
    } else if (typeOf(at) === "mabni_maushul" && isIsm(at - 1) && stateOf(at - 1) === "manshub") {
      link(at, at - 1);
    }
  }

  // 2. A relative pronoun and the verb of its clause.
  for (let at = 0; at < count - 1; at += 1) {
    if (typeOf(at) === "mabni_maushul" && isFiil(at + 1) && isFree(at + 1)) link(at + 1, at);
  }

  // 3. Particles.
  for (let at = 0; at < count; at += 1) {
    if (words[at].token.pos !== "harf") continue;
    const { token } = words[at];
    const bare = stripHarakat(token.unvocalized !== "" ? token.unvocalized : token.surface_text);
    const r = role(at);
    if (r.includes("jar") || bare === "إلا" || bare === "الا") {
      const target = firstAhead(at, 1, 2, (k) => isIsm(k) && isFree(k));
      if (target >= 0) link(target, at);
    } else if (innaKanaParticles.has(bare) || r.includes("inna") || r.includes("nasikh")) {
      const ism = firstAhead(at, 1, 4, (k) => isIsm(k) && isFree(k) && stateOf(k) === "manshub");
      if (ism >= 0) link(ism, at);
      const khabar = firstAhead(at, 2, 6, (k) => isFree(k) && ((isIsm(k) && stateOf(k) === "marfu") || isFiil(k)));
      if (khabar >= 0) link(khabar, at);
    } else if (jazmParticles.has(bare) || r.includes("jazm") || r.includes("nafyu")) {
      const verb = firstAhead(at, 1, 2, (k) => isFiil(k) && isFree(k) && stateOf(k) === "majzum");
      if (verb >= 0) link(verb, at);
    } else if (nashbParticles.has(bare)) {
      const verb = firstAhead(at, 1, 2, (k) => isFiil(k) && isFree(k) && stateOf(k) === "manshub");
      if (verb >= 0) link(verb, at);
    }
  }

  // 4. Verbs: subject, object and prepositional complement, each at most once.
  for (let at = 0; at < count; at += 1) {
    if (!isFiil(at)) continue;
    let subjectOpen = true;
    let objectOpen = true;
    let complementOpen = true;
    for (let k = at + 1; k <= Math.min(at + 4, count - 1); k += 1) {
      if (isFiil(k)) break;
      if (!isIsm(k) || !isFree(k)) continue;
      const state = stateOf(k);
      if (subjectOpen && state === "marfu") {
        if (link(k, at)) subjectOpen = false;
      } else if (objectOpen && (state === "manshub" || typeOf(k) === "mabni_maushul")) {
        if (link(k, at)) objectOpen = false;
      } else if (
        complementOpen &&
        (state === "majrur" || typeOf(k) === "mabni_dhamir") &&
        (words[k].irab.relation_label ?? "").toLowerCase().includes("harf jar")
      ) {
        if (link(k, at)) complementOpen = false;
      }
    }
  }

  // 5. A fronted object before its verb.
  for (let at = 0; at < count - 1; at += 1) {
    if (isIsm(at) && isFree(at) && (stateOf(at) === "manshub" || typeOf(at) === "mabni_dhamir") && isFiil(at + 1)) {
      link(at, at + 1);
    }
  }

  // 6. Annexation.
  for (let at = 1; at < count; at += 1) {
    if (isIsm(at) && isFree(at) && stateOf(at) === "majrur" && isIsm(at - 1)) link(at, at - 1);
  }

  // 7. Subject and predicate.
  for (let at = 0; at < count - 1; at += 1) {
    if (!isIsm(at) || !isFree(at) || stateOf(at) !== "marfu") continue;
    for (let k = at + 1; k <= Math.min(at + 3, count - 1); k += 1) {
      if (isFiil(k)) break;
      if (isIsm(k) && isFree(k) && stateOf(k) === "marfu") {
        link(k, at);
        break;
      }
    }
  }

  return linked ? words.map(({ token, irab }) => ({ ...token, irab })) : tokens;
}
