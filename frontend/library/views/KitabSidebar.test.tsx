// @vitest-environment jsdom
import { fireEvent, render, screen } from "@testing-library/react";
import type { ComponentProps } from "react";
import { chaptersOfBook } from "../bookChapters";
import { kitabBooks } from "../kitabBooks";
import { KitabSidebar } from "./KitabSidebar";

const props = (change: Partial<ComponentProps<typeof KitabSidebar>> = {}): ComponentProps<typeof KitabSidebar> => ({
  selectedBookId: "ajurrumiyyah",
  subTab: "matan",
  onSelectChapter: vi.fn(),
  onSelectSubTab: vi.fn(),
  ...change,
});
const titles = (container: HTMLElement) =>
  [...container.querySelectorAll(".corpus-item .kitab-sidebar-title")].map((node) => node.textContent);
const activeTitles = (container: HTMLElement) =>
  [...container.querySelectorAll(".corpus-item.active .kitab-sidebar-title")].map((node) => node.textContent);

describe("KitabSidebar", () => {
  it("narrows the list by chip and query and counts what it lists", () => {
    const { container } = render(<KitabSidebar {...props()} />);
    expect(screen.getByText(`${kitabBooks.length}/${kitabBooks.length} Kitab`)).toBeTruthy();
    expect(activeTitles(container)).toEqual([kitabBooks[0].title]);

    fireEvent.click(screen.getByRole("button", { name: "Syarah" }));
    expect(titles(container)).toEqual(kitabBooks.filter((book) => book.level === "Referensi Lanjut").map((book) => book.title));
    expect(screen.getByText(`3/${kitabBooks.length} Kitab`)).toBeTruthy();

    fireEvent.change(screen.getByPlaceholderText("Cari nama kitab atau pengarang..."), { target: { value: " IBNU AJURRUM " } });
    expect(titles(container)).toEqual([]);
    expect(screen.getByRole("status").textContent).toBe("Tidak ditemukan kitab untuk “IBNU AJURRUM”. Coba pilih tingkat “Semua”.");
    fireEvent.click(screen.getByRole("button", { name: "Semua" }));
    expect(titles(container)).toEqual([kitabBooks[0].title]);
    expect(screen.queryByRole("status")).toBeNull();
    expect(activeTitles(container)).toEqual([kitabBooks[0].title]);
  });

  it("opens a book at its first chapter and switches the reader's sub-tabs", () => {
    const onSelectChapter = vi.fn();
    const onSelectSubTab = vi.fn();
    const { container } = render(<KitabSidebar {...props({ subTab: "matrix", onSelectChapter, onSelectSubTab })} />);
    expect(activeTitles(container)).toEqual([]);
    expect(screen.getByRole("button", { name: "Matriks I’rab" }).className).toContain("active");

    fireEvent.click(container.querySelectorAll(".corpus-item")[1]);
    expect(onSelectChapter).toHaveBeenCalledWith(kitabBooks[1].id, chaptersOfBook(kitabBooks[1].id)[0].id);
    fireEvent.click(screen.getByRole("button", { name: `Peta ${kitabBooks.length} Kitab` }));
    expect(onSelectSubTab).toHaveBeenCalledWith("pustaka");
  });
});
