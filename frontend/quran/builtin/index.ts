import type { AnalysedAyah } from "../types";
import { alAshrAyahs } from "./alAshr";
import { alFatihahAyahs } from "./alFatihah";
import { alIkhlasAyahs } from "./alIkhlas";
import { aliImran92, baqarah2, maryam4 } from "./singleAyahs";

/** The hand-analysed ayahs, in the order of every fallback list. */
export const analysedAyahs: readonly AnalysedAyah[] = [
  ...alFatihahAyahs,
  ...alIkhlasAyahs,
  ...alAshrAyahs,
  baqarah2,
  aliImran92,
  maryam4,
];

export const builtinAyahsById: ReadonlyMap<string, AnalysedAyah> = new Map(analysedAyahs.map((ayah) => [ayah.id, ayah]));
