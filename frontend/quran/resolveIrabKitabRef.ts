import type { KitabRef } from "../tajwid/types";

const primerBook = "ajurrumiyyah";

const ref = (chapterId: string, label: string): KitabRef => ({ bookId: primerBook, chapterId, label });

const mubtadaChapter = ref("aj-bab-6-mubtada-nawasikh", "Ajurrumiyyah · Mubtada' & Khabar");
const failChapter = ref("aj-bab-5-fail", "Ajurrumiyyah · Bab Fa'il & Marfu'at");
const halChapter = ref("aj-bab-9-hal-tamyiz-istitsna", "Ajurrumiyyah · Hal & Tamyiz");
const manshubatChapter = ref("aj-bab-8-mafail", "Ajurrumiyyah · Bab Manshubat");
const makhfudhatChapter = ref("aj-bab-10-makhfudhat", "Ajurrumiyyah · Bab Makhfudhat");
const afalChapter = ref("aj-bab-4-afal", "Ajurrumiyyah · Bab Af'al & Jawazim");
const irabChapter = ref("aj-bab-2-irab", "Ajurrumiyyah · Mu'rab & Mabni");

const containsAny = (text: string, parts: readonly string[]) => parts.some((part) => text.includes(part));

/**
 * The chapter of the primer that explains a word's case, chosen from its own
 * state (an indeclinable word goes to the chapter on declension, whatever
 * position it stands in) and, for rafa' and nashab, from its role.
 */
export function resolveIrabKitabRef(state: string, role: string): KitabRef {
  const r = role.toLowerCase();
  switch (state) {
    case "marfu":
      return containsAny(r, ["mubtada", "khabar", "isim kana"]) ? mubtadaChapter : failChapter;
    case "manshub":
      return containsAny(r, ["hal", "tamyiz", "istitsna"]) ? halChapter : manshubatChapter;
    case "majrur":
      return makhfudhatChapter;
    case "majzum":
      return afalChapter;
    default:
      return irabChapter;
  }
}
