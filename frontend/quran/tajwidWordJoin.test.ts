import { analyseTajwid } from "../tajwid/index";
import { builtinAyahsById } from "./builtin/index";
import { joinTajwidToTokens } from "./tajwidWordJoin";
import { word } from "./testFixtures";
import type { AnalysedAyah } from "./types";

const ruleNamesByToken = (text: string, tokens: AnalysedAyah["tokens"]) => {
  const join = joinTajwidToTokens(text, tokens, analyseTajwid(text));
  return tokens.map((token) => (join.matchesByToken.get(token.token_id) ?? []).map((match) => match.ruleName));
};

describe("joining tajwid rules to the words of an ayah", () => {
  it("joins by number where every written word is one token", () => {
    const text = "لَمْ يَلِدْ وَلَمْ يُولَدْ";
    const tokens = text.split(" ").map((surface, k) => word(k + 1, { text: surface }));
    expect(ruleNamesByToken(text, tokens)).toEqual([
      ["Idzhar Syafawi"],
      ["Qalqalah Kubra"],
      ["Idzhar Syafawi"],
      ["Mad Thabi’i (Mad Ashli)", "Qalqalah Kubra"],
    ]);
  });

  it("gives a word written with a space (37:130) the rules of both its parts", () => {
    const tokens = [word(1, { text: "سَلَٰمٌ" }), word(2, { text: "عَلَىٰٓ" }), word(3, { text: "إِلْ يَاسِينَ" })];
    const byToken = ruleNamesByToken("سَلَٰمٌ عَلَىٰٓ إِلْ يَاسِينَ", tokens);
    expect(byToken[2]).toEqual(["Mad Thabi’i (Mad Ashli)", "Mad ‘Aridh Lissukun (Akhir Ayat)"]);
    expect(byToken.every((rules) => rules.length > 0)).toBe(true);
  });

  it("gives a particle split off its word none of the next word's rules", () => {
    const basmalah = builtinAyahsById.get("q1-1")!;
    const byToken = ruleNamesByToken(basmalah.arabicText, basmalah.tokens);
    expect(byToken[1]).toEqual([]);
    expect(byToken[2]).toEqual(["Lam Jalalah Tarqiq (Tipis)"]);
    expect(byToken[4]).toEqual(["Alif Lam Syamsiyyah (Idgham Syamsi)", "Mad ‘Aridh Lissukun (Akhir Ayat)"]);

    const hamdalah = builtinAyahsById.get("q1-2")!;
    const hamdalahRules = ruleNamesByToken(hamdalah.arabicText, hamdalah.tokens);
    expect(hamdalahRules[1]).toEqual([]);
    expect(hamdalahRules[2]).toEqual(["Lam Jalalah Tarqiq (Tipis)"]);
    expect(hamdalahRules[3]).toEqual([]);
    expect(hamdalahRules[4]).toHaveLength(3);
  });
});
