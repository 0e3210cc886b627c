// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { grammarCorpus } from "../grammar/index";
import { AppShell } from "./AppShell";
import { hostBridgeProperty } from "../frame/hostBridge";
import { RenderErrorBoundary } from "../frame/RenderErrorBoundary";
import { defaultUserState } from "../frame/userState";
import { userStateStorageKey } from "../frame/userStateStore";

// A build that names its contact address and donation page.
vi.mock("./buildSettings", () => ({
  builderCredit: "Dibangun oleh Brennick",
  contactEmail: "koreksi@orvanta.test",
  donationUrl: "https://donasi.orvanta.test/",
  donationServiceName: "donasi.orvanta.test",
  donationUrlLabel: "donasi.orvanta.test",
}));

// Each of these mounts the whole root, workspace and all, in jsdom: slow on a busy machine.
vi.setConfig({ testTimeout: 20_000 });

const host = window as unknown as Record<string, unknown>;

afterEach(() => {
  // Unmount first: the root writes a save still pending as it goes, which must not reach the next test.
  cleanup();
  delete host[hostBridgeProperty];
  localStorage.clear();
  document.documentElement.removeAttribute("data-theme");
});

/** A bridge whose load answers only when the test says so. */
function deferredHost() {
  let answer: (text: string) => void = () => {};
  const loaded = new Promise<string>((resolve) => (answer = resolve));
  const invoke = vi.fn((command: string) => (command === "load_user_state" ? loaded : Promise.resolve(null)));
  host[hostBridgeProperty] = { invoke };
  const saves = () => invoke.mock.calls.filter(([command]) => command === "save_user_state");
  return { invoke, answer, saves };
}

const settle = () => act(async () => {});
// Saves run in a task of their own once the change is drawn.
const afterSaves = () => act(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
const sidebar = () => document.querySelector<HTMLElement>('aside[aria-label="Navigasi Korpus dan Referensi Kitab"]');
// Mode tabs are looked up in their own bar: the library's level chips reuse some of their names, and a
// role query over the whole page grows slow once a mode's view is mounted.
const tab = (label: string) =>
  fireEvent.click(within(document.querySelector<HTMLElement>('nav[aria-label="Mode Aplikasi"]')!).getByRole("button", { name: label }));
const themeButton = () => screen.getByTitle("Ganti tema tampilan");

describe("AppShell", () => {
  it("starts on the Quran view in one column, without sidebar, under the splash", async () => {
    const { container } = render(<AppShell />);
    expect(sidebar()).toBeNull();
    expect((container.querySelector(".workspace-body") as HTMLElement).style.gridTemplateColumns).toBe("1fr");
    expect(screen.getByRole("dialog", { name: "Splash Screen Orvanta" })).toBeTruthy();
    expect(document.documentElement.getAttribute("data-theme")).toBe("parchment");
    await settle();
  });

  it("keeps one sidebar across every mode but quran", async () => {
    render(<AppShell />);
    await settle();
    tab("Bedah (X-Ray Tarkib)");
    const shown = sidebar();
    expect(shown).not.toBeNull();
    for (const label of ["Simulasi (‘Amil Sandbox)", "Latihan Kasus (Wizard)", "Kitab & Kaidah", "Shorofiyah"]) {
      tab(label);
      expect(sidebar()).toBe(shown);
    }
    tab("Al-Qur’an Per-Kata");
    expect(sidebar()).toBeNull();
  }, 15_000);

  it("lists, searches and filters the example sentences", async () => {
    const { container } = render(<AppShell />);
    await settle();
    tab("Bedah (X-Ray Tarkib)");
    const aside = within(sidebar()!);
    expect(aside.getByRole("button", { name: `Korpus (${grammarCorpus.length})` })).toBeTruthy();
    expect(aside.getByRole("button", { name: "Kitab (20)" })).toBeTruthy();
    expect(aside.getByText(`${grammarCorpus.length}/${grammarCorpus.length}`)).toBeTruthy();
    expect(container.querySelectorAll(".corpus-item")).toHaveLength(grammarCorpus.length);
    expect(container.querySelector(".corpus-item.active .corpus-item-ar")?.textContent).toBe(grammarCorpus[0].arabic_full);

    fireEvent.change(aside.getByPlaceholderText("Cari kasus, Arab, atau arti..."), { target: { value: "  zzz  " } });
    expect(aside.getByText(`0/${grammarCorpus.length}`)).toBeTruthy();
    expect(container.querySelectorAll(".corpus-item")).toHaveLength(0);

    fireEvent.change(aside.getByPlaceholderText("Cari kasus, Arab, atau arti..."), { target: { value: "" } });
    fireEvent.click(aside.getByRole("button", { name: "Balaghah" }));
    const balaghah = grammarCorpus.filter((sentence) => sentence.level === "Balaghah");
    expect(container.querySelectorAll(".corpus-item")).toHaveLength(balaghah.length);

    fireEvent.click(container.querySelectorAll(".corpus-item")[0]);
    expect(container.querySelector(".corpus-item.active .corpus-item-ar")?.textContent).toBe(balaghah[0].arabic_full);
    expect(screen.getByText(balaghah[0].grammar_summary)).toBeTruthy();
  });

  it("shows harakat-free Arabic in the list when the restored state says so", async () => {
    localStorage.setItem(userStateStorageKey, JSON.stringify({ showHarakat: false }));
    const { container } = render(<AppShell />);
    await settle();
    tab("Bedah (X-Ray Tarkib)");
    expect(container.querySelector(".corpus-item-ar")?.textContent).toBe(grammarCorpus[0].arabic_unvocalized);
  });

  it("saves nothing before the restore, once right after it, then at every change", async () => {
    const bridge = deferredHost();
    render(<AppShell />);
    fireEvent.click(themeButton());
    expect(document.documentElement.getAttribute("data-theme")).toBe("obsidian");
    await settle();
    expect(bridge.saves()).toHaveLength(0);
    expect(localStorage.getItem(userStateStorageKey)).toBeNull();

    await act(async () => bridge.answer('{"theme":"parchment","bookmarkedIds":[],"note":"x"}'));
    await afterSaves();
    const restoredText = JSON.stringify({ ...defaultUserState, bookmarkedIds: [], note: "x" });
    expect(bridge.saves()).toEqual([["save_user_state", { payload: restoredText }, undefined]]);
    expect(localStorage.getItem(userStateStorageKey)).toBe(restoredText);
    expect(document.documentElement.getAttribute("data-theme")).toBe("parchment");
    expect(screen.getByRole("button", { name: "Malam" })).toBeTruthy();

    fireEvent.click(themeButton());
    await afterSaves();
    expect(bridge.saves()).toHaveLength(2);
    expect(JSON.parse(localStorage.getItem(userStateStorageKey)!)).toMatchObject({ theme: "obsidian", note: "x" });
    expect(screen.getByRole("button", { name: "Kitab" })).toBeTruthy();
  });

  it("closes the splash through its two buttons and Escape, never on its backdrop", async () => {
    render(<AppShell />);
    await settle();
    const splashShown = () => screen.queryByRole("dialog", { name: "Splash Screen Orvanta" }) !== null;
    fireEvent.click(screen.getByRole("dialog", { name: "Splash Screen Orvanta" }));
    expect(splashShown()).toBe(true);
    fireEvent.keyDown(document.activeElement!, { key: "Escape" });
    expect(splashShown()).toBe(false);

    fireEvent.click(screen.getByTitle("Tentang Orvanta"));
    fireEvent.click(screen.getByRole("button", { name: "Lihat Splash & Disclaimer" }));
    fireEvent.click(screen.getByRole("button", { name: "Tutup Splash Screen" }));
    expect(splashShown()).toBe(false);

    fireEvent.click(screen.getByTitle("Tentang Orvanta"));
    fireEvent.click(screen.getByRole("button", { name: "Lihat Splash & Disclaimer" }));
    expect(screen.queryByRole("dialog", { name: "Tentang Orvanta" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: /Masuk ke Orvanta/ }));
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("closes the about dialog on its backdrop and buttons, not on clicks inside the card", async () => {
    render(<AppShell />);
    await settle();
    fireEvent.click(screen.getByRole("button", { name: /Masuk ke Orvanta/ }));
    const about = () => screen.queryByRole("dialog", { name: "Tentang Orvanta" });

    fireEvent.click(screen.getByTitle("Tentang Orvanta"));
    const dialog = about()!;
    fireEvent.click(within(dialog).getByText("Versi 0.1.0 · Offline-First Desktop & Web"));
    fireEvent.click(within(dialog).getByRole("link"));
    expect(about()).not.toBeNull();
    fireEvent.click(dialog);
    expect(about()).toBeNull();

    for (const close of ["Tutup About", "Tutup"]) {
      fireEvent.click(screen.getByTitle("Tentang Orvanta"));
      fireEvent.click(screen.getByRole("button", { name: close }));
      expect(about()).toBeNull();
    }
  });

  it("gives each dialog the keyboard while it is open and hands it back when it closes", async () => {
    render(<AppShell />);
    await settle();
    const focused = () => document.activeElement as HTMLElement;
    const press = (key: string, shiftKey = false) => fireEvent.keyDown(focused(), { key, shiftKey });

    // The splash takes focus on its way in, and Tab runs round inside it.
    const splash = screen.getByRole("dialog", { name: "Splash Screen Orvanta" });
    expect(focused().textContent).toContain("Masuk ke Orvanta");
    press("Tab");
    expect(focused().getAttribute("aria-label")).toBe("Tutup Splash Screen");
    press("Tab", true);
    expect(focused().textContent).toContain("Masuk ke Orvanta");
    for (let i = 0; i < 12; i += 1) {
      press("Tab");
      expect(splash.contains(focused())).toBe(true);
    }
    // Focus that strays behind the dialog is brought back into it.
    const behind = document.querySelector<HTMLElement>(".mode-tabs .mode-tab:not(.active)")!;
    act(() => behind.focus());
    expect(splash.contains(focused())).toBe(true);

    // Entering hands the keyboard to the current mode tab, so Tab goes on from the tab bar.
    fireEvent.click(within(splash).getByRole("button", { name: /Masuk ke Orvanta/ }));
    expect(focused().classList.contains("mode-tab")).toBe(true);
    expect(focused().classList.contains("active")).toBe(true);

    // The about dialog takes it from its button and gives it back on Escape.
    const aboutButton = screen.getByTitle("Tentang Orvanta");
    act(() => aboutButton.focus());
    fireEvent.click(aboutButton);
    const about = screen.getByRole("dialog", { name: "Tentang Orvanta" });
    expect(about.contains(focused())).toBe(true);
    press("Tab");
    press("Tab");
    expect(about.contains(focused())).toBe(true);
    press("Escape");
    expect(screen.queryByRole("dialog", { name: "Tentang Orvanta" })).toBeNull();
    expect(focused()).toBe(aboutButton);
  });

  it("opens the donation page apart from the app, and the contact address as mail in the splash", async () => {
    render(<AppShell />);
    await settle();
    const splash = within(screen.getByRole("dialog", { name: "Splash Screen Orvanta" }));
    const links = splash.getAllByRole("link");
    const donation = links.find((link) => link.getAttribute("target") === "_blank")!;
    expect(donation.getAttribute("rel")).toBe("noopener noreferrer");
    expect(donation.getAttribute("href")).toBe("https://donasi.orvanta.test/");
    expect(links.some((link) => link.getAttribute("href") === "mailto:koreksi@orvanta.test")).toBe(true);
  });
});

describe("RenderErrorBoundary", () => {
  it("replaces the page with the error's message", () => {
    const Broken = () => {
      throw new Error("tokens is undefined");
    };
    const spy = vi.spyOn(console, "error").mockImplementation(() => {});
    render(
      <RenderErrorBoundary>
        <Broken />
      </RenderErrorBoundary>,
    );
    spy.mockRestore();
    expect(screen.getByRole("heading", { name: "Terjadi kesalahan render UI" })).toBeTruthy();
    expect(screen.getByText(/tokens is undefined/)).toBeTruthy();
  });
});
