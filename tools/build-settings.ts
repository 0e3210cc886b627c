// Build settings shared by the page build and the data build. Each may be overridden
// by an environment variable of the same name.
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

const defaultKeyFile = fileURLToPath(new URL("./kzv/default-data-file-key.hex", import.meta.url));

// The key of the ".kzv" data files: 64 hexadecimal digits. It ships inside the page, so it
// only hides the data; it protects nothing.
export function dataFileKeyHex(): string {
  const text = (process.env.ORVANTA_DATA_FILE_KEY ?? readFileSync(defaultKeyFile, "utf8")).trim();
  if (!/^[0-9a-fA-F]{64}$/.test(text)) {
    throw new Error("ORVANTA_DATA_FILE_KEY must be 64 hexadecimal digits (32 bytes)");
  }
  return text.toLowerCase();
}
