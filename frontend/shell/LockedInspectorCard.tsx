import type { CorpusToken } from "../grammar/index";

/** Stands in the inspector's place during a drill until the answer is shown. */
export function LockedInspectorCard({ token }: { token: CorpusToken | undefined }) {
  return (
    <div className="zone-card">
      <div className="zone-title">Zona 2 · Panel Inspeksi I’rab (Terkunci Saat Latihan)</div>
      <p style={{ margin: "10px 0 0", fontSize: 13, lineHeight: 1.65, color: "var(--text-secondary)" }}>
        Selesaikan 4 langkah diagnostik di <strong>Guided I’rab Wizard</strong> untuk membuka kode warna, garis
        relasi, dan 4 lapis inspeksi matan pada kata
        {token && (
          <>
            {" "}
            <span className="arabic-text" style={{ fontSize: 20, fontWeight: 700, color: "var(--text-primary)" }}>
              {token.surface_text}
            </span>
          </>
        )}
        .
      </p>
    </div>
  );
}
