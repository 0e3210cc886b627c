/** A row of alternative pattern texts and the morphology pattern they open. */
export interface WazanPatternRule {
  readonly alternatives: readonly string[];
  readonly patternId: string;
}

// Longer forms come before the shorter forms they contain ("تَفَاعَلَ" holds "فَاعَلَ",
// "استفعل" holds "تفعل"), so the first matching row is the right one. Vowel marks
// are compared too; a shadda is written before the vowel of its letter.
export const wazanPatternRules: readonly WazanPatternRule[] = [
  { alternatives: ["اِسْتَفْعَلَ", "استفعل"], patternId: "mz-istafala" },
  { alternatives: ["اِفْعَوْعَلَ"], patternId: "mz-ifauwala" },
  { alternatives: ["اِفْعَوَّلَ"], patternId: "mz-ifawwala" },
  { alternatives: ["اِفْعَالَّ"], patternId: "mz-ifaalla" },
  { alternatives: ["اِفْتَعَلَ", "افتعل"], patternId: "mz-iftaala" },
  { alternatives: ["اِنْفَعَلَ", "انفعل"], patternId: "mz-infaala" },
  { alternatives: ["اِفْعَلَّ"], patternId: "mz-ifalla" },
  { alternatives: ["تَفَاعَلَ", "تفاعل"], patternId: "mz-tafaaala" },
  { alternatives: ["تَفَعَّلَ", "تفعل"], patternId: "mz-tafaala-5" },
  { alternatives: ["أَفْعَلَ", "أفعل"], patternId: "mz-afala" },
  { alternatives: ["فَاعَلَ", "فاعل"], patternId: "mz-faaala" },
  { alternatives: ["فَعَّلَ", "فعّل"], patternId: "mz-faala" },
  // The catch-all of the bare triliteral verb: every other "فَعَلَ", and a pattern named "Mujarrad".
  { alternatives: ["Mujarrad", "فَعَلَ"], patternId: "tm-1" },
];

/** The morphology pattern a word's `wazan` text is built on, or null. */
export function resolveWazanPatternId(wazan: string | null | undefined): string | null {
  if (!wazan) return null;
  for (const rule of wazanPatternRules) {
    if (rule.alternatives.some((alternative) => wazan.includes(alternative))) return rule.patternId;
  }
  return null;
}
