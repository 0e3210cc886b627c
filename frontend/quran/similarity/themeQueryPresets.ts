/** A ready-made cluster search query. */
export interface ThemeQueryPreset {
  readonly id: string;
  readonly label: string;
  /** Lower-case words separated by single spaces. */
  readonly query: string;
}

export const themeQueryPresets: readonly ThemeQueryPreset[] = [
  { id: "tauhid", label: "Tauhid & Sifat Allah", query: "esa sekutu langit bumi maha pengasih menyembah" },
  { id: "kiamat", label: "Kiamat, Surga & Neraka", query: "kiamat hisab neraka surga azab kekal sangkakala" },
  // The translation writes "Fir'aun", which its theme words split at the apostrophe into "fir" and
  // "aun"; the query keeps the apostrophe and so contains, and matches, both halves.
  { id: "musa", label: "Kisah Musa & Fir'aun", query: "musa fir'aun israil harun laut tongkat" },
  { id: "ibrahim", label: "Kisah Ibrahim & Rasul", query: "ibrahim nabi rasul wahyu ismail berhala" },
  { id: "ibadah", label: "Shalat, Zakat & Hukum", query: "shalat zakat infak puasa halal haram hukum" },
  { id: "alam", label: "Tanda Kekuasaan Alam", query: "hujan tumbuhan bintang malam siang laut bumi" },
];
