import { stripHarakat } from "../grammar/stripHarakat";
import type { CorpusSentence } from "../grammar/types";
import type { AnalysedAyah } from "./types";

/** An ayah as the X-ray canvas shows a sentence: one root node over all its words. */
export function ayahToCorpusSentence(ayah: AnalysedAyah): CorpusSentence {
  const reference = `QS. ${ayah.surahName} [${ayah.surahNumber}]: ${ayah.ayahNumber}`;
  return {
    id: `quran-${ayah.id}`,
    title: reference,
    level: "Balaghah",
    source_type: "Al-Quran",
    source_ref: `Al-Qur'an Kemenag (Depag RI) — ${reference}`,
    arabic_full: ayah.arabicText,
    arabic_unvocalized: stripHarakat(ayah.arabicText),
    translation_id: ayah.translationDepag,
    grammar_summary: ayah.tafsirVorelSummary,
    tags: ayah.hukumTags,
    // The stored words, never the governors the Quran view infers for its own canvas.
    tokens: ayah.tokens,
    tree: {
      id: "root",
      label: `Struktur Ayat QS. ${ayah.surahName}: ${ayah.ayahNumber}`,
      label_ar: ayah.arabicText,
      token_ids: ayah.tokens.map((token) => token.token_id),
      note: ayah.tafsirVorelSummary,
    },
  };
}
