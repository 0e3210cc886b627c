import { DataLoadNotice } from "./DataLoadNotice";

interface SurahLoadNoticeProps {
  surahNumber: number;
  onRetry: () => void;
  /** What the view shows meanwhile, if anything. */
  fallbackNote?: string;
}

/** Says that a surah's data file could not be read and offers to load it again. */
export function SurahLoadNotice({ surahNumber, onRetry, fallbackNote }: SurahLoadNoticeProps) {
  return <DataLoadNotice title={`Data QS. ${surahNumber} tidak dapat dimuat.`} note={fallbackNote} onRetry={onRetry} />;
}
