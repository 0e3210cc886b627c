import { syntacticRoles } from "../../../frontend/grammar/syntacticRoles";

/**
 * The role names a built word can carry: the positions of `syntacticRoles`, and for the
 * positions that table has no row for (adverb, vocative, exception) or that the rules cannot
 * pin down, a few more in the same style. An undecided word gets the general name of its
 * state rather than a specific role that may be wrong.
 */
const extraRoles = {
  zharaf: { label: "Zharaf (Maf'ul Fih)", label_ar: "ظرف (مفعول فيه)" },
  munada: { label: "Munada (Yang Diseru)", label_ar: "منادى" },
  mustatsna: { label: "Mustatsna (Yang Dikecualikan)", label_ar: "مستثنى" },
  tamyiz: { label: "Tamyiz (Penjelas)", label_ar: "تمييز" },
  isim_marfu: { label: "Isim Marfu' (Posisi Rafa')", label_ar: "اسم مرفوع" },
  isim_manshub: { label: "Isim Manshub (Posisi Nashab)", label_ar: "اسم منصوب" },
  isim_mabni: { label: "Isim Mabni (Posisi Menurut Konteks)", label_ar: "اسم مبني" },
} as const;

export type TableRoleId =
  | "mubtada"
  | "khabar"
  | "fail"
  | "naib_fail"
  | "ism_kana"
  | "khabar_inna"
  | "maful_bih"
  | "maful_muthlaq"
  | "hal"
  | "ism_inna"
  | "khabar_kana"
  | "ism_majrur"
  | "mudhaf_ilaih"
  | "naat"
  | "mudhari_marfu"
  | "mudhari_manshub"
  | "mudhari_majzum"
  | "fiil_mabni"
  | "harf_mabni";

export type PositionRoleId = TableRoleId | keyof typeof extraRoles;

export interface PositionRoleName {
  readonly label: string;
  readonly label_ar: string;
}

const tableRoles = new Map<string, PositionRoleName>(syntacticRoles.map((r) => [r.id, r]));

export function positionRoleName(id: PositionRoleId): PositionRoleName {
  const name = tableRoles.get(id) ?? (extraRoles as Record<string, PositionRoleName>)[id];
  if (name === undefined) throw new Error(`no role named ${id}`);
  return name;
}
