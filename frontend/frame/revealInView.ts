import { useLayoutEffect, useRef } from "react";

/** The room kept between what is brought into view and the edge of its scrolling box. */
const edgeRoom = 12;

/** The nearest box above `element` that scrolls vertically: the page's own scrolling area. */
export function verticalScrollerOf(element: Element): HTMLElement | null {
  for (let node = element.parentElement; node; node = node.parentElement) {
    const overflow = getComputedStyle(node).overflowY;
    if ((overflow === "auto" || overflow === "scroll") && node.scrollHeight > node.clientHeight) return node;
  }
  return null;
}

export interface Span {
  readonly top: number;
  readonly bottom: number;
}

/**
 * How far a scroller must move so that `target` is in view within `frame`:
 * 0 when it is already whole in view. "start" puts a target that is not
 * whole in view at the top; "nearest" moves only as far as it takes, and never
 * so far that the target's top leaves the view.
 */
export function scrollDelta(target: Span, frame: Span, align: "start" | "nearest"): number {
  const top = frame.top + edgeRoom;
  const bottom = frame.bottom - edgeRoom;
  if (target.top >= top && target.bottom <= bottom) return 0;
  if (align === "start" || target.top < top) return target.top - top;
  return Math.min(target.bottom - bottom, target.top - top);
}

/**
 * Scrolls only the element's own scroller (never the boxes around it that
 * merely clip, as scrollIntoView would) until the element is in view.
 */
export function revealInView(element: Element | null | undefined, align: "start" | "nearest" = "start"): void {
  if (!element) return;
  const scroller = verticalScrollerOf(element);
  if (!scroller) return;
  const delta = scrollDelta(element.getBoundingClientRect(), scroller.getBoundingClientRect(), align);
  if (delta !== 0) scroller.scrollTop += delta;
}

/**
 * Brings `target()` into view after every render in which `key` changed from
 * the last one (not at mount unless `onMount`); a null key brings nothing.
 */
export function useRevealOnChange(
  key: string | null,
  target: () => Element | null | undefined,
  align: "start" | "nearest",
  onMount = false,
): void {
  const seen = useRef<string | null | undefined>(undefined);
  useLayoutEffect(() => {
    const mounting = seen.current === undefined;
    const changed = key !== seen.current;
    seen.current = key;
    if (key === null || !changed || (mounting && !onMount)) return;
    revealInView(target(), align);
  });
}
