/** The four groups of the Tashrif Isthilahi, in display rank (see `patternGroupOrder`). */
export type PatternGroup = "Tsulatsi Mujarrad" | "Mazid 1 Huruf" | "Mazid 2 Huruf" | "Mazid 3 Huruf";

/**
 * One derived form (shighah) of a pattern. A form the pattern does not have
 * is still stored: its `wazan`, `mawzun` and `exampleSentence` begin with "—",
 * alone or followed by a space and the reason in Arabic between parentheses,
 * and the Indonesian fields give the reason in words.
 */
export interface ShighahSlot {
  /** 1 to 11; the same number is the same kind of form in every pattern. */
  readonly order: number;
  readonly shighah: string;
  /** Mostly without vowel marks; always shown as stored. */
  readonly shighahAr: string;
  /** The form's scale, fully vocalised. */
  readonly wazan: string;
  /** The sample verb cast in `wazan`, fully vocalised. */
  readonly mawzun: string;
  readonly meaning: string;
  readonly exampleSentence: string;
  readonly exampleTranslation: string;
  readonly vorelRoleHint: string;
}

/** One verb pattern (wazan) with its 11 forms. */
export interface WazanPattern {
  /** "tm-…" or "mz-…"; the target of the Quran view's pattern links. */
  readonly id: string;
  readonly group: PatternGroup;
  readonly title: string;
  /** Past and present scale, joined by " - ". */
  readonly wazanLabel: string;
  /** The sample verb, past and present. */
  readonly sampleVerb: string;
  readonly meaning: string;
  readonly semanticBenefit: string;
  readonly vorelConnection: string;
  /** Exactly 11, in `order`. */
  readonly slots: readonly ShighahSlot[];
}

/** One person of a conjugation table. */
export interface LughawiRow {
  /** 1 to 14; the same number is the same person in every table. */
  readonly order: number;
  readonly dhamir: string;
  readonly label: string;
  readonly wazanMadhi: string;
  readonly madhi: string;
  readonly wazanMudhari: string;
  readonly mudhari: string;
  /** "—" on the persons that have no imperative. */
  readonly wazanAmr: string;
  readonly amr: string;
  readonly exampleSentence: string;
  readonly exampleTranslation: string;
  readonly vorelNote: string;
  /** Only on the rows whose present tense is one of the five verbs; never false. */
  readonly isAfalulKhamsah?: true;
}

/** One sample verb conjugated across the 14 persons. */
export interface LughawiTable {
  /** "lug-…". */
  readonly id: string;
  readonly title: string;
  /** A label naming the root kind, not a `BinaType` id. */
  readonly binaType: string;
  /** Past, present and imperative scale, joined by " - ". */
  readonly wazanLabel: string;
  readonly mawzunLabel: string;
  readonly meaning: string;
  readonly keyTip: string;
  /** Exactly 14, in `order`. */
  readonly rows: readonly LughawiRow[];
}

/** One root kind (bina’) with its sound-change rule. */
export interface BinaType {
  readonly id: string;
  readonly name: string;
  /** Mostly without vowel marks; always shown as stored. */
  readonly nameAr: string;
  readonly definition: string;
  /** Underlying forms, several separated by " / ". */
  readonly exampleOrigin: string;
  /** The same forms as written after the change, in the same order. */
  readonly exampleFinal: string;
  readonly ilalRule: string;
  readonly vorelImpact: string;
}

/** Arabic as the harakat switch wants it: with its marks, or bare. */
export type ArabicRendering = (text: string) => string;
