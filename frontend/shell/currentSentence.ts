import type { CorpusSentence } from "../grammar/index";

/** An opened ayah wins; else the selected example sentence; else the first one. */
export function currentSentenceOf(
  ayahSentence: CorpusSentence | null,
  selectedCorpusId: string,
  corpus: readonly CorpusSentence[],
): CorpusSentence {
  return ayahSentence ?? corpus.find((sentence) => sentence.id === selectedCorpusId) ?? corpus[0];
}
