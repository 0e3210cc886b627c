import { SearchX } from "lucide-react";
import type { ReactNode } from "react";

interface NothingFoundNoteProps {
  /** What was looked for, in Indonesian: "kitab", "ayat", "surah"… */
  what: string;
  /** The query as typed; the note quotes it trimmed. Blank when only chips narrowed the list. */
  query: string;
  /** One more sentence on what to try, if any. */
  hint?: ReactNode;
}

/** Says that a search found nothing, in place of an empty list. */
export function NothingFoundNote({ what, query, hint }: NothingFoundNoteProps) {
  return (
    <p className="nothing-found" role="status">
      <SearchX size={14} aria-hidden="true" />
      <span>
        {query.trim() === "" ? (
          <>Tidak ditemukan {what} dengan saringan ini.</>
        ) : (
          <>
            Tidak ditemukan {what} untuk “<bdi>{query.trim()}</bdi>”.
          </>
        )}
        {hint && <> {hint}</>}
      </span>
    </p>
  );
}
