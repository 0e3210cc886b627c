// @vitest-environment jsdom
import { fireEvent, render, screen, within } from "@testing-library/react";
import { stripHarakat } from "../grammar/index";
import { binaTypes, lughawiTables, wazanPatterns } from "./index";
import { SharafView, type SharafViewProps } from "./SharafView";

const patternById = (id: string) => wazanPatterns.find((pattern) => pattern.id === id)!;

function renderView(props: Partial<SharafViewProps> = {}) {
  const callbacks = { onToggleHarakat: vi.fn(), onOpenKitabSharaf: vi.fn() };
  const all: SharafViewProps = { showHarakat: true, ...callbacks, ...props };
  const view = render(<SharafView {...all} />);
  const rerender = (next: Partial<SharafViewProps>) => view.rerender(<SharafView {...all} {...next} />);
  return { ...view, ...callbacks, rerender };
}

/** The one button reading exactly `name`; a plain text match, since role queries crawl over a DOM this size. */
function buttonNamed(name: string): HTMLButtonElement {
  const matches = [...document.querySelectorAll("button")].filter((button) => button.textContent === name);
  if (matches.length !== 1) throw new Error(`${matches.length} buttons read "${name}"`);
  return matches[0];
}
const click = (name: string) => fireEvent.click(buttonNamed(name));
const detailTitle = () => document.querySelector("h2.sharaf-detail-title")?.textContent;
const listHeading = () => screen.getByText(/^Pilih Bab Wazan \(/).textContent;
const listItems = (container: HTMLElement) => [...container.querySelectorAll(".sharaf-pattern-list .corpus-item")];
const activeItems = (container: HTMLElement) => listItems(container).filter((item) => item.classList.contains("active"));
const activeTab = (container: HTMLElement) =>
  [...container.querySelectorAll(".sharaf-actions .icon-btn.active")].map((button) => button.textContent);

describe("SharafView", () => {
  it.each<[initialPatternId: string | undefined, shown: string]>([
    [undefined, "tm-1"],
    ["mz-istafala", "mz-istafala"],
    ["zz-unknown", "tm-1"],
  ])("starts with pattern %s as %s, on the first tab, unfiltered", (initialPatternId, shown) => {
    const { container } = renderView({ initialPatternId });
    expect(activeTab(container)).toEqual(["Tashrif 11 (Isthilahi)", "Harakat: Tampil"]);
    expect(listHeading()).toBe("Pilih Bab Wazan (18)");
    expect(detailTitle()).toBe(patternById(shown).title);
    expect(activeItems(container)).toHaveLength(1);
    expect(activeItems(container)[0].textContent).toContain(patternById(shown).title);

    click("Tashrif 14 (Lughawi)");
    expect(container.querySelector(".sharaf-chip-current")?.textContent).toBe(lughawiTables[0].title);
  });

  it("lets the first pick replace an unknown starting pattern", () => {
    const { container } = renderView({ initialPatternId: "zz-unknown" });
    fireEvent.click(listItems(container)[4]);
    expect(detailTitle()).toBe(wazanPatterns[4].title);
  });

  it("keeps showing the selected pattern when the filter hides it", () => {
    const { container } = renderView();
    click("Mazid +1 Huruf (3)");
    expect(listHeading()).toBe("Pilih Bab Wazan (3)");
    expect(listItems(container)).toHaveLength(3);
    expect(activeItems(container)).toHaveLength(0);
    expect(detailTitle()).toBe(patternById("tm-1").title);

    click("Mazid +2 Huruf (5)");
    expect(listItems(container).map((item) => item.querySelector(".sharaf-list-title")?.textContent)).toEqual(
      ["mz-iftaala", "mz-infaala", "mz-ifalla", "mz-tafaala-5", "mz-tafaaala"].map((id) => patternById(id).title),
    );
  });

  it("draws all 11 slots of a pattern, the missing forms with their dash texts", () => {
    const { container } = renderView({ initialPatternId: "tm-5" });
    const slots = [...container.querySelectorAll(".sharaf-slot")];
    expect(slots).toHaveLength(11);
    expect(slots[4].textContent).toContain("Shifah Musyabbahah (Pengganti Isim Fa’il)");
    for (const index of [5, 10]) {
      expect(slots[index].textContent).toContain(patternById("tm-5").slots[index].mawzun);
    }
  });

  it("keeps pattern, filter and table across tabs", () => {
    const { container } = renderView();
    fireEvent.click(listItems(container)[2]);
    click("Mujarrad (6)");
    click("Tashrif 14 (Lughawi)");
    click(lughawiTables[2].title);
    click("7 Bina’ & I’lal");
    expect(container.querySelectorAll(".sharaf-bina-card")).toHaveLength(binaTypes.length);
    click("Tashrif 11 (Isthilahi)");
    expect(detailTitle()).toBe(wazanPatterns[2].title);
    expect(listHeading()).toBe("Pilih Bab Wazan (6)");
    click("Tashrif 14 (Lughawi)");
    expect(container.querySelector(".sharaf-chip-current")?.textContent).toBe(lughawiTables[2].title);
  });

  it("tints the five-verb rows and leaves the imperative out where there is none", () => {
    const { container } = renderView();
    click("Tashrif 14 (Lughawi)");
    const rows = [...container.querySelectorAll(".sharaf-table tbody tr")];
    expect(rows).toHaveLength(14);
    const tinted = rows.flatMap((row, index) => (row.classList.contains("sharaf-row-afal") ? [index + 1] : []));
    expect(tinted).toEqual([2, 3, 5, 8, 9, 10, 11]);
    for (const order of tinted) expect(within(rows[order - 1] as HTMLElement).getByText("Af’alul Khamsah")).toBeTruthy();
    const imperatives = rows.map((row) => row.querySelectorAll("td")[4].querySelector(".sharaf-verb")?.textContent);
    expect(imperatives.flatMap((text, index) => (text === "—" ? [index + 1] : []))).toEqual([1, 2, 3, 4, 5, 6, 13, 14]);
  });

  it("strips the marks of forms, scales and examples only, when the harakat are off", () => {
    const pattern = patternById("tm-1");
    const [slot] = pattern.slots;
    const { container, onToggleHarakat } = renderView({ showHarakat: false });
    click("Teks Gundul");
    expect(onToggleHarakat).toHaveBeenCalledTimes(1);

    const firstSlot = container.querySelector(".sharaf-slot")!;
    expect(within(firstSlot as HTMLElement).getByText(stripHarakat(slot.mawzun))).toBeTruthy();
    expect(within(firstSlot as HTMLElement).getByText(stripHarakat(slot.exampleSentence))).toBeTruthy();
    expect(within(firstSlot as HTMLElement).getByText(slot.shighahAr)).toBeTruthy();
    expect(container.querySelector(".sharaf-detail-scale")?.textContent).toContain(stripHarakat(pattern.wazanLabel));
    expect(detailTitle()).toBe(pattern.title);
    expect(screen.getByText(pattern.semanticBenefit)).toBeTruthy();

    click("Tashrif 14 (Lughawi)");
    const [row] = lughawiTables[0].rows;
    expect(screen.getByText(row.dhamir)).toBeTruthy();
    expect(screen.getByText(stripHarakat(row.exampleSentence))).toBeTruthy();
    expect(container.querySelector(".sharaf-chip-current")?.textContent).toBe(lughawiTables[0].title);

    click("7 Bina’ & I’lal");
    const [bina] = binaTypes;
    expect(screen.getByText(stripHarakat(bina.exampleOrigin))).toBeTruthy();
    expect(screen.getByText(bina.nameAr)).toBeTruthy();
  });

  it("opens a pattern asked for from outside on the first tab, unfiltered; an unknown one changes nothing", () => {
    const { container, rerender } = renderView();
    click("Mazid +1 Huruf (3)");
    click("Tashrif 14 (Lughawi)");
    rerender({ initialPatternId: "zz-unknown" });
    expect(activeTab(container)[0]).toBe("Tashrif 14 (Lughawi)");

    rerender({ initialPatternId: "mz-iftaala" });
    expect(activeTab(container)[0]).toBe("Tashrif 11 (Isthilahi)");
    expect(listHeading()).toBe("Pilih Bab Wazan (18)");
    expect(detailTitle()).toBe(patternById("mz-iftaala").title);
  });

  it("asks for the library chapter from every tab", () => {
    const { onOpenKitabSharaf } = renderView();
    for (const tab of ["Tashrif 11 (Isthilahi)", "Tashrif 14 (Lughawi)", "7 Bina’ & I’lal"]) {
      click(tab);
      click("Buka Kitab Sharaf");
    }
    expect(onOpenKitabSharaf).toHaveBeenCalledTimes(3);
  });
});
