// Renders the splash artwork to frontend/public/splash-orvanta.jpg before each
// build: SVG → PNG with rsvg-convert, PNG → JPEG with ImageMagick.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { splashHeight, splashSvg, splashWidth } from "./splashArtwork";

const output = fileURLToPath(new URL("../../frontend/public/splash-orvanta.jpg", import.meta.url));
// /usr/local/bin/convert may be a different program of the same name.
const imageMagick = "/usr/bin/convert";

function run(program: string, args: string[]): void {
  try {
    execFileSync(program, args, { stdio: ["ignore", "ignore", "pipe"] });
  } catch (error) {
    const detail = error instanceof Error ? error.message : String(error);
    throw new Error(`Splash artwork: ${program} failed (rsvg-convert and ImageMagick are needed): ${detail}`);
  }
}

const work = mkdtempSync(join(tmpdir(), "orvanta-splash-"));
try {
  const svg = join(work, "splash.svg");
  const png = join(work, "splash.png");
  writeFileSync(svg, splashSvg());
  run("rsvg-convert", ["-w", String(splashWidth), "-h", String(splashHeight), "-f", "png", "-o", png, svg]);
  run(imageMagick, [png, "-strip", "-sampling-factor", "4:2:0", "-quality", "86", output]);
} finally {
  rmSync(work, { recursive: true, force: true });
}
