import {
  resolveIrabSign,
  stripHarakat,
  type CorpusToken,
  type IrabStateId,
  type WordClass,
} from "../grammar/index";
import type { LexiconEntry } from "./amilLexicon";
import { isArabicPiece } from "./arabicPiece";
import { guessMorphologyType } from "./guessMorphologyType";
import { findLexiconEntry } from "./lexiconSpellings";
import { fitsPastVerb } from "./pastVerbShape";
import { finalWrittenVowel, stateFromWrittenVowel } from "./writtenCaseVowel";

// Arabic comma, semicolon and question mark, full stop, exclamation mark, guillemets, double quote, parentheses.
const separators = /[\u060C\u061B\u061F.!\u00AB\u00BB"()]/g;
// The separators among them that end a clause: the word after one heads a new clause.
const clauseBreaks = /[\u060C\u061B\u061F.!]/;

const lexiconRelation = "Terdeteksi otomatis oleh kamus amil & mabniyat";
const heuristicRelation = "Analisis heuristik awal — klik token untuk menyempurnakan i’rab";
const writtenVowelRelation = "Status mengikuti harakat akhir yang ditulis — klik token untuk menyempurnakan i’rab";
const pastVerbRelation =
  "Harakatnya sesuai pola fi’il madhi di awal kalimat dan diikuti isim marfu’ — klik token untuk menyempurnakan i’rab";
const notArabicRole = "Bukan Teks Arab";
const notArabicRelation = "Bukan teks Arab (angka atau huruf Latin) — tidak dii’rab";

interface PendingGovernment {
  readonly state: IrabStateId;
  readonly governorId: number;
  readonly relation: string;
}

function suggestedRole(state: IrabStateId, pos: WordClass, isFirstWord: boolean): string {
  switch (state) {
    case "majrur":
      return "Isim Majrur (Saran)";
    case "manshub":
      return pos === "fiil" ? "Fi'il Mudhari' Manshub" : "Manshub (Maf'ul / Ism Inna)";
    case "majzum":
      return "Fi'il Mudhari' Majzum";
    default:
      if (isFirstWord) return pos === "fiil" ? "Fi'il (Predikat Awal)" : "Mubtada' (Saran)";
      return pos === "fiil" ? "Fi'il Mudhari'" : "Marfu' (Fa'il / Khabar)";
  }
}

function lexiconToken(token_id: number, word: string, bare: string, entry: LexiconEntry, readAs?: string): CorpusToken {
  const position = entry.pos === "ism" ? "marfu" : undefined;
  return {
    token_id,
    surface_text: word,
    unvocalized: bare,
    root: "—",
    gloss_id: entry.gloss_id,
    pos: entry.pos,
    morphology_type: entry.morphology,
    inflectable: "mabni",
    irab: {
      ...resolveIrabSign(entry.morphology, "mabni", position),
      state: "mabni",
      ...(position ? { mahal_state: position } : {}),
      role: entry.role,
      role_ar: entry.role_ar,
      governor_id: null,
      relation_label: readAs ? `${lexiconRelation} (dikenali sebagai ${readAs})` : lexiconRelation,
    },
  };
}

/** A piece with no Arabic letter — digits, a Latin word: shown as it is, with no i'rab. */
function notArabicToken(token_id: number, word: string): CorpusToken {
  return {
    token_id,
    surface_text: word,
    unvocalized: word,
    root: "—",
    gloss_id: "—",
    pos: "harf",
    morphology_type: "harf_ghairu_amil",
    inflectable: "mabni",
    irab: {
      ...resolveIrabSign("harf_ghairu_amil", "mabni"),
      sign: "—",
      sign_ar: "—",
      reason: "Potongan ini bukan kata Arab, jadi tidak memiliki i’rab.",
      matan_ref: "",
      matan_quote: "",
      badges: [],
      state: "mabni",
      role: notArabicRole,
      role_ar: "—",
      governor_id: null,
      relation_label: notArabicRelation,
    },
  };
}

function guessedToken(token_id: number, word: string, bare: string, pending: PendingGovernment | null): CorpusToken {
  // Text pasted from the Quran writes the article with alif wasla: it is the article all the same.
  const plain = bare.replaceAll("\u0671", "\u0627");
  const { pos, morphology } = guessMorphologyType(plain);
  const guessedState: IrabStateId =
    pending?.state ?? (plain.startsWith("ال") && plain.endsWith("ين") ? "manshub" : "marfu");
  // A case vowel the learner wrote decides, but only on a word known not to be a past verb:
  // the fatha that ends كَتَبَ is no sign of nashab. A governing particle before it tells.
  const writtenVowel = pending === null && fitsPastVerb(word) ? undefined : finalWrittenVowel(word);
  // The governing word stays linked only where the written vowel agrees with it.
  const writtenState = stateFromWrittenVowel(writtenVowel, pos, morphology, pending?.state);
  const state = writtenState ?? guessedState;
  const governed = pending !== null && pending.state === state;
  return {
    token_id,
    surface_text: word,
    unvocalized: bare,
    root: "— (klik edit)",
    gloss_id: "Sesuaikan arti",
    pos,
    morphology_type: morphology,
    inflectable: morphology.startsWith("mabni") ? "mabni" : "murab",
    irab: {
      ...resolveIrabSign(morphology, state),
      state,
      role: suggestedRole(state, pos, token_id === 1),
      role_ar: "تحليل مبدئي",
      governor_id: governed ? pending.governorId : null,
      relation_label: governed ? pending.relation : writtenState ? writtenVowelRelation : heuristicRelation,
    },
  };
}

/** A word written as a past verb, taken for one: indeclinable, with no place of its own. */
function pastVerbToken(token: CorpusToken): CorpusToken {
  return {
    ...token,
    pos: "fiil",
    morphology_type: "fiil_madhi",
    inflectable: "mabni",
    irab: {
      ...resolveIrabSign("fiil_madhi", "mabni"),
      state: "mabni",
      role: "Fi'il Madhi (Saran)",
      role_ar: token.irab.role_ar,
      governor_id: null,
      relation_label: pastVerbRelation,
    },
  };
}

/** The word heads its clause and the next word of the clause is a noun read as marfu'. */
function opensVerbalClause(tokens: readonly CorpusToken[], index: number, clauseHeads: ReadonlySet<number>): boolean {
  const next = tokens[index + 1];
  return (
    clauseHeads.has(index) &&
    next !== undefined &&
    !clauseHeads.has(index + 1) &&
    next.pos === "ism" &&
    next.irab.state === "marfu" &&
    !fitsPastVerb(next.surface_text)
  );
}

/** The words of a text in order, and the positions of those that open a clause. */
function splitWords(text: string): { words: string[]; clauseHeads: Set<number> } {
  const words: string[] = [];
  const clauseHeads = new Set<number>();
  for (const clause of text.trim().split(clauseBreaks)) {
    const clauseWords = clause.replace(separators, " ").split(/\s+/).filter((word) => word !== "");
    if (clauseWords.length > 0) clauseHeads.add(words.length);
    words.push(...clauseWords);
  }
  return { words, clauseHeads };
}

/**
 * A first analysis of Arabic text, vocalised or not: one token per word.
 * Fifteen words are known by heart, also in their usual hamza-less spellings;
 * every other word's category is guessed, a governing word fixes the state of
 * the word right after it only, and a case vowel written on a word's last
 * letter decides its state once the word is known to be no past verb. A word
 * vocalised as a past verb that heads its clause before a marfu' noun is one.
 * A piece with no Arabic letter gets no i'rab.
 */
export function analyseBareText(text: string): CorpusToken[] {
  const { words, clauseHeads } = splitWords(text);
  const tokens: CorpusToken[] = [];
  const guessed = new Set<number>();
  let pending: PendingGovernment | null = null;
  words.forEach((word, index) => {
    const token_id = index + 1;
    if (!isArabicPiece(word)) {
      // Not a word of the sentence: nothing governs it, and it breaks a pending government.
      tokens.push(notArabicToken(token_id, word));
      pending = null;
      return;
    }
    const bare = stripHarakat(word);
    const found = findLexiconEntry(bare, word, index === 0);
    if (found) {
      const { entry } = found;
      tokens.push(lexiconToken(token_id, word, bare, entry, found.readAs ? found.key : undefined));
      pending = entry.governsNextState
        ? { state: entry.governsNextState, governorId: token_id, relation: `Dipengaruhi oleh '${word}'` }
        : null;
      return;
    }
    if (pending === null) guessed.add(index);
    tokens.push(guessedToken(token_id, word, bare, pending));
    pending = null;
  });
  // The verb is known only from the word after it, so it is settled once every word is read.
  return tokens.map((token, index) =>
    guessed.has(index) && fitsPastVerb(token.surface_text) && opensVerbalClause(tokens, index, clauseHeads)
      ? pastVerbToken(token)
      : token,
  );
}
