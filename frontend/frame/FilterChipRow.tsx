interface FilterChipRowProps {
  chips: readonly string[];
  active: string;
  onSelect: (chip: string) => void;
}

/** A row of chips, each labelled with and selecting its own text. */
export function FilterChipRow({ chips, active, onSelect }: FilterChipRowProps) {
  return (
    <div className="filter-chips">
      {chips.map((chip) => (
        <button
          key={chip}
          type="button"
          className={chip === active ? "filter-chip active" : "filter-chip"}
          onClick={() => onSelect(chip)}
        >
          {chip}
        </button>
      ))}
    </div>
  );
}
