import { resolveIrabSign } from "../../../frontend/grammar/resolveIrabSign";
import type { IrabStateId } from "../../../frontend/grammar/types";
import type { AnalysedWord } from "./ayahGrammar";
import { isJazimCondition } from "./amilGovernors";
import { particleFunction } from "./particleFunctions";
import { positionRoleName } from "./positionRoles";
import type { TreebankAyah, TreebankHead } from "./treebankReading";
import type { WordFacts } from "./wordFacts";
import { subjectSuffixes } from "./toCorpusToken";
import { plainLemma, withoutTrailingMarks } from "./transliteration";

/** The summary paragraph and the rule tags of one ayah. */
export interface AyahDescription {
  readonly summary: string;
  readonly tags: string[];
}

const stateNouns: Readonly<Record<IrabStateId, string>> = {
  marfu: "rafa'",
  manshub: "nashab",
  majrur: "jar",
  majzum: "jazm",
  mabni: "bina'",
};

const tenseNames: Readonly<Record<string, string>> = {
  perfect: "fi'il madhi",
  imperfect: "fi'il mudhari'",
  imperative: "fi'il amr",
};

const maxTags = 5;
const maxSentences = 3;

/** A candidate sentence of the summary with the tags it stands for; lower rank comes first. */
interface Finding {
  readonly rank: number;
  readonly sentence: string;
  readonly tags: readonly string[];
}

function pick<T>(options: readonly T[], seed: number): T {
  return options[seed % options.length];
}

const text = (word: AnalysedWord) => word.facts.text;

function signPhrase(word: AnalysedWord): string {
  // A present verb ending in alif (تَرْضَىٰ، تَخْشَىٰهُ) shows no fathah: it is understood on the alif.
  const alif = word.facts.wordClass === "fiil" && /(Y|Y`|A)$/.test(withoutTrailingMarks(word.facts.stem.ascii));
  if (alif && word.state === "manshub") return "tanda nashab-nya fathah muqaddarah pada alif";
  const sign = resolveIrabSign(word.morphology, word.state).sign;
  return `tanda ${stateNouns[word.state]}-nya ${sign.toLowerCase()}`;
}

/** "jumlah fi'liyyah" or "jumlah ismiyyah": by the treebank's phrase, else by the word a clause begins with. */
function clauseKind(word: AnalysedWord, tag?: string): string {
  if (tag === "CS") return "kalimat bersyarat";
  if (tag === "VS") return "jumlah fi'liyyah";
  if (tag === "NS") return "jumlah ismiyyah";
  return word.facts.wordClass === "fiil" ? "jumlah fi'liyyah" : "kalimat";
}

/**
 * Describes an ayah from its analysis. Where the treebank covers the ayah (`reading`), its
 * structure is told: nawasikh, mubtada' and khabar, fi'il and fa'il, condition and answer, and
 * the other positions with their heads. Elsewhere its sentences are told from the roles the rules
 * gave (a condition and its answer, inna or kana with their isim and khabar, a mubtada' with the
 * khabar that names it, a verb with the fa'il and maf'ul that name it), with what a rule is certain
 * of (a preposition and its noun, a construct, a particle's mood, a call, an oath).
 * `outsideText` names a word of another ayah ("2:255:3") that a word here depends on.
 */
export function describeAyah(
  words: readonly AnalysedWord[],
  seed: number,
  reading?: TreebankAyah,
  outsideText?: (location: string) => string | undefined,
): AyahDescription {
  const findings: Finding[] = [];
  const initials = words.filter((w) => w.facts.stem.pos === "initials");
  if (initials.length === words.length) {
    findings.push({
      rank: 0,
      sentence: `${initials.map(text).join(" ")} adalah huruf muqaththa'ah pembuka surah; huruf-huruf ini tidak diberi kedudukan i'rab dan maknanya diserahkan kepada Allah.`,
      tags: ["Huruf Muqaththa'ah"],
    });
  }
  if (reading !== undefined) treebankFindings(words, reading, seed, findings, outsideText);
  else sentenceFindings(words, findings);
  certainFindings(words, seed, findings, reading !== undefined);

  // One sentence per kind of finding, the most telling kinds first, in reading order within a kind.
  const ordered = findings.map((f, k) => ({ f, k })).sort((a, b) => a.f.rank - b.f.rank || a.k - b.k);
  const sentences: string[] = [];
  const usedTags = new Set<string>();
  const tags: string[] = [];
  // Where the rules tell the ayah's sentence, it comes before the three sentences on its words.
  const most = reading === undefined && findings.some((f) => f.rank < 1) ? maxSentences + 1 : maxSentences;
  for (const { f } of ordered) {
    if (!f.tags.some((t) => !usedTags.has(t))) continue;
    if (sentences.length < most) sentences.push(f.sentence);
    for (const t of f.tags) {
      if (!usedTags.has(t) && tags.length < maxTags) tags.push(t);
      usedTags.add(t);
    }
  }
  if (sentences.length === 0) sentences.push(firstWordRole(words));
  return { summary: sentences.join(" "), tags: tags.length > 0 ? tags : [words.some((w) => w.facts.wordClass === "fiil") ? "Jumlah Fi'liyyah" : "Jumlah Ismiyyah"] };
}

/** The sentences the treebank's structure of the ayah gives. */
function treebankFindings(
  words: readonly AnalysedWord[],
  reading: TreebankAyah,
  seed: number,
  findings: Finding[],
  outsideText?: (location: string) => string | undefined,
): void {
  const word = (head: TreebankHead | undefined) => (head?.kind === "word" ? words[head.index] : undefined);
  /** A word's own pronoun that stands in a position: its subject or its object suffix. */
  const attached = (i: number, which: "subject" | "object" | "any") => {
    const facts = words[i].facts;
    const subjects = facts.wordClass === "fiil" ? subjectSuffixes(facts) : [];
    const suffix = which === "subject" ? subjects[0] : facts.pronounSuffixes.find((p) => which === "any" || !subjects.includes(p));
    // إِنَّمَا of "إِنَّمَا تُوعَدُونَ لَوَٰقِعٌ": the ma joined to inna is a relative noun, its isim.
    if (!suffix && facts.secondStem?.pos === "pronoun" && facts.secondStem.posx === "relative") return `isim maushul ${facts.secondStem.text} yang menyatu dengannya`;
    return suffix ? `dhamir ${pronounText(suffix, facts)} yang melekat padanya` : "dhamir yang melekat padanya";
  };
  /** What hangs from word `i` by `relation`: a word, the word's own pronoun, or a word left out. */
  const dependents = (i: number, relation: string, which: "subject" | "object" | "any" = "any") => {
    const heads = reading[i]?.dependents.get(relation) ?? [];
    return heads.map((h) => (h.kind === "word" && h.index === i ? { kind: "attached" as const, text: attached(i, which) } : h.kind === "word" ? words[h.index] : h));
  };
  const phraseTag = (k: number) => reading[k]?.phrase?.tag;
  const elidedText = (h: TreebankHead) => (h.kind === "elided" && h.text ? ` (diperkirakan ${h.text})` : "");
  // The first clause and the first preposition phrase hanging from each word by each relation.
  const clauses = new Map<string, number>();
  const jars = new Map<string, number>();
  reading.forEach((tb, k) => {
    const phrase = tb?.phrase;
    if (phrase === undefined || phrase.head.kind !== "word") return;
    const key = `${phrase.relation}|${phrase.head.index}`;
    const into = phrase.tag === "PP" ? jars : clauses;
    if (!into.has(key)) into.set(key, k);
  });
  const clauseOf = (i: number, relation: string) => clauses.get(`${relation}|${i}`) ?? -1;
  const jarOf = (i: number, relation: string) => jars.get(`${relation}|${i}`) ?? -1;
  const jarText = (k: number) => (words[k + 1]?.role === "ism_majrur" && words[k].facts.pronounSuffixes.length === 0 ? `${text(words[k])} ${text(words[k + 1])}` : text(words[k]));

  words.forEach((w, i) => {
    const tb = reading[i];
    if (tb === undefined) return;
    const stem = w.facts.stem;
    // Inna and its sisters, la of the whole kind, kana and its sisters.
    const ismRelation = tb.dependents.get("subjx");
    const khabarRelation = tb.dependents.get("predx");
    if (ismRelation || khabarRelation || (stem.sp === "<in~" && w.facts.pronounSuffixes.length > 0)) {
      const inna = stem.sp === "<in~";
      const ismHead = ismRelation?.[0];
      const ism = ismHead?.kind === "word" && ismHead.index !== i ? words[ismHead.index] : undefined;
      const khabarWord = word(khabarRelation?.[0]);
      const khabarIsWord = khabarWord !== undefined && (khabarWord.role === "khabar_inna" || khabarWord.role === "khabar_kana");
      const khabarClause = clauseOf(i, "predx");
      const khabarJar = jarOf(i, "predx");
      const ismText = ism ? text(ism) : (ismHead?.kind === "word" && ismHead.index === i) || w.facts.pronounSuffixes.length > 0 ? attached(i, w.facts.wordClass === "fiil" ? "subject" : "any") : undefined;
      const khabarText = khabarIsWord
        ? text(khabarWord!)
        : khabarClause >= 0
          ? `${clauseKind(words[khabarClause], phraseTag(khabarClause))} yang diawali ${text(words[khabarClause])}`
          : khabarJar >= 0
            ? `jar-majrur ${jarText(khabarJar)}`
            : undefined;
      if (ismText !== undefined && khabarText !== undefined) {
        const laJinsi = inna && plainLemma(stem.lemma) === "laA";
        findings.push({
          rank: 1,
          sentence: inna
            ? laJinsi
              ? `${text(w)} di sini adalah la nafiyah lil jinsi: ${ismText} menjadi isimnya dan ${khabarText} khabarnya.`
              : pick(
                  [
                    `${text(w)} masuk pada jumlah ismiyyah: ${ismText} menjadi isimnya yang manshub dan ${khabarText} khabarnya.`,
                    `Harf nasikh ${text(w)} menashabkan ${ismText} sebagai isimnya, sedangkan khabarnya ${khabarText}.`,
                  ],
                  seed + i,
                )
            : w.facts.wordClass === "harf"
              ? `${text(w)} di sini beramal seperti لَيْسَ: ${ismText} menjadi isimnya dan ${khabarText} khabarnya.`
              : `${text(w)} termasuk kana dan saudaranya: ${ismText} menjadi isimnya dan ${khabarText} khabarnya.`,
          tags: laJinsi ? ["La Nafiyah lil Jinsi", "Nawasikh"] : ["Nawasikh"],
        });
      }
    }
    // The nominal sentence.
    if (w.role === "mubtada" && w.source === "treebank") {
      const khabar = tb.dependents.get("pred")?.[0];
      const khabarClause = clauseOf(i, "pred");
      const khabarJar = jarOf(i, "pred");
      let sentence: string | undefined;
      const elidedKhabarJar =
        khabar?.kind === "elided"
          ? words.findIndex((_, k) => reading[k]?.phrase?.tag === "PP" && reading[k]?.phrase?.head.kind === "elided" && (reading[k]!.phrase!.head as { id: string }).id === khabar.id)
          : -1;
      if (khabar?.kind === "word" && words[khabar.index].role === "khabar") {
        sentence = pick(
          [
            `${text(w)} adalah mubtada' dan ${text(words[khabar.index])} khabarnya.`,
            `Jumlah ismiyyah: ${text(w)} sebagai mubtada', ${text(words[khabar.index])} sebagai khabar.`,
          ],
          seed + i,
        );
      } else if (khabarClause >= 0) {
        sentence = `${text(w)} adalah mubtada', dan khabarnya ${clauseKind(words[khabarClause], phraseTag(khabarClause))} yang diawali ${text(words[khabarClause])}.`;
      } else if (khabarJar >= 0) {
        sentence = `${text(w)} adalah mubtada', dan khabarnya jar-majrur ${jarText(khabarJar)}.`;
      } else if (khabar?.kind === "elided" && elidedKhabarJar >= 0) {
        sentence =
          elidedKhabarJar < i
            ? `${text(w)} adalah mubtada' yang diakhirkan; khabarnya dibuang (diperkirakan كَائِنٌ), dan jar-majrur ${jarText(elidedKhabarJar)} yang didahulukan bertaut dengannya.`
            : `${text(w)} adalah mubtada'; khabarnya dibuang (diperkirakan كَائِنٌ), dan jar-majrur ${jarText(elidedKhabarJar)} bertaut dengannya.`;
      } else if (khabar?.kind === "elided") {
        sentence = `${text(w)} adalah mubtada' yang khabarnya dibuang.`;
      }
      if (sentence) findings.push({ rank: 2, sentence, tags: ["Mubtada'-Khabar"] });
    }
    if (w.role === "khabar" && w.source === "treebank" && tb.own?.head.kind === "elided") {
      findings.push({ rank: 2, sentence: `${text(w)} adalah khabar bagi mubtada' yang dibuang${elidedText(tb.own.head)}.`, tags: ["Mubtada'-Khabar", "Mahdzuf"] });
    }
    // The verbal sentence.
    if (w.facts.wordClass === "fiil") {
      const tense = tenseNames[stem.tense ?? ""] ?? "fi'il";
      const passive = stem.voice === "passive";
      const subject = dependents(i, "subj", "subject")[0] ?? dependents(i, "pass", "subject")[0];
      const objects = dependents(i, "obj", "object");
      const objectWord = objects.find((o): o is AnalysedWord => "facts" in o && o.role === "maful_bih");
      const objectText = objectWord ? text(objectWord) : objects.find((o) => "kind" in o && o.kind === "attached") ? attached(i, "object") : undefined;
      const saidClause = clauseOf(i, "obj");
      const subjectText =
        subject === undefined ? undefined : "facts" in subject ? text(subject) : subject.kind === "attached" ? subject.text : subject.kind === "elided" ? `dhamir tersembunyi${elidedText(subject)}` : undefined;
      const named = subject !== undefined && "facts" in subject;
      if (subjectText !== undefined && (named || objectText !== undefined || saidClause >= 0)) {
        const rest = objectText
          ? ` dan maf'ul bih-nya ${objectText}`
          : saidClause >= 0 && plainLemma(stem.lemma) === "qaAla"
            ? `, dan yang dikatakannya (maqul al-qaul) ${clauseKind(words[saidClause], phraseTag(saidClause))} yang diawali ${text(words[saidClause])}`
            : "";
        findings.push({
          rank: named ? 2 : 3,
          sentence: passive
            ? `${text(w)} adalah ${tense} majhul, dan na'ibul fa'il-nya ${subjectText}.`
            : `${text(w)} adalah ${tense}; fa'ilnya ${subjectText}${rest}.`,
          tags: passive ? ["Majhul"] : named ? ["Fi'il-Fa'il"] : ["Maf'ul Bih"],
        });
      }
    }
    // Condition and answer.
    const condition = clauseOf(i, "cond");
    const answer = clauseOf(i, "rslt");
    if (condition >= 0 && answer >= 0) {
      findings.push({
        rank: 1,
        sentence: `${text(w)} mengawali kalimat bersyarat: ${clauseKind(words[condition], phraseTag(condition))} yang diawali ${text(words[condition])} adalah syaratnya, dan ${clauseKind(words[answer], phraseTag(answer))} yang diawali ${text(words[answer])} jawabnya.`,
        tags: ["Syarth-Jawab"],
      });
    }
    // The other positions, each with the word it depends on, or the ayah before where it stands there.
    const outside = tb.own?.head.kind === "outside" ? outsideText?.(tb.own.head.location) : undefined;
    const head = w.link !== undefined ? words[w.link] : outside !== undefined ? ({ facts: { text: `${outside} pada ayat sebelumnya` } } as AnalysedWord) : undefined;
    if (w.source !== "treebank" || head === undefined) return;
    const positions: Partial<Record<string, { rank: number; sentence: string; tag: string }>> = {
      hal: {
        rank: 3,
        sentence:
          head.facts.wordClass === "fiil"
            ? `${text(w)} menjadi hal yang menerangkan keadaan dalam kalimat fi'il ${text(head)}.`
            : head.facts.wordClass === "harf"
              ? `${text(w)} menjadi hal yang menerangkan keadaan dalam kalimat yang diawali ${text(head)}.`
              : `${text(w)} menjadi hal yang menerangkan keadaan ${text(head)}.`,
        tag: "Hal",
      },
      tamyiz: { rank: 3, sentence: `${text(w)} adalah tamyiz yang menjelaskan ${text(head)}.`, tag: "Tamyiz" },
      maful_muthlaq: { rank: 3, sentence: `${text(w)} adalah maf'ul muthlaq bagi ${text(head)}.`, tag: "Maf'ul Muthlaq" },
      maful_li_ajlih: { rank: 3, sentence: `${text(w)} adalah maf'ul li-ajlih yang menerangkan alasan ${text(head)}.`, tag: "Maf'ul li-Ajlih" },
      maful_maah: { rank: 3, sentence: `${text(w)} adalah maf'ul ma'ah, yang menyertai perbuatan ${text(head)}.`, tag: "Maf'ul Ma'ah" },
      mustatsna: { rank: 3, sentence: `${text(w)} dikecualikan dengan ${text(head)} sebagai mustatsna.`, tag: "Istitsna'" },
      badal: { rank: 5, sentence: `${text(w)} menjadi badal dari ${text(head)} dan mengikuti i'rabnya.`, tag: "Badal" },
      naat: { rank: 5, sentence: `${text(w)} menjadi na'at bagi ${text(head)} dan mengikuti i'rabnya.`, tag: "Na'at" },
      mathuf: { rank: 6, sentence: `${text(w)} di-'athaf-kan kepada ${text(head)} sehingga i'rabnya mengikutinya.`, tag: "'Athaf" },
      taukid: { rank: 5, sentence: `${text(w)} adalah taukid yang menguatkan ${text(head)}.`, tag: "Taukid" },
    };
    const position = positions[w.role];
    if (position) findings.push({ rank: position.rank, sentence: position.sentence, tags: [position.tag] });
  });
}

/** What rules are certain of, in any ayah; in a treebank ayah only what the treebank does not already tell. */
function certainFindings(words: readonly AnalysedWord[], seed: number, findings: Finding[], covered: boolean): void {
  words.forEach((w, i) => {
    const stem = w.facts.stem;
    const prev = words[i - 1];
    const preposition = w.facts.prefixes.get("preposition");
    // Oaths and the basmalah.
    if (w.role === "ism_majrur" && w.hidden && preposition?.text.match(/^[وت]/)) {
      findings.push({
        rank: 1,
        sentence: `${preposition.text} pada ${text(w)} adalah huruf qasam yang menjarkan; fi'il sumpahnya (أُقْسِمُ) dibuang.`,
        tags: ["Wawu Qasam", "Huruf Jar"],
      });
    }
    if (plainLemma(stem.lemma) === "{som" && i === 0 && preposition) {
      findings.push({ rank: 0, sentence: "Jar-majrur pada basmalah bertaut dengan fi'il yang dibuang, diperkirakan أَبْتَدِئُ (aku memulai).", tags: ["Basmalah", "Jar-Majrur"] });
    }
    // Inna with its isim right after it, where the treebank has not told the whole sentence.
    if (!covered && w.role === "ism_inna" && w.link === i - 1 && prev) {
      const laJinsi = particleFunction(prev.facts).work === "la_jinsi" || plainLemma(prev.facts.stem.lemma) === "laA";
      findings.push({
        rank: 1,
        sentence: laJinsi
          ? `${text(prev)} di sini adalah la nafiyah lil jinsi yang menafikan seluruh jenis ${text(w)}; ${text(w)} menjadi isimnya.`
          : `Harf nasikh ${text(prev)} menashabkan ${text(w)} sebagai isimnya.`,
        tags: laJinsi ? ["La Nafiyah lil Jinsi", "Nawasikh"] : ["Nawasikh"],
      });
    }
    // A call with its particle.
    if (w.role === "munada" && (w.facts.prefixes.has("vocative") || covered || w.hidden)) {
      findings.push({
        rank: 2,
        sentence:
          w.state === "mabni"
            ? `${text(w)} adalah munada yang mabni 'alad dhamm, menempati posisi nashab${w.hidden ? "; harf nida'-nya dibuang" : ""}.`
            : `${text(w)} adalah munada yang manshub${w.hidden ? "; harf nida'-nya dibuang" : ""}.`,
        tags: ["Munada"],
      });
    }
    // The mood a particle gives a verb.
    if (w.facts.wordClass === "fiil" && (w.state === "majzum" || w.state === "manshub") && w.link !== undefined && words[w.link].facts.wordClass === "harf") {
      // The particle by its own letters (لَمْ of أَلَمْ, إِنْ of وَإِن); after حَتَّىٰ the work is an أَنْ left unsaid.
      const particle = words[w.link].facts.stem.text;
      const by = plainLemma(words[w.link].facts.stem.lemma) === "Hat~aY`" ? `أَنْ yang tersembunyi sesudah ${particle}` : particle;
      findings.push({
        rank: 3,
        sentence: `${text(w)} ${w.state === "majzum" ? "dijazmkan" : "dinashabkan"} oleh ${by}, dan ${signPhrase(w)}.`,
        tags: [w.state === "majzum" ? "Jazm Mudhari" : "Nashab Mudhari"],
      });
    }
    // A construct, and a noun after its preposition.
    if (w.role === "mudhaf_ilaih" && w.state === "majrur" && w.link === i - 1 && prev) {
      findings.push({
        rank: 4,
        sentence: pick(
          [
            `${text(prev)} disandarkan kepada ${text(w)} dalam susunan idhafah, sehingga ${text(w)} majrur sebagai mudhaf ilaih.`,
            `${text(w)} menjadi mudhaf ilaih yang majrur karena ${text(prev)} disandarkan kepadanya.`,
          ],
          seed + i,
        ),
        tags: ["Idhafah"],
      });
    }
    if (w.role === "ism_majrur" && !w.hidden && (preposition || prev?.facts.stem.pos === "preposition")) {
      const particle = preposition?.text ?? prev?.facts.stem.text ?? "";
      // A word that does not change its ending stands in the place of jar; it is not itself majrur.
      const sentence = w.state === "mabni" ? `${text(w)} mabni dan menempati posisi jar sesudah harf jar ${particle}.` : `${text(w)} majrur oleh harf jar ${particle}.`;
      findings.push({ rank: 5, sentence, tags: ["Jar-Majrur"] });
    }
    // Words whose sign is not the plain vowel; not where the ending and the state are in doubt.
    if (w.state !== "mabni" && w.facts.wordClass === "ism" && !w.doubtful) {
      const tag =
        w.morphology === "jamak_mudzakkar_salim"
          ? "Jamak Mudzakkar Salim"
          : w.morphology === "mutsanna"
            ? "Mutsanna"
            : w.morphology === "asmaul_khamsah"
              ? "Asma'ul Khamsah"
              : w.morphology === "mamnu_minash_sharf"
                ? "Mamnu' minash Sharf"
                : undefined;
      if (tag) findings.push({ rank: 6, sentence: `${text(w)} termasuk ${tag.toLowerCase()}, sehingga ${signPhrase(w)}.`, tags: [tag] });
    }
  });
}

const roleOf = (words: readonly AnalysedWord[], role: string, head: number) => words.findIndex((w) => w.role === role && w.link === head);

/**
 * The sentences of an ayah the rules analysed, told from the roles and links they gave, each
 * quoting its words: the earliest two by where they begin, so the ayah's main sentence comes first.
 */
function sentenceFindings(words: readonly AnalysedWord[], findings: Finding[]): void {
  const found: { at: number; sentence: string; tags: string[] }[] = [];
  words.forEach((w, i) => {
    // A condition and its answer.
    if (isJazimCondition(w.facts)) {
      const condition = words.findIndex((v, k) => k > i && v.link === i && v.facts.wordClass === "fiil" && /fi'il syarth/.test(v.relation));
      const answer = words.findIndex((v, k) => k > i && v.link === i && v.facts.wordClass === "fiil" && /jawab syarth/.test(v.relation));
      if (condition >= 0) {
        found.push({
          at: i,
          sentence:
            answer >= 0
              ? `${text(w)} mengawali kalimat bersyarat: ${text(words[condition])} adalah fi'il syarth-nya dan ${text(words[answer])} jawabnya.`
              : `${text(w)} mengawali kalimat bersyarat, dan ${text(words[condition])} adalah fi'il syarth-nya.`,
          tags: ["Syarth-Jawab"],
        });
      }
      return;
    }
    // Inna, la of the whole kind, and the particles that work like laysa, with their isim and khabar.
    if (w.facts.wordClass === "harf" && ["inna", "la_jinsi", "laysa"].includes(particleFunction(w.facts).work)) {
      const ism = roleOf(words, particleFunction(w.facts).work === "laysa" ? "ism_kana" : "ism_inna", i);
      const khabar = roleOf(words, particleFunction(w.facts).work === "laysa" ? "khabar_kana" : "khabar_inna", i);
      const attached = w.facts.pronounSuffixes[0];
      const ismText = ism >= 0 ? text(words[ism]) : attached ? `dhamir ${pronounText(attached, w.facts)} yang melekat padanya` : undefined;
      if (ismText !== undefined && khabar >= 0) {
        found.push({ at: i, sentence: `${text(w)} masuk pada jumlah ismiyyah: ${ismText} menjadi isimnya dan ${text(words[khabar])} khabarnya.`, tags: ["Nawasikh"] });
      }
      return;
    }
    if (w.role === "mubtada") {
      const khabar = roleOf(words, "khabar", i);
      if (khabar >= 0) found.push({ at: i, sentence: `Jumlah ismiyyah: ${text(w)} sebagai mubtada' dan ${text(words[khabar])} sebagai khabarnya.`, tags: ["Mubtada'-Khabar"] });
      return;
    }
    if (w.facts.wordClass !== "fiil") return;
    const stem = w.facts.stem;
    const tense = tenseNames[stem.tense ?? ""] ?? "fi'il";
    const kanaIsm = roleOf(words, "ism_kana", i);
    const kanaKhabar = roleOf(words, "khabar_kana", i);
    if (kanaKhabar >= 0) {
      const ism = kanaIsm >= 0 ? text(words[kanaIsm]) : subjectSuffixes(w.facts)[0] ? `dhamir ${pronounText(subjectSuffixes(w.facts)[0], w.facts)} yang melekat padanya` : undefined;
      if (ism !== undefined) found.push({ at: i, sentence: `${text(w)} termasuk kana dan saudaranya: ${ism} menjadi isimnya dan ${text(words[kanaKhabar])} khabarnya.`, tags: ["Nawasikh"] });
      return;
    }
    const passive = stem.voice === "passive";
    const subject = roleOf(words, passive ? "naib_fail" : "fail", i);
    const object = roleOf(words, "maful_bih", i);
    const attached = subjectSuffixes(w.facts)[0];
    const subjectText = subject >= 0 ? text(words[subject]) : attached ? `dhamir ${pronounText(attached, w.facts)} yang melekat padanya` : undefined;
    if (subjectText === undefined && object < 0) return;
    const parts = [
      subjectText !== undefined ? `${passive ? "na'ibul fa'il-nya" : "fa'ilnya"} ${subjectText}` : undefined,
      object >= 0 ? `maf'ul bih-nya ${text(words[object])}` : undefined,
    ].filter((p): p is string => p !== undefined);
    found.push({
      at: i,
      sentence: `${text(w)} adalah ${tense}${passive ? " majhul" : ""}; ${parts.join(" dan ")}.`,
      tags: [passive ? "Majhul" : subject >= 0 ? "Fi'il-Fa'il" : object >= 0 ? "Maf'ul Bih" : "Jumlah Fi'liyyah"],
    });
  });
  found.sort((a, b) => a.at - b.at);
  for (const f of found.slice(0, 2)) findings.push({ rank: 0.5, sentence: f.sentence, tags: f.tags });
}

/** Where nothing else is told: the first word that stands in a place, with its role. */
function firstWordRole(words: readonly AnalysedWord[]): string {
  const word = words.find((w) => w.facts.wordClass !== "harf") ?? words[0];
  return `${text(word)} berkedudukan sebagai ${positionRoleName(word.role).label}.`;
}

/** The subject pronouns a verb carries, by person, number and gender; the past's and the present's differ. */
const pastSubjects: Readonly<Record<string, string>> = {
  "1s": "تُ", "1p": "نَا", "2ms": "تَ", "2fs": "تِ", "2d": "تُمَا", "2mp": "تُمْ", "2fp": "تُنَّ", "3d": "ا", "3md": "ا", "3fd": "ا", "3mp": "و", "3fp": "نَ",
};
const presentSubjects: Readonly<Record<string, string>> = { "2fs": "ي", "2d": "ا", "3d": "ا", "3md": "ا", "3fd": "ا", "2mp": "و", "3mp": "و", "2fp": "نَ", "3fp": "نَ" };
/** The pronouns joined to a noun, a particle or a verb's object, by person, number and gender. */
const joinedPronouns: Readonly<Record<string, string>> = {
  "1s": "ي", "1p": "نَا", "2ms": "كَ", "2fs": "كِ", "2d": "كُمَا", "2mp": "كُمْ", "2fp": "كُنَّ", "3ms": "هُ", "3fs": "هَا", "3d": "هُمَا", "3mp": "هُمْ", "3fp": "هُنَّ",
};

/**
 * A joined pronoun as a grammar book writes it, without the marks of the Quranic text and without the
 * nun of the five verbs that follows a waw: وا of ءَامَنُوا۟ and ونَ of يُؤْمِنُونَ are both the waw.
 */
function pronounText(suffix: WordFacts["pronounSuffixes"][number], owner: WordFacts): string {
  const keys = [`${suffix.ps}${suffix.gn ?? ""}${suffix.nu}`, `${suffix.ps}${suffix.nu}`];
  const stem = owner.stem;
  const isSubject = owner.wordClass === "fiil" && subjectSuffixes(owner)[0] === suffix;
  const table = isSubject ? (stem.tense === "perfect" ? pastSubjects : presentSubjects) : joinedPronouns;
  for (const key of keys) if (table[key] !== undefined) return table[key];
  return suffix.text;
}
