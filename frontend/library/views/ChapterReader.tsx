import { ArrowLeft, ArrowRight, CircleCheck, ScrollText, Sparkles } from "lucide-react";
import { useRef } from "react";
import { useRevealOnChange } from "../../frame/revealInView";
import { stripHarakat } from "../../grammar/index";
import { baitCopyText } from "../baitCopyText";
import { bookInkVariables } from "../bookInk";
import { levelStyleClass } from "../levelStyleClass";
import type { KitabBook, KitabChapter } from "../types";
import { BaitCard } from "./BaitCard";
import { useBaitCopy } from "./useBaitCopy";

interface ChapterReaderProps {
  book: KitabBook;
  chapters: readonly KitabChapter[];
  position: number;
  showHarakat: boolean;
  onSelectChapter: (bookId: string, chapterId: string) => void;
  onOpenQuranVerse?: (surahNumber: number, ayahNumber: number) => void;
  onOpenCorpusInXray: (sentenceId: string) => void;
}

/** The "matan" sub-tab: the book's chapter list beside the shown chapter. */
export function ChapterReader(props: ChapterReaderProps) {
  const { book, chapters, position, showHarakat, onSelectChapter } = props;
  const chapter = chapters[position];
  const { marker, copy } = useBaitCopy(chapter.id);
  const accent = book.accentColor;
  const baits = chapter.baits ?? [];
  const previous = chapters[position - 1];
  const next = chapters[position + 1];
  const verse = chapter.linkedQuranRef;
  const corpusId = chapter.linkedCorpusId;
  // A chapter opened here, from the sidebar or from another view starts with its title in view.
  const headRef = useRef<HTMLDivElement>(null);
  useRevealOnChange(chapter.id, () => headRef.current, "start", true);

  return (
    <div className="lower-zones-grid kitab-reader-grid" style={bookInkVariables(accent)}>
      <section className="zone-card kitab-chapter-list" aria-label={`Daftar Bab · ${book.title}`}>
        <div className="zone-title">Daftar Bab · {book.title}</div>
        {chapters.map((item, index) => (
          <button
            key={item.id}
            type="button"
            className={index === position ? "corpus-item active" : "corpus-item"}
            style={index === position ? { borderColor: accent, boxShadow: `0 0 0 2px ${accent}22` } : undefined}
            onClick={() => onSelectChapter(book.id, item.id)}
          >
            <span className="corpus-item-meta">
              <strong className="theme-ink">BAB {item.order}</strong>
              <span className="kitab-muted">{item.tags[0]}</span>
            </span>
            <span className="arabic-text kitab-list-arabic theme-ink">
              {item.arabicTitle}
            </span>
            <span>{item.title}</span>
          </button>
        ))}
      </section>

      <section className="zone-card kitab-chapter-card" aria-label={chapter.title}>
        <div className="kitab-chapter-head" ref={headRef}>
          <div>
            <span className={`level-tag ${levelStyleClass(book.level)}`}>
              {book.title} · Bab {chapter.order} dari {chapters.length}
            </span>
            <div className="arabic-text kitab-chapter-arabic theme-ink">
              {chapter.arabicTitle}
            </div>
            <h3 className="kitab-chapter-title">{chapter.title}</h3>
          </div>
          <div className="kitab-link-buttons">
            {corpusId !== undefined && (
              <button type="button" className="btn-primary" onClick={() => props.onOpenCorpusInXray(corpusId)}>
                Bedah Contoh di Kanvas X-Ray
                <ArrowRight size={14} />
              </button>
            )}
            {verse !== undefined && props.onOpenQuranVerse !== undefined && (
              <button
                type="button"
                className="icon-btn active"
                onClick={() => props.onOpenQuranVerse?.(verse.surahNumber, verse.ayahNumber)}
              >
                Praktik di Al-Qur’an Tajwid ({verse.label})
                <ArrowRight size={14} />
              </button>
            )}
          </div>
        </div>

        <blockquote className="matan-quote-box kitab-matan" dir="rtl" style={{ borderRight: `4px solid ${accent}` }}>
          {showHarakat ? chapter.matanArabic : stripHarakat(chapter.matanArabic)}
        </blockquote>

        <div className="kitab-shaded-box">
          <strong>Terjemah &amp; Maksud Matan:</strong> {chapter.translation}
        </div>

        {chapter.quickFormula !== "" && (
          <div className="kitab-formula-box">
            <Sparkles size={14} />
            Rumus Cepat: {chapter.quickFormula}
          </div>
        )}

        <div className="kitab-section-heading">Poin Kaidah Kunci</div>
        <ul className="kitab-rules">
          {chapter.keyRules.map((rule) => (
            <li key={rule}>
              <CircleCheck size={15} className="theme-ink" />
              <span>{rule}</span>
            </li>
          ))}
        </ul>

        {baits.length > 0 && (
          <>
            <div className="kitab-section-heading theme-ink">
              <ScrollText size={14} />
              Bait-Bait &amp; Nash Rujukan Detail (Siap Dikutip Diskusi · {baits.length})
            </div>
            {baits.map((bait, index) => (
              <BaitCard
                key={`${chapter.id}-${index}`}
                bait={bait}
                accentColor={accent}
                showHarakat={showHarakat}
                copyOutcome={marker?.position === index ? marker.outcome : null}
                onCopy={() => copy(index, baitCopyText(bait, showHarakat))}
              />
            ))}
          </>
        )}

        {chapters.length > 1 && (
          <div className="kitab-chapter-nav">
            <button
              type="button"
              className="icon-btn"
              disabled={previous === undefined}
              onClick={() => previous && onSelectChapter(book.id, previous.id)}
            >
              <ArrowLeft size={14} />
              Bab Sebelumnya
            </button>
            <button
              type="button"
              className="icon-btn"
              disabled={next === undefined}
              onClick={() => next && onSelectChapter(book.id, next.id)}
            >
              Bab Berikutnya
              <ArrowRight size={14} />
            </button>
          </div>
        )}
      </section>
    </div>
  );
}
