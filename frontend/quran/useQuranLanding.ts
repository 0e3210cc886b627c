import { useCallback, useState, type RefObject } from "react";
import { useRevealOnChange } from "../frame/revealInView";
import type { QuranMode } from "./quranViewState";

interface QuranLanding {
  readonly mode: QuranMode;
  readonly surah: number;
  readonly ayah: number;
  readonly surahLoading: boolean;
  /** The view mounted to open a verse another view asked for. */
  readonly landOnMount: boolean;
}

/**
 * Where the Quran view lands: an ayah opened by any way (the picker, the
 * previous and next buttons, a bookmark, a search hit, another view) starts
 * with its card's head in view, again once its surah's file has arrived and
 * moved it; a word chosen on the canvas brings its word card up to be read.
 * Returns what the canvas calls when a word is chosen there.
 */
export function useQuranLanding(pageRef: RefObject<HTMLElement | null>, landing: QuranLanding): () => void {
  const verseKey =
    landing.mode === "per_ayah" ? `${landing.surah}:${landing.ayah}:${landing.surahLoading ? "loading" : "ready"}` : null;
  useRevealOnChange(
    verseKey,
    () => pageRef.current?.querySelector(".quran-ayah-card .zone-header"),
    "start",
    landing.landOnMount,
  );

  const [wordChoices, setWordChoices] = useState(0);
  useRevealOnChange(
    wordChoices > 0 ? String(wordChoices) : null,
    () => pageRef.current?.querySelector(".quran-word-card"),
    "nearest",
  );
  return useCallback(() => setWordChoices((count) => count + 1), []);
}
