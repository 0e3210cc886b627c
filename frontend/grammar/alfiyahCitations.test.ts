import { describe, expect, it } from "vitest";
import { kitabChapters } from "../library";
import { analysedAyahs } from "../quran/builtin/index";
import { amilModifiers } from "../workspace/amilModifiers";
import { grammarCorpus } from "./grammarCorpus";
import { resolveIrabSign } from "./resolveIrabSign";
import { signTablesByMorphology } from "./signTables";
import { stripHarakat } from "./stripHarakat";

// Every Alfiyah line the app quotes, under its number in the standard count of the
// poem's 1,002 verses: the khutbah's first line is 1, كَلَامُنَا لَفْظٌ مُفِيدٌ is 8.
const verses: ReadonlyMap<number, string> = new Map([
  [8, "كَلَامُنَا لَفْظٌ مُفِيدٌ كَاسْتَقِمْ ... وَاسْمٌ وَفِعْلٌ ثُمَّ حَرْفٌ الْكَلِمْ"],
  [9, "وَاحِدُهُ كَلِمَةٌ وَالْقَوْلُ عَمّْ ... وَكِلْمَةٌ بِهَا كَلَامٌ قَدْ يُؤَمّْ"],
  [10, "بِالْجَرِّ وَالتَّنْوِينِ وَالنِّدَا وَأَلْ ... وَمُسْنَدٍ لِلِاسْمِ تَمْيِيزٌ حَصَلْ"],
  [15, "وَالِاسْمُ مِنْهُ مُعْرَبٌ وَمَبْنِي ... لِشَبَهٍ مِنَ الْحُرُوفِ مُدْنِي"],
  [16, "كَالشَّبَهِ الْوَضْعِيِّ فِي اسْمَيْ جِئْتَنَا ... وَالْمَعْنَوِيِّ فِي مَتَى وَفِي هُنَا"],
  [17, "وَكَنِيَابَةٍ عَنِ الْفِعْلِ بِلَا ... تَأَثُّرٍ وَكَافْتِقَارٍ أُصِّلَا"],
  [19, "وَفِعْلُ أَمْرٍ وَمُضِيٍّ بُنِيَا ... وَأَعْرَبُوا مُضَارِعًا إِنْ عَرِيَا"],
  [20, "مِنْ نُونِ تَوْكِيدٍ مُبَاشِرٍ وَمِنْ ... نُونِ إِنَاثٍ كَيَرُعْنَ مَنْ فُتِنْ"],
  [21, "وَكُلُّ حَرْفٍ مُسْتَحِقٌّ لِلْبِنَا ... وَالْأَصْلُ فِي الْمَبْنِيِّ أَنْ يُسَكَّنَا"],
  [22, "وَمِنْهُ ذُو فَتْحٍ وَذُو كَسْرٍ وَضَمّْ ... كَأَيْنَ أَمْسِ حَيْثُ وَالسَّاكِنُ كَمْ"],
  [27, "وَارْفَعْ بِوَاوٍ وَانْصِبَنَّ بِالْأَلِفْ ... وَاجْرُرْ بِيَاءٍ مَا مِنَ الْأَسْمَا أَصِفْ"],
  [28, "مِنْ ذَاكَ ذُو إِنْ صُحْبَةً أَبَانَا ... وَالْفَمُ حَيْثُ الْمِيمُ مِنْهُ بَانَا"],
  [29, "أَبٌ أَخٌ حَمٌ كَذَاكَ وَهَنُ ... وَالنَّقْصُ فِي هَذَا الْأَخِيرِ أَحْسَنُ"],
  [31, "وَشَرْطُ ذَا الْإِعْرَابِ أَنْ يُضَفْنَ لَا ... لِلْيَا كَجَا أَخُو أَبِيكَ ذَا اعْتِلَا"],
  [32, "بِالْأَلِفِ ارْفَعِ الْمُثَنَّى وَكِلَا ... إِذَا بِمُضْمَرٍ مُضَافًا وُصِلَا"],
  [34, "وَتَخْلُفُ الْيَا فِي جَمِيعِهَا الْأَلِفْ ... جَرًّا وَنَصْبًا بَعْدَ فَتْحٍ قَدْ أُلِفْ"],
  [35, "وَارْفَعْ بِوَاوٍ وَبِيَا اجْرُرْ وَانْصِبِ ... سَالِمَ جَمْعِ عَامِرٍ وَمُذْنِبِ"],
  [36, "وَشِبْهِ ذَيْنِ وَبِهِ عِشْرُونَا ... وَبَابُهُ أُلْحِقَ وَالْأَهْلُونَا"],
  [37, "أُولُو وَعَالَمُونَ عِلِّيُّونَا ... وَأَرَضُونَ شَذَّ وَالسِّنُونَا"],
  [39, "وَنُونَ مَجْمُوعٍ وَمَا بِهِ الْتَحَقْ ... فَافْتَحْ وَقَلَّ مَنْ بِكَسْرِهِ نَطَقْ"],
  [40, "وَنُونُ مَا ثُنِّيَ وَالْمُلْحَقِ بِهْ ... بِعَكْسِ ذَاكَ اسْتَعْمَلُوهُ فَانْتَبِهْ"],
  [41, "وَمَا بِتَا وَأَلِفٍ قَدْ جُمِعَا ... يُكْسَرُ فِي الْجَرِّ وَفِي النَّصْبِ مَعَا"],
  [43, "وَجُرَّ بِالْفَتْحَةِ مَا لَا يَنْصَرِفْ ... مَا لَمْ يُضَفْ أَوْ يَكُ بَعْدَ أَلْ رَدِفْ"],
  [44, "وَاجْعَلْ لِنَحْوِ يَفْعَلَانِ النُّونَا ... رَفْعًا وَتَدْعِينَ وَتَسْأَلُونَا"],
  [45, "وَحَذْفُهَا لِلْجَزْمِ وَالنَّصْبِ سِمَهْ ... كَلَمْ تَكُونِي لِتَرُومِي مَظْلَمَهْ"],
  [47, "فَالْأَوَّلُ الْإِعْرَابُ فِيهِ قُدِّرَا ... جَمِيعُهُ وَهْوَ الَّذِي قَدْ قُصِرَا"],
  [48, "وَالثَّانِ مَنْقُوصٌ وَنَصْبُهُ ظَهَرْ ... وَرَفْعُهُ يُنْوَى كَذَا أَيْضًا يُجَرّْ"],
  [49, "وَأَيُّ فِعْلٍ آخِرٌ مِنْهُ أَلِفْ ... أَوْ وَاوٌ أَوْ يَاءٌ فَمُعْتَلًّا عُرِفْ"],
  [50, "فَالْأَلِفَ انْوِ فِيهِ غَيْرَ الْجَزْمِ ... وَأَبْدِ نَصْبَ مَا كَيَدْعُو يَرْمِي"],
  [51, "وَالرَّفْعَ فِيهِمَا انْوِ وَاحْذِفْ جَازِمَا ... ثَلَاثَهُنَّ تَقْضِ حُكْمًا لَازِمَا"],
  [52, "نَكِرَةٌ قَابِلُ أَلْ مُؤَثِّرَا ... أَوْ وَاقِعٌ مَوْقِعَ مَا قَدْ ذُكِرَا"],
  [53, "وَغَيْرُهُ مَعْرِفَةٌ كَهُمْ وَذِي ... وَهِنْدَ وَابْنِي وَالْغُلَامِ وَالَّذِي"],
  [57, "وَكُلُّ مُضْمَرٍ لَهُ الْبِنَا يَجِبْ ... وَلَفْظُ مَا جُرَّ كَلَفْظِ مَا نُصِبْ"],
  [59, "وَأَلِفٌ وَالْوَاوُ وَالنُّونُ لِمَا ... غَابَ وَغَيْرِهِ كَقَامَا وَاعْلَمَا"],
  [60, "وَمِنْ ضَمِيرِ الرَّفْعِ مَا يَسْتَتِرُ ... كَافْعَلْ أُوَافِقْ نَغْتَبِطْ إِذْ تَشْكُرُ"],
  [62, "وَذُو انْتِصَابٍ فِي انْفِصَالٍ جُعِلَا ... إِيَّايَ وَالتَّفْرِيعُ لَيْسَ مُشْكِلَا"],
  [96, "وَكُلُّهَا يَلْزَمُ بَعْدَهُ صِلَهْ ... عَلَى ضَمِيرٍ لَائِقٍ مُشْتَمِلَهْ"],
  [106, "أَلْ حَرْفُ تَعْرِيفٍ أَوِ اللَّامُ فَقَطْ ... فَنَمَطٌ عَرَّفْتَ قُلْ فِيهِ النَّمَطْ"],
  [113, "مُبْتَدَأٌ زَيْدٌ وَعَاذِرٌ خَبَرْ ... إِنْ قُلْتَ زَيْدٌ عَاذِرٌ مَنِ اعْتَذَرْ"],
  [117, "وَرَفَعُوا مُبْتَدَأً بِالِابْتِدَا ... كَذَاكَ رَفْعُ خَبَرٍ بِالْمُبْتَدَا"],
  [118, "وَالْخَبَرُ الْجُزْءُ الْمُتِمُّ الْفَائِدَهْ ... كَاللَّهُ بَرٌّ وَالْأَيَادِي شَاهِدَهْ"],
  [143, "تَرْفَعُ كَانَ الْمُبْتَدَا اسْمًا وَالْخَبَرْ ... تَنْصِبُهُ كَكَانَ سَيِّدًا عُمَرْ"],
  [144, "كَكَانَ ظَلَّ بَاتَ أَضْحَى أَصْبَحَا ... أَمْسَى وَصَارَ لَيْسَ زَالَ بَرِحَا"],
  [174, "لِإِنَّ أَنَّ لَيْتَ لَكِنَّ لَعَلّْ ... كَأَنَّ عَكْسُ مَا لِكَانَ مِنْ عَمَلْ"],
  [175, "كَإِنَّ زَيْدًا عَالِمٌ بِأَنِّي ... كُفْءٌ وَلَكِنَّ ابْنَهُ ذُو ضِغْنِ"],
  [187, "وَوَصْلُ مَا بِذِي الْحُرُوفِ مُبْطِلُ ... إِعْمَالَهَا وَقَدْ يُبَقَّى الْعَمَلُ"],
  [197, "عَمَلَ إِنَّ اجْعَلْ لِلَا فِي نَكِرَهْ ... مُفْرَدَةً جَاءَتْكَ أَوْ مُكَرَّرَهْ"],
  [199, "وَرَكِّبِ الْمُفْرَدَ فَاتِحًا كَلَا ... حَوْلَ وَلَا قُوَّةَ وَالثَّانِ اجْعَلَا"],
  [225, "الْفَاعِلُ الَّذِي كَمَرْفُوعَيْ أَتَى ... زَيْدٌ مُنِيرًا وَجْهُهُ نِعْمَ الْفَتَى"],
  [226, "وَبَعْدَ فِعْلٍ فَاعِلٌ فَإِنْ ظَهَرْ ... فَهْوَ وَإِلَّا فَضَمِيرٌ اسْتَتَرْ"],
  [242, "يَنُوبُ مَفْعُولٌ بِهِ عَنْ فَاعِلِ ... فِيمَا لَهُ كَنِيلَ خَيْرُ نَائِلِ"],
  [243, "فَأَوَّلَ الْفِعْلِ اضْمُمَنْ وَالْمُتَّصِلْ ... بِالْآخِرِ اكْسِرْ فِي مُضِيٍّ كَوُصِلْ"],
  [244, "وَاجْعَلْهُ مِنْ مُضَارِعٍ مُنْفَتِحَا ... كَيَنْتَحِي الْمَقُولِ فِيهِ يُنْتَحَى"],
  [278, "إِنْ عَامِلَانِ اقْتَضَيَا فِي اسْمٍ عَمَلْ ... قَبْلُ فَلِلْوَاحِدِ مِنْهُمَا الْعَمَلْ"],
  [279, "وَالثَّانِ أَوْلَى عِنْدَ أَهْلِ الْبَصْرَهْ ... وَاخْتَارَ عَكْسًا غَيْرُهُمْ ذَا أُسْرَهْ"],
  [288, "تَوْكِيدًا اوْ نَوْعًا يُبِينُ أَوْ عَدَدْ ... كَسِرْتُ سَيْرَتَيْنِ سَيْرَ ذِي رَشَدْ"],
  [292, "وَالْحَذْفُ حَتْمٌ مَعَ آتٍ بَدَلَا ... مِنْ فِعْلِهِ كَنَدْلًا اللَّذْ كَانْدُلَا"],
  [298, "يُنْصَبُ مَفْعُولًا لَهُ الْمَصْدَرُ إِنْ ... أَبَانَ تَعْلِيلًا كَجُدْ شُكْرًا وَدِنْ"],
  [332, "الْحَالُ وَصْفٌ فَضْلَةٌ مُنْتَصِبُ ... مُفْهِمُ فِي حَالِ كَفَرْدًا أَذْهَبُ"],
  [351, "وَمَوْضِعَ الْحَالِ تَجِيءُ جُمْلَهْ ... كَجَاءَ زَيْدٌ وَهْوَ نَاوٍ رِحْلَهْ"],
  [354, "وَجُمْلَةُ الْحَالِ سِوَى مَا قُدِّمَا ... بِوَاوٍ اوْ بِمُضْمَرٍ اوْ بِهِمَا"],
  [385, "نُونًا تَلِي الْإِعْرَابَ أَوْ تَنْوِينَا ... مِمَّا تُضِيفُ احْذِفْ كَطُورِ سِينَا"],
  [386, "وَالثَّانِيَ اجْرُرْ وَانْوِ مِنْ أَوْ فِي إِذَا ... لَمْ يَصْلُحِ الَّا ذَاكَ وَاللَّامَ خُذَا"],
  [387, "لِمَا سِوَى ذَيْنِكَ وَاخْصُصْ أَوَّلَا ... أَوْ أَعْطِهِ التَّعْرِيفَ بِالَّذِي تَلَا"],
  [420, "آخِرَ مَا أُضِيفَ لِلْيَا اكْسِرْ إِذَا ... لَمْ يَكُ مُعْتَلًّا كَرَامٍ وَقَذَى"],
  [421, "أَوْ يَكُ كَابْنَيْنِ وَزَيْدِينَ فَذِي ... جَمِيعُهَا الْيَا بَعْدُ فَتْحُهَا احْتُذِي"],
  [506, "يَتْبَعُ فِي الْإِعْرَابِ الْأَسْمَاءَ الْأُوَلْ ... نَعْتٌ وَتَوْكِيدٌ وَعَطْفٌ وَبَدَلْ"],
  [676, "ارْفَعْ مُضَارِعًا إِذَا يُجَرَّدُ ... مِنْ نَاصِبٍ وَجَازِمٍ كَتَسْعَدُ"],
  [677, "وَبِلَنِ انْصِبْهُ وَكَيْ كَذَا بِأَنْ ... لَا بَعْدَ عِلْمٍ وَالَّتِي مِنْ بَعْدِ ظَنّْ"],
  [680, "وَنَصَبُوا بِإِذَنِ الْمُسْتَقْبَلَا ... إِنْ صُدِّرَتْ وَالْفِعْلُ بَعْدُ مُوصَلَا"],
  [685, "وَبَعْدَ حَتَّى هَكَذَا إِضْمَارُ أَنْ ... حَتْمٌ كَجُدْ حَتَّى تَسُرَّ ذَا حَزَنْ"],
  [695, "بِلَا وَلَامٍ طَالِبًا ضَعْ جَزْمَا ... فِي الْفِعْلِ هَكَذَا بِلَمْ وَلَمَّا"],
  [696, "وَاجْزِمْ بِإِنْ وَمَنْ وَمَا وَمَهْمَا ... أَيٍّ مَتَى أَيَّانَ أَيْنَ إِذْمَا"],
  [697, "وَحَيْثُمَا أَنَّى وَحَرْفٌ إِذْمَا ... كَإِنْ وَبَاقِي الْأَدَوَاتِ أَسْمَا"],
]);

// Vowel marks vary between faithful copies; the letters and their order do not.
const bare = (line: string): string => stripHarakat(line).replace(/\s+/gu, " ").trim();
const verseNumberOf = new Map([...verses].map(([verse, line]) => [bare(line), verse]));

/** The verses a reference names: "Bait 43", "Bait 35–36" (every verse between), "Bait 43 & 47". */
function citedVerses(ref: string): number[] {
  const match = /Bait (\d+)(?:–(\d+)| & (\d+))?/u.exec(ref);
  if (!match) return [];
  const first = Number(match[1]);
  if (match[3]) return [first, Number(match[3])];
  const last = match[2] ? Number(match[2]) : first;
  return Array.from({ length: last - first + 1 }, (_, offset) => first + offset);
}

/** Where a line is quoted, the reference it carries there, and the quoted lines. */
type Citation = readonly [where: string, ref: string, lines: readonly string[]];

const signTableCitations: Citation[] = Object.entries(signTablesByMorphology).flatMap(([type, table]) =>
  Object.entries(table ?? {})
    .filter(([, sign]) => sign.matan_ref.startsWith("Alfiyah"))
    .map(([state, sign]): Citation => [`sign table ${type}/${state}`, sign.matan_ref, [sign.matan_quote]]),
);
const mabni = resolveIrabSign("mufrad", "mabni");
const corpusCitations: Citation[] = grammarCorpus.flatMap((sentence) =>
  sentence.tokens
    .filter((token) => token.irab.matan_ref.startsWith("Alfiyah"))
    .map((token): Citation => [`${sentence.id} #${token.token_id}`, token.irab.matan_ref, [token.irab.matan_quote]]),
);
const ayahCitations: Citation[] = analysedAyahs.flatMap((ayah) =>
  ayah.tokens
    .filter((token) => token.irab.matan_ref.startsWith("Alfiyah"))
    .map((token): Citation => [`${ayah.id} #${token.token_id}`, token.irab.matan_ref, [token.irab.matan_quote]]),
);
const sandboxCitations: Citation[] = amilModifiers
  .filter((modifier) => modifier.matanRef.startsWith("Alfiyah Bait") && modifier.matanRef.includes(" — "))
  .map((modifier): Citation => {
    const [ref, quote] = modifier.matanRef.split(" — ");
    return [`sandbox ${modifier.id}`, ref, [quote]];
  });
const baitCitations: Citation[] = kitabChapters.flatMap((chapter) =>
  (chapter.baits ?? [])
    .filter((bait) => bait.baitRef.startsWith("Alfiyah Bait"))
    .map((bait): Citation => [`${chapter.id} ${bait.baitRef}`, bait.baitRef, bait.arabic.split("\n")]),
);
const chapterCitations: Citation[] = kitabChapters
  .filter((chapter) => chapter.bookId === "alfiyah")
  .map((chapter): Citation => [chapter.id, chapter.title, chapter.matanArabic.split("\n")]);

// Sentences mostly carry the tables' own entries; each pair of reference and quote is checked once.
const quotedLines = [
  ...signTableCitations,
  ["mabni sign", mabni.matan_ref, [mabni.matan_quote]] as Citation,
  ...corpusCitations,
  ...ayahCitations,
  ...sandboxCitations,
].filter(
  ([, ref, [quote]], index, all) => all.findIndex((other) => other[1] === ref && other[2][0] === quote) === index,
);

describe("Alfiyah citations", () => {
  it.each(quotedLines)("%s quotes a real line of the verse it numbers (%s)", (_, ref, [quote]) => {
    const verse = verseNumberOf.get(bare(quote));
    expect(verse, quote).toBeDefined();
    // A heading without a number ("Alfiyah — Bab …") only has to quote a real line.
    if (ref.includes("Bait")) expect(citedVerses(ref)).toContain(verse);
  });

  // A heading that names why a word is indeclinable quotes the verse that says it.
  const headingVerses: readonly [heading: string, verse: number][] = [
    ["(Syibh Wadh’i)", 16],
    ["(Syibh Ma’nawi)", 16],
    ["(Syibh Iftiqari)", 17],
    ["(Bina’ Fi’il Madhi & Amr)", 19],
    ["(Bina’ Huruf)", 21],
  ];
  it.each(headingVerses)("every reference headed %s quotes verse %i", (heading, verse) => {
    const citing = [...corpusCitations, ...ayahCitations].filter(([, ref]) => ref.endsWith(heading));
    expect(citing.length).toBeGreaterThan(0);
    for (const [where, , [quote]] of citing) expect(verseNumberOf.get(bare(quote)), where).toBe(verse);
  });

  it("never gives a particle or a verb of the built-in ayahs the line on the bina' of nouns", () => {
    const words = analysedAyahs.flatMap((ayah) => ayah.tokens);
    const nounLine = verses.get(15)!;
    const wrong = words.filter((token) => token.pos !== "ism" && token.irab.matan_quote === nounLine);
    expect(wrong.map((token) => token.surface_text)).toEqual([]);
  });

  it.each(baitCitations)("%s: the lines are the verses the reference numbers", (_, ref, lines) => {
    expect(lines.map((line) => verseNumberOf.get(bare(line)) ?? line)).toEqual(citedVerses(ref));
  });

  it.each(chapterCitations)("%s: the matan lies within the verses of the title", (_, title, lines) => {
    const range = citedVerses(title);
    expect(range.length).toBeGreaterThan(1);
    for (const line of lines) expect(range, line).toContain(verseNumberOf.get(bare(line)));
  });

  it("has the sandbox's harf jar cite the verses the sign tables give the jar of the diptote and the maqshur", () => {
    const fi = amilModifiers.find((modifier) => modifier.id === "fi")!;
    const jarRefs = [signTablesByMorphology.mamnu_minash_sharf, signTablesByMorphology.isim_maqshur].map(
      (table) => table!.majrur!.matan_ref,
    );
    expect(citedVerses(fi.matanRef)).toEqual(jarRefs.flatMap(citedVerses));
  });
});
