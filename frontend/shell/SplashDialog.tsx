import { ArrowRight, BookOpenText, Library, Mail, Repeat, ScanSearch, ShieldAlert, X, type LucideIcon } from "lucide-react";
import { useRef } from "react";
import { BrandEmblem } from "./BrandEmblem";
import { builderCredit, contactEmail, donationServiceName } from "./buildSettings";
import { DonationLink } from "./DonationLink";
import { useDialogFocus } from "./useDialogFocus";

interface Feature {
  icon: LucideIcon;
  color: string;
  heading: string;
  text: string;
}

const features: readonly Feature[] = [
  {
    icon: BookOpenText,
    color: "var(--feature-quran)",
    heading: "Al-Qur’an Per-Kata & Tajwid Warna",
    text: "114 surah (6.236 ayat, 77.429 kata) terjemah Kemenag RI, Tajwid Warna Rasm Uthmani interaktif, pencarian lintas ayat, bookmark, serta Relasi NLP Surah.",
  },
  {
    icon: Library,
    color: "var(--feature-library)",
    heading: "Pustaka 20 Kitab Klasik (111 Bab)",
    text: "Nahwu dari Al-Ajurrumiyyah hingga Alfiyah Ibnu Malik beserta syarahnya, 4 kitab Balaghah, 4 kitab Sharaf, dan 4 kitab Tajwid: Tuhfatul Athfal, Al-Jazariyyah, Hidayatul Mustafid, dan Al-Mufid.",
  },
  {
    icon: Repeat,
    color: "var(--feature-sharaf)",
    heading: "Laboratorium Shorofiyah",
    text: "Tashrif Isthilahi 18 bab wazan (11 shighah lengkap contoh kalimat), Tashrif Lughawi 14 dhamir, serta 7 Bina’ & kaidah I’lal.",
  },
  {
    icon: ScanSearch,
    color: "var(--feature-analysis)",
    heading: "Bedah I’rab, ‘Amil Sandbox & Wizard",
    text: "X-Ray Tarkib teks Arab gundul + pohon sintaksis Syajarah, simulator perubahan ‘amil (Inna/Kana/Lam), dan latihan diagnosa I’rab 4 langkah.",
  },
];

/** Shown at every start; its two buttons close it, and Escape as its close button does. */
export function SplashDialog({ onEnterApp }: { onEnterApp: () => void }) {
  const dialogRef = useRef<HTMLDivElement>(null);
  const enterRef = useRef<HTMLButtonElement>(null);
  useDialogFocus(dialogRef, { onEscape: onEnterApp, initialFocus: enterRef });
  return (
    <div
      ref={dialogRef}
      tabIndex={-1}
      role="dialog"
      aria-modal="true"
      aria-label="Splash Screen Orvanta"
      className="splash-veil"
      style={{
        position: "fixed",
        inset: 0,
        zIndex: 120,
        display: "flex",
        padding: 18,
        overflowY: "auto",
      }}
    >
      <div
        className="zone-card"
        style={{
          padding: 0,
          overflow: "hidden",
          width: "100%",
          maxWidth: 720,
          margin: "auto",
          boxShadow: "var(--shadow-md)",
          border: "1px solid var(--border-strong)",
          display: "flex",
          flexDirection: "column",
          maxHeight: "100%",
        }}
      >
        {/* In a short window the picture and the texts scroll; the buttons below them stay in view. */}
        <div style={{ overflowY: "auto", minHeight: 0 }}>
          <div
            style={{
              position: "relative",
              height: 200,
              background: "linear-gradient(135deg, #0f172a 0%, #1d4ed8 50%, #0f766e 100%)",
            }}
          >
            <img
              src="/splash-orvanta.jpg"
              alt="Orvanta Artwork"
              style={{ position: "absolute", inset: 0, width: "100%", height: "100%", objectFit: "cover", display: "block" }}
            />
            <div
              style={{
                position: "absolute",
                inset: 0,
                display: "flex",
                alignItems: "flex-end",
                padding: "18px 22px",
                color: "#ffffff",
                background: "linear-gradient(180deg, rgba(15, 23, 42, 0.15) 0%, rgba(15, 23, 42, 0.82) 100%)",
              }}
            >
              <div style={{ display: "flex", alignItems: "center", gap: 12 }}>
                <BrandEmblem style={{ width: 44, height: 44, fontSize: 16 }} />
                <div>
                  <div style={{ fontSize: 21, fontWeight: 800, letterSpacing: "-0.01em" }}>Orvanta</div>
                  <div style={{ fontSize: 12.5, color: "rgba(241, 245, 249, 0.88)" }}>
                    Al-Qur’an Per-Kata, Tajwid Warna, 20 Kitab Klasik, Shorofiyah &amp; Kanvas I’rab (100% Offline)
                  </div>
                </div>
              </div>
            </div>
            <button
              type="button"
              aria-label="Tutup Splash Screen"
              title="Tutup Splash Screen"
              onClick={onEnterApp}
              style={{
                position: "absolute",
                top: 12,
                right: 12,
                width: 32,
                height: 32,
                display: "inline-flex",
                alignItems: "center",
                justifyContent: "center",
                padding: 0,
                borderRadius: 8,
                border: "1px solid rgba(255, 255, 255, 0.35)",
                background: "rgba(15, 23, 42, 0.65)",
                cursor: "pointer",
              }}
            >
              <X size={16} color="#ffffff" />
            </button>
          </div>
          <div style={{ display: "flex", flexDirection: "column", gap: 14, padding: "18px 22px 16px" }}>
            <div style={{ display: "flex", alignItems: "center", justifyContent: "space-between", gap: 8, flexWrap: "wrap" }}>
              <span
                className="pill-badge"
                style={{
                  background: "var(--accent-gold-soft)",
                  borderColor: "var(--accent-gold-soft)",
                  color: "var(--accent-gold)",
                  fontWeight: 700,
                  fontSize: 12.5,
                }}
              >
                {builderCredit}
              </span>
              <span style={{ fontSize: 11.5, color: "var(--text-muted)" }}>Versi 0.1.0 · Bismillahirrahmanirrahim</span>
            </div>
            <div>
              <div
                style={{
                  marginBottom: 8,
                  fontSize: 11.5,
                  fontWeight: 700,
                  color: "var(--text-muted)",
                  textTransform: "uppercase",
                  letterSpacing: "0.03em",
                }}
              >
                Fitur Utama Aplikasi (100% Offline)
              </div>
              <div style={{ display: "grid", gridTemplateColumns: "repeat(auto-fit, minmax(260px, 1fr))", gap: 8 }}>
                {features.map(({ icon: Icon, color, heading, text }) => (
                  <div key={heading} className="kv-box" style={{ padding: "9px 11px" }}>
                    <div
                      style={{ display: "flex", alignItems: "center", gap: 6, fontSize: 12.5, fontWeight: 700, color }}
                    >
                      <Icon size={14} />
                      {heading}
                    </div>
                    <div style={{ marginTop: 4, fontSize: 11.8, color: "var(--text-secondary)", lineHeight: 1.5 }}>
                      {text}
                    </div>
                  </div>
                ))}
              </div>
            </div>
            <div
              className="layer-card"
              style={{ borderLeft: "4px solid #d97706", background: "var(--bg-elevated)" }}
            >
              <div
                style={{
                  display: "flex",
                  alignItems: "center",
                  gap: 7,
                  fontSize: 12.5,
                  fontWeight: 700,
                  color: "var(--accent-gold)",
                }}
              >
                <ShieldAlert size={15} />
                Disclaimer &amp; Keterbukaan Koreksi
              </div>
              <p style={{ margin: "8px 0", fontSize: 13, lineHeight: 1.65, color: "var(--text-primary)" }}>
                Apabila terdapat kekeliruan dalam penulisan ayat, harakat, tanda baca, hukum tajwid, analisis i’rab, atau
                terjemahan di dalam aplikasi ini, mohon untuk tidak terburu-buru menghukumi sesat atau menyatakannya salah
                secara sepihak. Kami sangat terbuka untuk saran, masukan, dan perbaikan demi menjaga keakuratan ilmu.
              </p>
              {contactEmail !== null && (
                <div
                  style={{
                    display: "flex",
                    alignItems: "center",
                    flexWrap: "wrap",
                    gap: 6,
                    fontSize: 12.5,
                    color: "var(--text-secondary)",
                  }}
                >
                  <Mail size={14} color="var(--accent-blue)" />
                  Kirimkan koreksi atau masukan ke:
                  <a
                    href={`mailto:${contactEmail}`}
                    style={{ color: "var(--accent-blue)", fontWeight: 700, textDecoration: "none" }}
                  >
                    {contactEmail}
                  </a>
                </div>
              )}
            </div>
          </div>
        </div>
        <div
          style={{
            display: "flex",
            alignItems: "center",
            justifyContent: "space-between",
            flexWrap: "wrap",
            gap: 10,
            padding: "12px 22px 18px",
            borderTop: "1px solid var(--border-color)",
            flexShrink: 0,
          }}
        >
          <DonationLink
            label={`Dukung Donasi via ${donationServiceName}`}
            title={`Dukung pengembangan Orvanta melalui ${donationServiceName}`}
          />
          <button
            ref={enterRef}
            type="button"
            className="btn-primary"
            style={{ padding: "10px 18px", fontSize: 13.5, marginLeft: "auto" }}
            onClick={onEnterApp}
          >
            Masuk ke Orvanta
            <ArrowRight size={15} />
          </button>
        </div>
      </div>
    </div>
  );
}
