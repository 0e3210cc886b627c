import { kindBit, shownLetter } from "./clusterTable";
import { normalizeTajwidWord } from "./clusters";
import { markBit as m, tanwinBits, vowelBits } from "./marks";
import { code as letter, letterSets, setBit } from "./letters";
import { emit, rules, pairText, wordSkeleton, type RuleEntry, type Walk } from "./walk";

const saktSign = 0x06dc;

/** A letter `base` with neither vowel nor shadda. */
function isBareLetter(walk: Walk, at: number, base: number): boolean {
  return at >= 0 && walk.table.code[at] === base && !walk.table.carries(at, vowelBits | m.shadda);
}

/** The alif or alif maqsura written after a tanwin (هُدًى, عَهْدًا): the tanwin is read past it. */
function isAlifAfterTanwin(walk: Walk, at: number): boolean {
  const t = walk.table;
  if (at < 0) return false;
  const base = t.code[at];
  return (
    (base === letter.alif || base === letter.alifMaqsura) &&
    !t.carries(at, vowelBits | m.shadda | m.sukun) &&
    t.carries(t.prevLetter[at], tanwinBits)
  );
}

/**
 * Doubled nun and mim. None where the doubling is the idgham of a nun sakin, tanwin or mim sakin
 * before it, and none on a letter opening the text: its shadda comes from the ayah before, and
 * a reading that starts there reads it single.
 */
export function testDoubledNunMim(walk: Walk, i: number, P: number): void {
  const t = walk.table;
  const base = t.code[i];
  if ((base !== letter.nun && base !== letter.mim) || !t.carries(i, m.shadda) || P < 0) return;
  const merged =
    isBareLetter(walk, P, letter.nun) ||
    t.carries(P, tanwinBits) ||
    isAlifAfterTanwin(walk, P) ||
    (base === letter.mim && isBareLetter(walk, P, letter.mim));
  if (!merged) emit(walk, i, base === letter.nun ? rules.ghunnahNun : rules.ghunnahMim, [i], walk.wordText);
}

/** Hafs pauses without breath after مَنْ in مَنْ ۜ رَاقٍ; texts that drop the sign still mean it. */
function hasSakt(walk: Walk, i: number, F: number): boolean {
  const t = walk.table;
  if (t.carries(i, m.smallHighSeen)) return true;
  for (let j = i + 1; j < F; j++) if (t.code[j] === saktSign) return true;
  return wordSkeleton(walk) === "من" && normalizeTajwidWord(t.wordText(t.word[F])) === "راق";
}

/**
 * Nun sakin and tanwin, read across the written alif after a tanwin. A small high noon (نُۨجِى)
 * stands for a nun sakin of its own. The nun of a letter's name (نٓ ۚ وَٱلْقَلَمِ) and the nun
 * before the sakt are read clearly where another nun would merge.
 */
export function testNunSakinTanwin(walk: Walk, i: number, J: number, P: number): void {
  const t = walk.table;
  const { code, word } = t;
  const nunSakin =
    (code[i] === letter.nun && !t.carries(i, vowelBits | m.shadda | m.sifrMustadir)) ||
    (t.carries(i, m.smallHighNoon) && !t.carries(i, tanwinBits | m.sifrMustadir));
  const tanwin = t.carries(i, tanwinBits);
  if (!nunSakin && !tanwin) return;

  let carrier = i;
  if (
    tanwin &&
    J >= 0 &&
    (code[J] === letter.alif || code[J] === letter.alifMaqsura) &&
    !t.carries(J, vowelBits | m.shadda)
  ) {
    carrier = J;
    if (t.carries(i, m.fathatan) && t.isLastInText(J)) emit(walk, i, rules.madIwadh, [i, J], walk.wordText);
  }
  const F = t.nextLetter[carrier];
  const highlight = carrier === i ? [i] : [i, carrier];

  if (t.carries(i, m.smallMeem)) {
    if (F >= 0 && code[F] === letter.ba) {
      const pair = pairText(walk, F);
      walk.values.pair = pair;
      emit(walk, i, rules.iqlabMarked, highlight, pair);
    } else {
      emit(walk, i, rules.iqlabMarkedWashal, highlight, walk.wordText);
    }
    return;
  }
  if (F < 0) return;
  // Before an alif wasla the nun takes a joining vowel: none of these rules apply.
  if (t.is(carrier, kindBit.waslaWrittenNext)) return;

  const sets = letterSets(code[F]);
  const sameWord = word[F] === walk.word;
  let entry: RuleEntry | undefined;
  let indices = highlight;
  let inWordOnly = false;
  if (code[F] === letter.ba) entry = rules.iqlab;
  else if ((sets & setBit.halq) !== 0 || t.is(F, kindBit.hamza)) entry = rules.idzharHalqi;
  else if ((sets & setBit.idghamGhunnah) !== 0 && sameWord) {
    entry = rules.idzharMuthlaq;
    inWordOnly = true;
  } else if ((sets & setBit.idghamGhunnah) !== 0 || ((sets & setBit.idghamBila) !== 0 && !sameWord)) {
    const letterName = !tanwin && t.carries(i, m.maddah) && !t.carries(i, vowelBits) && !t.carries(P, vowelBits);
    if (letterName) entry = rules.idzharFawatih;
    else if (!tanwin && hasSakt(walk, i, F)) entry = rules.idzharSaktah;
    else {
      entry = (sets & setBit.idghamBila) !== 0 ? rules.idghamBilaghunnah : rules.idghamBighunnah;
      if (t.carries(F, m.shadda)) indices = carrier === i ? [i, F] : [i, carrier, F];
    }
  } else if ((sets & setBit.ikhfa) !== 0) entry = rules.ikhfaHaqiqi;
  if (entry === undefined) return;

  const pair = pairText(walk, F);
  const values = walk.values;
  values.following = shownLetter(t, F);
  values.pair = pair;
  values.opener = tanwin ? "Tanwin" : "Nun sukun";
  emit(walk, i, entry, indices, inWordOnly ? walk.wordText : pair);
}

/** Mim sakin; idzhar needs a written sukun, ikhfa and idgham do not. */
export function testMimSakin(walk: Walk, i: number): void {
  const t = walk.table;
  if (t.code[i] !== letter.mim || t.carries(i, vowelBits | m.shadda | m.sifrMustadir)) return;
  const F = t.nextLetter[i];
  if (F < 0) return;
  const following = t.code[F];
  if (following !== letter.ba && following !== letter.mim && !t.carries(i, m.sukun)) return;
  const pair = pairText(walk, F);
  walk.values.following = shownLetter(t, F);
  walk.values.pair = pair;
  if (following === letter.ba) emit(walk, i, rules.ikhfaSyafawi, [i], pair);
  else if (following === letter.mim) emit(walk, i, rules.idghamMimi, t.carries(F, m.shadda) ? [i, F] : [i], pair);
  else if (t.carries(i, m.sukun)) emit(walk, i, rules.idzharSyafawi, [i], pair);
}
