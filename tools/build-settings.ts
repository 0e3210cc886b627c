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

/**
 * The address the dialogs invite corrections to: ORVANTA_CONTACT_EMAIL, or
 * none. Without one the dialogs leave the contact line out rather than show
 * an address nobody reads.
 */
export function contactEmail(): string {
  const text = (process.env.ORVANTA_CONTACT_EMAIL ?? "").trim();
  if (text !== "" && !/^[^\s@<>"]+@[^\s@<>"]+\.[^\s@<>"]+$/.test(text)) {
    throw new Error(`ORVANTA_CONTACT_EMAIL must be an e-mail address, not "${text}"`);
  }
  return text;
}

/**
 * The donation page both dialogs link to: ORVANTA_DONATION_URL, an https
 * address, or none. Without one the dialogs offer no donation link.
 */
export function donationUrl(): string {
  const text = (process.env.ORVANTA_DONATION_URL ?? "").trim();
  if (text === "") return text;
  let url: URL;
  try {
    url = new URL(text);
  } catch {
    throw new Error(`ORVANTA_DONATION_URL must be an https address, not "${text}"`);
  }
  if (url.protocol !== "https:") throw new Error(`ORVANTA_DONATION_URL must be an https address, not "${text}"`);
  return url.href;
}
