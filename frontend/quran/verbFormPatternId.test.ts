import { wordPatternId } from "./verbFormPatternId";

describe("wordPatternId", () => {
  it.each([
    // present verbs, by their own pattern
    ["يَفْعُلُونَ", "fiil_mudhari_shahih", "tm-1"],
    ["نَفْعُلُ", "fiil_mudhari_shahih", "tm-1"],
    ["أَفْعَلَ", "fiil_mudhari_shahih", "tm-1"], // a bare verb's first person after a nashib
    ["يَفْعُونَ", "fiil_mudhari_mutal", "tm-1"],
    ["تَفَلُ", "fiil_mudhari_shahih", "tm-1"],
    ["يُفْعِلُونَ", "afalul_khamsah", "mz-afala"],
    ["يُفَعِّلُ", "fiil_mudhari_shahih", "mz-faala"],
    ["يُفَاعِلُ", "fiil_mudhari_shahih", "mz-faaala"],
    ["يَتَفَعَّلُ", "fiil_mudhari_shahih", "mz-tafaala-5"],
    ["يَتَفَاعَلُونَ", "afalul_khamsah", "mz-tafaaala"],
    ["يَنْفَعِلُ", "fiil_mudhari_shahih", "mz-infaala"],
    ["يَفْتَعِلُونَ", "afalul_khamsah", "mz-iftaala"],
    ["يَفْتَعُونَ", "afalul_khamsah", "mz-iftaala"],
    ["يَسْتَفْعِلُونَ", "afalul_khamsah", "mz-istafala"],
    ["تَفْعَلُّ", "fiil_mudhari_shahih", "mz-ifalla"],
    ["يُفْعُونَ", "afalul_khamsah", "mz-afala"],
    ["تُفِلْ", "fiil_mudhari_shahih", "mz-afala"],
    ["يُفْعَلُ", "fiil_mudhari_shahih", null], // passive of the bare verb or of the fourth form
    ["يُفْعَوْنَ", "afalul_khamsah", null],
    ["يُفَالُ", "fiil_mudhari_shahih", null],
    // imperatives
    ["اُفْعُلُوا", "fiil_amr", "tm-1"],
    ["اِفْعَلْ", "fiil_amr", "tm-1"],
    ["فُلْ", "fiil_amr", "tm-1"],
    ["أَفْعِلُوا", "fiil_amr", "mz-afala"],
    ["فَعِّلْ", "fiil_amr", "mz-faala"],
    ["فَاعِلُوا", "fiil_amr", "mz-faaala"],
    ["تَفَعَّلُوا", "fiil_amr", "mz-tafaala-5"],
    ["اِفْتَعِلْ", "fiil_amr", "mz-iftaala"],
    ["اِفْتَعُوا", "fiil_amr", "mz-iftaala"],
    ["اِسْتَفْعِلُوا", "fiil_amr", "mz-istafala"],
    // past verbs and nouns keep the pattern rules
    ["أَفْعَلَ", "fiil_madhi", "mz-afala"],
    ["فَعَلَ", "fiil_madhi", "tm-1"],
    ["فَعَلُوا", "fiil_madhi", null],
    ["", "fiil_madhi", null],
  ] as const)("%s (%s) opens %s", (wazan, type, patternId) => {
    expect(wordPatternId(wazan, type)).toBe(patternId);
  });
});
