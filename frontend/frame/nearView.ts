// Drawn Arabic is costly to put on the page; words the learner cannot see yet wait until they
// come within this distance of their scroll area's visible part.
export const nearViewMargin = 400;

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

/** Whether the element lies within the margin of its scroll area's visible part now (a layout read). */
export function isNearView(element: Element): boolean {
  const box = element.getBoundingClientRect();
  // Not displayed (a closed panel): nothing to draw.
  if (box.width === 0 && box.height === 0 && element.getClientRects().length === 0) return false;
  const scroller = scrollingAncestor(element);
  const area = scroller ? scroller.getBoundingClientRect() : { top: 0, bottom: window.innerHeight };
  return box.bottom >= area.top - nearViewMargin && box.top <= area.bottom + nearViewMargin;
}

// One observer per scroll area for every waiting element: an observer each costs more.
const observers = new Map<Element | null, IntersectionObserver>();
const onNear = new Map<Element, () => void>();

function observerFor(scroller: Element | null): IntersectionObserver {
  let observer = observers.get(scroller);
  if (!observer) {
    observer = new IntersectionObserver(
      (entries) => {
        for (const entry of entries) if (entry.isIntersecting) onNear.get(entry.target)?.();
      },
      { root: scroller, rootMargin: `${nearViewMargin}px 0px` },
    );
    observers.set(scroller, observer);
  }
  return observer;
}

/** Calls `near` whenever the element comes within the margin of view; returns the end of the watch. */
export function watchNearView(element: Element, near: () => void): () => void {
  const observer = observerFor(scrollingAncestor(element));
  onNear.set(element, near);
  observer.observe(element);
  return () => {
    observer.unobserve(element);
    onNear.delete(element);
  };
}
