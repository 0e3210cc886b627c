// The splash picture as SVG: an eight-fold star-and-cross lattice in gold
// over the brand's blue-to-teal ground, with a sixteen-point rosette. The
// splash band shows only the middle strip, with the title at its lower left,
// so the rosette sits on the middle line, right of centre.

export const splashWidth = 1344;
export const splashHeight = 756;

const cell = 112;
const gold = "#f5c25b";

type Point = readonly [number, number];

const fmt = (n: number) => (Math.round(n * 100) / 100).toString();

const polygon = (points: readonly Point[]) => points.map(([x, y]) => `${fmt(x)},${fmt(y)}`).join(" ");

/** A star polygon with `tips` points alternating between the outer and inner radius. */
function star(cx: number, cy: number, tips: number, outer: number, inner: number, turn = 0): Point[] {
  const points: Point[] = [];
  for (let k = 0; k < tips * 2; k += 1) {
    const radius = k % 2 === 0 ? outer : inner;
    const angle = turn + (Math.PI * k) / tips;
    points.push([cx + radius * Math.cos(angle), cy + radius * Math.sin(angle)]);
  }
  return points;
}

/** Two squares turned 45° against each other, the eight-pointed seal. */
function seal(cx: number, cy: number, radius: number): Point[] {
  return star(cx, cy, 8, radius, radius * Math.cos(Math.PI / 4) / Math.cos(Math.PI / 8));
}

function lattice(): string {
  const stars: string[] = [];
  const hubs: string[] = [];
  const crosses: string[] = [];
  const cols = Math.ceil(splashWidth / cell) + 1;
  const rows = Math.ceil(splashHeight / cell) + 1;
  const x0 = splashWidth / 2 - Math.floor(cols / 2) * cell;
  const y0 = splashHeight / 2 - Math.floor(rows / 2) * cell;
  for (let i = -1; i <= cols; i += 1) {
    for (let j = -1; j <= rows; j += 1) {
      const cx = x0 + i * cell;
      const cy = y0 + j * cell;
      stars.push(`<polygon points="${polygon(seal(cx, cy, cell / 2))}"/>`);
      stars.push(`<polygon points="${polygon(star(cx, cy, 8, cell * 0.24, cell * 0.13, Math.PI / 8))}"/>`);
      hubs.push(`<circle cx="${fmt(cx)}" cy="${fmt(cy)}" r="${fmt(cell * 0.045)}"/>`);
      // The cross between four seals, marked by a small turned square.
      const mx = cx + cell / 2;
      const my = cy + cell / 2;
      crosses.push(`<polygon points="${polygon(star(mx, my, 4, cell * 0.2, cell * 0.07, Math.PI / 4))}"/>`);
    }
  }
  return [
    `<g fill="none" stroke="#0b1222" stroke-opacity="0.55" stroke-width="7" stroke-linejoin="round">${stars.join("")}</g>`,
    `<g fill="none" stroke="${gold}" stroke-opacity="0.5" stroke-width="2.2" stroke-linejoin="round">${stars.join("")}</g>`,
    `<g fill="#5eead4" fill-opacity="0.16" stroke="${gold}" stroke-opacity="0.35" stroke-width="1.4">${crosses.join("")}</g>`,
    `<g fill="${gold}" fill-opacity="0.6">${hubs.join("")}</g>`,
  ].join("\n");
}

function rosette(cx: number, cy: number): string {
  const rings = [178, 166, 118]
    .map((r, k) => `<circle cx="${cx}" cy="${cy}" r="${r}" fill="none" stroke="${gold}" stroke-opacity="${k === 1 ? 0.45 : 0.8}" stroke-width="${k === 1 ? 1.5 : 3}"/>`)
    .join("");
  const petals: string[] = [];
  for (let k = 0; k < 16; k += 1) {
    const angle = (Math.PI * 2 * k) / 16;
    const tip: Point = [cx + 160 * Math.cos(angle), cy + 160 * Math.sin(angle)];
    const left: Point = [cx + 122 * Math.cos(angle - 0.16), cy + 122 * Math.sin(angle - 0.16)];
    const right: Point = [cx + 122 * Math.cos(angle + 0.16), cy + 122 * Math.sin(angle + 0.16)];
    petals.push(`<polygon points="${polygon([left, tip, right])}"/>`);
  }
  return [
    `<circle cx="${cx}" cy="${cy}" r="182" fill="url(#medallion)"/>`,
    rings,
    `<g fill="${gold}" fill-opacity="0.22" stroke="${gold}" stroke-opacity="0.85" stroke-width="2">${petals.join("")}</g>`,
    `<polygon points="${polygon(star(cx, cy, 16, 116, 84))}" fill="#0b1a33" fill-opacity="0.55" stroke="${gold}" stroke-width="2.5"/>`,
    `<polygon points="${polygon(seal(cx, cy, 86))}" fill="none" stroke="#fde68a" stroke-width="3" stroke-linejoin="round"/>`,
    `<polygon points="${polygon(star(cx, cy, 8, 52, 30, Math.PI / 8))}" fill="#fde68a" fill-opacity="0.18" stroke="#fde68a" stroke-width="2"/>`,
    `<circle cx="${cx}" cy="${cy}" r="14" fill="${gold}"/>`,
    `<circle cx="${cx}" cy="${cy}" r="6" fill="#0b1a33"/>`,
  ].join("\n");
}

export function splashSvg(): string {
  const cx = Math.round(splashWidth * 0.7);
  const cy = splashHeight / 2;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${splashWidth}" height="${splashHeight}" viewBox="0 0 ${splashWidth} ${splashHeight}">
<defs>
  <linearGradient id="ground" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#0f172a"/>
    <stop offset="0.5" stop-color="#1d4ed8"/>
    <stop offset="1" stop-color="#0f766e"/>
  </linearGradient>
  <radialGradient id="vignette" cx="0.5" cy="0.5" r="0.75">
    <stop offset="0.35" stop-color="#020617" stop-opacity="0"/>
    <stop offset="1" stop-color="#020617" stop-opacity="0.7"/>
  </radialGradient>
  <radialGradient id="medallion" cx="0.5" cy="0.5" r="0.5">
    <stop offset="0" stop-color="#1e3a8a" stop-opacity="0.95"/>
    <stop offset="1" stop-color="#0f172a" stop-opacity="0.9"/>
  </radialGradient>
</defs>
<rect width="${splashWidth}" height="${splashHeight}" fill="url(#ground)"/>
${lattice()}
<rect width="${splashWidth}" height="${splashHeight}" fill="url(#vignette)"/>
${rosette(cx, cy)}
</svg>
`;
}
