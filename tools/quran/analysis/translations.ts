import { existsSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";

/** One surah of quran-json's Indonesian edition, the fields the build uses. */
export interface QuranJsonSurah {
  readonly id: number;
  /** Arabic name. */
  readonly name: string;
  /** Latin name, e.g. "Al-Fatihah". */
  readonly transliteration: string;
  /** Indonesian meaning of the name. */
  readonly translation: string;
  readonly type: string;
  readonly verses: readonly { readonly id: number; readonly translation: string }[];
}

const quranJsonEdition = "quran-json/dist/quran_id.json";

/**
 * The ministry translation carries numbered footnote markers ("menginfakkan6)", "ejekan?\" 34)")
 * whose notes are not in the package; the marker goes, and a space stays where it parted two words.
 */
export function withoutFootnoteMarkers(text: string): string {
  return text
    .replace(/\s*\d+\)(?=(\S?))/g, (_marker, next: string) => (/[\p{L}(]/u.test(next) ? " " : ""))
    .replace(/ {2,}/g, " ")
    .trim();
}

/** "meccan" and "medinan" as the view names them. */
export function placeOfRevelation(type: string): "Mekah" | "Madinah" {
  if (type === "meccan") return "Mekah";
  if (type === "medinan") return "Madinah";
  throw new Error(`quran-json: unknown place of revelation "${type}"`);
}

/** Reads quran-json's Indonesian edition, as installed in the repo's node_modules. */
export function readQuranJson(): QuranJsonSurah[] {
  let path: string;
  try {
    path = createRequire(import.meta.url).resolve(quranJsonEdition);
  } catch {
    throw new Error(`quran-json is not installed (${quranJsonEdition} not found): run "npm ci" in the repo`);
  }
  if (!existsSync(path)) throw new Error(`quran-json is not installed: ${path} not found; run "npm ci" in the repo`);
  const surahs = JSON.parse(readFileSync(path, "utf8")) as QuranJsonSurah[];
  if (!Array.isArray(surahs) || surahs.length !== 114) {
    throw new Error(`${path}: expected 114 surahs`);
  }
  // Two names' meanings come escaped as in source code ("Hari Jum\'at", "Saba\'").
  return surahs.map((surah) => ({ ...surah, translation: surah.translation.replace(/\\(['"])/g, "$1") }));
}
