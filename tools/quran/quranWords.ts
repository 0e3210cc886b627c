import { walkCorpusAyahs, type CorpusAyah } from "./corpusWalk";
import { readTextFabricFeature } from "./textFabric";

/** The morphology features of one segment (prefix, stem or suffix), as the corpus names them. */
export const segmentFeatureNames = [
  "pos",
  "posx",
  "case",
  "mood",
  "tense",
  "voice",
  "formation",
  "gn",
  "nu",
  "ps",
  "definite",
  "root",
  "lemma",
  "sp",
  "a",
  "ax",
  "f",
  "fx",
  "l",
  "lx",
  "w",
  "wx",
  "n",
] as const;

export type SegmentFeatureName = (typeof segmentFeatureNames)[number];

export type SegmentComponent = "prefix" | "main" | "suffix";

/** One segment of a written word with the features the corpus gives it (absent ones left out). */
export type QuranSegment = {
  readonly text: string;
  /** Extended Buckwalter transliteration of `text`. */
  readonly ascii: string;
  readonly component: SegmentComponent;
} & { readonly [K in SegmentFeatureName]?: string };

/** One space-separated word: its text and its segments in order. */
export interface QuranWord {
  readonly text: string;
  readonly segments: readonly QuranSegment[];
}

export type QuranWordAyah = CorpusAyah<QuranWord>;

function componentOf(value: string | undefined, slot: number, source: string): SegmentComponent {
  if (value === "prefix" || value === "main" || value === "suffix") return value;
  throw new Error(`${source}: segment ${slot} has no component`);
}

/**
 * Does a present verb's vowelling show it active, whatever voice the corpus gives it? The passive
 * present has fathah before its last radical (يُفْعَلُ، يُقَالُ، يُرَدُّ); kasrah there is the active's
 * (تُكَذِّبُوا۟، لِيُرِيَهُۥ).
 */
export function activeByVowels(ascii: string): boolean {
  const stem = ascii.replace(/[`^@#]+$/, "").replace(/[aiuoFNK]$/, "").replace(/~$/, "");
  return stem.at(-2) === "i";
}

/**
 * Does a hollow past verb's vowelling show it active? Before a subject suffix that closes the syllable
 * its long vowel shortens to kasrah (مِتْنَا، خِفْتُكُمْ، زِدْنَٰهُمْ); the passive keeps its ya (قِيلَ، سِىٓءَ).
 */
export function activePastByVowels(ascii: string, root: string | undefined): boolean {
  return /^.[wy].$/.test(root ?? "") && /^[^aiuo]i[^aiuoyY}A@^`](o|$)/.test(ascii);
}

/**
 * Every ayah in order with its words and their segments, read from the Text-Fabric
 * corpus in `dir`. A word's text is its segments' text joined, as the ayah text gives it. A present
 * verb the corpus calls passive but whose vowels are the active's is read active.
 */
export function readQuranWords(dir: string): QuranWordAyah[] {
  return walkCorpusAyahs(dir, (path) => {
    const unicode = readTextFabricFeature(path("unicode"));
    const ascii = readTextFabricFeature(path("ascii"));
    const component = readTextFabricFeature(path("component"));
    const features = segmentFeatureNames.map((name) => [name, readTextFabricFeature(path(name)).values] as const);

    // Named once: a path built for every one of the corpus's segments costs the read a tenth of a second.
    const unicodePath = path("unicode");
    const componentPath = path("component");
    const segmentAt = (slot: number): QuranSegment => {
      const text = unicode.values[slot];
      if (text === undefined) throw new Error(`${unicodePath}: segment ${slot} has no text`);
      const segment: Record<string, string> = {
        text,
        ascii: ascii.values[slot] ?? "",
        component: componentOf(component.values[slot], slot, componentPath),
      };
      for (const [name, values] of features) {
        const value = values[slot];
        if (value !== undefined && value !== "") segment[name] = value;
      }
      // The text's own vowels outweigh a voice the corpus mistook.
      if (segment.voice === "passive" && segment.tense === "imperfect" && activeByVowels(segment.ascii)) delete segment.voice;
      if (segment.voice === "passive" && segment.tense === "perfect" && activePastByVowels(segment.ascii, segment.root)) delete segment.voice;
      return segment as QuranSegment;
    };

    return (firstSlot, lastSlot): QuranWord => {
      const segments: QuranSegment[] = [];
      for (let slot = firstSlot; slot <= lastSlot; slot++) segments.push(segmentAt(slot));
      return { text: segments.map((s) => s.text).join(""), segments };
    };
  });
}
