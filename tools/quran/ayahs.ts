import { existsSync, statSync } from "node:fs";
import { join } from "node:path";
import { quranDataSetting } from "./dataDir";
import { parseNodeRanges, readTextFabricFeature, type TextFabricFeature } from "./textFabric";

/** One ayah of the Tanzil Uthmani text, with the corpus's words (one may hold a space, 37:130). */
export interface QuranAyahText {
  readonly surah: number;
  readonly ayah: number;
  /** The words joined with one space. */
  readonly text: string;
  readonly words: readonly string[];
}

const corpusFolder = "qac-tf-0.4";

interface NodeRange {
  readonly first: number;
  readonly last: number;
}

function nodeRangeOfType(otype: TextFabricFeature, type: string, source: string): NodeRange {
  let first = -1;
  let last = -1;
  otype.values.forEach((value, node) => {
    if (value !== type) return;
    if (first < 0) first = node;
    else if (node !== last + 1) throw new Error(`${source}: the ${type} nodes are not consecutive`);
    last = node;
  });
  if (first < 0) throw new Error(`${source}: no node of type ${type}`);
  return { first, last };
}

/** Slots of a node as its lowest and highest slot: ayahs, words and surahs cover a run of slots. */
function slotSpan(oslots: TextFabricFeature, node: number, source: string): NodeRange {
  const nodeList = oslots.values[node];
  if (nodeList === undefined) throw new Error(`${source}: node ${node} has no slots`);
  const ranges = parseNodeRanges(nodeList, `${source} (node ${node})`);
  for (let k = 1; k < ranges.length; k++) {
    if (ranges[k][0] !== ranges[k - 1][1] + 1) throw new Error(`${source}: node ${node} has a gap in its slots`);
  }
  return { first: ranges[0][0], last: ranges[ranges.length - 1][1] };
}

function integerOn(number: TextFabricFeature, node: number, source: string): number {
  const value = Number(number.values[node]);
  if (!Number.isInteger(value) || value < 1) {
    throw new Error(`${source}: node ${node} has no number`);
  }
  return value;
}

/**
 * Every ayah in order, read from the Text-Fabric corpus in `dir`: each word is its
 * segments' `unicode` joined, the words joined with one space.
 */
export function readQuranAyahs(dir: string): QuranAyahText[] {
  if (!existsSync(dir) || !statSync(dir).isDirectory()) {
    throw new Error(`Quran data folder not found: ${dir} (the folder is chosen by ${quranDataSetting})`);
  }
  const path = (name: string) => join(dir, corpusFolder, `${name}.tf`);
  const [otypePath, oslotsPath, numberPath, unicodePath] = ["otype", "oslots", "number", "unicode"].map(path);
  const otype = readTextFabricFeature(otypePath);
  const oslots = readTextFabricFeature(oslotsPath);
  const number = readTextFabricFeature(numberPath);
  const unicode = readTextFabricFeature(unicodePath);

  const ayahNodes = nodeRangeOfType(otype, "aya", otypePath);
  const wordNodes = nodeRangeOfType(otype, "group", otypePath);
  const surahNodes = nodeRangeOfType(otype, "sura", otypePath);

  const ayahs: QuranAyahText[] = [];
  let surahNode = surahNodes.first;
  let surahSlots = slotSpan(oslots, surahNode, oslotsPath);
  let wordNode = wordNodes.first;

  for (let ayahNode = ayahNodes.first; ayahNode <= ayahNodes.last; ayahNode++) {
    const slots = slotSpan(oslots, ayahNode, oslotsPath);
    while (slots.first > surahSlots.last) {
      surahNode += 1;
      if (surahNode > surahNodes.last) {
        throw new Error(`${oslotsPath}: ayah node ${ayahNode} lies in no surah`);
      }
      surahSlots = slotSpan(oslots, surahNode, oslotsPath);
    }

    const words: string[] = [];
    while (wordNode <= wordNodes.last) {
      const wordSlots = slotSpan(oslots, wordNode, oslotsPath);
      if (wordSlots.first > slots.last) break;
      if (wordSlots.first < slots.first || wordSlots.last > slots.last) {
        throw new Error(`${oslotsPath}: word node ${wordNode} crosses an ayah boundary`);
      }
      let word = "";
      for (let slot = wordSlots.first; slot <= wordSlots.last; slot++) {
        const segment = unicode.values[slot];
        if (segment === undefined) throw new Error(`${unicodePath}: segment ${slot} has no text`);
        word += segment;
      }
      words.push(word);
      wordNode += 1;
    }
    if (words.length === 0) throw new Error(`${oslotsPath}: ayah node ${ayahNode} has no words`);

    ayahs.push({
      surah: integerOn(number, surahNode, numberPath),
      ayah: integerOn(number, ayahNode, numberPath),
      text: words.join(" "),
      words,
    });
  }
  if (wordNode <= wordNodes.last) {
    throw new Error(`${oslotsPath}: word node ${wordNode} lies in no ayah`);
  }
  return ayahs;
}
