import { makeCorpusToken } from "./makeCorpusToken";
import { resolveIrabSign } from "./resolveIrabSign";
import type { StoredAnalysis } from "./types";

const relation = {
  role: "Khabar Inna",
  role_ar: "خبر إنّ",
  governor_id: 1,
  relation_label: "Dirafa'kan oleh إِنَّ",
} as const;

function khabar(stored: Partial<StoredAnalysis>) {
  return makeCorpusToken(3, "صَادِقُونَ", "ص-د-ق", "فَاعِلُونَ", "orang-orang yang jujur", "ism", "jamak_mudzakkar_salim", "murab", {
    state: "marfu",
    ...relation,
    ...stored,
  });
}

const table = resolveIrabSign("jamak_mudzakkar_salim", "marfu");

describe("makeCorpusToken", () => {
  it("keeps the given word fields, strips the marks for the bare form, and resolves the sign", () => {
    const token = khabar({});
    expect(token).toEqual({
      token_id: 3,
      surface_text: "صَادِقُونَ",
      unvocalized: "صادقون",
      root: "ص-د-ق",
      wazan: "فَاعِلُونَ",
      gloss_id: "orang-orang yang jujur",
      pos: "ism",
      morphology_type: "jamak_mudzakkar_salim",
      inflectable: "murab",
      irab: { ...table, state: "marfu", ...relation },
    });
    expect(token.irab).not.toBe(table);
  });

  it.each<[string, Partial<StoredAnalysis>, object]>([
    ["a stored reason replaces the table's alone", { reason: "Alasan sendiri." }, {
      reason: "Alasan sendiri.",
      matan_ref: table.matan_ref,
      matan_quote: table.matan_quote,
    }],
    ["a stored reference without a quote keeps the table's quote", { matan_ref: "Alfiyah Bait 35–36" }, {
      matan_ref: "Alfiyah Bait 35–36",
      matan_quote: table.matan_quote,
    }],
    ["a stored sign travels with the resolved sign type", { sign: "Wawu (Mulhaq)" }, {
      sign: "Wawu (Mulhaq)",
      sign_type: "fariyyah",
      sign_ar: "الواو",
    }],
    ["a stored empty badge list wins over the table's badges", { badges: [] }, { badges: [] }],
    ["a stored badge list replaces the table's", { badges: ["taqdiri"] }, { badges: ["taqdiri"] }],
    ["a stored null badge list counts as absent", { badges: null }, { badges: ["fariyyah"] }],
    ["absent badges take the table's", {}, { badges: ["fariyyah"] }],
    ["a stored null governor stays null", { governor_id: null }, { governor_id: null }],
    ["a field written as undefined leaves the resolved one", { reason: undefined }, { reason: table.reason }],
  ])("%s", (_, stored, expected) => {
    expect(khabar(stored).irab).toMatchObject(expected);
  });

  it("resolves an indeclinable word with its position and keeps the position", () => {
    const token = makeCorpusToken(2, "كَ", "ض-م-ر", "ضَمِيرٌ مُتَّصِلٌ", "-mu", "ism", "mabni_dhamir", "mabni", {
      state: "mabni",
      mahal_state: "majrur",
      role: "Mudhaf Ilaih",
      role_ar: "مضاف إليه",
      governor_id: 1,
      relation_label: "Dijarkan oleh idhafah",
    });
    expect(token.irab).toMatchObject({
      sign: "Mabni (Tetap)",
      state: "mabni",
      mahal_state: "majrur",
      reason: "Kalimat berhukum mabni sehingga akhirnya tetap, dan menempati posisi Jar (Majrur).",
      badges: ["mahalli"],
    });
  });
});
