/**
 * A run of text set apart for the bidirectional algorithm (first-strong
 * isolate … pop directional isolate), so an Arabic word inside Indonesian
 * text, or Latin inside Arabic, keeps its place and takes no neighbouring
 * digits or brackets with it. For plain strings: SVG text, tooltips, joined lists.
 */
export const isolate = (text: string): string => `\u2068${text}\u2069`;

/** "root (sample)": a root with the word it was sampled from, each run kept apart. */
export const rootWithSample = (root: string, sample: string): string => `${isolate(root)} (${isolate(sample)})`;
