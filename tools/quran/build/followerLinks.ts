import { positionState, type AnalysedWord } from "./ayahGrammar";
import { endingEvidence } from "./caseReview";

/** Does the word's written ending show its state (not a fixed alif, a speaker's ya, a pause)? */
const shows = (word: AnalysedWord) => (endingEvidence(word.facts, word.morphology)?.states as readonly string[] | undefined)?.includes(word.state) === true;

/**
 * A word joined by a conjunction whose written ending shows a state its matbu' cannot have is
 * joined higher up: past the followers before it whose ending hides their case, and from a mudhaf
 * ilaih to its mudhaf, to the first word in its own state (أُو۟لُوا۟ ٱلْقُرْبَىٰ وَٱلْيَتَٰمَىٰ وَٱلْمَسَٰكِينُ:
 * ٱلْمَسَٰكِينُ and ٱلْيَتَٰمَىٰ are joined to أُو۟لُوا۟). The followers passed over whose case is hidden
 * take the same matbu' and state. Returns the words it moved.
 */
export function relinkConjuncts(words: AnalysedWord[]): number[] {
  const moved: number[] = [];
  words.forEach((word, i) => {
    if (word.follows !== "athaf" || word.link === undefined || !shows(word)) return;
    if (positionState(words[word.link]) === word.state) return;
    const hidden: number[] = [];
    let at: number | undefined = word.link;
    for (let steps = 0; at !== undefined && steps < 8; steps++) {
      const matbu: AnalysedWord = words[at];
      if (positionState(matbu) === word.state) break;
      if (matbu.follows !== undefined) {
        if (shows(matbu)) return;
        if (matbu.follows === "athaf") hidden.push(at);
        at = matbu.link;
      } else if (matbu.role === "mudhaf_ilaih") {
        at = matbu.link;
      } else {
        return;
      }
    }
    if (at === undefined || positionState(words[at]) !== word.state) return;
    const head = at;
    for (const k of [i, ...hidden]) {
      const joined = words[k];
      if (joined.state !== "mabni") joined.state = word.state;
      else joined.mahal = word.state;
      joined.link = head;
      const via = joined.facts.prefixes.get("coordinating")?.text;
      joined.relation = `Ma'thuf: mengikuti i'rab ${words[head].facts.text}${via ? ` melalui huruf 'athaf ${via}` : ""}`;
      moved.push(k);
    }
  });
  return moved;
}
