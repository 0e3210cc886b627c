import { existsSync, readFileSync } from "node:fs";
import { missingQuranFileError } from "./dataDir";

/**
 * One Text-Fabric feature file. `values[n]` is the value on node n (for an edge
 * feature, the target node list such as "1-7"); nodes without a value are holes.
 */
export interface TextFabricFeature {
  readonly kind: "node" | "edge";
  readonly meta: Readonly<Record<string, string>>;
  readonly values: readonly (string | undefined)[];
}

const escapes: Readonly<Record<string, string>> = { t: "\t", n: "\n", "\\": "\\" };

function unescapeValue(raw: string): string {
  if (!raw.includes("\\")) return raw;
  return raw.replace(/\\(.)/g, (whole, ch: string) => escapes[ch] ?? whole);
}

/**
 * The ranges of a node list ("5", "1-7", "3,9-11") as [first, last] pairs, in order.
 * `where` names the file and line for the error on a malformed node list; given as a function,
 * it is asked only then, as a build reads some 200,000 node lists.
 */
export function parseNodeRanges(nodeList: string, where: string | (() => string)): [number, number][] {
  const ranges: [number, number][] = [];
  for (const part of nodeList.split(",")) {
    const dash = part.indexOf("-");
    const from = Number(dash < 0 ? part : part.slice(0, dash));
    const to = dash < 0 ? from : Number(part.slice(dash + 1));
    if (!Number.isInteger(from) || !Number.isInteger(to) || from < 1 || to < from || part === "") {
      throw new Error(`${typeof where === "string" ? where : where()}: bad node list "${nodeList}"`);
    }
    ranges.push([from, to]);
  }
  return ranges;
}

/** Parses the text of a feature file; `source` names it in error messages. */
export function parseTextFabricFeature(text: string, source: string): TextFabricFeature {
  // Read line by line in place: a feature file has a line per node, some 130,000, and splitting
  // it first left an array of them for the collector in each of the thirty files a build reads.
  // A final newline ends the last line; it is not an empty value of one more node.
  const limit = text.endsWith("\n") ? text.length - 1 : text.length;
  let from = 0;
  let lineNumber = 0;
  const nextLine = (): string | undefined => {
    if (from > limit) return undefined;
    let stop = text.indexOf("\n", from);
    if (stop < 0 || stop > limit) stop = limit;
    const line = text.slice(from, stop);
    from = stop + 1;
    lineNumber += 1;
    return line;
  };

  const first = nextLine();
  if (first !== "@node" && first !== "@edge") {
    throw new Error(`${source}: not a Text-Fabric feature file (first line is not @node or @edge)`);
  }
  const kind = first === "@node" ? "node" : "edge";

  const meta: Record<string, string> = {};
  for (let line = nextLine(); line !== undefined && line !== ""; line = nextLine()) {
    if (!line.startsWith("@")) throw new Error(`${source}:${lineNumber}: header line without "@"`);
    const eq = line.indexOf("=");
    if (eq < 0) meta[line.slice(1)] = "";
    else meta[line.slice(1, eq)] = line.slice(eq + 1);
  }

  const values: (string | undefined)[] = [];
  let previous = 0;
  for (let line = nextLine(); line !== undefined; line = nextLine()) {
    const tab = line.indexOf("\t");
    if (tab < 0) {
      previous += 1;
      values[previous] = unescapeValue(line);
      continue;
    }
    if (kind === "edge" && line.indexOf("\t", tab + 1) >= 0) {
      throw new Error(`${source}:${lineNumber}: edge values are not supported`);
    }
    const value = unescapeValue(line.slice(tab + 1));
    const nodeList = line.slice(0, tab);
    const dash = nodeList.indexOf("-");
    if (dash < 0 && !nodeList.includes(",")) {
      const node = Number(nodeList);
      if (!Number.isInteger(node) || node < 1 || nodeList === "") {
        throw new Error(`${source}:${lineNumber}: bad node list "${nodeList}"`);
      }
      values[node] = value;
      previous = node;
    } else {
      for (const [from, to] of parseNodeRanges(nodeList, `${source}:${lineNumber}`)) {
        for (let node = from; node <= to; node++) values[node] = value;
        previous = to;
      }
    }
  }
  return { kind, meta, values };
}

/** Reads one feature file; a missing file is reported with the data-folder setting. */
export function readTextFabricFeature(path: string): TextFabricFeature {
  if (!existsSync(path)) throw missingQuranFileError(path);
  return parseTextFabricFeature(readFileSync(path, "utf8"), path);
}
