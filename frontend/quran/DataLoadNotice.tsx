import { RefreshCw, TriangleAlert } from "lucide-react";

interface DataLoadNoticeProps {
  /** What could not be loaded, as one sentence. */
  title: string;
  /** What the view shows meanwhile, if anything. */
  note?: string;
  onRetry: () => void;
}

/** Says that a data file of the view could not be read and offers to load it again. */
export function DataLoadNotice({ title, note, onRetry }: DataLoadNoticeProps) {
  return (
    <div className="quran-load-notice" role="alert">
      <TriangleAlert size={16} aria-hidden="true" />
      <div className="quran-load-notice-text">
        <strong>{title}</strong>
        {note && <span> {note}</span>}
      </div>
      <button type="button" className="icon-btn" onClick={onRetry}>
        <RefreshCw size={13} aria-hidden="true" />
        Coba Muat Lagi
      </button>
    </div>
  );
}
