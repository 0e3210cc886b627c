import { existsSync, statSync } from "node:fs";
import { join } from "node:path";
import { quranDataSetting } from "./dataDir";
import { parseNodeRanges, readTextFabricFeature, type TextFabricFeature } from "./textFabric";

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

export interface QuranWordAyah {
  readonly surah: number;
  readonly ayah: number;
  readonly words: readonly QuranWord[];
}

const corpusFolder = "qac-tf-0.4";

function slotRange(oslots: TextFabricFeature, node: number, source: string): [number, number] {
  const spec = oslots.values[node];
  if (spec === undefined) throw new Error(`${source}: node ${node} has no slots`);
  const ranges = parseNodeRanges(spec, `${source} (node ${node})`);
  for (let k = 1; k < ranges.length; k++) {
    if (ranges[k][0] !== ranges[k - 1][1] + 1) throw new Error(`${source}: node ${node} has a gap in its slots`);
  }
  return [ranges[0][0], ranges[ranges.length - 1][1]];
}

function nodesOfType(otype: TextFabricFeature, type: string, source: string): number[] {
  const nodes: number[] = [];
  otype.values.forEach((value, node) => {
    if (value === type) nodes.push(node);
  });
  if (nodes.length === 0) throw new Error(`${source}: no node of type ${type}`);
  return nodes;
}

function componentOf(value: string | undefined, slot: number, source: string): SegmentComponent {
  if (value === "prefix" || value === "main" || value === "suffix") return value;
  throw new Error(`${source}: segment ${slot} has no component`);
}

/**
 * Every ayah in order with its words and their segments, read from the Text-Fabric
 * corpus in `dir`. A word's text is its segments' text joined, as the ayah text gives it.
 */
export function readQuranWords(dir: string): QuranWordAyah[] {
  if (!existsSync(dir) || !statSync(dir).isDirectory()) {
    throw new Error(`Quran data folder not found: ${dir} (the folder is chosen by ${quranDataSetting})`);
  }
  const path = (name: string) => join(dir, corpusFolder, `${name}.tf`);
  const otype = readTextFabricFeature(path("otype"));
  const oslots = readTextFabricFeature(path("oslots"));
  const number = readTextFabricFeature(path("number"));
  const unicode = readTextFabricFeature(path("unicode"));
  const ascii = readTextFabricFeature(path("ascii"));
  const component = readTextFabricFeature(path("component"));
  const features = segmentFeatureNames.map((name) => [name, readTextFabricFeature(path(name)).values] as const);

  const segmentAt = (slot: number): QuranSegment => {
    const text = unicode.values[slot];
    if (text === undefined) throw new Error(`${path("unicode")}: segment ${slot} has no text`);
    const segment: Record<string, string> = {
      text,
      ascii: ascii.values[slot] ?? "",
      component: componentOf(component.values[slot], slot, path("component")),
    };
    for (const [name, values] of features) {
      const value = values[slot];
      if (value !== undefined && value !== "") segment[name] = value;
    }
    return segment as QuranSegment;
  };

  const surahNodes = nodesOfType(otype, "sura", path("otype"));
  const ayahNodes = nodesOfType(otype, "aya", path("otype"));
  const wordNodes = nodesOfType(otype, "group", path("otype"));
  const surahSpans = surahNodes.map((node) => ({ node, span: slotRange(oslots, node, path("oslots")) }));

  const ayahs: QuranWordAyah[] = [];
  let surahAt = 0;
  let wordAt = 0;
  for (const ayahNode of ayahNodes) {
    const [first, last] = slotRange(oslots, ayahNode, path("oslots"));
    while (surahAt < surahSpans.length && surahSpans[surahAt].span[1] < first) surahAt += 1;
    const surah = surahSpans[surahAt];
    if (surah === undefined || surah.span[0] > first) {
      throw new Error(`${path("oslots")}: ayah node ${ayahNode} lies in no surah`);
    }
    const words: QuranWord[] = [];
    while (wordAt < wordNodes.length) {
      const [wordFirst, wordLast] = slotRange(oslots, wordNodes[wordAt], path("oslots"));
      if (wordFirst > last) break;
      if (wordFirst < first || wordLast > last) {
        throw new Error(`${path("oslots")}: word node ${wordNodes[wordAt]} crosses an ayah boundary`);
      }
      const segments: QuranSegment[] = [];
      for (let slot = wordFirst; slot <= wordLast; slot++) segments.push(segmentAt(slot));
      words.push({ text: segments.map((s) => s.text).join(""), segments });
      wordAt += 1;
    }
    if (words.length === 0) throw new Error(`${path("oslots")}: ayah node ${ayahNode} has no words`);
    ayahs.push({
      surah: Number(number.values[surah.node]),
      ayah: Number(number.values[ayahNode]),
      words,
    });
  }
  if (wordAt < wordNodes.length) {
    throw new Error(`${path("oslots")}: word node ${wordNodes[wordAt]} lies in no ayah`);
  }
  return ayahs;
}
