import type { MorphologyTypeKey, WordClass } from "./types";

export interface MorphologyType {
  /** Display name, not an identifier: the identifier is the row's key. */
  readonly id: string;
  readonly ar: string;
  readonly pos: WordClass;
}

/** The 21 word categories, nouns first; this order is the order of every category list. */
export const morphologyTypes: Readonly<Record<MorphologyTypeKey, MorphologyType>> = Object.freeze({
  mufrad: { id: "Isim Mufrad", ar: "اسم مفرد", pos: "ism" },
  mutsanna: { id: "Mutsanna (Tatsniyah)", ar: "مثنى", pos: "ism" },
  jamak_mudzakkar_salim: { id: "Jamak Mudzakkar Salim", ar: "جمع مذكر سالم", pos: "ism" },
  jamak_muannats_salim: { id: "Jamak Mu'annats Salim", ar: "جمع مؤنث سالم", pos: "ism" },
  jamak_taksir: { id: "Jamak Taksir", ar: "جمع تكسير", pos: "ism" },
  asmaul_khamsah: { id: "Asma'ul Khamsah", ar: "الأسماء الخمسة", pos: "ism" },
  isim_maqshur: { id: "Isim Maqshur", ar: "اسم مقصور", pos: "ism" },
  isim_manqush: { id: "Isim Manqush", ar: "اسم منقوص", pos: "ism" },
  mudhaf_ya_mutakallim: { id: "Mudhaf ila Ya' Mutakallim", ar: "مضاف إلى ياء المتكلم", pos: "ism" },
  mamnu_minash_sharf: { id: "Mamnu' minash Sharf", ar: "ممنوع من الصرف", pos: "ism" },
  mabni_dhamir: { id: "Dhamir (Kata Ganti)", ar: "ضمير مبني", pos: "ism" },
  mabni_isyarah: { id: "Isim Isyarah", ar: "اسم إشارة", pos: "ism" },
  mabni_maushul: { id: "Isim Maushul", ar: "اسم موصول", pos: "ism" },
  mabni_zarf: { id: "Zharaf Mabni", ar: "ظرف مبني", pos: "ism" },
  fiil_madhi: { id: "Fi'il Madhi", ar: "فعل ماضٍ", pos: "fiil" },
  fiil_mudhari_shahih: { id: "Fi'il Mudhari' Shahih Akhir", ar: "مضارع صحيح الآخر", pos: "fiil" },
  fiil_mudhari_mutal: { id: "Fi'il Mudhari' Mu'tal Akhir", ar: "مضارع معتل الآخر", pos: "fiil" },
  afalul_khamsah: { id: "Af'alul Khamsah", ar: "الأفعال الخمسة", pos: "fiil" },
  fiil_amr: { id: "Fi'il Amr", ar: "فعل أمر", pos: "fiil" },
  harf_amil: { id: "Harf 'Amil", ar: "حرف عامل", pos: "harf" },
  harf_ghairu_amil: { id: "Harf Ghairu 'Amil", ar: "حرف غير عامل", pos: "harf" },
});
