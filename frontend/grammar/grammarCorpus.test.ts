import { alfiyahAuthor } from "./classicalSources";
import { grammarCorpus } from "./grammarCorpus";
import { morphologyTypes } from "./morphologyTypes";
import { resolveIrabSign } from "./resolveIrabSign";
import { signTablesByMorphology } from "./signTables";
import { stripHarakat } from "./stripHarakat";
import type { CorpusSentence, CorpusToken, IrabStateId, StoredAnalysis, SyntaxTreeNode } from "./types";

// The corpus is built when its module loads; catch every stored analysis on its way in.
const storedFor = vi.hoisted(() => new Map<object, StoredAnalysis>());
vi.mock("./makeCorpusToken", async (importOriginal) => {
  const actual = await importOriginal<typeof import("./makeCorpusToken")>();
  return {
    makeCorpusToken: (...args: Parameters<typeof actual.makeCorpusToken>) => {
      const token = actual.makeCorpusToken(...args);
      storedFor.set(token, args[8]);
      return token;
    },
  };
});

const allTokens = grammarCorpus.flatMap((sentence) => sentence.tokens);
const stored = (token: CorpusToken): StoredAnalysis => storedFor.get(token)!;

function nodesOf(node: SyntaxTreeNode): SyntaxTreeNode[] {
  return [node, ...(node.children ?? []).flatMap(nodesOf)];
}

function depthBelow(node: SyntaxTreeNode): number {
  return Math.max(0, ...(node.children ?? []).map((child) => 1 + depthBelow(child)));
}

// The text writes the preposition lam before the article as لِلْ: the article's alif is dropped.
function joinedWords(tokens: readonly CorpusToken[]): string {
  return tokens
    .map((token, index) => (index > 0 && tokens[index - 1].surface_text === "لِ" && token.surface_text.startsWith("ال")
      ? token.surface_text.slice(1)
      : token.surface_text))
    .join("");
}

function countBy<T>(items: readonly T[], key: (item: T) => string): Record<string, number> {
  const counts: Record<string, number> = {};
  for (const item of items) counts[key(item)] = (counts[key(item)] ?? 0) + 1;
  return counts;
}

describe("grammarCorpus", () => {
  it.each([
    ["aj-muslimun-sadiqun", "Ajurrumiyyah", "Dasar", ["Nawasikh", "Jamak Mudzakkar Salim", "Tanda Far'iyyah"], 3, 1, 4],
    ["aj-asmaul-khamsah", "Ajurrumiyyah", "Dasar", ["Asma'ul Khamsah", "Idhafah", "Tanda Far'iyyah", "Mahalli"], 4, 2, 7],
    ["mut-taqdiri-qadhi-fata", "Mutammimah", "Dasar", ["Taqdiri", "Isim Manqush", "Isim Maqshur"], 4, 1, 4],
    ["mut-mamnu-masajida", "Mutammimah", "Dasar", ["Mamnu' minash Sharf", "Tanda Far'iyyah", "Na'at"], 5, 2, 6],
    ["qur-afalul-khamsah", "Mutammimah", "Al-Quran", ["Af'alul Khamsah", "Nashab Mudhari", "Al-Quran", "Tanda Far'iyyah"], 7, 2, 5],
    ["alf-la-taqrabu", "Alfiyah", "Al-Quran", ["Hal Jumlah Ismiyyah", "Mahalli", "Taqdiri", "Af'alul Khamsah", "Al-Quran"], 6, 2, 6],
    ["alf-subhana-rabbiya", "Alfiyah", "Turats", ["Maf'ul Muthlaq", "Mudhaf Ya' Mutakallim", "Taqdiri", "Isim Maqshur", "Turats"], 4, 1, 4],
    ["hadis-innamal-amalu", "Mutammimah", "Hadis", ["Nawasikh", "Ma Kaffah", "Hadis", "Jamak Mu'annats Salim"], 4, 1, 4],
    ["turats-qullataini", "Alfiyah", "Turats", ["Mutsanna", "Jazm Mudhari", "Turats", "Tanda Far'iyyah", "Taqdiri"], 7, 1, 3],
    ["qur-dzalika-kitabu", "Alfiyah", "Al-Quran", ["Mahalli", "Isim Isyarah", "La Nafiyah lil Jinsi", "Badal", "Al-Quran"], 5, 1, 4],
    ["aj-kalam-fail-dasar", "Ajurrumiyyah", "Dasar", ["Dasar", "Al-Kalam", "Fa'il", "Maf'ul Bih"], 5, 1, 5],
    ["aj-naibul-fail-tawabi", "Ajurrumiyyah", "Dasar", ["Na'ibul Fa'il", "Tawabi'", "Na'at", "Dasar"], 5, 1, 4],
    ["aj-manshubat-tamyiz-ajlih", "Ajurrumiyyah", "Dasar", ["Maf'ul Li-ajlih", "Zharaf", "Tamyiz", "Dasar"], 6, 1, 4],
    ["qur-iyyaka-nabudu", "Balaghah", "Al-Quran", ["Qashr", "An-Nazhm", "Mahalli", "Sastra Quran", "Al-Quran"], 5, 1, 4],
    ["qur-isytaala-rasu", "Balaghah", "Al-Quran", ["Isti'arah", "Tamyiz", "Sastra Quran", "Al-Quran"], 4, 1, 5],
    ["qur-wasalil-qaryah", "Balaghah", "Al-Quran", ["Majaz Mursal", "Ilmu Bayan", "Mahalli", "Sastra Quran", "Al-Quran"], 6, 1, 4],
  ] as const)("sentence %s: level, source, tags, tokens, depth and nodes", (id, level, source, tags, tokens, depth, nodes) => {
    const sentence = grammarCorpus.find((candidate) => candidate.id === id)!;
    expect(grammarCorpus.map((candidate) => candidate.id).filter((candidateId) => candidateId === id)).toHaveLength(1);
    expect([sentence.level, sentence.source_type, sentence.tags]).toEqual([level, source, tags]);
    expect(sentence.tokens).toHaveLength(tokens);
    expect(depthBelow(sentence.tree)).toBe(depth);
    expect(nodesOf(sentence.tree)).toHaveLength(nodes);
  });

  it("keeps the sidebar order, with the first sentence as the initial selection", () => {
    expect(grammarCorpus.map((sentence) => sentence.id)).toEqual([
      "aj-muslimun-sadiqun", "aj-asmaul-khamsah", "mut-taqdiri-qadhi-fata", "mut-mamnu-masajida",
      "qur-afalul-khamsah", "alf-la-taqrabu", "alf-subhana-rabbiya", "hadis-innamal-amalu",
      "turats-qullataini", "qur-dzalika-kitabu", "aj-kalam-fail-dasar", "aj-naibul-fail-tawabi",
      "aj-manshubat-tamyiz-ajlih", "qur-iyyaka-nabudu", "qur-isytaala-rasu", "qur-wasalil-qaryah",
    ]);
  });

  it("cites the six ayahs, naming the rhetoric book for the Balaghah ones", () => {
    const quranic = grammarCorpus.filter((sentence) => sentence.source_type === "Al-Quran");
    expect(Object.fromEntries(quranic.map((sentence) => [sentence.id, sentence.source_ref]))).toEqual({
      "qur-afalul-khamsah": expect.stringMatching(/^QS\. [^[]+ \[3\]: 92$/),
      "alf-la-taqrabu": expect.stringMatching(/^QS\. [^[]+ \[4\]: 43$/),
      "qur-dzalika-kitabu": expect.stringMatching(/^QS\. [^[]+ \[2\]: 2$/),
      "qur-iyyaka-nabudu": expect.stringMatching(/^QS\. [^[]+ \[1\]: 5 · \S.+$/),
      "qur-isytaala-rasu": expect.stringMatching(/^QS\. [^[]+ \[19\]: 4 · \S.+$/),
      "qur-wasalil-qaryah": expect.stringMatching(/^QS\. [^[]+ \[12\]: 82 · \S.+$/),
    });
  });

  it("has 80 tokens in all, 3 to 7 a sentence, in the stated states and 20 of the 21 categories", () => {
    expect(allTokens).toHaveLength(80);
    expect(grammarCorpus.every((sentence) => sentence.tokens.length >= 3 && sentence.tokens.length <= 7)).toBe(true);
    expect(countBy(allTokens, (token) => token.irab.state)).toEqual({ mabni: 38, marfu: 18, manshub: 13, majrur: 9, majzum: 2 });
    const used = new Set(allTokens.map((token) => token.morphology_type));
    expect(Object.keys(morphologyTypes).filter((key) => !used.has(key as CorpusToken["morphology_type"]))).toEqual([
      "fiil_mudhari_mutal",
    ]);
    expect(allTokens.filter((token) => token.pos === "ism" && token.irab.state === "mabni")).toHaveLength(11);
  });

  it.each(grammarCorpus.map((sentence) => [sentence.id, sentence] as const))(
    "%s: numbering, bare text, and the words joined back into the sentence",
    (_, sentence: CorpusSentence) => {
      expect(sentence.tokens.map((token) => token.token_id)).toEqual(sentence.tokens.map((__, index) => index + 1));
      expect(sentence.arabic_unvocalized).toBe(stripHarakat(sentence.arabic_full));
      for (const token of sentence.tokens) expect(token.unvocalized).toBe(stripHarakat(token.surface_text));
      expect(joinedWords(sentence.tokens)).toBe(sentence.arabic_full.replaceAll(" ", ""));
    },
  );

  it("writes one sentence with the preposition lam before the article", () => {
    const split = grammarCorpus.flatMap((sentence) =>
      sentence.tokens.slice(1).filter((token, index) => sentence.tokens[index].surface_text === "لِ" && token.surface_text.startsWith("الْ")),
    );
    expect(split.map((token) => token.surface_text)).toEqual(["الْعِلْمِ"]);
  });

  it("links governors within the sentence: 45 links, two of them backwards from the verbs of qur-iyyaka-nabudu", () => {
    const links: { sentence: string; from: number; to: number }[] = [];
    for (const sentence of grammarCorpus) {
      const ids = new Set(sentence.tokens.map((token) => token.token_id));
      expect(sentence.tokens.some((token) => token.irab.governor_id === null)).toBe(true);
      for (const token of sentence.tokens) {
        const governor = token.irab.governor_id;
        if (governor === null) continue;
        expect(ids.has(governor) && governor !== token.token_id).toBe(true);
        links.push({ sentence: sentence.id, from: governor, to: token.token_id });
      }
    }
    expect(links).toHaveLength(45);
    expect(links.filter((link) => link.from > link.to)).toEqual([
      { sentence: "qur-iyyaka-nabudu", from: 2, to: 1 },
      { sentence: "qur-iyyaka-nabudu", from: 5, to: 4 },
    ]);
  });

  it("keeps word class, indeclinability, positions and signs consistent with the tables", () => {
    for (const token of allTokens) {
      const { state, mahal_state } = token.irab;
      expect(token.pos).toBe(morphologyTypes[token.morphology_type].pos);
      expect(token.inflectable === "mabni").toBe(state === "mabni");
      const table = signTablesByMorphology[token.morphology_type];
      if (!table) expect(state).toBe("mabni");
      // No word falls back to the generic sign: a declinable state always has its entry.
      if (state !== "mabni") expect(table?.[state]).toBeDefined();
      expect(token.irab.sign).not.toBe("Mabni / Mahalli");
      if (mahal_state !== undefined) {
        expect(state).toBe("mabni");
        expect(["marfu", "manshub", "majrur"]).toContain(mahal_state);
      }
    }
  });

  it("stores exactly the fields the data model counts", () => {
    const analyses = allTokens.map(stored);
    expect(analyses.every((analysis) => analysis !== undefined)).toBe(true);
    for (const analysis of analyses) {
      for (const field of ["state", "role", "role_ar", "governor_id", "relation_label"]) expect(analysis).toHaveProperty(field);
    }
    const having = (field: keyof StoredAnalysis) => analyses.filter((analysis) => analysis[field] !== undefined);
    expect(having("matan_ref")).toHaveLength(45);
    expect(having("badges")).toHaveLength(40);
    expect(having("badges").filter((analysis) => analysis.badges!.length === 0)).toHaveLength(21);
    expect(having("reason")).toHaveLength(28);
    // 13 indeclinable words in a position, and the fused مِمَّا and كُنَّا whose مَا and نَا hold one.
    expect(having("mahal_state")).toHaveLength(15);
    // 11 quotes of their own, the 23 verbs and particles quoting the line on their bina',
    // and the 9 nouns quoting the line that names their resemblance to particles.
    expect(having("matan_quote")).toHaveLength(43);
    expect(having("manifestation")).toHaveLength(0);
    const ownSigns = allTokens.filter((token) => stored(token).sign !== undefined);
    // Two signs of their own, and three fused words whose sign names the part that holds the place.
    expect(ownSigns.map((token) => token.surface_text)).toEqual(["مِمَّا", "يَحْمِلِ", "رَيْبَ", "كُنَّا", "فِيهَا"]);
    for (const token of ownSigns) {
      expect(stored(token).sign_type).toBeDefined();
      expect(stored(token).sign_ar).toBeDefined();
    }
    for (const analysis of having("sign_type")) expect(analysis.sign).toBeDefined();
    // Stored Alfiyah references name the verses without the author.
    for (const analysis of having("matan_ref")) {
      if (analysis.matan_ref!.startsWith("Alfiyah")) expect(analysis.matan_ref).not.toContain(alfiyahAuthor);
    }
  });

  it.each(grammarCorpus.map((sentence) => [sentence.id, sentence] as const))(
    "%s: a tree over the words, children inside their parent and apart from each other, in word order",
    (_, sentence: CorpusSentence) => {
      const { tree } = sentence;
      expect(tree.id).toBe("root");
      expect(tree.role_state).toBeUndefined();
      expect(tree.note).toBeUndefined();
      expect(tree.token_ids).toEqual(sentence.tokens.map((token) => token.token_id));
      const nodes = nodesOf(tree);
      expect(new Set(nodes.map((node) => node.id)).size).toBe(nodes.length);
      for (const node of nodes) {
        expect([...node.token_ids].sort((a, b) => a - b)).toEqual(node.token_ids);
        const children = node.children ?? [];
        const covered = children.flatMap((child) => child.token_ids);
        expect(covered.every((id) => node.token_ids.includes(id))).toBe(true);
        expect(new Set(covered).size).toBe(covered.length);
        expect([...covered].sort((a, b) => a - b)).toEqual(covered);
      }
    },
  );

  it("leaves only حَتَّىٰ and the first word of turats-qullataini outside the children of their node", () => {
    const outside: string[] = [];
    for (const sentence of grammarCorpus) {
      for (const node of nodesOf(sentence.tree)) {
        if (!node.children?.length) continue;
        const covered = new Set(node.children.flatMap((child) => child.token_ids));
        for (const id of node.token_ids) {
          if (!covered.has(id)) outside.push(`${sentence.id}:${sentence.tokens[id - 1].surface_text}`);
        }
      }
    }
    expect(outside).toEqual(["qur-afalul-khamsah:حَتَّىٰ", "turats-qullataini:إِذَا"]);
  });

  it("gives a state to every node but the clauses without a place in i'rab, and one node a note", () => {
    const nonRoot = grammarCorpus.flatMap((sentence) =>
      nodesOf(sentence.tree).slice(1).map((node) => ({ sentence: sentence.id, node })),
    );
    expect(nonRoot.filter(({ node }) => node.role_state === undefined).map(({ sentence, node }) => `${sentence}:${node.id}`)).toEqual([
      "qur-afalul-khamsah:jumlah_lan",
      "qur-afalul-khamsah:lan_fiil",
      "qur-afalul-khamsah:ghayah",
      "alf-la-taqrabu:nahyi",
      "turats-qullataini:jawab",
      "aj-kalam-fail-dasar:shilah",
      "qur-iyyaka-nabudu:qashr_1",
      "qur-iyyaka-nabudu:qashr_2",
    ]);
    const noted = nonRoot.filter(({ node }) => node.note !== undefined);
    expect(noted.map(({ sentence, node }) => [sentence, node.id, node.role_state, node.note])).toEqual([
      [
        "alf-la-taqrabu",
        "hal_clause",
        "manshub",
        "Keseluruhan jumlah ismiyyah menempati posisi nashab sebagai Hal dari dhamir الواو pada تَقْرَبُوا.",
      ],
    ]);
  });

  it("matches each tag chip of the sidebar with at least one sentence", () => {
    for (const tag of ["Sastra Quran", "Qashr", "Taqdiri", "Mahalli", "Mamnu' minash Sharf", "Hal Jumlah Ismiyyah", "Maf'ul Muthlaq", "Nawasikh"]) {
      expect(grammarCorpus.some((sentence) => sentence.tags.includes(tag))).toBe(true);
    }
  });

  it("builds the first sentence as its stored analysis says", () => {
    const [inna, muslimin, sadiqun] = grammarCorpus[0].tokens;
    expect(inna.irab).toMatchObject({
      sign: "Mabni (Tetap)",
      sign_type: "la_mahalla",
      reason: "Harf musyabbah bil fi'il mabni 'alal fath, tidak memiliki mahal i'rab.",
      matan_ref: "Al-Ajurrumiyyah — Bab Inna wa Akhawatuha",
      badges: [],
    });
    const table = signTablesByMorphology.jamak_mudzakkar_salim!;
    expect(muslimin.irab).toEqual({ ...table.manshub, ...stored(muslimin), matan_ref: "Alfiyah Bait 35–36" });
    expect(muslimin.irab.sign).toBe("Ya' (Kasrah sebelumnya)");
    expect(sadiqun.irab).toEqual({ ...table.marfu, ...stored(sadiqun) });
    expect(sadiqun.irab.badges).toEqual(["fariyyah"]);
  });

  it.each<[string, number, object]>([
    ["turats-qullataini", 6, {
      sign: "Sukun (dikasrahkan krn iltiqa'us sakinain)",
      sign_type: "ashliyyah",
      state: "majzum",
      badges: [],
    }],
    ["qur-dzalika-kitabu", 4, {
      sign: "Mabni 'alal Fath (fi mahalli nashbin)",
      sign_type: "mahalli",
      state: "mabni",
      mahal_state: "manshub" satisfies IrabStateId,
    }],
    ["qur-dzalika-kitabu", 5, {
      sign: "Mabni (Tetap)",
      reason: "Kalimat berhukum mabni sehingga akhirnya tetap, dan menempati posisi Rafa' (Marfu').",
      badges: ["mahalli"],
    }],
  ])("%s word %i carries its own or its resolved sign", (id, tokenId, expected) => {
    const token = grammarCorpus.find((sentence) => sentence.id === id)!.tokens[tokenId - 1];
    expect(token.irab).toMatchObject(expected);
  });

  it.each([
    ["qur-dzalika-kitabu", 1, "ذَٰلِكَ"],
    ["aj-kalam-fail-dasar", 3, "مَا"],
    ["qur-wasalil-qaryah", 4, "الَّتِي"],
    ["turats-qullataini", 1, "إِذَا"],
  ])("%s word %i (%s) has no root", (id, tokenId) => {
    expect(grammarCorpus.find((sentence) => sentence.id === id)!.tokens[tokenId - 1].root).toBe("—");
  });

  it("gives no word a root made from a grammatical term", () => {
    const madeUp = ["ش-و-ر", "و-ص-ل", "ظ-ر-ف"];
    const offenders = allTokens.filter((token) => madeUp.some((root) => token.root.includes(root)));
    expect(offenders.map((token) => token.surface_text)).toEqual([]);
    expect(grammarCorpus.find((sentence) => sentence.id === "qur-afalul-khamsah")!.tokens[5].root).toBe("ح-ر-ف + —");
  });

  it("writes الصَّلَاةَ on the pattern فَعَلَة", () => {
    const salat = allTokens.find((token) => token.surface_text === "الصَّلَاةَ")!;
    expect(salat.wazan).toBe("الْفَعَلَةَ");
  });

  it("explains the kasrah of يَحْمِلِ as the meeting of two sakin letters, not a presumed sign", () => {
    const yahmil = grammarCorpus.find((sentence) => sentence.id === "turats-qullataini")!.tokens[5];
    expect(yahmil.irab.badges).not.toContain("taqdiri");
    expect(yahmil.irab.reason).toContain("iltiqa'us sakinain");
    expect(yahmil.irab.reason).toContain("bukan tanda i'rab");
  });

  it("quotes the Alfiyah's own line on the bina' of every mabni verb and particle", () => {
    const verbLine = "وَفِعْلُ أَمْرٍ وَمُضِيٍّ بُنِيَا ... وَأَعْرَبُوا مُضَارِعًا إِنْ عَرِيَا";
    const particleLine = "وَكُلُّ حَرْفٍ مُسْتَحِقٌّ لِلْبِنَا ... وَالْأَصْلُ فِي الْمَبْنِيِّ أَنْ يُسَكَّنَا";
    const nounLine = resolveIrabSign("mabni_dhamir", "mabni").matan_quote;
    for (const token of allTokens) {
      const { matan_ref, matan_quote } = token.irab;
      if (matan_ref.includes("Bina’ Fi’il")) expect([token.pos, matan_quote]).toEqual(["fiil", verbLine]);
      if (matan_ref.includes("Bina’ Huruf")) expect([token.pos, matan_quote]).toEqual(["harf", particleLine]);
      if (token.pos !== "ism") expect(matan_quote).not.toBe(nounLine);
    }
  });

  it("calls a mabni word mahalli only where it stands in a position, and the 23 others la mahalla", () => {
    const mabni = allTokens.filter((token) => token.irab.state === "mabni");
    for (const token of mabni) {
      expect(token.irab.sign_type, token.surface_text).toBe(token.irab.mahal_state ? "mahalli" : "la_mahalla");
    }
    expect(mabni.filter((token) => token.irab.sign_type === "la_mahalla")).toHaveLength(23);
  });

  it("writes الْمَاءُ on the pattern of its base مَوَهٌ, فَعَلٌ", () => {
    expect(grammarCorpus.find((sentence) => sentence.id === "turats-qullataini")!.tokens[2].wazan).toBe("الْفَعَلُ");
  });

  it("credits al-Jurjani's Dala'il al-I'jaz for اشْتَعَلَ الرَّأْسُ شَيْبًا", () => {
    expect(grammarCorpus.find((sentence) => sentence.id === "qur-isytaala-rasu")!.source_ref).toBe(
      "QS. Maryam [19]: 4 · Dala'ilul I'jaz",
    );
  });

  it("draws sentence 2's tree two levels deep", () => {
    const tree = grammarCorpus[1].tree;
    expect(tree.children?.map((child) => [child.id, child.children?.map((grandchild) => grandchild.id)])).toEqual([
      ["mubtada", ["m1", "m2"]],
      ["khabar", ["k1", "k2"]],
    ]);
  });
});
