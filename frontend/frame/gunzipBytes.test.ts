import { gzipSync } from "node:zlib";
import { gunzipBytes } from "./dataFile";

const noPauses = { pause: async () => undefined };
// Element-by-element equality of half a megabyte takes seconds; comparing the bytes does not.
const sameBytes = (a: Uint8Array, b: Uint8Array) => Buffer.from(a.buffer, a.byteOffset, a.length).equals(b);

// Text that compresses about as well as the data files do, yet is not one repeated run.
function sampleText(bytes: number): Uint8Array {
  const words = ["ٱلْحَمْدُ", "لِلَّهِ", "رَبِّ", "ٱلْعَٰلَمِينَ", '{"token_id":', "marfu", "manshub", "\n"];
  const parts: string[] = [];
  let size = 0;
  for (let i = 0; size < bytes; i++) {
    const word = words[(i * 7 + (i >> 3)) % words.length] + String(i % 97);
    parts.push(word);
    size += Buffer.byteLength(word);
  }
  return new TextEncoder().encode(parts.join(" "));
}

function withTrailerSize(gzip: Uint8Array, size: number): Uint8Array {
  const copy = new Uint8Array(gzip);
  new DataView(copy.buffer).setUint32(copy.length - 4, size, true);
  return copy;
}

describe("gunzipBytes", () => {
  const content = sampleText(600_000);
  const gzip = new Uint8Array(gzipSync(content));

  it.each([
    ["one small piece", new TextEncoder().encode('{"a":1}')],
    ["many pieces", content],
    ["nothing", new Uint8Array(0)],
  ])("inflates %s whole", async (_name, bytes) => {
    expect(sameBytes(await gunzipBytes(new Uint8Array(gzipSync(bytes)), noPauses), bytes)).toBe(true);
  });

  it("answers as the platform's own decompressor does when the stream outgrows its trailer", async () => {
    // Two members: the trailer of the last one states only its own size.
    const twoMembers = new Uint8Array([...gzip, ...gzipSync(new TextEncoder().encode("tail"))]);
    const platform = new Response(new Blob([twoMembers]).stream().pipeThrough(new DecompressionStream("gzip")));
    const expected = await platform.arrayBuffer().then(
      (buffer) => new Uint8Array(buffer),
      () => null,
    );
    const result = gunzipBytes(twoMembers, noPauses);
    if (expected === null) await expect(result).rejects.toThrow();
    else expect(sameBytes(await result, expected)).toBe(true);
  });

  it("reads only the view it is given, not the rest of its buffer", async () => {
    const framed = new Uint8Array(gzip.length + 20).fill(0xff);
    framed.set(gzip, 10);
    expect(sameBytes(await gunzipBytes(framed.subarray(10, 10 + gzip.length), noPauses), content)).toBe(true);
  });

  it.each([
    ["cut short", gzip.subarray(0, gzip.length - 100)],
    ["with a trailer stating 4 GiB", withTrailerSize(gzip, 0xffffffff)],
    ["with a trailer stating too little", withTrailerSize(gzip, 10)],
    ["that is no gzip at all", new TextEncoder().encode("KZV1 but not gzip inside")],
  ])("rejects a stream %s", async (_name, bytes) => {
    await expect(gunzipBytes(bytes, noPauses)).rejects.toThrow();
  });

  it("gives the event loop a turn between the pieces it inflates", async () => {
    let pauses = 0;
    await gunzipBytes(gzip, { pause: async () => void pauses++ });
    expect(pauses).toBeGreaterThan(2);
  });
});
