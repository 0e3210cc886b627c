import { worksOn } from "./amilGovernors";
import { positionState, type AnalysedWord } from "./ayahGrammar";
import { rolePosition, type PositionRoleId } from "./positionRoles";
import type { TreebankAyah, TreebankHead, TreebankWord } from "./treebankReading";
import { treebankRole } from "./treebankRoles";
import { plainLemma } from "./transliteration";

const elidedNames: Readonly<Record<string, string>> = {
  V: "fi'il yang dibuang",
  N: "kata yang dibuang",
  ADJ: "sifat yang dibuang",
  VOC: "harf nida' يَا yang dibuang",
  P: "harf jar yang dibuang",
  ACC: "harf nashab yang dibuang",
  SUB: "harf mashdari yang dibuang",
  T: "kata yang dibuang",
};

/** Where the treebank puts a word's head, as the relation label names it. */
function headName(head: TreebankHead, words: readonly AnalysedWord[]): string {
  if (head.kind === "word") return words[head.index].facts.text;
  if (head.kind === "outside") return "kata pada ayat sebelumnya";
  if (head.tag === "PRON") return `dhamir tersembunyi ${head.text ?? ""}`.trim();
  return elidedNames[head.tag] ?? "kata yang dibuang";
}

const positionNames: Readonly<Record<string, string>> = { marfu: "rafa'", manshub: "nashab", majrur: "jar" };

/** An indeclinable word's relation: what it is to its head, and the position it stands in. */
function mabniRelation(role: PositionRoleId, word: AnalysedWord, head: string, position: string | undefined): string | undefined {
  if (position === undefined) return undefined;
  const preposition = word.facts.prefixes.get("preposition")?.text;
  const what: Partial<Record<PositionRoleId, string>> = {
    ism_majrur: `Isim majrur sesudah harf jar ${preposition ?? head}`,
    mudhaf_ilaih: `Mudhaf ilaih bagi ${head}`,
    maful_bih: `Maf'ul bih bagi ${head}`,
    fail: `Fa'il bagi ${head}`,
    naib_fail: `Na'ibul fa'il bagi fi'il majhul ${head}`,
    khabar: `Khabar bagi mubtada' ${head}`,
    ism_inna: `Isim ${head}`,
    khabar_inna: `Khabar ${head}`,
    ism_kana: `Isim ${head}`,
    khabar_kana: `Khabar ${head}`,
    mubtada: "Mubtada'",
  };
  const text = what[role];
  return text === undefined ? undefined : `${text}; mabni, menempati posisi ${positionNames[position] ?? position}`;
}

/** The treebank's role of a noun, with the role's i'rab in a short Indonesian phrase. */
function relationFor(role: PositionRoleId, word: AnalysedWord, link: TreebankWord["own"], words: readonly AnalysedWord[], reading: TreebankWord): string {
  const head = link ? headName(link.head, words) : "";
  const elidedPronoun = link?.head.kind === "elided" && link.head.tag === "PRON";
  const preposition = word.facts.prefixes.get("preposition")?.text;
  const mabni = word.state === "mabni" ? mabniRelation(role, word, head, rolePosition(role)) : undefined;
  if (mabni !== undefined) return mabni;
  const matbu = link?.head.kind === "word" ? words[link.head.index] : undefined;
  if ((role === "badal" || role === "naat") && matbu !== undefined && plainLemma(matbu.facts.stem.lemma) === ">ay~uhaA") {
    return `${role === "badal" ? "Badal" : "Na'at"} bagi ${head}, ${word.state === "mabni" ? "mabni, menempati posisi rafa'" : "marfu'"} mengikuti lafaznya`;
  }
  switch (role) {
    case "ism_majrur":
      return `Dijarkan oleh harf jar ${preposition ?? head}`;
    case "mudhaf_ilaih":
      return `Mudhaf ilaih: dijarkan karena disandarkan kepada ${head}`;
    case "maful_bih":
      return `Maf'ul bih yang dinashabkan oleh ${link?.head.kind === "word" && words[link.head.index].facts.wordClass === "fiil" ? "fi'il " : ""}${head}`;
    case "fail":
      return `Fa'il yang dirafa'kan oleh ${link?.head.kind === "word" && words[link.head.index].facts.wordClass === "fiil" ? "fi'il " : ""}${head}`;
    case "naib_fail":
      return `Na'ibul fa'il yang dirafa'kan oleh fi'il majhul ${head}`;
    case "mubtada": {
      const khabar = reading.dependents.get("pred")?.[0];
      if (khabar?.kind === "elided") return "Mubtada' yang dirafa'kan oleh ibtida'; khabarnya dibuang dan diperkirakan";
      return khabar?.kind === "word"
        ? `Mubtada' yang dirafa'kan oleh ibtida'; khabarnya ${words[khabar.index].facts.text}`
        : "Mubtada' yang dirafa'kan oleh ibtida' (tanpa 'amil lafzhi)";
    }
    case "khabar":
      return elidedPronoun
        ? `Khabar bagi mubtada' yang dibuang, diperkirakan ${link!.head.kind === "elided" ? (link!.head.text ?? "") : ""}`.trim()
        : `Khabar yang dirafa'kan oleh mubtada' ${head}`;
    case "ism_inna":
      return `Isim ${head} yang dinashabkan olehnya`;
    case "khabar_inna":
      return `Khabar ${head} yang dirafa'kan olehnya`;
    case "ism_kana":
      return `Isim ${head} yang dirafa'kan olehnya`;
    case "khabar_kana":
      return `Khabar ${head} yang dinashabkan olehnya`;
    case "naat":
      return `Na'at (sifat) yang mengikuti i'rab ${head}`;
    case "badal":
      return `Badal yang mengikuti i'rab ${head}`;
    case "taukid":
      return `Taukid yang menguatkan ${head} dan mengikuti i'rabnya`;
    case "mathuf": {
      const via = word.facts.prefixes.get("coordinating")?.text;
      return `Ma'thuf: mengikuti i'rab ${head}${via ? ` melalui huruf 'athaf ${via}` : ""}`;
    }
    case "hal":
      return `Hal (keterangan keadaan) dalam kalimat ${head}`;
    case "tamyiz":
      return `Tamyiz yang menjelaskan ${head}`;
    case "maful_muthlaq":
      return `Maf'ul muthlaq bagi ${head}`;
    case "maful_li_ajlih":
      return `Maf'ul li-ajlih: menerangkan alasan ${head}`;
    case "maful_maah":
      return `Maf'ul ma'ah: yang menyertai, sesudah wawu ma'iyyah`;
    case "munada": {
      if (link?.head.kind === "elided") return "Munada dengan harf nida' yang dibuang (يَا)";
      const particle = word.facts.prefixes.get("vocative")?.text ?? head;
      return plainLemma(word.facts.stem.lemma) === ">ay~uhaA"
        ? `Munada yang mabni 'alad dhamm, menempati posisi nashab karena harf nida' ${particle}; هَا untuk tanbih`
        : `Munada sesudah harf nida' ${particle}`;
    }
    case "mustatsna":
      return `Mustatsna (yang dikecualikan) dengan ${head}`;
    case "zharaf":
      return `Zharaf (keterangan waktu/tempat) yang bertaut dengan ${head}`;
    case "dhamir_fashl":
      return "Dhamir fashl yang memisahkan mubtada' dan khabarnya; tidak memiliki kedudukan i'rab";
    default:
      return word.relation;
  }
}

/** Is the head a word the text leaves out, so the word's 'amil is understood? */
function elidedHead(link: TreebankWord["own"] | undefined): boolean {
  return link?.head.kind === "elided";
}

/**
 * Lays the treebank's reading over the rules' analysis of one ayah: each covered noun takes
 * the treebank's role where it gives one, and every covered word its head as governor.
 */
export function applyTreebank(words: AnalysedWord[], reading: TreebankAyah): void {
  words.forEach((word, i) => {
    const tb = reading[i];
    if (tb === undefined) return;
    word.source = "treebank";
    const rulesLink = word.link;
    word.link = tb.governor?.kind === "word" && tb.governor.index !== i ? tb.governor.index : undefined;
    // A verb keeps the particle the rules found working its mood where the treebank hangs it elsewhere
    // (أَن لَّا يَقُولُوا۟ as a badal of the covenant): the arc is drawn from its 'amil.
    if (word.facts.wordClass === "fiil" && rulesLink !== undefined && rulesLink !== word.link && worksOn(words[rulesLink], word) && (word.link === undefined || !worksOn(words[word.link], word))) {
      word.link = rulesLink;
    }
    const role = treebankRole(tb, word.facts, (head) => (head.kind === "word" ? words[head.index].facts : undefined));
    if (role === undefined) return;
    const own = role === "mubtada" ? undefined : tb.own;
    word.role = role;
    word.relation = relationFor(role, word, own, words, tb);
    word.follows = role === "mathuf" ? "athaf" : role === "naat" ? "naat" : role === "badal" ? "badal" : role === "taukid" ? "taukid" : undefined;
    if (elidedHead(own) || (role === "mubtada" && tb.dependents.get("pred")?.[0]?.kind === "elided")) {
      word.hidden = true;
      if (!word.badges.includes("taqdir_hadzf")) word.badges.push("taqdir_hadzf");
    }
  });
  // Positions last: a follower stands where its matbu' stands, once that is known.
  const settled = new Set<number>();
  const settle = (i: number, depth: number): void => {
    if (settled.has(i) || depth > words.length) return;
    const word = words[i];
    if (word.source === "treebank" && word.state === "mabni" && word.facts.wordClass === "ism") {
      const position = rolePosition(word.role);
      if (position !== undefined) word.mahal = position;
      else if (word.follows !== undefined && word.link !== undefined) {
        settle(word.link, depth + 1);
        // What describes أَيُّهَا follows its wording, raf', not its place.
        const matbu = plainLemma(words[word.link].facts.stem.lemma) === ">ay~uhaA" ? "marfu" : positionState(words[word.link]);
        word.mahal = matbu === "mabni" ? undefined : matbu;
      } else if (word.role === "dhamir_fashl") word.mahal = undefined;
    }
    settled.add(i);
  };
  words.forEach((_, i) => settle(i, 0));
}
