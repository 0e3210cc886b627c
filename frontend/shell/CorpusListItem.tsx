import type { CorpusSentence } from "../grammar/index";

interface CorpusListItemProps {
  sentence: CorpusSentence;
  active: boolean;
  showHarakat: boolean;
  onSelect: (sentence: CorpusSentence) => void;
}

export function CorpusListItem({ sentence, active, showHarakat, onSelect }: CorpusListItemProps) {
  return (
    <button
      type="button"
      className={active ? "corpus-item active" : "corpus-item"}
      onClick={() => onSelect(sentence)}
    >
      <span className="corpus-item-meta">
        <span className={`level-tag level-${sentence.level}`}>{sentence.level}</span>
        <span>{sentence.source_type}</span>
      </span>
      <span className="corpus-item-ar">{showHarakat ? sentence.arabic_full : sentence.arabic_unvocalized}</span>
      <span>{sentence.title}</span>
    </button>
  );
}
