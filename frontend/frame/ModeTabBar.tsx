import { BookOpenText, Compass, Library, Repeat, ScanSearch, WandSparkles, type LucideIcon } from "lucide-react";
import { appModes, type AppMode } from "./appModes";

const modeIcons: Record<AppMode, LucideIcon> = {
  quran: BookOpenText,
  xray: ScanSearch,
  sandbox: WandSparkles,
  drill: Compass,
  kitab: Library,
  sharaf: Repeat,
};

interface ModeTabBarProps {
  appMode: AppMode;
  onSelectMode: (mode: AppMode) => void;
}

export function ModeTabBar({ appMode, onSelectMode }: ModeTabBarProps) {
  return (
    <nav className="mode-tabs" aria-label="Mode Aplikasi">
      {appModes.map(({ id, label }) => {
        const Icon = modeIcons[id];
        return (
          <button
            key={id}
            type="button"
            className={id === appMode ? "mode-tab active" : "mode-tab"}
            onClick={() => onSelectMode(id)}
          >
            <Icon size={15} style={{ flexShrink: 0 }} />
            {label}
          </button>
        );
      })}
    </nav>
  );
}
