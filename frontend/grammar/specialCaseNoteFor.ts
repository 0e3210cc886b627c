import { mamnuCause } from "./mamnuCause";
import type { SpecialCaseNote } from "./specialCaseNotes";
import { lookupSpecialCaseNote } from "./tableLookups";

/**
 * The badge's note as it stands on one word. The diptote's badge names the
 * cause that keeps this noun from tanwin where its pattern tells it; every
 * other badge reads the same on every word.
 */
export function specialCaseNoteFor(badge: unknown, word: { readonly wazan?: string }): SpecialCaseNote {
  const note = lookupSpecialCaseNote(badge);
  if (badge !== "mamnu_minash_sharf") return note;
  const cause = mamnuCause(word.wazan);
  if (!cause) return note;
  return {
    label: `${note.label} · ${cause.name}`,
    labelAr: note.labelAr,
    description: `Sebabnya ${cause.description}; karena itu ia tidak menerima tanwin, dan jar-nya dengan Fathah pengganti Kasrah selama tidak ber-alif-lam dan tidak mudhaf.`,
  };
}
