/**
 * Tells painted canvases when what they were painted with may have changed without a render:
 * the theme (its colours), the window's size (a text size set by the width), the screen's
 * pixel density or a web font that has loaded. One watcher for the page, however many canvases listen.
 */
const listeners = new Set<() => void>();
let watching = false;

function tellAll(): void {
  for (const listener of listeners) listener();
}

function watchDensity(): void {
  const query = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
  query.addEventListener("change", () => {
    tellAll();
    watchDensity();
  }, { once: true });
}

function watch(): void {
  watching = true;
  new MutationObserver(tellAll).observe(document.documentElement, { attributes: true, attributeFilter: ["data-theme"] });
  let pending = false;
  window.addEventListener("resize", () => {
    if (pending) return;
    pending = true;
    requestAnimationFrame(() => {
      pending = false;
      tellAll();
    });
  });
  watchDensity();
  // A face that arrives late changes the words' height above their baseline.
  document.fonts?.addEventListener("loadingdone", tellAll);
}

/** Calls `listener` whenever the page's theme, size, pixel density or fonts change; returns the call that stops it. */
export function onRepaintSignal(listener: () => void): () => void {
  if (!watching) watch();
  listeners.add(listener);
  return () => listeners.delete(listener);
}
