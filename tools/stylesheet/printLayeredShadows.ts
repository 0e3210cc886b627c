// Prints the layered stand-ins of the stylesheet's blurred shadows, to paste into it.
// Run: npx tsx tools/stylesheet/printLayeredShadows.ts
import { layeredShadowCss, stylesheetShadows } from "./layeredShadow";

for (const { name, shadow, layers } of stylesheetShadows) console.log(`${name}:\n  ${layeredShadowCss(shadow, layers)};`);
