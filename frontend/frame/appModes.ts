export type AppMode = "quran" | "xray" | "sandbox" | "drill" | "kitab" | "sharaf";

export type SidebarTab = "corpus" | "kitab";

export type LibrarySubTab = "matan" | "matrix" | "pustaka";

/** The mode tabs, in tab order. */
export const appModes: readonly { readonly id: AppMode; readonly label: string }[] = [
  { id: "quran", label: "Al-Qur’an Per-Kata" },
  { id: "xray", label: "Bedah (X-Ray Tarkib)" },
  { id: "sandbox", label: "Simulasi (‘Amil Sandbox)" },
  { id: "drill", label: "Latihan Kasus (Wizard)" },
  { id: "kitab", label: "Kitab & Kaidah" },
  { id: "sharaf", label: "Shorofiyah" },
];

/** The modes whose main area is the three-zone analysis workspace. */
export const isWorkspaceMode = (mode: AppMode): boolean => mode === "xray" || mode === "sandbox" || mode === "drill";
