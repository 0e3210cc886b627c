// Drawn Arabic is costly to put on the page: words the learner cannot see are drawn a moment
// after the frame that shows the rest, if within this distance of their scroll area's visible
// part, or else when scrolled that near; so a step's frame carries only what it shows.
export const nearViewMargin = 400;
const drawnAfter = 120;

/** Where IntersectionObserver is missing (a test's document), everything counts as near. */
export const watchesView = typeof IntersectionObserver !== "undefined";

// For each element walked: the scroll area its content lies in (itself, if it scrolls). Kept
// for one task: which box scrolls depends on its content.
let scrollerOf = new WeakMap<Element, Element | null>();
let forgetting = false;

/** Scrolls up and down now: a box that scrolls sideways only (a wide table) also computes `overflow-y: auto`. */
function scrollsVertically(node: Element): boolean {
  const { overflowY } = getComputedStyle(node);
  return (overflowY === "auto" || overflowY === "scroll") && node.scrollHeight > node.clientHeight;
}

/** The nearest ancestor that scrolls up and down (null for the page itself). */
function scrollingAncestor(element: Element): Element | null {
  const walked: Element[] = [];
  let found: Element | null = null;
  for (let node = element.parentElement; node; node = node.parentElement) {
    const known = scrollerOf.get(node);
    if (known !== undefined) {
      found = known;
      break;
    }
    walked.push(node);
    if (scrollsVertically(node)) {
      found = node;
      break;
    }
  }
  walked.forEach((node) => scrollerOf.set(node, found));
  if (!forgetting) {
    forgetting = true;
    queueMicrotask(() => {
      scrollerOf = new WeakMap();
      forgetting = false;
    });
  }
  return found;
}

/** Whether any of the element shows now in its scroll area and in the window (a layout read). */
export function isInView(element: Element): boolean {
  const box = element.getBoundingClientRect();
  // Not displayed (a closed panel): nothing to draw.
  if (box.width === 0 && box.height === 0 && element.getClientRects().length === 0) return false;
  const scroller = scrollingAncestor(element);
  const area = scroller?.getBoundingClientRect();
  return box.bottom > Math.max(0, area?.top ?? 0) && box.top < Math.min(window.innerHeight, area?.bottom ?? Infinity);
}

// One observer per scroll area for every waiting element: an observer each costs more.
const observers = new Map<Element | null, IntersectionObserver>();
const onNear = new Map<Element, () => void>();
const nearLater = new Set<Element>();
let later: ReturnType<typeof setTimeout> | null = null;

function drawNearLater() {
  later = null;
  const due = [...nearLater];
  nearLater.clear();
  due.forEach((element) => onNear.get(element)?.());
}

function observerFor(scroller: Element | null): IntersectionObserver {
  let observer = observers.get(scroller);
  if (!observer) {
    observer = new IntersectionObserver(
      (entries) => {
        for (const entry of entries) {
          if (!entry.isIntersecting) continue;
          const { top, bottom } = entry.boundingClientRect;
          const root = entry.rootBounds;
          // Scrolled into sight (a jump of a page or more): drawn at once.
          if (!root || (bottom > root.top + nearViewMargin && top < root.bottom - nearViewMargin)) {
            onNear.get(entry.target)?.();
            continue;
          }
          nearLater.add(entry.target);
          // Not put off again by later reports: while scrolling, the margin is drawn ahead.
          later ??= setTimeout(drawNearLater, drawnAfter);
        }
      },
      { root: scroller, rootMargin: `${nearViewMargin}px 0px` },
    );
    observers.set(scroller, observer);
  }
  return observer;
}

export interface NearViewWatch {
  /** Asks where the element lies now: `near` follows a moment later if it is near. */
  again(): void;
  stop(): void;
}

/** Calls `near` whenever the element comes within the margin of view. */
export function watchNearView(element: Element, near: () => void): NearViewWatch {
  const observer = observerFor(scrollingAncestor(element));
  onNear.set(element, near);
  observer.observe(element);
  return {
    again() {
      // Watched anew, the observer reports where the element lies, near or not; a draw still
      // waiting was for what it held before.
      nearLater.delete(element);
      observer.unobserve(element);
      observer.observe(element);
    },
    stop() {
      observer.unobserve(element);
      onNear.delete(element);
      nearLater.delete(element);
    },
  };
}
