import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import { fileURLToPath } from "node:url";

const here = (p: string) => fileURLToPath(new URL(p, import.meta.url));

export default defineConfig({
  root: here("./frontend"),
  publicDir: here("./frontend/public"),
  base: "/",
  plugins: [react()],
  build: {
    outDir: here("./dist"),
    emptyOutDir: true,
    // One module script and one stylesheet: the host serves what it embeds, nothing is split off.
    cssCodeSplit: false,
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 4096,
  },
  server: { port: 1420, strictPort: true },
  test: {
    root: here("."),
    include: ["frontend/**/*.test.{ts,tsx}", "tests/data/**/*.test.ts"],
    environment: "node",
    globals: true,
  },
});
