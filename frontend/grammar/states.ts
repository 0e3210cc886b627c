import type { IrabStateId } from "./types";

export interface IrabState {
  readonly id: IrabStateId;
  /** Indonesian label: legend, inspector, filter chips, and the position named in a mabni word's reason. */
  readonly label: string;
  readonly label_ar: string;
  readonly accentHex: string;
  readonly softBg: string;
  /** Holds an rgba value despite its name. */
  readonly borderHex: string;
}

/** The five states in legend order, each with the colours every view paints it in. */
export const irabStates: Readonly<Record<IrabStateId, IrabState>> = Object.freeze({
  marfu: {
    id: "marfu",
    label: "Rafa' (Marfu')",
    label_ar: "مرفوع",
    accentHex: "#2563EB",
    softBg: "rgba(37, 99, 235, 0.12)",
    borderHex: "rgba(37, 99, 235, 0.45)",
  },
  manshub: {
    id: "manshub",
    label: "Nashab (Manshub)",
    label_ar: "منصوب",
    accentHex: "#DC2626",
    softBg: "rgba(220, 38, 38, 0.12)",
    borderHex: "rgba(220, 38, 38, 0.45)",
  },
  majrur: {
    id: "majrur",
    label: "Jar (Majrur)",
    label_ar: "مجرور",
    accentHex: "#059669",
    softBg: "rgba(5, 150, 105, 0.12)",
    borderHex: "rgba(5, 150, 105, 0.45)",
  },
  majzum: {
    id: "majzum",
    label: "Jazm (Majzum)",
    label_ar: "مجزوم",
    accentHex: "#7C3AED",
    softBg: "rgba(124, 58, 237, 0.12)",
    borderHex: "rgba(124, 58, 237, 0.45)",
  },
  mabni: {
    id: "mabni",
    label: "Mabni (Tetap)",
    label_ar: "مبني",
    accentHex: "#64748B",
    softBg: "rgba(100, 116, 139, 0.14)",
    borderHex: "rgba(100, 116, 139, 0.45)",
  },
});
