// Indeclinable nouns: words of condition and question, pronouns, relatives and demonstratives, and
// the place each one stands in.
import { particleFunction } from "../particleFunctions";
import { conditionalNounLemmas, kanaLikeLemmas } from "../lexicalSets";
import { plainLemma } from "../transliteration";
import { hasObjectSuffix, isDefinite, subjectIsAttached } from "../wordTraits";
import { positionState, type AnalysedWord } from "./analysedWord";
import { startClause, surface, setNoun, type AyahState } from "./ayahState";
import { indeclinableConjunctHead, follow, relativeAgrees } from "./followers";
import { predicateFollows } from "./nominativeRoles";
import { definiteAt, followsJarMajrur } from "./wordPlace";

/** An indeclinable noun: the position it stands in, told by the words around it. */
export function analyseIndeclinableNoun(ayah: AyahState, i: number, w: AnalysedWord, prev: AnalysedWord | undefined): void {
  const { words, carry, out } = ayah;
  const facts = words[i];
  const stem = facts.stem;
  const lemma = plainLemma(stem.lemma);
  const nasikh = ayah.clause.nasikh;
  const verb = ayah.clause.verb;
  const personal = stem.pos === "pronoun" && stem.posx === "personal";
  const relative = w.morphology === "mabni_maushul";
  const clauseStart =
    i === 0 ||
    facts.prefixes.has("resumption") ||
    (prev !== undefined && prev.facts.wordClass === "harf" && !["jar", "athaf"].includes(particleFunction(prev.facts).work));

  if ((stem.pos === "particle" || lemma === "kayof") && (conditionalNounLemmas.has(lemma) || lemma === "kayof" || lemma === ">an~aY`" || lemma === "kam" || lemma === "maA*aA")) {
    const conditional = stem.posx === "conditional";
    if (conditional) startClause(ayah, { syarth: { index: i, verbs: 0 } });
    // "مَنْ" opening its sentence, asking or setting a condition, is that sentence's mubtada'.
    if (lemma === "man" && (clauseStart || conditional) && !verb?.subjectOpen) {
      // "مَنْ أَظْلَمُ", "مَن ذَا": a question's mubtada' takes the nominative after it as its khabar.
      ayah.clause.mubtada = { index: i, khabarDone: conditional || words[i + 1]?.wordClass !== "ism", demonstrative: false };
      setNoun(
        w,
        "mubtada",
        "marfu",
        conditional
          ? "Isim syarth yang mabni, menempati posisi rafa' sebagai mubtada'; ia menjazmkan fi'il syarth dan jawabnya"
          : "Isim istifham yang mabni, menempati posisi rafa' sebagai mubtada'",
      );
      return;
    }
    const next = words[i + 1];
    const name = conditional ? "Isim syarth" : "Isim istifham";
    // "كَيْفَ" asks how: a hal, or the khabar of kana right after it.
    if (lemma === "kayof") {
      if (next?.wordClass === "fiil" && (next.stem.sp === "kaAn" || kanaLikeLemmas.has(plainLemma(next.stem.lemma)))) {
        setNoun(w, "khabar_kana", "manshub", `Isim istifham yang mabni, menempati posisi nashab sebagai khabar ${next.text} yang didahulukan`, i + 1);
      } else if (next?.wordClass === "fiil") {
        setNoun(w, "hal", "manshub", `Isim istifham yang mabni, menempati posisi nashab sebagai hal bagi ${next.text}`, i + 1);
      } else {
        setNoun(w, "khabar", "marfu", "Isim istifham yang mabni, menempati posisi rafa' sebagai khabar yang didahulukan");
      }
      return;
    }
    // "مَاذَا يُنفِقُونَ", "وَمَا تَفْعَلُوا۟": the object of a verb that has none of its own.
    const objectOfNext =
      next?.wordClass === "fiil" &&
      next.stem.voice !== "passive" &&
      next.stem.sp !== "kaAn" &&
      !hasObjectSuffix(next) &&
      (lemma === "maA*aA" || lemma === "kam" || (lemma === "maA" && conditional));
    if (objectOfNext) {
      setNoun(w, "maful_bih", "manshub", `${name} yang mabni, menempati posisi nashab sebagai maf'ul bih ${next.text}`, i + 1);
      return;
    }
    if (lemma === "maA" || lemma === "maA*aA" || lemma === "kam" || lemma === "man") {
      const nominalNext = next?.wordClass === "ism" && (next.stem.case === "nominative" || next.stem.pos === "pronoun") && !next.prefixes.has("preposition");
      if (nominalNext && lemma !== "man") {
        setNoun(w, "khabar", "marfu", `${name} yang mabni, menempati posisi rafa' sebagai khabar yang didahulukan`);
        return;
      }
      ayah.clause.mubtada = { index: i, khabarDone: next?.wordClass !== "ism", demonstrative: false };
      setNoun(w, "mubtada", "marfu", `${name} yang mabni, menempati posisi rafa' sebagai mubtada'`);
      return;
    }
    setNoun(
      w,
      "isim_mabni",
      undefined,
      conditional
        ? "Isim syarth yang mabni dan menjazmkan fi'il syarth serta jawabnya; posisinya mengikuti jumlah sesudahnya"
        : "Isim istifham yang mabni; posisinya mengikuti jumlah sesudahnya",
    );
    return;
  }
  if (nasikh && nasikh.work !== "laysa" && nasikh.ismOpen && nasikh.index === i - 1) {
    nasikh.ismOpen = false;
    nasikh.ism = i;
    setNoun(w, "ism_inna", "manshub", `Isim ${surface(ayah, nasikh.index)} yang mabni, menempati posisi nashab`, nasikh.index);
    return;
  }
  if (ayah.clause.exception !== undefined && ayah.clause.exception === i - 1 && !personal) {
    setNoun(w, "mustatsna", "manshub", `Isim mabni yang menempati posisi nashab sebagai mustatsna sesudah ${surface(ayah, ayah.clause.exception)}`, ayah.clause.exception);
    return;
  }
  if (nasikh?.work === "laysa" && nasikh.ismOpen && nasikh.index === i - 1) {
    nasikh.ismOpen = false;
    setNoun(w, "ism_kana", "marfu", `Isim ${surface(ayah, nasikh.index)} yang mabni, menempati posisi rafa'`, nasikh.index);
    return;
  }
  // "وُعِدْنَا نَحْنُ", "ٱسْكُنْ أَنتَ": a pronoun right after a verb whose subject is that person repeats it.
  const nextWord = words[i + 1];
  const predicateNext = nextWord?.wordClass === "ism" && nextWord.stem.case === "nominative" && !nextWord.prefixes.has("coordinating") && !nextWord.prefixes.has("preposition");
  if (
    personal &&
    prev &&
    facts.prefixes.size === 0 &&
    !predicateNext &&
    prev.facts.wordClass === "fiil" &&
    stem.ps === (prev.facts.stem.ps ?? "3") &&
    (stem.nu ?? "s") === (prev.facts.stem.nu ?? "s") &&
    (stem.ps !== "3" || subjectIsAttached(prev.facts))
  ) {
    w.follows = "taukid";
    setNoun(w, "taukid", "marfu", `Taukid lafzhi bagi dhamir fa'il pada ${prev.facts.text}; dhamir mabni yang menempati posisi rafa'`, i - 1);
    return;
  }
  // "إِلَّا هُوَ رَابِعُهُمْ": a pronoun with its own khabar after إِلَّا opens a sentence; after لَآ إِلَٰهَ it is the badal.
  const laIlaha = words.slice(0, i).some((f) => particleFunction(f).work === "la_jinsi");
  if (personal && prev && !laIlaha && ["istitsna", "hashr"].includes(particleFunction(prev.facts).work) && predicateNext && !nextWord!.prefixes.has("article")) {
    startClause(ayah, { mubtada: { index: i, khabarDone: false, demonstrative: false }, command: ayah.clause.command });
    setNoun(w, "mubtada", "marfu", "Dhamir rafa' munfashil yang mabni, menempati posisi rafa' sebagai mubtada'");
    return;
  }
  if (personal && prev && ["istitsna", "hashr"].includes(particleFunction(prev.facts).work)) {
    w.follows = "badal";
    setNoun(w, "badal", "marfu", `Badal dari kalimat negatif sebelum ${prev.facts.text}; dhamir mabni yang menempati posisi rafa'`, i - 1);
    return;
  }
  if (verb?.kana && verb.subjectOpen && verb.index === i - 1) {
    verb.subjectOpen = false;
    setNoun(w, "ism_kana", "marfu", `Isim ${surface(ayah, verb.index)} yang mabni, menempati posisi rafa'`, verb.index);
    return;
  }
  if (personal) {
    if (nasikh && !nasikh.ismOpen && nasikh.khabarOpen && !verb) {
      startClause(ayah, { nasikh, mubtada: { index: i, khabarDone: false, demonstrative: false } });
    } else {
      startClause(ayah, { mubtada: { index: i, khabarDone: false, demonstrative: false } });
    }
    setNoun(w, "mubtada", "marfu", "Dhamir rafa' munfashil yang mabni, menempati posisi rafa' sebagai mubtada'");
    return;
  }
  const coordinating = facts.prefixes.get("coordinating")?.text;
  const joined = coordinating !== undefined || (ayah.clause.coordinator !== undefined && ayah.clause.coordinator === i - 1);
  if (joined && w.morphology !== "mabni_isyarah") {
    follow(w, "athaf", indeclinableConjunctHead(ayah, i), coordinating ?? surface(ayah, i - 1));
    return;
  }
  // "هُوَ ٱلَّذِى", "ذَٰلِكَ ٱلَّذِى": the relative is the khabar of the pronoun before it.
  const mubtada = ayah.clause.mubtada;
  if (relative && stem.pos === "pronoun" && mubtada && !mubtada.khabarDone && mubtada.index === i - 1 && prev?.facts.stem.pos === "pronoun") {
    mubtada.khabarDone = true;
    setNoun(w, "khabar", "marfu", `Isim maushul yang mabni, menempati posisi rafa' sebagai khabar bagi ${surface(ayah, i - 1)}`, i - 1);
    return;
  }
  // "ٱلَّذِى" and its forms right after a definite noun describe it, where they agree with it; past a complement
  // that does not agree they describe the first of the construct (عَذَابَ ٱلنَّارِ ٱلَّذِى).
  // One with its own فَ opens a sentence, and an adverb is described by nothing (يَحْكُمُ بَيْنَهُمْ فَٱلَّذِينَ ءَامَنُوا۟).
  const ownSentence = facts.prefixes.has("resumption") || facts.prefixes.has("result") || prev?.role === "zharaf";
  if (relative && lemma === "{l~a*iY" && prev && prev.facts.wordClass === "ism" && prev.facts.stem.pos !== "pronoun" && stem.pos === "pronoun" && !ownSentence) {
    // A relative clause whose verb is built on the first's root tells of the first (وَعْدَ ٱلصِّدْقِ ٱلَّذِى كَانُوا۟ يُوعَدُونَ).
    const annexedTo = prev.role === "mudhaf_ilaih" && prev.link === i - 2 && relativeAgrees(facts, words[i - 2]);
    const clauseOfFirst = annexedTo && words.slice(i + 1, i + 4).some((f) => f.wordClass === "fiil" && f.stem.root !== undefined && f.stem.root === words[i - 2].stem.root);
    // A feminine relative after a name the corpus gives no gender tells of a feminine first (جَنَّٰتِ عَدْنٍ ٱلَّتِى).
    const feminineFirst = annexedTo && facts.stem.gn === "f" && prev.facts.stem.posx === "proper" && prev.facts.stem.gn === undefined && words[i - 2].stem.gn === "f";
    const head = relativeAgrees(facts, prev.facts) && !clauseOfFirst && !feminineFirst ? i - 1 : annexedTo ? i - 2 : undefined;
    const position = head === undefined ? undefined : positionState(out[head]);
    if (head !== undefined && position !== undefined && position !== "mabni" && (isDefinite(words[head]) || definiteAt(ayah, head))) {
      follow(w, "naat", { word: out[head], index: head });
      return;
    }
  }
  if (i === 0 && relative && carry.lastNoun && !carry.endedWithVerb) {
    const last = carry.lastNoun.word;
    if (carry.lastNoun.definite && positionState(last) !== undefined) {
      follow(w, "naat", { word: last });
      return;
    }
  }
  if (verb && !verb.silah && i - verb.index <= 3) {
    // After a verb whose subject is still missing, "ٱلَّذِى" names the doer; so does "مَن"/"مَا"
    // when a pronoun object is already on the verb ("لَا يَضُرُّكُم مَّن ضَلَّ").
    const doer = relative && (lemma === "{l~a*iY" || hasObjectSuffix(words[verb.index]) || verb.objects > 0 || verb.intransitive || verb.praiseBlame);
    // After a verb that takes no object, a relative close by is its subject even where the subject seemed shared.
    if ((verb.subjectOpen || (verb.intransitive && relative && i - verb.index <= 3 && !out.some((o) => o.link === verb.index && o.role === "fail"))) && doer) {
      verb.subjectOpen = false;
      setNoun(
        w,
        verb.passive ? "naib_fail" : "fail",
        "marfu",
        `Isim maushul yang mabni, menempati posisi rafa' sebagai ${verb.passive ? "na'ibul fa'il" : "fa'il"} fi'il ${surface(ayah, verb.index)}`,
        verb.index,
      );
      return;
    }
    const objectHere = w.morphology !== "mabni_isyarah" || i - verb.index === 1;
    if ((!verb.subjectOpen || relative) && objectHere && !verb.kana && !verb.saying) {
      verb.objectOpen = false;
      verb.objects += 1;
      setNoun(w, "maful_bih", "manshub", `Isim mabni yang menempati posisi nashab sebagai maf'ul bih fi'il ${surface(ayah, verb.index)}`, verb.index);
      return;
    }
  }
  if (relative && stem.pos === "pronoun" && followsJarMajrur(ayah, i) && !nasikh?.ismOpen) {
    startClause(ayah, { mubtada: { index: i, khabarDone: true, demonstrative: false }, command: ayah.clause.command });
    setNoun(w, "mubtada", "marfu", `Isim maushul yang mabni, menempati posisi rafa' sebagai mubtada' yang diakhirkan; khabarnya jar-majrur ${surface(ayah, i - 1)}`);
    return;
  }
  const demonstrativeOpens = w.morphology === "mabni_isyarah" && !(verb && !verb.silah && i - verb.index === 1);
  if (clauseStart || demonstrativeOpens || (verb && verb.saying && !verb.subjectOpen)) {
    startClause(ayah, { mubtada: { index: i, khabarDone: false, demonstrative: w.morphology === "mabni_isyarah" }, command: ayah.clause.command });
    setNoun(w, "mubtada", "marfu", "Isim mabni yang menempati posisi rafa' sebagai mubtada'");
    return;
  }
  if (predicateFollows(ayah, i)) {
    startClause(ayah, { mubtada: { index: i, khabarDone: false, demonstrative: w.morphology === "mabni_isyarah" }, command: ayah.clause.command });
    setNoun(w, "mubtada", "marfu", "Isim mabni yang menempati posisi rafa' sebagai mubtada'");
    return;
  }
  if (verb && !verb.kana && !verb.saying && verb.objectOpen && !verb.passive) {
    verb.objectOpen = false;
    verb.objects += 1;
    setNoun(w, "maful_bih", "manshub", `Isim mabni yang menempati posisi nashab sebagai maf'ul bih fi'il ${surface(ayah, verb.index)}`, verb.index);
    return;
  }
  setNoun(
    w,
    "isim_mabni",
    undefined,
    relative
      ? "Isim maushul yang mabni; posisinya ditentukan oleh kedudukannya dalam kalimat"
      : "Isim mabni; posisinya ditentukan oleh kedudukannya dalam kalimat",
  );
}
