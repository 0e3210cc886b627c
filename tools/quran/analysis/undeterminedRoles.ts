import { positionState, type AnalysedWord } from "./ayahGrammar";
import { elidedVerbMasdarLemmas, masdarPatterns, numberRoots, reasonLemmas, timeAdverbLemmas, verbNounLemmas } from "./lexicalSets";
import { laJinsiDescription } from "./particleFunctions";
import { undeterminedRoles } from "./positionRoles";
import { plainLemma } from "./transliteration";
import { wordWazan } from "./wazan";
import { canBeMudhaf, hasTanwin, isAdjectival, isDefinite, isIndefinite } from "./wordTraits";

// The ending shows no case: an alif maqsurah, or the kasrah that goes with the speaker's ya (ءَايَٰتِى).
const hiddenCase = (word: AnalysedWord) =>
  word.morphology === "isim_maqshur" || word.morphology === "mudhaf_ya_mutakallim" || word.facts.pronounSuffixes.some((s) => s.ps === "1" && s.nu === "s" && s.gn !== undefined && /^[yY]/.test(s.ascii));
const isJarWord = (word: AnalysedWord | undefined) =>
  word !== undefined && (word.facts.stem.pos === "preposition" || word.role === "ism_majrur" || word.role === "mudhaf_ilaih" || word.facts.prefixes.has("preposition"));

function markElided(word: AnalysedWord, relation: string): void {
  word.link = undefined;
  word.hidden = true;
  if (!word.badges.includes("taqdir_hadzf")) word.badges.push("taqdir_hadzf");
  word.relation = relation;
}

/** The nearest verb before `i` in the ayah, not past another sentence's mubtada'. */
function verbBefore(words: readonly AnalysedWord[], i: number): number | undefined {
  for (let k = i - 1; k >= 0; k--) if (words[k].facts.wordClass === "fiil") return k;
  return undefined;
}


/**
 * Roles for words the rules left with the general name of their state, where the words around them
 * settle it:
 * - a bare noun on fathah right after لَا is the isim of the لَا that denies the whole kind (لَا رَيْبَ،
 *   لَآ إِلَٰهَ), mabni on its fathah in the place of nashab, and that لَا works it;
 * - a manshub noun of time (يَوْمَ، ٱلْيَوْمَ، لَيْلًا) is a zharaf whose verb the sentence leaves unsaid.
 */
export function settleUndeterminedRoles(words: AnalysedWord[], ayahBefore: readonly AnalysedWord[] = []): void {
  words.forEach((word, i) => {
    if (!undeterminedRoles.has(word.role) || word.facts.wordClass !== "ism") return;
    const facts = word.facts;
    const before = words[i - 1];
    const bare = !facts.prefixes.has("article") && facts.pronounSuffixes.length === 0 && !hasTanwin(facts);
    if (
      before !== undefined &&
      before.facts.wordClass === "harf" &&
      plainLemma(before.facts.stem.lemma) === "laA" &&
      (word.state === "manshub" || word.state === "mabni") &&
      bare &&
      !facts.prefixes.has("preposition") &&
      /a$/.test(facts.stem.ascii.replace(/[^a-zA-Z~`]+$/, ""))
    ) {
      word.role = "ism_inna";
      word.state = "mabni";
      word.mahal = "manshub";
      word.link = i - 1;
      word.relation = `Isim ${before.facts.text} nafiyah lil jinsi; mabni 'alal fath, menempati posisi nashab`;
      before.morphology = "harf_amil";
      before.relation = laJinsiDescription;
      return;
    }
    const lemma = plainLemma(facts.stem.lemma);
    if (settleByNeighbours(words, i)) return;
    if (word.state === "manshub" && (lemma === "yawom" || timeAdverbLemmas.has(lemma))) {
      word.role = "zharaf";
      // The verb of its own sentence a few words on (فَٱلْيَوْمَ نُنَجِّيكَ), else one the sentence leaves unsaid; a verb
      // right after a bare يَوْمَ is the sentence annexed to it (يَوْمَ يَأْتِ لَا تَكَلَّمُ نَفْسٌ).
      const annexed = !facts.prefixes.has("article") && words[i + 1]?.facts.wordClass === "fiil" ? 1 : 0;
      const verb = words.findIndex((w, k) => k > i + annexed && k <= i + annexed + 3 && w.facts.wordClass === "fiil");
      // Past the annexed clause, a verb with its own وَ or فَ goes on with that clause (وَيَوْمَ يُرْجَعُونَ إِلَيْهِ فَيُنَبِّئُهُم),
      // and a relative's verb is its sila (وَيَوْمَ يُعْرَضُ ٱلَّذِينَ كَفَرُوا۟).
      const goesOn =
        annexed === 1 &&
        verb >= 0 &&
        ([...words[verb].facts.prefixes.values()].some((p) => /^[wf]/.test(p.ascii)) || words[verb - 1]?.facts.stem.posx === "relative");
      if (verb >= 0 && !goesOn) {
        word.link = verb;
        word.relation = `Zharaf zaman yang manshub, bertaut dengan ${words[verb].facts.text}`;
        return;
      }
      word.link = undefined;
      word.hidden = true;
      if (!word.badges.includes("taqdir_hadzf")) word.badges.push("taqdir_hadzf");
      word.relation = "Zharaf zaman yang manshub; bertaut dengan fi'il yang dibuang (diperkirakan ٱذْكُرْ)";
      return;
    }
    // Last, as nothing in the ayah itself places the word.
    if (i === 0) settleAcrossAyahEnd(word, ayahBefore);
  });
}

/**
 * A definite manshub noun opening an ayah, with no conjunction and nothing in the ayah to work it,
 * names again the object (or the isim of inna) the ayah before ended its sentence on: its badal
 * (أَنِ ٱئْتِ ٱلْقَوْمَ ٱلظَّٰلِمِينَ ۝ قَوْمَ فِرْعَوْنَ، وَٱجْعَل لِّى وَزِيرًا مِّنْ أَهْلِى ۝ هَٰرُونَ أَخِى). Its matbu' is
 * in another ayah, so it has no governor in its own.
 */
function settleAcrossAyahEnd(word: AnalysedWord, ayahBefore: readonly AnalysedWord[]): boolean {
  const facts = word.facts;
  if (word.state !== "manshub" || hasTanwin(facts) || [...facts.prefixes.keys()].some((kind) => kind !== "article")) return false;
  const at = ayahBefore.findLastIndex((w) => w.facts.wordClass === "ism" && (w.role === "maful_bih" || w.role === "ism_inna") && w.state === "manshub");
  if (at < 0) return false;
  // The matbu' quoted with the words that complete it: its mudhaf ilaih and its na'at (ٱلْقَوْمَ ٱلظَّٰلِمِينَ).
  let end = at + 1;
  while (end < ayahBefore.length && (ayahBefore[end].role === "mudhaf_ilaih" || ayahBefore[end].role === "naat") && (ayahBefore[end].link ?? -1) >= at) end += 1;
  const phrase = ayahBefore.slice(at, end).map((w) => w.facts.text).join(" ");
  word.role = "badal";
  word.follows = "badal";
  word.link = undefined;
  word.relation = `Badal dari ${phrase} pada ayat sebelumnya, mengikuti nashabnya`;
  return true;
}

/**
 * An indefinite manshub noun after a participle of the oaths that open a surah (وَٱلذَّٰرِيَٰتِ ذَرْوًا ۝ فَٱلْحَٰمِلَٰتِ وِقْرًا):
 * the participle, its article a relative, works as its verb does, and the noun is its object. A noun of
 * the participle's own root is its maf'ul muthlaq, settled before this.
 */
function participleObject(words: AnalysedWord[], i: number): boolean {
  const word = words[i];
  const participle = words[i - 1];
  if (i !== 1 || word.state !== "manshub" || !hasTanwin(word.facts) || word.facts.prefixes.size > 0) return false;
  const stem = participle.facts.stem;
  if (stem.tense !== "participle" || stem.voice !== "active" || !participle.facts.prefixes.has("article") || stem.root === word.facts.stem.root) return false;
  if (!participle.facts.prefixes.has("coordinating") && participle.state !== "majrur") return false;
  word.role = "maful_bih";
  word.link = 0;
  word.relation = `Maf'ul bih bagi ${participle.facts.text}, isim fa'il yang beramal seperti fi'ilnya`;
  return true;
}

/**
 * The positions the words around settle, tried in order; true where one did:
 * - أَنَّىٰ asks "how, from where": before a verb a hal of it, else the khabar put first (أَنَّىٰ لَهُمُ ٱلذِّكْرَىٰ);
 * - a word right after a demonstrative names what it points at: its badal (هَٰذَا ٱلْقُرْءَانَ);
 * - an adjective after a noun of its definiteness describes it, past a complement or a jar-majrur
 *   (عِبَادَ ٱللَّهِ ٱلْمُخْلَصِينَ); after a khabar of كَانَ it is a second khabar (عَلِيمًا قَدِيرًا);
 * - a definite marfu' noun after a jar-majrur that opens its sentence is the mubtada' put last
 *   (وَإِلَىَّ ٱلْمَصِيرُ), after a mubtada' still wanting one its khabar (وَأَكْثَرُهُمُ ٱلْكَٰفِرُونَ);
 * - a word whose ending hides its case, after a verb still wanting its object, is that object (وَٱتَّخَذُوٓا۟ ءَايَٰتِى);
 * - a masdar that stands for its verb (بُعْدًا، سُنَّةَ ٱللَّهِ، وَعْدَ ٱللَّهِ) is a maf'ul muthlaq, and one of
 *   the masdars of reason a maf'ul li-ajlih;
 * - after a fronted jar-majrur with no verb (وَإِلَىٰ عَادٍ أَخَاهُمْ) a manshub noun is the object of the verb
 *   the sentence before gives;
 * - an indefinite manshub adjective that describes no noun tells a state: a hal.
 */
function settleByNeighbours(words: AnalysedWord[], i: number): boolean {
  const word = words[i];
  const facts = word.facts;
  const lemma = plainLemma(facts.stem.lemma);
  const prev = words[i - 1];
  const next = words[i + 1];

  if (lemma === ">an~aY`") {
    if (next?.facts.wordClass === "fiil") {
      word.role = "hal";
      word.mahal = "manshub";
      word.link = i + 1;
      word.relation = `Isim istifham (bermakna "bagaimana" atau "dari mana"), mabni 'alas sukun, menempati posisi nashab sebagai hal bagi ${next.facts.text}`;
    } else {
      word.role = "khabar";
      word.mahal = "marfu";
      word.link = undefined;
      word.relation = `Isim istifham (bermakna "bagaimana" atau "dari mana"), mabni 'alas sukun, menempati posisi rafa' sebagai khabar yang didahulukan`;
    }
    return true;
  }
  // A noun that stands for a verb (هَيْهَاتَ، هَآؤُمُ) is built and has no place of its own: it works as its verb does.
  // Said twice, the second is its taukid lafzhi.
  const posx = facts.stem.posx ?? "";
  const verbNoun =
    verbNounLemmas.get(lemma) ??
    (/\bverbal\b/.test(posx) ? { kind: /imperative/.test(posx) ? ("amr" as const) : /imperfect/.test(posx) ? ("mudhari'" as const) : ("madhi" as const), meaning: "" } : undefined);
  if (verbNoun !== undefined && facts.prefixes.size === 0) {
    word.state = "mabni";
    word.mahal = undefined;
    if (prev !== undefined && prev.facts.text === facts.text && prev.role === "isim_fiil") {
      word.role = "taukid";
      word.follows = "taukid";
      word.link = i - 1;
      word.relation = `Taukid lafzhi: mengulang isim fi'il ${prev.facts.text}`;
      return true;
    }
    word.role = "isim_fiil";
    word.link = undefined;
    word.relation = `Isim fi'il ${verbNoun.kind}${verbNoun.meaning ? ` yang bermakna ${verbNoun.meaning}` : ""}; mabni, tidak menempati posisi i'rab apa pun`;
    return true;
  }
  // A demonstrative right after a verb: the sentence a verb of saying quotes opens on it (قَالَ ذَٰلِكَ مَا كُنَّا نَبْغِ),
  // else it is the subject the verb still wants (زَادَتْهُ هَٰذِهِۦٓ إِيمَٰنًا).
  if (word.morphology === "mabni_isyarah" && prev?.facts.wordClass === "fiil" && !facts.prefixes.has("preposition")) {
    const saying = prev.facts.stem.root === "qwl";
    const wantsSubject = prev.facts.stem.ps === "3" && (prev.facts.stem.nu ?? "s") === "s" && prev.facts.stem.voice !== "passive";
    if (saying || wantsSubject) {
      word.role = saying ? "mubtada" : "fail";
      word.mahal = "marfu";
      word.link = saying ? undefined : i - 1;
      word.relation = saying
        ? "Isim isyarah yang mabni, menempati posisi rafa' sebagai mubtada'"
        : `Isim isyarah yang mabni, menempati posisi rafa' sebagai fa'il fi'il ${prev.facts.text}`;
      return true;
    }
  }
  // A relative right after a demonstrative that opens its sentence is its khabar (ذَٰلِكَ مَا كُنَّا نَبْغِ).
  if (lemma === "maA" && prev?.morphology === "mabni_isyarah" && prev.role === "mubtada" && !facts.prefixes.has("preposition")) {
    word.role = "khabar";
    word.mahal = "marfu";
    word.link = i - 1;
    word.relation = `Isim maushul yang mabni, menempati posisi rafa' sebagai khabar bagi ${prev.facts.text}`;
    return true;
  }
  // أَيْنَ مَا كُنتُمْ تَعْبُدُونَ: "where is what you worshipped" — the relative is the mubtada' put last, أَيْنَ its khabar.
  if (lemma === "maA" && prev !== undefined && plainLemma(prev.facts.stem.lemma) === ">ayon" && next?.facts.stem.lemma === "kaAna") {
    word.role = "mubtada";
    word.mahal = "marfu";
    word.link = undefined;
    word.relation = `Isim maushul yang mabni, menempati posisi rafa' sebagai mubtada' yang diakhirkan; khabarnya ${prev.facts.text} yang didahulukan`;
    return true;
  }
  if (facts.wordClass !== "ism" || facts.stem.pos === "pronoun") return false;
  if (participleObject(words, i)) return true;

  // The same word said again is its taukid lafzhi (سَلَٰمًا سَلَٰمًا).
  if (prev !== undefined && prev.facts.text === facts.text && !undeterminedRoles.has(prev.role) && positionState(prev) === word.state) {
    word.role = "taukid";
    word.follows = "taukid";
    word.link = i - 1;
    word.relation = `Taukid lafzhi: mengulang ${prev.facts.text} dan mengikuti i'rabnya`;
    return true;
  }

  // A diptote on fathah right after a noun that can be annexed is its mudhaf ilaih, majrur (أَمْرُ فِرْعَوْنَ، جُنُودُ إِبْلِيسَ).
  if (word.state === "manshub" && word.morphology === "mamnu_minash_sharf" && prev !== undefined && canBeMudhaf(prev) && !facts.prefixes.has("coordinating")) {
    word.state = "majrur";
    word.role = "mudhaf_ilaih";
    word.link = i - 1;
    word.relation = `Mudhaf ilaih: dijarkan karena disandarkan kepada ${prev.facts.text}; isim mamnu' minash sharf dijarkan dengan fathah`;
    return true;
  }

  // أَجْمَعِينَ strengthens the pronoun before it, in that pronoun's place (مِيقَٰتُهُمْ أَجْمَعِينَ: the هُمْ of a mudhaf ilaih, majrur).
  if (lemma === ">ajomaEiyn" && prev !== undefined && prev.facts.pronounSuffixes.length > 0 && prev.facts.wordClass === "ism" && !prev.facts.prefixes.has("preposition")) {
    word.state = "majrur";
    word.role = "taukid";
    word.follows = "taukid";
    word.link = i - 1;
    word.relation = `Taukid maknawi bagi dhamir ${prev.facts.pronounSuffixes[prev.facts.pronounSuffixes.length - 1].text} yang melekat pada ${prev.facts.text}, yang majrur sebagai mudhaf ilaih`;
    return true;
  }

  // A noun with its pronoun right after an indefinite participle (or سَوَآءً) is the subject it works (مُّخْتَلِفًا أَلْوَٰنُهَا).
  if (word.role === "isim_marfu" && prev !== undefined && hasTanwin(prev.facts) && (prev.facts.stem.tense === "participle" || plainLemma(prev.facts.stem.lemma) === "sawaA^'") && facts.pronounSuffixes.length > 0) {
    word.role = "fail";
    word.link = i - 1;
    word.relation = `Fa'il yang dirafa'kan oleh ${prev.facts.text}, yang beramal seperti fi'ilnya`;
    return true;
  }

  // After إِلَّا in a denied sentence a marfu' noun is the badal of the noun excepted from (لَمْ يَكُن لَّهُمْ شُهَدَآءُ إِلَّآ أَنفُسُهُمْ).
  if (word.role === "isim_marfu" && prev?.facts.wordClass === "harf" && plainLemma(prev.facts.stem.lemma) === "<il~aA") {
    const denied = words.slice(0, i - 1).some((w) => w.facts.wordClass === "harf" && ["lam", "laA", "maA", "lan", "<in"].includes(plainLemma(w.facts.stem.lemma)) && w.facts.stem.posx === "negative");
    const from = words.slice(0, i - 1).findLastIndex((w) => w.facts.wordClass === "ism" && w.facts.stem.pos !== "pronoun" && w.state === "marfu");
    if (denied && from >= 0) {
      word.role = "badal";
      word.follows = "badal";
      word.link = from;
      word.relation = `Badal dari ${words[from].facts.text} (mustatsna minhu) dalam kalimat yang dinafikan; mengikuti i'rabnya`;
      return true;
    }
  }

  // مَا بَالُ ٱلنِّسْوَةِ، مَنِ ٱلْكَذَّابُ: the asking word is the mubtada', the definite noun after it its khabar. A
  // relative's clause is a sentence, never a bare noun, so مَا here asks whatever the corpus files it as.
  const asking = prev !== undefined && ["maA", "man"].includes(plainLemma(prev.facts.stem.lemma)) && prev.facts.prefixes.size === 0;
  const definiteByAnnexation = next?.role === "mudhaf_ilaih" && next.link === i;
  if (word.role === "isim_marfu" && asking && (isDefinite(facts) || definiteByAnnexation) && !facts.prefixes.has("preposition")) {
    prev.role = "mubtada";
    prev.mahal = "marfu";
    prev.link = undefined;
    prev.follows = undefined;
    prev.relation = `Isim istifham yang mabni, menempati posisi rafa' sebagai mubtada'`;
    word.role = "khabar";
    word.link = i - 1;
    word.relation = `Khabar yang marfu' bagi mubtada' ${prev.facts.text}`;
    return true;
  }

  // وَٰحِدَةً and the numbers after the noun they count describe it (أُمَّةً وَٰحِدَةً، أَزْوَٰجًا ثَلَٰثَةً).
  if (prev !== undefined && numberRoots.has(facts.stem.root ?? "") && prev.facts.wordClass === "ism" && prev.facts.stem.pos !== "pronoun" && !numberRoots.has(prev.facts.stem.root ?? "") && positionState(prev) === word.state && isIndefinite(facts) === isIndefinite(prev.facts)) {
    word.role = "naat";
    word.follows = "naat";
    word.link = i - 1;
    word.relation = `Na'at (sifat) yang mengikuti i'rab ${prev.facts.text}`;
    return true;
  }

  if (prev?.morphology === "mabni_isyarah" && facts.prefixes.has("article") && !facts.prefixes.has("preposition")) {
    const place = positionState(prev);
    if (place !== undefined && place !== "mabni" && (place === word.state || hiddenCase(word))) {
      if (word.state !== "mabni") word.state = place;
      word.role = "badal";
      word.follows = "badal";
      word.link = i - 1;
      word.relation = `Badal yang mengikuti i'rab ${prev.facts.text}: menyebut apa yang ditunjuknya`;
      return true;
    }
  }

  // رَبِّ with its speaker's ya dropped, in a prayer, is called: a munada whose particle is left unsaid.
  if (lemma === "rab~" && word.morphology === "mudhaf_ya_mutakallim" && !facts.prefixes.has("preposition")) {
    word.state = "manshub";
    word.role = "munada";
    word.link = undefined;
    word.relation = "Munada mudhaf yang manshub; huruf nida' dan ya' mutakallim-nya dibuang";
    return true;
  }

  // A word whose ending hides its case describes only the noun right before it (ٱلْجَٰهِلِيَّةِ ٱلْأُولَىٰ).
  const hiddenNaat = !isAdjectival(facts) && hiddenCase(word) && facts.prefixes.has("article");
  if (isAdjectival(facts) || hiddenNaat) {
    const definite = isDefinite(facts);
    const nu = (w: AnalysedWord) => w.facts.stem.nu ?? "s";
    for (let k = i - 1, steps = 0; k >= 0 && steps < 3; k--, steps++) {
      const head = words[k];
      // A preposition with its pronoun may stand between too (عِبَادَكَ مِنْهُمُ ٱلْمُخْلَصِينَ).
      if (head.facts.stem.pos === "preposition" && head.facts.pronounSuffixes.length > 0) continue;
      if (head.facts.wordClass !== "ism") break;
      const place = positionState(head);
      const headDefinite = isDefinite(head.facts) || words[k + 1]?.role === "mudhaf_ilaih" && words[k + 1].link === k && isDefinite(words[k + 1].facts);
      const fits = head.facts.stem.pos !== "pronoun" && (!hiddenNaat || k === i - 1) && plainLemma(head.facts.stem.lemma) !== "{ll~ah" && (place === word.state || (hiddenCase(word) && place !== undefined && place !== "mabni")) && headDefinite === definite && (nu(head) === nu(word) || (nu(head) === "p" && facts.stem.gn === "f"));
      if (fits) {
        if (head.role === "khabar_kana" && !definite) {
          word.role = "khabar_kana";
          word.link = head.link;
          word.relation = `Khabar kedua bagi ${head.link !== undefined ? words[head.link].facts.text : "kaana"}, manshub seperti khabar pertamanya ${head.facts.text}`;
          return true;
        }
        if (word.state !== "mabni") word.state = place as typeof word.state;
        word.role = "naat";
        word.follows = "naat";
        word.link = k;
        word.relation = `Na'at (sifat) yang mengikuti i'rab ${head.facts.text}`;
        return true;
      }
      // Only a complement or a jar-majrur may stand between a noun and its na'at.
      const between = head.role === "mudhaf_ilaih" || head.role === "ism_majrur" || head.facts.prefixes.has("preposition");
      if (!between) break;
    }
  }

  if (word.role === "isim_marfu" && hiddenCase(word)) {
    // One jar-majrur word or إِلَّا may stand between the verb and its object (وَوَهَبْنَا لَهُۥ يَحْيَىٰ، إِنْ أَرَدْنَآ إِلَّا ٱلْحُسْنَىٰ).
    const skip = prev !== undefined && (prev.facts.stem.pos === "preposition" || (prev.facts.prefixes.has("preposition") && prev.facts.stem.pos === "pronoun") || (prev.facts.wordClass === "harf" && plainLemma(prev.facts.stem.lemma) === "<il~aA"));
    const k = skip ? i - 2 : i - 1;
    const verb = words[k];
    const stem = verb?.facts.stem;
    const subjectGiven = stem !== undefined && (stem.ps !== "3" || stem.nu === "p" || stem.nu === "d" || verb.facts.pronounSuffixes.length > 0);
    if (verb?.facts.wordClass === "fiil" && stem?.voice !== "passive" && stem?.root !== "kwn" && subjectGiven) {
      word.state = "manshub";
      word.role = "maful_bih";
      word.link = k;
      word.relation = `Maf'ul bih yang dinashabkan oleh fi'il ${verb.facts.text}; tanda nashabnya dikira-kirakan`;
      return true;
    }
  }

  if (word.role === "isim_marfu" && isDefinite(facts) && prev !== undefined) {
    // The jar-majrur (or adverb with its complement) right before: it opens its sentence where it stands first, after a
    // conjunction or a particle, or where it is a preposition with a pronoun (لَهُمُ، إِلَىَّ), which describes no noun.
    let start = prev.role === "mudhaf_ilaih" && prev.link === i - 2 ? i - 2 : i - 1;
    const opener = words[start];
    const prepositionWithPronoun = opener.facts.stem.pos === "preposition" || (opener.facts.prefixes.has("preposition") && opener.facts.stem.pos === "pronoun");
    if (start > 0 && words[start - 1].facts.stem.pos === "preposition" && words[start - 1].facts.pronounSuffixes.length === 0) start--;
    const first = words[start];
    const jarOpens =
      !hasTanwin(opener.facts) &&
      (isJarWord(opener) || opener.role === "zharaf" || opener.morphology === "mabni_zarf") &&
      (start === 0 || first.facts.prefixes.has("coordinating") || (words[start - 1].facts.wordClass === "harf" && words[start - 1].facts.stem.pos !== "preposition") || (first === opener && prepositionWithPronoun));
    if (jarOpens && words.slice(start, i).every((w) => w.facts.wordClass !== "fiil")) {
      word.role = "mubtada";
      word.link = undefined;
      word.relation = `Mubtada' yang diakhirkan, marfu'; khabarnya ${words.slice(start, i).map((w) => w.facts.text).join(" ")} yang didahulukan`;
      return true;
    }
    const headOf = (k: number) => (words[k].role === "mudhaf_ilaih" && words[k].link !== undefined ? words[k].link! : k);
    const mubtada = headOf(i - 1);
    if (words[mubtada].role === "mubtada" && !words.some((w, k) => k > mubtada && k < i && w.role !== "mudhaf_ilaih")) {
      word.role = "khabar";
      word.link = mubtada;
      word.relation = `Khabar yang marfu' bagi mubtada' ${words[mubtada].facts.text}`;
      return true;
    }
  }

  if (word.state !== "manshub") return false;
  // A masdar of the root of a verb or participle before it in the ayah is its maf'ul muthlaq (فَشَٰرِبُونَ شُرْبَ ٱلْهِيمِ).
  const sameRoot = words.slice(0, i).findLastIndex((w) => (w.facts.wordClass === "fiil" || w.facts.stem.tense === "participle") && w.facts.stem.root !== undefined && w.facts.stem.root === facts.stem.root);
  if (sameRoot >= 0 && !isAdjectival(facts) && (isIndefinite(facts) || next?.role === "mudhaf_ilaih")) {
    word.role = "maful_muthlaq";
    word.link = sameRoot;
    word.relation = `Maf'ul muthlaq yang menerangkan ${words[sameRoot].facts.text}, dari akar kata yang sama`;
    return true;
  }
  if (elidedVerbMasdarLemmas.has(lemma) || (lemma === "Haq~" && isIndefinite(facts) && prev?.role === "maful_muthlaq")) {
    word.role = "maful_muthlaq";
    markElided(word, `Maf'ul muthlaq bagi fi'il yang dibuang; mashdar ${facts.text} menggantikan fi'ilnya`);
    return true;
  }
  if (reasonLemmas.has(lemma) || reasonWithoutVerbLemmas.has(lemma)) {
    const verb = verbBefore(words, i);
    word.role = "maful_li_ajlih";
    if (verb !== undefined) {
      word.link = verb;
      word.relation = `Maf'ul li-ajlih: menerangkan alasan perbuatan ${words[verb].facts.text}`;
    } else {
      markElided(word, "Maf'ul li-ajlih: menerangkan alasan perbuatan yang disebut dalam kalimat sebelumnya");
    }
    return true;
  }
  // A masdar opening an ayah with the ones it is for after it gives the reason of the act the ayah before told
  // (فَأَنۢبَتْنَا بِهِۦ جَنَّٰتٍ ... ۝ رِّزْقًا لِّلْعِبَادِ، مَتَٰعًا لَّكُمْ وَلِأَنْعَٰمِكُمْ).
  const forWhom = next?.facts.prefixes.get("preposition")?.ascii.startsWith("l") === true;
  if (i === 0 && forWhom && hasTanwin(facts) && facts.prefixes.size === 0 && !isAdjectival(facts) && (facts.stem.tense === "verbalNoun" || masdarPatterns.has(wordWazan({ stem: facts.stem })))) {
    word.role = "maful_li_ajlih";
    markElided(word, "Maf'ul li-ajlih: menerangkan alasan perbuatan yang disebut dalam ayat sebelumnya");
    return true;
  }
  const opening = words.slice(0, i);
  if (opening.length > 0 && opening[0].facts.prefixes.has("coordinating") && opening[0].facts.prefixes.has("preposition") && opening.every((w) => w.facts.wordClass === "ism" && (w === opening[0] || w.role === "mudhaf_ilaih" || w.role === "ism_majrur"))) {
    word.role = "maful_bih";
    markElided(word, `Maf'ul bih bagi fi'il yang dibuang, yang dipahami dari kalimat sebelumnya; ${opening.map((w) => w.facts.text).join(" ")} bertaut dengannya`);
    return true;
  }
  // An indefinite word of the khabar's number and gender right after a khabar of كَانَ is a second khabar
  // (كَانَ رَسُولًا نَّبِيًّا، كَانَ عَلِيمًا قَدِيرًا).
  if (hasTanwin(facts) && prev?.role === "khabar_kana" && hasTanwin(prev.facts) && (prev.facts.stem.gn ?? "m") === (facts.stem.gn ?? "m") && (prev.facts.stem.nu ?? "s") === (facts.stem.nu ?? "s") && !facts.prefixes.has("coordinating")) {
    word.role = "khabar_kana";
    word.link = prev.link;
    word.relation = `Khabar kedua bagi ${prev.link !== undefined ? words[prev.link].facts.text : "kaana"}, manshub seperti khabar pertamanya ${prev.facts.text}`;
    return true;
  }
  // An indefinite word of the khabar's number and gender right after a khabar of كَانَ is a second khabar
  // إِنَّ هَٰذِهِۦٓ أُمَّتُكُمْ أُمَّةً وَٰحِدَةً، هَٰذِهِۦ نَاقَةُ ٱللَّهِ لَكُمْ ءَايَةً.
  if (hasTanwin(facts) && !facts.prefixes.has("coordinating")) {
    let k = i - 1;
    while (k >= 0 && words[k].facts.wordClass !== "fiil" && !["mubtada", "khabar", "khabar_inna"].includes(words[k].role)) k--;
    // A mubtada' after its khabar of jar-majrur closes its sentence too (فَلَهُمْ جَنَّٰتُ ٱلْمَأْوَىٰ نُزُلًۢا).
    const delayedMubtada = words[k]?.role === "mubtada" && words[k - 1]?.role === "ism_majrur";
    const nominal = k >= 0 && words[k].facts.wordClass !== "fiil" && words.slice(k, i).every((w) => w.facts.wordClass !== "fiil") && (delayedMubtada || words.slice(0, i).some((w) => w.role === "khabar" || w.role === "khabar_inna"));
    // The nominal sentence of a relative's clause (ٱلَّذِينَ هُمْ عِبَٰدُ ٱلرَّحْمَٰنِ إِنَٰثًا) leaves the word to the verb before it.
    const mubtadaAt = words[k]?.role === "mubtada" ? k : words[k]?.link;
    const silah = mubtadaAt !== undefined && words[mubtadaAt - 1]?.facts.stem.posx === "relative";
    // A khabar that is an active participle works on it as its verb would (إِنَّا مُنزِلُونَ عَلَىٰٓ أَهْلِ هَٰذِهِ ٱلْقَرْيَةِ رِجْزًا).
    const participle = words.slice(0, i).findLastIndex((w) => (w.role === "khabar" || w.role === "khabar_inna") && w.facts.stem.tense === "participle" && w.facts.stem.voice !== "passive");
    if (nominal && participle >= 0 && participle >= k) {
      word.role = "maful_bih";
      word.link = participle;
      word.relation = `Maf'ul bih yang dinashabkan oleh isim fa'il ${words[participle].facts.text}`;
      return true;
    }
    if (nominal && !silah) {
      word.role = "hal";
      word.link = undefined;
      word.relation = "Hal (keterangan keadaan) yang manshub, menerangkan keadaan dalam kalimat ismiyyah sebelumnya";
      return true;
    }
  }
  // An ayah that opens on an indefinite accusative, or غَيْرَ, carries on the sentence before as a state of it
  // (هُدًى وَبُشْرَىٰ لِلْمُؤْمِنِينَ، ءَاخِذِينَ مَآ ءَاتَىٰهُمْ رَبُّهُمْ، حُنَفَآءَ لِلَّهِ غَيْرَ مُشْرِكِينَ).
  const opensAyah = i === 0 && !facts.prefixes.has("interrogative") && (hasTanwin(facts) || (isAdjectival(facts) && /iyna$/.test(facts.stem.ascii)));
  const ghayr = lemma === "gayor" && prev !== undefined && (prev.role === "hal" || words[i - 2]?.role === "hal");
  if (opensAyah || ghayr) {
    word.role = "hal";
    word.link = undefined;
    word.relation = ghayr ? "Hal kedua yang manshub; mudhaf kepada kata sesudahnya" : "Hal (keterangan keadaan) yang manshub, menerangkan keadaan dalam kalimat ayat sebelumnya";
    return true;
  }
  if (isAdjectival(facts) && isIndefinite(facts)) {
    const verb = verbBefore(words, i);
    word.role = "hal";
    if (verb !== undefined) {
      word.link = verb;
      word.relation = `Hal (keterangan keadaan) yang manshub dalam kalimat fi'il ${words[verb].facts.text}`;
    } else {
      word.link = undefined;
      word.relation = "Hal (keterangan keadaan) yang manshub, menerangkan keadaan pelaku dalam kalimat sebelumnya";
    }
    return true;
  }
  return false;
}

// Masdars of reason whose verb lies in the sentence before (فَضْلًا مِّن رَّبِّكَ، تَبْصِرَةً وَذِكْرَىٰ).
const reasonWithoutVerbLemmas: ReadonlySet<string> = new Set(["faDol", "taboSirap", "duHuwr", "{sotikobaAr"]);
