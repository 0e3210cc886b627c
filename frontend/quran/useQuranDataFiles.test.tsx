// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { relationsCache, surahFileCache } from "./quranDataCache";
import { surahFilePath, surahIndexPath, surahRelationsPath, verseSearchPath } from "./quranDataFiles";
import { surahFileOf } from "./testFixtures";
import {
  DataFileLoaderContext,
  useSurahFile,
  useSurahIndex,
  useSurahRelations,
  useVerseSearchIndex,
  type DataFileLoader,
} from "./useQuranDataFiles";

/** A loader whose every request waits until the test answers it. */
function controllableLoader() {
  const requests: { path: string; resolve: (value: unknown) => void; reject: (error: Error) => void }[] = [];
  const load: DataFileLoader = (path) =>
    new Promise((resolve, reject) => {
      requests.push({ path, resolve, reject });
    });
  const pending = (path: string) => requests.filter((request) => request.path === path);
  return { load, requests, pending };
}

function withLoader(load: DataFileLoader) {
  return ({ children }: { children: ReactNode }) => (
    <DataFileLoaderContext.Provider value={load}>{children}</DataFileLoaderContext.Provider>
  );
}

const searchEntries = [{ s: 1, a: 1, sn: "Al-Fatihah", ar: "بسم", tr: "Dengan nama Allah" }];

beforeEach(() => {
  surahFileCache.clear();
  relationsCache.nodes = null;
});

describe("the surah file load", () => {
  it("drops a surah overtaken by a cached one: shown at once, and the late file is not cached", async () => {
    const loader = controllableLoader();
    surahFileCache.set(1, surahFileOf(1, 7));
    const { result, rerender } = renderHook(({ surah }) => useSurahFile(surah), {
      wrapper: withLoader(loader.load),
      initialProps: { surah: 5 },
    });
    expect(result.current).toMatchObject({ surahFile: null, surahLoading: true });

    rerender({ surah: 1 });
    expect(result.current.surahFile?.surahNumber).toBe(1);
    expect(result.current.surahLoading).toBe(false);

    await act(async () => loader.pending(surahFilePath(5))[0].resolve(surahFileOf(5, 120)));
    expect(surahFileCache.has(5)).toBe(false);
    expect(result.current.surahFile?.surahNumber).toBe(1);

    rerender({ surah: 5 });
    expect(loader.pending(surahFilePath(5))).toHaveLength(2);
  });

  it.each([
    ["another surah's file", surahFileOf(6, 3)],
    ["a value that is no surah file", { surahNumber: 5, ayahs: "rusak" }],
  ])("never shows %s, says so and loads again on retry", async (_, answer) => {
    const loader = controllableLoader();
    const { result } = renderHook(() => useSurahFile(5), { wrapper: withLoader(loader.load) });
    await act(async () => loader.pending(surahFilePath(5))[0].resolve(answer));
    expect(result.current).toMatchObject({ surahFile: null, surahLoading: false, surahLoadFailed: true });
    expect(surahFileCache.size).toBe(0);

    act(() => result.current.retrySurahLoad());
    expect(result.current).toMatchObject({ surahLoading: true, surahLoadFailed: false });
    await act(async () => loader.pending(surahFilePath(5))[1].resolve(surahFileOf(5, 2)));
    expect(result.current.surahFile?.ayahs).toHaveLength(2);
  });

  it("asks once for each surah chosen and once more for each retry, however often the view renders", async () => {
    const loader = controllableLoader();
    const { result, rerender } = renderHook(({ surah }) => useSurahFile(surah), {
      wrapper: withLoader(loader.load),
      initialProps: { surah: 5 },
    });
    rerender({ surah: 5 });
    expect(loader.pending(surahFilePath(5))).toHaveLength(1);

    rerender({ surah: 6 });
    await act(async () => loader.pending(surahFilePath(6))[0].reject(new Error("Gagal memuat")));
    rerender({ surah: 6 });
    expect(result.current).toMatchObject({ surahLoading: false, surahLoadFailed: true });
    expect(loader.pending(surahFilePath(6))).toHaveLength(1);

    act(() => result.current.retrySurahLoad());
    expect(loader.pending(surahFilePath(6))).toHaveLength(2);
    await act(async () => loader.pending(surahFilePath(6))[1].resolve(surahFileOf(6, 3)));
    expect(result.current.surahFile?.ayahs).toHaveLength(3);
    expect(loader.requests).toHaveLength(3);
  });
});

describe("the verse search index load", () => {
  it("starts afresh when the search is left and entered again while it loads", async () => {
    const loader = controllableLoader();
    const { result, rerender } = renderHook(({ searching }) => useVerseSearchIndex(searching), {
      wrapper: withLoader(loader.load),
      initialProps: { searching: true },
    });
    expect(result.current.verseSearchLoading).toBe(true);
    rerender({ searching: false });
    rerender({ searching: true });
    const [first, second] = loader.pending(verseSearchPath);
    await act(async () => first.resolve(searchEntries));
    expect(result.current.verseIndex).toBeNull();
    await act(async () => second.resolve(searchEntries));
    expect(result.current.verseIndex?.entries).toEqual(searchEntries);
    expect(result.current.verseSearchLoading).toBe(false);
  });

  it("retries a failed load at the next entry, and loads no more once it has the index", async () => {
    const loader = controllableLoader();
    const { result, rerender } = renderHook(({ searching }) => useVerseSearchIndex(searching), {
      wrapper: withLoader(loader.load),
      initialProps: { searching: true },
    });
    await act(async () => loader.pending(verseSearchPath)[0].reject(new Error("Header file .kzv tidak dikenali.")));
    expect(result.current).toMatchObject({ verseIndex: null, verseSearchLoading: false, verseSearchFailed: true });

    rerender({ searching: false });
    rerender({ searching: true });
    await act(async () => loader.pending(verseSearchPath)[1].resolve(searchEntries));
    rerender({ searching: false });
    rerender({ searching: true });
    expect(loader.pending(verseSearchPath)).toHaveLength(2);
    expect(result.current.verseIndex).not.toBeNull();
  });
});

describe("a failed index or relations file", () => {
  const indexEntry = { surahNumber: 1, surahName: "Al-Fatihah", surahArabic: "الفاتحة", arti: "Pembukaan", tempatTurun: "Mekah", jumlahAyat: 7, totalWords: 29 };
  const node = { surahNumber: 1, surahName: "Al-Fatihah", surahArabic: "الفاتحة", arti: "Pembukaan", topRoots: [], topThemes: [], related: [] };

  it.each([
    ["the surah index", surahIndexPath, () => useSurahIndex(), [indexEntry],
      (r: ReturnType<typeof useSurahIndex>) => [r.surahIndexFailed, r.surahIndex.length, r.retrySurahIndex] as const],
    ["the relations", surahRelationsPath, () => useSurahRelations(), [node],
      (r: ReturnType<typeof useSurahRelations>) => [r.relationsFailed, r.relationNodes.length, r.retryRelations] as const],
    ["the verse search index", verseSearchPath, () => useVerseSearchIndex(true), searchEntries,
      (r: ReturnType<typeof useVerseSearchIndex>) => [r.verseSearchFailed, r.verseIndex?.entries.length ?? 0, r.retryVerseSearch] as const],
  ] as const)("%s says it failed, for a rejection or a file of the wrong shape, and loads again on retry", async (_, path, hook, good, read) => {
    const loader = controllableLoader();
    const { result } = renderHook(hook as () => unknown, { wrapper: withLoader(loader.load) });
    const state = () => (read as (r: unknown) => readonly [boolean, number, () => void])(result.current);
    expect(state()[0]).toBe(false);

    await act(async () => loader.pending(path)[0].reject(new Error("Header file .kzv tidak dikenali.")));
    expect(state().slice(0, 2)).toEqual([true, 0]);
    act(() => state()[2]());
    expect(state()[0]).toBe(false);
    await act(async () => loader.pending(path)[1].resolve({ rusak: true }));
    expect(state().slice(0, 2)).toEqual([true, 0]);

    act(() => state()[2]());
    await act(async () => loader.pending(path)[2].resolve(good));
    expect(state().slice(0, 2)).toEqual([false, 1]);
  });
});

describe("the page-wide caches", () => {
  it("give a view mounted again the relations and the surahs it has seen, without loading them", async () => {
    const loader = controllableLoader();
    const nodes = [{ surahNumber: 1, surahName: "Al-Fatihah", surahArabic: "الفاتحة", arti: "Pembukaan", topRoots: [], topThemes: [], related: [] }];
    const first = renderHook(() => ({ relations: useSurahRelations(), surah: useSurahFile(2) }), {
      wrapper: withLoader(loader.load),
    });
    await act(async () => {
      loader.pending(surahRelationsPath)[0].resolve(nodes);
      loader.pending(surahFilePath(2))[0].resolve(surahFileOf(2, 286));
    });
    first.unmount();

    const again = renderHook(() => ({ relations: useSurahRelations(), surah: useSurahFile(2) }), {
      wrapper: withLoader(loader.load),
    });
    expect(again.result.current.relations).toMatchObject({ relationNodes: nodes, relationsLoading: false, relationsFailed: false });
    expect(again.result.current.surah.surahFile?.ayahs).toHaveLength(286);
    expect(loader.requests).toHaveLength(2);
  });
});
