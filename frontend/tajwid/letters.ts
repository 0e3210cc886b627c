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
export const alifMaqsuraLetter = "\u0649";
export const baLetter = "\u0628";
export const nunLetter = "\u0646";
export const mimLetter = "\u0645";
export const lamLetter = "\u0644";
export const haLetter = "\u0647";
export const wawLetter = "\u0648";
export const yaLetter = "\u064A";
export const tatweelLetter = "\u0640";
