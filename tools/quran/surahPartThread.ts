// A second thread that builds the second part of the surahs while the build's own thread builds
// the first. It starts at once, so loading its modules overlaps the reading of the corpus. It
// is handed its part of the corpus encoded, the two threads trade what their parts show of the
// diptotes (a name is a diptote by all its uses), and it answers its surahs' files encoded, with
// the figures of its part.
import { Worker } from "node:worker_threads";
import type { DataAudit } from "./build/dataAudit";
import type { PartAnalysis, SurahCount } from "./build/surahDocuments";
import type { SurahRelationInput } from "./build/surahRelations";
import type { QuranJsonSurah } from "./build/translations";
import type { DiptoteEvidence } from "./build/wordCategory";
import type { VerseSearchEntry } from "../../frontend/quran/types";

/** A surah's data file in the data files' JSON layout. */
export interface EncodedSurah {
  readonly surahNumber: number;
  readonly bytes: Uint8Array;
}

/** What the thread built of its part. */
export interface BuiltPart {
  readonly files: EncodedSurah[];
  readonly counts: SurahCount[];
  /** What the relations take of each of the part's surahs. */
  readonly relationInputs: SurahRelationInput[];
  readonly search: VerseSearchEntry[];
  readonly analysis: PartAnalysis;
  readonly audit: DataAudit;
}

/** Messages to the thread: its work, then the other part's diptote evidence. */
export type ToSurahThread =
  | { readonly kind: "work"; readonly part: Uint8Array; readonly quranJson: readonly QuranJsonSurah[] }
  | { readonly kind: "evidence"; readonly evidence: DiptoteEvidence };

/** Messages from the thread: its part's diptote evidence, then its built part; or why it stopped. */
export type FromSurahThread =
  | { readonly kind: "evidence"; readonly evidence: DiptoteEvidence }
  | { readonly kind: "built"; readonly part: BuiltPart }
  | { readonly kind: "failure"; readonly message: string };

export interface SurahPartThread {
  /** Hands the thread its part of the corpus, as `encodeCorpusPart` made it. */
  start(part: Uint8Array, quranJson: readonly QuranJsonSurah[]): void;
  /** The diptote evidence of the thread's part. */
  evidence(): Promise<DiptoteEvidence>;
  /** Hands the thread the diptote evidence of the other part. */
  sendEvidence(evidence: DiptoteEvidence): void;
  /** The thread's built part. */
  built(): Promise<BuiltPart>;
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
  const arrived: FromSurahThread[] = [];
  const waiting: { resolve: (message: FromSurahThread) => void; reject: (error: Error) => void }[] = [];
  let failed: Error | undefined;
  const fail = (error: Error) => {
    failed ??= error;
    for (const waiter of waiting.splice(0)) waiter.reject(failed);
  };
  worker.on("message", (message: FromSurahThread) => {
    if (message.kind === "failure") return fail(new Error(message.message));
    const waiter = waiting.shift();
    if (waiter) waiter.resolve(message);
    else arrived.push(message);
  });
  worker.on("error", fail);
  worker.on("exit", (code) => fail(new Error(`the surah thread stopped before it answered (exit code ${code})`)));
  const next = <K extends FromSurahThread["kind"]>(kind: K) =>
    new Promise<FromSurahThread>((resolve, reject) => {
      const message = arrived.shift();
      if (message) resolve(message);
      else if (failed) reject(failed);
      else waiting.push({ resolve, reject });
    }).then((message) => {
      if (message.kind !== kind) throw new Error(`the surah thread answered ${message.kind} where ${kind} was due`);
      return message as Extract<FromSurahThread, { kind: K }>;
    });
  const send = (message: ToSurahThread, transfer: ArrayBuffer[] = []) => worker.postMessage(message, transfer);
  return {
    start: (part, quranJson) => {
      // A copy of its own moves to the thread: the caller may keep the part, or hold it in a larger buffer.
      const moved = new Uint8Array(part);
      send({ kind: "work", part: moved, quranJson }, [moved.buffer]);
    },
    evidence: () => next("evidence").then((m) => m.evidence),
    sendEvidence: (evidence) => send({ kind: "evidence", evidence }),
    built: () => next("built").then((m) => m.part),
    stop: () => void worker.terminate(),
  };
}
