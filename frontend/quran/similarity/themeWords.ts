/** Indonesian words that never count as theme words, lower case. */
export const themeStopWords: ReadonlySet<string> = new Set([
  "yang", "dan", "di", "ke", "dari", "itu", "ini", "pada", "untuk", "oleh",
  "sebagai", "dalam", "karena", "atau", "maka", "sesungguhnya", "bahwa", "adalah", "telah", "akan",
  "tidak", "bukan", "kepada", "mereka", "kami", "kamu", "dia", "engkau", "aku", "orang",
  "orang-orang", "apa", "siapa", "ketika", "jika", "apabila", "lalu", "kemudian", "serta", "lagi",
  "pula", "hanya", "saja", "agar", "supaya", "kecuali", "yaitu", "ialah", "pun", "dengan",
  "bagi", "atas", "tetapi", "namun", "sedang", "sedangkan", "barang", "siapakah", "apakah", "mengapa",
  "bagaimana", "dimana", "mana", "ada", "menjadi", "dapat", "bisa", "harus", "hendak", "jangan",
  "belum", "sudah", "masih", "juga", "sama", "antara", "seperti", "bagaikan", "tentang", "terhadap",
  "hingga", "sampai", "sebelum", "sesudah", "setelah", "sejak", "selama", "tiada", "tak", "tanpa",
  "lebih", "paling", "sangat", "sekali", "sungguh", "benar", "sebenarnya", "hal", "perkara", "sesuatu",
  "segala", "semua", "seluruh", "setiap", "tiap", "masing", "beberapa", "suatu", "satu", "dua",
  "tiga", "kali", "hari", "mu", "ku", "kah", "lah", "tah", "berkata", "kata",
  "katakanlah", "berfirman", "firman", "allah", "tuhan", "tuhanmu", "tuhannya", "tuhanku", "kalian", "ia",
  "nya", "diri", "dirinya", "sendiri", "orangnya", "kaum", "kaummu", "kaumnya", "wahai", "hai",
  "demikian", "begitu", "begini", "itulah", "inilah", "padanya", "darinya", "kepadanya", "kepadaku", "kepadamu",
  "bersama", "beserta", "melainkan", "malah", "bahkan", "padahal", "kalau", "sekiranya", "niscaya", "tentu",
  "pasti", "mungkin", "barangkali", "selain", "lain", "lainnya",
]);

// Quotes, brackets, sentence punctuation, slashes and digits split words. Hyphens, dashes,
// the ellipsis and the left single quotation mark stay inside a word.
export const wordBreakPattern = /['\u2019`"\u201C\u201D()[\]{}.,:;!?/\\0-9]/g;

const cutEndings = ["nya", "kah", "lah"] as const;

function isThemeWord(word: string): boolean {
  return word.length >= 3 && !themeStopWords.has(word);
}

/** The theme words of an Indonesian text in text order, repeats kept. */
export function extractThemeWords(text?: string | null): string[] {
  if (!text) return [];
  const cleaned = text.toLowerCase().replace(wordBreakPattern, " ").replace(/\s+/g, " ").trim();
  if (cleaned === "") return [];
  const words: string[] = [];
  for (const word of cleaned.split(" ")) {
    // A stop word is dropped whole, so "dirinya" never becomes "diri".
    if (!isThemeWord(word)) continue;
    const cut = word.length > 5 && cutEndings.some((ending) => word.endsWith(ending)) ? word.slice(0, -3) : word;
    if (isThemeWord(cut)) words.push(cut);
  }
  return words;
}
