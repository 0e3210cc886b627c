import { existsSync, statSync } from "node:fs";
import { join } from "node:path";
import { quranDataSetting } from "./dataDir";
import { parseNodeRanges, readTextFabricFeature, type TextFabricFeature } from "./textFabric";

const corpusFolder = "qac-tf-0.4";

/** The path of one feature file of the corpus in the data folder. */
export type FeaturePath = (name: string) => string;

/** One ayah with its words, each word made from its run of segment slots. */
export interface CorpusAyah<W> {
  readonly surah: number;
  readonly ayah: number;
  readonly words: readonly W[];
}

function nodesOfType(otype: TextFabricFeature, type: string, source: string): number[] {
  const nodes: number[] = [];
  otype.values.forEach((value, node) => {
    if (value === type) nodes.push(node);
  });
  if (nodes.length === 0) throw new Error(`${source}: no node of type ${type}`);
  return nodes;
}

/** Slots of a node as its lowest and highest slot: ayahs, words and surahs cover a run of slots. */
function slotSpan(oslots: TextFabricFeature, node: number, source: string): [number, number] {
  const nodeList = oslots.values[node];
  if (nodeList === undefined) throw new Error(`${source}: node ${node} has no slots`);
  const ranges = parseNodeRanges(nodeList, () => `${source} (node ${node})`);
  for (let k = 1; k < ranges.length; k++) {
    if (ranges[k][0] !== ranges[k - 1][1] + 1) throw new Error(`${source}: node ${node} has a gap in its slots`);
  }
  return [ranges[0][0], ranges[ranges.length - 1][1]];
}

function integerOn(number: TextFabricFeature, node: number, source: string): number {
  const value = Number(number.values[node]);
  if (!Number.isInteger(value) || value < 1) throw new Error(`${source}: node ${node} has no number`);
  return value;
}

/**
 * Every ayah of the corpus in `dir`, in order, with its space-separated words. The structure
 * files are read first; `prepareWord` then reads what it needs and gives the maker of one word
 * from its first and last segment slot.
 */
export function walkCorpusAyahs<W>(
  dir: string,
  prepareWord: (path: FeaturePath) => (firstSlot: number, lastSlot: number) => W,
): CorpusAyah<W>[] {
  if (!existsSync(dir) || !statSync(dir).isDirectory()) {
    throw new Error(`Quran data folder not found: ${dir} (the folder is chosen by ${quranDataSetting})`);
  }
  const path: FeaturePath = (name) => join(dir, corpusFolder, `${name}.tf`);
  // Named once: the walk checks every word's slots against them.
  const otypePath = path("otype");
  const oslotsPath = path("oslots");
  const numberPath = path("number");
  const otype = readTextFabricFeature(otypePath);
  const oslots = readTextFabricFeature(oslotsPath);
  const number = readTextFabricFeature(numberPath);
  const makeWord = prepareWord(path);

  const surahs = nodesOfType(otype, "sura", otypePath).map((node) => ({ node, span: slotSpan(oslots, node, oslotsPath) }));
  const wordNodes = nodesOfType(otype, "group", otypePath);
  const ayahs: CorpusAyah<W>[] = [];
  let surahAt = 0;
  let wordAt = 0;
  for (const ayahNode of nodesOfType(otype, "aya", otypePath)) {
    const [first, last] = slotSpan(oslots, ayahNode, oslotsPath);
    while (surahAt < surahs.length && surahs[surahAt].span[1] < first) surahAt += 1;
    const surah = surahs[surahAt];
    if (surah === undefined || surah.span[0] > first) {
      throw new Error(`${oslotsPath}: ayah node ${ayahNode} lies in no surah`);
    }
    const words: W[] = [];
    while (wordAt < wordNodes.length) {
      const [wordFirst, wordLast] = slotSpan(oslots, wordNodes[wordAt], oslotsPath);
      if (wordFirst > last) break;
      if (wordFirst < first || wordLast > last) {
        throw new Error(`${oslotsPath}: word node ${wordNodes[wordAt]} crosses an ayah boundary`);
      }
      words.push(makeWord(wordFirst, wordLast));
      wordAt += 1;
    }
    if (words.length === 0) throw new Error(`${oslotsPath}: ayah node ${ayahNode} has no words`);
    ayahs.push({
      surah: integerOn(number, surah.node, numberPath),
      ayah: integerOn(number, ayahNode, numberPath),
      words,
    });
  }
  if (wordAt < wordNodes.length) throw new Error(`${oslotsPath}: word node ${wordNodes[wordAt]} lies in no ayah`);
  return ayahs;
}
