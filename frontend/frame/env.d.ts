// Lets main.tsx import the stylesheet as a module.
/// <reference types="vite/client" />

// The bundled Arabic face as plain OpenType files for the shaper, one per weight (tools/fonts).
declare module "virtual:arabic-face-files" {
  const files: { readonly regular: string; readonly bold: string };
  export default files;
}
