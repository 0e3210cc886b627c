// The read corpus in two parts of whole surahs, each with what its analysis needs of the other,
// so each of the build's two threads can take its own part without a copy of the whole.
import { deserialize, serialize } from "node:v8";
import type { QuranWordAyah } from "./quranWords";
import type { TreebankAyah, TreebankHead } from "./build/treebankReading";

/** An ayah and how many words it has: enough of the whole text to check a part against it. */
export interface AyahOutline {
  readonly surah: number;
  readonly ayah: number;
  readonly words: number;
}

/** One part: the ayahs of whole surahs, the treebank's reading of them, and the words of other parts they point at. */
export interface CorpusPart {
  readonly ayahs: QuranWordAyah[];
  readonly treebank: Map<string, TreebankAyah>;
  /** The text of each word of another part the treebank points at, by location ("2:255:3"). */
  readonly outsideWords: Map<string, string>;
}

/** The corpus as the build keeps it: the outline of the whole text and its two parts, each encoded apart. */
export interface CorpusParts {
  readonly outline: AyahOutline[];
  readonly parts: Uint8Array[];
}

/**
 * The share of the words in the first part, the one the build's own thread analyses. Under half:
 * that thread also keeps the corpus after a first build, and the long ayahs of the first surahs
 * cost more a word (a word's gloss is sought in its ayah's whole translation).
 */
export const firstPartShare = 0.46;

/** The first ayah of the second part: whole surahs, about `firstPartShare` of the words before it. */
function splitAt(ayahs: readonly QuranWordAyah[]): number {
  const total = ayahs.reduce((n, a) => n + a.words.length, 0);
  let words = 0;
  for (let k = 0; k < ayahs.length; k++) {
    if (ayahs[k].ayah === 1 && words >= firstPartShare * total) return k;
    words += ayahs[k].words.length;
  }
  return ayahs.length;
}

const ayahKey = (surah: number, ayah: number) => `${surah}:${ayah}`;

function outsideHeads(reading: TreebankAyah): string[] {
  const locations: string[] = [];
  const note = (head: TreebankHead | undefined) => {
    if (head?.kind === "outside") locations.push(head.location);
  };
  for (const word of reading) {
    if (word === undefined) continue;
    note(word.own?.head);
    note(word.phrase?.head);
    note(word.governor);
    for (const heads of word.dependents.values()) heads.forEach(note);
  }
  return locations;
}

function partOf(ayahs: QuranWordAyah[], treebank: ReadonlyMap<string, TreebankAyah>, wordText: (location: string) => string | undefined): CorpusPart {
  const own = new Set(ayahs.map((a) => ayahKey(a.surah, a.ayah)));
  const part: CorpusPart = { ayahs, treebank: new Map(), outsideWords: new Map() };
  for (const { surah, ayah } of ayahs) {
    const reading = treebank.get(ayahKey(surah, ayah));
    if (reading === undefined) continue;
    part.treebank.set(ayahKey(surah, ayah), reading);
    for (const location of outsideHeads(reading)) {
      const text = wordText(location);
      if (text !== undefined && !own.has(location.slice(0, location.lastIndexOf(":")))) part.outsideWords.set(location, text);
    }
  }
  return part;
}

/** The whole read corpus split in two parts, with the outline of the whole. */
export function corpusParts(ayahs: QuranWordAyah[], treebank: ReadonlyMap<string, TreebankAyah>): { readonly outline: AyahOutline[]; readonly parts: CorpusPart[] } {
  const words = new Map(ayahs.map((a) => [ayahKey(a.surah, a.ayah), a.words]));
  const wordText = (location: string) => {
    const [surah, ayah, word] = location.split(":");
    return words.get(`${surah}:${ayah}`)?.[Number(word) - 1]?.text;
  };
  const split = splitAt(ayahs);
  return {
    outline: ayahs.map((a) => ({ surah: a.surah, ayah: a.ayah, words: a.words.length })),
    parts: [partOf(ayahs.slice(0, split), treebank, wordText), partOf(ayahs.slice(split), treebank, wordText)],
  };
}

/** A part encoded on its own, to be kept or handed to another thread. */
export function encodeCorpusPart(part: CorpusPart): Uint8Array {
  return serialize(part);
}

/** A part as `encodeCorpusPart` encoded it. */
export function decodeCorpusPart(bytes: Uint8Array): CorpusPart {
  return deserialize(bytes) as CorpusPart;
}
