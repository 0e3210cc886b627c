import { HardDrive, Info, Moon, Sun } from "lucide-react";
import { useRef } from "react";
import type { AppMode } from "../frame/appModes";
import { BrandEmblem } from "./BrandEmblem";
import { ModeTabBar } from "./ModeTabBar";
import { useTopBarFit } from "./useTopBarFit";

const tagline = "Al-Qur’an, Tajwid, Vorel & Sharaf Studio";

interface TopBarProps {
  appMode: AppMode;
  theme: string;
  onSelectMode: (mode: AppMode) => void;
  onOpenAbout: () => void;
  onToggleTheme: () => void;
}

export function TopBar({ appMode, theme, onSelectMode, onOpenAbout, onToggleTheme }: TopBarProps) {
  const barRef = useRef<HTMLElement>(null);
  const fit = useTopBarFit(barRef);
  return (
    <header
      ref={barRef}
      className="topbar"
      data-tagline={fit.tagline ? "shown" : "hidden"}
      data-tab-labels={fit.tabLabels}
    >
      <div className="brand-group" title={fit.tagline ? undefined : tagline}>
        <BrandEmblem />
        <div>
          <div className="brand-title">Orvanta</div>
          <div className="brand-subtitle">{tagline}</div>
        </div>
      </div>
      <ModeTabBar appMode={appMode} labelForm={fit.tabLabels} onSelectMode={onSelectMode} />
      <div className="topbar-actions">
        <span className="pill-badge" title="Semua korpus, mesin kaidah, dan progres tersimpan lokal tanpa internet">
          <HardDrive size={13} color="#059669" />
          Offline-First
        </span>
        <button type="button" className="icon-btn" title="Tentang Orvanta" onClick={onOpenAbout}>
          <Info size={14} />
          About
        </button>
        <button type="button" className="icon-btn" title="Ganti tema tampilan" onClick={onToggleTheme}>
          {theme === "parchment" ? <Moon size={14} /> : <Sun size={14} />}
          {theme === "parchment" ? "Malam" : "Kitab"}
        </button>
      </div>
    </header>
  );
}
