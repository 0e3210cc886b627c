// Tanwin to wavy hamza below, the dagger alif, and the Quranic annotation signs.
// Tatweel (U+0640) and every letter stay; nothing is trimmed or normalised.
const harakatPattern = /[\u064B-\u065F\u0670\u06D6-\u06ED]/g;

/** The text without its Arabic vowel and Quranic marks. */
export function stripHarakat(text: string): string {
  return text.replace(harakatPattern, "");
}
