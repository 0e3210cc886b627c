import { makeCorpusToken } from "../grammar/makeCorpusToken";
import type { CorpusToken, IrabStateId, MorphologyTypeKey, WordClass } from "../grammar/types";
import type { AnalysedAyah } from "./types";

/** A word of test data; only what a test names differs from a plain free noun in rafa'. */
export function word(
  token_id: number,
  fields: {
    text?: string;
    pos?: WordClass;
    type?: MorphologyTypeKey;
    state?: IrabStateId;
    role?: string;
    relation?: string;
    governor?: number | null;
  } = {},
): CorpusToken {
  const pos = fields.pos ?? "ism";
  const type = fields.type ?? (pos === "fiil" ? "fiil_mudhari_shahih" : pos === "harf" ? "harf_amil" : "mufrad");
  const state = fields.state ?? (pos === "harf" ? "mabni" : "marfu");
  return makeCorpusToken(token_id, fields.text ?? `w${token_id}`, "—", "", "-", pos, type, state === "mabni" ? "mabni" : "murab", {
    state,
    role: fields.role ?? "",
    role_ar: "",
    governor_id: fields.governor ?? null,
    relation_label: fields.relation ?? "",
  });
}

/** An ayah as a surah file holds it. */
export function fileAyah(surahNumber: number, ayahNumber: number, tokens: readonly CorpusToken[], text = ""): AnalysedAyah {
  return {
    id: `q${surahNumber}-${ayahNumber}`,
    surahNumber,
    surahName: `Surah ${surahNumber}`,
    surahArabic: "سُورَةٌ",
    ayahNumber,
    arabicText: text || tokens.map((token) => token.surface_text).join(" "),
    translationDepag: `terjemah ${surahNumber}:${ayahNumber}`,
    tafsirVorelSummary: "ringkasan berkas",
    hukumTags: ["Berkas"],
    tokens,
  };
}

/** A surah file of `count` one-word ayahs. */
export function surahFileOf(surahNumber: number, count: number) {
  return {
    surahNumber,
    ayahs: Array.from({ length: count }, (_, k) => fileAyah(surahNumber, k + 1, [word(1)])),
  };
}
