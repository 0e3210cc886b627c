import type { IrabStateId, StoredAnalysis } from "./types";

type Place = Extract<IrabStateId, "marfu" | "manshub" | "majrur">;

const placeNames: Readonly<Record<Place, readonly [latin: string, arabic: string]>> = {
  marfu: ["raf'", "رفع"],
  manshub: ["nashb", "نصب"],
  majrur: ["jarr", "جر"],
};

/**
 * The stored sign of a word written as one that fuses parts (عَلَيْهِمْ، أَنْعَمْتَ،
 * مِمَّا) when one part stands in a case position: the sign names that part and its
 * place. The word's own position is the part's unless the whole stands elsewhere,
 * as a jar-majrur that is a khabar does.
 */
export function partInPlace(
  part: string,
  partAr: string,
  place: Place,
  wholePlace: Place = place,
): Pick<StoredAnalysis, "mahal_state" | "sign_type" | "sign" | "sign_ar"> {
  const [latin, arabic] = placeNames[place];
  return {
    mahal_state: wholePlace,
    sign_type: "mahalli",
    sign: `Mabni (Tetap); ${part} fi mahalli ${latin}`,
    sign_ar: `${partAr} في محل ${arabic}`,
  };
}
