// Whose is a verb's hidden "he", read from the ministry translation at the verb itself: the word the
// translation puts right before its own rendering of the verb ("Allah menurunkan", "Dia mengetahui",
// "diberi-Nya" for God; "dia berkata", "Ibrahim berlepas diri", "dikhianatkannya" for anyone else).
// It reads the translation only, never the build's rules, so the whole-Quran test can hold the glosses
// against it.

export type Owner = "god" | "other";

/** Words a gloss puts before its verb: particles, and its subject pronoun. */
const glossParticles = new Set(
  "dan maka lalu kemudian sungguh benar-benar niscaya pasti akan agar supaya tidak tidakkah apakah hendaklah jangan janganlah bahwa tetapi atau sedang bersama dia Dia Kami kami Aku aku Engkau engkau menjadi".split(" "),
);

/** Words the translation may put between a subject and its verb. */
const auxiliaries = new Set(
  "telah akan tidak benar-benar pasti sedang pun juga sungguh lah niscaya yang tentu tetap mesti sudah belum masih hanya selalu tidaklah benar pula".split(" "),
);

/** Before these the name is no subject: "selain Allah", "kepada Allah". */
const prepositions = new Set("selain kepada dari oleh terhadap seperti dengan bagi atas daripada untuk menurut".split(" "));

const godWord = /^(Allah|Allahlah|Dia|Dialah|Tuhan|Tuhanmu|Tuhanku|Tuhannya|Tuhanmulah|Tuhannyalah)$/;

/** Capitalised words that are no one's name. */
const notNames = new Set("Dan Maka Lalu Kemudian Sungguh Sesungguhnya Dan Jika Apabila Ketika Tetapi Katakanlah Mereka Kami Aku Engkau Kamu Itulah Yang Mahasuci Demikianlah Barang Barangsiapa Wahai Hai Ingatlah Apakah Tidakkah".split(" "));

/** The stems an Indonesian verb is found by in any of its forms: "menurunkan" in "diturunkan-Nya". */
export function verbStems(word: string): Set<string> {
  const bare = word.toLowerCase().replace(/(-?nya|-?mu|-?ku|lah|kah|pun)$/, "");
  const [, prefix = "", rest] = /^(memper|diper|meny|meng|mem|men|me|ber|di|ter|per)?(.*)$/.exec(bare)!;
  const dropped: Record<string, string> = { meny: "s", meng: "k", mem: "p", men: "t" };
  const roots = [rest, ...(dropped[prefix] ? [dropped[prefix] + rest] : [])];
  return new Set(roots.flatMap((root) => [root, root.replace(/(kan|i)$/, "")]).filter((stem) => stem.length >= 4));
}

/** The verb's own word in a gloss, past its particles and subject: "maka Dia mengampuni" → "mengampuni". */
export const glossVerbWord = (gloss: string): string | undefined => gloss.split(" ").find((w) => !glossParticles.has(w));

const isWord = (token: string) => /^[\p{L}'-]+$/u.test(token);
const sentenceOpens = (token: string | undefined) => token === undefined || [".", "!", "?", "\"", "“", ":", "("].includes(token);

/** The translation's words and marks, in order. */
export const translationTokens = (translation: string): string[] => translation.match(/[\p{L}'-]+|[^\p{L}\s'-]/gu) ?? [];

/** The indices of the translation's words that render a verb gloss's word. */
export function renderings(tokens: readonly string[], verbWord: string): number[] {
  const stems = verbStems(verbWord);
  if (stems.size === 0) return [];
  return tokens.flatMap((token, i) => (isWord(token) && [...verbStems(token)].some((s) => stems.has(s)) ? [i] : []));
}

/** Whose act the translation shows at its word `at`: by its passive's agent, else by the subject before it. */
export function ownerAt(tokens: readonly string[], at: number): Owner | undefined {
  const word = tokens[at];
  if (/^[Dd]i/.test(word)) {
    if (word.endsWith("-Nya")) return "god";
    if (/[a-z]nya$/.test(word)) return "other";
  }
  let k = at - 1;
  while (k >= 0 && auxiliaries.has(tokens[k].toLowerCase())) k -= 1;
  if (tokens[k] === ")") {
    // "Dia (Musa) berkata", "dia (anak itu)", "(Allah) berfirman", "Dia (pula) yang menciptakan".
    const open = tokens.lastIndexOf("(", k);
    if (open < 0) return undefined;
    const inside = tokens.slice(open + 1, k);
    const before = tokens[open - 1];
    if (inside[0] === "Allah") return "god";
    if (/^(Dia|dia|ia)$/.test(before ?? "") && /^\p{Lu}/u.test(inside[0] ?? "")) return "other";
    k = open - 1;
    while (k >= 0 && auxiliaries.has(tokens[k].toLowerCase())) k -= 1;
  }
  const subject = tokens[k];
  if (subject === undefined || !isWord(subject)) return undefined;
  if (prepositions.has((tokens[k - 1] ?? "").toLowerCase())) return undefined;
  // A capital "Dia" opening a sentence may be anyone: the ministry writes every sentence so.
  if (/^Dia(lah)?$/.test(subject) && sentenceOpens(tokens[k - 1])) return undefined;
  // "Mahakuasa menciptakan": the ministry's "Maha-" names only God.
  if (godWord.test(subject) || /^Maha/.test(subject)) return "god";
  if (/^(dia|ia)$/.test(subject)) return "other";
  if (/^\p{Lu}/u.test(subject) && !notNames.has(subject) && !sentenceOpens(tokens[k - 1])) return "other";
  return undefined;
}

/**
 * The free pronoun the translation puts right before its word `at` within a sentence ("yang Kami turunkan",
 * "padahal engkau"): the subject of a verb of the first or second person as the ministry writes it, God's with
 * its capital. Undefined where none stands there, or one opens a sentence, whose capital is anyone's.
 */
export function speakerAt(tokens: readonly string[], at: number): string | undefined {
  let k = at - 1;
  while (k >= 0 && auxiliaries.has(tokens[k].toLowerCase())) k -= 1;
  const pronoun = tokens[k];
  if (!/^(Kami|kami|Aku|aku|Engkau|engkau)$/.test(pronoun ?? "")) return undefined;
  return /^\p{Ll}/u.test(tokens[k - 1] ?? "") ? pronoun : undefined;
}
