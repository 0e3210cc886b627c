// The JSON text inside the data files, written so that the page can parse it a slice at a time:
// the one big list of a file (the file itself, or the last member of its top-level object) has
// one element per line. It is still plain JSON (a line break is white space, and JSON text never
// holds a raw one inside a string), and any JSON not laid out this way is simply parsed whole.
//
//   {"surahNumber":2,"ayahs":[
//   {"id":"q2-1",…},
//   {"id":"q2-2",…}
//   ]}
import type { TaskSlicer } from "./taskSlices";

const lineBreak = 0x0a;
const comma = 0x2c;
/** Below this size a file is parsed in one go: it takes less than a slice. */
const slicedFromBytes = 256 * 1024;
/** How many bytes of list elements one `JSON.parse` call takes on. */
const batchBytes = 32 * 1024;
/** Text is decoded this many bytes at a time: decoders in both engines slow down badly on megabytes at once. */
const decodeStepBytes = 64 * 1024;

function isPlainRecord(value: unknown): value is Record<string, unknown> {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return false;
  const prototype = Object.getPrototypeOf(value);
  return (prototype === Object.prototype || prototype === null) && !("toJSON" in value);
}

/**
 * The text `formatDataFileJson` writes, in pieces: the opening, one piece per element of the big
 * list (each but the first led by its line break), and the closing. A writer that encodes each
 * piece on its own never has the whole text built as one string.
 */
export function dataFileJsonPieces(value: unknown): string[] {
  const listPieces = (open: string, list: readonly unknown[], close: string) => {
    const pieces = [open];
    for (let i = 0; i < list.length; i++) pieces.push((i === 0 ? "" : ",\n") + (JSON.stringify(list[i]) ?? "null"));
    pieces.push(close);
    return pieces;
  };
  if (Array.isArray(value)) return value.length === 0 ? ["[]"] : listPieces("[\n", value, "\n]");
  if (isPlainRecord(value)) {
    const keys = Object.keys(value);
    const lastKey = keys[keys.length - 1];
    const list = lastKey === undefined ? undefined : value[lastKey];
    if (Array.isArray(list) && list.length > 0) {
      const others = JSON.stringify(Object.fromEntries(keys.slice(0, -1).map((key) => [key, value[key]])));
      const head = others === "{}" ? "{" : `${others.slice(0, -1)},`;
      return listPieces(`${head}${JSON.stringify(lastKey)}:[\n`, list, "\n]}");
    }
  }
  return [JSON.stringify(value)];
}

/** The same JSON as `JSON.stringify(value)`, with the file's big list one element per line. */
export function formatDataFileJson(value: unknown): string {
  // Joined by concatenation: V8 keeps that as a rope until it is written, while a join of
  // thousands of elements costs half as much again as JSON.stringify of the whole.
  let text = "";
  for (const piece of dataFileJsonPieces(value)) text += piece;
  return text;
}

// Stands in for the big list while the rest of the file is parsed, so the list can be found.
const placeholder = "\u0000orvanta-list\u0000";

function lastNonSpace(bytes: Uint8Array, from: number, to: number): number {
  for (let at = to - 1; at >= from; at--) {
    const byte = bytes[at];
    if (byte !== 0x20 && byte !== 0x09 && byte !== 0x0a && byte !== 0x0d) return at;
  }
  return -1;
}

/** Why the laid-out reading gave up: the text is then parsed whole, which also names any error. */
class NotLaidOut extends Error {}

/** The text is not valid UTF-8; `cause` is the decoder's own error. */
export class NotUtf8Error extends Error {
  override name = "NotUtf8Error";
}

// A strict decoder: invalid UTF-8 is an error, as it is in the tool that packs the files.
function decoding<T>(decode: () => T): T {
  try {
    return decode();
  } catch (error) {
    throw new NotUtf8Error("not UTF-8", { cause: error });
  }
}

async function parseLaidOut(bytes: Uint8Array, start: number, slicer: TaskSlicer): Promise<unknown> {
  const breaks: number[] = [];
  for (let at = bytes.indexOf(lineBreak, start); at >= 0; at = bytes.indexOf(lineBreak, at + 1)) breaks.push(at);
  if (breaks.length === 0) throw new NotLaidOut();
  // A byte-order mark was dropped above, if there was one; any other stays, as whole decoding keeps it.
  const decoder = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });
  const head = decoding(() => decoder.decode(bytes.subarray(start, breaks[0]))).trimEnd();
  const closers = decoding(() => decoder.decode(bytes.subarray(breaks[breaks.length - 1] + 1)));
  if (!head.endsWith("[") || !/^\s*\][\]}\s]*$/.test(closers)) throw new NotLaidOut();

  let list: unknown[] | null = null;
  let found = 0;
  let root: unknown;
  try {
    root = JSON.parse(head + JSON.stringify(placeholder) + closers, (_key, value: unknown) => {
      if (Array.isArray(value) && value.length === 1 && value[0] === placeholder) {
        found++;
        list = value;
        value.length = 0;
      }
      return value;
    });
  } catch {
    throw new NotLaidOut();
  }
  const target = list as unknown[] | null;
  if (found !== 1 || target === null) throw new NotLaidOut();

  // Lines between the head and the closers, taken a batch at a time; every batch but the last
  // ends in the comma that separates it from the next.
  const batches: [number, number][] = [];
  let batchStart = breaks[0] + 1;
  for (let line = 1; line < breaks.length; line++) {
    const end = breaks[line];
    if (end - batchStart >= batchBytes || line === breaks.length - 1) {
      batches.push([batchStart, end]);
      batchStart = end + 1;
    }
  }
  for (let index = 0; index < batches.length; index++) {
    const [from, to] = batches[index];
    const last = lastNonSpace(bytes, from, to);
    const final = index === batches.length - 1;
    const endsInComma = last >= 0 && bytes[last] === comma;
    if (endsInComma === final) throw new NotLaidOut();
    const text = decoding(() => decoder.decode(bytes.subarray(from, endsInComma ? last : to)));
    let elements: unknown[];
    try {
      elements = JSON.parse(`[${text}]`) as unknown[];
    } catch {
      throw new NotLaidOut();
    }
    if (elements.length === 0 && batches.length > 1) throw new NotLaidOut();
    for (const element of elements) target.push(element);
    await slicer.pause();
  }
  return root;
}

/**
 * Parses UTF-8 JSON as `JSON.parse(new TextDecoder("utf-8", { fatal: true }).decode(bytes))` would
 * (invalid UTF-8 throws `NotUtf8Error`), giving the event loop a turn between slices when the text
 * is laid out as `formatDataFileJson` writes it.
 */
export async function parseDataFileJson(bytes: Uint8Array, slicer: TaskSlicer): Promise<unknown> {
  if (bytes.length >= slicedFromBytes) {
    const start = bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf ? 3 : 0;
    try {
      return await parseLaidOut(bytes, start, slicer);
    } catch (error) {
      if (!(error instanceof NotLaidOut)) throw error;
    }
  }
  return JSON.parse(decodeUtf8(bytes));
}

/** Strict UTF-8 decoding in steps: drops a leading byte-order mark; invalid UTF-8 throws `NotUtf8Error`. */
export function decodeUtf8(bytes: Uint8Array): string {
  const decoder = new TextDecoder("utf-8", { fatal: true });
  const parts: string[] = [];
  decoding(() => {
    for (let at = 0; at < bytes.length; at += decodeStepBytes) {
      parts.push(decoder.decode(bytes.subarray(at, at + decodeStepBytes), { stream: true }));
    }
    parts.push(decoder.decode());
  });
  return parts.join("");
}
