import { analyseBareText } from "./analyseBareText";
import { analyseIfShort, analyseInSlices } from "./analyseInSlices";

// Word lists that exercise what reaches across a cut: governing words, a lexicon word after one,
// punctuation standing alone, and words split apart by punctuation inside a piece.
const vocabulary = ["إن", "في", "لم", "كان", "هو", "الطالبين", "مجتهدون", "يكتب", "الدرس", "يدع", "(", ".", "«الكتاب»", "زيتون.بنون", "فِي", "الفتى"];

function sampleText(words: number, seed: number): string {
  let state = seed;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648);
  return Array.from({ length: words }, () => vocabulary[next() % vocabulary.length]).join(next() % 5 === 0 ? "  " : " ");
}

const noPause = () => Promise.resolve();

describe("analyseInSlices", () => {
  it.each([
    [40, 1, 7],
    [500, 2, 13],
    [2000, 3, 300],
    [333, 4, 1],
  ])("gives the whole analysis's words for %i words (seed %i) in slices of %i", async (words, seed, slice) => {
    const text = sampleText(words, seed);
    expect(await analyseInSlices(text, noPause, slice)).toEqual(analyseBareText(text));
  });

  it("yields between slices", async () => {
    let pauses = 0;
    await analyseInSlices(sampleText(100, 5), async () => void (pauses += 1), 10);
    expect(pauses).toBeGreaterThanOrEqual(10);
  });

  it("answers a short text at once and leaves a long one to the slices", () => {
    expect(analyseIfShort("في البيت", 5)).toEqual(analyseBareText("في البيت"));
    expect(analyseIfShort(sampleText(6, 6), 5)).toBeUndefined();
  });
});
