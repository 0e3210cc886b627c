/** Reads what it needs from the page and gives back what it will then write, if anything. */
export type Painter = () => (() => void) | void;

const waiting = new Set<Painter>();

// Every read first, then every write: a write between two reads would make the next read
// lay out the page again, once for each drawn text.
function flush(): void {
  const painters = [...waiting];
  waiting.clear();
  const writes = painters.map((painter) => painter());
  for (const write of writes) write?.();
}

/** Runs the painter with the others queued in this task, before the page is next drawn. */
export function queuePaint(painter: Painter): void {
  if (waiting.size === 0) queueMicrotask(flush);
  waiting.add(painter);
}

const later: (() => void)[] = [];
// A slice of the work left for later, short enough that a click in between is answered at once.
const sliceMs = 8;

function paintSlice(): void {
  const end = performance.now() + sliceMs;
  let done = 0;
  while (done < later.length && performance.now() < end) later[done++]();
  later.splice(0, done);
  if (later.length > 0) setTimeout(paintSlice);
}

/** Runs the job once the next frame has been drawn, in slices with the other jobs left for later. */
export function paintLater(job: () => void): void {
  // After the frame: a timer set in its frame callback runs once the frame is drawn.
  if (later.length === 0) requestAnimationFrame(() => setTimeout(paintSlice));
  later.push(job);
}
