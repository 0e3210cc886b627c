import { BookMarked, Library } from "lucide-react";
import type { ReactNode } from "react";
import type { SidebarTab } from "../frame/appModes";

interface SidebarProps {
  sidebarTab: SidebarTab;
  corpusCount: number;
  bookCount: number;
  onSelectTab: (tab: SidebarTab) => void;
  corpusPane: ReactNode;
  /** The library's navigation, shown under the "kitab" tab. */
  libraryPane?: ReactNode;
}

export function Sidebar({ sidebarTab, corpusCount, bookCount, onSelectTab, corpusPane, libraryPane }: SidebarProps) {
  const tab = (id: SidebarTab, icon: ReactNode, label: string) => (
    <button
      type="button"
      className={id === sidebarTab ? "mode-tab active" : "mode-tab"}
      style={{
        padding: "7px 4px",
        ...(id === sidebarTab ? { borderColor: "var(--border-color)", color: "var(--text-primary)" } : {}),
      }}
      onClick={() => onSelectTab(id)}
    >
      {icon}
      {label}
    </button>
  );
  const iconColor = (id: SidebarTab) => (id === sidebarTab ? "var(--accent-gold)" : "currentColor");
  return (
    <aside className="sidebar-corpus" aria-label="Navigasi Korpus dan Referensi Kitab">
      <div className="sidebar-tabs">
        {tab("corpus", <BookMarked size={14} color={iconColor("corpus")} />, `Korpus (${corpusCount})`)}
        {tab("kitab", <Library size={14} color={iconColor("kitab")} />, `Kitab (${bookCount})`)}
      </div>
      {sidebarTab === "kitab" ? libraryPane : corpusPane}
    </aside>
  );
}
