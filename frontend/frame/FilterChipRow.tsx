import { useEffect, useRef } from "react";

interface FilterChipRowProps {
  chips: readonly string[];
  active: string;
  onSelect: (chip: string) => void;
  /** A chip's text where it differs from the value it selects. */
  labelOf?: (chip: string) => string;
}

/** Marks which ends of a sideways-scrolling row hide chips, for the stylesheet's fades. */
function markHiddenEnds(row: HTMLElement): void {
  const more = row.scrollWidth - row.clientWidth;
  row.toggleAttribute("data-more-start", more > 1 && row.scrollLeft > 1);
  row.toggleAttribute("data-more-end", more > 1 && row.scrollLeft < more - 1);
}

/**
 * A row of chips, each selecting its own value and labelled with it unless `labelOf` says otherwise. Where the
 * stylesheet makes the row scroll sideways (a short window), the mouse wheel
 * scrolls it, its hidden ends fade out and the active chip is kept in view.
 */
export function FilterChipRow({ chips, active, onSelect, labelOf }: FilterChipRowProps) {
  const rowRef = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const row = rowRef.current;
    if (!row) return;
    const onWheel = (event: WheelEvent) => {
      const scrollable = row.scrollWidth > row.clientWidth;
      if (!scrollable || event.deltaY === 0 || Math.abs(event.deltaX) > Math.abs(event.deltaY)) return;
      event.preventDefault();
      row.scrollLeft += event.deltaY;
    };
    const onScroll = () => markHiddenEnds(row);
    // Not passive: the vertical wheel is turned into a sideways scroll instead of being passed on.
    row.addEventListener("wheel", onWheel, { passive: false });
    row.addEventListener("scroll", onScroll, { passive: true });
    const observer = typeof ResizeObserver === "function" ? new ResizeObserver(onScroll) : null;
    observer?.observe(row);
    markHiddenEnds(row);
    return () => {
      row.removeEventListener("wheel", onWheel);
      row.removeEventListener("scroll", onScroll);
      observer?.disconnect();
    };
  }, []);

  useEffect(() => {
    const row = rowRef.current;
    const chip = row?.querySelector<HTMLElement>(".filter-chip.active");
    if (!row || !chip || row.scrollWidth <= row.clientWidth) return;
    // Clear of the fade at either end.
    const fade = 24;
    const left = chip.offsetLeft - fade;
    const right = chip.offsetLeft + chip.offsetWidth + fade;
    if (left < row.scrollLeft) row.scrollLeft = Math.max(0, left);
    else if (right > row.scrollLeft + row.clientWidth) row.scrollLeft = right - row.clientWidth;
  }, [active]);

  return (
    <div ref={rowRef} className="filter-chips chip-scroller">
      {chips.map((chip) => (
        <button
          key={chip}
          type="button"
          className={chip === active ? "filter-chip active" : "filter-chip"}
          onClick={() => onSelect(chip)}
        >
          {labelOf ? labelOf(chip) : chip}
        </button>
      ))}
    </div>
  );
}
