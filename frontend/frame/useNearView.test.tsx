// @vitest-environment jsdom
import { act, render } from "@testing-library/react";
import { ShapedArabicWhenNear } from "./ShapedArabicWhenNear";
import { useNearView } from "./useNearView";

// The page's observer, stood in for: whether IntersectionObserver exists is read at import.
const observers = vi.hoisted(() => {
  const made: { root: Element | null; callback: IntersectionObserverCallback; targets: Set<Element>; asked: Element[] }[] = [];
  class FakeObserver {
    readonly entry;
    constructor(callback: IntersectionObserverCallback, options: IntersectionObserverInit = {}) {
      this.entry = { root: (options.root as Element | null) ?? null, callback, targets: new Set<Element>(), asked: [] as Element[] };
      made.push(this.entry);
    }
    observe(target: Element) {
      this.entry.targets.add(target);
      this.entry.asked.push(target);
    }
    unobserve(target: Element) {
      this.entry.targets.delete(target);
    }
    disconnect() {}
  }
  globalThis.IntersectionObserver = FakeObserver as unknown as typeof IntersectionObserver;
  return made;
});

/** The observer reports the element within its margin (400 px about the 800 px window), standing at `top`. */
function reportNear(target: Element, top: number) {
  const observer = observers.find((entry) => entry.targets.has(target))!;
  const entry = {
    target,
    isIntersecting: true,
    boundingClientRect: DOMRect.fromRect({ x: 0, y: top, width: 300, height: 30 }),
    rootBounds: DOMRect.fromRect({ x: 0, y: -400, width: 1000, height: 1600 }),
  };
  act(() => observer.callback([entry as unknown as IntersectionObserverEntry], {} as IntersectionObserver));
}

// jsdom lays nothing out: each element stands where its data-top says, 30 px high, in an 800 px window.
beforeEach(() => {
  vi.spyOn(Element.prototype, "getBoundingClientRect").mockImplementation(function (this: Element) {
    const top = this.getAttribute("data-top");
    return top === null ? DOMRect.fromRect({ x: 0, y: 0, width: 0, height: 0 }) : DOMRect.fromRect({ x: 0, y: Number(top), width: 300, height: 30 });
  });
  vi.spyOn(Element.prototype, "getClientRects").mockImplementation(function (this: Element) {
    return (this.hasAttribute("data-top") ? [this.getBoundingClientRect()] : []) as unknown as DOMRectList;
  });
  vi.stubGlobal("innerHeight", 800);
});

afterEach(() => {
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

function Row({ text, top }: { text: string; top: number | null }) {
  const { ref, near } = useNearView<HTMLDivElement>(text);
  return (
    <div ref={ref} data-top={top ?? undefined}>
      <ShapedArabicWhenNear near={near} text={text} />
    </div>
  );
}

const word = (container: HTMLElement) => container.querySelector(".shaped-arabic")!;
const waiting = (container: HTMLElement) => word(container).classList.contains("shaped-arabic-waiting");

describe("Arabic drawn when it comes near the view", () => {
  it.each([
    ["in the window", 300, false],
    ["cut by the window's bottom edge", 790, false],
    // Drawn after the frame if the observer finds it near.
    ["just below the window", 820, true],
    ["not displayed (a closed panel)", null, true],
  ] as const)("%s: waits %s", (_case, top, waits) => {
    const { container } = render(<Row text="ٱللَّهُ" top={top} />);
    expect(waiting(container)).toBe(waits);
    // Waiting or drawn, the real text is there to find and copy.
    expect(word(container).textContent).toBe("ٱللَّهُ");
  });

  it("draws a waiting word scrolled into sight at once, and one only near it a moment later", () => {
    vi.useFakeTimers();
    try {
      const inSight = render(<Row text="ٱللَّهُ" top={2400} />).container;
      const nearBy = render(<Row text="لَآ" top={2400} />).container;
      reportNear(inSight.firstElementChild!, 700);
      reportNear(nearBy.firstElementChild!, 1000);
      expect([waiting(inSight), waiting(nearBy)]).toEqual([false, true]);
      act(() => vi.advanceTimersByTime(200));
      expect(waiting(nearBy)).toBe(false);
    } finally {
      vi.useRealTimers();
    }
  });

  it("checks a new word again: drawn in view, waiting when pushed out of it, and the observer asked where it lies", () => {
    const { container, rerender } = render(<Row text="ٱللَّهُ" top={300} />);
    const row = container.firstElementChild!;
    const asked = () => observers.flatMap((entry) => entry.asked).filter((target) => target === row).length;
    expect(waiting(container)).toBe(false);
    const askedBefore = asked();
    rerender(<Row text="لَآ" top={1000} />);
    expect(waiting(container)).toBe(true);
    // Still near by the observer's last report, which comes only when that changes.
    expect(asked()).toBe(askedBefore + 1);
    reportNear(row, 500);
    expect(waiting(container)).toBe(false);
    rerender(<Row text="إِلَٰهَ" top={400} />);
    expect(waiting(container)).toBe(false);
  });

  it("watches from the nearest box that scrolls up and down, not a wide table's sideways scroller", () => {
    const box = (className: string, overflow: string, scrollHeight: number, clientHeight: number) => {
      const node = document.createElement("div");
      node.className = className;
      // As a browser computes it: jsdom leaves the shorthand unexpanded.
      node.style.overflowX = overflow;
      node.style.overflowY = overflow;
      Object.defineProperties(node, { scrollHeight: { value: scrollHeight }, clientHeight: { value: clientHeight } });
      return node;
    };
    const area = box("area", "auto", 5000, 800);
    // Scrolling sideways only, yet its overflow-y computes to auto too.
    const wide = box("wide", "auto", 600, 600);
    area.append(wide);
    document.body.append(area);
    const { container } = render(<Row text="ٱللَّهُ" top={2400} />, { container: wide });
    const watcher = observers.find((entry) => entry.targets.has(container.firstElementChild!))!;
    expect(watcher.root).toBe(area);
    area.remove();
  });
});
