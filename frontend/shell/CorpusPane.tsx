import { BookMarked, Search } from "lucide-react";
import type { CorpusSentence } from "../grammar/index";
import { corpusLevelFilters, corpusTagFilters } from "./corpusFilter";
import { CorpusListItem } from "./CorpusListItem";
import { FilterChipRow } from "../frame/FilterChipRow";

interface CorpusPaneProps {
  filteredCorpus: readonly CorpusSentence[];
  totalCount: number;
  corpusQuery: string;
  corpusLevelFilter: string;
  corpusTagFilter: string;
  /** Id of the sentence to mark, or none while the user's own text is on the canvas. */
  activeSentenceId: string | null;
  showHarakat: boolean;
  onQueryChange: (query: string) => void;
  onSelectLevel: (level: string) => void;
  onSelectTag: (tag: string) => void;
  onSelectSentence: (sentence: CorpusSentence) => void;
}

export function CorpusPane(props: CorpusPaneProps) {
  const { filteredCorpus, activeSentenceId, showHarakat, onSelectSentence } = props;
  return (
    <div style={{ display: "flex", flexDirection: "column", flex: 1, minHeight: 0 }}>
      <div className="corpus-pane-head">
        <div className="sidebar-header">
          <span style={{ display: "inline-flex", alignItems: "center", gap: 6 }}>
            <BookMarked size={14} color="var(--accent-gold)" />
            Korpus &amp; Filter Kasus
          </span>
          <span style={{ color: "var(--text-muted)", fontWeight: 600 }}>
            {filteredCorpus.length}/{props.totalCount}
          </span>
        </div>
        <div style={{ position: "relative" }}>
          <Search
            size={14}
            color="var(--text-muted)"
            style={{ position: "absolute", left: 10, top: "50%", transform: "translateY(-50%)", pointerEvents: "none" }}
          />
          <input
            className="search-input"
            type="text"
            dir="auto"
            placeholder="Cari kasus, Arab, atau arti..."
            value={props.corpusQuery}
            onChange={(event) => props.onQueryChange(event.target.value)}
          />
        </div>
        <FilterChipRow chips={corpusLevelFilters} active={props.corpusLevelFilter} onSelect={props.onSelectLevel} />
        <FilterChipRow chips={corpusTagFilters} active={props.corpusTagFilter} onSelect={props.onSelectTag} />
      </div>
      <div className="corpus-list">
        {filteredCorpus.map((sentence) => (
          <CorpusListItem
            key={sentence.id}
            sentence={sentence}
            active={sentence.id === activeSentenceId}
            showHarakat={showHarakat}
            onSelect={onSelectSentence}
          />
        ))}
      </div>
    </div>
  );
}
