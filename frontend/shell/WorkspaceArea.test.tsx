// @vitest-environment jsdom
import { fireEvent, render, screen } from "@testing-library/react";
import { useState, type ComponentProps } from "react";
import { grammarCorpus } from "../grammar/index";
import { WorkspaceArea } from "./WorkspaceArea";

/** Stands in for a view: its click count is local state, lost when it is unmounted. */
function Probe({ name }: { name: string }) {
  const [clicks, setClicks] = useState(0);
  return (
    <button type="button" data-testid={name} onClick={() => setClicks(clicks + 1)}>
      {clicks}
    </button>
  );
}

const sentence = grammarCorpus[0];
const props = (change: Partial<ComponentProps<typeof WorkspaceArea>>): ComponentProps<typeof WorkspaceArea> => ({
  appMode: "xray",
  drillRevealed: false,
  hasCustomEntry: false,
  currentSentence: sentence,
  selectedToken: sentence.tokens[0],
  onSelectTag: () => {},
  canvas: <Probe name="canvas" />,
  inspector: <Probe name="inspector" />,
  sandboxPanel: <Probe name="sandbox" />,
  wizard: <Probe name="wizard" />,
  customTextPanel: <Probe name="custom" />,
  ...change,
});

const clicksOf = (name: string) => screen.queryByTestId(name)?.textContent;

describe("WorkspaceArea mount rules", () => {
  it("keeps the canvas across xray, sandbox and drill", () => {
    const { rerender } = render(<WorkspaceArea {...props({})} />);
    fireEvent.click(screen.getByTestId("canvas"));
    rerender(<WorkspaceArea {...props({ appMode: "sandbox" })} />);
    rerender(<WorkspaceArea {...props({ appMode: "drill" })} />);
    expect(clicksOf("canvas")).toBe("1");
    expect(clicksOf("wizard")).toBe("0");
    expect(clicksOf("sandbox")).toBeUndefined();
  });

  it("keeps the inspector while it is shown without a break, and locks it in an unrevealed drill", () => {
    const { rerender } = render(<WorkspaceArea {...props({})} />);
    fireEvent.click(screen.getByTestId("inspector"));
    rerender(<WorkspaceArea {...props({ appMode: "sandbox" })} />);
    expect(clicksOf("inspector")).toBe("1");

    rerender(<WorkspaceArea {...props({ appMode: "drill" })} />);
    expect(clicksOf("inspector")).toBeUndefined();
    expect(screen.getByText("Zona 2 · Panel Inspeksi I’rab (Terkunci Saat Latihan)")).toBeTruthy();

    rerender(<WorkspaceArea {...props({ appMode: "drill", drillRevealed: true })} />);
    expect(clicksOf("inspector")).toBe("0");
    fireEvent.click(screen.getByTestId("inspector"));
    rerender(<WorkspaceArea {...props({ appMode: "xray", drillRevealed: true })} />);
    rerender(<WorkspaceArea {...props({ appMode: "drill", drillRevealed: true })} />);
    expect(clicksOf("inspector")).toBe("1");
  });

  it("keeps the custom-text panel while the summary card comes and goes", () => {
    const { rerender } = render(<WorkspaceArea {...props({})} />);
    fireEvent.click(screen.getByTestId("custom"));
    expect(screen.getByText("Ringkasan Kaidah Kalimat")).toBeTruthy();
    rerender(<WorkspaceArea {...props({ hasCustomEntry: true })} />);
    expect(screen.queryByText("Ringkasan Kaidah Kalimat")).toBeNull();
    expect(clicksOf("custom")).toBe("1");
  });

  it("names the selected word in the locked card, and copes with none", () => {
    const { rerender, container } = render(<WorkspaceArea {...props({ appMode: "drill" })} />);
    expect(container.querySelector(".arabic-text")?.textContent).toBe(sentence.tokens[0].surface_text);
    rerender(<WorkspaceArea {...props({ appMode: "drill", selectedToken: undefined })} />);
    expect(container.querySelector(".arabic-text")).toBeNull();
    expect(container.querySelector("p")?.textContent).toMatch(/pada kata\.$/);
  });

  it("sets the tag filter from the summary card's chips", () => {
    const onSelectTag = vi.fn();
    render(<WorkspaceArea {...props({ onSelectTag })} />);
    fireEvent.click(screen.getByText(`#${sentence.tags[0]}`));
    expect(onSelectTag).toHaveBeenCalledWith(sentence.tags[0]);
  });
});
