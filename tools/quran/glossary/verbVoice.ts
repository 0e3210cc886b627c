import type { QuranSegment } from "../quranWords";

/**
 * Does a present verb's vowelling show it passive where the corpus calls it active? A present verb
 * whose prefix takes dammah is passive where fathah stands before its last radical (تُظْلَمُ، يُعْرَضُونَ،
 * يُغَاثُوا۟) or where it ends in an alif (يُسْقَىٰ); the active has kasrah there (يُظْلِمُ، يُسْقِى). A root whose
 * last radical is weak may have lost it (تُفَٰدُوهُمْ), and a doubled one hides the vowel: both are left
 * to the corpus.
 */
export function passiveByVowels(stem: QuranSegment): boolean {
  if (stem.pos !== "verb" || stem.tense !== "imperfect" || !/^[ytn>]u/.test(stem.ascii)) return false;
  const letters = stem.ascii.replace(/[`^#_@]+/g, "");
  if (/aY$/.test(letters)) return true;
  const root = stem.root ?? "";
  if (/[wy]$/.test(root) || root.length < 3) return false;
  const core = letters.replace(/[aiuoFNK]$/, "");
  return !core.endsWith("~") && /aA?[^aiuoAwy~]$/.test(core);
}

/** Is a verb passive, by the corpus or by its own vowels? */
export const isPassive = (stem: QuranSegment): boolean => stem.voice === "passive" || passiveByVowels(stem);
