import type { AnalysedWord } from "./ayahGrammar";
import { particleFunction } from "./particleFunctions";
import { plainLemma } from "./transliteration";

/** The adverbs that open a condition: their 'amil is the verb of its answer. */
const conditionAdverbs: ReadonlySet<string> = new Set(["<i*aA", "lam~aA", "kul~amaA"]);

/** يَوْمَئِذٍ and حِينَئِذٍ: the tanwin on إِذْ stands for the clause it would take. */
const clauseInTanwin: ReadonlySet<string> = new Set(["yawoma}i*", "Hiyna}i*"]);

const isVerb = (w: AnalysedWord) => w.facts.wordClass === "fiil";
/** A participle or verbal noun works on its zharaf as its verb would (شَهِيدًۢا بَيْنِى). */
// Not one named with the article or standing as an object or a majrur: that is a noun like any other
// (وَنَحْشُرُ ٱلْمُجْرِمِينَ يَوْمَئِذٍ، نَبَّأْتُكُمَا بِتَأْوِيلِهِۦ قَبْلَ).
const verbLike = (w: AnalysedWord) => w.facts.wordClass === "ism" && (w.facts.stem.tense === "participle" || w.facts.stem.tense === "verbalNoun" || w.facts.stem.pos === "adjective");
// An attribute that follows a noun describes it and leaves the zharaf to the verb (عَذَابًا قَرِيبًا يَوْمَ يَنظُرُ).
const worksAsVerb = (w: AnalysedWord) =>
  verbLike(w) && !w.facts.prefixes.has("article") && !["maful_bih", "ism_majrur", "mudhaf_ilaih"].includes(w.role) && (w.facts.stem.pos !== "adjective" || w.follows === undefined);
/** The verbs of being: a zharaf before their khabar hangs on that khabar where it works as a verb (يَوْمَ يَأْتِيهِمْ لَيْسَ مَصْرُوفًا). */
const beingVerbs: ReadonlySet<string> = new Set(["kaAn", "l~ayosa"]);
const isRelative = (w: AnalysedWord | undefined) => w?.morphology === "mabni_maushul";
const withWa = (w: AnalysedWord) => w.facts.prefixes.get("coordinating")?.ascii.startsWith("w") === true;
const withFa = (w: AnalysedWord) => [...w.facts.prefixes.values()].some((p) => p.ascii.startsWith("f"));
const joined = (w: AnalysedWord) => [...w.facts.prefixes.values()].some((p) => /^[wf]/.test(p.ascii));

/**
 * Gives a zharaf the rules left without its 'amil the verb it is attached to: the adverb of a condition
 * (لَمَّا، إِذَا) its answer, the verb after its condition's own (فَلَمَّا رَأَتْهُ حَسِبَتْهُ); any other the nearest
 * verb, or noun working as one, before it in its sentence (وَقُضِىَ بَيْنَهُم), else the verb right after it where
 * it opens the sentence (يَوْمَئِذٍ يُوَفِّيهِمُ). A relative before it makes it its clause's, an inna or a mubtada'
 * between opens a sentence of its own, and إِذْ mostly hangs on a verb left unsaid (وَٱذْكُرْ إِذْ): those stay unlinked.
 */
export function linkZharafs(words: AnalysedWord[]): void {
  words.forEach((word, i) => {
    if (word.role !== "zharaf" || word.link !== undefined || word.hidden) return;
    const lemma = plainLemma(word.facts.stem.lemma);
    if (lemma === "<i*" || isRelative(words[i - 1])) return;
    const at = conditionAdverbs.has(lemma) ? (answerOf(words, i) ?? verbBefore(words, i)) : lemma === "<i*aA" ? undefined : attachedTo(words, i);
    if (at === undefined) return;
    word.link = at;
    word.relation = `${word.relation}, berta'alluq dengan ${words[at].facts.text}`;
  });
  words.forEach((word, i) => {
    if (word.role !== "zharaf" || word.link === undefined || word.link < i || !beingVerbs.has(plainLemma(words[word.link].facts.stem.lemma))) return;
    const khabar = words.findIndex((w, k) => k > word.link! && k <= word.link! + 3 && w.role === "khabar_kana" && w.link === word.link);
    if (khabar < 0 || !verbLike(words[khabar])) return;
    word.link = khabar;
    word.relation = `Zharaf (keterangan waktu/tempat) yang manshub sebagai maf'ul fih, berta'alluq dengan ${words[khabar].facts.text}`;
  });
}

/** The inna that opens a sentence of its own; أَنَّ makes a clause a noun inside the condition (تَبَيَّنَ لَهُۥٓ أَنَّهُۥ عَدُوٌّ). */
const sentenceInnas: ReadonlySet<string> = new Set(["<in~", "laEal~", "ka>an~", "l`kin~"]);

function answerOf(words: readonly AnalysedWord[], i: number): number | undefined {
  const condition = words.findIndex((w, k) => k > i && isVerb(w));
  if (condition < 0) return undefined;
  let afterAn: number | undefined;
  let relative: number | undefined;
  let purpose: number | undefined;
  for (let k = condition + 1; k < words.length; k++) {
    const w = words[k];
    const lemma = plainLemma(w.facts.stem.lemma);
    if (conditionAdverbs.has(lemma)) return undefined;
    // A verb or particle joined by وَ follows an answer left unsaid (وَأَوْفُوا۟ بِعَهْدِ ٱللَّهِ إِذَا عَٰهَدتُّمْ وَلَا
    // تَنقُضُوا۟), and so does a pronoun opening a hal (وَهُم مِّن كُلِّ حَدَبٍ يَنسِلُونَ) or a condition (وَمَن يَعْصِ).
    // Another noun joined by وَ is still the condition's (وَمَا يَعْبُدُونَ مِن دُونِ ٱللَّهِ).
    if (withWa(w) && (w.facts.wordClass !== "ism" || w.facts.stem.posx === "personal" || (isRelative(w) && words[k + 1]?.facts.stem.mood === "jussive"))) return undefined;
    // A relative's verb right after it is its sila, still inside the condition (فَلَمَّا ٱعْتَزَلَهُمْ وَمَا يَعْبُدُونَ … وَهَبْنَا).
    if (isRelative(w)) {
      relative = k;
      continue;
    }
    // So is a verb joined to it by a word of its own (وَإِذَا كَالُوهُمْ أَو وَّزَنُوهُمْ يُخْسِرُونَ).
    const joinedByWord = words[k - 1].facts.stem.pos === "conjunction" && words[k - 1].facts.stem.posx !== "subordinating";
    const silaVerb = relative !== undefined && (k === relative + 1 || (k === relative + 2 && words[k - 1].facts.wordClass === "harf" && !withWa(words[k - 1])));
    if (isVerb(w) && (silaVerb || joinedByWord)) {
      relative = undefined;
      continue;
    }
    // A verb of purpose says why: the answer is the verb close after it without فَ (كُلَّمَا دَعَوْتُهُمْ لِتَغْفِرَ لَهُمْ
    // جَعَلُوٓا۟), else it is unsaid (فَإِذَا جَآءَ وَعْدُ ٱلْءَاخِرَةِ لِيَسُۥٓـُٔوا۟).
    if (isVerb(w) && w.facts.prefixes.has("purpose")) {
      if (purpose !== undefined) return undefined;
      purpose = k;
      continue;
    }
    if (purpose !== undefined && (k > purpose + 3 || withFa(w) || lemma === ">an")) return undefined;
    const work = w.facts.wordClass === "harf" ? particleFunction(w.facts).work : undefined;
    // Another condition opens a sentence of its own (فَإِنْ ءَانَسْتُم مِّنْهُمْ رُشْدًا فَٱدْفَعُوٓا۟).
    if (work === "syarth" || work === "syarth_jazim") return undefined;
    // A فَ opens the answer: its verb is the one right after a particle or jar-majrur (فَلَا تُوَلُّوهُمُ، فَإِنَّمَا يَقُولُ،
    // فَإِلَيْهِ تَجْـَٔرُونَ); an answer without a verb has none (فَمِنْهُم مَّن يَقُولُ، فَإِنِّى قَرِيبٌ).
    if (withFa(w) && !isVerb(w)) return w.facts.wordClass === "harf" && words[k + 1] !== undefined && isVerb(words[k + 1]) ? k + 1 : undefined;
    // إِنَّ without it opens a sentence after an answer left unsaid.
    if (w.facts.wordClass === "harf" && sentenceInnas.has(lemma)) return undefined;
    // A command without فَ is what was said (وَإِذَا قِيلَ لَهُمُ ٱسْجُدُوا۟ ... قَالُوا۟).
    if (isVerb(w) && w.facts.stem.tense === "imperative" && !withFa(w)) continue;
    // A verb after أَنْ is still the condition's (كُلَّمَآ أَرَادُوٓا۟ أَن يَخْرُجُوا۟ مِنْهَآ أُعِيدُوا۟), unless
    // what follows it runs on with فَ (إِذَآ أَرَادَ شَيْـًٔا أَن يَقُولَ لَهُۥ كُن فَيَكُونُ).
    if (isVerb(w) && afterAn === undefined && plainLemma(words[k - 1].facts.stem.lemma) === ">an") {
      afterAn = k;
      continue;
    }
    if (isVerb(w) && afterAn !== undefined && withFa(w)) return afterAn;
    if (isVerb(w)) return k;
  }
  return undefined;
}

function attachedTo(words: readonly AnalysedWord[], i: number): number | undefined {
  // One that asks, or يَوْمَئِذٍ whose tanwin stands for a clause, is its verb's right after it (أَيَّانَ يُبْعَثُونَ،
  // يَوْمَ تَقُومُ ٱلسَّاعَةُ يَوْمَئِذٍ يَخْسَرُ): the verb after any other is its mudhaf ilaih's (يَوْمَ يَأْتِيهِمْ).
  const asks = words[i].facts.stem.posx === "interrogative";
  if ((asks || clauseInTanwin.has(plainLemma(words[i].facts.stem.lemma))) && words[i + 1] !== undefined && isVerb(words[i + 1])) return i + 1;
  if (asks) return undefined;
  // One with its own وَ or فَ opens a sentence joined to the one before (وَعِندَ ٱللَّهِ مَكْرُهُمْ).
  const opens = joined(words[i]);
  for (let k = i - 1; !opens && k >= 0 && k >= i - 6; k--) {
    const w = words[k];
    if (isVerb(w) || worksAsVerb(w)) return k;
    // A فَ begins another sentence (نَتْلُوهَا عَلَيْكَ بِٱلْحَقِّ فَبِأَىِّ حَدِيثٍۭ بَعْدَ ٱللَّهِ … يُؤْمِنُونَ).
    if (withFa(w)) return undefined;
    if (isRelative(w) || (w.facts.wordClass === "harf" && particleFunction(w.facts).work === "syarth_jazim")) return undefined;
    // Inside a nominal sentence it is its khabar's, put before it (وَهُم مِّن فَزَعٍ يَوْمَئِذٍ ءَامِنُونَ، إِنِّى مَعَكُم مِّنَ ٱلْمُنتَظِرِينَ).
    if (w.role === "mubtada" || w.role === "ism_inna" || (w.facts.wordClass === "harf" && particleFunction(w.facts).work === "inna")) return khabarAfter(words, i);
  }
  // Opening its sentence: the verb right after it, past its mudhaf ilaih.
  if (!opens && !words.slice(0, i).every((w) => w.facts.wordClass === "harf")) return undefined;
  // The clause right after a bare يَوْمَ is annexed to it: its 'amil is the verb after that clause (وَيَوْمَ تَقُومُ ٱلسَّاعَةُ
  // يَوْمَئِذٍ يَتَفَرَّقُونَ), where it comes close and on its own; else one left unsaid (ٱذْكُرْ).
  if (words[i].facts.stem.lemma === "yawom" && !words[i].facts.prefixes.has("article") && words[i + 1] !== undefined && isVerb(words[i + 1])) {
    const after = words.findIndex((w, k) => k > i + 1 && k <= i + 5 && isVerb(w));
    // Not a relative's verb, nor a command, which is what is said on that day (وَيَوْمَ يَقُولُ نَادُوا۟).
    const ownVerb = after >= 0 && !joined(words[after]) && !isRelative(words[after - 1]) && words[after].facts.stem.tense !== "imperative";
    return ownVerb && !words.slice(i + 2, after).some((w) => w.facts.stem.pos === "conjunction") ? after : undefined;
  }
  const next = words.findIndex((w, k) => k > i && w.role !== "mudhaf_ilaih");
  return next >= 0 && isVerb(words[next]) ? next : undefined;
}

/** The khabar a zharaf stands before, where it works as a verb: a participle, verbal noun or attribute, past a jar-majrur. */
// One among the doers, after مِنَ, stands as the khabar too (إِنِّى مَعَكُم مِّنَ ٱلْمُنتَظِرِينَ).
function khabarAfter(words: readonly AnalysedWord[], i: number): number | undefined {
  for (let k = i + 1; k < words.length && k <= i + 3; k++) {
    const w = words[k];
    if (w.facts.wordClass === "harf" && particleFunction(w.facts).work === "jar" && w.facts.pronounSuffixes.length === 0) continue;
    if (w.role === "mudhaf_ilaih") continue;
    if (!verbLike(w) || w.follows !== undefined) return undefined;
    const among = w.role === "ism_majrur" && plainLemma(words[k - 1].facts.stem.lemma) === "min";
    return among || (["khabar", "khabar_inna"].includes(w.role) && !w.facts.prefixes.has("article")) ? k : undefined;
  }
  return undefined;
}

/**
 * The verb of the sentence an adverb of condition stands inside, where no answer follows it: it only
 * tells when (سَيَحْلِفُونَ بِٱللَّهِ لَكُمْ إِذَا ٱنقَلَبْتُمْ إِلَيْهِمْ، وَقَالَ ٱلشَّيْطَٰنُ لَمَّا قُضِىَ ٱلْأَمْرُ).
 */
// Not one of surprise, a noun after it (إِذَا هُمْ يَسْخَطُونَ), nor the verb of a relative's sila (فِيمَا طَعِمُوٓا۟ إِذَا مَا ٱتَّقَوا۟).
function verbBefore(words: readonly AnalysedWord[], i: number): number | undefined {
  if (joined(words[i]) || words[i].facts.prefixes.size > 0 || words[i + 1] === undefined || !isVerb(words[i + 1])) return undefined;
  for (let k = i - 1; k >= 0 && k >= i - 4; k--) {
    const w = words[k];
    if (isVerb(w)) return (joined(w) && k < i - 1) || words.slice(Math.max(0, k - 2), k).some((o) => isRelative(o) || o.facts.stem.posx === "relative") ? undefined : k;
    if (joined(w) || isRelative(w) || w.facts.wordClass === "harf" && particleFunction(w.facts).work !== "jar") return undefined;
  }
  return undefined;
}
