// @vitest-environment jsdom
import { act, fireEvent, render, screen } from "@testing-library/react";
import type { ComponentProps } from "react";
import { grammarCorpus, type CorpusToken } from "../grammar/index";
import { analyseBareText } from "./analyseBareText";
import { applyAmilModifier } from "./applyAmilModifier";
import { presetById } from "./sandboxPresets";
import { SentenceCanvas } from "./SentenceCanvas";

const sentence = grammarCorpus[0];
const props = (change: Partial<ComponentProps<typeof SentenceCanvas>> = {}): ComponentProps<typeof SentenceCanvas> => ({
  title: sentence.title,
  subtitle: "Ajurrumiyyah · Dasar",
  translation: sentence.translation_id,
  tokens: sentence.tokens,
  tree: sentence.tree,
  selectedTokenId: 2,
  onSelectToken: () => {},
  showHarakat: true,
  onToggleHarakat: () => {},
  showTranslation: true,
  onToggleTranslation: () => {},
  ...change,
});

const chips = (container: HTMLElement) => Array.from(container.querySelectorAll<HTMLElement>(".token-chip"));
const pills = (container: HTMLElement) => chips(container).map((chip) => chip.querySelector(".token-role-pill")?.textContent);

// jsdom lays nothing out: give the stage and the chips rectangles by their place in the row.
function layOut(container: HTMLElement) {
  const stage = container.querySelector<HTMLElement>(".token-stage-wrap")!;
  stage.getBoundingClientRect = () => DOMRect.fromRect({ x: 0, y: 0, width: 900, height: 200 });
  chips(container).forEach((chip, index) => {
    chip.getBoundingClientRect = () => DOMRect.fromRect({ x: 700 - index * 200, y: 64, width: 100, height: 80 });
  });
}

describe("SentenceCanvas", () => {
  it("draws the ribbon with state colours, role pills, badges, glosses and the translation", () => {
    const { container } = render(<SentenceCanvas {...props()} />);
    expect(chips(container).map((chip) => chip.querySelector(".token-arabic")?.textContent)).toEqual(
      sentence.tokens.map((token) => token.surface_text),
    );
    expect(pills(container)).toEqual(["Harf Taukid & Nashab", "Ism Inna", "Khabar Inna"]);
    const [inna, muslimin] = chips(container);
    expect(muslimin.className).toBe("token-chip selected");
    expect(inna.className).toBe("token-chip governor-highlight");
    expect(muslimin.style.background).toBe("rgba(220, 38, 38, 0.12)");
    expect(muslimin.querySelector(".edge-badge")?.getAttribute("title")).toMatch(/^Menggunakan huruf/);
    expect(screen.getByText(/“Sesungguhnya orang-orang Muslim/)).toBeTruthy();
    expect(container.querySelectorAll(".token-gloss")).toHaveLength(3);
    expect(container.querySelectorAll(".legend-dot")).toHaveLength(5);
  });

  it("shows a piece of an own text that is not Arabic as such, without a state colour or role", () => {
    const tokens = analyseBareText("في 2024 البيت");
    const { container } = render(<SentenceCanvas {...props({ tokens, tree: undefined, selectedTokenId: 1 })} />);
    const piece = chips(container)[1];
    expect(piece.className).toBe("token-chip not-arabic");
    expect(piece.querySelector(".token-role-pill")?.textContent).toBe("Bukan teks Arab");
    expect(piece.style.borderColor).toBe("var(--border-strong)");
    expect(pills(container)[2]).toBe("Marfu' (Fa'il / Khabar)");
  });

  it("hides states, roles, badges and arcs in a locked drill, keeping glosses and the legend", () => {
    const { container } = render(<SentenceCanvas {...props({ hideStateColors: true })} />);
    layOut(container);
    act(() => window.dispatchEvent(new Event("resize")));
    expect(pills(container)).toEqual(["Uji Mandiri #1", "Uji Mandiri #2", "Uji Mandiri #3"]);
    expect(container.querySelectorAll(".edge-badge, .governor-highlight, g[data-arc-id]")).toHaveLength(0);
    expect(chips(container)[1].style.background).toBe("var(--accent-gold-soft)");
    expect(container.querySelectorAll(".token-gloss")).toHaveLength(3);
    expect(container.querySelectorAll(".legend-dot")).toHaveLength(5);
  });

  it("hides the answer in the tree too while the drill is locked", () => {
    const { container } = render(<SentenceCanvas {...props({ hideStateColors: true })} />);
    fireEvent.click(screen.getByRole("button", { name: "Syajarah (Tree)" }));
    const text = container.textContent ?? "";
    for (const label of ["Ism Inna (Manshub)", "Khabar Inna (Marfu')", "Harf Nasikh ('Amil)", "اسم إنّ منصوب"]) {
      expect(text).not.toContain(label);
    }
    expect(screen.getByText("Uji Mandiri: kata #2")).toBeTruthy();
    const nodes = Array.from(container.querySelectorAll<HTMLElement>(".syajarah-node"));
    expect(nodes.every((node) => node.style.borderLeft === "")).toBe(true);

    render(<SentenceCanvas {...props()} />);
    fireEvent.click(screen.getAllByRole("button", { name: "Syajarah (Tree)" })[0]);
    expect(screen.getByText("Ism Inna (Manshub)")).toBeTruthy();
  });

  it("switches to the tree and back, collapses a branch, and shows the ribbon for a view without a tree", () => {
    const onSelectToken = vi.fn();
    const { container, rerender } = render(<SentenceCanvas {...props({ onSelectToken })} />);
    fireEvent.click(screen.getByRole("button", { name: "Syajarah (Tree)" }));
    expect(container.querySelector(".token-stage-wrap")).toBeNull();
    expect(container.querySelectorAll(".syajarah-node")).toHaveLength(4);
    fireEvent.click(screen.getByTitle("Ciutkan cabang"));
    expect(container.querySelectorAll(".syajarah-node")).toHaveLength(1);
    fireEvent.click(screen.getByTitle("Bentangkan cabang"));
    fireEvent.click(screen.getAllByRole("button", { name: "صَادِقُونَ" })[0]);
    expect(onSelectToken).toHaveBeenLastCalledWith(3);

    rerender(<SentenceCanvas {...props({ tree: undefined })} />);
    expect(container.querySelector(".token-stage-wrap")).not.toBeNull();
    expect(screen.queryByRole("button", { name: /Syajarah|Pita Linear/ })).toBeNull();
    rerender(<SentenceCanvas {...props()} />);
    expect(container.querySelector(".token-stage-wrap")).toBeNull();
    expect(screen.getByRole("button", { name: "Pita Linear" })).toBeTruthy();
  });

  it("shows a diff pill only on words that changed", () => {
    const evaluation = applyAmilModifier(presetById("sb-jamak-mudzakkar"), "inna");
    const { container } = render(
      <SentenceCanvas {...props({ tokens: evaluation.tokens, diffs: evaluation.diffs, tree: undefined, selectedTokenId: 0 })} />,
    );
    const pillsShown = Array.from(container.querySelectorAll(".diff-pill"));
    expect(pillsShown.map((pill) => [pill.textContent, pill.getAttribute("title")])).toEqual([
      ["الْمُسْلِمُونَ → الْمُسْلِمِينَ", "الْمُسْلِمُونَ (Wawu) → الْمُسْلِمِينَ (Ya' (Kasrah sebelumnya))"],
    ]);
  });

  it("drops glosses and the translation box when translation is off, and shows bare words without harakat", () => {
    const { container } = render(<SentenceCanvas {...props({ showTranslation: false, showHarakat: false })} />);
    expect(container.querySelectorAll(".token-gloss")).toHaveLength(0);
    expect(screen.queryByText(/Terjemah:/)).toBeNull();
    expect(chips(container)[1].querySelector(".token-arabic")?.textContent).toBe("المسلمين");
    expect(screen.getByRole("button", { name: "Teks Gundul" })).toBeTruthy();
  });

  it("draws the arcs from the chips' rectangles and keeps the drawing when a measurement gives the same arcs", () => {
    const { container } = render(<SentenceCanvas {...props()} />);
    layOut(container);
    act(() => window.dispatchEvent(new Event("resize")));
    const group = container.querySelector<SVGGElement>("g[data-arc-id='1-2']")!;
    expect(group.querySelector("path")?.getAttribute("d")).toBe("M 750 64 Q 650 32 550 64");
    expect(group.querySelector("path")?.getAttribute("marker-end")).toBe("url(#vorel-arrow-DC2626)");
    expect(container.querySelector("marker#vorel-arrow-DC2626 path")?.getAttribute("fill")).toBe("#DC2626");
    expect(group.querySelector("text")?.textContent).toBe("'Amil → Ism Inna");
    expect(group.querySelector("rect")?.getAttribute("x")).toBe("592");
    act(() => window.dispatchEvent(new Event("resize")));
    expect(container.querySelector("g[data-arc-id='1-2']")).toBe(group);
  });

  it("lets the embedded form choose between all arcs and the selected word's, without header or translation", () => {
    const { container } = render(<SentenceCanvas {...props({ embedded: true, renderExtraBadge: (token) => <i>tajwid {token.token_id}</i> })} />);
    layOut(container);
    act(() => window.dispatchEvent(new Event("resize")));
    expect(container.querySelector("section, .zone-header")).toBeNull();
    expect(screen.queryByText(/Terjemah/)).toBeNull();
    expect(screen.getByText("tajwid 3")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Semua Panah Relasi" }).className).toBe("filter-chip active");
    expect(container.querySelectorAll("g[data-arc-id]")).toHaveLength(2);
    fireEvent.click(screen.getByRole("button", { name: "Hanya Kata Terpilih" }));
    expect(container.querySelectorAll("g[data-arc-id]")).toHaveLength(1);
  });

  it("shows a damaged word from an old saved text instead of failing", () => {
    const damaged = [
      { ...sentence.tokens[0], irab: { ...sentence.tokens[0].irab, state: "hilang", badges: ["asing"] } },
      { ...sentence.tokens[1], irab: { ...sentence.tokens[1].irab, badges: "rusak" } },
    ] as unknown as CorpusToken[];
    const { container } = render(<SentenceCanvas {...props({ tokens: damaged, tree: undefined, selectedTokenId: 1 })} />);
    expect(chips(container)).toHaveLength(2);
    expect(chips(container)[0].querySelector(".edge-badge")?.textContent).toBe("غير معروف");
  });

  it("follows a new click handler, new words and a new badge maker given by the parent", () => {
    const first = vi.fn();
    const latest = vi.fn();
    const badges = (container: HTMLElement) => chips(container).map((chip) => chip.querySelector("i")?.textContent ?? "");
    const { container, rerender } = render(
      <SentenceCanvas {...props({ onSelectToken: first, renderExtraBadge: (token) => <i>a{token.token_id}</i> })} />,
    );
    expect(badges(container)).toEqual(["a1", "a2", "a3"]);
    rerender(<SentenceCanvas {...props({ onSelectToken: latest, renderExtraBadge: (token) => <i>b{token.token_id}</i> })} />);
    expect(badges(container)).toEqual(["b1", "b2", "b3"]);
    fireEvent.click(chips(container)[2]);
    expect(first).not.toHaveBeenCalled();
    expect(latest).toHaveBeenCalledWith(3);
    const badgeMaker = (token: CorpusToken) => <i>c{token.token_id}</i>;
    rerender(<SentenceCanvas {...props({ tokens: sentence.tokens.slice(0, 2), renderExtraBadge: badgeMaker })} />);
    expect(badges(container)).toEqual(["c1", "c2"]);
  });

  it("draws an empty ribbon and the legend for a view without words", () => {
    const { container } = render(<SentenceCanvas {...props({ tokens: [], tree: undefined })} />);
    expect(chips(container)).toHaveLength(0);
    expect(container.querySelectorAll(".legend-dot")).toHaveLength(5);
  });
});
