// A second thread that builds a stretch of surahs while the build's own thread builds the rest.
// It starts at once, so loading its modules overlaps the reading of the corpus; its work comes
// as one message and its part goes back as another.
import { Worker } from "node:worker_threads";
import type { QuranWordAyah } from "./quranWords";
import type { SurahPart } from "./build/surahDocuments";
import type { QuranJsonSurah } from "./build/translations";
import type { TreebankAyah } from "./build/treebankReading";
import type { DiptoteLexicon } from "./build/wordCategory";

/** What the thread builds its part from: whole surahs, and the little it needs of the rest. */
export interface SurahPartWork {
  readonly ayahs: readonly QuranWordAyah[];
  readonly quranJson: readonly QuranJsonSurah[];
  readonly treebank: ReadonlyMap<string, TreebankAyah>;
  readonly diptotes: DiptoteLexicon;
  /** The text of each word of another stretch the treebank points at, by location. */
  readonly outsideWords: ReadonlyMap<string, string>;
}

/** The thread's answer: its part, or the message of the error that stopped it. */
export type SurahPartReply = { readonly part: SurahPart } | { readonly failure: string };

export interface SurahPartThread {
  /** Hands the thread its work; answers its part. */
  build(work: SurahPartWork): Promise<SurahPart>;
  stop(): void;
}

// Plain JavaScript that registers tsx for this thread (a worker does not inherit the loader
// hooks of the thread that starts it) and then loads the thread's own module.
const bootstrap = `
const { workerData } = require("node:worker_threads");
import(workerData.tsx).then(({ register }) => { register(); return import(workerData.entry); });
`;

export function startSurahPartThread(): SurahPartThread {
  const worker = new Worker(bootstrap, {
    eval: true,
    execArgv: [],
    workerData: {
      tsx: import.meta.resolve("tsx/esm/api"),
      entry: new URL("./surahPartWorker.ts", import.meta.url).href,
    },
  });
  worker.unref();
  let failed: Error | undefined;
  const failures: ((error: Error) => void)[] = [];
  const fail = (error: Error) => {
    failed ??= error;
    for (const reject of failures.splice(0)) reject(error);
  };
  worker.on("error", fail);
  worker.on("exit", (code) => fail(new Error(`the surah thread stopped (exit code ${code})`)));
  return {
    build: (work) =>
      new Promise<SurahPart>((resolve, reject) => {
        if (failed) return reject(failed);
        failures.push(reject);
        worker.once("message", (reply: SurahPartReply) => ("part" in reply ? resolve(reply.part) : reject(new Error(reply.failure))));
        worker.postMessage(work);
      }),
    stop: () => void worker.terminate(),
  };
}
