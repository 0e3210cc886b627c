import { readFileSync } from "node:fs";
import type { Plugin } from "vitest/config";
import { woffToSfnt } from "./woffToSfnt.ts";

const id = "virtual:arabic-face-files";
const resolved = `\0${id}`;

/**
 * The module "virtual:arabic-face-files": the addresses of the bundled Arabic face as plain
 * OpenType files, which the page's shaper reads. They are made at build time from the WOFF
 * files of the same faces the stylesheet loads as WOFF2, so both draw the same glyphs.
 */
export function arabicFaceFiles(packageDir: string): Plugin {
  let building = false;
  const faces = { regular: "400", bold: "700" } as const;
  return {
    name: "orvanta-arabic-face-files",
    configResolved(config) {
      building = config.command === "build";
    },
    resolveId: (source) => (source === id ? resolved : null),
    load(module) {
      if (module !== resolved) return null;
      const entries = Object.entries(faces).map(([weight, number]) => {
        if (!building) return `${weight}: ${JSON.stringify(`/assets/scheherazade-new-arabic-${number}.ttf`)}`;
        const woff = readFileSync(`${packageDir}/files/scheherazade-new-arabic-${number}-normal.woff`);
        const reference = this.emitFile({ type: "asset", name: `scheherazade-new-arabic-${number}.ttf`, source: woffToSfnt(woff) });
        return `${weight}: import.meta.ROLLUP_FILE_URL_${reference}`;
      });
      return `export default { ${entries.join(", ")} };`;
    },
  };
}
