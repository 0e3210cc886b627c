import type { CorpusToken } from "../../../frontend/grammar/types";
import type { SurahFile } from "../../../frontend/quran/types";

/** The fields of a word compared between two builds, by the name the report gives them. */
export const comparedWordFields = {
  state: (t: CorpusToken) => t.irab?.state,
  mahal: (t: CorpusToken) => t.irab?.mahal_state,
  role: (t: CorpusToken) => t.irab?.role,
  governor: (t: CorpusToken) => t.irab?.governor_id,
  sign: (t: CorpusToken) => t.irab?.sign,
  pattern: (t: CorpusToken) => t.wazan,
  gloss: (t: CorpusToken) => t.gloss_id,
} as const satisfies Record<string, (t: CorpusToken) => unknown>;

export type ComparedField = keyof typeof comparedWordFields | "summary";

export const comparedFields: readonly ComparedField[] = [...(Object.keys(comparedWordFields) as ComparedField[]), "summary"];

/** One value that differs between the two builds. */
export interface MovedValue {
  /** "surah:ayah:word", or "surah:ayah" for an ayah's summary. */
  readonly ref: string;
  readonly field: ComparedField;
  /** The word as written (empty for a summary). */
  readonly text: string;
  /** The word's kind in the build after: its morphology type ("ayah" for a summary). */
  readonly kind: string;
  readonly before: string;
  readonly after: string;
}

export interface WordDataComparison {
  readonly words: number;
  readonly ayahs: number;
  readonly moved: readonly MovedValue[];
  /** Ayahs held by only one of the two builds, or whose words do not line up. */
  readonly unmatched: readonly string[];
}

function shown(value: unknown): string {
  if (value === undefined) return "(none)";
  if (value === null) return "null";
  return String(value);
}

/** Every compared value that differs between two builds' surah files, in Quran order. */
export function compareWordData(before: readonly SurahFile[], after: readonly SurahFile[]): WordDataComparison {
  const beforeAyahs = new Map<string, SurahFile["ayahs"][number]>(before.flatMap((file) => file.ayahs.map((ayah) => [`${ayah.surahNumber}:${ayah.ayahNumber}`, ayah] as const)));
  const moved: MovedValue[] = [];
  const unmatched: string[] = [];
  let words = 0;
  let ayahs = 0;
  const seen = new Set<string>();
  for (const ayah of after.flatMap((file) => file.ayahs)) {
    const ref = `${ayah.surahNumber}:${ayah.ayahNumber}`;
    seen.add(ref);
    const old = beforeAyahs.get(ref);
    if (!old || old.tokens.length !== ayah.tokens.length) {
      unmatched.push(ref);
      continue;
    }
    ayahs += 1;
    if (old.tafsirVorelSummary !== ayah.tafsirVorelSummary) {
      moved.push({ ref, field: "summary", text: "", kind: "ayah", before: old.tafsirVorelSummary, after: ayah.tafsirVorelSummary });
    }
    ayah.tokens.forEach((token, i) => {
      const was = old.tokens[i];
      words += 1;
      for (const [field, read] of Object.entries(comparedWordFields)) {
        const a = shown(read(was));
        const b = shown(read(token));
        if (a !== b) {
          moved.push({ ref: `${ref}:${i + 1}`, field: field as ComparedField, text: token.surface_text, kind: token.morphology_type, before: a, after: b });
        }
      }
    });
  }
  for (const ref of beforeAyahs.keys()) if (!seen.has(ref)) unmatched.push(ref);
  return { words, ayahs, moved, unmatched };
}

/** How many values moved, by a key of each moved value, largest first. */
export function countMoved(moved: readonly MovedValue[], key: (m: MovedValue) => string): [string, number][] {
  const counts = new Map<string, number>();
  for (const m of moved) counts.set(key(m), (counts.get(key(m)) ?? 0) + 1);
  return [...counts].sort((a, b) => b[1] - a[1] || a[0].localeCompare(b[0]));
}

/** The moved values as a tab-separated table with a header line. */
export function movedTable(moved: readonly MovedValue[]): string {
  const clean = (text: string) => text.replace(/[\t\n]/g, " ");
  const rows = moved.map((m) => [m.ref, m.field, m.text, m.kind, clean(m.before), clean(m.after)].join("\t"));
  return ["ref\tfield\tword\tkind\tbefore\tafter", ...rows].join("\n") + "\n";
}
