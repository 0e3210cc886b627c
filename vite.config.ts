import { defineConfig, type Plugin } from "vitest/config";
import react from "@vitejs/plugin-react";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { dataFileKeyHex } from "./tools/build-settings.ts";

const here = (p: string) => fileURLToPath(new URL(p, import.meta.url));

// The web-font packages whose faces the stylesheet bundles: each face's licence ships beside its files.
const bundledFontPackages = ["@fontsource/scheherazade-new"];

function fontLicences(): Plugin {
  return {
    name: "orvanta-font-licences",
    apply: "build",
    generateBundle() {
      for (const name of bundledFontPackages) {
        this.emitFile({
          type: "asset",
          fileName: `assets/${name.split("/").pop()}-LICENSE.txt`,
          source: readFileSync(here(`./node_modules/${name}/LICENSE`)),
        });
      }
    },
  };
}

// Build settings shown in the about and splash dialogs; the defaults lie in the reserved example domain.
const contactEmail = process.env.ORVANTA_CONTACT_EMAIL || "kontak@example.org";
const donationUrl = process.env.ORVANTA_DONATION_URL || "https://example.org/donasi";

export default defineConfig({
  root: here("./frontend"),
  publicDir: here("./frontend/public"),
  base: "/",
  plugins: [react(), fontLicences()],
  define: {
    __ORVANTA_CONTACT_EMAIL__: JSON.stringify(contactEmail),
    __ORVANTA_DONATION_URL__: JSON.stringify(donationUrl),
    __ORVANTA_DATA_FILE_KEY__: JSON.stringify(dataFileKeyHex()),
  },
  build: {
    outDir: here("./dist"),
    emptyOutDir: true,
    // One module script and one stylesheet: the host serves what it embeds, nothing is split off.
    cssCodeSplit: false,
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 4096,
    rollupOptions: {
      output: {
        // The page's script and stylesheet are both named after the page: index-<hash>.js, index-<hash>.css.
        assetFileNames: (asset) =>
          asset.names.some((name) => name.endsWith(".css")) ? "assets/index-[hash][extname]" : "assets/[name]-[hash][extname]",
      },
    },
  },
  server: { port: 1420, strictPort: true },
  test: {
    root: here("."),
    include: ["frontend/**/*.test.{ts,tsx}", "tests/data/**/*.test.ts"],
    environment: "node",
    globals: true,
  },
});
