import type { IrabStateId } from "../grammar/index";

/** One sign offered at the wizard's fourth step. */
export interface SignOption {
  /** The name compared with the word's sign. */
  readonly sign: string;
  readonly sign_ar: string;
  /** The word categories that take this sign. */
  readonly hint: string;
}

const mabniOption: SignOption = {
  sign: "Mabni (Tetap)",
  sign_ar: "مبني لا يتغير آخره",
  hint: "Dhamir, Isyarah, Maushul, Madhi, Amr, Harf",
};

const optionsByState: Readonly<Record<IrabStateId, readonly SignOption[]>> = {
  marfu: [
    { sign: "Dhammah", sign_ar: "الضمة الظاهرة", hint: "Mufrad, Jamak Taksir, Jamak Mu’annats, Mudhari’ Shahih" },
    { sign: "Wawu", sign_ar: "الواو", hint: "Jamak Mudzakkar Salim & Asma'ul Khamsah" },
    { sign: "Alif", sign_ar: "الألف", hint: "Mutsanna" },
    { sign: "Tsubutun Nun", sign_ar: "ثبوت النون", hint: "Af'alul Khamsah" },
    { sign: "Dhammah Muqaddarah", sign_ar: "الضمة المقدرة", hint: "Maqshur, Manqush, Mudhaf Ya', Mudhari' Mu'tal" },
  ],
  manshub: [
    { sign: "Fathah", sign_ar: "الفتحة الظاهرة", hint: "Mufrad, Jamak Taksir, Manqush, Mudhari' Shahih & Mu'tal Wawu/Ya'" },
    { sign: "Alif", sign_ar: "الألف", hint: "Asma'ul Khamsah" },
    { sign: "Ya'", sign_ar: "الياء", hint: "Mutsanna & Jamak Mudzakkar Salim" },
    { sign: "Kasrah (Pengganti Fathah)", sign_ar: "الكسرة نيابة عن الفتحة", hint: "Jamak Mu'annats Salim" },
    { sign: "Hadzfun Nun", sign_ar: "حذف النون", hint: "Af'alul Khamsah" },
    { sign: "Fathah Muqaddarah", sign_ar: "الفتحة المقدرة", hint: "Isim Maqshur, Mudhaf Ya' Mutakallim, Mudhari' Mu'tal Alif" },
  ],
  majrur: [
    { sign: "Kasrah", sign_ar: "الكسرة الظاهرة", hint: "Mufrad Munsharif, Jamak Taksir, Jamak Mu'annats" },
    { sign: "Ya'", sign_ar: "الياء", hint: "Mutsanna, Jamak Mudzakkar Salim, Asma'ul Khamsah" },
    { sign: "Fathah (Pengganti Kasrah)", sign_ar: "الفتحة نيابة عن الكسرة", hint: "Mamnu' minash Sharf" },
    { sign: "Kasrah Muqaddarah", sign_ar: "الكسرة المقدرة", hint: "Maqshur, Manqush, Mudhaf Ya' Mutakallim" },
  ],
  majzum: [
    { sign: "Sukun", sign_ar: "السكون", hint: "Fi'il Mudhari' Shahih Akhir" },
    { sign: "Hadzfun Nun", sign_ar: "حذف النون", hint: "Af'alul Khamsah" },
    { sign: "Hadzf Harf 'Illah", sign_ar: "حذف حرف العلة", hint: "Fi'il Mudhari' Mu'tal Akhir" },
  ],
  mabni: [mabniOption],
};

/** The signs that can mark a state, in the order the wizard lists them; none for an unknown state. */
export function signOptionsForState(state: string): readonly SignOption[] {
  return Object.prototype.hasOwnProperty.call(optionsByState, state) ? optionsByState[state as IrabStateId] : [];
}

/**
 * The signs the wizard offers once a word class and a state are chosen. A
 * noun may be indeclinable in any position (a pronoun, a demonstrative, the
 * noun after the la of generic negation), so nouns are also offered the
 * indeclinable sign.
 */
export function wizardSignOptions(wordClass: string, state: string): readonly SignOption[] {
  const options = signOptionsForState(state);
  return wordClass === "ism" && options.length > 0 && state !== "mabni" ? [...options, mabniOption] : options;
}
