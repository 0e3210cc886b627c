import type { QuranSegment } from "../quranWords";

/**
 * Does a present verb's vowelling show it passive where the corpus gives no voice? A prefix on
 * dammah with fathah before the last radical is the passive (تُظْلَمُ، يُقَالُ، يُرَدُّ); the forms
 * whose active prefix takes dammah have kasrah there (يُكْرِمُ، يُعَلِّمُ، يُقَاتِلُ، يُرِيدُ).
 */
export function passiveByVowels(stem: QuranSegment): boolean {
  if (stem.pos !== "verb" || stem.tense !== "imperfect") return false;
  const core = stem.ascii.replace(/[`^#_@]+/g, "").replace(/[aiuoFNK]$/, "");
  if (!/^[ytn>]u/.test(core)) return false;
  // A verb whose weak last radical fell shows its middle radical last (تُوَلُّوا۟، يُنَادُونَ): only an alif
  // maqsurah after fathah tells the passive there (يُسْقَىٰ).
  if (/[wy]$/.test(stem.root ?? "")) return /aY$/.test(core);
  // A doubled last radical hides its vowel after a long alif: يُحَآجُّ is read either way, and the active is the usual.
  if (core.endsWith("~")) return /a[^aiuoAwy~]~$/.test(core);
  return /a[^aiuoAwy~]$|aA[^aiuo]$/.test(core);
}

/** Is a verb passive, by the corpus or by its own vowels? */
export const isPassive = (stem: QuranSegment): boolean => stem.voice === "passive" || passiveByVowels(stem);
