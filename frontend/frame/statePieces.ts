import { entryText } from "./serialiseUserState";

/** One piece of a state sent to the host after its `payload`: new bytes, held under `id` when named, or a piece held from the previous save. */
export interface StatePiece {
  readonly id?: string;
  readonly text?: string;
}

/** The host's answer when a piece the page named is not held; the whole state is sent again. */
export const pieceNotHeldPrefix = "Failed to write state file: a piece named by the page is not held: ";

interface Run {
  readonly entries: readonly unknown[];
  readonly first: boolean;
  readonly id: string;
  readonly text: string;
}

export interface CutEntries {
  /** The runs as the host is sent them: new text, or a name the previous save held. */
  readonly pieces: readonly StatePiece[];
  /** The runs' texts, which make the list's text joined. */
  readonly texts: readonly string[];
  readonly length: number;
}

export interface PieceTracker {
  /** Cuts the own texts' list into runs, naming each run the previous cut also had. */
  cut(entries: readonly unknown[]): CutEntries;
  /** After a save that may not have reached the host: the next cut names nothing. */
  forget(): void;
}

// About one entry in this many ends a run, so a run holds some dozens of entries.
const runEndEvery = 32;
const longestRun = 256;

// A run ends after an entry picked by its id alone, so adding or deleting one entry changes only
// the run it is in, wherever it lies in the list.
function endsRun(entry: unknown, text: string): boolean {
  const key = typeof entry === "object" && entry !== null && typeof (entry as { id?: unknown }).id === "string"
    ? (entry as { id: string }).id
    : text;
  let hash = 0x811c9dc5;
  for (let i = 0; i < key.length; i += 1) hash = Math.imul(hash ^ key.charCodeAt(i), 0x01000193);
  return (hash >>> 0) % runEndEvery === 0;
}

const sameRun = (held: Run, entries: readonly unknown[], first: boolean) =>
  held.first === first && held.entries.length === entries.length && held.entries.every((entry, i) => entry === entries[i]);

/**
 * Sends a large list of own texts to the host in runs, and names the runs the host already holds
 * from the previous save instead of sending them again: with thousands of texts, passing the whole
 * state across the bridge held the page for tens of milliseconds at every save, a theme change included.
 */
export function createPieceTracker(): PieceTracker {
  // Names differ between page loads, so a name never meets a run another load sent.
  const session = `${Date.now().toString(36)}${Math.random().toString(36).slice(2, 8)}`;
  let counter = 0;
  let held = new Map<unknown, Run>();
  return {
    cut(entries) {
      const runs: Run[] = [];
      const pieces: StatePiece[] = [];
      let length = 0;
      let start = 0;
      for (let i = 0; i < entries.length; i += 1) {
        const text = entryText(entries[i]);
        if (i + 1 < entries.length && i + 1 - start < longestRun && !endsRun(entries[i], text)) continue;
        const slice = entries.slice(start, i + 1);
        const first = start === 0;
        const before = held.get(slice[0]);
        let run: Run;
        if (before && sameRun(before, slice, first)) {
          run = before;
          pieces.push({ id: run.id });
        } else {
          counter += 1;
          run = { entries: slice, first, id: `${session}-${counter}`, text: `${first ? "" : ","}${slice.map(entryText).join(",")}` };
          pieces.push({ id: run.id, text: run.text });
        }
        runs.push(run);
        length += run.text.length;
        start = i + 1;
      }
      held = new Map(runs.map((run) => [run.entries[0], run]));
      return { pieces, texts: runs.map((run) => run.text), length };
    },
    forget() {
      held = new Map();
    },
  };
}
