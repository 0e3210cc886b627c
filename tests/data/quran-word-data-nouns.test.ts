// Whole-Quran checks of the built word data for the calls (يَٰٓأَيُّهَا, a رَبَّنَا called without its
// يَا), the manqush nouns' signs, the patterns that open with a madda and whose act a hidden subject
// names. ORVANTA_QURAN_FILES chooses
// the folder of the data files (default build/quran-data/quran).
import type { CorpusToken } from "../../frontend/grammar/types";
import { forEachBuiltAyah } from "./builtDataFiles";
import type { QuranSegment, QuranWord } from "../../tools/quran/quranWords";


/** One word of the Quran: where it is, its built token, the corpus's word and its neighbours' tokens. */
interface Word {
  readonly ref: string;
  readonly token: CorpusToken;
  readonly source: QuranWord;
  readonly stem: QuranSegment;
  readonly ayah: readonly CorpusToken[];
}

let words: Word[] = [];
const byRef = new Map<string, Word>();

beforeAll(async () => {
  await forEachBuiltAyah((ayah, source) => {
    ayah.tokens.forEach((token, w) => {
      const word = source.words[w];
      const stem = word.segments.find((s) => s.component === "main")!;
      const entry = { ref: `${ayah.surahNumber}:${ayah.ayahNumber}:${w + 1}`, token, source: word, stem, ayah: ayah.tokens };
      words.push(entry);
      byRef.set(entry.ref, entry);
    });
  });
}, 120_000);

afterAll(() => {
  words = [];
  byRef.clear();
});

const place = (token: CorpusToken) => (token.irab.state === "mabni" ? token.irab.mahal_state : token.irab.state);

describe("a call with يَٰٓأَيُّهَا", () => {
  // The corpus files this one as the vocative; it is the أَيُّ of asking (فَلْيَنظُرْ أَيُّهَآ أَزْكَىٰ طَعَامًا).
  const notCalls = new Map([["18:19:28", "the أَيُّ of asking with the city's pronoun, the mubtada' of أَزْكَىٰ"]]);

  it("builds أَيُّ on the dhammah in the place of nashab, and what describes it follows its wording in raf'", () => {
    const faults: string[] = [];
    const calls = words.filter((w) => w.stem.lemma === ">ay~uhaA" && !notCalls.has(w.ref));
    expect(calls.length).toBeGreaterThan(140);
    for (const { ref, token, ayah } of calls) {
      if (token.irab.state !== "mabni" || token.irab.mahal_state !== "manshub" || !token.irab.role.startsWith("Munada")) {
        faults.push(`${ref} ${token.surface_text} ${token.irab.state}/${token.irab.mahal_state} ${token.irab.role}`);
      }
      const next = ayah[token.token_id];
      if (next?.pos === "ism" && /^(Badal|Na'at)/.test(next.irab.role) && place(next) !== "marfu") faults.push(`${ref} then ${next.surface_text} ${place(next)}`);
    }
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it("keeps the word the corpus misfiles as a call out of it", () => {
    const token = byRef.get("18:19:28")!.token;
    expect([token.irab.role, token.irab.state, token.gloss_id]).toEqual(["Mubtada' (Subjek Awal)", "marfu", "manakah di antaranya"]);
  });
});

describe("رَبَّنَا / رَبِّ called without its يَا", () => {
  // Where رَبّ with the speaker's pronoun really is a verb's object, as a teacher read each.
  const objects = new Map([
    ["6:15:6", "إِنْ عَصَيْتُ رَبِّى: the one disobeyed"],
    ["10:15:36", "إِنْ عَصَيْتُ رَبِّى: the one disobeyed"],
    ["39:13:6", "إِنْ عَصَيْتُ رَبِّى: the one disobeyed"],
    ["19:47:6", "سَأَسْتَغْفِرُ لَكَ رَبِّىٓ: the one asked for forgiveness"],
    ["19:48:8", "وَأَدْعُوا۟ رَبِّى: the one called upon"],
    ["72:20:4", "إِنَّمَآ أَدْعُوا۟ رَبِّى: the one called upon"],
    ["25:21:12", "أَوْ نَرَىٰ رَبَّنَا: the one they would see"],
  ]);

  it("is a munada, never an object, save the reviewed objects", () => {
    const lord = words.filter((w) => w.stem.lemma === "rab~" && w.source.segments[0].component === "main" && w.source.segments.some((s) => s.component === "suffix" && s.ps === "1"));
    const faults = lord
      .filter(({ ref, token }) => token.irab.role.startsWith("Maf'ul Bih") && !objects.has(ref))
      .map(({ ref, token }) => `${ref} ${token.surface_text}`);
    expect(faults.slice(0, 20)).toEqual([]);
    for (const ref of objects.keys()) expect(byRef.get(ref)!.token.irab.role, ref).toBe("Maf'ul Bih (Objek)");
  });

  it("is always called where its ya is dropped, a manshub mudhaf", () => {
    const dropped = words.filter((w) => w.stem.lemma === "rab~" && w.source.segments.some((s) => s.component === "suffix" && s.ps === "1" && s.ascii === "") && w.source.segments[0].component === "main");
    expect(dropped.length).toBeGreaterThan(50);
    const faults = dropped.filter(({ token }) => !token.irab.role.startsWith("Munada") || token.irab.state !== "manshub").map(({ ref, token }) => `${ref} ${token.irab.role} ${token.irab.state}`);
    expect(faults).toEqual([]);
  });

  it.each([
    ["4:75:15", "رَبَّنَآ أَخْرِجْنَا after يَقُولُونَ"],
    ["10:85:5", "تَوَكَّلْنَا takes no object"],
    ["10:88:13", "ءَاتَيْتَ has its two objects"],
    ["32:12:9", "نَاكِسُوا۟ is annexed to its object"],
    ["40:7:14", "وَسِعْتَ speaks to the one called"],
    ["28:63:6", "the quote of قَالَ past its relative subject"],
  ])("%s is called: %s", (ref) => {
    const token = byRef.get(ref)!.token;
    expect([token.irab.role, token.irab.state, token.irab.governor_id]).toEqual(["Munada (Yang Diseru)", "manshub", null]);
  });
});

describe("a manqush noun", () => {
  const shownSigns = new Set(["Dhammah", "Kasrah", "Dhammah Zhahirah", "Kasrah Zhahirah"]);

  it("presumes its raf' and jarr on the ya written after kasrah (أَيْدِيهِمْ، ٱلزَّانِى)", () => {
    const faults: string[] = [];
    for (const { ref, token, stem } of words) {
      if (token.pos !== "ism" || !/[wy]$/.test(stem.root ?? "") || !["marfu", "majrur"].includes(token.irab.state)) continue;
      // The ya of the last radical after the middle one's kasrah, not a sound plural's or the speaker's.
      const written = stem.text.replace(/[\u06D6-\u06ED\u0653]+$/u, "");
      if (!/\u0650[\u064A\u0649]$/u.test(written) || token.morphology_type === "jamak_mudzakkar_salim" || token.morphology_type === "mudhaf_ya_mutakallim") continue;
      if (shownSigns.has(token.irab.sign)) faults.push(`${ref} ${token.surface_text} ${token.irab.sign}`);
    }
    expect(faults.slice(0, 20)).toEqual([]);
  });

  // [word, the sign]: the ya that fell in writing or before tanwin is presumed all the same.
  it.each([
    ["54:6:5", "ٱلدَّاعِ", "Dhammah Muqaddarah"],
    ["13:9:5", "ٱلْمُتَعَالِ", "Dhammah Muqaddarah"],
    ["55:24:2", "ٱلْجَوَارِ", "Dhammah Muqaddarah"],
    ["40:15:16", "ٱلتَّلَاقِ", "Kasrah Muqaddarah"],
    ["2:173:16", "بَاغٍ", "Kasrah Muqaddarah"],
    ["37:163:4", "صَالِ", "Dhammah Muqaddarah"],
    ["7:41:7", "غَوَاشٍ", "Dhammah Muqaddarah"],
    ["33:46:1", "وَدَاعِيًا", "Fathah Zhahirah"],
    // Not manqush: the ن of صِنْوَانٍ is the plural's, its و the last radical.
    ["13:4:12", "صِنْوَانٍ", "Kasrah"],
  ])("%s %s: %s", (ref, text, sign) => {
    const token = byRef.get(ref)!.token;
    expect([token.surface_text, token.irab.sign]).toEqual([text, sign]);
  });
});

describe("the pattern of a noun that opens with a madda", () => {
  it("is أَفْعَال / أَفْعَل where the madda carries a fathah on the next letter, never فَاعَال / فَاعَل", () => {
    const faults = words
      .filter(({ token, stem }) => token.pos === "ism" && stem.root?.startsWith("A") && /^('|_#)aA/.test(stem.ascii) && (token.wazan ?? "").startsWith("فَاعَ"))
      .map(({ ref, token }) => `${ref} ${token.surface_text} ${token.wazan}`);
    expect(faults.slice(0, 20)).toEqual([]);
  });

  it.each([
    ["2:170:14", "ءَابَآءَنَآ", "أَفْعَال"],
    ["7:69:24", "ءَالَآءَ", "أَفْعَال"],
    ["5:107:7", "فَـَٔاخَرَانِ", "أَفْعَلَانِ"],
    ["2:8:8", "ٱلْءَاخِرِ", "فَاعِل"],
    ["3:97:9", "ءَامِنًا", "فَاعِل"],
  ])("%s %s is %s", (ref, text, wazan) => {
    const token = byRef.get(ref)!.token;
    expect([token.surface_text, token.wazan]).toEqual([text, wazan]);
  });
});

describe("the pattern of فَيْعِل lightened", () => {
  // [word, its text, its pattern]: مَيْت keeps the pattern's ya where the wawi middle radical fell.
  it.each([
    ["49:12:24", "مَيْتًا", "فَيْل"],
    ["2:173:4", "ٱلْمَيْتَةَ", "فَيْلَة"],
    ["56:89:2", "وَرَيْحَانٌ", "فَعْلَان"],
  ])("%s %s is %s", (ref, text, wazan) => {
    const token = byRef.get(ref)!.token;
    expect([token.surface_text, token.wazan]).toEqual([text, wazan]);
  });
});

describe("the 'amil of a zharaf the rules attach", () => {
  // [word, its text, the verb it hangs on, or "-" where it is left unattached rather than hung on a wrong one]
  it.each([
    ["22:22:1", "كُلَّمَآ", "أُعِيدُوا۟"],
    ["32:20:6", "كُلَّمَآ", "أُعِيدُوا۟"],
    ["17:16:1", "وَإِذَآ", "أَمَرْنَا"],
    ["36:82:3", "إِذَآ", "يَقُولَ"],
    ["45:6:9", "بَعْدَ", "-"],
    // In a nominal sentence, on the khabar that works as a verb; on a participle or attribute before it.
    ["10:20:14", "مَعَكُم", "ٱلْمُنتَظِرِينَ"],
    ["26:15:6", "مَعَكُم", "مُّسْتَمِعُونَ"],
    ["13:43:10", "بَيْنِى", "شَهِيدًۢا"],
    // The answer past a relative's sila, a noun joined by وَ, and a فَ with a particle or jar-majrur before its verb.
    ["16:101:1", "وَإِذَا", "قَالُوٓا۟"],
    ["16:53:8", "إِذَا", "تَجْـَٔرُونَ"],
    ["40:68:5", "فَإِذَا", "يَقُولُ"],
    // With no answer after it, it tells when the verb of its own sentence happens.
    ["10:13:6", "لَمَّا", "أَهْلَكْنَا"],
    ["27:80:9", "إِذَا", "تُسْمِعُ"],
    // No verb answers a nominal answer, a second condition, or one left unsaid before لَعَلَّ.
    ["26:80:1", "وَإِذَا", "-"],
    ["33:36:6", "إِذَا", "-"],
    ["36:45:1", "وَإِذَا", "-"],
  ])("%s %s hangs on %s", (ref, text, governor) => {
    const { token, ayah } = byRef.get(ref)!;
    const id = token.irab.governor_id;
    // The marks over one letter may be written in either order.
    const built = [token.surface_text, id ? ayah[id - 1].surface_text : "-"];
    expect(built.map((s) => s.normalize("NFC"))).toEqual([text, governor].map((s) => s.normalize("NFC")));
  });
});

describe("the hidden subject of a verb, God's or another's", () => {
  // [word, its text, its gloss, whose act it is]
  it.each([
    ["4:36:30", "كَانَ", "dia adalah", "the relative مَن is كَانَ's isim"],
    ["6:151:26", "ظَهَرَ", "dia tampak", "مَا is the subject of a verb that takes no object"],
    ["7:33:10", "بَطَنَ", "dia tersembunyi", "مَا is the subject of a verb that takes no object"],
    ["28:71:16", "يَأْتِيكُم", "dia datang kepada kalian", "said of a god other than Allah"],
    ["35:3:12", "يَرْزُقُكُم", "dia memberi kalian rezeki", "said of a creator other than Allah"],
    ["3:164:12", "يَتْلُوا۟", "dia membacakan", "the messenger recites: the verb describes رَسُولًا past مِّنْ أَنفُسِهِمْ"],
    ["62:2:12", "وَيُعَلِّمُهُمُ", "dan dia mengajarkan mereka", "the messenger teaches, joined to the verb that describes رَسُولًا"],
    ["46:17:23", "فَيَقُولُ", "maka dia berkata", "the son who denies, by a reviewed gloss"],
    ["34:23:7", "أَذِنَ", "Dia mengizinkan", "God permits: the pronoun after the verb takes the relative up"],
  ])("%s %s is glossed %s: %s", (ref, text, gloss) => {
    const token = byRef.get(ref)!.token;
    expect([token.surface_text, token.gloss_id]).toEqual([text, gloss]);
  });

  // The 'Aziz of Egypt, and the sinner told in mockery "you are the mighty": a man's might, never God's "Maha Perkasa".
  it.each(["12:30:6", "12:51:19", "12:78:3", "12:88:6", "44:49:4"])("%s ٱلْعَزِيز of a man is not glossed with God's epithet", (ref) => {
    const token = byRef.get(ref)!.token;
    expect([token.surface_text.replace(/^بِ/, ""), token.gloss_id]).toEqual([expect.stringMatching(/عَزِيز/), expect.not.stringMatching(/Maha/)]);
  });

  // The plain verb عَلَا shares the corpus's lemma with God's تَعَالَىٰ: a creature rising over others is no "Maha Tinggi".
  it.each(["17:4:11", "17:7:22", "23:91:17", "27:31:2", "28:4:3", "44:19:3"])("%s عَلَا of a creature is not glossed with God's epithet", (ref) => {
    expect(byRef.get(ref)!.token.gloss_id).not.toMatch(/Maha/);
  });

  // Words whose other sense the translation gives: عَزِيز "hard" on someone, the fourth form of بَقِيَ "to spare".
  it.each([
    ["9:128:6", "berat"],
    ["14:20:5", "berat"],
    ["35:17:5", "berat"],
    ["53:51:3", "Dia menyisakan"],
  ])("%s is glossed %s", (ref, gloss) => {
    expect(byRef.get(ref)!.token.gloss_id).toBe(gloss);
  });
});

describe("God's pronoun on a verb's hidden subject, over the whole Quran", () => {
  // God named as the doer: Allah, His lordship and al-Rahman.
  const godLemmas = new Set(["{ll~ah", "rab~", "r~aHoma`n"]);
  const opensWithHe = /^(?:(?:dan|maka|lalu|kemudian|sungguh|benar-benar|niscaya|pasti|akan|agar|supaya|tidak|tidakkah|apakah|hendaklah|jangan|janganlah|bahwa|tetapi|atau)\s+)*(Dia|dia)\b/;

  // Particles that leave the doer before them in place: negation, the future, قَدْ, أَنْ.
  const plainParticles = new Set(["لا", "لن", "لم", "قد", "لقد", "سوف", "أن", "ألا", "إلا", "ما"]);
  // Pronouns, relatives and demonstratives may stand for God or another, asked about or not (أَفَمَن يَخْلُقُ): only a named noun tells.
  const standIns = /^أ?[وف]?(هو|هي|أنت|أنتم|ال?ذ[يى]|ٱلذ[يى]|ٱ?لت[يى]|من|ما|ذ[لٰ]ك|ذ[لٰ]كم|أول[ٰ]?ئك|ه[ٰ]?ذا|ه[ٰ]?ذه)$/u;
  /**
   * The noun the verb at `at` tells of, read from the Arabic alone: the nearest word before it past
   * particles, where that word is a mubtada' or the isim of inna or kana (وَٱللَّهُ لَا يُحِبُّ), or
   * the doer of a verb the أَنْ before this one completes (يُرِيدُ ٱللَّهُ أَن يُخَفِّفَ).
   */
  function namedDoer(at: number, ayah: readonly CorpusToken[]): CorpusToken | undefined {
    if (/^[\u0648\u0641]\u064E/u.test(ayah[at].surface_text)) return undefined;
    let an = false;
    for (let k = at - 1; k >= 0; k--) {
      const t = ayah[k];
      if (t.pos === "harf") {
        if (!plainParticles.has(t.unvocalized)) return undefined;
        an ||= t.unvocalized === "أن" || t.unvocalized === "ألا";
        continue;
      }
      if (t.pos !== "ism" || !/^[^\u0640]*$/u.test(t.unvocalized) || standIns.test(t.unvocalized)) return undefined;
      return /^(Mubtada'|Isim Inna|Isim Kana)/.test(t.irab.role) || (an && /^Fa'il/.test(t.irab.role)) ? t : undefined;
    }
    return undefined;
  }

  /** The verbs whose doer the Arabic names right before them, with the case of their gloss's "he". */
  function namedDoers(): { ref: string; text: string; gloss: string; god: boolean; capital: boolean }[] {
    const found = [];
    for (const w of words) {
      if (w.token.pos !== "fiil") continue;
      const he = opensWithHe.exec(w.token.gloss_id ?? "");
      const doer = he ? namedDoer(w.token.token_id - 1, w.ayah) : undefined;
      if (!he || !doer) continue;
      const god = godLemmas.has(byRef.get(w.ref.replace(/\d+$/, String(doer.token_id)))!.stem.lemma ?? "");
      // A pronoun on the verb of the third person may take a topic up as its object (وَٱلسَّمَآءَ بَنَىٰهَا): He built it.
      if (!god && w.source.segments.some((s) => s.component === "suffix" && s.pos === "pronoun" && s.ps === "3")) continue;
      found.push({ ref: w.ref, text: w.token.surface_text, gloss: w.token.gloss_id, god, capital: he[1] === "Dia" });
    }
    return found;
  }

  it("glosses God's act with His \"Dia\" and another's with \"dia\" wherever the Arabic names the doer", () => {
    const settled = namedDoers();
    expect(settled.length).toBeGreaterThan(150);
    const faults = settled.filter((v) => v.god !== v.capital).map((v) => `${v.ref} ${v.text} ${v.gloss}`);
    expect(faults).toEqual([]);
  });
});
