/** Writes the theme to <html data-theme>; the stylesheet switches every variable on "obsidian". */
export function applyThemeAttribute(theme: string): void {
  document.documentElement.setAttribute("data-theme", theme);
}
