import type { TreebankEdge, TreebankGraph, TreebankNode, WordLocation } from "../treebank";
import type { QuranWordAyah } from "../quranWords";

/** Where a relation points: a word of the ayah (by index), or a word the text leaves out. */
export type TreebankHead =
  | { readonly kind: "word"; readonly index: number }
  | { readonly kind: "elided"; readonly tag: string; readonly text?: string; readonly id: string }
  /** A word of another ayah. */
  | { readonly kind: "outside"; readonly location: WordLocation };

/** One relation of a word: the treebank's tag and where it points. */
export interface TreebankLink {
  readonly relation: string;
  readonly head: TreebankHead;
}

/**
 * What the treebank says about one written word: the relation of its stem (its own link),
 * the relation of the phrase it heads (a clause, a preposition phrase) and the relations
 * that point at it.
 */
export interface TreebankWord {
  /** The stem's own relation, when it has one. */
  readonly own?: TreebankLink;
  /** The relation of the phrase the word heads: its clause, or its preposition phrase. */
  readonly phrase?: TreebankLink & { readonly tag: string };
  /** Relations whose head is the word's stem, by tag, with the dependent words (index, or elided). */
  readonly dependents: ReadonlyMap<string, readonly TreebankHead[]>;
  /** The word the canvas should draw the arc from: the head of the first link that leaves the word. */
  readonly governor: TreebankHead | undefined;
}

/** The treebank's reading of one ayah's words; words the treebank does not cover are undefined. */
export type TreebankAyah = readonly (TreebankWord | undefined)[];

function parseLocation(location: WordLocation): [number, number, number] {
  const [s, a, w] = location.split(":").map(Number);
  return [s, a, w];
}

/** Segment nodes follow the word's segments without its article. */
function stemNodeIndex(ayah: QuranWordAyah, word: number): number {
  const segments = ayah.words[word].segments.filter((s) => s.pos !== "determiner");
  const stem = segments.findIndex((s) => s.component === "main");
  return Math.max(0, stem);
}

interface GraphIndex {
  readonly graph: TreebankGraph;
  /** The graph's place in the file, naming its elided words. */
  readonly number: number;
  /** The dependent edge of each node (its first). */
  readonly parent: Map<number, TreebankEdge>;
  /** Phrases by node number, smallest first for each word-level node they contain. */
  readonly phrasesOf: Map<number, number[]>;
  readonly roots: Map<number, number | undefined>;
}

function indexGraph(graph: TreebankGraph, number: number): GraphIndex {
  const parent = new Map<number, TreebankEdge>();
  for (const edge of graph.edges) if (!parent.has(edge.dependent)) parent.set(edge.dependent, edge);
  const phrases: { id: number; from: number; to: number }[] = [];
  graph.nodes.forEach((node, id) => {
    if (node?.kind === "phrase") phrases.push({ id, from: node.from, to: node.to });
  });
  phrases.sort((a, b) => a.to - a.from - (b.to - b.from));
  const phrasesOf = new Map<number, number[]>();
  for (const phrase of phrases) {
    for (let n = phrase.from; n <= phrase.to; n++) {
      const list = phrasesOf.get(n) ?? [];
      list.push(phrase.id);
      phrasesOf.set(n, list);
    }
  }
  return { graph, number, parent, phrasesOf, roots: new Map() };
}

function phraseRange(index: GraphIndex, phrase: number): [number, number] {
  const node = index.graph.nodes[phrase] as Extract<TreebankNode, { kind: "phrase" }>;
  return [node.from, node.to];
}

/** Does node `n` (a word-level node or a phrase) lie inside the phrase's range? */
function inside(index: GraphIndex, n: number, range: [number, number]): boolean {
  const node = index.graph.nodes[n];
  if (node?.kind === "phrase") return node.from >= range[0] && node.to <= range[1];
  return n >= range[0] && n <= range[1];
}

/**
 * The edge that attaches a word-level node to the rest of the graph: its own, or else that of
 * the smallest phrase it heads that has one. `within` excludes phrases at least as large.
 */
function attachment(index: GraphIndex, n: number, within?: number): { edge: TreebankEdge; phrase?: number } | undefined {
  const own = index.parent.get(n);
  if (own) return { edge: own };
  for (const phrase of index.phrasesOf.get(n) ?? []) {
    if (phrase === within) break;
    if (within !== undefined) {
      const [from, to] = phraseRange(index, within);
      const [pFrom, pTo] = phraseRange(index, phrase);
      if (pFrom < from || pTo > to || (pFrom === from && pTo === to)) break;
    }
    if (rootOf(index, phrase) !== n) continue;
    const edge = index.parent.get(phrase);
    if (edge) return { edge, phrase };
  }
  return undefined;
}

/** The word-level node of a phrase that nothing inside the phrase governs. */
function rootOf(index: GraphIndex, phrase: number): number | undefined {
  if (index.roots.has(phrase)) return index.roots.get(phrase);
  index.roots.set(phrase, undefined);
  const range = phraseRange(index, phrase);
  let root: number | undefined;
  for (let n = range[0]; n <= range[1]; n++) {
    const node = index.graph.nodes[n];
    if (node === undefined || node.kind === "phrase") continue;
    const attached = attachment(index, n, phrase);
    if (attached === undefined || !inside(index, attached.edge.head, range)) {
      root = n;
      break;
    }
  }
  index.roots.set(phrase, root);
  return root;
}

/**
 * Reads the treebank's graphs into a reading per word of every ayah they cover. Segment nodes
 * are the word's segments without its article, so the stem is found by position.
 */
export function readTreebankAyahs(graphs: readonly TreebankGraph[], ayahs: readonly QuranWordAyah[]): Map<string, TreebankAyah> {
  const ayahByKey = new Map<string, QuranWordAyah>();
  for (const ayah of ayahs) ayahByKey.set(`${ayah.surah}:${ayah.ayah}`, ayah);

  // Each covered word: the graph that defines it and its node numbers.
  const homes = new Map<WordLocation, { index: GraphIndex; nodes: number[] }>();
  const indexes = graphs.map((graph, number) => indexGraph(graph, number));
  for (const index of indexes) {
    index.graph.nodes.forEach((node, n) => {
      if (node?.kind !== "segment" || node.reference) return;
      const home = homes.get(node.word) ?? { index, nodes: [] };
      if (home.index !== index) throw new Error(`treebank: word ${node.word} is defined in two graphs`);
      home.nodes[node.segment] = n;
      homes.set(node.word, home);
    });
  }

  // Relations pointing at a word's stem, gathered from every graph: a later graph may point back
  // at a word through a reference node.
  const dependentsOf = new Map<WordLocation, Map<string, TreebankHead[]>>();
  for (const index of indexes) {
    for (const edge of index.graph.edges) {
      const head = index.graph.nodes[edge.head];
      if (head?.kind !== "segment") continue;
      const [s, a, w] = parseLocation(head.word);
      const ayah = ayahByKey.get(`${s}:${a}`);
      if (ayah === undefined || w < 1 || w > ayah.words.length || head.segment !== stemNodeIndex(ayah, w - 1)) continue;
      const dependent = headOf(index, edge.dependent, `${s}:${a}`);
      if (dependent === undefined) continue;
      const byRelation = dependentsOf.get(head.word) ?? new Map<string, TreebankHead[]>();
      const list = byRelation.get(edge.relation) ?? [];
      list.push(dependent);
      byRelation.set(edge.relation, list);
      dependentsOf.set(head.word, byRelation);
    }
  }

  const result = new Map<string, TreebankAyah>();
  for (const [location, home] of homes) {
    const [surah, ayahNumber, wordNumber] = parseLocation(location);
    const key = `${surah}:${ayahNumber}`;
    const ayah = ayahByKey.get(key);
    if (ayah === undefined || wordNumber < 1 || wordNumber > ayah.words.length) {
      throw new Error(`treebank: word ${location} is not a word of the corpus`);
    }
    const words = (result.get(key) as (TreebankWord | undefined)[] | undefined) ?? new Array<TreebankWord | undefined>(ayah.words.length).fill(undefined);
    result.set(key, words);
    words[wordNumber - 1] = readWord(home.index, home.nodes, stemNodeIndex(ayah, wordNumber - 1), key, wordNumber - 1, dependentsOf.get(location) ?? new Map());
  }
  return result;
}

/** The word or elided word a node stands for, seen from ayah `ayahKey`. */
function headOf(index: GraphIndex, n: number, ayahKey: string): TreebankHead | undefined {
  let node = index.graph.nodes[n];
  if (node?.kind === "phrase") {
    const root = rootOf(index, n);
    if (root === undefined) return undefined;
    node = index.graph.nodes[root];
  }
  if (node === undefined || node.kind === "phrase") return undefined;
  if (node.kind === "elided") {
    const id = `${index.number}:${n}`;
    return node.text === undefined ? { kind: "elided", tag: node.tag, id } : { kind: "elided", tag: node.tag, text: node.text, id };
  }
  const [s, a, w] = parseLocation(node.word);
  if (`${s}:${a}` !== ayahKey) return { kind: "outside", location: node.word };
  return { kind: "word", index: w - 1 };
}

function readWord(
  index: GraphIndex,
  nodes: readonly number[],
  stemAt: number,
  ayahKey: string,
  self: number,
  dependents: ReadonlyMap<string, readonly TreebankHead[]>,
): TreebankWord {
  const stem = nodes[Math.min(stemAt, nodes.length - 1)];
  const ownEdge = index.parent.get(stem);
  const own = ownEdge ? toLink(index, ownEdge, ayahKey) : undefined;

  let phrase: TreebankWord["phrase"];
  for (const p of index.phrasesOf.get(stem) ?? []) {
    if (rootOf(index, p) !== stem) continue;
    const edge = index.parent.get(p);
    if (edge === undefined) continue;
    const link = toLink(index, edge, ayahKey);
    if (link) phrase = { ...link, tag: (index.graph.nodes[p] as Extract<TreebankNode, { kind: "phrase" }>).tag };
    break;
  }
  // A word whose stem has no phrase of its own may head one through a segment before it (a prefixed preposition).
  if (phrase === undefined) {
    for (const n of nodes) {
      if (n === stem) continue;
      for (const p of index.phrasesOf.get(n) ?? []) {
        if (rootOf(index, p) !== n) continue;
        const edge = index.parent.get(p);
        if (edge === undefined) continue;
        const link = toLink(index, edge, ayahKey);
        if (link) phrase = { ...link, tag: (index.graph.nodes[p] as Extract<TreebankNode, { kind: "phrase" }>).tag };
        break;
      }
      if (phrase) break;
    }
  }

  return { own, phrase, dependents, governor: governorOf(index, nodes, stem, ayahKey, self) };
}

function toLink(index: GraphIndex, edge: TreebankEdge, ayahKey: string): TreebankLink | undefined {
  const head = headOf(index, edge.head, ayahKey);
  return head ? { relation: edge.relation, head } : undefined;
}

/**
 * The head the word hangs from: climb from the stem through the word's own segments (a
 * noun's preposition joined in front of it) to the first head outside the word.
 */
function governorOf(index: GraphIndex, nodes: readonly number[], stem: number, ayahKey: string, self: number): TreebankHead | undefined {
  const own = new Set(nodes);
  const seen = new Set<number>();
  let at = stem;
  while (!seen.has(at)) {
    seen.add(at);
    const attached = attachment(index, at);
    if (attached === undefined) return undefined;
    let target = attached.edge.head;
    const targetNode = index.graph.nodes[target];
    if (targetNode?.kind === "phrase") {
      const root = rootOf(index, target);
      if (root === undefined) return undefined;
      target = root;
    }
    if (own.has(target)) {
      at = target;
      continue;
    }
    const head = headOf(index, target, ayahKey);
    if (head?.kind === "word" && head.index === self) return undefined;
    return head;
  }
  return undefined;
}
