// @vitest-environment jsdom
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { relationsCache, surahFileCache } from "./quranDataCache";
import { surahFilePath } from "./quranDataFiles";
import { QuranStudyView } from "./QuranStudyView";
import { surahFileOf } from "./testFixtures";
import { DataFileLoaderContext, type DataFileLoader } from "./useQuranDataFiles";

const settle = () => act(async () => {});

function renderView(load: DataFileLoader) {
  return render(
    <DataFileLoaderContext.Provider value={load}>
      <QuranStudyView
        showHarakat
        onToggleHarakat={() => {}}
        initialVerse={{ surahNumber: 50, ayahNumber: 1, nonce: 1 }}
        onOpenAyahInXray={() => {}}
      />
    </DataFileLoaderContext.Provider>,
  );
}

beforeEach(() => {
  surahFileCache.clear();
  relationsCache.nodes = null;
});

describe("a surah whose file cannot be read", () => {
  it("is said so in every mode, with the built-in ayahs only in the per-ayah mode, and loads on retry", async () => {
    let surah50Works = false;
    const load: DataFileLoader = async (path) => {
      if (path === surahFilePath(50) && surah50Works) return surahFileOf(50, 45);
      if (path === surahFilePath(42)) return surahFileOf(42, 53);
      throw new Error("Header file .kzv tidak dikenali.");
    };
    renderView(load);
    await settle();

    // The per-ayah mode falls back to the seventeen built-in ayahs and says why.
    expect(screen.getByRole("alert").textContent).toContain("Data QS. 50 tidak dapat dimuat.");
    expect(screen.getByText("Pilih Ayat · Al-Fatihah (17 ayat)")).toBeTruthy();

    // The all-words list never lists those ayahs under surah 50.
    fireEvent.click(screen.getByRole("button", { name: "Semua Kata Surah (0)" }));
    expect(screen.getByRole("alert")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Lihat Ayat" })).toBeNull();

    // Nor does the live comparison compare them with surah 42.
    fireEvent.click(screen.getByRole("button", { name: "Relasi NLP Surah" }));
    await settle();
    expect(screen.queryByText("Skor Gabungan NLP")).toBeNull();
    expect(screen.getByRole("alert")).toBeTruthy();

    surah50Works = true;
    fireEvent.click(within(screen.getByRole("alert")).getByRole("button", { name: "Coba Muat Lagi" }));
    await settle();
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByText("Skor Gabungan NLP")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Semua Kata Surah (45)" }));
    expect(screen.getAllByRole("button", { name: "Lihat Ayat" })).toHaveLength(45);
  });
});
