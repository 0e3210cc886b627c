// Loader of the encrypted ".kzv" data files: "KZV1", a 12-byte IV, then AES-GCM over gzip over UTF-8 JSON.
import { dataFileKey } from "./dataFileKey";
import { NotUtf8Error, parseDataFileJson } from "./dataFileJson";
import { createTaskSlicer, type TaskSlicer } from "./taskSlices";

export const dataFileMagic: readonly number[] = [0x4b, 0x5a, 0x56, 0x31]; // "KZV1"

const ivLength = 12;
const minimumFileLength = 32;

let dataFileKeyPromise: Promise<CryptoKey> | null = null;

export function importDataFileKey(): Promise<CryptoKey> {
  // Held whether it succeeds or not: a failed import is not retried within the page's lifetime.
  dataFileKeyPromise ??= crypto.subtle.importKey("raw", new Uint8Array(dataFileKey), { name: "AES-GCM" }, false, [
    "decrypt",
  ]);
  return dataFileKeyPromise;
}

/** Compressed bytes handed to the decompressor at a time, so no one turn inflates much. */
const gunzipPieceBytes = 16 * 1024;
/** Deflate never expands more than this, so a larger size in a trailer is not believed. */
const deflateMaximumRatio = 1032;

// The platform's services take views on plain buffers only; a view on a shared one is copied.
function onPlainBuffer(view: Uint8Array): Uint8Array<ArrayBuffer> {
  return view.buffer instanceof ArrayBuffer ? (view as Uint8Array<ArrayBuffer>) : new Uint8Array(view);
}

// A gzip stream ends with its length modulo 2^32: the output buffer is sized once from it.
function inflatedSizeHint(gzip: Uint8Array): number {
  if (gzip.length < 18) return 0;
  const end = gzip.length;
  const stated = (gzip[end - 4] | (gzip[end - 3] << 8) | (gzip[end - 2] << 16) | (gzip[end - 1] << 24)) >>> 0;
  return Math.min(stated, gzip.length * deflateMaximumRatio);
}

export async function gunzipBytes(bytes: Uint8Array, slicer: TaskSlicer = createTaskSlicer()): Promise<Uint8Array> {
  if (typeof DecompressionStream === "undefined") {
    throw new Error("DecompressionStream tidak tersedia di runtime ini.");
  }
  const input = onPlainBuffer(bytes);
  const stream = new DecompressionStream("gzip");
  const writer = stream.writable.getWriter();
  const reader = stream.readable.getReader();
  const feeding = (async () => {
    for (let at = 0; at < input.length; at += gunzipPieceBytes) {
      await writer.write(input.subarray(at, at + gunzipPieceBytes));
    }
    await writer.close();
  })();
  // A failure reaches the reader as well, and is thrown from there.
  feeding.catch(() => undefined);

  let output = new Uint8Array(inflatedSizeHint(input));
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    if (length + value.length > output.length) {
      const grown = new Uint8Array(Math.max(length + value.length, output.length * 2));
      grown.set(output.subarray(0, length));
      output = grown;
    }
    output.set(value, length);
    length += value.length;
    await slicer.pause();
  }
  await feeding;
  return length === output.length ? output : output.subarray(0, length);
}

/** `name` (the file's path) goes into the error messages that only arise after the header check. */
export async function decodeDataFile(input: Uint8Array | ArrayBuffer, name?: string): Promise<unknown> {
  const bytes = input instanceof Uint8Array ? input : new Uint8Array(input);
  if (bytes.length < minimumFileLength) throw new Error("File .kzv tidak valid (ukuran terlalu kecil).");
  for (let i = 0; i < dataFileMagic.length; i += 1) {
    if (bytes[i] !== dataFileMagic[i]) throw new Error("Header file .kzv tidak dikenali.");
  }
  const iv = bytes.slice(dataFileMagic.length, dataFileMagic.length + ivLength);
  // The cryptography service takes its own copy of what it is given.
  const sealed = onPlainBuffer(bytes).subarray(dataFileMagic.length + ivLength);
  const key = await importDataFileKey();
  const file = name ? `File .kzv ${name}` : "File .kzv";
  let plaintext: ArrayBuffer;
  try {
    plaintext = await crypto.subtle.decrypt({ name: "AES-GCM", iv }, key, sealed);
  } catch (error) {
    // The platform only says "OperationError"; the tag check fails for damage and a wrong key alike.
    throw new Error(`${file} rusak atau dikemas dengan kunci lain (dekripsi gagal).`, { cause: error });
  }
  // Inflating and parsing run on the page's thread, a slice at a time, so a large file never
  // holds up input or painting while a view waits for it.
  const slicer = createTaskSlicer();
  const inflated = await gunzipBytes(new Uint8Array(plaintext), slicer);
  try {
    return await parseDataFileJson(inflated, slicer);
  } catch (error) {
    // Invalid UTF-8 fails here as it does in the tool that packs the files.
    if (error instanceof NotUtf8Error) throw new Error(`${file} berisi teks yang bukan UTF-8 yang sah.`, { cause: error.cause });
    throw error;
  }
}

export async function loadDataFile(path: string): Promise<unknown> {
  const response = await fetch(path);
  if (!response.ok) throw new Error(`Gagal memuat ${path} (HTTP ${response.status})`);
  return decodeDataFile(new Uint8Array(await response.arrayBuffer()), path);
}
