import { kitabChapters } from "../library/index";
import { wazanPatterns } from "../morphology/index";
import { resolveIrabKitabRef } from "./resolveIrabKitabRef";
import { resolveWazanPatternId, wazanPatternRules } from "./wazanPatternRules";

describe("resolveWazanPatternId", () => {
  it.each([
    ["اِفْتَعَلَ", "mz-iftaala"],
    ["فَعَلَ (مِثَالٌ)", "tm-1"],
    ["تَفَاعَلَ", "mz-tafaaala"],
    ["اِنْفَعَلَ", "mz-infaala"],
    ["استفعل", "mz-istafala"],
    ["وَ + اِفْتَعَلَ", "mz-iftaala"],
    ["فَعَّلَ", "mz-faala"],
    ["تَفَعَّلَ", "mz-tafaala-5"],
    ["Tsulatsi Mujarrad", "tm-1"],
    ["أَفْعَلْتَ", null],
    ["تَفَاعَلُوا", null],
    ["فَعِلَ", null],
    ["فَعُلَ", null],
    ["mujarrad", null],
    ["حَرْفُ جَرٍّ", null],
    ["", null],
    [undefined, null],
  ])("%s gives %s", (wazan, patternId) => {
    expect(resolveWazanPatternId(wazan)).toBe(patternId);
  });
});

describe("resolveIrabKitabRef", () => {
  it.each([
    ["marfu", "Mubtada'", "aj-bab-6-mubtada-nawasikh", "Ajurrumiyyah · Mubtada' & Khabar"],
    ["marfu", "Khabar Inna", "aj-bab-6-mubtada-nawasikh", "Ajurrumiyyah · Mubtada' & Khabar"],
    ["marfu", "Isim Kana Mu'akhkhar", "aj-bab-6-mubtada-nawasikh", "Ajurrumiyyah · Mubtada' & Khabar"],
    ["marfu", "Fa'il", "aj-bab-5-fail", "Ajurrumiyyah · Bab Fa'il & Marfu'at"],
    ["manshub", "Maf'ul Bih", "aj-bab-8-mafail", "Ajurrumiyyah · Bab Manshubat"],
    ["manshub", "Hal", "aj-bab-9-hal-tamyiz-istitsna", "Ajurrumiyyah · Hal & Tamyiz"],
    ["manshub", "Tamyiz", "aj-bab-9-hal-tamyiz-istitsna", "Ajurrumiyyah · Hal & Tamyiz"],
    ["manshub", "Maf'ul Li-ajlih (Shalih)", "aj-bab-9-hal-tamyiz-istitsna", "Ajurrumiyyah · Hal & Tamyiz"],
    ["majrur", "Mudhaf Ilaih", "aj-bab-10-makhfudhat", "Ajurrumiyyah · Bab Makhfudhat"],
    ["majzum", "Fi'il Mudhari' Majzum", "aj-bab-4-afal", "Ajurrumiyyah · Bab Af'al & Jawazim"],
    ["mabni", "Mubtada'", "aj-bab-2-irab", "Ajurrumiyyah · Mu'rab & Mabni"],
  ])("%s with role %s opens %s", (state, role, chapterId, label) => {
    expect(resolveIrabKitabRef(state, role)).toEqual({ bookId: "ajurrumiyyah", chapterId, label });
  });
});

describe("the link targets", () => {
  it("are chapters of the library and patterns of the morphology view", () => {
    const chapters = new Set(kitabChapters.map((chapter) => `${chapter.bookId}/${chapter.id}`));
    const targets = [
      ...["marfu", "manshub", "majrur", "majzum", "mabni"].flatMap((state) =>
        ["Mubtada'", "Fa'il", "Hal"].map((role) => resolveIrabKitabRef(state, role)),
      ),
      { bookId: "tuhfatul-athfal", chapterId: "ta-bab-1-nun-tanwin" },
    ];
    for (const { bookId, chapterId } of targets) expect(chapters.has(`${bookId}/${chapterId}`), chapterId).toBe(true);
    const patterns = new Set(wazanPatterns.map((pattern) => pattern.id));
    for (const rule of wazanPatternRules) expect(patterns.has(rule.patternId), rule.patternId).toBe(true);
  });
});
