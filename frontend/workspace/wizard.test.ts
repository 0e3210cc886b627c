import {
  grammarCorpus,
  morphologyOptionsFor,
  syntacticRoles,
  type CorpusToken,
  type SyntacticRole,
} from "../grammar/index";
import { analysedAyahs } from "../quran/builtin/index";
import { checkWizardAnswer, type WizardAnswer } from "./checkWizardAnswer";
import { normalizeSignName } from "./normalizeSignName";
import { signOptionsForState, wizardSignOptions } from "./signOptions";
import { stateFixedByRole } from "./wizardRoleState";

const sentence = (id: string) => grammarCorpus.find((candidate) => candidate.id === id)!;
const word = (id: string, tokenId: number) => sentence(id).tokens[tokenId - 1];
const role = (id: string) => syntacticRoles.find((candidate) => candidate.id === id)!;

describe("normalizeSignName", () => {
  it.each([
    ["Kasrah (Pengganti Fathah)", "kasrah"],
    ["Kasrah", "kasrah"],
    ["Ya' (Kasrah sebelumnya)", "ya'"],
    ["Mabni / Mahalli", "mabnimahalli"],
    ["Fathah Zhahirah", "fathahzhahirah"],
    ["Hadzf Harf 'Illah", "hadzfharf'illah"],
    ["Ya’ (typographic) — الياء 2", "ya"],
    ["Sukun (dikasrahkan krn iltiqa'us sakinain)", "sukun"],
    ["(a (b) c)", "c"],
    ["Fathah (tanpa tutup", "fathahtanpatutup"],
    ["", ""],
  ])("%s → %s", (text, key) => {
    expect(normalizeSignName(text)).toBe(key);
  });
});

describe("signOptionsForState", () => {
  it("offers 19 signs across the five states and none for any other", () => {
    const counts = ["marfu", "manshub", "majrur", "majzum", "mabni"].map((state) => signOptionsForState(state).length);
    expect(counts).toEqual([5, 6, 4, 3, 1]);
    expect(signOptionsForState("constructor")).toEqual([]);
    expect(signOptionsForState("")).toEqual([]);
  });
});

const answer = (pos: string, state: string, morphology: string, selectedSign: string): WizardAnswer => ({
  pos,
  state,
  morphology,
  selectedSign,
});

describe("checkWizardAnswer", () => {
  it.each<[string, CorpusToken, WizardAnswer, [boolean, boolean, boolean, boolean]]>([
    ["the sign's letter without its qualifier", word("aj-muslimun-sadiqun", 2), answer("ism", "manshub", "jamak_mudzakkar_salim", "Ya'"), [true, true, true, true]],
    ["a verb's answers for a noun", word("aj-muslimun-sadiqun", 2), answer("fiil", "manshub", "fiil_mudhari_shahih", "Fathah"), [false, true, false, false]],
    ["any presumed sign for a presumed sign", word("mut-taqdiri-qadhi-fata", 2), answer("ism", "marfu", "isim_manqush", "Dhammah Muqaddarah"), [true, true, true, true]],
    ["the mabni option for a particle", word("aj-muslimun-sadiqun", 1), answer("harf", "mabni", "harf_amil", "Mabni (Tetap)"), [true, true, true, true]],
    ["the mabni option for a stored la-jinsi noun", word("qur-dzalika-kitabu", 4), answer("ism", "manshub", "mufrad", "Mabni (Tetap)"), [true, true, true, true]],
    ["the state of a pronoun's position", word("qur-iyyaka-nabudu", 1), answer("ism", "manshub", "mabni_dhamir", "Mabni (Tetap)"), [true, true, true, true]],
    ["the state of a demonstrative's position", word("qur-dzalika-kitabu", 1), answer("ism", "marfu", "mabni_isyarah", "Mabni (Tetap)"), [true, true, true, true]],
    ["the state of a relative's position", word("aj-kalam-fail-dasar", 3), answer("ism", "manshub", "mabni_maushul", "Mabni (Tetap)"), [true, true, true, true]],
    ["another position for a pronoun", word("qur-iyyaka-nabudu", 1), answer("ism", "marfu", "mabni_dhamir", "Mabni (Tetap)"), [true, false, true, true]],
    ["a visible sign for a pronoun", word("qur-iyyaka-nabudu", 1), answer("ism", "manshub", "mabni_dhamir", "Fathah"), [true, true, true, false]],
    ["the sukun of a jussive verb whose end took a kasrah", word("turats-qullataini", 6), answer("fiil", "majzum", "fiil_mudhari_shahih", "Sukun"), [true, true, true, true]],
  ])("%s", (_, token, given, [posOk, stateOk, morphologyOk, signOk]) => {
    const verdict = checkWizardAnswer(token, given);
    expect(verdict.stepFeedback).toEqual({ posOk, stateOk, morphologyOk, signOk });
    expect(verdict.isCorrect).toBe(posOk && stateOk && morphologyOk && signOk);
  });

  it("accepts the option \"Fathah\" for a manqush noun in nashab, whose sign is \"Fathah Zhahirah\"", () => {
    const qadhiya: CorpusToken = {
      ...word("mut-taqdiri-qadhi-fata", 2),
      surface_text: "الْقَاضِيَ",
      irab: { ...word("mut-taqdiri-qadhi-fata", 2).irab, state: "manshub", sign: "Fathah Zhahirah" },
    };
    expect(checkWizardAnswer(qadhiya, answer("ism", "manshub", "isim_manqush", "Fathah")).isCorrect).toBe(true);
    expect(checkWizardAnswer(qadhiya, answer("ism", "manshub", "isim_manqush", "Kasrah (Pengganti Fathah)")).isCorrect).toBe(false);
  });

  it("accepts either true category of a word that has two, and names both", () => {
    const sukara = word("alf-la-taqrabu", 6);
    const answer = (morphology: string): WizardAnswer => ({ pos: "ism", state: "marfu", morphology, selectedSign: "Dhammah Muqaddarah" });
    expect(checkWizardAnswer(sukara, answer("isim_maqshur")).isCorrect).toBe(true);
    const asDiptote = checkWizardAnswer(sukara, answer("mamnu_minash_sharf"));
    expect(asDiptote.isCorrect).toBe(true);
    expect(asDiptote.guidance).toBe(
      "Tepat sekali! سُكَارَىٰ adalah Isim Maqshur sekaligus Mamnu' minash Sharf berstatus MARFU (Khabar) dengan tanda Dhammah Muqaddarah.",
    );
    const wrong = checkWizardAnswer(sukara, answer("jamak_taksir"));
    expect(wrong.stepFeedback.morphologyOk).toBe(false);
    expect(wrong.guidance).toBe(
      "Langkah 3 (Bentuk Kata): perhatikan strukturnya — ini termasuk Isim Maqshur sekaligus Mamnu' minash Sharf.",
    );
    // A word marked diptote by its own category has one: the mark adds no second.
    const masajida = word("mut-mamnu-masajida", 4);
    expect(masajida.morphology_type).toBe("mamnu_minash_sharf");
    expect(checkWizardAnswer(masajida, { ...answer("jamak_taksir"), state: masajida.irab.state }).stepFeedback.morphologyOk).toBe(false);
  });

  it("praises a right answer with the word, its category, state, role and sign", () => {
    expect(checkWizardAnswer(word("aj-muslimun-sadiqun", 2), answer("ism", "manshub", "jamak_mudzakkar_salim", "Ya'")).guidance)
      .toBe("Tepat sekali! الْمُسْلِمِينَ adalah Jamak Mudzakkar Salim berstatus MANSHUB (Ism Inna) dengan tanda Ya' (Kasrah sebelumnya).");
  });

  it("guides every wrong step in order, with the position of an indeclinable word and a freshly resolved reason", () => {
    expect(checkWizardAnswer(word("aj-muslimun-sadiqun", 2), answer("fiil", "manshub", "fiil_mudhari_shahih", "Fathah")).guidance).toBe(
      'Langkah 1 (Jenis Kata): kata "الْمُسْلِمِينَ" tergolong ISM, bukan FIIL. ' +
        "Langkah 3 (Bentuk Kata): perhatikan strukturnya — ini termasuk Jamak Mudzakkar Salim. " +
        "Langkah 4 (Tanda I'rab): untuk kombinasi ini, tanda yang tepat adalah Ya' (Kasrah sebelumnya) — Jamak mudzakkar salim dinashabkan dengan huruf Ya' sebagai pengganti Fathah.",
    );
    expect(checkWizardAnswer(word("qur-dzalika-kitabu", 1), answer("ism", "majrur", "mabni_isyarah", "Kasrah")).guidance).toBe(
      'Langkah 2 (Kedudukan/Status): perannya di kalimat ini adalah "Mubtada\'", sehingga status i\'rab-nya MABNI (fi mahalli marfu). ' +
        "Langkah 4 (Tanda I'rab): untuk kombinasi ini, tanda yang tepat adalah Mabni (Tetap) — Kalimat berhukum mabni sehingga akhirnya tetap, dan menempati posisi Rafa' (Marfu').",
    );
  });
});

describe("the state a position fixes", () => {
  it.each<[string, SyntacticRole, CorpusToken, readonly CorpusToken[], string | undefined]>([
    ["a na'at of a majrur noun", role("naat"), word("mut-mamnu-masajida", 5), sentence("mut-mamnu-masajida").tokens, "majrur"],
    ["a na'at of a marfu' noun", role("naat"), word("aj-naibul-fail-tawabi", 3), sentence("aj-naibul-fail-tawabi").tokens, "marfu"],
    ["a badal of an indeclinable demonstrative, by its position", role("naat"), word("qur-dzalika-kitabu", 2), sentence("qur-dzalika-kitabu").tokens, "marfu"],
    ["a follower whose governor is not in the sentence", role("naat"), word("mut-mamnu-masajida", 5), [], undefined],
    ["a follower of a particle without a position", role("naat"), word("mut-mamnu-masajida", 4), sentence("mut-mamnu-masajida").tokens, undefined],
    ["any other role", role("mudhaf_ilaih"), word("mut-mamnu-masajida", 5), sentence("mut-mamnu-masajida").tokens, "majrur"],
    ["a role fixing nashab", role("maful_bih"), word("aj-naibul-fail-tawabi", 3), sentence("aj-naibul-fail-tawabi").tokens, "manshub"],
  ])("%s", (_, chosen, token, tokens, state) => {
    expect(stateFixedByRole(chosen, token, tokens)).toBe(state);
  });
});

describe("the drill over the whole corpus", () => {
  // Every path the wizard offers: word class, position (with the state it fixes), form and sign.
  function hasRightAnswer(token: CorpusToken, tokens: readonly CorpusToken[]): boolean {
    return ["ism", "fiil", "harf"].some((pos) =>
      syntacticRoles
        .filter((candidate) => candidate.pos === pos)
        .some((chosen) => {
          const state = stateFixedByRole(chosen, token, tokens);
          if (state === undefined) return false;
          return morphologyOptionsFor(pos).some(({ value }) =>
            wizardSignOptions(pos, state).some(({ sign }) => checkWizardAnswer(token, answer(pos, state, value, sign)).isCorrect),
          );
        }),
    );
  }

  it.each(grammarCorpus.flatMap((item) => item.tokens.map((token) => [item.id, token.token_id, token.surface_text, item.tokens] as const)))(
    "%s word %i (%s) can be answered right",
    (_, tokenId, __, tokens) => {
      expect(hasRightAnswer(tokens[tokenId - 1], tokens)).toBe(true);
    },
  );

  // An ayah opened in X-ray is drilled word by word like a corpus sentence.
  it.each(analysedAyahs.flatMap((ayah) => ayah.tokens.map((token) => [ayah.id, token.token_id, token.surface_text, ayah.tokens] as const)))(
    "%s word %i (%s) can be answered right",
    (_, tokenId, __, tokens) => {
      expect(hasRightAnswer(tokens[tokenId - 1], tokens)).toBe(true);
    },
  );

  it("lets the follower's own position give the right state to a na'at of a majrur noun", () => {
    const tokens = sentence("mut-mamnu-masajida").tokens;
    const naat = tokens[4];
    const state = stateFixedByRole(role("naat"), naat, tokens);
    expect(state).toBe("majrur");
    expect(checkWizardAnswer(naat, answer("ism", state!, "mufrad", "Kasrah")).isCorrect).toBe(true);
  });
});
