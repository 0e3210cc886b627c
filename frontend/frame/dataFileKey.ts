// The key of the ".kzv" data files, injected by the build from its one setting.
declare const __ORVANTA_DATA_FILE_KEY__: string;

function bytesFromHex(hex: string): number[] {
  const bytes: number[] = [];
  for (let i = 0; i < hex.length; i += 2) bytes.push(parseInt(hex.slice(i, i + 2), 16));
  return bytes;
}

export const dataFileKey: readonly number[] = Object.freeze(bytesFromHex(__ORVANTA_DATA_FILE_KEY__));
