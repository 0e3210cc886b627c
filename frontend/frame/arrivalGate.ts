// Data that arrives while a view is covered (the splash over the Quran view at start) is held and
// put on the page in one go once every load started meanwhile has ended: one render and one
// repaint behind the cover instead of one per file. Uncovered, each arrival goes on at once.

/** One expected arrival: delivered with what it puts on the page, or dropped when its load is cancelled. */
export interface Arrival {
  deliver(apply: () => void): void;
  drop(): void;
}

export interface ArrivalGate {
  /** Registers a load that has started; its arrival is awaited while the gate holds. */
  expect(): Arrival;
  /** Holds arrivals from now on, until `release`. */
  hold(): void;
  /** Puts everything held on the page, in the order it arrived, and holds no longer. */
  release(): void;
}

export function createArrivalGate(holding = false): ArrivalGate {
  let held = holding;
  let pending = 0;
  let queue: (() => void)[] = [];
  const flush = () => {
    const applying = queue;
    queue = [];
    for (const apply of applying) apply();
  };
  return {
    expect() {
      let open = true;
      pending += 1;
      const close = () => {
        if (!open) return false;
        open = false;
        pending -= 1;
        return true;
      };
      return {
        deliver(apply) {
          if (!close()) return;
          if (!held) {
            apply();
            return;
          }
          queue.push(apply);
          if (pending === 0) flush();
        },
        drop() {
          if (close() && held && pending === 0) flush();
        },
      };
    },
    hold() {
      held = true;
    },
    release() {
      held = false;
      flush();
    },
  };
}

/** The gate that never holds. */
export const openArrivalGate: ArrivalGate = createArrivalGate(false);
