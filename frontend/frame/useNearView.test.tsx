// @vitest-environment jsdom
import { act, render } from "@testing-library/react";
import { ShapedArabicWhenNear } from "./ShapedArabicWhenNear";
import { useNearView } from "./useNearView";

// The page's observer, stood in for: whether IntersectionObserver exists is read at import.
const observers = vi.hoisted(() => {
  const made: { root: Element | null; callback: IntersectionObserverCallback; targets: Set<Element> }[] = [];
  class FakeObserver {
    readonly entry;
    constructor(callback: IntersectionObserverCallback, options: IntersectionObserverInit = {}) {
      this.entry = { root: (options.root as Element | null) ?? null, callback, targets: new Set<Element>() };
      made.push(this.entry);
    }
    observe(target: Element) {
      this.entry.targets.add(target);
    }
    unobserve(target: Element) {
      this.entry.targets.delete(target);
    }
    disconnect() {}
  }
  globalThis.IntersectionObserver = FakeObserver as unknown as typeof IntersectionObserver;
  return made;
});

function reportNear(target: Element) {
  const observer = observers.find((entry) => entry.targets.has(target))!;
  act(() => observer.callback([{ target, isIntersecting: true } as unknown as IntersectionObserverEntry], {} as IntersectionObserver));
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
    ["just past the window, within the margin", 1100, false],
    ["far below the window", 2400, true],
    ["not displayed (a closed panel)", null, true],
  ] as const)("%s: waits %s", (_case, top, waits) => {
    const { container } = render(<Row text="ٱللَّهُ" top={top} />);
    expect(waiting(container)).toBe(waits);
    // Waiting or drawn, the real text is there to find and copy.
    expect(word(container).textContent).toBe("ٱللَّهُ");
  });

  it("draws a waiting word once it is scrolled near", () => {
    const { container } = render(<Row text="ٱللَّهُ" top={2400} />);
    reportNear(container.firstElementChild!);
    expect(waiting(container)).toBe(false);
  });

  it("checks a new word again: drawn in view, waiting when it was pushed far below", () => {
    const { container, rerender } = render(<Row text="ٱللَّهُ" top={300} />);
    expect(waiting(container)).toBe(false);
    rerender(<Row text="لَآ" top={2400} />);
    expect(waiting(container)).toBe(true);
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
