// The rule-analysed surahs' nominative sentences and followers as the build wrote them: where a وَ opens a
// sentence and where it joins a word, what a follower follows and which word works it. ORVANTA_QURAN_FILES
// chooses the folder of the data files (default build/quran-data/quran).
import type { CorpusToken } from "../../frontend/grammar/types";
import { readBuiltSurah } from "./builtDataFiles";

const ayahs = new Map<string, readonly CorpusToken[]>();

async function word(ref: string): Promise<{ token: CorpusToken; ayah: readonly CorpusToken[] }> {
  const [surah, ayahNumber, at] = ref.split(":").map(Number);
  if (!ayahs.has(`${surah}:${ayahNumber}`)) {
    for (const ayah of (await readBuiltSurah(surah)).ayahs) ayahs.set(`${surah}:${ayah.ayahNumber}`, ayah.tokens);
  }
  const ayah = ayahs.get(`${surah}:${ayahNumber}`)!;
  return { token: ayah[at - 1], ayah };
}

describe("a nominative after وَ, a follower and its matbu'", () => {
  // [word, its text, its role, the word that works it or "-"]
  it.each([
    // A question after the noun is its khabar, and the noun the question asks of is no khabar of the first.
    ["56:27:1", "وَأَصْحَٰبُ", "Mubtada'", "-"],
    ["56:27:4", "أَصْحَٰبُ", "Mubtada'", "-"],
    // كُلٌّ cut off from its complement takes a plural verb as its khabar.
    ["27:87:16", "وَكُلٌّ", "Mubtada'", "-"],
    // An indefinite noun's na'at is no khabar: the noun is joined.
    ["22:50:7", "وَرِزْقٌ", "Ma'thuf", "مَّغْفِرَةٌ"],
    ["20:129:8", "وَأَجَلٌ", "Ma'thuf", "كَلِمَةٌ"],
    // قُرْءَانٌ with tanwin is indefinite: what describes it is its na'at.
    ["36:69:12", "مُّبِينٌ", "Na'at / Badal", "وَقُرْءَانٌ"],
    ["12:2:4", "عَرَبِيًّا", "Na'at / Badal", "قُرْءَٰنًا"],
    // A name the corpus marks indefinite for its tanwin is still a name.
    ["26:124:5", "هُودٌ", "Badal", "أَخُوهُمْ"],
    // أُو۟لَٰٓئِكَ opens a sentence only after a diptote; قَبْلُ on the dhammah takes no complement.
    ["17:36:13", "أُو۟لَٰٓئِكَ", "Mudhaf Ilaih", "كُلُّ"],
    ["12:80:20", "مَا", "Mubtada'", "-"],
    // A quality of much-doing after inna's khabar is a second khabar.
    ["14:34:15", "كَفَّارٌ", "Khabar Inna / Saudaranya", "إِنَّ"],
    // A relative with its own فَ opens a sentence; an attribute after a noun of a plain pattern describes it.
    ["22:56:6", "فَٱلَّذِينَ", "Mubtada'", "-"],
    ["28:23:27", "كَبِيرٌ", "Na'at / Badal", "شَيْخٌ"],
    // وَيَوْمَ before the clause annexed to it is a zharaf of the verb after that clause, or of one left unsaid;
    // وَحِينَ after حِينَ is joined to it.
    ["30:12:1", "وَيَوْمَ", "Zharaf", "يُبْلِسُ"],
    ["46:20:1", "وَيَوْمَ", "Zharaf", "-"],
    ["16:6:6", "وَحِينَ", "Ma'thuf", "حِينَ"],
  ])("%s %s is %s of %s", async (ref, text, role, governor) => {
    const { token, ayah } = await word(ref);
    const id = token.irab.governor_id;
    // The marks over one letter may be written in either order.
    const built = [token.surface_text, token.irab.role.replace(/ \(.*$/, ""), id ? ayah[id - 1].surface_text : "-"];
    expect(built.map((s) => s.normalize("NFC"))).toEqual([text, role, governor].map((s) => s.normalize("NFC")));
  });

  // [word, its text, its state, its matbu' or the verb whose object pronoun it is joined to]
  it.each([
    // Joined to the object pronoun of the verb right before it, in nashab, whatever case the corpus gives.
    ["26:169:3", "وَأَهْلِى", "manshub", "نَجِّنِى"],
    ["21:71:2", "وَلُوطًا", "manshub", "وَنَجَّيْنَٰهُ"],
    // Not to the object of a relative's verb, but to the noun the list runs on from.
    ["22:35:11", "وَٱلْمُقِيمِى", "manshub", "وَٱلصَّٰبِرِينَ"],
    // An ending that hides the case takes its matbu's.
    ["18:106:8", "وَرُسُلِى", "manshub", "ءَايَٰتِى"],
    // An indefinite conjunct after a restriction is joined to what it names.
    ["36:69:11", "وَقُرْءَانٌ", "marfu", "ذِكْرٌ"],
  ])("%s %s is %s, joined to %s", async (ref, text, state, matbu) => {
    const { token, ayah } = await word(ref);
    const id = token.irab.governor_id;
    const built = [token.surface_text, token.irab.state, id ? ayah[id - 1].surface_text : "-"];
    expect(built.map((s) => s.normalize("NFC"))).toEqual([text, state, matbu].map((s) => s.normalize("NFC")));
  });
});
