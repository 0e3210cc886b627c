import { contrastRatio, flattenLayers, parseCssColor, textContrastGoal } from "../page/contrast";

/** Texts drawn in the tajwid categories' own colours: their readability is the tajwid colour table's to keep. */
export const tajwidColoured = ".quran-chip-tajwid, .quran-tajwid-legend .filter-chip[style]";

/** One run of text a control shows, with its colour and the background layers under it. */
export interface ControlText {
  readonly what: string;
  readonly colour: string;
  readonly layers: readonly string[];
  readonly fontSize: number;
  readonly fontWeight: number;
  readonly overImage: boolean;
}

/**
 * Runs inside the page (sent there as text, so it uses nothing from outside):
 * the texts of every shown, enabled control — buttons, links, drop-downs and
 * fields, with what they hold — and of everything the page draws in a data colour
 * (a book's, a state's), except what matches `skip`.
 */
export function readControlTexts(skip = ""): ControlText[] {
  const shown = (element: Element) => {
    const box = element.getBoundingClientRect();
    const style = getComputedStyle(element);
    // Text left to assistive technology is clipped to a pixel.
    return box.width > 1 && box.height > 1 && style.visibility !== "hidden" && Number(style.opacity) > 0;
  };
  const ownText = (element: Element) =>
    [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent!.trim() !== "");
  const read = (element: Element, pseudo: string | null, what: string): ControlText => {
    const style = getComputedStyle(element, pseudo);
    const layers: string[] = [];
    let overImage = false;
    for (let node: Element | null = element; node; node = node.parentElement) {
      const nodeStyle = getComputedStyle(node);
      // A drop-down's own picture is its arrow, drawn beside the text.
      if (nodeStyle.backgroundImage !== "none" && node.tagName !== "SELECT") overImage = true;
      layers.push(nodeStyle.backgroundColor);
      if (!nodeStyle.backgroundColor.startsWith("rgba")) break;
    }
    // A word drawn from the face's outlines lies invisible under its drawing, which takes the colour of the text it is part of.
    const drawnWord = pseudo === null && element.matches(".shaped-arabic-word.is-drawn");
    return {
      what,
      colour: drawnWord ? getComputedStyle(element.parentElement!).color : style.color,
      layers,
      fontSize: parseFloat(style.fontSize),
      fontWeight: Number(style.fontWeight),
      overImage,
    };
  };
  const name = (element: Element) =>
    `${element.tagName.toLowerCase()} “${(element.textContent || (element as HTMLInputElement).placeholder || "").trim().slice(0, 40)}”`;

  const found: ControlText[] = [];
  const seen = new Set<Element>();
  const controls = document.querySelectorAll("button, a[href], select, input, textarea, .theme-ink");
  for (const control of controls) {
    if (!shown(control) || (control as HTMLButtonElement).disabled || (skip !== "" && control.matches(skip))) continue;
    if (control instanceof HTMLInputElement || control instanceof HTMLTextAreaElement) {
      const empty = control.value === "";
      found.push(read(control, empty ? "::placeholder" : null, `${empty ? "placeholder of " : ""}${name(control)}`));
      continue;
    }
    const runs = [control, ...control.querySelectorAll("*")].filter(
      (element) => ownText(element) && shown(element) && !(skip !== "" && element.matches(skip)),
    );
    for (const run of runs) {
      if (seen.has(run)) continue;
      seen.add(run);
      found.push(read(run, null, run === control ? name(control) : `${name(run)} in ${name(control)}`));
    }
  }
  return found;
}

export interface Unreadable {
  readonly what: string;
  readonly ratio: number;
  readonly goal: number;
}

/** The texts below their goal: 4.5:1, or 3:1 for large text. Texts over a picture are left out. */
export function unreadable(texts: readonly ControlText[]): Unreadable[] {
  return texts
    .filter((text) => !text.overImage)
    .map((text) => ({
      what: text.what,
      ratio: Math.round(contrastRatio(parseCssColor(text.colour), flattenLayers(text.layers.map(parseCssColor))) * 100) / 100,
      goal: textContrastGoal(text.fontSize, text.fontWeight),
    }))
    .filter(({ ratio, goal }) => ratio < goal);
}

/**
 * Runs inside the page: how far the page or its main area scrolls sideways,
 * and the buttons that stick out of the card they sit in.
 */
export function readOverflow(): { page: number; main: number; buttonsOutside: string[] } {
  const main = document.querySelector<HTMLElement>(".canvas-scroll");
  const outside: string[] = [];
  for (const button of document.querySelectorAll("main button, main a.icon-btn")) {
    const card = button.closest(".zone-card");
    const box = button.getBoundingClientRect();
    if (!card || box.width === 0) continue;
    const frame = card.getBoundingClientRect();
    if (box.left < frame.left - 0.5 || box.right > frame.right + 0.5) {
      outside.push(`“${(button.textContent ?? "").trim().slice(0, 50)}” by ${Math.round(Math.max(frame.left - box.left, box.right - frame.right))} px`);
    }
  }
  return {
    page: document.documentElement.scrollWidth - document.documentElement.clientWidth,
    main: main ? main.scrollWidth - main.clientWidth : 0,
    buttonsOutside: outside,
  };
}

/** Runs inside the page: whether the first element matching `selector` lies whole within the main area's view. */
export function inMainView(selector: string): boolean {
  const target = document.querySelector(selector);
  const main = document.querySelector(".canvas-scroll");
  if (!target || !main) return false;
  const box = target.getBoundingClientRect();
  const frame = main.getBoundingClientRect();
  return box.height > 0 && box.top >= frame.top - 0.5 && box.bottom <= frame.bottom + 0.5;
}

/**
 * Runs inside the page: for each relation-graph node reading "{Arabic name} · {n} ayat",
 * whether the name stands left of the count, as written (a mixed line left to bidi
 * reordering puts the count first).
 */
export function readGraphLabelOrder(): boolean[] {
  return [...document.querySelectorAll("svg text")]
    .filter((text) => /\d+ ayat$/.test(text.textContent ?? "") && /[\u0600-\u06ff]/.test(text.textContent ?? ""))
    .map((text) => {
      const place = (pattern: RegExp) => {
        const node = [...text.childNodes].find((child) => pattern.test(child.textContent ?? ""))!;
        const range = document.createRange();
        range.selectNodeContents(node);
        return range.getBoundingClientRect();
      };
      return place(/[\u0600-\u06ff]/).right <= place(/^\d+$/).left + 0.5;
    });
}
