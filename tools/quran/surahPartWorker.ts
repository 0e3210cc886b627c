// The surah thread's own side: builds the part it is handed and answers its files encoded.
import { parentPort } from "node:worker_threads";
import { decodeCorpusPart } from "./corpusParts";
import { auditData } from "./build/dataAudit";
import { encodeDataDocument } from "./build/dataFiles";
import { reviseMoods } from "./build/moodReadings";
import { quranWordFacts } from "./build/quranAnalysis";
import { buildSurahPart, surahCounts, wordTextIn } from "./build/surahDocuments";
import { surahRelationInput } from "./build/surahRelations";
import { diptoteEvidence, diptoteLexicon } from "./build/wordCategory";
import type { BuiltPart, FromSurahThread, ToSurahThread } from "./surahPartThread";

const port = parentPort!;
const reply = (message: FromSurahThread, transfer: ArrayBuffer[] = []) => port.postMessage(message, transfer);

const inbox: ToSurahThread[] = [];
let wake: (() => void) | undefined;
port.on("message", (message: ToSurahThread) => {
  inbox.push(message);
  wake?.();
});
async function nextMessage(): Promise<ToSurahThread> {
  while (inbox.length === 0) await new Promise<void>((resolve) => (wake = resolve));
  return inbox.shift()!;
}

// A buffer of its own, whole: a small one may share Node's pool with others and cannot move alone.
const ownBytes = (bytes: Uint8Array) => (bytes.byteOffset === 0 && bytes.byteLength === bytes.buffer.byteLength ? bytes : new Uint8Array(bytes));

async function buildPart(): Promise<void> {
  const work = await nextMessage();
  if (work.kind !== "work") throw new Error("the surah thread was handed no work");
  const corpus = decodeCorpusPart(work.part);
  const ayahs = reviseMoods(corpus.ayahs);
  const facts = quranWordFacts(ayahs);
  const evidence = diptoteEvidence(facts.flat());
  reply({ kind: "evidence", evidence });
  const other = await nextMessage();
  if (other.kind !== "evidence") throw new Error("the surah thread was handed no diptote evidence");
  // The other part comes first in the text, and its evidence first in the lexicon.
  const diptotes = diptoteLexicon([other.evidence, evidence]);
  const ownText = wordTextIn(ayahs);
  const wordText = (location: string) => ownText(location) ?? corpus.outsideWords.get(location);
  const { surahs, search, analysis } = buildSurahPart({ ayahs, quranJson: work.quranJson, treebank: corpus.treebank, diptotes, facts, wordText });
  const part: BuiltPart = {
    files: surahs.map((file) => ({ surahNumber: file.surahNumber, bytes: ownBytes(encodeDataDocument(file)) })),
    counts: surahCounts(surahs),
    relationInputs: surahs.map(surahRelationInput),
    search,
    analysis,
    audit: auditData(surahs.flatMap((file) => file.ayahs), corpus.ayahs, analysis.glossAudit),
  };
  reply({ kind: "built", part }, part.files.map((file) => file.bytes.buffer as ArrayBuffer));
}

buildPart()
  .catch((error: unknown) => reply({ kind: "failure", message: error instanceof Error ? error.message : String(error) }))
  .finally(() => port.close());
