import { amilModifiers } from "./amilModifiers";
import { applyAmilModifier } from "./applyAmilModifier";
import { inflectToken } from "./inflectToken";
import { presetById, sandboxPresets } from "./sandboxPresets";
import type { SandboxPreset } from "./sandboxTypes";

// form, state, role, governor, changed, change note — one per re-inflected word, in token order
type Word = [string, string, string, number, boolean, string];

const ya = "Ya' (Kasrah sebelumnya)";
const kasrahForFathah = "Kasrah (Pengganti Fathah)";

describe("applyAmilModifier over every modifier that applies", () => {
  it.each<[string, string, Word[], string, string]>([
    ["sb-jamak-mudzakkar", "inna", [
      ["الْمُسْلِمِينَ", "manshub", "Ism إِنَّ", 0, true, `الْمُسْلِمُونَ (Wawu) → الْمُسْلِمِينَ (${ya})`],
      ["صَادِقُونَ", "marfu", "Khabar إِنَّ", 0, false, "Status tetap marfu, kini berjabatan sebagai Khabar إِنَّ"],
    ], "إِنَّ masuk ke Mubtada’ & Khabar", "Sesungguhnya orang-orang Muslim itu jujur."],
    ["sb-jamak-mudzakkar", "laalla", [
      ["الْمُسْلِمِينَ", "manshub", "Ism لَعَلَّ", 0, true, `الْمُسْلِمُونَ (Wawu) → الْمُسْلِمِينَ (${ya})`],
      ["صَادِقُونَ", "marfu", "Khabar لَعَلَّ", 0, false, "Status tetap marfu, kini berjabatan sebagai Khabar لَعَلَّ"],
    ], "لَعَلَّ masuk ke Mubtada’ & Khabar", "Semoga orang-orang Muslim itu jujur."],
    ["sb-jamak-mudzakkar", "kana", [
      ["الْمُسْلِمُونَ", "marfu", "Ism كَانَ", 0, false, "Status tetap marfu, kini berjabatan sebagai Ism كَانَ"],
      ["صَادِقِينَ", "manshub", "Khabar كَانَ", 0, true, `صَادِقُونَ (Wawu) → صَادِقِينَ (${ya})`],
    ], "كَانَ masuk ke Mubtada’ & Khabar", "Dahulu orang-orang Muslim itu jujur."],
    ["sb-jamak-mudzakkar", "laysa", [
      ["الْمُسْلِمُونَ", "marfu", "Ism لَيْسَ", 0, false, "Status tetap marfu, kini berjabatan sebagai Ism لَيْسَ"],
      ["صَادِقِينَ", "manshub", "Khabar لَيْسَ", 0, true, `صَادِقُونَ (Wawu) → صَادِقِينَ (${ya})`],
    ], "لَيْسَ masuk ke Mubtada’ & Khabar", "Orang-orang Muslim itu tidaklah jujur."],
    ["sb-jamak-mudzakkar", "zhanna", [
      ["الْمُسْلِمِينَ", "manshub", "Maf'ul Bih 1", 0, true, `الْمُسْلِمُونَ (Wawu) → الْمُسْلِمِينَ (${ya})`],
      ["صَادِقِينَ", "manshub", "Maf'ul Bih 2", 0, true, `صَادِقُونَ (Wawu) → صَادِقِينَ (${ya})`],
    ], "ظَنَنْتُ masuk ke Mubtada’ & Khabar", "Aku mengira orang-orang Muslim itu jujur."],
    ["sb-asmaul-khamsah", "inna", [
      ["أَبَاكَ", "manshub", "Ism إِنَّ", 0, true, "أَبُوكَ (Wawu) → أَبَاكَ (Alif)"],
      ["ذُو عِلْمٍ", "marfu", "Khabar إِنَّ", 0, false, "Status tetap marfu, kini berjabatan sebagai Khabar إِنَّ"],
    ], "إِنَّ masuk ke Mubtada’ & Khabar", "Sesungguhnya ayahmu adalah pemilik ilmu."],
    ["sb-asmaul-khamsah", "laalla", [
      ["أَبَاكَ", "manshub", "Ism لَعَلَّ", 0, true, "أَبُوكَ (Wawu) → أَبَاكَ (Alif)"],
      ["ذُو عِلْمٍ", "marfu", "Khabar لَعَلَّ", 0, false, "Status tetap marfu, kini berjabatan sebagai Khabar لَعَلَّ"],
    ], "لَعَلَّ masuk ke Mubtada’ & Khabar", "Semoga ayahmu seorang pemilik ilmu."],
    ["sb-asmaul-khamsah", "kana", [
      ["أَبُوكَ", "marfu", "Ism كَانَ", 0, false, "Status tetap marfu, kini berjabatan sebagai Ism كَانَ"],
      ["ذَا عِلْمٍ", "manshub", "Khabar كَانَ", 0, true, "ذُو عِلْمٍ (Wawu) → ذَا عِلْمٍ (Alif)"],
    ], "كَانَ masuk ke Mubtada’ & Khabar", "Dahulu ayahmu adalah pemilik ilmu."],
    ["sb-asmaul-khamsah", "laysa", [
      ["أَبُوكَ", "marfu", "Ism لَيْسَ", 0, false, "Status tetap marfu, kini berjabatan sebagai Ism لَيْسَ"],
      ["ذَا عِلْمٍ", "manshub", "Khabar لَيْسَ", 0, true, "ذُو عِلْمٍ (Wawu) → ذَا عِلْمٍ (Alif)"],
    ], "لَيْسَ masuk ke Mubtada’ & Khabar", "Ayahmu bukanlah pemilik ilmu."],
    ["sb-asmaul-khamsah", "zhanna", [
      ["أَبَاكَ", "manshub", "Maf'ul Bih 1", 0, true, "أَبُوكَ (Wawu) → أَبَاكَ (Alif)"],
      ["ذَا عِلْمٍ", "manshub", "Maf'ul Bih 2", 0, true, "ذُو عِلْمٍ (Wawu) → ذَا عِلْمٍ (Alif)"],
    ], "ظَنَنْتُ masuk ke Mubtada’ & Khabar", "Aku mengira ayahmu pemilik ilmu."],
    ["sb-jamak-muannats", "inna", [
      ["الطَّالِبَاتِ", "manshub", "Ism إِنَّ", 0, true, `الطَّالِبَاتُ (Dhammah) → الطَّالِبَاتِ (${kasrahForFathah})`],
      ["مُجْتَهِدَاتٌ", "marfu", "Khabar إِنَّ", 0, false, "Status tetap marfu, kini berjabatan sebagai Khabar إِنَّ"],
    ], "إِنَّ masuk ke Mubtada’ & Khabar", "Sesungguhnya para siswi itu bersungguh-sungguh."],
    ["sb-jamak-muannats", "laalla", [
      ["الطَّالِبَاتِ", "manshub", "Ism لَعَلَّ", 0, true, `الطَّالِبَاتُ (Dhammah) → الطَّالِبَاتِ (${kasrahForFathah})`],
      ["مُجْتَهِدَاتٌ", "marfu", "Khabar لَعَلَّ", 0, false, "Status tetap marfu, kini berjabatan sebagai Khabar لَعَلَّ"],
    ], "لَعَلَّ masuk ke Mubtada’ & Khabar", "Semoga para siswi itu bersungguh-sungguh."],
    ["sb-jamak-muannats", "kana", [
      ["الطَّالِبَاتُ", "marfu", "Ism كَانَ", 0, false, "Status tetap marfu, kini berjabatan sebagai Ism كَانَ"],
      ["مُجْتَهِدَاتٍ", "manshub", "Khabar كَانَ", 0, true, `مُجْتَهِدَاتٌ (Dhammah) → مُجْتَهِدَاتٍ (${kasrahForFathah})`],
    ], "كَانَ masuk ke Mubtada’ & Khabar", "Dahulu para siswi itu bersungguh-sungguh."],
    ["sb-jamak-muannats", "laysa", [
      ["الطَّالِبَاتُ", "marfu", "Ism لَيْسَ", 0, false, "Status tetap marfu, kini berjabatan sebagai Ism لَيْسَ"],
      ["مُجْتَهِدَاتٍ", "manshub", "Khabar لَيْسَ", 0, true, `مُجْتَهِدَاتٌ (Dhammah) → مُجْتَهِدَاتٍ (${kasrahForFathah})`],
    ], "لَيْسَ masuk ke Mubtada’ & Khabar", "Para siswi itu tidaklah bersungguh-sungguh."],
    ["sb-jamak-muannats", "zhanna", [
      ["الطَّالِبَاتِ", "manshub", "Maf'ul Bih 1", 0, true, `الطَّالِبَاتُ (Dhammah) → الطَّالِبَاتِ (${kasrahForFathah})`],
      ["مُجْتَهِدَاتٍ", "manshub", "Maf'ul Bih 2", 0, true, `مُجْتَهِدَاتٌ (Dhammah) → مُجْتَهِدَاتٍ (${kasrahForFathah})`],
    ], "ظَنَنْتُ masuk ke Mubtada’ & Khabar", "Aku mengira para siswi itu bersungguh-sungguh."],
    ["sb-mudhari-mutal", "lan", [
      ["يَدْعُوَ", "manshub", "Fi'il Mudhari' Manshub", 0, true, "يَدْعُو (Dhammah Muqaddarah) → يَدْعُوَ (Fathah (Zhahirah pada Wawu/Ya'))"],
    ], "لَنْ masuk ke Fi’il Mudhari’", "Orang mukmin itu tidak akan berdoa kepada Rabb-nya."],
    ["sb-mudhari-mutal", "lam", [
      ["يَدْعُ", "majzum", "Fi'il Mudhari' Majzum", 0, true, "يَدْعُو (Dhammah Muqaddarah) → يَدْعُ (Hadzf Harf 'Illah)"],
    ], "لَمْ masuk ke Fi’il Mudhari’", "Orang mukmin itu tidak berdoa kepada Rabb-nya."],
    ["sb-afalul-khamsah", "lan", [
      ["يَحْفَظُوا", "manshub", "Fi'il Mudhari' Manshub", 0, true, "يَحْفَظُونَ (Tsubutun Nun) → يَحْفَظُوا (Hadzfun Nun)"],
    ], "لَنْ masuk ke Fi’il Mudhari’", "Mereka tidak akan menjaga janji itu."],
    ["sb-afalul-khamsah", "lam", [
      ["يَحْفَظُوا", "majzum", "Fi'il Mudhari' Majzum", 0, true, "يَحْفَظُونَ (Tsubutun Nun) → يَحْفَظُوا (Hadzfun Nun)"],
    ], "لَمْ masuk ke Fi’il Mudhari’", "Mereka tidak menjaga janji itu."],
    ["sb-mamnu-maqshur", "fi", [
      ["مَسَاجِدَ", "majrur", "Isim Majrur", 0, true, "مَسَاجِدُ (Dhammah) → مَسَاجِدَ (Fathah (Pengganti Kasrah))"],
      ["وَاسِعَةٍ", "majrur", "Na'at (Tabi')", 1, true, "وَاسِعَةٌ (Dhammah) → وَاسِعَةٍ (Kasrah)"],
    ], "Perhatikan Asimetri Na'at pada Mamnu' minash Sharf!", "Di dalam masjid-masjid yang luas."],
  ])("%s with %s", (presetId, modifierId, words, headline, translation) => {
    const preset = presetById(presetId);
    const evaluation = applyAmilModifier(preset, modifierId);
    const modifier = amilModifiers.find((row) => row.id === modifierId)!;
    expect(evaluation.tokens.map((token) => token.token_id)).toEqual(
      [0, ...preset.baseTokens.map((token) => token.token_id)],
    );
    const rewritten = evaluation.tokens.slice(1, 1 + words.length);
    expect(rewritten.map((token) => [token.surface_text, token.irab.state, token.irab.role, token.irab.governor_id]))
      .toEqual(words.map(([form, state, role, governor]) => [form, state, role, governor]));
    expect(Object.values(evaluation.diffs).map((diff) => [diff.token_id, diff.changed, diff.changeNote]))
      .toEqual(words.map(([, , , , changed, note], index) => [index + 1, changed, note]));
    // Words the modifier does not reach are passed on as they are.
    expect(evaluation.tokens.slice(1 + words.length)).toEqual(preset.baseTokens.slice(words.length));
    for (const [index, token] of evaluation.tokens.slice(1 + words.length).entries()) {
      expect(token).toBe(preset.baseTokens[words.length + index]);
    }
    expect(evaluation.headline).toBe(headline);
    expect(evaluation.explanation).toBe(
      preset.kind === "jar_mamnu"
        ? "مَسَاجِدَ dijarkan dengan Fathah (karena Mamnu' minash Sharf), sedangkan sifatnya وَاسِعَةٍ dijarkan dengan Kasrah karena mengikuti status I'rab (Majrur), bukan mengikuti bentuk harakatnya."
        : modifier.effectSummary,
    );
    expect(evaluation.translation).toBe(translation);
    expect(evaluation.translation).not.toBe(preset.baseTranslation);
  });

  it("covers exactly the twenty pairs of a preset and a modifier that applies to it", () => {
    const pairs = sandboxPresets.flatMap((preset) =>
      amilModifiers.filter((modifier) => modifier.id !== "none" && modifier.compatibleKinds.includes(preset.kind))
        .map((modifier) => `${preset.id}/${modifier.id}`),
    );
    expect(pairs).toHaveLength(20);
    for (const pair of pairs) {
      const [presetId, modifierId] = pair.split("/");
      expect(presetById(presetId).modifiedTranslations).toHaveProperty(modifierId);
    }
  });

  it.each([
    ["sb-jamak-mudzakkar", "inna", "harf", "harf_amil", "ع-م-ل", "حَرْفٌ نَاسِخٌ", "إِنَّ (Taukid)", "'Amil Nasikh"],
    ["sb-jamak-muannats", "kana", "fiil", "fiil_madhi", "ع-م-ل", "فِعْلٌ نَاقِصٌ", "كَانَ (Madi Naqish)", "'Amil Nasikh"],
    ["sb-asmaul-khamsah", "zhanna", "fiil", "fiil_madhi", "ع-م-ل", "فِعْلٌ وَفَاعِلٌ", "ظَنَنْتُ (Zhanna)", "'Amil Nasikh"],
    ["sb-afalul-khamsah", "lan", "harf", "harf_amil", "ح-ر-ف", undefined, "لَنْ (Nashab Mudhari’)", "Harf Nashab"],
    ["sb-mudhari-mutal", "lam", "harf", "harf_amil", "ح-ر-ف", undefined, "لَمْ (Jazm Mudhari’)", "Harf Jazm"],
    ["sb-mamnu-maqshur", "fi", "harf", "harf_amil", "ح-ر-ف", undefined, "di dalam", "Harf Jar"],
  ])("inserts %s's governing word for %s as token 0", (presetId, modifierId, pos, type, root, wazan, gloss, role) => {
    const inserted = applyAmilModifier(presetById(presetId), modifierId).tokens[0];
    expect(inserted).toMatchObject({ token_id: 0, pos, morphology_type: type, root, gloss_id: gloss, inflectable: "mabni" });
    expect(inserted.wazan).toBe(wazan);
    expect(inserted.irab).toMatchObject({ state: "mabni", role, governor_id: null, sign: "Mabni (Tetap)", badges: [] });
    expect(inserted.irab.relation_label).toBe(amilModifiers.find((row) => row.id === modifierId)!.effectSummary);
  });
});

describe("applyAmilModifier when nothing applies", () => {
  it.each([
    ["a modifier for another kind", "sb-jamak-mudzakkar", "lan", "Modifier ini tidak berlaku untuk pola Jamak Mudzakkar Salim."],
    ["a preposition before a verb", "sb-afalul-khamsah", "fi", "Modifier ini tidak berlaku untuk pola Af'alul Khamsah."],
    ["the neutral modifier", "sb-mamnu-maqshur", "none", "Tanpa sisipan ‘amil baru; struktur berada pada hukum asalnya."],
    ["an id that names no modifier", "sb-mudhari-mutal", "kaana-ghaib", "Tanpa sisipan ‘amil baru; struktur berada pada hukum asalnya."],
    ["an inherited property name", "sb-mudhari-mutal", "constructor", "Tanpa sisipan ‘amil baru; struktur berada pada hukum asalnya."],
  ])("%s gives the base sentence", (_, presetId, modifierId, explanation) => {
    const preset = presetById(presetId);
    expect(applyAmilModifier(preset, modifierId)).toEqual({
      tokens: preset.baseTokens,
      diffs: {},
      headline: "Struktur Dasar (Tanpa Sisipan ‘Amil)",
      explanation,
      translation: preset.baseTranslation,
    });
  });
});

function deepFreeze<T>(value: T): T {
  if (value && typeof value === "object") {
    for (const inner of Object.values(value)) deepFreeze(inner);
    Object.freeze(value);
  }
  return value;
}

describe("the sandbox engine is pure", () => {
  it("leaves a frozen preset as it was and gives the same answer twice", () => {
    const preset: SandboxPreset = deepFreeze(structuredClone(presetById("sb-jamak-mudzakkar")));
    const before = structuredClone(preset);
    const first = applyAmilModifier(preset, "zhanna");
    expect(applyAmilModifier(preset, "zhanna")).toEqual(first);
    expect(preset).toEqual(before);
  });

  it("keeps a word's form when it has none for the new state, and drops a stored position", () => {
    const [verb] = presetById("sb-mudhari-mutal").baseTokens;
    const withPosition = { ...verb, forms: undefined, irab: { ...verb.irab, mahal_state: "marfu" as const, reason: "catatan" } };
    const inflected = inflectToken(withPosition, "majrur", "Isim Majrur", "اسم مجرور", 0, "Dijarkan");
    expect(inflected.surface_text).toBe("يَدْعُو");
    expect(inflected.irab.state).toBe("majrur");
    expect(inflected.irab.sign).toBe("Mabni / Mahalli");
    expect(inflected.irab).not.toHaveProperty("mahal_state");
    expect(inflected.irab.reason).not.toBe("catatan");
  });
});

describe("the presets", () => {
  it("name in each subtitle the words the sentence holds", () => {
    for (const preset of sandboxPresets) {
      const shown = preset.subtitle.split(" — ")[0];
      for (const word of shown.split(/ \/ | /)) {
        expect(preset.baseTokens.some((token) => token.surface_text.split(" ").includes(word))).toBe(true);
      }
    }
  });
});
