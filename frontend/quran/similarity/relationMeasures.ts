/** A similarity measure as the relations mode names it to a learner, with what it means. */
export interface RelationMeasure {
  readonly label: string;
  readonly meaning: string;
}

export const relationMeasures = {
  overall: {
    label: "Kemiripan Keseluruhan",
    meaning: "Gabungan tiga ukuran lainnya: akar kata 52%, tema 36%, pola i’rab 12%.",
  },
  roots: {
    label: "Kesamaan Akar Kata",
    meaning: "Seberapa banyak akar kata Arab yang sama-sama sering dipakai kedua surah.",
  },
  themes: {
    label: "Kesamaan Tema",
    meaning: "Seberapa banyak kata kunci terjemahan Kemenag yang muncul di kedua surah.",
  },
  grammar: {
    label: "Kesamaan Pola I’rab",
    meaning: "Seberapa mirip sebaran kata marfu’, manshub, majrur, majzum dan mabni, serta isim, fi’il dan harf, di kedua surah.",
  },
  versePair: {
    label: "kemiripan",
    meaning: "Bagian akar kata dan kata kunci yang dimiliki kedua ayat dari seluruh akar kata dan kata kunci keduanya.",
  },
} as const satisfies Record<string, RelationMeasure>;
