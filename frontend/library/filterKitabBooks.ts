import { foldForSearch, searchNeedle } from "../grammar/searchFold";
import { kitabChapters } from "./kitabChapters";
import type { KitabBook, KitabChapter } from "./types";

/** "Semua" lists every level. */
export const allLevels = "Semua";

// Each book's searched texts — its title, Arabic title, author, focus and its
// chapters' two titles — folded once for the life of the page.
const foldedBookTexts = new WeakMap<KitabBook, WeakMap<readonly KitabChapter[], readonly string[]>>();
function searchedTexts(book: KitabBook, chapters: readonly KitabChapter[]): readonly string[] {
  let byChapters = foldedBookTexts.get(book);
  if (!byChapters) {
    byChapters = new WeakMap();
    foldedBookTexts.set(book, byChapters);
  }
  let texts = byChapters.get(chapters);
  if (!texts) {
    const own = [book.title, book.arabicTitle, book.author, book.focus];
    const chapterTitles = chapters
      .filter((chapter) => chapter.bookId === book.id)
      .flatMap((chapter) => [chapter.title, chapter.arabicTitle]);
    texts = [...own, ...chapterTitles].map(foldForSearch);
    byChapters.set(chapters, texts);
  }
  return texts;
}

/**
 * The books the sidebar lists for a query and a level chip. The query is a
 * plain substring, trimmed; case, Arabic marks, alif forms and the apostrophe
 * forms are folded on both sides, so "الكلام" finds "الْكَلَامِ" and "i'rab" finds "I’rab".
 */
export function filterKitabBooks(
  books: readonly KitabBook[],
  query: string,
  level: string,
  chapters: readonly KitabChapter[] = kitabChapters,
): KitabBook[] {
  const needle = searchNeedle(query);
  return books.filter((book) => {
    if (level !== allLevels && book.level !== level) return false;
    if (needle === "") return true;
    return searchedTexts(book, chapters).some((text) => text.includes(needle));
  });
}
