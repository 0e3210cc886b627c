import { grammarCorpus } from "./grammarCorpus";
import { specialCaseNoteFor } from "./specialCaseNoteFor";
import { specialCaseNotes } from "./specialCaseNotes";

const corpusWord = (id: string, tokenId: number) =>
  grammarCorpus.find((sentence) => sentence.id === id)!.tokens[tokenId - 1];

describe("the note a badge shows on a word", () => {
  it.each([
    ["مَسَاجِدَ", corpusWord("mut-mamnu-masajida", 4), "Muntahal Jumu’", "shighah muntahal jumu’ (مَفَاعِلُ)"],
    ["سُكَارَىٰ", corpusWord("alf-la-taqrabu", 6), "Alif Ta’nits Maqshurah", "alif ta’nits maqshurah (فُعَالَى)"],
    ["a pattern written with its case vowel", { wazan: "مَفَاعِيلَ" }, "Muntahal Jumu’", "(مَفَاعِيلُ)"],
    ["صَفْرَاءُ", { wazan: "فَعْلَاءُ" }, "Alif Ta’nits Mamdudah", "alif ta’nits mamdudah (فَعْلَاءُ)"],
    ["أَكْبَرُ", { wazan: "أَفْعَلُ" }, "Wazan Fi’il", "wazan fi’il (أَفْعَلُ) bersama washfiyyah atau ‘alamiyyah"],
  ])("names why %s takes no tanwin", (_, word, name, cause) => {
    const note = specialCaseNoteFor("mamnu_minash_sharf", word);
    expect(note.label).toBe(`Mamnu' minash Sharf · ${name}`);
    expect(note.description).toContain(cause);
    expect(note.description).toContain("selama tidak ber-alif-lam dan tidak mudhaf");
  });

  it.each([
    ["a pattern that does not tell", { wazan: "فُعَلُ" }],
    ["no pattern", {}],
  ])("falls back to the conditions in general for %s", (_, word) => {
    const note = specialCaseNoteFor("mamnu_minash_sharf", word);
    expect(note).toBe(specialCaseNotes.mamnu_minash_sharf);
    expect(note.description).toContain("alif ta’nits atau shighah muntahal jumu’");
    expect(note.description).toContain("‘alamiyyah atau washfiyyah");
  });

  it("reads every other badge the same on every word", () => {
    expect(specialCaseNoteFor("taqdiri", { wazan: "مَفَاعِلُ" })).toBe(specialCaseNotes.taqdiri);
    expect(specialCaseNoteFor("asing", { wazan: "مَفَاعِلُ" }).label).toBe("Catatan Tidak Dikenal");
  });
});
