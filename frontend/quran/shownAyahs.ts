import { analysedAyahs, builtinAyahsById } from "./builtin/index";
import type { AnalysedAyah, SurahFile } from "./types";

/**
 * A file ayah with its hand-made twin's notes laid over it. The twin's words
 * replace the file's only when they are as many, since a twin that splits
 * a particle off its word would misnumber the file's words.
 */
export function layBuiltinOver(fileAyah: AnalysedAyah): AnalysedAyah {
  const twin = builtinAyahsById.get(fileAyah.id);
  if (!twin) return fileAyah;
  return {
    ...fileAyah,
    tafsirVorelSummary: twin.tafsirVorelSummary,
    hukumTags: twin.hukumTags,
    tokens: twin.tokens.length === fileAyah.tokens.length ? twin.tokens : fileAyah.tokens,
  };
}

const overlaidFiles = new WeakMap<SurahFile, readonly AnalysedAyah[]>();

/** The surah's own ayahs when `surahFile` holds that surah, else null. */
export function ownSurahAyahs(surahFile: SurahFile | null, surahNumber: number): readonly AnalysedAyah[] | null {
  if (!surahFile || surahFile.surahNumber !== surahNumber) return null;
  let overlaid = overlaidFiles.get(surahFile);
  if (!overlaid) {
    overlaid = surahFile.ayahs.map(layBuiltinOver);
    overlaidFiles.set(surahFile, overlaid);
  }
  return overlaid;
}

/** The built-in ayahs shown while a surah has no file: its own, or all of them. */
export function builtinFallbackAyahs(surahNumber: number): readonly AnalysedAyah[] {
  const own = analysedAyahs.filter((ayah) => ayah.surahNumber === surahNumber);
  return own.length > 0 ? own : analysedAyahs;
}

/** The ayahs the per-ayah mode shows for `surahNumber`. */
export function shownAyahsFor(surahFile: SurahFile | null, surahNumber: number): readonly AnalysedAyah[] {
  return ownSurahAyahs(surahFile, surahNumber) ?? builtinFallbackAyahs(surahNumber);
}
