import {
  alfiyahVerseRef,
  nounBinaLine,
  nounBinaVerse,
  particleBinaLine,
  particleBinaVerse,
  verbBinaLine,
  verbBinaVerse,
} from "./classicalSources";
import { morphologyTypes } from "./morphologyTypes";
import { ownEntry } from "./ownEntry";
import { signTablesByMorphology } from "./signTables";
import { irabStates } from "./states";
import type { IrabSign, IrabStateId, MorphologyTypeKey } from "./types";

/** The Alfiyah line on why a word of this class is indeclinable. */
function binaVerse(type: MorphologyTypeKey): readonly [verse: number, line: string] {
  const wordClass = ownEntry(morphologyTypes, type)?.pos;
  if (wordClass === "harf") return [particleBinaVerse, particleBinaLine];
  if (wordClass === "fiil") return [verbBinaVerse, verbBinaLine];
  return [nounBinaVerse, nounBinaLine];
}

function mabniSign(type: MorphologyTypeKey, mahal: IrabStateId | null | undefined): IrabSign {
  // A key outside the state table can only come from foreign data; its raw id is the best name we have.
  const position = mahal ? `menempati posisi ${ownEntry(irabStates, mahal)?.label ?? mahal}` : "tidak berubah harakat akhirnya";
  const [verse, line] = binaVerse(type);
  return {
    // Without a position the word has no place in i'rab at all.
    sign_type: mahal ? "mahalli" : "la_mahalla",
    sign: "Mabni (Tetap)",
    sign_ar: "مبني لا يتغير آخره",
    manifestation: "mahalli",
    reason: `Kalimat berhukum mabni sehingga akhirnya tetap, dan ${position}.`,
    matan_ref: alfiyahVerseRef(verse),
    matan_quote: line,
    badges: mahal ? ["mahalli"] : [],
  };
}

function fallbackSign(type: MorphologyTypeKey, state: IrabStateId): IrabSign {
  const displayName = ownEntry(morphologyTypes, type)?.id ?? type;
  return {
    sign_type: "mahalli",
    sign: "Mabni / Mahalli",
    sign_ar: "في محل إعراب",
    manifestation: "mahalli",
    reason: `Bentuk ${displayName} berstatus mabni pada posisi ${state}.`,
    matan_ref: "Al-Ajurrumiyyah — Bab Al-I’rab",
    matan_quote: "اَلْإِعْرَابُ هُوَ تَغْيِيرُ أَوَاخِرِ الْكَلِمِ لِاخْتِلَافِ الْعَوَامِلِ الدَّاخِلَةِ عَلَيْهَا",
    badges: ["mahalli"],
  };
}

/**
 * The sign that marks `state` on a word of category `type`. An indeclinable word
 * names the position it occupies through `mahal`. A table hit returns the
 * table's own frozen entry; anything else is a fresh record.
 */
export function resolveIrabSign(
  type: MorphologyTypeKey,
  state: IrabStateId,
  mahal?: IrabStateId | null,
): IrabSign {
  if (state === "mabni") return mabniSign(type, mahal);
  const table = ownEntry(signTablesByMorphology, type);
  return (table && ownEntry(table, state)) ?? fallbackSign(type, state);
}
