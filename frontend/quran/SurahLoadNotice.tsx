import { RefreshCw, TriangleAlert } from "lucide-react";

interface SurahLoadNoticeProps {
  surahNumber: number;
  onRetry: () => void;
  /** What the view shows meanwhile, if anything. */
  fallbackNote?: string;
}

/** Says that a surah's data file could not be read and offers to load it again. */
export function SurahLoadNotice({ surahNumber, onRetry, fallbackNote }: SurahLoadNoticeProps) {
  return (
    <div className="quran-load-notice" role="alert">
      <TriangleAlert size={16} aria-hidden="true" />
      <div className="quran-load-notice-text">
        <strong>Data QS. {surahNumber} tidak dapat dimuat.</strong>
        {fallbackNote && <span> {fallbackNote}</span>}
      </div>
      <button type="button" className="icon-btn" onClick={onRetry}>
        <RefreshCw size={13} aria-hidden="true" />
        Coba Muat Lagi
      </button>
    </div>
  );
}
