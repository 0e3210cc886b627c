import { useCallback, useLayoutEffect, useRef, useState } from "react";
import { isInView, watchNearView, watchesView, type NearViewWatch } from "./nearView";

/**
 * Whether the element given to `ref` is near the view for this `content`. A new content is
 * checked before its frame is painted, from the layout the frame needs anyway, so what is in
 * view shows drawn at once; what lies close by turns near a moment after that frame, the rest
 * when scrolled close. Once near, an element stays near until its content changes. Unless
 * `watched`, everything is near.
 */
export function useNearView<T extends Element>(content: unknown, watched = true): { ref: (element: T | null) => void; near: boolean } {
  const watching = watched && watchesView;
  const [nearFor, setNearFor] = useState<{ content: unknown } | null>(null);
  const markNear = useCallback((now: unknown) => setNearFor((was) => (was && Object.is(was.content, now) ? was : { content: now })), []);
  const element = useRef<T | null>(null);
  const latest = useRef(content);
  latest.current = content;
  const watch = useRef<NearViewWatch | null>(null);

  const ref = useCallback((node: T | null) => {
    watch.current?.stop();
    watch.current = null;
    element.current = node;
    if (node && watching) watch.current = watchNearView(node, () => markNear(latest.current));
  }, [markNear, watching]);

  const first = useRef(true);
  useLayoutEffect(() => {
    if (!watching || !element.current) return;
    if (isInView(element.current)) markNear(content);
    // A new watch reports where the element lies anyway.
    else if (!first.current) watch.current?.again();
    first.current = false;
  }, [content, markNear, watching]);

  return { ref, near: !watching || (nearFor !== null && Object.is(nearFor.content, content)) };
}
