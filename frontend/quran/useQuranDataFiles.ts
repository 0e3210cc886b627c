import { createContext, useContext, useEffect, useState } from "react";
import { openArrivalGate, type ArrivalGate } from "../frame/arrivalGate";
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

/** Where the view's loaded data goes on the page: at once, or held while the view is covered. */
export const ArrivalGateContext = createContext<ArrivalGate>(openArrivalGate);

interface Load<T> {
  readonly path: string;
  /** The usable value of the parsed file, or null. */
  readonly read: (value: unknown) => T | null;
  /** Runs as soon as the load ends, held or not: the page-wide caches are filled here. */
  readonly taken?: (result: T | null) => void;
  /** Puts the result on the page (null when the file could not be had). */
  readonly apply: (result: T | null) => void;
}

/**
 * Starts one load and gives its cancel. Every load carries a cancelled mark, set when what started
 * it changes or the view unmounts; a load that ends with the mark set changes nothing.
 */
function startLoad<T>(load: DataFileLoader, gate: ArrivalGate, { path, read, taken, apply }: Load<T>): () => void {
  let cancelled = false;
  const arrival = gate.expect();
  load(path)
    .then(read, () => null)
    .then((result) => {
      if (cancelled) return;
      taken?.(result);
      arrival.deliver(() => {
        if (!cancelled) apply(result);
      });
    });
  return () => {
    cancelled = true;
    arrival.drop();
  };
}

function useLoading(): { load: DataFileLoader; gate: ArrivalGate } {
  return { load: useContext(DataFileLoaderContext), gate: useContext(ArrivalGateContext) };
}

/** The surah index, fetched at every mount; empty until it arrives or when it cannot be had. */
export function useSurahIndex(): {
  readonly surahIndex: readonly SurahIndexEntry[];
  /** The last load ended without a usable index; cleared by the next one. */
  readonly surahIndexFailed: boolean;
  readonly retrySurahIndex: () => void;
} {
  const { load, gate } = useLoading();
  const [surahIndex, setSurahIndex] = useState<readonly SurahIndexEntry[]>([]);
  const [failed, setFailed] = useState(false);
  const [attempt, setAttempt] = useState(0);
  useEffect(() => {
    setFailed(false);
    return startLoad(load, gate, {
      path: surahIndexPath,
      read: readSurahIndex,
      apply: (entries) => (entries ? setSurahIndex(entries) : setFailed(true)),
    });
  }, [load, gate, attempt]);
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
  const { load, gate } = useLoading();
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
    setLoadingSurah(currentSurah);
    setFailedSurah(null);
    return startLoad(load, gate, {
      path: surahFilePath(currentSurah),
      read: (value) => readSurahFile(value, currentSurah),
      taken: (file) => {
        if (file) surahFileCache.set(currentSurah, file);
      },
      apply: (file) => {
        if (file) setLoaded(file);
        else setFailedSurah(currentSurah);
        setLoadingSurah(null);
      },
    });
  }, [load, gate, currentSurah, attempt]);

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
  const { load, gate } = useLoading();
  const [entries, setEntries] = useState<readonly VerseSearchEntry[] | null>(null);
  const [loading, setLoading] = useState(false);
  const [failed, setFailed] = useState(false);
  const [attempt, setAttempt] = useState(0);
  const held = entries !== null;

  useEffect(() => {
    if (!searching || held) return;
    setLoading(true);
    setFailed(false);
    const cancel = startLoad(load, gate, {
      path: verseSearchPath,
      read: readVerseSearchIndex,
      apply: (list) => {
        if (list) setEntries(list);
        else setFailed(true);
        setLoading(false);
      },
    });
    return () => {
      cancel();
      setLoading(false);
    };
  }, [load, gate, searching, held, attempt]);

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
  const { load, gate } = useLoading();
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
    setLoading(true);
    setFailed(false);
    return startLoad(load, gate, {
      path: surahRelationsPath,
      read: readSurahRelations,
      taken: (list) => {
        if (list) relationsCache.nodes = list;
      },
      apply: (list) => {
        if (list) setNodes(list);
        else setFailed(true);
        setLoading(false);
      },
    });
  }, [load, gate, attempt]);

  return {
    relationNodes: nodes,
    relationsLoading: loading,
    relationsFailed: failed,
    retryRelations: () => setAttempt((count) => count + 1),
  };
}

/** The comparison surah's file, loaded while the relations mode is shown; held after it is left. */
export function useCompareSurahFile(inRelations: boolean, compareSurah: number): SurahFile | null {
  const { load, gate } = useLoading();
  const [held, setHeld] = useState<SurahFile | null>(null);

  useEffect(() => {
    if (!inRelations) return;
    const cached = surahFileCache.get(compareSurah);
    if (cached) {
      setHeld(cached);
      return;
    }
    return startLoad(load, gate, {
      path: surahFilePath(compareSurah),
      read: (value) => readSurahFile(value, compareSurah),
      taken: (file) => {
        if (file) surahFileCache.set(compareSurah, file);
      },
      apply: (file) => {
        if (file) setHeld(file);
      },
    });
  }, [load, gate, inRelations, compareSurah]);

  return held;
}
