/** The author of the Alfiyah, as pesantren name him. */
export const alfiyahAuthor = "Ibnu Malik";

/** The commentator whose commentary on the Alfiyah the library carries. */
export const alfiyahCommentator = "Ibnu ‘Aqil";

/** Reference to one verse of the Alfiyah, e.g. "Alfiyah Ibnu Malik — Bait 35". */
export function alfiyahVerseRef(verse: number): string {
  return `Alfiyah ${alfiyahAuthor} — Bait ${verse}`;
}

/**
 * Where the signs of a noun joined to the speaker's ya' are explained. The
 * sentence "مَنَعَ مِنْ ظُهُورِهَا اشْتِغَالُ الْمَحَلِّ بِحَرَكَةِ الْمُنَاسَبَةِ" is the
 * parsers' set phrase, not a line of one book, so the usage is credited.
 */
export const mudhafYaMutakallimRef = "Ungkapan baku para mu’rib dalam i’rab (bukan kutipan satu kitab)";

// The Alfiyah's lines on why words are indeclinable: nouns by their resemblance
// to particles, past and imperative verbs, and every particle.
export const nounBinaVerse = 15;
export const nounBinaLine = "وَالِاسْمُ مِنْهُ مُعْرَبٌ وَمَبْنِي ... لِشَبَهٍ مِنَ الْحُرُوفِ مُدْنِي";
export const verbBinaVerse = 19;
export const verbBinaLine = "وَفِعْلُ أَمْرٍ وَمُضِيٍّ بُنِيَا ... وَأَعْرَبُوا مُضَارِعًا إِنْ عَرِيَا";
export const particleBinaVerse = 21;
export const particleBinaLine = "وَكُلُّ حَرْفٍ مُسْتَحِقٌّ لِلْبِنَا ... وَالْأَصْلُ فِي الْمَبْنِيِّ أَنْ يُسَكَّنَا";
