import { ChevronLeft, ChevronRight } from "lucide-react";
import type { TokenPage } from "./tokenPages";

const count = (n: number) => n.toLocaleString("id-ID");

/** Turns the pages of a long own text on the canvas; turning selects the page's first word. */
export function TokenPager({ page, onSelectToken }: { page: TokenPage; onSelectToken: (tokenId: number) => void }) {
  return (
    <nav className="token-pager" aria-label="Halaman kata teks mandiri">
      <button
        type="button"
        className="icon-btn"
        disabled={page.previousFirstId === undefined}
        onClick={() => page.previousFirstId !== undefined && onSelectToken(page.previousFirstId)}
      >
        <ChevronLeft size={14} aria-hidden="true" />
        Sebelumnya
      </button>
      <span>
        Kata {count(page.from)}–{count(page.to)} dari {count(page.total)} · halaman {page.page + 1} dari {page.pageCount}
      </span>
      <button
        type="button"
        className="icon-btn"
        disabled={page.nextFirstId === undefined}
        onClick={() => page.nextFirstId !== undefined && onSelectToken(page.nextFirstId)}
      >
        Berikutnya
        <ChevronRight size={14} aria-hidden="true" />
      </button>
    </nav>
  );
}
