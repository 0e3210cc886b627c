export type AppMode = "quran" | "xray" | "sandbox" | "drill" | "kitab" | "sharaf";

export type SidebarTab = "corpus" | "kitab";

export type LibrarySubTab = "matan" | "matrix" | "pustaka";

/**
 * The mode tabs, in tab order. A narrow window shows the short name, the
 * label's own first words, so six tabs stay told apart without their icons alone.
 */
export const appModes: readonly { readonly id: AppMode; readonly label: string; readonly shortLabel: string }[] = [
  { id: "quran", label: "Al-Qur’an Per-Kata", shortLabel: "Al-Qur’an" },
  { id: "xray", label: "Bedah (X-Ray Tarkib)", shortLabel: "Bedah" },
  { id: "sandbox", label: "Simulasi (‘Amil Sandbox)", shortLabel: "Simulasi" },
  { id: "drill", label: "Latihan Kasus (Wizard)", shortLabel: "Latihan" },
  { id: "kitab", label: "Kitab & Kaidah", shortLabel: "Kitab" },
  { id: "sharaf", label: "Shorofiyah", shortLabel: "Shorof" },
];

/** The modes whose main area is the three-zone analysis workspace. */
export const isWorkspaceMode = (mode: AppMode): boolean => mode === "xray" || mode === "sandbox" || mode === "drill";
