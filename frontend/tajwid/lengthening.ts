import { kindBit, shownLetter } from "./clusterTable";
import { markBit as m, smallWawMark, smallYehMark, vowelBits } from "./marks";
import { code as letter } from "./letters";
import { emit, rules, type Walk } from "./walk";

type SmallLetter = "none" | "consonant" | "silah" | "long";

/**
 * What a small waw or yeh stands for: a consonant when a vowel or shadda of its own follows it
 * (وَلِۦِّىَ, لِّنُحْۦِىَ, ءَاتَىٰنِۦَ); the silah of the pronoun ha on a ha ending its word; else a
 * plain long letter (دَاوُۥدَ, يُحْىِۦ, إِبْرَٰهِۦمَ).
 */
function smallLetterOf(walk: Walk, at: number): SmallLetter {
  const t = walk.table;
  if (!t.carries(at, m.smallWaw | m.smallYeh)) return "none";
  const marks = t.marksText(at);
  let k = marks.indexOf(smallWawMark);
  if (k < 0) k = marks.indexOf(smallYehMark);
  for (k += 1; k < marks.length; k++) {
    const code = marks.charCodeAt(k);
    if (code >= 0x064b && code <= 0x0651) return "consonant";
  }
  return t.code[at] === letter.ha && t.is(at, kindBit.lastInWord) ? "silah" : "long";
}

/**
 * The ya of the call or the ha of attention written joined to the next word (يَٰٓأَيُّهَا, وَيَٰٓـَٔادَمُ,
 * هَٰٓأَنتُمْ, أَهَٰٓؤُلَآءِ): its long alif, written small, ends a word of its own.
 */
function endsJoinedParticle(walk: Walk, i: number): boolean {
  const t = walk.table;
  const base = t.code[i];
  if ((base !== letter.ya && base !== letter.ha) || !t.carries(i, m.daggerAlef)) return false;
  const start = t.wordStart[walk.word];
  if (i === start) return true;
  const prefix = t.code[start];
  return (
    i === start + 1 &&
    (prefix === letter.waw || prefix === letter.fa || prefix === letter.hamzaAlifAbove) &&
    t.carries(start, m.fatha)
  );
}

/** The article's lam left unvowelled before the doubled letter it merges into (ءَآلذَّكَرَيْنِ, ءَآللَّهُ). */
function isMergedLam(walk: Walk, at: number): boolean {
  const t = walk.table;
  if (t.code[at] !== letter.lam || t.carries(at, vowelBits | m.sukun | m.shadda)) return false;
  const next = t.nextLetter[at];
  return next >= 0 && t.word[next] === walk.word && t.carries(next, m.shadda);
}

/**
 * Maddah: one of the long lengthenings. On the text's last letter the lengthening is read only
 * when joining the next ayah, which opens with a hamza; a silah there is not read at all.
 */
export function testMaddah(walk: Walk, i: number, P: number): void {
  const t = walk.table;
  const F = t.nextLetter[i];
  const sameWord = F >= 0 && t.word[F] === walk.word;
  const silah = smallLetterOf(walk, i) === "silah";
  // The silah falls away in the pause; a long letter there is read long only on joining the next ayah.
  if (F < 0 && silah) return;
  const values = walk.values;
  values.following = F >= 0 ? shownLetter(t, F) : "";
  if (sameWord && t.carries(F, m.shadda)) {
    emit(walk, i, rules.madLazimKilmi, [i], walk.wordText);
  } else if (sameWord && t.carries(F, m.sukun)) {
    emit(walk, i, rules.madLazimMukhaffaf, [i], walk.wordText);
  } else if (sameWord && isMergedLam(walk, F)) {
    values.following = shownLetter(t, t.nextLetter[F]);
    emit(walk, i, rules.madLazimKilmi, [i], walk.wordText);
  } else if (!t.carries(i, vowelBits) && !t.carries(P, vowelBits)) {
    emit(walk, i, rules.madLazimHarfi, [i], walk.wordText);
  } else if (sameWord && t.is(F, kindBit.hamza)) {
    if (endsJoinedParticle(walk, i)) {
      values.word = t.textOf(t.wordStart[walk.word], i);
      values.nextWord = t.textOf(i + 1, t.wordEnd[walk.word] - 1);
      emit(walk, i, rules.madJaizMunfashil, [i], walk.wordText);
    } else {
      emit(walk, i, rules.madWajibMuttashil, [i], walk.wordText);
    }
  } else if (F >= 0 && t.is(F, kindBit.hamza)) {
    const nextWord = t.wordText(t.word[F]);
    values.nextWord = nextWord;
    emit(walk, i, silah ? rules.madShilahThawilah : rules.madJaizMunfashil, [i], `${walk.wordText} ${nextWord}`);
  } else {
    emit(walk, i, F < 0 ? rules.madJaizMunfashilWashal : rules.madFari, [i], walk.wordText);
  }
}

/**
 * Short silah of the pronoun ha, which falls away in the pause at the text's end; a small waw or
 * yeh standing for a plain long letter is a natural lengthening, one standing for a consonant none.
 */
export function testShortSilah(walk: Walk, i: number): void {
  const small = smallLetterOf(walk, i);
  if (small === "long") emit(walk, i, rules.madThabii, [i], walk.wordText);
  else if (small === "silah" && !walk.table.isLastInText(i)) emit(walk, i, rules.madShilahQashirah, [i], walk.wordText);
}

/** A word whose last letter follows at once: the pause at the text's end makes that letter sakin. */
function endsTextAfter(walk: Walk, i: number): boolean {
  const t = walk.table;
  const F = t.nextLetter[i];
  return F >= 0 && t.word[F] === walk.word && t.isLastInText(F);
}

/**
 * Natural lengthening, lengthened further before the pause on the last letter; it drops out
 * before an alif wasla. A waw or ya sakin after a fatha lengthens only before that pause (Mad Lin).
 */
export function testNaturalLengthening(walk: Walk, i: number, P: number): void {
  const t = walk.table;
  const base = t.code[i];
  if (t.carries(i, m.sukun)) {
    const lin = base === letter.waw || base === letter.ya || base === letter.alifMaqsura;
    if (lin && t.carries(P, m.fatha) && endsTextAfter(walk, i)) emit(walk, i, rules.madLin, [P, i], walk.wordText);
    return;
  }
  const dagger = t.carries(i, m.daggerAlef);
  let long = dagger;
  if (!long && !t.carries(i, vowelBits | m.sifrMustadir)) {
    if (base === letter.alif) long = !t.carries(i, m.sifrMustathil) && t.carries(P, m.fatha);
    else if (base === letter.waw) long = !t.carries(i, m.shadda) && t.carries(P, m.damma);
    else if (base === letter.ya || base === letter.alifMaqsura) long = !t.carries(i, m.shadda) && t.carries(P, m.kasra);
  }
  if (!long || t.is(i, kindBit.waslaSoundedNext)) return;
  emit(walk, i, endsTextAfter(walk, i) ? rules.madAridh : rules.madThabii, dagger ? [i] : [P, i], walk.wordText);
}
