import { Search } from "lucide-react";

interface QuranSearchBoxProps {
  value: string;
  placeholder: string;
  onChange: (text: string) => void;
  label?: string;
}

/** A text box with the magnifier drawn inside it. */
export function QuranSearchBox({ value, placeholder, onChange, label }: QuranSearchBoxProps) {
  return (
    <div className="quran-search-box">
      <Search size={14} color="var(--text-muted)" className="quran-search-icon" aria-hidden="true" />
      <input
        className="search-input"
        type="text"
        aria-label={label ?? placeholder}
        placeholder={placeholder}
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </div>
  );
}
