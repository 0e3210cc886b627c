/** The five i'rab states; "mabni" is the indeclinable one. */
export type IrabStateId = "marfu" | "manshub" | "majrur" | "majzum" | "mabni";

/** Word class: noun, verb, particle. */
export type WordClass = "ism" | "fiil" | "harf";

export type MorphologyTypeKey =
  | "mufrad"
  | "mutsanna"
  | "jamak_mudzakkar_salim"
  | "jamak_muannats_salim"
  | "jamak_taksir"
  | "asmaul_khamsah"
  | "isim_maqshur"
  | "isim_manqush"
  | "mudhaf_ya_mutakallim"
  | "mamnu_minash_sharf"
  | "mabni_dhamir"
  | "mabni_isyarah"
  | "mabni_maushul"
  | "mabni_zarf"
  | "fiil_madhi"
  | "fiil_mudhari_shahih"
  | "fiil_mudhari_mutal"
  | "afalul_khamsah"
  | "fiil_amr"
  | "harf_amil"
  | "harf_ghairu_amil";

export type BadgeId = "taqdiri" | "mahalli" | "mamnu_minash_sharf" | "fariyyah" | "taqdir_hadzf";

/**
 * Kind of sign. "mahalli": an indeclinable word standing in a case position;
 * "la_mahalla": an indeclinable word with no case position at all (a particle,
 * a past verb standing alone).
 */
export type SignType = "ashliyyah" | "fariyyah" | "muqaddarah" | "mahalli" | "la_mahalla";

export type Manifestation =
  | "lafzhi"
  | "taqdiri_taadzdzur"
  | "taqdiri_tsiqal"
  | "taqdiri_munasabah"
  | "mahalli";

/** The sign that marks a state on a word category, with its rule and its classical source. */
export interface IrabSign {
  readonly sign_type: SignType;
  /** Latin-script name, e.g. "Ya' (Kasrah sebelumnya)". */
  readonly sign: string;
  /** Arabic name, without vowel marks. */
  readonly sign_ar: string;
  readonly manifestation: Manifestation;
  /** One Indonesian sentence on why this sign marks this state. */
  readonly reason: string;
  readonly matan_ref: string;
  /** The quoted line of the source, fully vocalised. */
  readonly matan_quote: string;
  readonly badges: readonly BadgeId[];
}

/** A word's analysis: its sign, its state and its place in the sentence. */
export interface IrabAnalysis extends IrabSign {
  readonly state: IrabStateId;
  /** For an indeclinable word: the state of the position it occupies. */
  readonly mahal_state?: IrabStateId;
  readonly role: string;
  readonly role_ar: string;
  /** `token_id` of the governing word in the same sentence, or null. */
  readonly governor_id: number | null;
  readonly relation_label: string;
}

/**
 * A hand-made analysis as the data stores it: the state and the relation
 * always, any sign field only where it differs from the resolved sign.
 */
export type StoredAnalysis = Pick<IrabAnalysis, "state" | "role" | "role_ar" | "governor_id" | "relation_label"> &
  Partial<Pick<IrabAnalysis, "mahal_state">> &
  Partial<Omit<IrabSign, "badges">> & {
    /** A list, even an empty one, replaces the resolved badges; null counts as absent. */
    readonly badges?: readonly BadgeId[] | null;
  };

export type Inflectability = "murab" | "mabni";

/** One analysed word. Tokens are values: an edit builds a new token. */
export interface CorpusToken {
  /** 1 to n in word order; 0 only for the governor the sandbox inserts. */
  readonly token_id: number;
  readonly surface_text: string;
  readonly unvocalized: string;
  /** Root letters joined by "-"; two joined words give two roots joined by " + ". */
  readonly root: string;
  /** Pattern, or a short Arabic description for a word without one; absent on the bare-text analyser's tokens. */
  readonly wazan?: string;
  readonly gloss_id: string;
  readonly pos: WordClass;
  readonly morphology_type: MorphologyTypeKey;
  readonly inflectable: Inflectability;
  readonly irab: IrabAnalysis;
  /** Written form per state; only on the sandbox's base words. */
  readonly forms?: Partial<Record<IrabStateId, string>>;
}

/** One constituent of a sentence's syntax tree; the root's id is "root". */
export interface SyntaxTreeNode {
  readonly id: string;
  readonly label: string;
  readonly label_ar: string;
  readonly role_state?: IrabStateId;
  /** The `token_id`s the constituent covers, ascending. */
  readonly token_ids: readonly number[];
  readonly note?: string;
  /** Sub-constituents in word order. */
  readonly children?: readonly SyntaxTreeNode[];
}

/** Study level; the sidebar's level chips filter by it. */
export type CorpusLevel = "Ajurrumiyyah" | "Mutammimah" | "Alfiyah" | "Balaghah";

export type SourceType = "Dasar" | "Al-Quran" | "Turats" | "Hadis";

/** An analysed sentence as the workspace shows it. */
export interface CorpusSentence {
  readonly id: string;
  readonly title: string;
  readonly level: CorpusLevel;
  readonly source_type: SourceType;
  readonly source_ref: string;
  readonly arabic_full: string;
  readonly arabic_unvocalized: string;
  readonly translation_id: string;
  readonly grammar_summary: string;
  readonly tags: readonly string[];
  readonly tokens: readonly CorpusToken[];
  readonly tree: SyntaxTreeNode;
}
