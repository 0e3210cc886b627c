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

const conjunctionOf = (words: readonly AnalysedWord[], i: number): string | undefined =>
  words[i].facts.prefixes.get("coordinating")?.text ?? (words[i - 1]?.facts.stem.pos === "conjunction" ? words[i - 1].facts.text : undefined);

/**
 * A conjunct whose ending hides its case, right before a definite marfu' noun that is no part of the
 * sentence before, opens a sentence of its own: it is the mubtada' and that noun its khabar
 * (وَمَأْوَىٰكُمُ ٱلنَّارُ). Returns the conjuncts it made mubtada'.
 */
export function sentenceOpeningConjuncts(words: AnalysedWord[]): number[] {
  const opened: number[] = [];
  words.forEach((word, i) => {
    const next = words[i + 1];
    if (word.follows !== "athaf" || shows(word) || word.facts.wordClass !== "ism" || !word.facts.prefixes.has("coordinating")) return;
    if (next === undefined || next.state !== "marfu" || !next.facts.prefixes.has("article") || next.follows !== undefined) return;
    if (!(next.role === "isim_marfu" || (next.role === "khabar" && (next.link ?? i) < i))) return;
    word.role = "mubtada";
    word.state = "marfu";
    word.follows = undefined;
    word.link = undefined;
    word.relation = "Mubtada' yang marfu'; tanda rafa'nya dikira-kirakan";
    next.role = "khabar";
    next.link = i;
    next.relation = `Khabar yang marfu' bagi mubtada' ${word.facts.text}`;
    opened.push(i);
  });
  return opened;
}

/**
 * The items of one list share their matbu': an item whose ending hides its case, between a word
 * and a later item joined by the same conjunction to a word before it, follows that word too
 * (تِبْيَٰنًا لِّكُلِّ شَىْءٍ وَهُدًى وَرَحْمَةً: وَهُدًى, like وَرَحْمَةً, is joined to تِبْيَٰنًا). And in a list of
 * alternatives an item after a construct is joined to the construct's first, itself an item of the
 * list, not to its complement (أَوْ ءَابَآءِ بُعُولَتِهِنَّ أَوْ أَبْنَآئِهِنَّ). Returns the words it moved.
 */
export function relinkListItems(words: AnalysedWord[]): number[] {
  const moved: number[] = [];
  words.forEach((word, i) => {
    if (word.follows !== "athaf" || word.link === undefined) return;
    const via = conjunctionOf(words, i);
    const after = words[i + 1];
    if (!shows(word) && after?.follows === "athaf" && shows(after) && after.link !== undefined && after.link < word.link && conjunctionOf(words, i + 1) === via) {
      const head = words[after.link];
      const place = positionState(head);
      if (place === undefined || place === "mabni") return;
      if (word.state !== "mabni") word.state = place;
      else word.mahal = place;
      word.link = after.link;
      word.relation = `Ma'thuf: mengikuti i'rab ${head.facts.text}${via ? ` melalui huruf 'athaf ${via}` : ""}`;
      moved.push(i);
      return;
    }
    const complement = words[word.link];
    const first = complement.role === "mudhaf_ilaih" && complement.link !== undefined ? words[complement.link] : undefined;
    if (via === "أَوْ" && first?.follows === "athaf" && conjunctionOf(words, complement.link!) === via && positionState(first) === positionState(word)) {
      word.link = complement.link;
      word.relation = `Ma'thuf: mengikuti i'rab ${first.facts.text} melalui huruf 'athaf ${via}`;
      moved.push(i);
    }
  });
  return moved;
}

/**
 * A na'at after a na'at describes the same noun, not the attribute before it (قُرْءَانًا عَرَبِيًّا غَيْرَ ذِى
 * عِوَجٍ). Returns the words it moved.
 */
export function relinkSecondNaats(words: AnalysedWord[]): number[] {
  const moved: number[] = [];
  words.forEach((word, i) => {
    const first = words[i - 1];
    if (word.follows !== "naat" || word.link !== i - 1 || first?.follows !== "naat" || first.link === undefined) return;
    if (positionState(words[first.link]) !== positionState(word)) return;
    word.link = first.link;
    word.relation = `Na'at (sifat) kedua yang mengikuti i'rab ${words[first.link].facts.text}`;
    moved.push(i);
  });
  return moved;
}

/**
 * A conjunct whose ending hides its case stands where its matbu' stands, whatever case the corpus
 * gives it (وَٱتَّخَذُوٓا۟ ءَايَٰتِى وَرُسُلِى هُزُوًا: وَرُسُلِى is manshub like ءَايَٰتِى). Returns the words it moved.
 */
export function settleHiddenConjuncts(words: AnalysedWord[]): number[] {
  const moved: number[] = [];
  words.forEach((word, i) => {
    if (word.follows !== "athaf" || word.link === undefined || word.state === "mabni" || shows(word)) return;
    const matbu = words[word.link];
    const place = positionState(matbu);
    if (matbu.facts.wordClass !== "ism" || (place !== "marfu" && place !== "manshub" && place !== "majrur") || place === word.state) return;
    word.state = place;
    moved.push(i);
  });
  return moved;
}
