import faceFiles from "virtual:arabic-face-files";
import type { ArabicFont } from "./arabicShaping";
import { harfbuzzFont } from "./harfbuzzFont";

export interface ArabicFaces {
  readonly regular: ArabicFont;
  readonly bold: ArabicFont;
}

async function faceBytes(url: string): Promise<ArrayBuffer> {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`the Arabic face ${url} did not load (${response.status})`);
  return response.arrayBuffer();
}

let loading: Promise<ArabicFaces> | null = null;
let loaded: ArabicFaces | null = null;

/** The shaper and the bundled faces, loaded once for the page; the first call starts the load. */
export function loadArabicFaces(): Promise<ArabicFaces> {
  loading ??= (async () => {
    const [hb, regular, bold] = await Promise.all([import("harfbuzzjs"), faceBytes(faceFiles.regular), faceBytes(faceFiles.bold)]);
    loaded = { regular: harfbuzzFont(hb, regular), bold: harfbuzzFont(hb, bold) };
    return loaded;
  })();
  return loading;
}

/** The faces when they have loaded, else null. */
export const arabicFacesNow = (): ArabicFaces | null => loaded;
