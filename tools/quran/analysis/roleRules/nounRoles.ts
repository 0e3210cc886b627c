// The place a noun stands in: the one called, after a preposition or in a construct, a number and
// what it counts, an adverb, a follower; else the rules of its case.
import {
  collectiveLemmas,
  compoundTenLemmas,
  numberRoots,
  timeAdverbLemmas,
  timeNounLemmas,
  timeObjectVerbRoots,
  twoObjectVerbs,
  zharafLemmas,
} from "../lexicalSets";
import { plainLemma, withoutTrailingMarks } from "../transliteration";
import { wordWazan } from "../wazan";
import type { WordFacts } from "../wordFacts";
import {
  canBeMudhaf,
  caseOf,
  coordinatingBefore,
  fiveNounCase,
  hasObjectSuffix,
  hasTanwin,
  isAdjectival,
  isDefinite,
  isDescribing,
  isElative,
  isIndefinite,
  isVerbOfSaying,
} from "../wordTraits";
import { analyseAccusative, objectVerbAfter } from "./accusativeRoles";
import { positionState, type AnalysedWord } from "./analysedWord";
import { startClause, surface, setNoun, type AyahState } from "./ayahState";
import { caseFromPlace, dualCaseFromEnding } from "./caseFromPlace";
import { conjunctHead, indeclinableConjunctHead, nearestInState, follow, describedAcrossJar } from "./followers";
import { analyseIndeclinableNoun } from "./indeclinableRoles";
import { analyseNominative, khabarIsClause, opensNominalSentence, predicateFollows } from "./nominativeRoles";
import { indefiniteAt, definiteAt, mudhafFollows } from "./wordPlace";

/** A noun: its state from its ending or its place, its role and the word it depends on. */
export function analyseNoun(ayah: AyahState, i: number, w: AnalysedWord, prev: AnalysedWord | undefined): void {
  const { words, categories, carry, out } = ayah;
  const facts = words[i];
  const stem = facts.stem;
  const category = categories[i];
  const lemma = plainLemma(stem.lemma);
  const nounCase = category.declinable
    ? facts.caseFromPlace
      ? caseFromPlace(ayah, i, facts.caseFromPlace)
      : (fiveNounCase(facts, category) ?? caseOf(facts) ?? dualCaseFromEnding(ayah, i))
    : undefined;
  w.state = nounCase ?? "mabni";

  const preposition = facts.prefixes.get("preposition");
  const vocative = facts.prefixes.get("vocative");
  const coordinating = facts.prefixes.get("coordinating");
  const coordinator = ayah.clause.coordinator;
  const prevIsNoun = prev !== undefined && prev.facts.wordClass === "ism";

  // Calling: "يَا" joined to the word, "أَيُّهَا" with or without it, "رَبَّنَا" opening a prayer.
  // "رَبَّنَا"/"رَبِّ" opening a prayer, at the start or right after "قَالَ", calls on the Lord.
  const prayerOpens = i === 0 || (prev !== undefined && prev.facts.wordClass === "fiil" && isVerbOfSaying(prev.facts));
  const prayer =
    lemma === "rab~" && prayerOpens && facts.pronounSuffixes.some((s) => s.ps === "1") && !preposition && !coordinatingBefore(facts);
  // "ٱللَّهُمَّ": the mim at the end stands in for the particle of calling.
  const callingMim = facts.segments.some((s) => s.component === "suffix" && s.posx === "vocative");
  if (callingMim) {
    w.state = "mabni";
    setNoun(w, "munada", "manshub", "Munada yang mabni 'alad dhamm; mim di akhirnya menggantikan harf nida' يَا");
    return;
  }
  if (vocative || lemma === ">ay~uhaA" || prayer) {
    // A called noun in a construct, its suffix included, is manshub whatever the corpus says. أَيُّ is
    // never one: what follows it describes it, and it is built on the dhammah.
    const mudhaf = facts.pronounSuffixes.length > 0 || mudhafFollows(ayah, i);
    if (lemma !== ">ay~uhaA" && (nounCase === "manshub" || (nounCase !== undefined && (prayer || mudhaf)))) {
      w.state = "manshub";
    } else {
      w.state = "mabni";
    }
    setNoun(w, "munada", "manshub", vocative ? `Dinashabkan oleh harf nida' ${vocative.text}` : "Munada dengan harf nida' yang dibuang (يَا)");
    if (w.state === "mabni") {
      w.relation = vocative
        ? `Munada yang mabni 'alad dhamm, menempati posisi nashab karena harf nida' ${vocative.text}${lemma === ">ay~uhaA" ? "; هَا untuk tanbih" : ""}`
        : "Munada yang mabni 'alad dhamm dengan harf nida' yang dibuang";
    }
    if (!vocative) {
      w.hidden = true;
      w.badges.push("taqdir_hadzf");
    }
    return;
  }

  if (preposition && stem.pos !== "adverb") {
    if (preposition.text.startsWith("وَ") || preposition.text.startsWith("تَ")) {
      w.hidden = true;
      w.badges.push("taqdir_hadzf");
      setNoun(w, "ism_majrur", "majrur", `Dijarkan oleh harf jar qasam ${preposition.text}; fi'il sumpahnya (أُقْسِمُ) dibuang`);
    } else {
      setNoun(w, "ism_majrur", "majrur", `Dijarkan oleh harf jar ${preposition.text}`);
      const laysa = ayah.clause.nasikh?.work === "laysa" || plainLemma(ayah.clause.verb?.index !== undefined ? words[ayah.clause.verb.index].stem.lemma : "") === "l~ayosa";
      if (laysa && preposition.text.startsWith("بِ")) {
        w.relation = `Dijarkan oleh ba' zaidah ${preposition.text}; jar-majrur ini menempati posisi khabar yang manshub`;
      }
      if (i === 0 && lemma === "{som") {
        w.hidden = true;
        w.badges.push("taqdir_hadzf");
        w.relation += "; jar-majrur ini bertaut dengan fi'il yang dibuang (أَبْتَدِئُ)";
      }
    }
    return;
  }
  if (ayah.clause.jar !== undefined && ayah.clause.jar === i - 1 && (nounCase === "majrur" || !nounCase)) {
    setNoun(w, "ism_majrur", "majrur", `Dijarkan oleh harf jar ${surface(ayah, i - 1)}`, i - 1);
    return;
  }
  // A diptote lacks its tanwin annexed or not: أُو۟لَٰٓئِكَ after one opens its own sentence (أَوْلِيَآءُ أُو۟لَٰٓئِكَ فِى ضَلَٰلٍ، أَضَلُّ أُو۟لَٰٓئِكَ هُمُ),
  // where after any other it is annexed to (كُلُّ أُو۟لَٰٓئِكَ).
  const afterDiptote = lemma === ">uwla`^}ik" && (prev?.morphology === "mamnu_minash_sharf" || (prev !== undefined && wordWazan({ stem: prev.facts.stem }) === "أَفْعَل"));
  if (prev && canBeMudhaf(prev) && (nounCase === "majrur" || (!nounCase && stem.pos !== "adverb" && !afterDiptote))) {
    if (prev.morphology === "mamnu_minash_sharf") demoteDiptote(prev);
    setNoun(w, "mudhaf_ilaih", "majrur", `Mudhaf ilaih: dijarkan karena disandarkan kepada ${prev.facts.text}`, i - 1);
    return;
  }

  // Eleven to nineteen: both parts are fixed on fathah and stand together in one position.
  if (compoundTenLemmas.has(lemma) && prev && numberRoots.has(prev.facts.stem.root ?? "") && !hasTanwin(facts)) {
    const position = positionState(prev);
    if (prev.morphology !== "mutsanna" && prev.state !== "mabni") {
      prev.state = "mabni";
      prev.mahal = position;
      prev.relation = `Bilangan murakkab ${prev.facts.text} ${facts.text} yang mabni 'alal fath; ${prev.relation.charAt(0).toLowerCase()}${prev.relation.slice(1)}`;
    }
    w.state = "mabni";
    setNoun(w, prev.role, undefined, `Bagian kedua bilangan murakkab ${prev.facts.text} ${facts.text}, mabni 'alal fath dan tidak memiliki posisi i'rab sendiri`, i - 1);
    return;
  }
  // The noun that a compound number or a ten counts.
  const countedByNumber =
    prev !== undefined &&
    (compoundTenLemmas.has(plainLemma(prev.facts.stem.lemma)) || (prev.facts.stem.nu === "p" && /^(E\$r|vlv|rbE|xms|st~|sbE|vmn|tsE)$/.test(prev.facts.stem.root ?? "")));
  if (countedByNumber && nounCase === "manshub" && isIndefinite(facts) && stem.nu !== "p") {
    setNoun(w, "tamyiz", "manshub", `Tamyiz yang manshub, menjelaskan bilangan ${prev!.facts.text}`, i - 1);
    return;
  }

  // "إِيَّا" with its suffix is always an object, whatever joins it to what went before.
  if (stem.pos === "pronoun" && /^<iy~aA/.test(lemma)) {
    setNoun(w, "maful_bih", "manshub", "Dhamir nashab munfashil yang mabni, menempati posisi nashab sebagai maf'ul bih");
    return;
  }

  // "بَعْدَ أَمْوَالِ..." aside, after أَمَّا a noun opens the sentence whose mubtada' it is (وَأَمَّا مَا يَنفَعُ ٱلنَّاسَ).
  if (prev !== undefined && plainLemma(prev.facts.stem.lemma) === ">am~aA" && (nounCase === "marfu" || !nounCase) && stem.pos !== "adverb") {
    startClause(ayah, { mubtada: { index: i, khabarDone: false, demonstrative: false }, command: ayah.clause.command });
    setNoun(w, "mubtada", "marfu", nounCase ? "Mubtada' sesudah أَمَّا" : "Isim mabni yang menempati posisi rafa' sebagai mubtada' sesudah أَمَّا");
    return;
  }
  // An accusative or كَمْ before a verb that has no object yet is that verb's object, put first (أَفَغَيْرَ ٱللَّهِ تَتَّقُونَ، وَكَمْ أَهْلَكْنَا).
  const frontedVerb = ayah.clause.nasikh?.ismOpen ? undefined : objectVerbAfter(ayah, i);
  const timeAdverb = nounCase === "manshub" && isTimeAdverb(ayah, i, frontedVerb);
  const joinable = coordinating !== undefined && nounCase !== undefined && conjunctHead(ayah, i, nounCase) !== undefined;
  if (frontedVerb !== undefined && !joinable && !timeAdverb && (nounCase === "manshub" || lemma === "kam" || (lemma === ">aY~" && nounCase !== "majrur"))) {
    ayah.clause.frontedObjectOf = frontedVerb;
    setNoun(
      w,
      "maful_bih",
      "manshub",
      w.state === "mabni" ? `Isim mabni yang menempati posisi nashab sebagai maf'ul bih ${surface(ayah, frontedVerb)} yang didahulukan` : `Maf'ul bih ${surface(ayah, frontedVerb)} yang didahulukan`,
      frontedVerb,
    );
    return;
  }
  // وَلُوطًا ءَاتَيْنَٰهُ، وَأَيُّوبَ إِذْ نَادَىٰ: a name opening an ayah with وَ in the accusative is the object of a verb left unsaid.
  if (i === 0 && coordinating && nounCase === "manshub" && (words[i + 1]?.stem.lemma === "<i*" || (words[i + 1]?.wordClass === "fiil" && hasObjectSuffix(words[i + 1])))) {
    w.hidden = true;
    w.badges.push("taqdir_hadzf");
    setNoun(
      w,
      "maful_bih",
      "manshub",
      words[i + 1].stem.lemma === "<i*"
        ? "Maf'ul bih bagi fi'il yang dibuang (diperkirakan اُذْكُرْ)"
        : `Maf'ul bih bagi fi'il yang dibuang, yang ditafsirkan oleh ${surface(ayah, i + 1)}`,
    );
    return;
  }

  // Adverbs of time and place; one joined by "وَ" to an adverb before it follows that adverb.
  // A noun of time in the accusative (غُدُوًّا، أَبَدًا) stands as one.
  if (stem.pos === "adverb" || zharafLemmas.has(lemma) || (timeAdverbLemmas.has(lemma) && nounCase === "manshub" && hasTanwin(facts)) || timeAdverb) {
    if (nounCase === "manshub" || !nounCase) {
      let earlier = coordinating ? out.slice(0, i).map((o, k) => ({ o, k })).reverse().find(({ o }) => o.role === "zharaf") : undefined;
      // A time noun joins an adverb only where that adverb is the last accusative before it (لَيَالِىَ وَأَيَّامًا).
      if (timeAdverb && earlier !== undefined && out.slice(earlier.k + 1, i).some((o) => o.facts.wordClass === "ism" && positionState(o) === "manshub")) earlier = undefined;
      if (earlier) {
        follow(w, "athaf", { word: earlier.o, index: earlier.k }, coordinating!.text);
        if (!nounCase && ["<i*aA", "lam~aA", "kul~amaA", "<i*"].includes(lemma)) startClause(ayah);
        return;
      }
      // A time noun is the verb's before it in its sentence; not past a conjunction or a verb of saying, where
      // what follows may be a sentence of its own (ثُمَّ يَوْمَ ٱلْقِيَٰمَةِ يَكْفُرُ، قُلْ يَوْمَ ٱلْفَتْحِ لَا يَنفَعُ).
      // ٱلْيَوْمَ right before a verb is that verb's (ٱلْيَوْمَ تُجْزَوْنَ); after أَلَا a new sentence begins.
      const clauseVerb = ayah.clause.verb;
      const afterConjunction = coordinating !== undefined || prev?.facts.stem.pos === "conjunction" || prev?.facts.stem.posx === "inceptive";
      const ownVerbAfter = timeAdverb && facts.prefixes.has("article") && words[i + 1]?.wordClass === "fiil" ? i + 1 : undefined;
      const verb = ownVerbAfter ?? (timeAdverb && clauseVerb !== undefined && !clauseVerb.kana && !clauseVerb.saying && !afterConjunction ? clauseVerb.index : undefined);
      // Else the verb it hangs on comes after it, past any sentence annexed to it, or is left unsaid: settled
      // once the ayah is read.
      if (timeAdverb && verb === undefined && lemma === "yawom") {
        setNoun(w, "isim_manshub", "manshub", "Isim manshub; 'amil nashab-nya dipahami dari susunan kalimat");
        return;
      }
      setNoun(w, "zharaf", "manshub", verb !== undefined ? `Zharaf (keterangan waktu) yang manshub sebagai maf'ul fih bagi ${surface(ayah, verb)}` : "Zharaf (keterangan waktu/tempat) yang manshub sebagai maf'ul fih", verb);
      if (!nounCase && ["<i*aA", "lam~aA", "kul~amaA", "<i*"].includes(lemma)) startClause(ayah);
      return;
    }
  }

  // Followers joined by a conjunction.
  const joinedBy = coordinating?.text ?? (coordinator !== undefined && coordinator === i - 1 ? surface(ayah, coordinator) : undefined);
  // "وَ" before a demonstrative or a personal pronoun joins a new sentence, not a word.
  const startsSentence = (stem.pos === "pronoun" && stem.posx !== "relative") || (stem.pos === "particle" && (stem.posx === "interrogative" || stem.posx === "conditional"));
  const newSentence = nounCase === "marfu" && coordinating !== undefined && opensNominalSentence(ayah, i);
  if (newSentence) {
    if (ayah.clause.mubtada) ayah.clause.mubtada.khabarDone = true;
    startClause(ayah, { mubtada: { index: i, khabarDone: khabarIsClause(ayah, i), demonstrative: false }, command: ayah.clause.command });
    setNoun(w, "mubtada", "marfu", "Mubtada' yang dirafa'kan oleh ibtida' (tanpa 'amil lafzhi)");
    return;
  }
  // "وَمَن تَزَكَّىٰ فَإِنَّمَا يَتَزَكَّىٰ": مَنْ or مَا after وَ, with its verb and an answer with فَ, sets a condition.
  const conditionalAfterWa =
    coordinating !== undefined &&
    lemma === "man" &&
    words[i + 1]?.wordClass === "fiil" &&
    words[i + 1].stem.voice !== "passive" &&
    (words[i + 1].stem.tense === "perfect" || words[i + 1].stem.mood === "jussive") &&
    words.slice(i + 2, i + 10).some((f) => f.prefixes.has("result") || f.prefixes.has("resumption"));
  if (conditionalAfterWa) {
    if (ayah.clause.mubtada) ayah.clause.mubtada.khabarDone = true;
    startClause(ayah, { mubtada: { index: i, khabarDone: true, demonstrative: false }, syarth: { index: i, verbs: 0 }, command: ayah.clause.command });
    setNoun(w, "mubtada", "marfu", "Isim syarth yang mabni, menempati posisi rafa' sebagai mubtada'; jawabnya diawali فَ");
    return;
  }
  // يَوْمَ annexed to the clause right after it, with its own وَ, is a zharaf, not a conjunct (وَيَوْمَ تَقُومُ ٱلسَّاعَةُ).
  if (coordinating !== undefined && nounCase === "manshub" && lemma === "yawom" && !hasTanwin(facts) && !isDefinite(facts) && words[i + 1]?.wordClass === "fiil") {
    setNoun(w, "zharaf", "manshub", "Zharaf (keterangan waktu/tempat) yang manshub sebagai maf'ul fih");
    return;
  }
  if (joinedBy !== undefined && !startsSentence && nounCase !== "majrur" && coordinating !== undefined && objectPronounBefore(ayah, i)) {
    // Right after a verb's object pronoun it is joined to that pronoun, in nashab (وَٱجْنُبْنِى وَبَنِىَّ، فَأَنجَيْنَٰهُ وَأَهْلَهُۥٓ).
    if (nounCase !== undefined && nounCase !== "manshub") {
      w.restated = { stored: nounCase, reason: `ma'thuf pada dhamir maf'ul bih dalam ${surface(ayah, i - 1)}` };
      w.state = "manshub";
    }
    w.follows = "athaf";
    setNoun(w, "mathuf", "manshub", `Ma'thuf pada dhamir maf'ul bih dalam ${surface(ayah, i - 1)} melalui huruf 'athaf ${joinedBy}, maka manshub`, i - 1);
    return;
  }
  if (joinedBy !== undefined && !startsSentence) {
    // A word joined by a conjunction follows what it is joined to, even when that cannot be found.
    let matbu = nounCase ? conjunctHead(ayah, i, nounCase) : indeclinableConjunctHead(ayah, i);
    // An ending that hides the case, where nothing before stands in the corpus's state, follows the nearest
    // conjunct (يَٰٓأَيُّهَا ٱلنَّاسُ إِنَّا خَلَقْنَٰكُم مِّن ذَكَرٍ وَأُنثَىٰ).
    const strict = nounCase ? conjunctHead(ayah, i, nounCase, true) : undefined;
    if (nounCase && strict === undefined && /([aF]Y|Y`)$/.test(withoutTrailingMarks(stem.ascii))) {
      const nearest = conjunctHead(ayah, i, undefined, true);
      const position = nearest ? positionState(nearest.word) : undefined;
      if (nearest?.index !== undefined && (position === "marfu" || position === "manshub" || position === "majrur") && position !== nounCase) {
        w.restated = { stored: nounCase, reason: `ma'thuf pada ${nearest.word.facts.text}; akhir katanya tidak menampakkan harakat` };
        w.state = position;
        matbu = nearest;
      }
    }
    follow(w, "athaf", matbu, joinedBy);
    return;
  }

  // After "أَيُّهَا" the noun describes the one called, in the nominative of its wording.
  if (prev && plainLemma(prev.facts.stem.lemma) === ">ay~uhaA" && (nounCase === "marfu" || !nounCase)) {
    w.follows = "badal";
    setNoun(w, "badal", "marfu", `Badal bagi ${prev.facts.text}, marfu' mengikuti lafaznya`, i - 1);
    return;
  }

  // Attributes and substitutes right after their noun.
  // Across an ayah's end only an attribute, or a noun with no governor of its own in the new ayah, follows.
  const carriedMatbu = i === 0 && (nounCase !== "marfu" || isAdjectival(facts)) ? carry.lastNoun?.word : undefined;
  // A word that opens a sentence of its own with "وَ" or "فَ" of resumption follows nothing before it.
  const opensClause = facts.prefixes.has("resumption") || facts.prefixes.has("result") || facts.prefixes.has("circumstantial");
  const matbuAdjacent = opensClause ? undefined : prevIsNoun ? prev : carriedMatbu;
  // A word with a possessive pronoun is no describing word (مُنتَهَىٰهَآ، مُبْتَلِيكُم).
  // وَاحِد describes what it counts (إِلَٰهٌ وَٰحِدٌ، أَبَشَرًا مِّنَّا وَٰحِدًا).
  const describing = isAdjectival(facts) || (facts.pronounSuffixes.length === 0 && (isDescribing(facts, wordWazan({ stem })) || lemma === "wa`Hid"));
  // مِثْل and غَيْر stay indefinite though annexed: after an indefinite noun of their case they describe it (زَبَدٌ مِّثْلُهُۥ).
  if (matbuAdjacent && prevIsNoun && nounCase && ["mivol", "gayor"].includes(lemma) && !coordinating && positionState(matbuAdjacent) === nounCase && indefiniteAt(ayah, i - 1) && matbuAdjacent.facts.stem.pos !== "pronoun") {
    follow(w, "naat", { word: matbuAdjacent, index: i - 1 });
    return;
  }
  // A describing word whose ending hides its case takes its noun's (عَادًا ٱلْأُولَىٰ).
  const hiddenEnding = w.morphology === "isim_maqshur" || w.morphology === "isim_manqush" || /(Y|Y`)$/.test(withoutTrailingMarks(stem.ascii));
  // A khabar whose ending hides its case, right after its mubtada' (وَٱللَّهُ مُبْدِيهِ), is marfu'.
  const waiting = ayah.clause.mubtada;
  if (hiddenEnding && nounCase && nounCase !== "marfu" && waiting && !waiting.khabarDone && waiting.index === i - 1 && !coordinating && !preposition) {
    w.restated = { stored: nounCase, reason: `khabar bagi ${surface(ayah, i - 1)}; akhir katanya tidak menampakkan harakat` };
    w.state = "marfu";
    waiting.khabarDone = true;
    setNoun(w, "khabar", "marfu", `Khabar yang dirafa'kan oleh mubtada' ${surface(ayah, i - 1)}`, i - 1);
    return;
  }
  const argumentBefore = ["fail", "naib_fail"].includes(matbuAdjacent?.role ?? "") && ayah.clause.verb?.objectOpen === true;
  if (matbuAdjacent && prevIsNoun && nounCase && hiddenEnding && describing && !coordinating && !argumentBefore && !ayah.clause.nasikh?.ismOpen && facts.prefixes.has("article") && isDefinite(matbuAdjacent.facts) && matbuAdjacent.role !== "mudhaf_ilaih") {
    const position = positionState(matbuAdjacent);
    if (position !== nounCase && (position === "marfu" || position === "manshub" || position === "majrur") && matbuAdjacent.facts.stem.pos !== "pronoun") {
      w.restated = { stored: nounCase, reason: `na'at bagi ${matbuAdjacent.facts.text}; akhir katanya tidak menampakkan harakat` };
      w.state = position;
      follow(w, "naat", { word: matbuAdjacent, index: i - 1 });
      return;
    }
  }
  // A second describing word after a hal is a second hal (رُكَّعًا سُجَّدًا).
  if (matbuAdjacent && prevIsNoun && nounCase === "manshub" && matbuAdjacent.role === "hal" && isAdjectival(matbuAdjacent.facts) && describing && indefiniteAt(ayah, i) && !coordinating) {
    setNoun(w, "hal", "manshub", `Hal kedua yang manshub${matbuAdjacent.link !== undefined ? `, dalam kalimat ${surface(ayah, matbuAdjacent.link)}` : ""}`, matbuAdjacent.link);
    return;
  }
  if (matbuAdjacent && nounCase && positionState(matbuAdjacent) === nounCase && (matbuAdjacent.role !== "munada" || nounCase === "manshub")) {
    const prevFacts = matbuAdjacent.facts;
    const prevDefinite = i === 0 ? carry.lastNoun!.definite : isDefinite(prevFacts);
    const agree = definiteAt(ayah, i) === prevDefinite;
    // A na'at agrees in number too, save the singular feminine after a broken plural.
    const nu = (f: WordFacts) => f.stem.nu ?? "s";
    const numberAgrees =
      nu(facts) === nu(prevFacts) ||
      collectiveLemmas.has(plainLemma(prevFacts.stem.lemma)) ||
      (nu(prevFacts) === "p" && nu(facts) === "s" && facts.stem.gn === "f") ||
      (matbuAdjacent.morphology === "jamak_taksir" && nu(facts) === "p");
    // "عِيسَى ٱبْنُ مَرْيَمَ": the son's name after a name is its badal, not a new khabar.
    const sonOf = ["{bon", "{bonat"].includes(plainLemma(facts.stem.lemma)) && prevFacts.stem.posx === "proper";
    if (sonOf && !prevIsPersonalPronoun(prevFacts)) {
      follow(w, "badal", { word: matbuAdjacent, index: i > 0 ? i - 1 : undefined });
      return;
    }
    const prevIsPersonal = prevFacts.stem.pos === "pronoun" && prevFacts.stem.posx === "personal";
    const matbu = { word: matbuAdjacent, index: i > 0 ? i - 1 : undefined };
    const mubtada = ayah.clause.mubtada;
    const justAfterMubtada = nounCase === "marfu" && mubtada !== undefined && !mubtada.khabarDone && mubtada.index === i - 1;
    if (!prevIsPersonal && agree) {
      if (justAfterMubtada) {
        // A noun with the article after a demonstrative names what it points at; otherwise it is the khabar.
        if (mubtada.demonstrative && facts.prefixes.has("article") && predicateFollows(ayah, i)) {
          follow(w, "badal", matbu);
          return;
        }
        if (describing && !prevDefinite && numberAgrees) {
          follow(w, "naat", matbu);
          return;
        }
      } else if (describing && numberAgrees) {
        follow(w, "naat", matbu);
        return;
      } else if (!describing && prevDefinite && !(nounCase === "manshub" && matbuAdjacent.role === "maful_bih" && ayah.clause.verb && twoObjectVerbs.has(ayah.clause.verb.kind) && ayah.clause.verb.objects === 1)) {
        // A second definite noun after an object is the verb's second object, not a substitute.
        follow(w, "badal", matbu);
        return;
      }
    }
  }

  // An indefinite describing word after a jar-majrur may still describe the noun before it
  // ("بَلَآءٌ مِّن رَّبِّكُمْ عَظِيمٌ").
  if (nounCase && describing && indefiniteAt(ayah, i) && !opensClause && !coordinating) {
    const before = describedAcrossJar(ayah, i);
    // After a comparative and its مِن, what is not an adjective says in what respect (خَيْرًا مِّنْهَا مُنقَلَبًا).
    const comparedIn = before !== undefined && isElative(words[before]) && stem.pos !== "adjective";
    if (before !== undefined && !comparedIn && positionState(out[before]) === nounCase && (words[before].stem.nu ?? "s") === (facts.stem.nu ?? "s")) {
      follow(w, "naat", { word: out[before], index: before });
      return;
    }
    // Across an indefinite complement: the construct is indefinite and the word describes its first (قَوْمَ سَوْءٍ فَٰسِقِينَ).
    const first = out[i - 2];
    // Not after كُلّ: what agrees with its mudhaf ilaih but stands in كُلّ's case tells a state (وَتَرَىٰ كُلَّ أُمَّةٍ جَاثِيَةً).
    const kull = plainLemma(words[i - 2]?.stem.lemma ?? "") === "kul~";
    if (prev?.role === "mudhaf_ilaih" && prev.link === i - 2 && first !== undefined && !kull && indefiniteAt(ayah, i - 1) && positionState(first) === nounCase) {
      const nu = (f: WordFacts) => f.stem.nu ?? "s";
      if (nu(words[i - 2]) === nu(facts) || collectiveLemmas.has(plainLemma(words[i - 2].stem.lemma))) {
        follow(w, "naat", { word: first, index: i - 2 });
        return;
      }
    }
  }

  // A sound feminine plural in ـَاتِ with nothing to make it majrur is the object its verb still lacks (يُبَيِّنُ ٱللَّهُ لَكُمُ ٱلْءَايَٰتِ).
  const afterMajrurNoun = prev !== undefined && prev.facts.wordClass === "ism" && prev.facts.stem.pos !== "pronoun" && positionState(prev) === "majrur";
  if (nounCase === "majrur" && w.morphology === "jamak_muannats_salim" && !afterMajrurNoun && ayah.clause.verb?.objectOpen && !ayah.clause.verb.kana && !ayah.clause.verb.intransitive && !ayah.clause.verb.passive && i - ayah.clause.verb.index <= 4) {
    w.restated = { stored: "majrur", reason: `maf'ul bih ${surface(ayah, ayah.clause.verb.index)}; kasrah jamak mu'annats salim juga tanda nashab` };
    w.state = "manshub";
    analyseAccusative(ayah, i, w);
    return;
  }
  if (nounCase === "majrur") {
    // After an adverb that is not yet annexed (لَدَى ٱلْحَنَاجِرِ), a majrur noun is its mudhaf ilaih.
    if (prev !== undefined && (prev.morphology === "mabni_zarf" || prev.role === "zharaf") && prev.facts.pronounSuffixes.length === 0 && !hasTanwin(prev.facts) && !prev.facts.prefixes.has("article") && !coordinating) {
      setNoun(w, "mudhaf_ilaih", "majrur", `Mudhaf ilaih: dijarkan karena disandarkan kepada ${prev.facts.text}`, i - 1);
      return;
    }
    // A badal stands in its matbu's own sentence, and a pronoun joined to a preposition takes none.
    let matbu = nearestInState(ayah, "majrur", i);
    // A describing word describes a noun of its own number: a collective, not the name annexed to it (ضَيْفِ إِبْرَٰهِيمَ ٱلْمُكْرَمِينَ).
    if (describing && matbu?.index !== undefined && (facts.stem.nu ?? "s") === "p" && (matbu.word.facts.stem.nu ?? "s") !== "p" && !collectiveLemmas.has(plainLemma(matbu.word.facts.stem.lemma))) {
      const further = nearestInState(ayah, "majrur", matbu.index);
      const name = matbu.word.facts.stem.posx === "proper";
      if (further?.index !== undefined && (name || (further.word.facts.stem.nu ?? "s") === "p" || collectiveLemmas.has(plainLemma(further.word.facts.stem.lemma)))) matbu = further;
    }
    // A verb in a relative clause between (صِرَٰطَ ٱلَّذِينَ أَنْعَمْتَ عَلَيْهِمْ غَيْرِ) does not part them.
    const between = matbu?.index === undefined ? [] : out.slice(matbu.index + 1, i);
    const sentenceBetween = between.some((o, k) => o.facts.wordClass === "fiil" && !(between[k - 1] ?? out[matbu!.index!]).morphology.startsWith("mabni_maushul"));
    if (matbu?.index !== undefined && (sentenceBetween || matbu.word.facts.stem.pos === "pronoun")) matbu = undefined;
    // An indefinite plural in ـَاتٍ after a noun of another number is no badal of it: its kasrah is nashab (فَوْقَ بَعْضٍ دَرَجَٰتٍ).
    if (matbu?.index !== undefined && w.morphology === "jamak_muannats_salim" && /(aA|a`)tK$/.test(withoutTrailingMarks(stem.ascii)) && !isAdjectival(facts) && (matbu.word.facts.stem.nu ?? "s") !== "p") {
      w.restated = { stored: "majrur", reason: `tidak mengikuti ${matbu.word.facts.text}; kasrah jamak mu'annats salim juga tanda nashab` };
      w.state = "manshub";
      analyseAccusative(ayah, i, w);
      return;
    }
    // A describing word that agrees with its matbu' describes it: na'at, not badal (كَلِمَةٍ خَبِيثَةٍ).
    // The corpus files many describing words as nouns (خَبِيثَةٍ، خُضْرٍ): one of the patterns of description,
    // indefinite after an indefinite noun, describes it too; a word after وَلَا is joined, not described.
    const pattern = wordWazan({ stem });
    const describes = describing || ((["فَعِيل", "فَعِيلَة", "فُعْل", "فَاعِل", "فَاعِلَة"].includes(pattern)) && !isDefinite(facts) && hasTanwin(facts));
    const afterLa = words[i - 1]?.wordClass === "harf" && plainLemma(words[i - 1].stem.lemma) === "laA";
    const agrees = matbu !== undefined && describes && !afterLa && isDefinite(facts) === (matbu.index !== undefined ? definiteAt(ayah, matbu.index) : isDefinite(matbu.word.facts));
    // After وَلَا the word is joined by the وَ; the لَا only repeats the denial (غَيْرَ بَاغٍ وَلَا عَادٍ).
    const joinedByLa = afterLa && words[i - 1].prefixes.get("coordinating");
    if (matbu && joinedByLa) follow(w, "athaf", matbu, joinedByLa.text);
    else if (matbu) follow(w, agrees ? "naat" : "badal", matbu);
    else setNoun(w, "ism_majrur", "majrur", "Isim majrur; 'amil jar-nya terletak sebelum ayat ini");
    return;
  }
  if (nounCase === "manshub") {
    analyseAccusative(ayah, i, w);
    return;
  }
  if (nounCase === "marfu") {
    analyseNominative(ayah, i, w);
    return;
  }
  analyseIndeclinableNoun(ayah, i, w, prev);
}

/**
 * يَوْمَ، حِينَ and an indefinite سَاعَةً in the accusative are the time of their verb, save where the
 * verb takes the time itself as its object (وَٱتَّقُوا۟ يَوْمًا), the word fills an inna's isim, an excepted
 * place or joins an object (يَرْجُوا۟ ٱللَّهَ وَٱلْيَوْمَ ٱلْءَاخِرَ), or names the Last Day.
 */
function isTimeAdverb(ayah: AyahState, i: number, frontedVerb: number | undefined): boolean {
  const { words } = ayah;
  const facts = words[i];
  const lemma = plainLemma(facts.stem.lemma);
  if (!timeNounLemmas.has(lemma) && !(lemma === "saAEap" && hasTanwin(facts)) && !(["layol", "nahaAr"].includes(lemma) && !isDefinite(facts))) return false;
  if (ayah.clause.nasikh?.ismOpen || ayah.clause.exception !== undefined || (ayah.clause.verb?.kana && ayah.clause.verb.kanaKhabarOpen)) return false;
  const next = words[i + 1];
  if (next?.stem.root === "Axr" && next.prefixes.has("article")) return false;
  // "يَوْمًا" with its tanwin after a verb still short of its object is that object (وَيَذَرُونَ وَرَآءَهُمْ يَوْمًا ثَقِيلًا).
  const verb = ayah.clause.verb;
  if (hasTanwin(facts) && verb !== undefined && verb.objectOpen && !verb.intransitive && !verb.passive && verb.objects === 0) return false;
  const near = words.slice(Math.max(0, i - 4), i).filter((f) => f.wordClass === "fiil");
  const verbs = frontedVerb !== undefined ? [...near, words[frontedVerb]] : near;
  return !verbs.some((f) => timeObjectVerbRoots.has(f.stem.root ?? ""));
}

function demoteDiptote(w: AnalysedWord): void {
  w.morphology = w.facts.stem.nu === "p" ? "jamak_taksir" : "mufrad";
}

function prevIsPersonalPronoun(f: WordFacts): boolean {
  return f.stem.pos === "pronoun" && f.stem.posx === "personal";
}

/**
 * The word before is a verb ending in its object pronoun, and the word, definite like a pronoun and
 * declinable, has an ending that cannot be marfu' (its case shows or is hidden). A verb in a relative's
 * clause is passed over: its object is the relative's (عَلَىٰ مَآ أَصَابَهُمْ وَٱلْمُقِيمِى ٱلصَّلَوٰةِ).
 */
function objectPronounBefore(ayah: AyahState, i: number): boolean {
  const verb = ayah.words[i - 1];
  if (verb?.wordClass !== "fiil" || !hasObjectSuffix(verb) || verb.stem.voice === "passive") return false;
  if (ayah.out[i - 2]?.morphology === "mabni_maushul") return false;
  const facts = ayah.words[i];
  if (!ayah.categories[i].declinable || !isDefinite(facts)) return false;
  const ending = withoutTrailingMarks(facts.stem.ascii);
  return facts.stem.case === "accusative" || !/[uN]$|uw(na?)?$|(aA|a`)(ni?)?$/.test(ending);
}
