// @vitest-environment jsdom
import { fireEvent, render, screen } from "@testing-library/react";
import { grammarCorpus } from "../grammar/index";
import { AmilSandboxPanel } from "./AmilSandboxPanel";
import { applyAmilModifier } from "./applyAmilModifier";
import { analyseBareText } from "./analyseBareText";
import { CustomTextXrayPanel, type CustomTextEntry } from "./CustomTextXrayPanel";
import { GuidedIrabWizard } from "./GuidedIrabWizard";
import { presetById, sandboxPresets } from "./sandboxPresets";

describe("AmilSandboxPanel", () => {
  const show = (presetId: string, modifierId: string) => {
    const onSelectModifier = vi.fn();
    const onSelectPreset = vi.fn();
    const preset = presetById(presetId);
    render(
      <AmilSandboxPanel
        activePreset={preset}
        onSelectPreset={onSelectPreset}
        activeModifierId={modifierId}
        onSelectModifier={onSelectModifier}
        evaluation={applyAmilModifier(preset, modifierId)}
      />,
    );
    return { onSelectModifier, onSelectPreset };
  };
  const modifierButton = (label: string) => screen.getByText(label).closest("button")!;

  it("offers only the modifiers of a verbal sentence, and tells the others' patterns", () => {
    show("sb-afalul-khamsah", "lam");
    const availability = ["Kalimat Asal (Netral)", "إِنَّ (Taukid)", "لَعَلَّ (Tarajji)", "كَانَ (Madi Naqish)", "لَيْسَ (Nafyu)", "ظَنَنْتُ (Zhanna)", "لَنْ (Nashab Mudhari’)", "لَمْ (Jazm Mudhari’)", "فِي (Harf Jar)"]
      .map((label) => [modifierButton(label).disabled, modifierButton(label).title, modifierButton(label).textContent?.includes("N/A")]);
    expect(availability.map(([disabled]) => disabled)).toEqual([false, true, true, true, true, true, false, false, true]);
    expect(availability[1][1]).toBe("Hanya untuk pola jumlah_ismiyyah");
    expect(availability[8][1]).toBe("Hanya untuk pola jar_mamnu");
    expect(availability[7][1]).toMatch(/^Menjazmkan Fi'il Mudhari'/);
    expect(availability.filter(([, , na]) => na)).toHaveLength(6);
    // One change line, for the verb.
    expect(screen.getAllByText(/^Token #/).map((line) => line.parentElement?.textContent)).toEqual([
      "• Token #1: يَحْفَظُونَ (Tsubutun Nun) → يَحْفَظُوا (Hadzfun Nun)",
    ]);
  });

  it("lists both words of a nominal sentence, the unchanged one too, and resets to the base sentence", () => {
    const { onSelectModifier, onSelectPreset } = show("sb-jamak-mudzakkar", "inna");
    expect(screen.getAllByText(/^Token #/)).toHaveLength(2);
    expect(screen.getByText("Status tetap marfu, kini berjabatan sebagai Khabar إِنَّ", { exact: false })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Reset ke Asal" }));
    expect(onSelectModifier).toHaveBeenCalledWith("none");
    fireEvent.click(screen.getByRole("button", { name: sandboxPresets[5].title }));
    expect(onSelectPreset).toHaveBeenCalledWith(sandboxPresets[5]);
  });

  it("disables the reset on the base sentence and shows no change lines", () => {
    show("sb-jamak-mudzakkar", "none");
    expect((screen.getByRole("button", { name: "Reset ke Asal" }) as HTMLButtonElement).disabled).toBe(true);
    expect(screen.getByText("Struktur Dasar (Tanpa Sisipan ‘Amil)")).toBeTruthy();
    expect(screen.queryByText(/^Token #/)).toBeNull();
  });
});

describe("GuidedIrabWizard", () => {
  const masajid = grammarCorpus.find((sentence) => sentence.id === "mut-mamnu-masajida")!;
  const setup = (tokenIndex: number) => {
    const onRecordResult = vi.fn();
    const onSolvedReveal = vi.fn();
    const element = (index: number) => (
      <GuidedIrabWizard
        sentenceId={masajid.id}
        token={masajid.tokens[index]}
        allTokens={masajid.tokens}
        drillProgress={{ completedIds: ["x"], streak: 4 }}
        solvedWordIds={[1, 2]}
        onRecordResult={onRecordResult}
        onSolvedReveal={onSolvedReveal}
      />
    );
    const view = render(element(tokenIndex));
    return { onRecordResult, onSolvedReveal, rerender: (index: number) => view.rerender(element(index)) };
  };
  const choose = (text: string | RegExp) => fireEvent.click(screen.getByText(text).closest("button")!);

  it("walks the four steps to a right answer, records it and asks to show the answer", () => {
    const { onRecordResult, onSolvedReveal } = setup(4);
    expect(screen.getByText("Selesai: 1 · Streak: 4")).toBeTruthy();
    expect(screen.getByText(`Kalimat ini: 2 dari ${masajid.tokens.length} kata tepat (selesai bila semua kata tepat).`)).toBeTruthy();
    expect(onSolvedReveal).toHaveBeenLastCalledWith(false);
    choose("Isim (Kata Benda)");
    expect(document.querySelectorAll(".wizard-options-grid .wizard-choice")).toHaveLength(14);
    // The follower's position takes the state of the noun it follows.
    const naat = screen.getByText("Na'at / Badal (Mengikuti Matbu')").closest("button")!;
    expect(naat.textContent).toContain("Hukum → MAJRUR");
    fireEvent.click(naat);
    choose("Isim Mufrad");
    expect(screen.getByText("Langkah 4: Tentukan Tanda I’rab-nya (Status terkunci: MAJRUR)")).toBeTruthy();
    choose("Kasrah");
    choose("Periksa Analisis I’rab");
    expect(onRecordResult).toHaveBeenCalledWith("mut-mamnu-masajida", true, {
      tokenId: masajid.tokens[4].token_id,
      sentenceTokenIds: masajid.tokens.map((token) => token.token_id),
    });
    expect(onSolvedReveal).toHaveBeenLastCalledWith(true);
    expect(screen.getByText("Analisis Tepat!")).toBeTruthy();
  });

  it("fixes no state for the follower's position on a word that follows nothing", () => {
    setup(3);
    choose("Isim (Kata Benda)");
    const naat = screen.getByText("Na'at / Badal (Mengikuti Matbu')").closest("button")!;
    expect(naat.textContent).toContain("Hukum → tidak ada matbu’ yang diikuti");
    fireEvent.click(naat);
    expect(screen.queryByText("Langkah 3: Bentuk / Shighah katanya apa?")).toBeNull();
  });

  it("clears the sign when the position changes, keeps the form, and records a wrong check without revealing", () => {
    const { onRecordResult, onSolvedReveal } = setup(4);
    choose("Isim (Kata Benda)");
    choose("Mubtada' (Subjek Awal)");
    choose("Isim Mufrad");
    choose("Dhammah");
    choose("Fa'il (Pelaku)");
    expect(screen.getByText("Isim Mufrad").closest("button")!.className).toContain("selected");
    expect((screen.getByText("Periksa Analisis I’rab").closest("button") as HTMLButtonElement).disabled).toBe(true);
    choose("Dhammah");
    onSolvedReveal.mockClear();
    choose("Periksa Analisis I’rab");
    expect(onRecordResult).toHaveBeenCalledWith("mut-mamnu-masajida", false, expect.objectContaining({ tokenId: 5 }));
    expect(onSolvedReveal).not.toHaveBeenCalled();
    expect(screen.getByText("Belum Tepat — Ikuti Panduan Kaidah:")).toBeTruthy();
    expect(screen.getByText(/^Langkah 2 \(Kedudukan\/Status\)/)).toBeTruthy();
  });

  it("starts afresh and locks again for another word; the answer button only reveals", () => {
    const { onRecordResult, onSolvedReveal, rerender } = setup(4);
    choose("Isim (Kata Benda)");
    rerender(3);
    expect(onSolvedReveal).toHaveBeenLastCalledWith(false);
    expect(document.querySelectorAll(".wizard-choice.selected")).toHaveLength(0);
    choose("Buka Jawaban");
    expect(onSolvedReveal).toHaveBeenLastCalledWith(true);
    expect(onRecordResult).not.toHaveBeenCalled();
  });

  it("leaves a piece of an own text that is not Arabic out of the words a completed sentence needs", () => {
    const own = analyseBareText("في 2024 البيت");
    const onRecordResult = vi.fn();
    const wizard = (token: number) => (
      <GuidedIrabWizard sentenceId="custom-1" token={own[token]} allTokens={own} drillProgress={{ completedIds: [], streak: 0 }}
        solvedWordIds={[1]} onRecordResult={onRecordResult} onSolvedReveal={() => {}} />
    );
    const { rerender } = render(wizard(2));
    expect(screen.getByText("Kalimat ini: 1 dari 2 kata tepat (selesai bila semua kata tepat).")).toBeTruthy();
    choose("Isim (Kata Benda)");
    choose("Fa'il (Pelaku)");
    choose("Isim Mufrad");
    choose("Dhammah");
    choose("Periksa Analisis I’rab");
    expect(onRecordResult).toHaveBeenCalledWith("custom-1", true, { tokenId: 3, sentenceTokenIds: [1, 3] });
    rerender(wizard(1));
    expect(screen.getByText("Potongan ini bukan teks Arab, jadi tidak ikut diuji; pilih kata Arab di kanvas.")).toBeTruthy();
  });

  it("shows nothing without a word", () => {
    const { container } = render(
      <GuidedIrabWizard sentenceId="s" token={undefined} allTokens={[]} drillProgress={{ completedIds: [], streak: 0 }} solvedWordIds={[]} onRecordResult={() => {}} onSolvedReveal={() => {}} />,
    );
    expect(container.innerHTML).toBe("");
  });
});

describe("CustomTextXrayPanel", () => {
  const entry = (id: string, title: string): CustomTextEntry => ({ id, title, arabicInput: "في البيت" });
  const setup = (entries: CustomTextEntry[] = [], activeCustomId: string | null = null, canSaveCurrent = false) => {
    const callbacks = { onParseArabic: vi.fn(), onLoadCustom: vi.fn(), onSaveCurrentCustom: vi.fn(), onDeleteCustom: vi.fn() };
    render(
      <CustomTextXrayPanel {...callbacks} savedEntries={entries} activeCustomId={activeCustomId} canSaveCurrent={canSaveCurrent} characterLimit={40} />,
    );
    return callbacks;
  };
  const parseButton = () => screen.getByRole("button", { name: "Bedah ke Kanvas Token" }) as HTMLButtonElement;
  const title = () => screen.getByPlaceholderText("Judul catatan tarkib...");
  const text = () => screen.getByPlaceholderText(/^Tempel teks Arab gundul/);

  it.each([
    ["  Catatanku  ", "  في البيت", "Catatanku", "  في البيت"],
    ["   ", "لم يدع", "Teks Mandiri", "لم يدع"],
  ])("sends title %j and text %j as %j and %j", (typedTitle, typedText, sentTitle, sentText) => {
    const { onParseArabic } = setup();
    fireEvent.change(title(), { target: { value: typedTitle } });
    fireEvent.change(text(), { target: { value: typedText } });
    fireEvent.click(parseButton());
    expect(onParseArabic).toHaveBeenCalledWith(sentTitle, sentText);
  });

  it("keeps the button disabled for blank text, and fills the fields from a sample without analysing", () => {
    const { onParseArabic } = setup();
    fireEvent.change(text(), { target: { value: "   \n " } });
    expect(parseButton().disabled).toBe(true);
    fireEvent.click(screen.getByRole("button", { name: "Mudhari’ Jazm" }));
    expect([(title() as HTMLInputElement).value, (text() as HTMLTextAreaElement).value]).toEqual(["Mudhari’ Jazm", "لم يدع المؤمن إلا الله"]);
    expect(onParseArabic).not.toHaveBeenCalled();
  });

  // Each of these would make an entry without a single word.
  it.each(["؟!", " ، ... « » ", "(-_-)", "\u064E\u0651", "★ ✓"])("refuses %j as a blank text is refused, and says why", (typed) => {
    const { onParseArabic } = setup();
    fireEvent.change(text(), { target: { value: typed } });
    expect(parseButton().disabled).toBe(true);
    fireEvent.click(parseButton());
    expect(onParseArabic).not.toHaveBeenCalled();
    expect(screen.getByText(/^Teks ini hanya berisi tanda baca atau simbol/)).toBeTruthy();
  });

  it.each(["زيد!", "٣", "Ali."])("sends %j, which holds a word", (typed) => {
    const { onParseArabic } = setup();
    fireEvent.change(text(), { target: { value: typed } });
    fireEvent.click(parseButton());
    expect(onParseArabic).toHaveBeenCalledWith("Bedah Teks Gundul Mandiri", typed);
  });

  it("lists the archive, outlines the entry on the canvas, loads and deletes", () => {
    const entries = [entry("custom-2", "Dua"), entry("custom-1", "Satu"), entry("custom-0", "Nol")];
    const { onLoadCustom, onDeleteCustom, onSaveCurrentCustom } = setup(entries, "custom-1", true);
    expect(screen.getByText("ARSIP BEDAH LOKAL (3)")).toBeTruthy();
    const rows = Array.from(document.querySelectorAll<HTMLElement>(".workspace-archive-entry"));
    expect(rows.map((row) => row.style.borderColor)).toEqual(["", "rgb(37, 99, 235)", ""]);
    fireEvent.click(screen.getByText("Satu"));
    expect(onLoadCustom).toHaveBeenCalledWith(entries[1]);
    fireEvent.click(screen.getByRole("button", { name: "Hapus arsip Nol" }));
    expect(onDeleteCustom).toHaveBeenCalledWith("custom-0");
    fireEvent.click(screen.getByRole("button", { name: "Simpan Lokal (Offline)" }));
    expect(onSaveCurrentCustom).toHaveBeenCalled();
  });

  it("says the length limit before the text reaches it, and refuses a text past it", () => {
    const { onParseArabic } = setup();
    expect(screen.getByText(/^29 \/ 40 karakter/)).toBeTruthy();
    fireEvent.change(text(), { target: { value: "ب".repeat(40) } });
    expect(parseButton().disabled).toBe(false);
    fireEvent.change(text(), { target: { value: "ب".repeat(41) } });
    expect(screen.getByText(/^Teks ini 41 karakter, melebihi batas 40 karakter per teks/)).toBeTruthy();
    expect(parseButton().disabled).toBe(true);
    fireEvent.click(parseButton());
    expect(onParseArabic).not.toHaveBeenCalled();
  });

  it("lists a long archive a page at a time, and a long text only by its start", () => {
    const entries = Array.from({ length: 45 }, (_, n) => ({ ...entry(`custom-${n}`, `Teks ${n}`), arabicInput: "ب".repeat(10_000) }));
    const { onLoadCustom } = setup(entries);
    const rows = () => Array.from(document.querySelectorAll<HTMLElement>(".workspace-archive-entry"));
    expect(rows()).toHaveLength(20);
    expect(rows()[0].querySelector(".archive-entry-text")!.textContent!.length).toBeLessThan(200);
    fireEvent.click(screen.getByRole("button", { name: /Berikutnya/ }));
    fireEvent.click(screen.getByRole("button", { name: /Berikutnya/ }));
    expect(rows()).toHaveLength(5);
    expect(screen.getByText("Halaman 3 dari 3")).toBeTruthy();
    fireEvent.click(screen.getByText("Teks 44"));
    expect(onLoadCustom).toHaveBeenCalledWith(entries[44]);
  });

  it("shows neither archive nor save button when there is nothing to show", () => {
    setup();
    expect(screen.queryByText(/ARSIP BEDAH LOKAL/)).toBeNull();
    expect(screen.queryByRole("button", { name: "Simpan Lokal (Offline)" })).toBeNull();
  });
});
