import { createContext, useContext, useEffect, useState } from "react";
import { loadDataFile } from "../frame/dataFile";
import {
  readSurahFile,
  readSurahIndex,
  readSurahRelations,
  readVerseSearchIndex,
  surahFilePath,
  surahIndexPath,
  surahRelationsPath,
  verseSearchPath,
} from "./quranDataFiles";
import { relationsCache, surahFileCache } from "./quranDataCache";
import type { SurahFile, SurahIndexEntry, SurahRelationNode, VerseSearchEntry } from "./types";
import { prepareVerseIndex, type PreparedVerseIndex } from "./verseSearch";

/** Path → parsed JSON, or a rejection. Tests hand the view a loader of their own. */
export type DataFileLoader = (path: string) => Promise<unknown>;

export const DataFileLoaderContext = createContext<DataFileLoader>(loadDataFile);

// Every load carries a cancelled mark, set when what started it changes or the
// view unmounts; a load that ends with the mark set changes nothing.

/** The surah index, fetched at every mount; empty until it arrives or when it cannot be had. */
export function useSurahIndex(): {
  readonly surahIndex: readonly SurahIndexEntry[];
  /** The last load ended without a usable index; cleared by the next one. */
  readonly surahIndexFailed: boolean;
  readonly retrySurahIndex: () => void;
} {
  const load = useContext(DataFileLoaderContext);
  const [surahIndex, setSurahIndex] = useState<readonly SurahIndexEntry[]>([]);
  const [failed, setFailed] = useState(false);
  const [attempt, setAttempt] = useState(0);
  useEffect(() => {
    let cancelled = false;
    setFailed(false);
    const settle = (entries: SurahIndexEntry[] | null) => {
      if (cancelled) return;
      if (entries) setSurahIndex(entries);
      else setFailed(true);
    };
    load(surahIndexPath).then(
      (value) => settle(readSurahIndex(value)),
      () => settle(null),
    );
    return () => {
      cancelled = true;
    };
  }, [load, attempt]);
  return { surahIndex, surahIndexFailed: failed, retrySurahIndex: () => setAttempt((count) => count + 1) };
}

/** The shown surah's file and how its load stands. */
export interface SurahFileState {
  /** The file of the shown surah, or null while it loads or when it could not be had. */
  readonly surahFile: SurahFile | null;
  readonly surahLoading: boolean;
  /** The last load of the shown surah ended without a usable file. */
  readonly surahLoadFailed: boolean;
  readonly retrySurahLoad: () => void;
}

export function useSurahFile(currentSurah: number): SurahFileState {
  const load = useContext(DataFileLoaderContext);
  const [loaded, setLoaded] = useState<SurahFile | null>(null);
  const [loadingSurah, setLoadingSurah] = useState<number | null>(() =>
    surahFileCache.has(currentSurah) ? null : currentSurah,
  );
  const [failedSurah, setFailedSurah] = useState<number | null>(null);
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    if (surahFileCache.has(currentSurah)) {
      setLoadingSurah(null);
      setFailedSurah(null);
      return;
    }
    let cancelled = false;
    setLoadingSurah(currentSurah);
    setFailedSurah(null);
    const settle = (file: SurahFile | null) => {
      if (cancelled) return;
      if (file) {
        surahFileCache.set(currentSurah, file);
        setLoaded(file);
      } else {
        setFailedSurah(currentSurah);
      }
      setLoadingSurah(null);
    };
    load(surahFilePath(currentSurah)).then(
      (value) => settle(readSurahFile(value, currentSurah)),
      () => settle(null),
    );
    return () => {
      cancelled = true;
    };
  }, [load, currentSurah, attempt]);

  // The cache is the record of every file taken; a held file counts only for its own surah.
  const surahFile = surahFileCache.get(currentSurah) ?? (loaded?.surahNumber === currentSurah ? loaded : null);
  return {
    surahFile,
    surahLoading: loadingSurah === currentSurah && surahFile === null,
    surahLoadFailed: failedSurah === currentSurah && surahFile === null,
    retrySurahLoad: () => setAttempt((count) => count + 1),
  };
}

/** The verse search index, fetched when the search mode is entered without one. */
export function useVerseSearchIndex(searching: boolean): {
  readonly verseIndex: PreparedVerseIndex | null;
  readonly verseSearchLoading: boolean;
  /** The last load failed; cleared by the next one. */
  readonly verseSearchFailed: boolean;
  readonly retryVerseSearch: () => void;
} {
  const load = useContext(DataFileLoaderContext);
  const [entries, setEntries] = useState<readonly VerseSearchEntry[] | null>(null);
  const [loading, setLoading] = useState(false);
  const [failed, setFailed] = useState(false);
  const [attempt, setAttempt] = useState(0);
  const held = entries !== null;

  useEffect(() => {
    if (!searching || held) return;
    let cancelled = false;
    setLoading(true);
    setFailed(false);
    const settle = (list: VerseSearchEntry[] | null) => {
      if (cancelled) return;
      if (list) setEntries(list);
      else setFailed(true);
      setLoading(false);
    };
    load(verseSearchPath).then(
      (value) => settle(readVerseSearchIndex(value)),
      () => settle(null),
    );
    return () => {
      cancelled = true;
      setLoading(false);
    };
  }, [load, searching, held, attempt]);

  return {
    verseIndex: entries ? prepareVerseIndex(entries) : null,
    verseSearchLoading: loading,
    verseSearchFailed: failed && !held,
    retryVerseSearch: () => setAttempt((count) => count + 1),
  };
}

/** The surah relations: the page's copy at once, else fetched once per mount until one load succeeds. */
export function useSurahRelations(): {
  readonly relationNodes: readonly SurahRelationNode[];
  readonly relationsLoading: boolean;
  /** The last load failed; cleared by the next one. */
  readonly relationsFailed: boolean;
  readonly retryRelations: () => void;
} {
  const load = useContext(DataFileLoaderContext);
  const [nodes, setNodes] = useState<readonly SurahRelationNode[]>(() => relationsCache.nodes ?? []);
  const [loading, setLoading] = useState(() => relationsCache.nodes === null);
  const [failed, setFailed] = useState(false);
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    if (relationsCache.nodes) {
      setNodes(relationsCache.nodes);
      setLoading(false);
      setFailed(false);
      return;
    }
    let cancelled = false;
    setLoading(true);
    setFailed(false);
    const settle = (list: SurahRelationNode[] | null) => {
      if (cancelled) return;
      if (list) {
        relationsCache.nodes = list;
        setNodes(list);
      } else {
        setFailed(true);
      }
      setLoading(false);
    };
    load(surahRelationsPath).then(
      (value) => settle(readSurahRelations(value)),
      () => settle(null),
    );
    return () => {
      cancelled = true;
    };
  }, [load, attempt]);

  return {
    relationNodes: nodes,
    relationsLoading: loading,
    relationsFailed: failed,
    retryRelations: () => setAttempt((count) => count + 1),
  };
}

/** The comparison surah's file and how its load stands. */
export interface CompareSurahFileState {
  /** The last file taken; held after the mode is left, so it may be another surah's. */
  readonly compareSurahFile: SurahFile | null;
  /** The last load of the comparison surah ended without a usable file. */
  readonly compareLoadFailed: boolean;
  readonly retryCompareLoad: () => void;
}

/** The comparison surah's file, loaded while the relations mode is shown; held after it is left. */
export function useCompareSurahFile(inRelations: boolean, compareSurah: number): CompareSurahFileState {
  const load = useContext(DataFileLoaderContext);
  const [held, setHeld] = useState<SurahFile | null>(null);
  const [failedSurah, setFailedSurah] = useState<number | null>(null);
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    if (!inRelations) return;
    const cached = surahFileCache.get(compareSurah);
    if (cached) {
      setHeld(cached);
      setFailedSurah(null);
      return;
    }
    let cancelled = false;
    setFailedSurah(null);
    const settle = (file: SurahFile | null) => {
      if (cancelled) return;
      if (file) {
        surahFileCache.set(compareSurah, file);
        setHeld(file);
      } else {
        setFailedSurah(compareSurah);
      }
    };
    load(surahFilePath(compareSurah)).then(
      (value) => settle(readSurahFile(value, compareSurah)),
      () => settle(null),
    );
    return () => {
      cancelled = true;
    };
  }, [load, inRelations, compareSurah, attempt]);

  return {
    compareSurahFile: held,
    compareLoadFailed: failedSurah === compareSurah && held?.surahNumber !== compareSurah,
    retryCompareLoad: () => setAttempt((count) => count + 1),
  };
}
