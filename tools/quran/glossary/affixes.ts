// Indonesian glosses of the corpus's prefixed particles and pronouns, keyed by the
// features the corpus gives them.

/** A prefix segment's gloss by its part of speech and refined class ("pos|posx"). */
export const prefixGlosses: Readonly<Record<string, string>> = {
  "conjunction|coordinating": "dan",
  "particle|resumption": "dan",
  "particle|circumstantial": "sedang",
  "particle|supplemental": "dan",
  "particle|comitative": "bersama",
  "particle|result": "maka",
  "particle|cause": "maka",
  "particle|interrogative": "apakah",
  "particle|equalization": "apakah",
  "particle|vocative": "wahai",
  "particle|future": "akan",
  "prefix|emphatic": "sungguh",
  "prefix|purpose": "agar",
  "prefix|imperative": "hendaklah",
};

/** The fa prefix reads "maka" in every use; wa keeps the gloss of its use above. */
export const faPrefixGloss = "maka";

/** Prefixed prepositions by their letter: bi, ka, li, the oath wa and ta. */
export const prefixPrepositionGlosses: Readonly<Record<string, string>> = {
  "ب": "dengan",
  "ك": "seperti",
  "ل": "bagi",
  "و": "demi",
  "ت": "demi",
};

/** "ps|gn|nu" of a pronoun; gender is absent for the first person and some duals. */
type PersonKey = string;

/** Attached pronouns: a clitic joins the word before it ("kitabnya"), a word stands apart ("kitab mereka"). */
export const attachedPronouns: Readonly<Record<PersonKey, { readonly text: string; readonly clitic: boolean }>> = {
  "1||s": { text: "ku", clitic: true },
  "1||p": { text: "kami", clitic: false },
  "2|m|s": { text: "mu", clitic: true },
  "2|f|s": { text: "mu", clitic: true },
  "2|m|d": { text: "kamu berdua", clitic: false },
  "2||d": { text: "kamu berdua", clitic: false },
  "2|f|d": { text: "kamu berdua", clitic: false },
  "2|m|p": { text: "kalian", clitic: false },
  "2|f|p": { text: "kalian", clitic: false },
  "3|m|s": { text: "nya", clitic: true },
  "3|f|s": { text: "nya", clitic: true },
  "3|m|d": { text: "mereka berdua", clitic: false },
  "3||d": { text: "mereka berdua", clitic: false },
  "3|f|d": { text: "mereka berdua", clitic: false },
  "3|m|p": { text: "mereka", clitic: false },
  "3|f|p": { text: "mereka", clitic: false },
};

/** Free-standing pronouns and the subject a verb's person, gender and number give. */
export const personalPronouns: Readonly<Record<PersonKey, string>> = {
  "1||s": "aku",
  "1||p": "kami",
  "2|m|s": "engkau",
  "2|f|s": "engkau",
  "2|m|d": "kamu berdua",
  "2||d": "kamu berdua",
  "2|f|d": "kamu berdua",
  "2|m|p": "kalian",
  "2|f|p": "kalian",
  "3|m|s": "dia",
  "3|f|s": "dia",
  "3|m|d": "mereka berdua",
  "3||d": "mereka berdua",
  "3|f|d": "mereka berdua",
  "3|m|p": "mereka",
  "3|f|p": "mereka",
};

/**
 * "We" is written "Kami" where God speaks of His own acts; these verbs in the first person
 * plural are His in the Quran, in the corpus's spelling of their lemmas; in the passive they are
 * people's (نُرَدُّ). Other verbs in the first person plural are people speaking ("kami").
 */
export const divineFirstPersonPlural = "Kami";
export const divineActLemmas: ReadonlySet<string> = new Set([
  ">anzala", "naz~ala", "xalaqa", ">arosala", "jaEala", "razaqa", "A^taY", ">aholaka", ">anjaY`", "naj~aY`",
  ">awoHaY`^", "qaS~a", "Sar~afo", "ba`raka", "Daraba", "Eal~ama", "mak~a", ">ugoriqu", "dam~ara", "jazaY`",
  "kataba", "waS~aY`", "bay~anu", "faS~ala", ">aHoyaA", ">amaAta", "rad~a", ">an[bata", ">axoraja", "sax~ara",
  "yansaxu", "yas~ara", ">an$a>a", "zay~ana", "fataHa", "Hamala", "wahaba", "hadaY", "qaDaY`^", "fatanu",
]);

/** Prepositions that change before an attached pronoun ("di" + "-nya" reads "di dalamnya"). */
export const prepositionsBeforePronoun: Readonly<Record<string, string>> = {
  di: "di dalam",
  ke: "kepada",
};

/** Names of the disjoined letters that open some surahs. */
export const initialLetterNames: Readonly<Record<string, string>> = {
  "ا": "alif",
  "ل": "lam",
  "م": "mim",
  "ر": "ra",
  "ص": "shad",
  "ك": "kaf",
  "ه": "ha",
  "ي": "ya",
  "ع": "'ain",
  "ط": "tha",
  "س": "sin",
  "ح": "ha",
  "ق": "qaf",
  "ن": "nun",
};
