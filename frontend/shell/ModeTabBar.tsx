import { BookOpenText, Compass, Library, Repeat, ScanSearch, WandSparkles, type LucideIcon } from "lucide-react";
import { appModes, type AppMode } from "../frame/appModes";
import type { TabLabelForm } from "./useTopBarFit";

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
  /** Where the whole labels don't fit, the tabs show a short name; the label stays as tooltip and accessible name. */
  labelForm: TabLabelForm;
  onSelectMode: (mode: AppMode) => void;
}

export function ModeTabBar({ appMode, labelForm, onSelectMode }: ModeTabBarProps) {
  return (
    <nav className="mode-tabs" aria-label="Mode Aplikasi">
      {appModes.map(({ id, label, shortLabel }) => {
        const Icon = modeIcons[id];
        return (
          <button
            key={id}
            type="button"
            className={id === appMode ? "mode-tab active" : "mode-tab"}
            title={labelForm === "full" ? undefined : label}
            aria-current={id === appMode ? "page" : undefined}
            onClick={() => onSelectMode(id)}
          >
            <Icon size={15} aria-hidden="true" style={{ flexShrink: 0 }} />
            <span className="mode-tab-label">{label}</span>
            <span className="mode-tab-short" aria-hidden="true">
              {shortLabel}
            </span>
          </button>
        );
      })}
    </nav>
  );
}
