/** The author of the Alfiyah, as pesantren name him. */
export const alfiyahAuthor = "Ibnu Malik";

/** The commentator whose commentary on the Alfiyah the library carries. */
export const alfiyahCommentator = "Ibnu ‘Aqil";

/** Reference to one verse of the Alfiyah, e.g. "Alfiyah Ibnu Malik — Bait 35". */
export function alfiyahVerseRef(verse: number): string {
  return `Alfiyah ${alfiyahAuthor} — Bait ${verse}`;
}

/** The joint reference of the signs of a noun joined to the speaker's ya'. */
export const mudhafYaMutakallimRef = `Al-Ajurrumiyyah / Syarah ${alfiyahCommentator}`;
