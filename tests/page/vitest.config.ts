import { fileURLToPath } from "node:url";
import { defineConfig } from "vitest/config";

// The page test drives Chromium against dist/, so it runs apart from the unit tests.
export default defineConfig({
  test: {
    root: fileURLToPath(new URL("../..", import.meta.url)),
    include: ["tests/page/**/*.test.ts"],
    environment: "node",
    globals: true,
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});
