import { syntacticRoles } from "../../../frontend/grammar/syntacticRoles";

/**
 * The role names a built word can carry: the positions of `syntacticRoles`, and for the
 * positions that table has no row for (adverb, vocative, exception, the followers other than
 * na'at, the other manshubat) or that the rules cannot pin down, a few more in the same style.
 * An undecided word gets the general name of its state rather than a specific role that may be
 * wrong.
 */
const extraRoles = {
  zharaf: { label: "Zharaf (Maf'ul Fih)", label_ar: "ظرف (مفعول فيه)" },
  munada: { label: "Munada (Yang Diseru)", label_ar: "منادى" },
  mustatsna: { label: "Mustatsna (Yang Dikecualikan)", label_ar: "مستثنى" },
  tamyiz: { label: "Tamyiz (Penjelas)", label_ar: "تمييز" },
  mathuf: { label: "Ma'thuf (Mengikuti lewat Huruf 'Athaf)", label_ar: "معطوف" },
  badal: { label: "Badal (Pengganti Matbu')", label_ar: "بدل" },
  taukid: { label: "Taukid (Penguat Matbu')", label_ar: "توكيد" },
  maful_li_ajlih: { label: "Maf'ul li-Ajlih (Alasan Perbuatan)", label_ar: "مفعول لأجله" },
  maful_maah: { label: "Maf'ul Ma'ah (Yang Menyertai)", label_ar: "مفعول معه" },
  dhamir_fashl: { label: "Dhamir Fashl (Pemisah)", label_ar: "ضمير فصل" },
  isim_fiil: { label: "Isim Fi'il (Bermakna Fi'il)", label_ar: "اسم فعل" },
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

/** The general names given where no rule decides the word's position. */
export const undeterminedRoles: ReadonlySet<PositionRoleId> = new Set(["isim_marfu", "isim_manshub", "isim_mabni"]);

/** The followers: their position is their matbu's. */
export const followerRoles: ReadonlySet<PositionRoleId> = new Set(["naat", "badal", "mathuf", "taukid"]);

const manshubExtraRoles: ReadonlySet<PositionRoleId> = new Set(["zharaf", "munada", "mustatsna", "tamyiz", "maful_li_ajlih", "maful_maah", "isim_manshub"]);
const tableRoleStates = new Map(syntacticRoles.map((r) => [r.id, r.lockedState]));

/** The state of the position a role stands in; undefined for followers and for roles without one. */
export function rolePosition(id: PositionRoleId): "marfu" | "manshub" | "majrur" | "majzum" | undefined {
  if (followerRoles.has(id) || id === "dhamir_fashl" || id === "isim_mabni" || id === "isim_fiil") return undefined;
  if (id === "isim_marfu") return "marfu";
  if (manshubExtraRoles.has(id)) return "manshub";
  const state = tableRoleStates.get(id);
  return state === "mabni" ? undefined : state;
}
