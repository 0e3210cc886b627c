import { ChevronLeft, ChevronRight } from "lucide-react";

interface PageTurnerProps {
  /** The accessible name of the list the pages belong to. */
  label: string;
  /** Counted from 0. */
  page: number;
  pageCount: number;
  onPage: (page: number) => void;
}

/** Turns the pages of a long list that is drawn a page at a time. */
export function PageTurner({ label, page, pageCount, onPage }: PageTurnerProps) {
  return (
    <nav className="token-pager archive-pager" aria-label={label}>
      <button type="button" className="icon-btn" disabled={page === 0} onClick={() => onPage(page - 1)}>
        <ChevronLeft size={14} aria-hidden="true" />
        Sebelumnya
      </button>
      <span>
        Halaman {page + 1} dari {pageCount}
      </span>
      <button type="button" className="icon-btn" disabled={page >= pageCount - 1} onClick={() => onPage(page + 1)}>
        Berikutnya
        <ChevronRight size={14} aria-hidden="true" />
      </button>
    </nav>
  );
}

/** The part of a list shown on a page, the page actually shown (a list that shrank keeps its last page) and the page count. */
export function pageOf<T>(items: readonly T[], page: number, pageSize: number) {
  const pageCount = Math.max(1, Math.ceil(items.length / pageSize));
  const shownPage = Math.min(page, pageCount - 1);
  return { shown: items.slice(shownPage * pageSize, (shownPage + 1) * pageSize), shownPage, pageCount };
}
