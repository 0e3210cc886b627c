import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { blurredEdge, layeredShadowCss, shadowLayers, stylesheetShadows } from "../../tools/stylesheet/layeredShadow";

// The frame's stylesheet and each view's own, together.
const frontend = fileURLToPath(new URL("../../frontend", import.meta.url));
const stylesheet = readdirSync(frontend, { recursive: true, encoding: "utf8" })
  .filter((path) => path.endsWith(".css"))
  .sort()
  .map((path) => readFileSync(join(frontend, path), "utf8"))
  .join("\n");

/** Opacity the layers make together at `x` px outside the shadow's edge. */
function layeredAt(layers: ReturnType<typeof shadowLayers>, x: number): number {
  return 1 - layers.filter((layer) => x < layer.spread).reduce((clear, layer) => clear * (1 - layer.alpha), 1);
}

describe("blurred shadows drawn as unblurred layers", () => {
  it.each(stylesheetShadows)("$name stays within one step of the blurred shadow, half a step on average", ({ shadow, layers }) => {
    const stack = shadowLayers(shadow, layers);
    const step = (shadow.alpha * blurredEdge(-shadow.offsetY, shadow.blur)) / layers;
    const errors: number[] = [];
    // From the box's lower edge, where the shadow starts to show, to where it has faded.
    for (let x = -shadow.offsetY; x < 2 * shadow.blur; x += 0.05) errors.push(Math.abs(layeredAt(stack, x) - shadow.alpha * blurredEdge(x, shadow.blur)));
    expect(Math.max(...errors)).toBeLessThanOrEqual(step * 1.001);
    expect(errors.reduce((sum, error) => sum + error, 0) / errors.length).toBeLessThanOrEqual(step / 2);
  });

  it("lists the layers innermost first, each reaching further and none transparent", () => {
    for (const { shadow, layers } of stylesheetShadows) {
      const stack = shadowLayers(shadow, layers);
      expect(stack).toHaveLength(layers);
      stack.slice(1).forEach((layer, k) => expect(layer.spread).toBeGreaterThan(stack[k].spread));
      // Below one 8-bit step of opacity a layer would vanish when drawn.
      for (const layer of stack) expect(layer.alpha).toBeGreaterThanOrEqual(1 / 255);
    }
  });

  it("is what the stylesheet draws", () => {
    const flat = stylesheet.replace(/\s+/g, " ");
    for (const { shadow, layers } of stylesheetShadows) expect(flat).toContain(layeredShadowCss(shadow, layers).replace(/\s+/g, " "));
    // No blurred box shadow is left: its blur would be drawn on the CPU at every repaint.
    const blurred = [...flat.matchAll(/box-shadow:([^;]*);/g)].flatMap(([, value]) =>
      value.split(/,(?![^(]*\))/).filter((part) => /^\s*(inset\s+)?-?[\d.]+(px)?\s+-?[\d.]+(px)?\s+[1-9]/.test(part)),
    );
    expect(blurred).toEqual([]);
  });
});
