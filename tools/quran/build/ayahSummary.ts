import { resolveIrabSign } from "../../../frontend/grammar/resolveIrabSign";
import type { IrabStateId } from "../../../frontend/grammar/types";
import { positionState, type AnalysedWord } from "./ayahGrammar";
import { particleFunction } from "./particleFunctions";
import { plainLemma } from "./transliteration";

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

const positionNames: Readonly<Record<IrabStateId, string>> = {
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

function text(word: AnalysedWord): string {
  return word.facts.text;
}

function signPhrase(word: AnalysedWord): string {
  const state = word.state;
  const sign = resolveIrabSign(word.morphology, state).sign;
  return `tanda ${stateNouns[state]}-nya ${sign.toLowerCase()}`;
}

/**
 * Describes an ayah from its analysis: its main sentence first, then the constructions that
 * a learner would stop at, each in its own words. `seed` varies the phrasing between ayahs.
 */
export function describeAyah(words: readonly AnalysedWord[], seed: number): AyahDescription {
  const findings: Finding[] = [];
  const at = (i: number | undefined) => (i === undefined ? undefined : words[i]);
  const linkedTo = (i: number, role: string) => words.findIndex((w, k) => k !== i && w.link === i && w.role === role);

  const initials = words.filter((w) => w.facts.stem.pos === "initials");
  if (initials.length === words.length) {
    findings.push({
      rank: 0,
      sentence: pick(
        [
          `Ayat ini hanya terdiri atas huruf muqaththa'ah ${initials.map(text).join(" ")}; huruf-huruf ini tidak diberi kedudukan i'rab dan maknanya diserahkan kepada Allah.`,
          `${initials.map(text).join(" ")} adalah huruf muqaththa'ah pembuka surah; para ulama tidak memberinya kedudukan i'rab dan menyerahkan maknanya kepada Allah.`,
        ],
        seed,
      ),
      tags: ["Huruf Muqaththa'ah"],
    });
  }

  words.forEach((w, i) => {
    const stem = w.facts.stem;
    // Nawasikh: inna and its sisters, la of the whole kind, kana and its sisters.
    if (w.role === "ism_inna" && w.link !== undefined) {
      const particle = words[w.link];
      const khabar = at(linkedTo(w.link, "khabar_inna"));
      const laJinsi = particleFunction(particle.facts).work === "la_jinsi";
      if (laJinsi) {
        findings.push({
          rank: 1,
          sentence: pick(
            [
              `${text(particle)} di sini adalah la nafiyah lil jinsi yang menafikan seluruh jenis ${text(w)}; isimnya ${w.state === "mabni" ? "mabni 'alal fath di posisi nashab" : "manshub"}.`,
              `Dengan la nafiyah lil jinsi, ${text(w)} ditiadakan secara menyeluruh; ${text(w)} menjadi isim ${text(particle)} yang ${w.state === "mabni" ? "mabni 'alal fath, menempati posisi nashab" : "manshub"}.`,
            ],
            seed + i,
          ),
          tags: ["La Nafiyah lil Jinsi", "Nawasikh"],
        });
      } else {
        findings.push({
          rank: 1,
          sentence: khabar
            ? pick(
                [
                  `${text(particle)} masuk pada jumlah ismiyyah: ${text(w)} menjadi isimnya yang manshub, sedangkan ${text(khabar)} menjadi khabarnya yang marfu'.`,
                  `Harf nasikh ${text(particle)} menashabkan ${text(w)} sebagai isimnya dan merafa'kan ${text(khabar)} sebagai khabarnya.`,
                ],
                seed + i,
              )
            : pick(
                [
                  `${text(particle)} menashabkan ${text(w)} sebagai isimnya; khabarnya berupa jumlah atau jar-majrur yang datang sesudahnya.`,
                  `Sesudah harf nasikh ${text(particle)}, ${text(w)} menjadi isimnya ${w.state === "mabni" ? "yang mabni di posisi nashab" : "yang manshub"}, dan khabarnya adalah kalimat yang mengikutinya.`,
                ],
                seed + i,
              ),
          tags: ["Nawasikh"],
        });
      }
    }
    if (w.role === "ism_kana" && w.link !== undefined) {
      const kana = words[w.link];
      const khabar = at(linkedTo(w.link, "khabar_kana"));
      findings.push({
        rank: 1,
        sentence: khabar
          ? `${text(kana)} termasuk nawasikh: ${text(w)} menjadi isimnya yang marfu' dan ${text(khabar)} khabarnya yang manshub.`
          : `${text(kana)} merafa'kan ${text(w)} sebagai isimnya, sedangkan khabarnya berupa jumlah atau jar-majrur yang menyertainya.`,
        tags: ["Nawasikh"],
      });
    }
    if (w.role === "khabar_kana" && w.link !== undefined && linkedTo(w.link, "ism_kana") < 0) {
      const kana = words[w.link];
      findings.push({
        rank: 2,
        sentence: pick(
          [
            `Isim ${text(kana)} adalah dhamir yang tersimpan atau melekat padanya, dan ${text(w)} menjadi khabarnya yang manshub.`,
            `${text(w)} dinashabkan sebagai khabar ${text(kana)}, sedangkan isimnya berupa dhamir.`,
          ],
          seed + i,
        ),
        tags: ["Nawasikh"],
      });
    }
    // The nominal sentence.
    if (w.role === "mubtada") {
      const khabar = at(linkedTo(i, "khabar"));
      const before = jarMajrurBefore(words, i);
      const after = words[i + 1];
      let sentence: string;
      if (khabar) {
        sentence = pick(
          [
            `Ayat ini memuat jumlah ismiyyah: ${text(w)} berkedudukan sebagai mubtada' dan ${text(khabar)} sebagai khabarnya.`,
            `Inti kalimatnya adalah jumlah ismiyyah, dengan ${text(w)} sebagai mubtada' dan ${text(khabar)} sebagai khabar yang menerangkannya.`,
            `${text(w)} menjadi mubtada' yang marfu', lalu ${text(khabar)} datang sebagai khabarnya.`,
          ],
          seed + i,
        );
      } else if (before !== undefined) {
        sentence = pick(
          [
            `Jar-majrur ${before} didahulukan sebagai khabar, sedangkan ${text(w)} menjadi mubtada' yang diakhirkan.`,
            `${text(w)} adalah mubtada' yang diakhirkan; khabarnya berupa jar-majrur ${before} yang disebut lebih dahulu.`,
          ],
          seed + i,
        );
      } else if (jarMajrurAfter(words, i) !== undefined) {
        const jar = jarMajrurAfter(words, i)!;
        sentence = pick(
          [
            `${text(w)} menjadi mubtada', dan khabarnya berupa jar-majrur ${jar} yang bertaut dengan kata yang dibuang.`,
            `Jumlah ismiyyah ini terdiri atas mubtada' ${text(w)} dan khabar berupa jar-majrur ${jar}.`,
          ],
          seed + i,
        );
      } else if (after && after.facts.wordClass === "fiil") {
        sentence = pick(
          [
            `${text(w)} menjadi mubtada', dan khabarnya berupa jumlah fi'liyyah yang diawali ${text(after)}.`,
            `Mubtada' ${text(w)} diterangkan oleh jumlah fi'liyyah ${text(after)} sebagai khabarnya.`,
          ],
          seed + i,
        );
      } else {
        sentence = pick(
          [
            `${text(w)} menjadi mubtada', dan khabarnya berupa jumlah atau jar-majrur yang menyertainya.`,
            `Kalimat dibuka dengan ${text(w)} sebagai mubtada'; yang menjadi khabarnya adalah keterangan sesudahnya.`,
          ],
          seed + i,
        );
      }
      findings.push({ rank: 2, sentence, tags: ["Mubtada'-Khabar"] });
    }
    // The verbal sentence.
    if ((w.role === "fail" || w.role === "naib_fail") && w.link !== undefined) {
      const verb = words[w.link];
      const object = at(linkedTo(w.link, "maful_bih"));
      const tense = tenseNames[verb.facts.stem.tense ?? ""] ?? "fi'il";
      const sentence =
        w.role === "naib_fail"
          ? pick(
              [
                `${text(verb)} adalah ${tense} majhul, sehingga ${text(w)} menjadi na'ibul fa'il yang menggantikan pelakunya.`,
                `Karena ${text(verb)} berbentuk pasif (majhul), ${text(w)} tampil sebagai na'ibul fa'il yang marfu'.`,
              ],
              seed + i,
            )
          : object
            ? pick(
                [
                  `Jumlah fi'liyyah dengan ${tense} ${text(verb)}: ${text(w)} menjadi fa'il dan ${text(object)} maf'ul bih-nya.`,
                  `${text(verb)} merafa'kan ${text(w)} sebagai fa'il dan menashabkan ${text(object)} sebagai maf'ul bih.`,
                ],
                seed + i,
              )
            : pick(
                [
                  `${text(verb)} adalah ${tense} dengan ${text(w)} sebagai fa'il yang marfu'.`,
                  `Jumlah fi'liyyah ini diawali ${tense} ${text(verb)}, dan ${text(w)} menjadi fa'ilnya.`,
                ],
                seed + i,
              );
      findings.push({ rank: 2, sentence, tags: w.role === "naib_fail" ? ["Majhul"] : ["Fi'il-Fa'il"] });
    }
    if (w.role === "maful_bih" && w.link !== undefined && linkedTo(w.link, "fail") < 0 && words[w.link].facts.wordClass === "fiil") {
      const verb = words[w.link];
      findings.push({
        rank: 3,
        sentence:
          w.state === "mabni"
            ? `${text(w)} mabni, tetapi menempati posisi nashab sebagai maf'ul bih bagi ${text(verb)}, sedangkan fa'ilnya berupa dhamir.`
            : pick(
                [
                  `Fa'il ${text(verb)} berupa dhamir, dan ${text(w)} menjadi maf'ul bih-nya yang manshub.`,
                  `${text(w)} dinashabkan sebagai maf'ul bih oleh ${text(verb)}, yang fa'ilnya ${subjectPronounPhrase(verb)}.`,
                ],
                seed + i,
              ),
        tags: ["Maf'ul Bih"],
      });
    }
    if (w.role === "maful_bih" && w.facts.stem.pos === "pronoun" && i === 0) {
      findings.push({
        rank: 1,
        sentence: `Maf'ul bih ${text(w)} didahulukan sebelum fi'ilnya; susunan ini memberi makna pembatasan (qashr).`,
        tags: ["Taqdim Maf'ul", "Qashr"],
      });
    }
    // Oaths, vocatives, exceptions and the other manshubat.
    if (w.role === "ism_majrur" && w.hidden && w.facts.prefixes.get("preposition")?.text.match(/^[وت]/)) {
      findings.push({
        rank: 1,
        sentence: pick(
          [
            `${w.facts.prefixes.get("preposition")!.text} pada ${text(w)} adalah huruf qasam yang menjarkan; fi'il sumpahnya (أُقْسِمُ) dibuang.`,
            `Ayat ini berupa sumpah: ${text(w)} dijarkan oleh huruf qasam, dan fi'il sumpahnya tidak disebut.`,
          ],
          seed + i,
        ),
        tags: ["Wawu Qasam", "Huruf Jar"],
      });
    }
    if (w.role === "munada") {
      findings.push({
        rank: 1,
        sentence:
          w.state === "mabni"
            ? `${text(w)} adalah munada yang mabni 'alad dhamm di posisi nashab${w.hidden ? ", dengan harf nida' yang dibuang" : ""}.`
            : `${text(w)} adalah munada mudhaf sehingga manshub${w.hidden ? "; harf nida'-nya dibuang" : ""}.`,
        tags: ["Munada"],
      });
    }
    if (w.role === "mustatsna" && w.link !== undefined) {
      const how = w.state === "mabni" ? "menempati posisi nashab" : "manshub";
      findings.push({ rank: 3, sentence: `${text(w)} dikecualikan dengan ${text(words[w.link])} sehingga ${how} sebagai mustatsna.`, tags: ["Istitsna'"] });
    }
    if (w.role === "hal") {
      findings.push({ rank: 3, sentence: `${text(w)} menjadi hal yang manshub, menerangkan keadaan pelaku atau objek.`, tags: ["Hal"] });
    }
    if (w.role === "tamyiz" && w.link !== undefined) {
      findings.push({ rank: 3, sentence: `${text(w)} adalah tamyiz yang manshub, menjelaskan bilangan ${text(words[w.link])}.`, tags: ["Tamyiz"] });
    }
    if (w.role === "maful_muthlaq" && w.link !== undefined) {
      findings.push({ rank: 3, sentence: `${text(w)} adalah maf'ul muthlaq, mashdar yang menguatkan fi'il ${text(words[w.link])}.`, tags: ["Maf'ul Muthlaq"] });
    }
    if (w.role === "zharaf" && stem.case) {
      findings.push({ rank: 5, sentence: `${text(w)} manshub sebagai zharaf (maf'ul fih) yang menerangkan waktu atau tempat.`, tags: ["Zharaf"] });
    }
    // Moods of the imperfect.
    if (w.facts.wordClass === "fiil" && w.state === "majzum") {
      findings.push({
        rank: 3,
        sentence: `${text(w)} majzum: ${w.relation.charAt(0).toLowerCase()}${w.relation.slice(1)}, dan ${signPhrase(w)}.`,
        tags: ["Jazm Mudhari"],
      });
    }
    if (w.facts.wordClass === "fiil" && w.state === "manshub") {
      findings.push({
        rank: 3,
        sentence: `${text(w)} manshub: ${w.relation.charAt(0).toLowerCase()}${w.relation.slice(1)}, dan ${signPhrase(w)}.`,
        tags: ["Nashab Mudhari"],
      });
    }
    // Words whose sign is not the plain vowel.
    if (w.state !== "mabni" && w.facts.wordClass === "ism") {
      const tag =
        w.morphology === "jamak_mudzakkar_salim"
          ? "Jamak Mudzakkar Salim"
          : w.morphology === "jamak_muannats_salim" && w.state === "manshub"
            ? "Jamak Mu'annats Salim"
            : w.morphology === "mutsanna"
              ? "Mutsanna"
              : w.morphology === "asmaul_khamsah"
                ? "Asma'ul Khamsah"
                : w.morphology === "mamnu_minash_sharf"
                  ? "Mamnu' minash Sharf"
                  : undefined;
      if (tag) {
        findings.push({ rank: 4, sentence: `${text(w)} termasuk ${tag.toLowerCase()}, sehingga ${signPhrase(w)}.`, tags: [tag] });
      }
      if (w.morphology === "isim_maqshur" || w.morphology === "isim_manqush" || w.morphology === "mudhaf_ya_mutakallim") {
        const kind = w.morphology === "isim_maqshur" ? "isim maqshur" : w.morphology === "isim_manqush" ? "isim manqush" : "isim yang disandarkan kepada ya' mutakallim";
        const visible = w.morphology === "isim_manqush" && w.state === "manshub";
        findings.push({
          rank: 4,
          sentence: visible
            ? `${text(w)} adalah isim manqush yang manshub; fathahnya tampak karena ringan diucapkan.`
            : `${text(w)} adalah ${kind}, sehingga harakat ${stateNouns[w.state]}-nya hanya dikira-kirakan (taqdiri).`,
          tags: visible ? ["Isim Manqush"] : ["Taqdiri"],
        });
      }
    }
    if (w.facts.wordClass === "fiil" && w.morphology === "afalul_khamsah" && w.state !== "mabni") {
      findings.push({ rank: 5, sentence: `${text(w)} termasuk af'alul khamsah, sehingga ${signPhrase(w)}.`, tags: ["Af'alul Khamsah"] });
    }
    // Followers and constructs.
    if (w.role === "mudhaf_ilaih" && w.link !== undefined) {
      const chain = words[w.link].role === "mudhaf_ilaih";
      findings.push({
        rank: chain ? 4 : 5,
        sentence: chain
          ? `Terdapat idhafah bertingkat: ${text(words[words[w.link].link ?? w.link])} disandarkan kepada ${text(words[w.link])}, lalu ${text(words[w.link])} kepada ${text(w)}.`
          : pick(
              [
                `${text(words[w.link])} disandarkan kepada ${text(w)} dalam susunan idhafah, sehingga ${text(w)} majrur sebagai mudhaf ilaih.`,
                `${text(w)} menjadi mudhaf ilaih yang majrur karena ${text(words[w.link])} disandarkan kepadanya.`,
              ],
              seed + i,
            ),
        tags: chain ? ["Idhafah Bertingkat", "Idhafah"] : ["Idhafah"],
      });
    }
    if (w.follows === "naat" && w.link !== undefined) {
      findings.push({
        rank: 5,
        sentence: pick(
          [
            `${text(w)} menjadi na'at bagi ${text(words[w.link])} dan mengikuti i'rabnya.`,
            `Sifat ${text(w)} mengikuti ${text(words[w.link])} dalam i'rab, sebagai na'at.`,
          ],
          seed + i,
        ),
        tags: ["Na'at"],
      });
    }
    if (w.follows === "badal" && w.link !== undefined && w.role === "naat") {
      findings.push({ rank: 6, sentence: `${text(w)} mengikuti ${text(words[w.link])} sebagai badal atau na'at.`, tags: ["Badal"] });
    }
    if (w.follows === "athaf") {
      findings.push({ rank: 7, sentence: `${text(w)} di-'athaf-kan dengan huruf 'athaf sehingga i'rabnya mengikuti kata sebelumnya.`, tags: ["'Athaf"] });
    }
    if (w.role === "ism_majrur" && !w.hidden) {
      findings.push({ rank: 8, sentence: `${text(w)} majrur oleh huruf jar.`, tags: ["Jar-Majrur"] });
    }
    if (w.state === "mabni" && w.mahal !== undefined && w.facts.wordClass === "ism" && w.role !== "munada") {
      findings.push({
        rank: 6,
        sentence: `${text(w)} mabni, namun menempati posisi ${positionNames[w.mahal]} (mahalli).`,
        tags: ["Mahalli"],
      });
    }
    if (w.morphology === "mabni_maushul" && stem.pos === "pronoun") {
      findings.push({ rank: 7, sentence: `${text(w)} adalah isim maushul yang disambung oleh jumlah sesudahnya (shilah).`, tags: ["Isim Maushul"] });
    }
    if (w.morphology === "mabni_isyarah") {
      findings.push({ rank: 7, sentence: `${text(w)} adalah isim isyarah yang mabni.`, tags: ["Isim Isyarah"] });
    }
    if (plainLemma(stem.lemma) === "{som" && w.hidden) {
      findings.push({ rank: 0, sentence: "Jar-majrur pada basmalah bertaut dengan fi'il yang dibuang, diperkirakan أَبْتَدِئُ (aku memulai).", tags: ["Basmalah", "Jar-Majrur"] });
    }
  });

  // One sentence per kind of finding, the most telling kinds first, in reading order within a kind.
  const ordered = findings.map((f, k) => ({ f, k })).sort((a, b) => a.f.rank - b.f.rank || a.k - b.k);
  const sentences: string[] = [];
  const usedTags = new Set<string>();
  const tags: string[] = [];
  for (const { f } of ordered) {
    const fresh = f.tags.some((t) => !usedTags.has(t));
    if (!fresh) continue;
    if (sentences.length < maxSentences) sentences.push(f.sentence);
    for (const t of f.tags) {
      if (!usedTags.has(t) && tags.length < maxTags) tags.push(t);
      usedTags.add(t);
    }
  }
  if (sentences.length === 0) {
    sentences.push(fallbackSentence(words));
  }
  return { summary: sentences.join(" "), tags: tags.length > 0 ? tags : fallbackTags(words) };
}

/** Where a verb's subject pronoun is: joined to the verb, or understood in it. */
function subjectPronounPhrase(verb: AnalysedWord): string {
  const stem = verb.facts.stem;
  const hidden = (stem.ps === "3" && stem.nu === "s") || (stem.ps !== "3" && verb.facts.pronounSuffixes.length === 0);
  return hidden ? "berupa dhamir yang tersimpan (mustatir)" : "berupa dhamir yang melekat padanya";
}

/** The jar-majrur right after word `i` (its khabar when nothing else is), as written. */
function jarMajrurAfter(words: readonly AnalysedWord[], i: number): string | undefined {
  const next = words[i + 1];
  if (next === undefined) return undefined;
  if (next.role === "ism_majrur") return next.facts.text;
  if (next.facts.stem.pos !== "preposition") return undefined;
  if (next.facts.pronounSuffixes.length > 0) return next.facts.text;
  const noun = words[i + 2];
  return noun?.role === "ism_majrur" ? `${next.facts.text} ${noun.facts.text}` : undefined;
}

/** The jar-majrur standing right before word `i` (a fronted khabar), as written. */
function jarMajrurBefore(words: readonly AnalysedWord[], i: number): string | undefined {
  const prev = words[i - 1];
  if (prev === undefined) return undefined;
  if (prev.role === "ism_majrur") {
    const particle = words[i - 2];
    const joined = particle && particle.facts.stem.pos === "preposition" && particle.facts.pronounSuffixes.length === 0;
    return joined ? `${particle.facts.text} ${prev.facts.text}` : prev.facts.text;
  }
  if (prev.facts.stem.pos === "preposition" && prev.facts.pronounSuffixes.length > 0) return prev.facts.text;
  return undefined;
}

function fallbackSentence(words: readonly AnalysedWord[]): string {
  const verbs = words.filter((w) => w.facts.wordClass === "fiil");
  if (verbs.length > 0) {
    const first = verbs[0];
    return `${first.facts.text} adalah ${tenseNames[first.facts.stem.tense ?? ""] ?? "fi'il"} yang ${first.state === "mabni" ? "mabni" : first.state}; pelakunya berupa dhamir yang melekat atau tersimpan.`;
  }
  const nouns = words.filter((w) => w.facts.wordClass === "ism");
  if (nouns.length > 0) {
    const first = nouns[0];
    const state = positionState(first);
    return state && state !== "mabni"
      ? `${first.facts.text} berada pada posisi ${positionNames[state]} dan bertaut dengan kalimat sebelumnya.`
      : `${first.facts.text} adalah isim mabni yang bertaut dengan kalimat sebelumnya.`;
  }
  return `${words.map((w) => w.facts.text).join(" ")} tersusun dari huruf-huruf ma'ani yang tidak beramal.`;
}

function fallbackTags(words: readonly AnalysedWord[]): string[] {
  if (words.some((w) => w.facts.wordClass === "fiil")) return ["Jumlah Fi'liyyah"];
  return ["Jumlah Ismiyyah"];
}
