import { useLayoutEffect, useState, type RefObject } from "react";

/** How a mode tab is named on screen: its whole label, its short name, or its icon alone. */
export type TabLabelForm = "full" | "short" | "icon";

/** What the top bar shows of its two stretchable parts: the brand's tagline and the mode tabs' labels. */
export interface TopBarFit {
  readonly tagline: boolean;
  readonly tabLabels: TabLabelForm;
}

/**
 * Tried in this order until one fits on one line: the tab labels matter more
 * than the tagline, which returns once the tabs have shortened their names.
 * Icons alone are the last resort: a learner cannot tell six pictures apart.
 */
export const topBarFits: readonly TopBarFit[] = [
  { tagline: true, tabLabels: "full" },
  { tagline: false, tabLabels: "full" },
  { tagline: true, tabLabels: "short" },
  { tagline: false, tabLabels: "short" },
  { tagline: false, tabLabels: "icon" },
];

/** The attributes the stylesheet keys the top bar's layout on. */
export function applyTopBarFit(bar: HTMLElement, fit: TopBarFit): void {
  bar.dataset.tagline = fit.tagline ? "shown" : "hidden";
  bar.dataset.tabLabels = fit.tabLabels;
}

/** Nothing in the bar is cut off or pushed past its edge. */
function barFits(bar: HTMLElement): boolean {
  const tabs = bar.querySelector<HTMLElement>(".mode-tabs");
  const overflows = (element: HTMLElement) => element.scrollWidth > element.clientWidth + 1;
  return !overflows(bar) && !(tabs && overflows(tabs));
}

/**
 * Measures, before every paint that follows a change of the bar's width or of
 * the loaded fonts, which arrangement fits; the widths come from the fonts
 * actually drawn, so no breakpoint is guessed.
 */
export function useTopBarFit(barRef: RefObject<HTMLElement | null>): TopBarFit {
  const [fit, setFit] = useState<TopBarFit>(topBarFits[0]);

  useLayoutEffect(() => {
    const bar = barRef.current;
    if (!bar) return;
    let live = true;
    const choose = () => {
      if (!live) return;
      const chosen = topBarFits.find((candidate) => {
        applyTopBarFit(bar, candidate);
        return barFits(bar);
      }) ?? topBarFits[topBarFits.length - 1];
      applyTopBarFit(bar, chosen);
      setFit((current) => (current === chosen ? current : chosen));
    };
    choose();
    const observer = typeof ResizeObserver === "function" ? new ResizeObserver(choose) : null;
    observer?.observe(bar);
    const fonts = typeof document !== "undefined" ? document.fonts : undefined;
    fonts?.addEventListener?.("loadingdone", choose);
    void fonts?.ready?.then(choose);
    return () => {
      live = false;
      observer?.disconnect();
      fonts?.removeEventListener?.("loadingdone", choose);
    };
  }, [barRef]);

  return fit;
}
