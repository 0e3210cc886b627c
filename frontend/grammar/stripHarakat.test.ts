import { stripHarakat } from "./stripHarakat";

describe("stripHarakat", () => {
  it.each([
    ["an empty text", "", ""],
    ["a text made only of marks", "\u064E\u0651\u0670\u06DD", ""],
    ["a vocalised sentence", "إِنَّ الْمُسْلِمِينَ صَادِقُونَ", "إن المسلمين صادقون"],
    ["tanwin kasratan", "ماضٍ", "ماض"],
    ["the dagger alif", "ذَٰلِكَ", "ذلك"],
    ["small waw, small yeh and the dotless head of khah", "لَهُ\u06E5 بِهِ\u06E6 إِلَيْ\u06E1", "له به إلي"],
    ["the hamza marks above and below, and the maddah", "سُـَٔلَ ج\u064E\u0627\u0653\u0621\u064E \u0627\u0655", "سـل جاء \u0627"],
    ["the first and last codes of the vowel range", "ب\u064Bب\u065F", "بب"],
    ["the first and last codes of the Quranic range", "ب\u06D6ب\u06ED", "بب"],
    ["tatweel and alif wasla", "ٱلْـمَغْضُوبِ", "ٱلـمغضوب"],
    ["hamza letters, which are letters and not marks", "ءَأَؤُإِئِ", "ءأؤإئ"],
    ["marks just outside the ranges", "\u0610ب\u061A\u064A\u0660\u06EE\u08D3", "\u0610ب\u061A\u064A\u0660\u06EE\u08D3"],
    ["a pause sign between spaces, leaving both spaces", "رَيْبَ ۛ فِيهِ", "ريب  فيه"],
    ["an end-of-ayah sign between spaces", "نَسْتَعِينُ ۝ ٱهْدِنَا", "نستعين  ٱهدنا"],
    ["whitespace as it is", "  بِ\tسْمِ\n", "  ب\tسم\n"],
    ["a code point outside the basic plane beside a mark", "\u{1F600}\u064E", "\u{1F600}"],
  ])("handles %s", (_, text, expected) => {
    expect(stripHarakat(text)).toBe(expected);
  });

  it("changes nothing when applied twice", () => {
    const once = stripHarakat("وَاشْتَعَلَ الرَّأْسُ شَيْبًا ۚ");
    expect(stripHarakat(once)).toBe(once);
  });
});
