// Long work on the page's one thread runs in slices: between slices the event loop gets a turn,
// so input and painting wait at most one slice. A promise's continuation is not such a turn; a
// posted message is, without the minimum delay browsers put on nested timers.

/** Longest stretch of work before the event loop gets a turn, in milliseconds. */
export const sliceMilliseconds = 8;

const waiting: (() => void)[] = [];
// Each copy of this module answers only its own messages.
const turnMessage = `orvanta:next-turn:${Math.random().toString(36).slice(2)}`;
let listening = false;
let channel: MessageChannel | null = null;

// A message to the page's own window takes a few hundredths of a millisecond in both engines; a
// MessageChannel in WebKit passes through another process and takes ten times as long. Without a
// window (a worker, Node) a channel serves.
function nextTurn(): Promise<void> {
  if (typeof window !== "undefined" && typeof window.postMessage === "function") {
    if (!listening) {
      listening = true;
      window.addEventListener("message", (event) => {
        if (event.source !== window || event.data !== turnMessage) return;
        event.stopImmediatePropagation();
        waiting.shift()?.();
      });
    }
    return new Promise((resolve) => {
      waiting.push(resolve);
      window.postMessage(turnMessage, "*");
    });
  }
  if (typeof MessageChannel === "undefined") return new Promise((resolve) => setTimeout(resolve, 0));
  if (channel === null) {
    channel = new MessageChannel();
    channel.port1.onmessage = () => waiting.shift()?.();
    // In Node an open port would keep the process alive after the work is done.
    (channel.port1 as { unref?: () => void }).unref?.();
  }
  return new Promise((resolve) => {
    waiting.push(resolve);
    channel!.port2.postMessage(null);
  });
}

/** Hands out pauses: `pause()` gives the event loop a turn once the current slice is used up. */
export interface TaskSlicer {
  pause(): Promise<void>;
}

export function createTaskSlicer(slice = sliceMilliseconds): TaskSlicer {
  let started = performance.now();
  return {
    async pause() {
      if (performance.now() - started < slice) return;
      await nextTurn();
      started = performance.now();
    },
  };
}
