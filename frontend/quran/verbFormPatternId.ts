import type { MorphologyTypeKey } from "../grammar/types";
import { resolveWazanPatternId } from "./wazanPatternRules";

const fatha = "\u064E";
const damma = "\u064F";
const kasra = "\u0650";
const shadda = "\u0651";

const presentTypes: ReadonlySet<string> = new Set(["fiil_mudhari_shahih", "fiil_mudhari_mutal", "afalul_khamsah"]);

/** Marks put in one order (vowel, then shadda), so both spellings of a doubled letter compare alike. */
function vowelFirst(text: string): string {
  return text.replace(new RegExp(`${shadda}([${fatha}${damma}${kasra}])`, "gu"), `$1${shadda}`);
}

/**
 * The stem after the person prefix, tried in order so that a longer augment wins over
 * a shorter one inside it; "ف" and "ع" stand for the first two radicals.
 */
const presentStems: readonly (readonly [start: string, patternId: string])[] = [
  [`سْتَفْ`, "mz-istafala"],
  [`تَفَاعَ`, "mz-tafaaala"],
  [`تَفَعَّ`, "mz-tafaala-5"],
  // In a pattern only an augment stands between the placeholders like this.
  [`نْفَ`, "mz-infaala"],
  [`فْتَ`, "mz-iftaala"],
];

function presentPatternId(wazan: string): string | null {
  const [prefix, vowel] = [...wazan];
  if (!prefix || !"يتنأ".includes(prefix) || (vowel !== fatha && vowel !== damma)) return null;
  const stem = vowelFirst(wazan.slice(2));
  for (const [start, patternId] of presentStems) if (stem.startsWith(start)) return patternId;
  // The colour verbs double their last radical, whatever its vowel (تَسْوَدُّ).
  if (new RegExp(`^فْعَل[${fatha}${damma}${kasra}]?${shadda}`, "u").test(stem)) return "mz-ifalla";
  if (vowel === damma) {
    if (stem.startsWith(`فَعَّ`) || stem.startsWith(`فَعِّ`)) return "mz-faala";
    if (stem.startsWith(`فَاعِ`) || stem.startsWith(`فَاعَ`)) return "mz-faaala";
    // The fourth form: a kasra on the middle radical, or the shapes its weak verbs take
    // (يُؤْتُونَ on يُفْعُونَ, يُقِيمُ and تُقِمْ on يُفِيلُ and تُفِلْ).
    if (stem.startsWith(`فْعِ`) || stem.startsWith(`فْعُ`) || stem.startsWith(`فِ`)) return "mz-afala";
    // يُفْعَلُ is the passive of the bare verb and of أَفْعَلَ alike, and يُفَالُ of a hollow
    // bare verb looks like the third form: no link rather than a wrong one.
    return null;
  }
  // A fatha on the prefix and no augment before the radicals: the bare verb.
  return stem.startsWith("ف") || stem.startsWith("ع") ? "tm-1" : null;
}

const imperativeStarts: readonly (readonly [start: string, patternId: string])[] = [
  [`اِسْتَفْ`, "mz-istafala"],
  [`اِفْتَ`, "mz-iftaala"],
  [`اِنْفَ`, "mz-infaala"],
  [`تَفَاعَ`, "mz-tafaaala"],
  [`تَفَعَّ`, "mz-tafaala-5"],
  // The fourth form keeps its cut hamza with a fatha; a bare verb's joining alif has none.
  [`أَ`, "mz-afala"],
  [`فَعِّ`, "mz-faala"],
  [`فَاعِ`, "mz-faaala"],
  [`اُ`, "tm-1"],
  [`اِ`, "tm-1"],
  // A bare verb whose weak first or middle radical took the joining alif with it (قُلْ, عِدْ).
  [`ف`, "tm-1"],
  [`ع`, "tm-1"],
];

function imperativePatternId(wazan: string): string | null {
  const text = vowelFirst(wazan);
  return imperativeStarts.find(([start]) => text.startsWith(start))?.[1] ?? null;
}

/**
 * The morphology pattern a word is built on. Present and imperative verbs carry their own
 * pattern (يَفْعُلُونَ, اِسْتَفْعِلْ), which the past-tense rules cannot read, and some spell
 * a past pattern by chance (a bare verb's أَفْعَلَ after a nashib is not the fourth form), so
 * their form is read from the stem; every other word goes by the pattern rules.
 */
export function wordPatternId(wazan: string | null | undefined, morphologyType: MorphologyTypeKey): string | null {
  if (!wazan) return null;
  if (presentTypes.has(morphologyType)) return presentPatternId(wazan);
  if (morphologyType === "fiil_amr") return imperativePatternId(wazan);
  return resolveWazanPatternId(wazan);
}
