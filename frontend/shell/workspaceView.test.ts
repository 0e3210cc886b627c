import { grammarCorpus, type CorpusToken } from "../grammar/index";
import { makeCustomXrayEntry } from "../frame/makeCustomXrayEntry";
import { firstTokenId, selectedTokenOf } from "./tokenSelection";
import { deriveWorkspaceView, type WorkspaceViewInputs } from "./workspaceView";

const sentence = grammarCorpus[0];
const word = (token_id: number): CorpusToken => ({ ...sentence.tokens[0], token_id });
const entry = makeCustomXrayEntry("Latihan", "ذهب زيد", [word(1), word(2)], new Date(0));
const sandbox = {
  preset: { title: "Jamak Mudzakkar", subtitle: "Mubtada’ & Khabar", baseTranslation: "Orang-orang Muslim itu jujur." },
  evaluation: { tokens: [word(0), word(1), word(2)], diffs: { 1: "berubah" }, translation: "Sesungguhnya orang-orang Muslim itu jujur." },
};
const inputs = (change: Partial<WorkspaceViewInputs<unknown>>): WorkspaceViewInputs<unknown> => ({
  appMode: "xray",
  currentSentence: sentence,
  activeCustomEntry: null,
  drillRevealed: false,
  sandbox,
  ...change,
});
const sentenceView = {
  title: sentence.title,
  subtitle: `${sentence.level} · ${sentence.source_type} (${sentence.source_ref})`,
  translation: sentence.translation_id,
  tokens: sentence.tokens,
  tree: sentence.tree,
  editable: false,
  hideStateColors: false,
};

describe("deriveWorkspaceView", () => {
  it.each([
    ["sandbox shows the evaluation, never the custom entry", inputs({ appMode: "sandbox", activeCustomEntry: entry }), {
      title: "Simulasi ‘Amil: Jamak Mudzakkar",
      subtitle: "Mubtada’ & Khabar",
      translation: "Sesungguhnya orang-orang Muslim itu jujur.",
      tokens: sandbox.evaluation.tokens,
      diffs: sandbox.evaluation.diffs,
      editable: false,
      hideStateColors: false,
    }],
    ["xray with the user's own text", inputs({ activeCustomEntry: entry }), {
      title: "Bedah Mandiri: Latihan",
      subtitle: "Teks Arab kustom — klik tiap kata untuk menyempurnakan jabatan & hukum i’rab",
      tokens: entry.tokens,
      editable: true,
      hideStateColors: false,
    }],
    ["xray with a long own text still being analysed", inputs({ activeCustomEntry: { ...entry, tokens: [], analysing: true } }), {
      title: "Bedah Mandiri: Latihan",
      subtitle: "Teks panjang sedang dibedah kata demi kata… kata-katanya tampil sebentar lagi.",
      tokens: [],
      editable: true,
      hideStateColors: false,
    }],
    ["xray with an example sentence", inputs({}), sentenceView],
    ["drill hides the state colours", inputs({ appMode: "drill" }), { ...sentenceView, hideStateColors: true }],
    ["drill once revealed", inputs({ appMode: "drill", drillRevealed: true }), sentenceView],
  ])("%s", (_name, given, view) => {
    expect(deriveWorkspaceView(given)).toEqual(view);
  });
});

describe("token selection", () => {
  const words = [word(0), word(1), word(2)];
  it.each([
    ["the selected word", words, 2, 2],
    ["the first word when the id is not shown", words, 7, 0],
    ["none from an empty list", [], 1, undefined],
  ])("%s", (_name, tokens, id, expected) => {
    expect(selectedTokenOf(tokens, id)?.token_id).toBe(expected);
  });

  it.each([
    ["the first word's id", words, 0],
    ["1 for an empty list", [], 1],
  ])("first token id: %s", (_name, tokens, id) => {
    expect(firstTokenId(tokens)).toBe(id);
  });
});
