// The surah thread's own side: builds the part it is handed and answers it.
import { parentPort } from "node:worker_threads";
import { buildSurahPart, wordTextIn } from "./build/surahDocuments";
import type { SurahPartReply, SurahPartWork } from "./surahPartThread";

parentPort!.once("message", ({ ayahs, quranJson, treebank, diptotes, outsideWords }: SurahPartWork) => {
  let reply: SurahPartReply;
  try {
    const ownText = wordTextIn(ayahs);
    const wordText = (location: string) => ownText(location) ?? outsideWords.get(location);
    reply = { part: buildSurahPart({ ayahs, quranJson, treebank, diptotes, wordText }) };
  } catch (error) {
    reply = { failure: error instanceof Error ? error.message : String(error) };
  }
  parentPort!.postMessage(reply);
  parentPort!.close();
});
