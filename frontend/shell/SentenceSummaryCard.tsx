import type { CorpusSentence } from "../grammar/index";

interface SentenceSummaryCardProps {
  sentence: CorpusSentence;
  onSelectTag: (tag: string) => void;
}

export function SentenceSummaryCard({ sentence, onSelectTag }: SentenceSummaryCardProps) {
  return (
    <div className="zone-card">
      <div className="zone-title">Ringkasan Kaidah Kalimat</div>
      <p style={{ margin: "10px 0 12px", fontSize: 13, lineHeight: 1.65, color: "var(--text-secondary)" }}>
        {sentence.grammar_summary}
      </p>
      <div className="filter-chips">
        {sentence.tags.map((tag) => (
          <button key={tag} type="button" className="filter-chip" onClick={() => onSelectTag(tag)}>
            #{tag}
          </button>
        ))}
      </div>
    </div>
  );
}
