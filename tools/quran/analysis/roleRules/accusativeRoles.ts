// The accusative: the isim of inna, the khabar of kana, the excepted, and the verb's complements
// (its objects, maf'ul muthlaq, maf'ul li-ajlih, hal and tamyiz).
import {
  absoluteObjectLemmas,
  countOfActsLemmas,
  halLemmas,
  intransitiveLemmas,
  masdarPatterns,
  kanaLikeLemmas,
  reasonLemmas,
  saidMasdarLemmas,
  fillingVerbRoots,
  tamyizVerbRoots,
  twoObjectVerbs,
} from "../lexicalSets";
import { plainLemma } from "../transliteration";
import { wordWazan } from "../wazan";
import {
  hasObjectSuffix,
  hasTanwin,
  isAdjectival,
  isElative,
  isIndefinite,
  isVerbOfSaying,
  subjectIsAttached,
} from "../wordTraits";
import type { AnalysedWord } from "./analysedWord";
import { surface, setNoun, type AyahState, type VerbSlot } from "./ayahState";
import { indefiniteAt, mudhafFollows, followsJarMajrur } from "./wordPlace";

/** A manshub noun: the slot of the clause it fills, in the order the slots are tried. */
export function analyseAccusative(ayah: AyahState, i: number, w: AnalysedWord): void {
  const { words, out } = ayah;
  const facts = words[i];
  const stem = facts.stem;
  const nasikh = ayah.clause.nasikh;
  if (nasikh && nasikh.work !== "laysa" && nasikh.ismOpen) {
    nasikh.ismOpen = false;
    nasikh.ism = i;
    // "إِنَّ فِى ذَٰلِكَ لَءَايَةً": a jar-majrur before the isim is the fronted khabar.
    if (i - 1 > nasikh.index && followsJarMajrur(ayah, i)) nasikh.khabarOpen = false;
    if (nasikh.work === "la_jinsi" && nasikh.index === i - 1 && !hasTanwin(facts) && !mudhafFollows(ayah, i)) {
      w.state = "mabni";
      setNoun(w, "ism_inna", "manshub", `Isim ${surface(ayah, nasikh.index)} nafiyah lil jinsi yang mabni 'alal fath, menempati posisi nashab`, nasikh.index);
      return;
    }
    setNoun(w, "ism_inna", "manshub", `Dinashabkan oleh ${surface(ayah, nasikh.index)}`, nasikh.index);
    return;
  }
  if (ayah.clause.exception !== undefined) {
    setNoun(w, "mustatsna", "manshub", `Mustatsna yang dinashabkan sesudah ${surface(ayah, ayah.clause.exception)}`, ayah.clause.exception);
    return;
  }
  const verb = ayah.clause.verb;
  const lasting = lastingWorker(ayah, i);
  if (lasting !== undefined) {
    setNoun(w, "zharaf", "manshub", `Zharaf zaman yang manshub, menerangkan bahwa ${surface(ayah, lasting)} berlangsung sebentar saja`, lasting);
    return;
  }
  if (verb?.kana && verb.kanaKhabarOpen) {
    verb.kanaKhabarOpen = false;
    setNoun(w, "khabar_kana", "manshub", `Khabar yang dinashabkan oleh ${surface(ayah, verb.index)}`, verb.index);
    return;
  }
  if (nasikh?.work === "laysa" && nasikh.khabarOpen) {
    nasikh.khabarOpen = false;
    setNoun(w, "khabar_kana", "manshub", `Khabar yang dinashabkan oleh ${surface(ayah, nasikh.index)}`, nasikh.index);
    return;
  }
  const before = words[i - 1];
  if (stem.tense === "verbalNoun" && before && before.stem.tense === "participle" && before.stem.root === stem.root) {
    setNoun(w, "maful_muthlaq", "manshub", `Maf'ul muthlaq: mashdar yang menguatkan ${before.text}`, i - 1);
    return;
  }
  const lemma = plainLemma(stem.lemma);
  if (absoluteObjectLemmas.has(lemma)) {
    w.hidden = true;
    w.badges.push("taqdir_hadzf");
    setNoun(w, "maful_muthlaq", "manshub", "Maf'ul muthlaq bagi fi'il yang dibuang (diperkirakan أُسَبِّحُ)");
    return;
  }
  if (halLemmas.has(lemma)) {
    setNoun(w, "hal", "manshub", `Hal (keterangan keadaan) yang manshub${verb ? ` dalam kalimat fi'il ${surface(ayah, verb.index)}` : ""}`, verb?.index);
    return;
  }
  // After a comparative ("أَشَدُّ قَسْوَةً") the indefinite accusative says in what respect; a participle can
  // (أَضْعَفُ نَاصِرًا، خَيْرًا مِّنْهَا مُنقَلَبًا), an adjective describes instead (خَيْرًا كَثِيرًا).
  // A majrur one is no comparison (مَا عَمِلَتْ مِنْ خَيْرٍ مُّحْضَرًا).
  if (before && isIndefinite(facts) && facts.stem.pos !== "adjective" && (!isAdjectival(facts) || before.stem.case !== "genitive") && isElative(before)) {
    setNoun(w, "tamyiz", "manshub", `Tamyiz yang manshub, menjelaskan ${before.text}`, i - 1);
    return;
  }
  // "أَشَدُّ مِنَّا قُوَّةً", "أَشَدُّ مِنْهُمْ قُوَّةً": the comparison with مِنْ comes between; "أَكْثَرَ شَىْءٍ جَدَلًا": the
  // elative's own mudhaf ilaih does.
  const elativeAt =
    before?.stem.pos === "preposition" && before.pronounSuffixes.length > 0
      ? i - 2
      : out[i - 1]?.role === "ism_majrur" && words[i - 2]?.stem.pos === "preposition"
        ? i - 3
        : out[i - 1]?.role === "ism_majrur" && words[i - 1].prefixes.has("preposition")
          ? i - 2
          : before !== undefined && before.stem.case === "genitive" && before.prefixes.size === 0 && isIndefinite(before) && words[i - 2] !== undefined && isElative(words[i - 2]) && words[i - 2].pronounSuffixes.length === 0
            ? i - 2
            : undefined;
  if (elativeAt !== undefined && elativeAt >= 0 && isIndefinite(facts) && facts.stem.pos !== "adjective" && isElative(words[elativeAt])) {
    setNoun(w, "tamyiz", "manshub", `Tamyiz yang manshub, menjelaskan ${surface(ayah, elativeAt)}`, elativeAt);
    return;
  }
  // The verb of a مَا whose clause has its own subject has مَا's place as its object: an indefinite accusative
  // after it is the verb's before مَا (وَلَا يُغْنِى عَنْهُم مَّا كَسَبُوا۟ شَيْـًٔا).
  const outer = verb && indefiniteAt(ayah, i) && !isAdjectival(facts) ? verbBeforeRelative(ayah, verb) : undefined;
  if (outer !== undefined) {
    // Of that verb's own root it says how it was done (وَلِيُتَبِّرُوا۟ مَا عَلَوْا۟ تَتْبِيرًا).
    if (stem.root !== undefined && stem.root === words[outer].stem.root) {
      setNoun(w, "maful_muthlaq", "manshub", `Maf'ul muthlaq: mashdar dari fi'il ${surface(ayah, outer)} yang dinashabkan olehnya`, outer);
    } else {
      setNoun(w, "maful_bih", "manshub", `Maf'ul bih yang dinashabkan oleh fi'il ${surface(ayah, outer)}`, outer);
    }
    return;
  }
  if (verb?.saying && saidMasdarLemmas.has(lemma) && indefiniteAt(ayah, i)) {
    w.hidden = true;
    w.badges.push("taqdir_hadzf");
    setNoun(w, "maful_muthlaq", "manshub", `Maf'ul muthlaq bagi fi'il yang dibuang; mashdar ${facts.text} menggantikan fi'ilnya`);
    return;
  }
  if (verb && !verb.kana) {
    // The verb's own mashdar, or an indefinite noun of its root in a mashdar's pattern (زُلْزِلُوا۟ زِلْزَالًا شَدِيدًا،
    // فَيَكِيدُوا۟ لَكَ كَيْدًا، شَقَقْنَا ٱلْأَرْضَ شَقًّا), says how it was done; a verb of two objects still
    // short of its second takes it as that (وَعَلَّمْنَٰهُ مِن لَّدُنَّا عِلْمًا). After a derived verb such a noun
    // is often the thing made (وَأَمْطَرْنَا عَلَيْهِم مَّطَرًا، قَرَّبَا قُرْبَانًا): only once the verb has its object
    // does it tell the act (أُعَذِّبُهُۥ عَذَابًا، أَنۢبَتَكُم مِّنَ ٱلْأَرْضِ نَبَاتًا), or where a word after describes it.
    const derived = !verb.kind.endsWith("|I");
    const next = words[i + 1];
    const described = next !== undefined && isAdjectival(next) && next.stem.case === "accusative" && !next.prefixes.has("coordinating");
    const pattern = wordWazan({ stem });
    const cognate =
      stem.root !== undefined &&
      stem.root === verb.root &&
      (stem.tense === "verbalNoun" ||
        (indefiniteAt(ayah, i) &&
          !isAdjectival(facts) &&
          stem.nu !== "p" &&
          lemma !== "$aYo'" &&
          masdarPatterns.has(pattern) &&
          !(twoObjectVerbs.has(verb.kind) && verb.objects < 2) &&
          (described || ((!derived || verb.objects > 0 || verb.intransitive) && !thingPatterns.has(pattern)))));
    if (cognate) {
      setNoun(w, "maful_muthlaq", "manshub", `Maf'ul muthlaq: mashdar dari fi'il ${surface(ayah, verb.index)} yang dinashabkan olehnya`, verb.index);
      return;
    }
    // ٱبْتِغَآءَ names the aim whatever the verb has taken (يُوقِدُونَ عَلَيْهِ فِى ٱلنَّارِ ٱبْتِغَآءَ حِلْيَةٍ).
    if (reasonLemmas.has(lemma) && (isIndefinite(facts) || mudhafFollows(ayah, i)) && (verb.objects > 0 || verb.intransitive || lemma === "{botigaA^'")) {
      setNoun(w, "maful_li_ajlih", "manshub", `Maf'ul li-ajlih: menerangkan alasan perbuatan ${surface(ayah, verb.index)}`, verb.index);
      return;
    }
    const filled = verb.passive || verb.intransitive || verb.objects > 0 || !transitiveFillingRoots.has(verb.root ?? "");
    if ((tamyizVerbRoots.has(verb.root ?? "") || (fillingVerbRoots.has(verb.root ?? "") && filled)) && isIndefinite(facts) && verb.index >= i - 4) {
      setNoun(w, "tamyiz", "manshub", `Tamyiz yang manshub, menjelaskan fi'il ${surface(ayah, verb.index)}`, verb.index);
      return;
    }
    // A passive verb of two objects keeps its second; the passive of a verb of one object keeps none.
    const objectPlaces = verb.intransitive ? 0 : (twoObjectVerbs.has(verb.kind) ? 2 : 1) - (verb.passive ? 1 : 0);
    const twoObjects = twoObjectVerbs.has(verb.kind) && verb.objects === objectPlaces - 1;
    const indefinite = indefiniteAt(ayah, i);
    const objectsFull = verb.objects >= objectPlaces;
    // A describing word in the plural or dual agrees with the verb's subject: it tells the doers' state.
    // Not "we": God speaking of His acts in the plural (أَرْسَلْنَا فِيهِم مُّنذِرِينَ).
    const describesSubject = isAdjectival(facts) && facts.stem.nu !== undefined && facts.stem.nu === words[verb.index].stem.nu && facts.stem.nu !== "s" && words[verb.index].stem.ps !== "1";
    // شَيْـًٔا where no object place is left stands for the verb's own masdar (لَا تُظْلَمُ نَفْسٌ شَيْـًٔا: no wrong at all).
    if (indefinite && objectsFull && (stem.tense === "verbalNoun" || lemma === "$aYo'") && !isAdjectival(facts)) {
      setNoun(w, "maful_muthlaq", "manshub", `Maf'ul muthlaq yang menerangkan fi'il ${surface(ayah, verb.index)}`, verb.index);
      return;
    }
    // A number with nothing counted after it, or counting the acts themselves, where no object place is left
    // tells how often it was done (أَمَتَّنَا ٱثْنَتَيْنِ، ٱرْجِعِ ٱلْبَصَرَ كَرَّتَيْنِ، فَٱجْلِدُوهُمْ ثَمَٰنِينَ جَلْدَةً).
    if (objectsFull && countsActs(ayah, i, verb.root)) {
      setNoun(w, "maful_muthlaq", "manshub", `Maf'ul muthlaq: bilangan yang menerangkan berapa kali perbuatan ${surface(ayah, verb.index)} terjadi`, verb.index);
      return;
    }
    // An indefinite accusative that no object place is left for, or a describing word, tells a state.
    if (indefinite && ((isAdjectival(facts) && !twoObjects && (verb.objects > 0 || describesSubject)) || objectsFull)) {
      setNoun(w, "hal", "manshub", `Hal (keterangan keadaan) yang manshub dalam kalimat fi'il ${surface(ayah, verb.index)}`, verb.index);
      return;
    }
    verb.objectOpen = false;
    verb.objects += 1;
    setNoun(
      w,
      "maful_bih",
      "manshub",
      verb.objects === 2 ? `Maf'ul bih kedua yang dinashabkan oleh fi'il ${surface(ayah, verb.index)}` : `Maf'ul bih yang dinashabkan oleh fi'il ${surface(ayah, verb.index)}`,
      verb.index,
    );
    return;
  }
  // No verb in this clause: an indefinite describing word tells the state of what went before.
  if (indefiniteAt(ayah, i) && isAdjectival(facts) && !verb) {
    setNoun(w, "hal", "manshub", "Hal (keterangan keadaan) yang manshub, menerangkan keadaan yang disebut sebelumnya");
    return;
  }
  // No verb in the clause: a participle before it works like its verb ("إِنِّى جَاعِلٌ فِى ٱلْأَرْضِ خَلِيفَةً").
  // Not past a فَ or وَ that opens a sentence, nor one that is itself an object or a mudhaf ilaih: that is a noun
  // like any other (وَعَمِلُوا۟ ٱلصَّٰلِحَٰتِ فَلَهُمْ جَنَّٰتُ ٱلْمَأْوَىٰ نُزُلًۢا).
  for (let k = i - 1; k >= 0 && k >= i - 4; k--) {
    const f = words[k];
    if (f.wordClass === "fiil") break;
    if (f.stem.tense === "participle" && f.stem.voice !== "passive" && !f.prefixes.has("coordinating") && !["maful_bih", "mudhaf_ilaih"].includes(out[k].role)) {
      setNoun(w, "maful_bih", "manshub", `Maf'ul bih yang dinashabkan oleh isim fa'il ${f.text}`, k);
      return;
    }
    if (f.prefixes.has("resumption") || f.prefixes.has("result")) break;
  }
  setNoun(w, "isim_manshub", "manshub", "Isim manshub; 'amil nashab-nya dipahami dari susunan kalimat");
}

/** The verb before the relative مَا that opens `verb`'s clause, where that clause has its own subject and no object. */
function verbBeforeRelative(ayah: AyahState, verb: VerbSlot): number | undefined {
  const { words, out } = ayah;
  const before = words[verb.index - 1];
  const own = words[verb.index];
  // مَا on its own or joined to مِن (مِمَّا); a verb of two objects has the relative as its first only (مَا ٱتَّخَذُوا۟ مِن دُونِ ٱللَّهِ أَوْلِيَآءَ).
  const relative = before?.stem.posx === "relative" ? before.stem : before?.secondStem;
  if (!verb.silah || verb.objects > 0 || verb.passive || twoObjectVerbs.has(verb.kind) || relative?.posx !== "relative" || plainLemma(relative.lemma) !== "maA") return undefined;
  if (!subjectIsAttached(own) || hasObjectSuffix(own)) return undefined;
  for (let k = verb.index - 2; k >= 0 && k >= verb.index - 6; k--) {
    const f = words[k];
    if (f.wordClass === "fiil") {
      const takes = !intransitiveLemmas.has(plainLemma(f.stem.lemma)) && f.stem.voice !== "passive" && !isVerbOfSaying(f) && f.stem.sp !== "kaAn";
      // مَا itself may stand as the subject of that verb, whatever the rules took it for.
      const objects = out.filter((o, at) => o.link === k && o.role === "maful_bih" && at !== verb.index - 1).length + (hasObjectSuffix(f) ? 1 : 0);
      const places = twoObjectVerbs.has(`${f.stem.root ?? ""}|${f.stem.formation ?? "I"}`) ? 2 : 1;
      return takes && objects < places ? k : undefined;
    }
    if (f.prefixes.has("resumption") || f.prefixes.has("result")) return undefined;
  }
  return undefined;
}

/**
 * قَلِيلًا alone after a verb of lasting, or a participle of one, is the short while it lasts (لَا تُمَتَّعُونَ إِلَّا قَلِيلًا،
 * إِن لَّبِثْتُمْ إِلَّا قَلِيلًا، إِنَّا كَاشِفُوا۟ ٱلْعَذَابِ قَلِيلًا): the verb or participle, or none. Not before مَا or
 * مِن, where it counts people or acts (قَلِيلًا مَّا تَشْكُرُونَ، إِلَّا قَلِيلًا مِّنْهُمْ).
 */
function lastingWorker(ayah: AyahState, i: number): number | undefined {
  const { words } = ayah;
  const facts = words[i];
  if (plainLemma(facts.stem.lemma) !== "qaliyl" || !hasTanwin(facts) || facts.prefixes.size > 0) return undefined;
  const next = words[i + 1];
  if (next !== undefined && (next.stem.pos === "preposition" || next.prefixes.has("preposition") || plainLemma(next.stem.lemma) === "maA")) return undefined;
  for (let k = i - 1; k >= 0 && k >= i - 5; k--) {
    const f = words[k];
    const works = f.wordClass === "fiil" || (f.stem.tense === "participle" && f.stem.voice !== "passive");
    if (works) return lastingRoots.has(f.stem.root ?? "") ? k : undefined;
  }
  return undefined;
}

// Verbs of enjoying, staying, dwelling, granting respite and lifting a punishment for a while.
const lastingRoots: ReadonlySet<string> = new Set(["mtE", "lbv", "mhl", "jwr", "skn", "k$f"]);

/** A number standing alone or counting the acts (مَرَّة، كَرَّة, or a mashdar of the verb's root), or مَرَّة itself. */
function countsActs(ayah: AyahState, i: number, verbRoot: string | undefined): boolean {
  const { words } = ayah;
  const facts = words[i];
  const root = facts.stem.root ?? "";
  if (countOfActsLemmas.has(plainLemma(facts.stem.lemma))) return true;
  const number = facts.wordClass === "ism" && !facts.prefixes.has("article") && (countNumberRoots.has(root) || (root === "E$r" && facts.stem.nu === "p"));
  if (!number) return false;
  const next = words[i + 1];
  const counted = next !== undefined && next.wordClass === "ism" && !next.prefixes.has("preposition") && (next.stem.case === "genitive" || next.stem.case === "accusative");
  if (!counted) return true;
  return countOfActsLemmas.has(plainLemma(next.stem.lemma)) || (next.stem.root !== undefined && next.stem.root === verbRoot);
}

// The verbs of filling that take an object: the accusative is their tamyiz only once it is there (وَفَجَّرْنَا
// ٱلْأَرْضَ عُيُونًا), else it is the object (وَفَجَّرْنَا خِلَٰلَهُمَا نَهَرًا).
const transitiveFillingRoots: ReadonlySet<string> = new Set(["wsE", "mlA", "fjr"]);

// Patterns of the masdar that as often name the thing made or taken (بُنْيَان، قُرْبَان، غُرْفَة، عُدَّة).
const thingPatterns: ReadonlySet<string> = new Set(["فُعْلَان", "فُعْلَة"]);

// The numbers two to nine (the tens are their plurals); one is an attribute of what it counts.
const countNumberRoots: ReadonlySet<string> = new Set(["vny", "vlv", "rbE", "xms", "st~", "sbE", "vmn", "tsE"]);

/**
 * The verb that word `i`, standing before it, is the object of: a verb within the next words
 * (past the word's own complement) that has no object of its own and can take one, in a sentence
 * with no verb before the word.
 */
export function objectVerbAfter(ayah: AyahState, i: number): number | undefined {
  const { words } = ayah;
  const facts = words[i];
  const opens = i === 0 || facts.prefixes.has("interrogative") || facts.prefixes.has("resumption") || facts.prefixes.has("coordinating") || words[i - 1]?.wordClass === "harf";
  // After إِلَّا the word is excepted from what went before, whatever verb follows (إِلَّا قَلِيلًا مِّمَّا تُحْصِنُونَ).
  if (ayah.clause.exception !== undefined) return undefined;
  if (!opens || (ayah.clause.verb !== undefined && !ayah.clause.verb.silah && ayah.clause.verb.index > (ayah.clause.mubtada?.index ?? -1) && !facts.prefixes.has("interrogative"))) return undefined;
  for (let k = i + 1; k <= i + 4 && k < words.length; k++) {
    const next = words[k];
    if (next.wordClass === "fiil") {
      // A verb joined by وَ begins a sentence of its own (رِّزْقًا لِّلْعِبَادِ وَأَحْيَيْنَا بِهِۦ).
      if (next.prefixes.get("coordinating")?.ascii.startsWith("w")) return undefined;
      const stem = next.stem;
      const usable = stem.voice !== "passive" && stem.sp !== "kaAn" && !kanaLikeLemmas.has(plainLemma(stem.lemma)) && !hasObjectSuffix(next) && !intransitiveLemmas.has(plainLemma(stem.lemma)) && !isVerbOfSaying(next);
      // The verb must be the word's sentence's own: the words between are its complement, not a new subject.
      return usable && (subjectIsAttached(next) || stem.ps !== "3") ? k : undefined;
    }
    // A verb in a relative's clause has the relative's place as its object (مِمَّا تُحْصِنُونَ).
    if (next.stem.posx === "relative") return undefined;
    if (next.wordClass === "ism" && (next.stem.case === "genitive" || next.prefixes.has("preposition"))) continue;
    if (next.stem.pos === "preposition") continue;
    return undefined;
  }
  return undefined;
}
