// @vitest-environment jsdom
import { fireEvent, render, screen, within } from "@testing-library/react";
import { grammarCorpus, type CorpusToken } from "../grammar/index";
import { builtinAyahsById } from "../quran/builtin/index";
import { analyseBareText } from "./analyseBareText";
import { editCategory, editGloss, editRole, editRoot, editState, editWordClass } from "./inspectorEdits";
import { IrabInspector } from "./IrabInspector";

const sentence = (id: string) => grammarCorpus.find((candidate) => candidate.id === id)!;
const fihi = sentence("qur-dzalika-kitabu").tokens[4]; // harf with a position (marfu)
const kitabi = sentence("aj-kalam-fail-dasar").tokens[4]; // noun in jar
const dzalika = sentence("qur-dzalika-kitabu").tokens[0]; // demonstrative with a position
const mimma = sentence("qur-afalul-khamsah").tokens[5]; // مِنْ + مَا: the relative is majrur
const alayhim = builtinAyahsById.get("q1-7")!.tokens[3]; // عَلَى + هِمْ: the pronoun is majrur
const anamta = builtinAyahsById.get("q1-7")!.tokens[2]; // أَنْعَمَ + تَ: the pronoun is the fa'il

describe("the inspector's edits", () => {
  it.each<[string, CorpusToken, [string, string, string, string, string, string[]]]>([
    ["a particle made a noun takes its position's case", editWordClass(fihi, "ism"), ["ism", "mufrad", "murab", "marfu", "Dhammah", []]],
    ["a noun in jar made a verb takes a case a verb can have", editWordClass(kitabi, "fiil"), ["fiil", "fiil_mudhari_shahih", "murab", "marfu", "Dhammah", []]],
    ["a noun made a particle becomes mabni", editWordClass(kitabi, "harf"), ["harf", "harf_amil", "mabni", "mabni", "Mabni (Tetap)", []]],
    ["the state mabni for a word with a position names it", editState(editState(dzalika, "marfu"), "mabni"), ["ism", "mabni_isyarah", "mabni", "mabni", "Mabni (Tetap)", ["mahalli"]]],
    ["a new category resolves from the state", editCategory(kitabi, "mamnu_minash_sharf"), ["ism", "mamnu_minash_sharf", "murab", "majrur", "Fathah (Pengganti Kasrah)", ["mamnu_minash_sharf", "fariyyah"]]],
    ["a category of another class brings its class and its fixed ending", editCategory(kitabi, "fiil_madhi"), ["fiil", "fiil_madhi", "mabni", "mabni", "Mabni (Tetap)", []]],
    ["a noun in a case made a mabni noun keeps the case as its position", editCategory(kitabi, "mabni_dhamir"), ["ism", "mabni_dhamir", "mabni", "mabni", "Mabni (Tetap)", ["mahalli"]]],
    ["a mabni noun made an inflected one takes its position's case", editCategory(dzalika, "mufrad"), ["ism", "mufrad", "murab", "marfu", "Dhammah", []]],
  ])("%s", (_, edited, [pos, type, inflectable, state, sign, badges]) => {
    expect([edited.pos, edited.morphology_type, edited.inflectable, edited.irab.state, edited.irab.sign, edited.irab.badges])
      .toEqual([pos, type, inflectable, state, sign, badges]);
  });

  it("marks the role to be checked, keeps position, governor and relation, drops stored overrides, and builds a new token", () => {
    const edited = editCategory(dzalika, "mabni_dhamir");
    expect(edited).not.toBe(dzalika);
    expect(edited.irab).toMatchObject({
      role: "Mubtada' (Periksa lagi)",
      role_ar: dzalika.irab.role_ar,
      mahal_state: "marfu",
      governor_id: null,
      relation_label: dzalika.irab.relation_label,
      reason: "Kalimat berhukum mabni sehingga akhirnya tetap, dan menempati posisi Rafa' (Marfu').",
    });
    expect(editState(dzalika, "marfu").irab.reason).toBe("Bentuk Isim Isyarah berstatus mabni pada posisi marfu.");
    expect(editRole(dzalika, "").irab.role).toBe("");
    expect(dzalika.irab.role).toBe("Mubtada'");
    expect(editCategory(editCategory(dzalika, "mufrad"), "mabni_dhamir").irab.role).toBe("Mubtada' (Periksa lagi)");
    expect(editWordClass(analyseBareText("الكتاب")[0], "fiil").irab.role).toBe("Mubtada' (Periksa lagi)");
    expect(editState(dzalika, "marfu").irab.mahal_state).toBe("marfu");
  });
});

describe("IrabInspector", () => {
  const tokens = sentence("aj-muslimun-sadiqun").tokens;

  it("asks for a word when there is none", () => {
    render(<IrabInspector token={undefined} allTokens={[]} onSelectToken={() => {}} />);
    expect(screen.getByText("Klik salah satu token kata di kanvas atas untuk membedah struktur i’rab-nya.")).toBeTruthy();
  });

  it("says a piece that is not Arabic has no i'rab, and offers no layer or editor for it", () => {
    const own = analyseBareText("Allah");
    const { container } = render(<IrabInspector token={own[0]} allTokens={own} onSelectToken={() => {}} editable onUpdateToken={() => {}} />);
    expect(container.textContent).toContain("“Allah” bukan teks Arab (angka atau huruf Latin), jadi tidak memiliki i’rab.");
    expect(container.querySelectorAll("select, input, .matan-quote-box")).toHaveLength(0);
  });

  it("shows the four layers, the special cases and the governor", () => {
    const onSelectToken = vi.fn();
    const { container } = render(<IrabInspector token={tokens[1]} allTokens={tokens} onSelectToken={onSelectToken} />);
    expect(screen.getByText("Perhatian Kasus Khusus")).toBeTruthy();
    expect(screen.getByText("Jamak Mudzakkar Salim")).toBeTruthy();
    expect(screen.getByText("Tanda I’rab (fariyyah)")).toBeTruthy();
    expect(container.querySelector(".matan-quote-box")?.textContent).toBe(tokens[1].irab.matan_quote);
    fireEvent.click(screen.getByRole("button", { name: /‘Amil:/ }));
    expect(onSelectToken).toHaveBeenCalledWith(1);
  });

  it.each([
    ["a particle without a position", tokens[0], "Tanda I’rab (la mahalla lahu)"],
    ["a particle in a position", fihi, "Tanda I’rab (mahalli)"],
    ["a past verb the analyser read from its vowels", analyseBareText("كَتَبَ الطَّالِبُ")[0], "Tanda I’rab (la mahalla lahu)"],
  ])("names the sign type of %s", (_, token, heading) => {
    render(<IrabInspector token={token} allTokens={[token]} onSelectToken={() => {}} />);
    expect(screen.getByText(heading)).toBeTruthy();
  });

  it.each([
    ["مِمَّا", mimma, "majrur", "Mabni (Tetap); مَا fi mahalli jarr"],
    ["عَلَيْهِمْ", alayhim, "majrur", "Mabni (Tetap); هِمْ fi mahalli jarr"],
    ["أَنْعَمْتَ", anamta, "marfu", "Mabni (Tetap); تَ fi mahalli raf'"],
  ])("shows the place of the part of %s, and never la mahalla lahu", (_, token, place, sign) => {
    const { container } = render(<IrabInspector token={token} allTokens={[token]} onSelectToken={() => {}} />);
    const text = container.textContent ?? "";
    expect(screen.getByText("Tanda I’rab (mahalli)")).toBeTruthy();
    expect(text).toContain(` → Fi Mahalli ${place}`);
    expect(text).toContain(sign);
    expect(text).toContain("menempati posisi i’rab");
    expect(text).not.toContain("la mahalla lahu");
  });

  it("names why a diptote takes no tanwin in its special-case note", () => {
    const masajida = sentence("mut-mamnu-masajida").tokens[3];
    render(<IrabInspector token={masajida} allTokens={[masajida]} onSelectToken={() => {}} />);
    expect(screen.getByText(/Mamnu' minash Sharf · Muntahal Jumu’/)).toBeTruthy();
    expect(screen.getByText(/Sebabnya shighah muntahal jumu’ \(مَفَاعِلُ\)/)).toBeTruthy();
  });

  it("has no governor button when the governor is not among the words", () => {
    render(<IrabInspector token={tokens[1]} allTokens={[tokens[1]]} onSelectToken={() => {}} />);
    expect(screen.queryByRole("button", { name: /‘Amil:/ })).toBeNull();
    expect(screen.getByText("Dinashabkan oleh إِنَّ")).toBeTruthy();
  });

  it("opens the layers one by one in stepwise mode, and keeps the mode for the next word", () => {
    const { rerender } = render(<IrabInspector token={tokens[1]} allTokens={tokens} onSelectToken={() => {}} />);
    fireEvent.click(screen.getByRole("button", { name: "Mode Bertahap" }));
    expect(screen.getAllByText(/^Lapis \d tersembunyi/)).toHaveLength(3);
    for (const next of [2, 3, 4]) fireEvent.click(screen.getByRole("button", { name: `Buka Lapis ${next}` }));
    expect(screen.queryByText(/tersembunyi/)).toBeNull();
    expect(screen.queryByRole("button", { name: /Buka Lapis/ })).toBeNull();
    rerender(<IrabInspector token={tokens[2]} allTokens={tokens} onSelectToken={() => {}} />);
    expect(screen.queryByText(/tersembunyi/)).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Bertahap: Aktif" }));
    fireEvent.click(screen.getByRole("button", { name: "Mode Bertahap" }));
    expect(screen.getByText("Lapis 2 tersembunyi — klik “Buka Lapis 2”.")).toBeTruthy();
  });

  it("edits the user's own word through its lists and role field, handing over whole new tokens", () => {
    const [word] = analyseBareText("الكتاب");
    const onUpdateToken = vi.fn();
    render(<IrabInspector token={word} allTokens={[word]} onSelectToken={() => {}} editable onUpdateToken={onUpdateToken} />);
    fireEvent.change(screen.getByLabelText("Status Hukum"), { target: { value: "majrur" } });
    expect(onUpdateToken).toHaveBeenLastCalledWith(editState(word, "majrur"));
    fireEvent.change(screen.getByLabelText("Bentuk / Shighah"), { target: { value: "jamak_taksir" } });
    expect(onUpdateToken).toHaveBeenLastCalledWith(editCategory(word, "jamak_taksir"));
    fireEvent.change(screen.getByLabelText("Jabatan"), { target: { value: "" } });
    expect(onUpdateToken).toHaveBeenLastCalledWith(editRole(word, ""));
    expect(within(screen.getByLabelText("Bentuk / Shighah")).getAllByRole("option")).toHaveLength(21);
    // What the canvas's chips offer to edit ("— (klik edit)", "Sesuaikan arti") can be edited here.
    fireEvent.change(screen.getByLabelText("Akar"), { target: { value: "ك-ت-ب" } });
    expect(onUpdateToken).toHaveBeenLastCalledWith(editRoot(word, "ك-ت-ب"));
    fireEvent.change(screen.getByLabelText("Arti"), { target: { value: "buku" } });
    expect(onUpdateToken).toHaveBeenLastCalledWith(editGloss(word, "buku"));
  });

  it("offers no editor for a built-in sentence", () => {
    render(<IrabInspector token={tokens[1]} allTokens={tokens} onSelectToken={() => {}} editable={false} onUpdateToken={() => {}} />);
    expect(screen.queryByRole("combobox")).toBeNull();
    expect(screen.queryByRole("textbox")).toBeNull();
  });

  it("shows a word of a damaged saved text with neutral names", () => {
    const damaged = { ...tokens[1], morphology_type: "hilang", irab: { ...tokens[1].irab, state: "constructor", badges: ["__proto__"] } } as unknown as CorpusToken;
    render(<IrabInspector token={damaged} allTokens={tokens} onSelectToken={() => {}} />);
    expect(screen.getByText("Bentuk Tidak Dikenal")).toBeTruthy();
    expect(screen.getAllByText("Status Tidak Dikenal").length).toBeGreaterThan(0);
    expect(screen.getByText(/Catatan Tidak Dikenal/)).toBeTruthy();
  });
});
