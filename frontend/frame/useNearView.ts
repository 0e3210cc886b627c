import { useCallback, useLayoutEffect, useRef, useState } from "react";
import { isNearView, watchNearView, watchesView } from "./nearView";

/**
 * Whether the element given to `ref` is near the view for this `content`. A new content is
 * checked before its frame is painted, from the layout the frame needs anyway, so what is in
 * view shows drawn at once; the rest turns near when scrolled close. Once near, an element
 * stays near until its content changes. Unless `watched`, everything is near.
 */
export function useNearView<T extends Element>(content: unknown, watched = true): { ref: (element: T | null) => void; near: boolean } {
  const watching = watched && watchesView;
  const [nearFor, setNearFor] = useState<{ content: unknown } | null>(null);
  const markNear = useCallback((now: unknown) => setNearFor((was) => (was && Object.is(was.content, now) ? was : { content: now })), []);
  const element = useRef<T | null>(null);
  const latest = useRef(content);
  latest.current = content;
  const unwatch = useRef<(() => void) | null>(null);

  const ref = useCallback((node: T | null) => {
    unwatch.current?.();
    unwatch.current = null;
    element.current = node;
    if (node && watching) unwatch.current = watchNearView(node, () => markNear(latest.current));
  }, [markNear, watching]);

  useLayoutEffect(() => {
    if (watching && element.current && isNearView(element.current)) markNear(content);
  }, [content, markNear, watching]);

  return { ref, near: !watching || (nearFor !== null && Object.is(nearFor.content, content)) };
}
