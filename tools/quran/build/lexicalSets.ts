// Corpus lemmas and roots that the grammar rules single out.

// Verbs that work like kana though the corpus does not mark them.
export const kanaLikeLemmas: ReadonlySet<string> = new Set(["Zal~a", "zaAla", ">amosaY", "baAta", "SaAra"]);
// Adverbs of time and place, fixed or declinable, by lemma.
export const zharafLemmas: ReadonlySet<string> = new Set([
  "<i*aA",
  "<i*",
  "lam~aA",
  "Hayov",
  "Hayov2",
  "kul~amaA",
  ">ayon",
  "mataY`",
  ">ay~aAn",
  "_#a`n",
  "hunaAlik",
  "vam~",
  "ladun",
  "laday",
  "qabol",
  "baEod",
]);
// Roots of the numbers three to ten, one and two: the first parts of eleven to nineteen.
export const numberRoots: ReadonlySet<string> = new Set(["AHd", "wHd", "vny", "vlv", "rbE", "xms", "st~", "sdt", "sbE", "vmn", "tsE"]);
export const compoundTenLemmas: ReadonlySet<string> = new Set(["Ea$ar", "Ea$arap"]);
// Nouns that ask or set a condition.
export const conditionalNounLemmas: ReadonlySet<string> = new Set(["man", "maA", "mahomaA", ">ayon", "mataY`", ">ay~aAn"]);
