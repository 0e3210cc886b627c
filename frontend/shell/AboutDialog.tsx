import { X } from "lucide-react";
import { useRef } from "react";
import { BrandEmblem } from "./BrandEmblem";
import { builderCredit, contactEmail, donationServiceName, donationUrlLabel } from "./buildSettings";
import { DonationLink } from "./DonationLink";
import { useDialogFocus } from "./useDialogFocus";

interface AboutDialogProps {
  onClose: () => void;
  onShowSplash: () => void;
}

/** Closes on its backdrop and on Escape; clicks inside the card stay inside. */
export function AboutDialog({ onClose, onShowSplash }: AboutDialogProps) {
  const dialogRef = useRef<HTMLDivElement>(null);
  const closeRef = useRef<HTMLButtonElement>(null);
  useDialogFocus(dialogRef, { onEscape: onClose, initialFocus: closeRef });
  return (
    <div
      ref={dialogRef}
      tabIndex={-1}
      role="dialog"
      aria-modal="true"
      aria-label="Tentang Orvanta"
      onClick={onClose}
      className="about-veil"
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 100,
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
        padding: 16,
      }}
    >
      <div
        className="zone-card"
        onClick={(event) => event.stopPropagation()}
        style={{
          width: "100%",
          maxWidth: 460,
          maxHeight: "100%",
          overflowY: "auto",
          display: "flex",
          flexDirection: "column",
          gap: 14,
          boxShadow: "var(--shadow-md)",
          borderTop: "4px solid #1d4ed8",
        }}
      >
        <div style={{ display: "flex", alignItems: "center", justifyContent: "space-between", gap: 10 }}>
          <div className="brand-group">
            <BrandEmblem />
            <div>
              <div style={{ fontSize: 16, fontWeight: 800 }}>Orvanta</div>
              <div style={{ fontSize: 12, color: "var(--text-muted)" }}>Versi 0.1.0 · Offline-First Desktop &amp; Web</div>
            </div>
          </div>
          <button type="button" className="icon-btn" aria-label="Tutup About" onClick={onClose}>
            <X size={14} />
          </button>
        </div>
        <div
          style={{
            textAlign: "center",
            padding: "10px 12px",
            borderRadius: 10,
            background: "var(--accent-gold-soft)",
            border: "1px solid rgba(180, 83, 9, 0.25)",
            fontSize: 13.5,
            fontWeight: 700,
            color: "var(--accent-gold)",
          }}
        >
          {builderCredit}
        </div>
        <div style={{ fontSize: 12.5, lineHeight: 1.6, color: "var(--text-secondary)" }}>
          Studio belajar Al-Qur’an &amp; ilmu alat Islam secara <strong>100% offline</strong>:
          <ul style={{ margin: "6px 0 0", paddingLeft: 18 }}>
            <li>
              Al-Qur’an Kemenag RI 114 Surah (6.236 ayat, 77.429 kata) + <strong>Tajwid Warna Rasm Uthmani</strong> &amp;
              Relasi NLP Surah.
            </li>
            <li style={{ marginTop: 3 }}>
              Pustaka <strong>20 Kitab Klasik (111 Bab)</strong>: Vorel, Sharaf, Balaghah &amp; Tajwid.
            </li>
            <li style={{ marginTop: 3 }}>Laboratorium Shorofiyah (Tashrif Isthilahi 18 Bab &amp; Lughawi 14 Dhamir).</li>
            <li style={{ marginTop: 3 }}>Kanvas Bedah Kalimat (X-Ray Tarkib), ‘Amil Sandbox &amp; Guided I’rab Wizard.</li>
          </ul>
        </div>
        {contactEmail !== null && (
          <div style={{ fontSize: 12, color: "var(--text-muted)" }}>
            Koreksi &amp; masukan ayat/terjemah: <strong>{contactEmail}</strong>
          </div>
        )}
        <DonationLink
          label={`Donasi via ${donationServiceName} · ${donationUrlLabel}`}
          style={{ width: "100%", justifyContent: "center" }}
        />
        <div style={{ display: "flex", alignItems: "center", justifyContent: "space-between", gap: 8 }}>
          <button type="button" className="icon-btn" onClick={onShowSplash}>
            Lihat Splash &amp; Disclaimer
          </button>
          <button ref={closeRef} type="button" className="btn-primary" onClick={onClose}>
            Tutup
          </button>
        </div>
      </div>
    </div>
  );
}
