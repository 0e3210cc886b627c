import { inflateSync } from "node:zlib";

/**
 * The plain OpenType file inside a WOFF 1.0 file: the shaper in the page reads only plain
 * faces, and the face's package ships WOFF beside the WOFF2 the stylesheet loads.
 */
export function woffToSfnt(woff: Uint8Array): Uint8Array {
  const input = new DataView(woff.buffer, woff.byteOffset, woff.byteLength);
  if (woff.byteLength < 44 || input.getUint32(0) !== 0x774f4646) throw new Error("not a WOFF 1.0 file");
  const flavor = input.getUint32(4);
  const tableCount = input.getUint16(12);
  const tables = Array.from({ length: tableCount }, (_, index) => {
    const at = 44 + index * 20;
    const offset = input.getUint32(at + 4);
    const compressedLength = input.getUint32(at + 8);
    const length = input.getUint32(at + 12);
    const stored = woff.subarray(offset, offset + compressedLength);
    const data = compressedLength < length ? new Uint8Array(inflateSync(stored)) : stored;
    if (data.byteLength !== length) throw new Error("a WOFF table does not inflate to its stated length");
    return { tag: input.getUint32(at), checksum: input.getUint32(at + 16), data };
  });
  const padded = (length: number) => (length + 3) & ~3;
  const headerLength = 12 + tableCount * 16;
  const total = tables.reduce((sum, table) => sum + padded(table.data.byteLength), headerLength);
  const sfnt = new Uint8Array(total);
  const output = new DataView(sfnt.buffer);
  let searchRange = 1;
  let entrySelector = 0;
  while (searchRange * 2 <= tableCount) {
    searchRange *= 2;
    entrySelector += 1;
  }
  output.setUint32(0, flavor);
  output.setUint16(4, tableCount);
  output.setUint16(6, searchRange * 16);
  output.setUint16(8, entrySelector);
  output.setUint16(10, tableCount * 16 - searchRange * 16);
  let offset = headerLength;
  tables.forEach((table, index) => {
    const at = 12 + index * 16;
    output.setUint32(at, table.tag);
    output.setUint32(at + 4, table.checksum);
    output.setUint32(at + 8, offset);
    output.setUint32(at + 12, table.data.byteLength);
    sfnt.set(table.data, offset);
    offset += padded(table.data.byteLength);
  });
  return sfnt;
}
