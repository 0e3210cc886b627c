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
  /** False where six labels don't fit: the tabs show their icons, the label stays as tooltip and name. */
  labelsShown: boolean;
  onSelectMode: (mode: AppMode) => void;
}

export function ModeTabBar({ appMode, labelsShown, onSelectMode }: ModeTabBarProps) {
  return (
    <nav className="mode-tabs" aria-label="Mode Aplikasi">
      {appModes.map(({ id, label }) => {
        const Icon = modeIcons[id];
        return (
          <button
            key={id}
            type="button"
            className={id === appMode ? "mode-tab active" : "mode-tab"}
            title={labelsShown ? undefined : label}
            aria-current={id === appMode ? "page" : undefined}
            onClick={() => onSelectMode(id)}
          >
            <Icon size={15} aria-hidden="true" style={{ flexShrink: 0 }} />
            <span className="mode-tab-label">{label}</span>
          </button>
        );
      })}
    </nav>
  );
}
