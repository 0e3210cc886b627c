import type { TajwidCategory, TajwidCategoryId, TajwidMatch } from "./types";
import { tajwidCategories } from "./categories";
import type { ClusterTable } from "./clusterTable";
import { normalizeTajwidWord } from "./clusters";
import { tajwidRules, type ExplanationFill, type TajwidRule, type TajwidRuleKey } from "./ruleTable";

/** A rule with what every match of it copies from its category, looked up once per rule. */
export interface RuleEntry {
  readonly rule: TajwidRule;
  readonly category: TajwidCategory;
  readonly ordinal: number;
  /** Match ids by running number from 1, made once and reused by every analysis. */
  readonly ids: string[];
}

/** Ids up to this running number are kept for reuse; a longer text makes the rest anew. */
const keptIds = 1024;

export const categoryIds = Object.keys(tajwidCategories) as TajwidCategoryId[];

/** Every rule of the table, by the same keys, ready to emit. */
export const rules = {} as Record<TajwidRuleKey, RuleEntry>;
for (const key of Object.keys(tajwidRules) as TajwidRuleKey[]) {
  const rule: TajwidRule = tajwidRules[key];
  rules[key] = {
    rule,
    category: tajwidCategories[rule.category],
    ordinal: categoryIds.indexOf(rule.category),
    ids: [],
  };
}

/**
 * The values of the next match's explanation. A rule sets those its template reads before it
 * emits; emitting reads them and clears them. The letter is cut from the text only when read.
 */
export class ExplanationValues implements ExplanationFill {
  table: ClusterTable | undefined;
  at = 0;
  /** The word the rule was found in; "" for the visited word. */
  word = "";
  following = "";
  nextWord = "";
  pair = "";
  opener = "";
  akbar = "";

  get letter(): string {
    return this.table === undefined ? "" : this.table.base(this.at);
  }

  clear(): void {
    this.word = "";
    this.following = "";
    this.nextWord = "";
    this.pair = "";
    this.opener = "";
    this.akbar = "";
  }
}

const sharedCounts = new Int32Array(categoryIds.length);
const sharedValues = new ExplanationValues();

/** The state of one walk over the clusters of a text. */
export class Walk {
  readonly matches: TajwidMatch[] = [];
  /** Matches per category, by the category's place in the legend; shared scratch, valid until the next walk. */
  readonly counts = sharedCounts.fill(0);
  /** The values the next match's explanation reads; shared, as one walk runs at a time. */
  readonly values = sharedValues;
  /** Number of the word of the visited cluster. */
  word = 0;
  /** The skeleton of word `skeletonWord`, made when a rule first asks for it. */
  skeletonWord = 0;
  skeleton = "";
  /** The visited word is the name of God, bare or with particles written on. */
  nameOfGod = false;
  /** The last word given its name-of-God ruling, and the last given its article. */
  nameDoneWord = 0;
  articleDoneWord = 0;

  constructor(readonly table: ClusterTable) {}

  /** The visited word as written, cut from the text when a rule first needs it. */
  get wordText(): string {
    return this.table.wordText(this.word);
  }
}

/** `normalizeTajwidWord` of the visited word. */
export function wordSkeleton(walk: Walk): string {
  if (walk.skeletonWord !== walk.word) {
    walk.skeletonWord = walk.word;
    walk.skeleton = normalizeTajwidWord(walk.wordText);
  }
  return walk.skeleton;
}

/** Appends the match of `entry` found at cluster `at`, its explanation read from `walk.values`. */
export function emit(walk: Walk, at: number, entry: RuleEntry, clusterIndices: number[], snippetAr: string): void {
  const { rule, category, ordinal, ids } = entry;
  const values = walk.values;
  values.table = walk.table;
  values.at = at;
  if (values.word === "") values.word = walk.wordText;
  const explanation = rule.explain(values);
  values.clear();
  const number = walk.matches.length + 1;
  let id: string;
  if (number <= keptIds) {
    while (ids.length < number) ids.push(`tj-${ids.length + 1}-${rule.category}`);
    id = ids[number - 1];
  } else {
    id = `tj-${number}-${rule.category}`;
  }
  walk.counts[ordinal] += 1;
  walk.matches.push({
    ruleName: rule.ruleName,
    ruleNameAr: rule.ruleNameAr,
    category: rule.category,
    harakatCount: rule.harakatCount,
    explanation,
    snippetAr,
    tokenIndex: walk.word,
    clusterIndices,
    kitabRef: rule.kitabRef,
    id,
    colorHex: category.colorHex,
    isCoreHighlight: category.isCore,
  });
}

/** The word alone when the following letter stands in it, else the word and the following letter's word. */
export function pairText(walk: Walk, following: number): string {
  const word = walk.table.word[following];
  return word === walk.word ? walk.wordText : `${walk.wordText} ${walk.table.wordText(word)}`;
}
