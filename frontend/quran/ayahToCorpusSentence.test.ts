import { ayahToCorpusSentence } from "./ayahToCorpusSentence";
import { builtinAyahsById } from "./builtin/index";

describe("ayahToCorpusSentence", () => {
  it("makes an ayah a sentence with one root node over its own words", () => {
    const ayah = builtinAyahsById.get("q103-1")!;
    const sentence = ayahToCorpusSentence(ayah);
    expect(sentence).toMatchObject({
      id: "quran-q103-1",
      title: "QS. Al-'Ashr [103]: 1",
      level: "Balaghah",
      source_type: "Al-Quran",
      source_ref: "Al-Qur'an Kemenag (Depag RI) — QS. Al-'Ashr [103]: 1",
      arabic_full: "وَٱلْعَصْرِ",
      arabic_unvocalized: "وٱلعصر",
      translation_id: "Demi masa.",
      grammar_summary: ayah.tafsirVorelSummary,
      tags: ["Wawu Qasam", "Huruf Jar"],
      tree: {
        id: "root",
        label: "Struktur Ayat QS. Al-'Ashr: 1",
        label_ar: "وَٱلْعَصْرِ",
        token_ids: [1, 2],
        note: ayah.tafsirVorelSummary,
      },
    });
    expect(sentence.tokens).toBe(ayah.tokens);
    expect(sentence.tree.children).toBeUndefined();
    expect(sentence.tree.role_state).toBeUndefined();
  });
});
