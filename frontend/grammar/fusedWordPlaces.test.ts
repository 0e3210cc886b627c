import { analysedAyahs } from "../quran/builtin/index";
import { grammarCorpus } from "./grammarCorpus";
import { partInPlace } from "./partInPlace";
import type { CorpusToken } from "./types";

const builtinWords = [
  ...grammarCorpus.flatMap((sentence) => sentence.tokens.map((token) => [`${sentence.id} #${token.token_id}`, token] as const)),
  ...analysedAyahs.flatMap((ayah) => ayah.tokens.map((token) => [`${ayah.id} #${token.token_id}`, token] as const)),
];

// Quranic marks that are no vowel (the small round zero over a silent alif, small letters, pause signs).
const quranicMarks = /[\u06D6-\u06ED]/gu;

/**
 * Why part of a word written as one holds a case position, read from its data: a pronoun
 * fused to a particle, a verb or a noun (its root joins "ض-م-ر"), a relative مَا fused
 * to a preposition, or the subject pronoun written on a past verb.
 */
function partWithPlace(token: CorpusToken): string | undefined {
  const parts = token.root.split(" + ");
  if (parts.length > 1 && parts.slice(1).includes("ض-م-ر")) return "an attached pronoun";
  if (/\+ مَا$/u.test(token.wazan ?? "")) return "a fused relative مَا";
  if (token.morphology_type === "fiil_madhi") {
    const written = token.surface_text.replace(quranicMarks, "");
    if (/(ُوا|َوْا)$/u.test(written)) return "the plural wawu";
    if (/ْ(تَ|تُ|تِ|تُمْ|تُنَّ|نَا)$/u.test(written)) return "an attached ta' or na";
  }
  return undefined;
}

const fusedWithPlace = builtinWords.filter(([, token]) => partWithPlace(token) !== undefined);

describe("built-in words fused of parts", () => {
  it("finds the fused words whose part holds a place, in the corpus and the ayahs", () => {
    const found = fusedWithPlace.map(([where]) => where);
    for (const where of ["qur-afalul-khamsah #6", "qur-wasalil-qaryah #5", "q1-7 #3", "q1-7 #4", "q112-4 #3", "q103-3 #3", "q19-4 #6"]) {
      expect(found).toContain(where);
    }
    // A particle fused to the restraining مَا, or a conjunction to a particle, has no part with a place.
    expect(found).not.toContain("hadis-innamal-amalu #1");
    expect(found).not.toContain("q112-3 #3");
  });

  // The corpus's فِيهِ of 2:2 is the example of a particle with a position: it keeps the resolved
  // sign and reason, which name the position of the whole jar-majrur.
  const resolvedExample = "qur-dzalika-kitabu #5";

  it.each(fusedWithPlace)("%s is mahalli and names the part in its place", (where, token) => {
    expect(token.irab.sign_type).toBe("mahalli");
    expect(token.irab.mahal_state).toBeDefined();
    expect(token.irab.badges).toContain("mahalli");
    if (where === resolvedExample) return;
    expect(token.irab.sign).toMatch(/fi mahalli (raf'|nashb|jarr)$/u);
    expect(token.irab.reason).toMatch(/fi mahalli (raf'|nashb|jarr)/u);
  });

  it("never calls a word la mahalla lahu while it carries the badge of a position", () => {
    const contradicted = builtinWords.filter(
      ([, token]) => token.irab.sign_type === "la_mahalla" && (token.irab.badges.includes("mahalli") || token.irab.mahal_state),
    );
    expect(contradicted.map(([where]) => where)).toEqual([]);
  });
});

describe("partInPlace", () => {
  it.each([
    ["هِمْ", "هم", "majrur", undefined, "majrur", "Mabni (Tetap); هِمْ fi mahalli jarr", "هم في محل جر"],
    ["نَا", "نا", "marfu", undefined, "marfu", "Mabni (Tetap); نَا fi mahalli raf'", "نا في محل رفع"],
    // The jar-majrur as a whole is the khabar; its pronoun is still majrur.
    ["هِ", "الهاء", "majrur", "marfu", "marfu", "Mabni (Tetap); هِ fi mahalli jarr", "الهاء في محل جر"],
    ["Ya' mutakallim", "ياء المتكلم", "manshub", undefined, "manshub", "Mabni (Tetap); Ya' mutakallim fi mahalli nashb", "ياء المتكلم في محل نصب"],
  ] as const)("%s in %s", (part, partAr, place, wholePlace, mahal_state, sign, sign_ar) => {
    expect(partInPlace(part, partAr, place, wholePlace)).toEqual({ mahal_state, sign_type: "mahalli", sign, sign_ar });
  });
});
