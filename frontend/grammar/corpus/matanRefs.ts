import { particleBinaLine, verbBinaLine } from "../classicalSources";

// Sources the stored analyses cite. Stored Alfiyah references name the poem
// without its author, as teachers write them on the board.

/** Why particles, verbs and the indeclinable nouns keep their endings. */
export const binaHuruf = "Alfiyah — Bab Al-Mu’rab wal Mabni (Bina’ Huruf)";
export const binaFiil = "Alfiyah — Bab Al-Mu’rab wal Mabni (Bina’ Fi’il Madhi & Amr)";

// The lines on the bina' of particles and of past and imperative verbs, quoted
// with their headings (the resolved mabni sign cites the same lines by number).
export const binaHurufQuote = particleBinaLine;
export const binaFiilQuote = verbBinaLine;
export const syibhWadhi = "Alfiyah — Bab Al-Mu’rab wal Mabni (Syibh Wadh’i)";
export const syibhMaknawi = "Alfiyah — Bab Al-Mu’rab wal Mabni (Syibh Ma’nawi)";
export const syibhIftiqari = "Alfiyah — Bab Al-Mu’rab wal Mabni (Syibh Iftiqari)";

// The lines that name the kinds of resemblance: the first names the resemblance
// in form and in meaning, the next the standing for a verb and the need.
export const syibhWadhiMaknawiQuote = "كَالشَّبَهِ الْوَضْعِيِّ فِي اسْمَيْ جِئْتَنَا ... وَالْمَعْنَوِيِّ فِي مَتَى وَفِي هُنَا";
export const syibhIftiqariQuote = "وَكَنِيَابَةٍ عَنِ الْفِعْلِ بِلَا ... تَأَثُّرٍ وَكَافْتِقَارٍ أُصِّلَا";

/** The sound masculine plural and the words joined to it, such as عِشْرُونَ. */
export const jamakMudzakkarVerses = "Alfiyah Bait 35–36";
/** The words joined to that plural that the verse names one by one, عَالَمُونَ among them. */
export const mulhaqJamakVerse = "Alfiyah Bait 37";
export const mulhaqJamakQuote = "أُولُو وَعَالَمُونَ عِلِّيُّونَا ... وَأَرَضُونَ شَذَّ وَالسِّنُونَا";
