/**
 * An Arabic run inside a left-to-right Indonesian line, set between two
 * left-to-right marks so it stands as a run of its own: neighbouring digits,
 * brackets and separators stay where they are written, and two Arabic words
 * apart keep their order. For plain strings (SVG text) where no element can
 * isolate it; marks rather than isolate controls, which WebKitGTK's SVG text
 * does not honour.
 */
export const isolate = (text: string): string => `\u200e${text}\u200e`;

