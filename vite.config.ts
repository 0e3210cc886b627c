import { defineConfig, type Plugin } from "vitest/config";
import react from "@vitejs/plugin-react";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { contactEmail, dataFileKeyHex, donationUrl } from "./tools/build-settings.ts";
import { arabicFaceFiles } from "./tools/fonts/arabicFacePlugin.ts";

const here = (p: string) => fileURLToPath(new URL(p, import.meta.url));

// The packages the page ships whole beside its script (the web fonts the stylesheet bundles, the
// shaper's WebAssembly): each one's licence ships beside its files.
const bundledPackages = ["@fontsource/scheherazade-new", "harfbuzzjs"];

function packageLicences(): Plugin {
  return {
    name: "orvanta-package-licences",
    apply: "build",
    generateBundle() {
      for (const name of bundledPackages) {
        this.emitFile({
          type: "asset",
          fileName: `assets/${name.split("/").pop()}-LICENSE.txt`,
          source: readFileSync(here(`./node_modules/${name}/LICENSE`)),
        });
      }
    },
  };
}

export default defineConfig({
  root: here("./frontend"),
  publicDir: here("./frontend/public"),
  base: "/",
  plugins: [react(), packageLicences(), arabicFaceFiles(here("./node_modules/@fontsource/scheherazade-new"))],
  define: {
    // Shown in the about and splash dialogs; empty when the build names none.
    __ORVANTA_CONTACT_EMAIL__: JSON.stringify(contactEmail()),
    __ORVANTA_DONATION_URL__: JSON.stringify(donationUrl()),
    __ORVANTA_DATA_FILE_KEY__: JSON.stringify(dataFileKeyHex()),
  },
  build: {
    outDir: here("./dist"),
    // The shaper's module waits for its WebAssembly at the top level.
    target: "es2022",
    emptyOutDir: true,
    // One module script and one stylesheet: the host serves what it embeds, nothing is split off.
    cssCodeSplit: false,
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 4096,
    rollupOptions: {
      output: {
        // The shaper stays in the one script too (its module is started at once, in the background).
        inlineDynamicImports: true,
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
    // Component tests that mount a whole view take a second alone and several on a loaded
    // machine; the default 5 s turns load into failures.
    testTimeout: 20_000,
    hookTimeout: 30_000,
  },
});
