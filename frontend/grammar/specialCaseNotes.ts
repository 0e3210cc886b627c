import type { BadgeId } from "./types";

export interface SpecialCaseNote {
  readonly label: string;
  readonly labelAr: string;
  readonly description: string;
}

/** The texts of the special-case badges a word can carry. */
export const specialCaseNotes: Readonly<Record<BadgeId, SpecialCaseNote>> = Object.freeze({
  taqdiri: {
    label: "Taqdiri",
    labelAr: "تقديري",
    description: "Harakat akhir tidak tampak secara lafaz karena terhalang (ta’adzdzur, tsiqal, atau munasabah).",
  },
  mahalli: {
    label: "Mahalli",
    labelAr: "محلي",
    description: "Kata atau jumlah berstatus mabni, namun menempati posisi i’rab (fi mahalli rafa’/nashab/jar/jazm).",
  },
  mamnu_minash_sharf: {
    label: "Mamnu' minash Sharf",
    labelAr: "ممنوع من الصرف",
    description:
      "Isim yang tidak menerima tanwin karena padanya ada satu sebab yang setara dengan dua (alif ta’nits atau shighah muntahal jumu’) atau dua sebab sekaligus (‘alamiyyah atau washfiyyah bersama sebab lain); jar-nya dengan Fathah pengganti Kasrah selama tidak ber-alif-lam dan tidak mudhaf.",
  },
  fariyyah: {
    label: "Tanda Far'iyyah",
    labelAr: "علامة فرعية",
    description:
      "Menggunakan huruf atau harakat pengganti (seperti Wawu, Alif, Ya’, Kasrah untuk nashab, atau membuang Nun).",
  },
  taqdir_hadzf: {
    label: "Mahdzuf / Taqdir",
    labelAr: "محذوف",
    description:
      "Terdapat unsur kalimat (‘amil atau rukun) yang dibuang namun tetap diperkirakan dalam struktur i’rab.",
  },
});
