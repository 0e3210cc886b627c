import { ownEntry } from "./ownEntry";

/** Why a noun takes no tanwin: a short name and the cause spelt out. */
export interface MamnuCause {
  readonly name: string;
  readonly description: string;
}

const muntahalJumu = (pattern: string): MamnuCause => ({
  name: "Muntahal Jumu’",
  description: `shighah muntahal jumu’ (${pattern}), satu sebab yang setara dengan dua`,
});
const alifTanitsMaqshurah = (pattern: string): MamnuCause => ({
  name: "Alif Ta’nits Maqshurah",
  description: `alif ta’nits maqshurah (${pattern}), satu sebab yang setara dengan dua`,
});
const alifTanitsMamdudah = (pattern: string): MamnuCause => ({
  name: "Alif Ta’nits Mamdudah",
  description: `alif ta’nits mamdudah (${pattern}), satu sebab yang setara dengan dua`,
});

// Patterns are keyed as the data writes them, without the vowel of the last
// letter, so مَفَاعِلُ and مَفَاعِلَ meet. A pattern shared by nouns that do
// and do not take tanwin (فَعَالَى, فُعَلُ) names no cause: only the word can tell.
const causeByPattern: Readonly<Record<string, MamnuCause>> = Object.freeze({
  "مَفَاعِل": muntahalJumu("مَفَاعِلُ"),
  "مَفَاعِيل": muntahalJumu("مَفَاعِيلُ"),
  "فَعَالِل": muntahalJumu("فَعَالِلُ"),
  "فَعَالِيل": muntahalJumu("فَعَالِيلُ"),
  "أَفَاعِل": muntahalJumu("أَفَاعِلُ"),
  "أَفَاعِيل": muntahalJumu("أَفَاعِيلُ"),
  "فَوَاعِل": muntahalJumu("فَوَاعِلُ"),
  "فَعَائِل": muntahalJumu("فَعَائِلُ"),
  "تَفَاعِيل": muntahalJumu("تَفَاعِيلُ"),
  "فُعَالَى": alifTanitsMaqshurah("فُعَالَى"),
  "فَعْلَى": alifTanitsMaqshurah("فَعْلَى"),
  "فُعْلَى": alifTanitsMaqshurah("فُعْلَى"),
  "فِعْلَى": alifTanitsMaqshurah("فِعْلَى"),
  "فَعْلَاء": alifTanitsMamdudah("فَعْلَاءُ"),
  "فُعَلَاء": alifTanitsMamdudah("فُعَلَاءُ"),
  "أَفْعِلَاء": alifTanitsMamdudah("أَفْعِلَاءُ"),
  "أَفْعَل": {
    name: "Wazan Fi’il",
    description: "wazan fi’il (أَفْعَلُ) bersama washfiyyah atau ‘alamiyyah",
  },
  "فَعْلَان": {
    name: "Alif-Nun Tambahan",
    description: "alif dan nun tambahan (فَعْلَانُ) bersama washfiyyah atau ‘alamiyyah",
  },
});

// The vowel, tanwin or sukun on the pattern's last letter.
const lastVowel = /[\u064B-\u0652]$/u;

/** The cause a noun of this pattern is mamnu' minash sharf for, when the pattern alone tells it. */
export function mamnuCause(wazan: unknown): MamnuCause | undefined {
  if (typeof wazan !== "string") return undefined;
  return ownEntry(causeByPattern, wazan.trim().replace(lastVowel, ""));
}
