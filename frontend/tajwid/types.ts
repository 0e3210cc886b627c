/** The eleven tajwid categories, in the order the Quran view lists them. */
export type TajwidCategoryId =
  | "ghunnah"
  | "ikhfa"
  | "idgham_ghunnah"
  | "idgham_bila"
  | "iqlab"
  | "idzhar"
  | "qalqalah"
  | "mad_panjang"
  | "mad_ringan"
  | "lam_tarif"
  | "tafkhim_tarqiq";

export interface TajwidCategory {
  readonly id: TajwidCategoryId;
  readonly label: string;
  readonly labelAr: string;
  readonly colorHex: string;
  readonly softBg: string;
  readonly shortDesc: string;
  /** Core categories are painted into the ayah text by default. */
  readonly isCore: boolean;
}

/** A pointer into the library: the chapter that teaches a rule. */
export interface KitabRef {
  readonly bookId: string;
  readonly chapterId: string;
  readonly label: string;
}

/** A base character with the marks that follow it, numbered by the word it belongs to. */
export interface LetterCluster {
  readonly text: string;
  readonly base: string;
  readonly marks: string;
  /** 1-based word number; spaces and waqf-only clusters take the number of the word before. */
  readonly tokenIndex: number;
  readonly isSpace: boolean;
  readonly isWaqfOnly: boolean;
  readonly isTatweel: boolean;
}

export interface TajwidMatch {
  readonly ruleName: string;
  readonly ruleNameAr: string;
  readonly category: TajwidCategoryId;
  /** Reading length or treatment in words, never a number. */
  readonly harakatCount: string;
  readonly explanation: string;
  readonly snippetAr: string;
  readonly tokenIndex: number;
  /** Indices into the cluster list of the analysed text. */
  readonly clusterIndices: readonly number[];
  readonly kitabRef: KitabRef;
  /** "tj-{n}-{category}", n counting the matches of one analysis from 1. */
  readonly id: string;
  readonly colorHex: string;
  readonly isCoreHighlight: boolean;
}

/** A run of the text painted alike; it never spans two words. */
export interface TajwidSegment {
  readonly text: string;
  readonly tokenIndex: number;
  readonly match: TajwidMatch | null;
}

export interface TajwidAnalysis {
  readonly matches: readonly TajwidMatch[];
  readonly segments: readonly TajwidSegment[];
  /** Matches per category; a category without matches has no entry. */
  readonly categoryCounts: Readonly<Partial<Record<TajwidCategoryId, number>>>;
}

export interface TajwidOptions {
  /** Paint the non-core categories too; matches and counts do not depend on it. */
  readonly includeSecondaryInSegments?: boolean;
}
