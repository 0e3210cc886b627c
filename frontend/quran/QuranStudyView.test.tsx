// @vitest-environment jsdom
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { relationsCache, surahFileCache } from "./quranDataCache";
import { surahFilePath, surahIndexPath, surahRelationsPath, verseSearchPath } from "./quranDataFiles";
import { QuranStudyView } from "./QuranStudyView";
import { fileAyah, surahFileOf, word } from "./testFixtures";
import { DataFileLoaderContext, type DataFileLoader } from "./useQuranDataFiles";

const settle = () => act(async () => {});
const alertSaying = (text: string) => screen.queryAllByRole("alert").find((alert) => alert.textContent?.includes(text));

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
    expect(alertSaying("Data QS. 50 tidak dapat dimuat.")).toBeTruthy();
    expect(screen.getByText("Pilih Ayat · Al-Fatihah (17 ayat)")).toBeTruthy();

    // The all-words list never lists those ayahs under surah 50.
    fireEvent.click(screen.getByRole("button", { name: "Semua Kata Surah (0)" }));
    expect(alertSaying("Data QS. 50 tidak dapat dimuat.")).toBeTruthy();
    expect(alertSaying("Data QS. 50 tidak dapat dimuat.")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Lihat Ayat" })).toBeNull();

    // Nor does the live comparison compare them with surah 42.
    fireEvent.click(screen.getByRole("button", { name: "Relasi NLP Surah" }));
    await settle();
    expect(screen.queryByText("Kemiripan Keseluruhan")).toBeNull();
    expect(alertSaying("Data QS. 50 tidak dapat dimuat.")).toBeTruthy();

    surah50Works = true;
    fireEvent.click(within(alertSaying("Data QS. 50 tidak dapat dimuat.")!).getByRole("button", { name: "Coba Muat Lagi" }));
    await settle();
    expect(alertSaying("Data QS. 50")).toBeUndefined();
    expect(screen.getByText("Kemiripan Keseluruhan")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Semua Kata Surah (45)" }));
    expect(screen.getAllByRole("button", { name: "Lihat Ayat" })).toHaveLength(45);
  });
});

describe("a comparison surah whose file cannot be read", () => {
  it("is said so in place of the waiting line, and compares once a retry loads it", async () => {
    let surah42Loads = 0;
    const load: DataFileLoader = async (path) => {
      if (path === surahFilePath(50)) return surahFileOf(50, 45);
      if (path === surahFilePath(42)) {
        surah42Loads += 1;
        if (surah42Loads === 1) throw new Error("Header file .kzv tidak dikenali.");
        if (surah42Loads === 2) return { surahNumber: 41, ayahs: [] };
        return surahFileOf(42, 53);
      }
      throw new Error("Header file .kzv tidak dikenali.");
    };
    renderView(load);
    await settle();
    fireEvent.click(screen.getByRole("button", { name: "Relasi NLP Surah" }));
    await settle();
    expect(alertSaying("Data QS. 42 tidak dapat dimuat.")).toBeTruthy();
    expect(screen.queryByText(/^Memuat data surah pembanding/)).toBeNull();

    // A file that holds another surah fails like a damaged one.
    fireEvent.click(within(alertSaying("Data QS. 42")!).getByRole("button", { name: "Coba Muat Lagi" }));
    await settle();
    expect(alertSaying("Data QS. 42 tidak dapat dimuat.")).toBeTruthy();

    fireEvent.click(within(alertSaying("Data QS. 42")!).getByRole("button", { name: "Coba Muat Lagi" }));
    await settle();
    expect(alertSaying("Data QS. 42")).toBeUndefined();
    expect(screen.getByText("Kemiripan Keseluruhan")).toBeTruthy();
    expect(surah42Loads).toBe(3);
  });
});

describe("a long list of bookmarks", () => {
  function BookmarkingView({ initial }: { initial: readonly string[] }) {
    const [ids, setIds] = useState(initial);
    const toggle = (id: string) => setIds((old) => (old.includes(id) ? old.filter((kept) => kept !== id) : [id, ...old]));
    return (
      <DataFileLoaderContext.Provider value={async (path) => (path === surahFilePath(50) ? surahFileOf(50, 45) : Promise.reject(new Error("x")))}>
        <QuranStudyView
          showHarakat
          onToggleHarakat={() => {}}
          initialVerse={{ surahNumber: 50, ayahNumber: 1, nonce: 1 }}
          onOpenAyahInXray={() => {}}
          bookmarkedIds={ids}
          onToggleBookmark={toggle}
        />
      </DataFileLoaderContext.Provider>
    );
  }

  it("is drawn a page at a time, counts them all, and a toggle shows on its page", async () => {
    const ayahIds = Array.from({ length: 45 }, (_, k) => `q2-${k + 1}`);
    render(<BookmarkingView initial={["aj-muslimun-sadiqun", ...ayahIds]} />);
    await settle();
    const box = () => document.querySelector<HTMLElement>(".quran-bookmarks-box")!;
    const chips = () => [...box().querySelectorAll(".filter-chip")].map((chip) => chip.textContent);
    const pager = () => within(box()).getByRole("navigation", { name: "Halaman ayat tersimpan" });
    expect(box().textContent).toContain("Ayat Tersimpan (45)");
    expect(chips()).toEqual(ayahIds.slice(0, 20).map((id) => `QS 2:${id.slice(3)}`));
    expect(pager().textContent).toContain("Halaman 1 dari 3");

    fireEvent.click(within(pager()).getByRole("button", { name: "Berikutnya" }));
    fireEvent.click(within(pager()).getByRole("button", { name: "Berikutnya" }));
    expect(chips()).toEqual(ayahIds.slice(40).map((id) => `QS 2:${id.slice(3)}`));
    expect((within(pager()).getByRole("button", { name: "Berikutnya" }) as HTMLButtonElement).disabled).toBe(true);

    // The shown ayah is bookmarked newest first: the count grows and the first page leads with it.
    fireEvent.click(screen.getByRole("button", { name: "Bookmark" }));
    expect(box().textContent).toContain("Ayat Tersimpan (46)");
    fireEvent.click(within(pager()).getByRole("button", { name: "Sebelumnya" }));
    fireEvent.click(within(pager()).getByRole("button", { name: "Sebelumnya" }));
    expect(chips()[0]).toBe("QS 50:1");
  });
});

describe("an index or relations file that cannot be read", () => {
  it("is said so where it is missed, instead of an empty answer, and loads on retry", async () => {
    let works = false;
    let searchLoads = 0;
    const load: DataFileLoader = async (path) => {
      if (path === verseSearchPath) searchLoads += 1;
      if (path === surahFilePath(50)) return surahFileOf(50, 45);
      if (!works) throw new Error("Header file .kzv tidak dikenali.");
      if (path === surahIndexPath) return [indexEntry(1), indexEntry(50)];
      if (path === surahRelationsPath) return [relationNode(50)];
      if (path === verseSearchPath) return [{ s: 50, a: 1, sn: "Qaf", ar: "ق", tr: "Qaf. Demi Al-Qur'an yang mulia" }];
      throw new Error(`unexpected ${path}`);
    };
    renderView(load);
    await settle();
    const sidebar = screen.getByRole("complementary", { name: "Sidebar Indeks Surah Al-Qur'an" });
    expect(within(sidebar).getByRole("alert").textContent).toContain("Daftar surah tidak dapat dimuat.");

    fireEvent.click(screen.getByRole("button", { name: "Cari 6.236 Ayat" }));
    await settle();
    expect(alertSaying("Indeks pencarian 6.236 ayat tidak dapat dimuat.")).toBeTruthy();
    expect(screen.queryByText("0 hasil ditampilkan")).toBeNull();
    expect(screen.getByText("Indeks belum termuat")).toBeTruthy();
    fireEvent.click(within(alertSaying("Indeks pencarian")!).getByRole("button", { name: "Coba Muat Lagi" }));
    await settle();
    expect(searchLoads).toBe(2);
    expect(alertSaying("Indeks pencarian 6.236 ayat tidak dapat dimuat.")).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Relasi NLP Surah" }));
    await settle();
    expect(alertSaying("Data relasi antarsurah tidak dapat dimuat.")).toBeTruthy();

    works = true;
    fireEvent.click(within(alertSaying("Data relasi antarsurah")!).getByRole("button", { name: "Coba Muat Lagi" }));
    fireEvent.click(within(sidebar).getByRole("button", { name: "Coba Muat Lagi" }));
    await settle();
    expect(alertSaying("Data relasi antarsurah")).toBeUndefined();
    expect(within(sidebar).queryByRole("alert")).toBeNull();
    expect(within(sidebar).getByText("2/2")).toBeTruthy();
    expect(screen.getByRole("img", { name: "Graf jaringan NLP Surah Qaf" })).toBeTruthy();

    // Entering the search again loads its index again.
    fireEvent.click(screen.getByRole("button", { name: "Cari 6.236 Ayat" }));
    await settle();
    expect(screen.getByText("1 hasil ditampilkan")).toBeTruthy();
    expect(alertSaying("Indeks pencarian")).toBeUndefined();
  });
});

describe("stepping to the next ayah", () => {
  it("brings the ayah's own words to the pills, the word table and the word card", async () => {
    // Ayah k holds k words, each named after its ayah.
    const ayahs = [1, 2, 3].map((k) =>
      fileAyah(50, k, Array.from({ length: k }, (_, n) => word(n + 1, { text: `كَلِمَة${k}x${n + 1}` }))),
    );
    renderView(async (path) => {
      if (path === surahFilePath(50)) return { surahNumber: 50, ayahs };
      throw new Error("Header file .kzv tidak dikenali.");
    });
    await settle();
    const wordTable = () => screen.getByText(/^Tabel Semua Kata Ayat Ini/).closest("section")!;
    for (const k of [2, 3]) {
      fireEvent.click(screen.getByRole("button", { name: "Ayat Lanjut" }));
      await settle();
      expect(document.querySelector(".quran-ayah-pill.active")?.textContent).toBe(String(k));
      expect(wordTable().querySelector(".zone-title")?.textContent).toContain(`(${k}/${k})`);
      expect([...wordTable().querySelectorAll("tbody td.quran-cell-ar")].map((cell) => cell.textContent)).toEqual(
        Array.from({ length: k }, (_, n) => `كَلِمَة${k}x${n + 1}`),
      );
    }
    // A row of the table chooses that word of the shown ayah.
    fireEvent.click(within(wordTable()).getByText("كَلِمَة3x2"));
    await settle();
    expect(screen.getByLabelText("Kartu Kata Terpilih").textContent).toContain("كَلِمَة3x2");
  });
});

function indexEntry(surahNumber: number) {
  return { surahNumber, surahName: surahNumber === 1 ? "Al-Fatihah" : "Qaf", surahArabic: "ق", arti: "Qaf", tempatTurun: "Mekah", jumlahAyat: 45, totalWords: 373 };
}

function relationNode(surahNumber: number) {
  const related = {
    surahNumber: 1, surahName: "Al-Fatihah", surahArabic: "الفاتحة", arti: "Pembukaan", tempatTurun: "Mekah", jumlahAyat: 7,
    overallPct: 30, rootPct: 20, themePct: 10, vorelPct: 90, sharedRoots: [], sharedThemes: [],
  };
  return { surahNumber, surahName: "Qaf", surahArabic: "ق", arti: "Qaf", topRoots: [], topThemes: [], related: [related] };
}
