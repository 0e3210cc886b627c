import { analysedAyahs, builtinAyahsById } from "./builtin/index";
import { ownSurahAyahs, shownAyahsFor } from "./shownAyahs";
import { fileAyah, surahFileOf, word } from "./testFixtures";
import type { SurahFile } from "./types";

const words = (count: number) => Array.from({ length: count }, (_, k) => word(k + 1));
const fatihahFile: SurahFile = {
  surahNumber: 1,
  ayahs: [fileAyah(1, 1, words(4)), fileAyah(1, 2, words(4)), fileAyah(1, 3, words(2)), fileAyah(1, 4, words(3)), fileAyah(1, 5, words(4))],
};

describe("the shown ayahs of a surah", () => {
  it.each([
    ["the file's ayahs, for the surah it holds", fatihahFile, 1, ["q1-1", "q1-2", "q1-3", "q1-4", "q1-5"]],
    ["one built-in ayah while surah 2 has no file", null, 2, ["q2-2"]],
    ["all of a built-in surah without its file", null, 112, ["q112-1", "q112-2", "q112-3", "q112-4"]],
    ["all seventeen for a surah without built-in ayahs", null, 50, analysedAyahs.map((ayah) => ayah.id)],
    ["the fallback when the file held is another surah's", surahFileOf(3, 4), 2, ["q2-2"]],
  ] as const)("are %s", (_, file, surah, ids) => {
    expect(shownAyahsFor(file, surah).map((ayah) => ayah.id)).toEqual(ids);
  });

  it("lay the built-in notes over a file ayah, and its words only when they are as many", () => {
    const [, , third, , fifth] = shownAyahsFor(fatihahFile, 1);
    const twin5 = builtinAyahsById.get("q1-5")!;
    expect(fifth).toMatchObject({
      arabicText: fatihahFile.ayahs[4].arabicText,
      translationDepag: "terjemah 1:5",
      surahName: "Surah 1",
      tafsirVorelSummary: twin5.tafsirVorelSummary,
      hukumTags: twin5.hukumTags,
    });
    expect(fifth.tokens).toBe(fatihahFile.ayahs[4].tokens);
    expect(third.tokens).toBe(builtinAyahsById.get("q1-3")!.tokens);
  });

  it("leave an ayah without a twin as the file has it", () => {
    const file = surahFileOf(50, 2);
    expect(ownSurahAyahs(file, 50)).toEqual(file.ayahs);
    expect(ownSurahAyahs(file, 50)![0]).toBe(file.ayahs[0]);
    expect(ownSurahAyahs(null, 50)).toBeNull();
  });
});
