// The hand-analysed ayahs against the sources the data build reads: the
// corpus's Uthmani text and the ministry translation of quran-json.
import { readQuranJson, withoutFootnoteMarkers } from "../../tools/quran/analysis/translations";
import { quranDataDir, readQuranAyahs, type QuranAyahText } from "../../tools/quran/index";
import { analysedAyahs } from "../../frontend/quran/builtin/index";

// Two analyses cover their ayah only up to a natural stop; the rest of each lies outside the built-in record.
const partialAyahs = new Set(["q3-92", "q19-4"]);

describe("the built-in ayahs and their sources", () => {
  let corpus = new Map<string, QuranAyahText>();
  let translations = new Map<string, string>();
  beforeAll(() => {
    corpus = new Map(readQuranAyahs(quranDataDir()).map((ayah) => [`q${ayah.surah}-${ayah.ayah}`, ayah]));
    translations = new Map(
      readQuranJson().flatMap((surah) =>
        surah.verses.map((verse) => [`q${surah.id}-${verse.id}`, withoutFootnoteMarkers(verse.translation)] as const),
      ),
    );
  }, 60_000);

  it.each(analysedAyahs.map((ayah) => [ayah.id, ayah] as const))("%s has the corpus's words", (id, ayah) => {
    const words = corpus.get(id)!.words;
    const own = ayah.arabicText.split(" ");
    expect(own).toEqual(partialAyahs.has(id) ? words.slice(0, own.length) : words);
    // Where every word is one token, the tokens are the words as written.
    if (ayah.tokens.length === own.length) expect(ayah.tokens.map((token) => token.surface_text)).toEqual(own);
  });

  it.each(analysedAyahs.map((ayah) => [ayah.id, ayah] as const))("%s has the ministry translation", (id, ayah) => {
    const ministry = translations.get(id)!;
    const own = ayah.translationDepag.replace(/\.$/, "");
    if (partialAyahs.has(id)) expect(ministry.startsWith(own)).toBe(true);
    else expect(own).toBe(ministry);
  });
});
