// @vitest-environment jsdom
import { act, fireEvent, render, screen } from "@testing-library/react";
import { wazanPatterns } from "../morphology/index";
import { surahFilePath } from "../quran/quranDataFiles";
import { fileAyah, word } from "../quran/testFixtures";
import { DataFileLoaderContext, type DataFileLoader } from "../quran/useQuranDataFiles";
import { AppShell } from "./AppShell";

/** The one button reading exactly `name`; a plain text match, since role queries crawl over a DOM this size. */
function buttonNamed(name: string): HTMLButtonElement {
  const matches = [...document.querySelectorAll("button")].filter((button) => button.textContent === name);
  if (matches.length !== 1) throw new Error(`${matches.length} buttons read "${name}"`);
  return matches[0];
}
const click = (name: string) => fireEvent.click(buttonNamed(name));
/** A mode tab of the root; the library's level chips share some of their names. */
function modeTab(name: string): HTMLButtonElement {
  const bar = screen.getByRole("navigation", { name: "Mode Aplikasi" });
  const tab = [...bar.querySelectorAll("button")].find((button) => button.querySelector(".mode-tab-label")?.textContent === name);
  if (!tab) throw new Error(`no mode tab reads "${name}"`);
  return tab;
}
const detailTitle = () => document.querySelector("h2.sharaf-detail-title")?.textContent;
const listItems = (container: HTMLElement) => [...container.querySelectorAll(".sharaf-pattern-list .corpus-item")];

describe("SharafView in the root", () => {
  afterEach(() => localStorage.clear());

  it("shows under its mode tab, flips the root's harakat and hands over to the library", async () => {
    const { container } = render(<AppShell />);
    await act(async () => {});
    fireEvent.click(modeTab("Shorofiyah"));
    fireEvent.click(listItems(container)[7]);
    click("Harakat: Tampil");
    expect(buttonNamed("Teks Gundul")).toBeTruthy();

    click("Buka Kitab Sharaf");
    expect(container.querySelector(".sharaf-view")).toBeNull();
    expect(modeTab("Kitab & Kaidah").classList.contains("active")).toBe(true);
    expect(buttonNamed("Kitab (20)").classList.contains("active")).toBe(true);

    // Coming back starts the view afresh.
    fireEvent.click(modeTab("Shorofiyah"));
    expect(detailTitle()).toBe(wazanPatterns[0].title);
  });
});

describe("a pattern asked for by a Quran word", () => {
  afterEach(() => localStorage.clear());

  it("opens once: after the learner moves on and leaves, the view starts afresh", async () => {
    const verb = { ...word(1, { pos: "fiil", type: "fiil_madhi" }), wazan: "اِسْتَفْعَلَ" };
    const load: DataFileLoader = async (path) => {
      if (path === surahFilePath(1)) return { surahNumber: 1, ayahs: [fileAyah(1, 1, [verb])] };
      throw new Error("tidak ada");
    };
    const { container } = render(
      <DataFileLoaderContext.Provider value={load}>
        <AppShell />
      </DataFileLoaderContext.Provider>,
    );
    await act(async () => {});
    click("Tashrif Wazan di Shorofiyah →");
    const asked = wazanPatterns.find((pattern) => pattern.id === "mz-istafala")!.title;
    expect(detailTitle()).toBe(asked);

    fireEvent.click(listItems(container)[1]);
    fireEvent.click(modeTab("Al-Qur’an Per-Kata"));
    await act(async () => {});
    fireEvent.click(modeTab("Shorofiyah"));
    expect(detailTitle()).toBe(wazanPatterns[0].title);
  });
});
