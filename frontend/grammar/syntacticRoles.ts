import type { IrabStateId, WordClass } from "./types";

/** A position in the sentence; choosing it fixes the state the position demands. */
export interface SyntacticRole {
  readonly id: string;
  readonly label: string;
  readonly label_ar: string;
  /**
   * The state the position fixes. A follower's position (na'at, badal) has
   * none of its own: it stands in the state of the word it follows.
   */
  readonly lockedState?: IrabStateId;
  /** The word class under which the role is offered. */
  readonly pos: WordClass;
}

/** The wizard's position answers, in button order. */
export const syntacticRoles: readonly SyntacticRole[] = Object.freeze([
  { id: "mubtada", label: "Mubtada' (Subjek Awal)", label_ar: "مبتدأ", lockedState: "marfu", pos: "ism" },
  { id: "khabar", label: "Khabar (Predikat)", label_ar: "خبر", lockedState: "marfu", pos: "ism" },
  { id: "fail", label: "Fa'il (Pelaku)", label_ar: "فاعل", lockedState: "marfu", pos: "ism" },
  { id: "naib_fail", label: "Na'ibul Fa'il", label_ar: "نائب فاعل", lockedState: "marfu", pos: "ism" },
  { id: "ism_kana", label: "Ism Kana / Saudaranya", label_ar: "اسم كان", lockedState: "marfu", pos: "ism" },
  { id: "khabar_inna", label: "Khabar Inna / Saudaranya", label_ar: "خبر إنّ", lockedState: "marfu", pos: "ism" },
  { id: "maful_bih", label: "Maf'ul Bih (Objek)", label_ar: "مفعول به", lockedState: "manshub", pos: "ism" },
  { id: "maful_muthlaq", label: "Maf'ul Muthlaq", label_ar: "مفعول مطلق", lockedState: "manshub", pos: "ism" },
  { id: "hal", label: "Hal (Keterangan Keadaan)", label_ar: "حال", lockedState: "manshub", pos: "ism" },
  { id: "ism_inna", label: "Ism Inna / Saudaranya", label_ar: "اسم إنّ", lockedState: "manshub", pos: "ism" },
  { id: "khabar_kana", label: "Khabar Kana / Saudaranya", label_ar: "خبر كان", lockedState: "manshub", pos: "ism" },
  {
    id: "ism_majrur",
    label: "Isim Majrur (Didahului Harf Jar)",
    label_ar: "اسم مجرور",
    lockedState: "majrur",
    pos: "ism",
  },
  {
    id: "mudhaf_ilaih",
    label: "Mudhaf Ilaih (Kata Sandaran)",
    label_ar: "مضاف إليه",
    lockedState: "majrur",
    pos: "ism",
  },
  {
    id: "naat",
    label: "Na'at / Badal (Mengikuti Matbu')",
    label_ar: "تابع (نعت/بدل)",
    pos: "ism",
  },
  {
    id: "mudhari_marfu",
    label: "Fi'il Mudhari' (Bebas Nashib & Jazim)",
    label_ar: "فعل مضارع مرفوع",
    lockedState: "marfu",
    pos: "fiil",
  },
  {
    id: "mudhari_manshub",
    label: "Fi'il Mudhari' (Didahului Nashib)",
    label_ar: "فعل مضارع منصوب",
    lockedState: "manshub",
    pos: "fiil",
  },
  {
    id: "mudhari_majzum",
    label: "Fi'il Mudhari' (Didahului Jazim)",
    label_ar: "فعل مضارع مجزوم",
    lockedState: "majzum",
    pos: "fiil",
  },
  { id: "fiil_mabni", label: "Fi'il Madhi / Amr (Mabni)", label_ar: "فعل مبني", lockedState: "mabni", pos: "fiil" },
  { id: "harf_mabni", label: "Harf (Kata Tugas — Mabni)", label_ar: "حرف مبني", lockedState: "mabni", pos: "harf" },
] satisfies SyntacticRole[]);
