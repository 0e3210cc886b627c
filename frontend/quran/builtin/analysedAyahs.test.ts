import { morphologyTypes } from "../../grammar/morphologyTypes";
import { resolveIrabSign } from "../../grammar/resolveIrabSign";
import { stripHarakat } from "../../grammar/stripHarakat";
import type { CorpusToken } from "../../grammar/types";
import { resolveWazanPatternId } from "../wazanPatternRules";
import { analysedAyahs, builtinAyahsById } from "./index";

const allTokens = analysedAyahs.flatMap((ayah) => ayah.tokens.map((token) => ({ ayah, token })));
const countBy = (key: (token: CorpusToken) => string | undefined) => {
  const counts: Record<string, number> = {};
  for (const { token } of allTokens) {
    const value = key(token);
    if (value !== undefined) counts[value] = (counts[value] ?? 0) + 1;
  }
  return counts;
};
const writtenWords = (text: string) => text.split(" ").filter((word) => stripHarakat(word) !== "").length;

describe("the built-in analysed ayahs", () => {
  it("hold the seventeen ayahs in order with their token and written-word counts", () => {
    expect(analysedAyahs.map((ayah) => [ayah.id, ayah.tokens.length, writtenWords(ayah.arabicText)])).toEqual([
      ["q1-1", 5, 4],
      ["q1-2", 5, 4],
      ["q1-3", 2, 2],
      ["q1-4", 3, 3],
      ["q1-5", 5, 4],
      ["q1-6", 4, 3],
      ["q1-7", 9, 9],
      ["q112-1", 4, 4],
      ["q112-2", 2, 2],
      ["q112-3", 4, 4],
      ["q112-4", 5, 5],
      ["q103-1", 2, 1],
      ["q103-2", 4, 4],
      ["q103-3", 9, 9],
      ["q2-2", 7, 7],
      ["q3-92", 7, 7],
      ["q19-4", 9, 9],
    ]);
    expect(allTokens).toHaveLength(86);
    for (const ayah of analysedAyahs) {
      expect(ayah.id).toBe(`q${ayah.surahNumber}-${ayah.ayahNumber}`);
      expect(builtinAyahsById.get(ayah.id)).toBe(ayah);
      expect(ayah.surahArabic.startsWith("سُورَةُ ")).toBe(true);
      expect(ayah.tokens.map((token) => token.token_id)).toEqual(ayah.tokens.map((_, k) => k + 1));
    }
  });

  it("meet the totals of word classes, states, categories and governors", () => {
    expect(countBy((token) => token.pos)).toEqual({ ism: 48, harf: 20, fiil: 18 });
    expect(countBy((token) => token.irab.state)).toEqual({ mabni: 39, majrur: 20, marfu: 13, manshub: 11, majzum: 3 });
    expect(countBy((token) => token.morphology_type)).toEqual({
      mufrad: 34,
      harf_amil: 17,
      fiil_madhi: 8,
      fiil_mudhari_shahih: 5,
      mabni_dhamir: 4,
      jamak_mudzakkar_salim: 3,
      harf_ghairu_amil: 3,
      mabni_maushul: 3,
      afalul_khamsah: 3,
      fiil_amr: 2,
      jamak_muannats_salim: 1,
      mabni_isyarah: 1,
      isim_maqshur: 1,
      mudhaf_ya_mutakallim: 1,
    });
    expect(countBy((token) => (token.irab.governor_id === null ? "free" : "governed"))).toEqual({ governed: 52, free: 34 });
    // Beside the 15 indeclinable words in a position, eight fused words whose attached part holds one.
    expect(countBy((token) => token.irab.mahal_state)).toEqual({ marfu: 12, manshub: 6, majrur: 5 });
  });

  it("store their own reason, source and sign only where the resolved sign would not do", () => {
    const overridden = (field: "reason" | "matan_ref" | "sign") =>
      allTokens
        .filter(({ token }) => token.irab[field] !== resolveIrabSign(token.morphology_type, token.irab.state, token.irab.mahal_state)[field])
        .map(({ ayah, token }) => `${ayah.id}:${token.token_id}`);
    // A fused word whose part holds a place says in its sign and its reason which part holds which.
    const fusedWithPlace = [
      "q1-7:3", "q1-7:4", "q1-7:7", "q112-4:3", "q103-3:3", "q103-3:4", "q103-3:6", "q103-3:8",
      "q2-2:5", "q3-92:6", "q19-4:3", "q19-4:6",
    ];
    const others = (ids: string[]) => ids.filter((id) => !fusedWithPlace.includes(id));
    expect(overridden("reason").filter((id) => fusedWithPlace.includes(id))).toEqual(fusedWithPlace);
    expect(overridden("sign").filter((id) => fusedWithPlace.includes(id))).toEqual(fusedWithPlace);
    expect(others(overridden("reason"))).toEqual(["q1-2:5", "q1-6:1", "q2-2:4"]);
    expect(overridden("matan_ref")).toEqual(["q1-2:5", "q1-5:1", "q1-6:1", "q1-7:2", "q2-2:1"]);
    expect(others(overridden("sign"))).toEqual(["q2-2:4"]);
  });

  it("call a mabni word mahalli only where it stands in a position, and la mahalla where it has none", () => {
    const mabni = allTokens.filter(({ token }) => token.irab.state === "mabni");
    for (const { ayah, token } of mabni) {
      expect(token.irab.sign_type, `${ayah.id}:${token.token_id}`).toBe(token.irab.mahal_state ? "mahalli" : "la_mahalla");
    }
    expect(mabni.filter(({ token }) => token.irab.sign_type === "la_mahalla")).toHaveLength(16);
  });

  it("keep every word consistent with its category, state and ayah", () => {
    for (const { ayah, token } of allTokens) {
      const where = `${ayah.id}:${token.token_id}`;
      expect(token.pos, where).toBe(morphologyTypes[token.morphology_type].pos);
      expect(token.inflectable === "mabni", where).toBe(token.irab.state === "mabni");
      expect(token.unvocalized, where).toBe(stripHarakat(token.surface_text));
      if (token.irab.mahal_state) expect(token.irab.state, where).toBe("mabni");
      // No stored state falls through to the fallback sign of a category without that state.
      expect(token.irab.sign_ar, where).not.toBe("في محل إعراب");
    }
  });

  it("give every part of a word a real root: three or four letters, or the marks of a particle, a pronoun or none", () => {
    // A pronoun has no root letters; its letters (هُمْ → "ه-م") are not a root.
    const rootPart = /^(?:—|[\u0621-\u064A](?:-[\u0621-\u064A]){2,3})$/u;
    for (const { ayah, token } of allTokens) {
      for (const part of token.root.split(" + ")) expect(part, `${ayah.id}:${token.token_id}`).toMatch(rootPart);
    }
  });

  it("link governors only to other words of the same ayah, without loops, leaving a head free", () => {
    for (const ayah of analysedAyahs) {
      const byId = new Map(ayah.tokens.map((token) => [token.token_id, token]));
      expect(ayah.tokens.some((token) => token.irab.governor_id === null), ayah.id).toBe(true);
      for (const token of ayah.tokens) {
        const seen = new Set<number>();
        for (let at: CorpusToken | undefined = token; at && at.irab.governor_id !== null; at = byId.get(at.irab.governor_id)) {
          expect(seen.has(at.token_id), `${ayah.id}:${token.token_id}`).toBe(false);
          seen.add(at.token_id);
          expect(byId.has(at.irab.governor_id), `${ayah.id}:${at.token_id}`).toBe(true);
        }
      }
    }
  });

  it("draw two to four tags each from the forty-two rule tags, using all of them", () => {
    for (const ayah of analysedAyahs) expect(ayah.hukumTags.length, ayah.id).toBeGreaterThanOrEqual(2);
    for (const ayah of analysedAyahs) expect(ayah.hukumTags.length, ayah.id).toBeLessThanOrEqual(4);
    expect(new Set(analysedAyahs.flatMap((ayah) => ayah.hukumTags))).toEqual(
      new Set([
        "Basmalah", "Jar-Majrur", "Idhafah", "Na'at", "Mubtada'-Khabar", "Mulhaq Jamak Mudzakkar", "Mubalaghah",
        "Idhafah Bertingkat", "Qashr", "Iltifat", "Mahalli", "Taqdim Maf'ul", "Fi'il Amr Naqish", "2 Maf'ul Bih", "Badal",
        "Isim Maushul", "Shilah Maushul", "Jamak Mudzakkar Salim", "Ajwaf Amr", "Dhamir Sya'n", "Ma'rifah", "Jazm Mudhari",
        "Sharaf Mitsal", "Majhul", "Nawasikh", "Jazm Ajwaf", "Taqdim Khabar Kana", "Wawu Qasam", "Huruf Jar",
        "Lam Muzahlaqah", "Khabar Inkari", "Istitsna'", "Jamak Mu'annats Salim", "Mazid +2 Huruf", "Isim Isyarah",
        "La Nafiyah lil Jinsi", "Taqdiri", "Af'alul Khamsah", "Nashab Mudhari", "Munada", "Isti'arah", "Tamyiz",
      ]),
    );
  });

  it("link exactly three words to a morphology pattern, all in 19:4", () => {
    const links = allTokens
      .map(({ ayah, token }) => [`${ayah.id}:${token.token_id}`, resolveWazanPatternId(token.wazan)])
      .filter(([, pattern]) => pattern !== null);
    expect(links).toEqual([
      ["q19-4:1", "tm-1"],
      ["q19-4:4", "tm-1"],
      ["q19-4:7", "mz-iftaala"],
    ]);
  });
});
