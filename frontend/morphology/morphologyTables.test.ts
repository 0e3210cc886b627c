import { binaTypes, lughawiTables, wazanPatterns, type LughawiRow } from "./index";

const FATHA = "\u064E";
const DAMMA = "\u064F";
const KASRA = "\u0650";
const SHADDA = "\u0651";
const SUKUN = "\u0652";
const vowels = new Set(["\u064B", "\u064C", "\u064D", FATHA, DAMMA, KASRA, SUKUN]);
const isMark = (char: string) => vowels.has(char) || char === SHADDA;
const isLetter = (char: string) => /[\u0621-\u064A\u0671]/.test(char);

interface Cluster {
  readonly letter: string;
  readonly marks: string;
}

function clustersOf(word: string): Cluster[] {
  const clusters: Cluster[] = [];
  for (const char of word) {
    if (isLetter(char)) clusters.push({ letter: char, marks: "" });
    else {
      const last = clusters.pop();
      if (!last) throw new Error(`mark without a letter in "${word}"`);
      clusters.push({ ...last, marks: last.marks + char });
    }
  }
  return clusters;
}

/**
 * What a teacher would circle in red: a letter left without its vowel, a
 * shadda without one, two vowels on a letter, or a shadda written before its
 * vowel (this code base writes the vowel first). Long vowels, the lam of the
 * article before a doubled letter, and single letters named in prose need no mark.
 */
function vocalisationFaults(text: string): string[] {
  const faults: string[] = [];
  for (const word of text.match(/[\u0621-\u0652\u0671]+/g) ?? []) {
    const clusters = clustersOf(word);
    if (clusters.length === 1 && clusters[0].marks === "") continue;
    clusters.forEach(({ letter, marks }, index) => {
      const previous = clusters[index - 1];
      const next = clusters[index + 1];
      const vowelCount = [...marks].filter((mark) => vowels.has(mark)).length;
      if (vowelCount > 1) faults.push(`${word}: two vowels on ${letter}`);
      if (marks.includes(SHADDA) && (vowelCount === 0 || marks.includes(SUKUN))) faults.push(`${word}: bare shadda on ${letter}`);
      if (marks.startsWith(SHADDA) && vowelCount > 0) faults.push(`${word}: shadda before the vowel on ${letter}`);
      if (marks !== "") {
        if (letter === "ا" && index > 0) faults.push(`${word}: mark on a long alif`);
        return;
      }
      const longVowel =
        "اىآٱ".includes(letter) ||
        (letter === "و" && previous?.marks.includes(DAMMA)) ||
        (letter === "ي" && previous?.marks.includes(KASRA));
      const articleLam = letter === "ل" && "ال".includes(previous?.letter ?? "") && next?.marks.includes(SHADDA);
      if (!longVowel && !articleLam) faults.push(`${word}: no mark on ${letter}`);
    });
  }
  return faults;
}

const dash = "—";
const isDashed = (text: string) => text.startsWith(dash);

/** The sample root of each pattern and table, written out here so the forms are checked against it. */
const patternRoots: Record<string, string> = {
  "tm-1": "نصر", "tm-2": "ضرب", "tm-3": "فتح", "tm-4": "علم", "tm-5": "حسن", "tm-6": "حسب",
  "mz-afala": "كرم", "mz-faala": "علم", "mz-faaala": "قتل", "mz-iftaala": "حرم", "mz-infaala": "كسر",
  "mz-ifalla": "حمر", "mz-tafaala-5": "علم", "mz-tafaaala": "بدل", "mz-istafala": "خرج",
  "mz-ifauwala": "خشن", "mz-ifaalla": "صفر", "mz-ifawwala": "جلذ",
};
const tableRoots: Record<string, string> = {
  "lug-salim-kataba": "كتب", "lug-ajwaf-qala": "قول", "lug-naqish-daa": "دعو", "lug-mazid-akrama": "كرم",
};

/** The scale with the root letters standing where its ف, ع and ل stand; the particle لَا of the prohibition is not part of the scale. */
function castInScale(scale: string, root: string): string {
  const particle = scale.startsWith("لَا ") ? "لَا " : "";
  const [fa, ain, lam] = [...root];
  const letters = { ف: fa, ع: ain, ل: lam } as Record<string, string>;
  return particle + [...scale.slice(particle.length)].map((char) => letters[char] ?? char).join("");
}

/**
 * For weak roots the vowels move and a weak radical may surface as a long
 * vowel: compare the letters only, letting و or ي of the root stand as ا, و, ي or ى.
 */
function lettersFitScale(scale: string, word: string, root: string): boolean {
  const bare = (text: string) => [...text].filter((char) => !isMark(char));
  const [scaleLetters, wordLetters] = [bare(scale), bare(word)];
  const radicals = { ف: root[0], ع: root[1], ل: root[2] } as Record<string, string>;
  return (
    scaleLetters.length === wordLetters.length &&
    scaleLetters.every((char, index) => {
      const radical = radicals[char];
      const actual = wordLetters[index];
      if (!radical) return char === actual;
      return actual === radical || ("وي".includes(radical) && "اويى".includes(actual));
    })
  );
}

const allSlots = wazanPatterns.flatMap((pattern) => pattern.slots.map((slot) => ({ pattern, slot })));
const allRows = lughawiTables.flatMap((table) => table.rows.map((row) => ({ table, row })));

describe("the 18 patterns", () => {
  it("stand in display order: groups ranked, stored order kept within a group", () => {
    expect(wazanPatterns.map((pattern) => `${pattern.group}|${pattern.id}`)).toEqual([
      "Tsulatsi Mujarrad|tm-1", "Tsulatsi Mujarrad|tm-2", "Tsulatsi Mujarrad|tm-3",
      "Tsulatsi Mujarrad|tm-4", "Tsulatsi Mujarrad|tm-5", "Tsulatsi Mujarrad|tm-6",
      "Mazid 1 Huruf|mz-afala", "Mazid 1 Huruf|mz-faala", "Mazid 1 Huruf|mz-faaala",
      "Mazid 2 Huruf|mz-iftaala", "Mazid 2 Huruf|mz-infaala", "Mazid 2 Huruf|mz-ifalla",
      "Mazid 2 Huruf|mz-tafaala-5", "Mazid 2 Huruf|mz-tafaaala",
      "Mazid 3 Huruf|mz-istafala", "Mazid 3 Huruf|mz-ifauwala", "Mazid 3 Huruf|mz-ifaalla", "Mazid 3 Huruf|mz-ifawwala",
    ]);
  });

  it.each(wazanPatterns.map((pattern) => [pattern.id, pattern] as const))("%s has 11 slots in order, its header matching slots 1 and 2", (_, pattern) => {
    expect(pattern.slots.map((slot) => slot.order)).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]);
    const [past, present] = pattern.slots;
    expect(pattern.wazanLabel).toBe(`${past.wazan} - ${present.wazan}`);
    expect(pattern.sampleVerb).toBe(`${past.mawzun} - ${present.mawzun}`);
  });

  const standardNames: readonly [shighah: string, shighahAr: string][] = [
    ["Fi'il Madhi", "فعل ماضٍ"], ["Fi'il Mudhari'", "فعل مضارع"], ["Mashdar", "مصدر"], ["Mashdar Mim", "مصدر ميمي"],
    ["Isim Fa'il", "اسم فاعل"], ["Isim Maf'ul", "اسم مفعول"], ["Fi'il Amr", "فعل أمر"], ["Fi'il Nahi", "فعل نهي"],
    ["Isim Zaman", "اسم زمان"], ["Isim Makan", "اسم مكان"], ["Isim Alat", "اسم آلة"],
  ];
  const expectedName = (patternId: string, order: number): [string, string] => {
    if (order === 3 && patternId.startsWith("tm-")) return ["Mashdar (Ghairu Mim)", "مصدر"];
    if (order === 5 && patternId === "tm-5") return ["Shifah Musyabbahah (Pengganti Isim Fa’il)", "صفة مشبهة"];
    return standardNames[order - 1];
  };

  it("name every slot by its order, with the two exceptions", () => {
    for (const { pattern, slot } of allSlots) {
      expect([slot.shighah, slot.shighahAr], `${pattern.id} slot ${slot.order}`).toEqual(expectedName(pattern.id, slot.order));
    }
  });

  it("mark exactly the 19 forms that do not exist, and only with a dash and a reason", () => {
    const intransitive = ["tm-5", "mz-infaala", "mz-ifalla", "mz-ifauwala", "mz-ifaalla", "mz-ifawwala"];
    const expected = [
      ...intransitive.map((id) => `${id}:6`),
      "tm-5:11",
      ...wazanPatterns.filter((pattern) => pattern.id.startsWith("mz-")).map((pattern) => `${pattern.id}:11`),
    ];
    const dashed = allSlots.filter(({ slot }) => [slot.wazan, slot.mawzun, slot.exampleSentence].some(isDashed));
    expect(dashed.map(({ pattern, slot }) => `${pattern.id}:${slot.order}`).sort()).toEqual(expected.sort());
    expect(dashed).toHaveLength(19);
    for (const { slot } of dashed) {
      for (const text of [slot.wazan, slot.mawzun, slot.exampleSentence]) expect(text).toMatch(/^—( \([^()]+\))?$/);
    }
  });

  it.each(Object.entries(patternRoots))("%s casts its root %s into the scale of every form it has", (id, root) => {
    const pattern = wazanPatterns.find((candidate) => candidate.id === id)!;
    for (const slot of pattern.slots.filter((candidate) => !isDashed(candidate.wazan))) {
      expect(slot.mawzun, `slot ${slot.order}`).toBe(castInScale(slot.wazan, root));
    }
  });
});

describe("the 4 conjugation tables", () => {
  const persons: readonly [dhamir: string, label: string, afalulKhamsah: boolean][] = [
    ["هُوَ", "Dia (1 Lk)", false], ["هُمَا (مذ)", "Mereka (2 Lk)", true], ["هُمْ", "Mereka (3+ Lk)", true],
    ["هِيَ", "Dia (1 Pr)", false], ["هُمَا (مؤ)", "Mereka (2 Pr)", true], ["هُنَّ", "Mereka (3+ Pr)", false],
    ["أَنْتَ", "Kamu (1 Lk)", false], ["أَنْتُمَا (مذ)", "Kalian (2 Lk)", true], ["أَنْتُمْ", "Kalian (3+ Lk)", true],
    ["أَنْتِ", "Kamu (1 Pr)", true], ["أَنْتُمَا (مؤ)", "Kalian (2 Pr)", true], ["أَنْتُنَّ", "Kalian (3+ Pr)", false],
    ["أَنَا", "Saya", false], ["نَحْنُ", "Kami / Kita", false],
  ];
  const withImperative = new Set([7, 8, 9, 10, 11, 12]);

  it("come in their order, the sound verb first", () => {
    expect(lughawiTables.map((table) => table.id)).toEqual(Object.keys(tableRoots));
  });

  it.each(lughawiTables.map((table) => [table.id, table] as const))("%s has the 14 persons in order, with their flags and dashes", (_, table) => {
    expect(table.rows.map((row) => row.order)).toEqual(persons.map((__, index) => index + 1));
    table.rows.forEach((row, index) => {
      const [dhamir, label, afalulKhamsah] = persons[index];
      expect([row.dhamir, row.label]).toEqual([dhamir, label]);
      // Present and true, or absent: never false.
      expect("isAfalulKhamsah" in row ? row.isAfalulKhamsah : "absent").toBe(afalulKhamsah ? true : "absent");
      const imperative = [row.wazanAmr, row.amr];
      if (withImperative.has(row.order)) expect(imperative.some(isDashed), `row ${row.order}`).toBe(false);
      else expect(imperative).toEqual([dash, dash]);
      expect([row.wazanMadhi, row.madhi, row.wazanMudhari, row.mudhari, row.exampleSentence].some(isDashed)).toBe(false);
    });
    const [first] = table.rows;
    const second = table.rows[6];
    expect(table.wazanLabel).toBe(`${first.wazanMadhi} - ${first.wazanMudhari} - ${second.wazanAmr}`);
    expect(table.mawzunLabel).toBe(`${first.madhi} - ${first.mudhari} - ${second.amr}`);
  });

  const formsOf = (row: LughawiRow): [string, string][] =>
    [[row.wazanMadhi, row.madhi], [row.wazanMudhari, row.mudhari], [row.wazanAmr, row.amr]] as [string, string][];

  it.each(["lug-salim-kataba", "lug-mazid-akrama"])("%s casts its root into every scale", (id) => {
    for (const { table, row } of allRows.filter((entry) => entry.table.id === id)) {
      for (const [scale, form] of formsOf(row).filter(([scale]) => scale !== dash)) {
        expect(form, `row ${row.order}`).toBe(castInScale(scale, tableRoots[table.id]));
      }
    }
  });

  it.each(["lug-ajwaf-qala", "lug-naqish-daa"])("%s keeps the root's letters where its scales put them", (id) => {
    for (const { table, row } of allRows.filter((entry) => entry.table.id === id)) {
      for (const [scale, form] of formsOf(row).filter(([scale]) => scale !== dash)) {
        expect(lettersFitScale(scale, form, tableRoots[table.id]), `row ${row.order}: ${form} on ${scale}`).toBe(true);
      }
    }
  });
});

describe("what the root kinds and the rarer patterns teach", () => {
  const kind = (id: string) => binaTypes.find((record) => record.id === id)!;

  it("keeps the sound verb's signs apart from the five verbs, as its own conjugation table shows", () => {
    const salim = kind("salim").vorelImpact;
    expect(salim).not.toContain("selalu");
    // The table's five-verb rows carry the nun the note names.
    const kataba = lughawiTables.find((table) => table.id === "lug-salim-kataba")!;
    const fiveVerbForms = kataba.rows.filter((row) => row.isAfalulKhamsah).map((row) => row.mudhari);
    for (const form of ["يَكْتُبَانِ", "يَكْتُبُونَ", "تَكْتُبِينَ"]) {
      expect(fiveVerbForms).toContain(form);
      expect(salim).toContain(form);
    }
    expect(salim).toContain("far’iyyah");
  });

  it("presumes the fathah of a defective verb ending in alif", () => {
    expect(kind("naqish").vorelImpact).toContain("fathah muqaddarah bila berakhir alif (لَنْ يَخْشَى)");
  });

  it.each(["mz-ifauwala", "mz-ifawwala"])("%s calls its pattern mostly, not always, intransitive", (id) => {
    const pattern = wazanPatterns.find((record) => record.id === id)!;
    const texts = [pattern.semanticBenefit, pattern.vorelConnection, ...pattern.slots.flatMap((slot) => [slot.meaning, slot.exampleTranslation])];
    for (const text of texts) expect(text).not.toContain("selalu Lazim");
    expect(pattern.vorelConnection).toContain("umumnya Lazim");
  });
});

describe("every record", () => {
  const records: readonly object[] = [
    ...wazanPatterns, ...allSlots.map(({ slot }) => slot), ...lughawiTables, ...allRows.map(({ row }) => row), ...binaTypes,
  ];

  it("leaves no field empty", () => {
    for (const record of records) {
      for (const [key, value] of Object.entries(record)) {
        if (typeof value === "string") expect(value.trim(), key).not.toBe("");
      }
    }
  });

  it("has unique ids within its table", () => {
    for (const table of [wazanPatterns, lughawiTables, binaTypes]) {
      expect(new Set(table.map((record) => record.id)).size).toBe(table.length);
    }
  });

  // The short Arabic labels are kept without marks on purpose; the person labels keep theirs but add an unvocalised gender tag.
  const unvocalisedLabels = new Set(["shighahAr", "nameAr"]);
  const stripGenderTag = (text: string) => text.replace(/ \((مذ|مؤ)\)$/, "");

  it("writes its Arabic fully vocalised, in the prose as well", () => {
    const faults = records.flatMap((record) =>
      Object.entries(record)
        .filter(([key, value]) => typeof value === "string" && !unvocalisedLabels.has(key))
        .flatMap(([key, value]) => vocalisationFaults(key === "dhamir" ? stripGenderTag(value) : value)),
    );
    expect(faults).toEqual([]);
  });
});

describe("the vocalisation check", () => {
  it.each<[text: string, faults: number]>([
    ["نَصَرَ اللَّهُ الْمُؤْمِنِينَ", 0],
    ["قَالُوا لِلنَّاسِ: يَدْعُو", 0],
    ["huruf ‘illat (ا و ي)", 0],
    ["نصر", 3],
    ["نَصَر", 1],
    ["مُعَلّمٌ", 1],
    ["مُعَلَِّمٌ", 1],
    ["مُعَلّ\u064Eمٌ", 1],
  ])("finds %j to have %i faults", (text, faults) => {
    expect(vocalisationFaults(text)).toHaveLength(faults);
  });

  it("accepts a weak radical surfacing as a long vowel, and nothing else out of place", () => {
    expect(lettersFitScale("فَعَلَ", "قَالَ", "قول")).toBe(true);
    expect(lettersFitScale("يَفْعُلُ", "يَدْعُو", "دعو")).toBe(true);
    expect(lettersFitScale("فَعَلَ", "قَتَلَ", "قول")).toBe(false);
    expect(lettersFitScale("يَفْعُلُ", "يَقُولُ", "كتب")).toBe(false);
  });
});

