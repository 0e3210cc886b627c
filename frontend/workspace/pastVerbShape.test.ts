import { fitsPastVerb } from "./pastVerbShape";

describe("fitsPastVerb", () => {
  it.each([
    // The bare and the derived patterns, sound, hollow, doubled and defective, and two passives.
    "كَتَبَ", "عَلِمَ", "كَرُمَ", "جَاءَ", "مَدَّ", "دَعَا", "رَمَى", "عَلَّمَ", "قَاتَلَ", "أَكْرَمَ", "أَعْطَى",
    "تَعَلَّمَ", "تَوَاصَىٰ", "اِجْتَمَعَ", "اِلْتَقَى", "اِخْتَارَ", "اِسْتَخْرَجَ", "ٱسْتَقَامَ", "كُتِبَ", "أُكْرِمَ",
  ])("%s fits a past verb", (word) => {
    expect(fitsPastVerb(word)).toBe(true);
  });

  it.each([
    "كتب", // no vowels written
    "كَتَبُوا", // a pronoun attached: the fatha is not last
    "كِتَابًا", // tanwin
    "كِتَابَ",
    "مَسْجِدَ",
    "الدَّرْسَ", // the article
    "ٱلْحَمْدُ",
    "الْتَقَى", // an alif without kasrah before a lam is the article
    "يَكْتُبُ",
    "مُحَمَّدٌ",
    "بِ",
  ])("%s does not", (word) => {
    expect(fitsPastVerb(word)).toBe(false);
  });
});
