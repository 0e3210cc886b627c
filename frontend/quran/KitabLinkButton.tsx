import { Library } from "lucide-react";
import type { KitabRef } from "../tajwid/types";

interface KitabLinkButtonProps {
  kitabRef: KitabRef;
  onOpen: (bookId: string, chapterId: string) => void;
  /** The label alone, without the arrow (the tajwid table's column). */
  bare?: boolean;
}

/** Opens a library chapter. */
export function KitabLinkButton({ kitabRef, onOpen, bare }: KitabLinkButtonProps) {
  return (
    <button
      type="button"
      className="quran-link-btn"
      onClick={(event) => {
        event.stopPropagation();
        onOpen(kitabRef.bookId, kitabRef.chapterId);
      }}
    >
      <Library size={12} aria-hidden="true" />
      {bare ? kitabRef.label : `${kitabRef.label} →`}
    </button>
  );
}
