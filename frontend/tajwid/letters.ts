// Letter sets the rules test; each compares a cluster's base code point exactly.

/** Throat letters; the hamza counts in all six written forms. */
export const halqLetters: ReadonlySet<string> = new Set([
  "\u0621", "\u0623", "\u0625", "\u0624", "\u0626", "\u0622",
  "\u0647", "\u062D", "\u062E", "\u0639", "\u063A",
]);

export const idghamGhunnahLetters: ReadonlySet<string> = new Set(["\u064A", "\u0646", "\u0645", "\u0648"]);

export const idghamBilaLetters: ReadonlySet<string> = new Set(["\u0644", "\u0631"]);

export const ikhfaLetters: ReadonlySet<string> = new Set([
  "\u062A", "\u062B", "\u062C", "\u062F", "\u0630", "\u0632", "\u0633", "\u0634",
  "\u0635", "\u0636", "\u0637", "\u0638", "\u0641", "\u0642", "\u0643",
]);

export const qalqalahLetters: ReadonlySet<string> = new Set(["\u0642", "\u0637", "\u0628", "\u062C", "\u062F"]);

export const hamzaLetters: ReadonlySet<string> = new Set([
  "\u0621", "\u0623", "\u0625", "\u0624", "\u0626", "\u0622",
]);

export const alifLetter = "\u0627";
export const alifWaslaLetter = "\u0671";
export const tatweelLetter = "\u0640";

/** The letters the rules compare, by code point, so the walk compares numbers. */
export const code = {
  hamzaAlifAbove: 0x0623,
  ba: 0x0628,
  alif: 0x0627,
  tatweel: 0x0640,
  fa: 0x0641,
  lam: 0x0644,
  mim: 0x0645,
  nun: 0x0646,
  ha: 0x0647,
  waw: 0x0648,
  alifMaqsura: 0x0649,
  ya: 0x064a,
  alifWasla: 0x0671,
} as const;

/** One bit per letter set, so a base's memberships are read at once. */
export const setBit = { halq: 1, idghamGhunnah: 2, idghamBila: 4, ikhfa: 8, qalqalah: 16 } as const;

// Every member lies in the Arabic block: a flat table over it, built from the sets above.
const firstArabicCode = 0x0600;
const setBitsByCode = new Uint8Array(0x100);
for (const [set, bit] of [
  [halqLetters, setBit.halq],
  [idghamGhunnahLetters, setBit.idghamGhunnah],
  [idghamBilaLetters, setBit.idghamBila],
  [ikhfaLetters, setBit.ikhfa],
  [qalqalahLetters, setBit.qalqalah],
] as const) {
  for (const letter of set) setBitsByCode[letter.charCodeAt(0) - firstArabicCode] |= bit;
}

/** The `setBit` set of the letter with code point `cp`. */
export function letterSets(cp: number): number {
  return cp >= firstArabicCode && cp < firstArabicCode + 0x100 ? setBitsByCode[cp - firstArabicCode] : 0;
}
