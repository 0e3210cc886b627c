import { ArrowRight, Library } from "lucide-react";
import { chaptersOfBook } from "../bookChapters";
import { bookInk, bookInkVariables } from "../bookInk";
import { kitabBooks } from "../kitabBooks";

interface PustakaPanelProps {
  onSelectChapter: (bookId: string, chapterId: string) => void;
}

/** One card per book, in catalogue order, each opening its first chapter. */
export function PustakaPanel({ onSelectChapter }: PustakaPanelProps) {
  return (
    <section className="zone-card">
      <div className="zone-title">
        <Library size={16} />
        Kurikulum Kitab Kuning Mu’tabar (Mubtadi’ → Muntahi)
      </div>
      <div className="kitab-pustaka-grid">
        {kitabBooks.map((book) => {
          const first = chaptersOfBook(book.id)[0];
          return (
            <article key={book.id} className="layer-card" style={{ borderTop: `4px solid ${book.accentColor}` }}>
              <div className="kitab-pustaka-meta">
                <span className="pill-badge">{book.level}</span>
                <span className="kitab-muted">{book.era}</span>
              </div>
              <div className="arabic-text kitab-pustaka-arabic theme-ink" style={bookInkVariables(book.accentColor)}>
                {book.arabicTitle}
              </div>
              <h3 className="kitab-pustaka-title">{book.title}</h3>
              <p className="kitab-muted">{book.author}</p>
              <p>{book.description}</p>
              <p>
                <strong>Fokus:</strong> {book.focus}
              </p>
              {first !== undefined && (
                <button
                  type="button"
                  className="btn-primary"
                  style={{ background: bookInk(book.accentColor).parchment, borderColor: bookInk(book.accentColor).parchment }}
                  onClick={() => onSelectChapter(book.id, first.id)}
                >
                  Buka Kitab Ini
                  <ArrowRight size={14} />
                </button>
              )}
            </article>
          );
        })}
      </div>
    </section>
  );
}
