import { ownEntry } from "./ownEntry";
import type { SignType } from "./types";

/** How each kind of sign is named where it is shown. */
const signTypeLabels: Readonly<Record<SignType, string>> = Object.freeze({
  ashliyyah: "ashliyyah",
  fariyyah: "fariyyah",
  muqaddarah: "muqaddarah",
  mahalli: "mahalli",
  la_mahalla: "la mahalla lahu",
});

/** The shown name of a sign type; a type this version does not know shows as it is stored. */
export const signTypeLabel = (type: unknown): string => ownEntry(signTypeLabels, type) ?? String(type);
