import { afalulKhamsahSigns, fiilMudhariMutalSigns } from "../../../frontend/grammar/signTables";
import type { IrabStateId, MorphologyTypeKey, StoredAnalysis } from "../../../frontend/grammar/types";
import { fiveVerbNunWritten } from "./dataAudit";
import { withoutTrailingMarks } from "./transliteration";
import type { WordFacts } from "./wordFacts";

type SignFields = Partial<StoredAnalysis>;

// The verb tables give a weak verb's nashb as shown, which holds for its waw and ya only.
const presumedFathah: SignFields = {
  sign_type: "muqaddarah",
  sign: "Fathah Muqaddarah",
  sign_ar: "الفتحة المقدرة",
  manifestation: "taqdiri_taadzdzur",
  reason: "Fi'il mudhari' yang berakhir dengan Alif dinashabkan dengan Fathah muqaddarah pada Alif karena ta'adzdzur (Alif tidak mungkin menerima harakat).",
  matan_ref: fiilMudhariMutalSigns.manshub!.matan_ref,
  matan_quote: fiilMudhariMutalSigns.manshub!.matan_quote,
  badges: ["taqdiri"],
};

const nunDroppedBeforeEmphasis: SignFields = {
  sign: "Tsubutun Nun (Nun yang Dibuang)",
  sign_ar: "ثبوت النون المحذوفة لتوالي الأمثال",
  reason: "Af'alul khamsah dirafa'kan dengan tetapnya Nun; Nun itu dibuang karena bertemu Nun taukid, agar tidak berturut-turut tiga Nun (tawali al-amtsal).",
};

const sukunOnDroppedNun: SignFields = {
  sign: "Sukun (pada Nun yang Dibuang)",
  sign_ar: "السكون على النون المحذوفة للتخفيف",
  reason: "Fi'il mudhari' dari كَانَ dijazmkan dengan Sukun pada Nun yang dibuang untuk meringankan (takhfif), seperti لَمْ أَكُ dari لَمْ أَكُنْ.",
};

/** The sign fields a verb's written form sets apart from its table's: none for most verbs. */
export function verbSignFields(facts: WordFacts, morphology: MorphologyTypeKey, state: IrabStateId): SignFields | undefined {
  if (facts.wordClass !== "fiil" || facts.stem.tense !== "imperfect") return undefined;
  const ending = withoutTrailingMarks(facts.stem.ascii);
  // The alif written after a waw (لِّيَبْلُوَا۟) is not read: the fathah shows on the waw.
  if (morphology === "fiil_mudhari_mutal" && state === "manshub" && /(Y`?|A)$/.test(ending) && !/wa?A$/.test(ending)) return presumedFathah;
  // لَمْ أَكُ: كان drops its nun after the jazm has taken it.
  if (state === "majzum" && facts.stem.root === "kwn" && /ku$/.test(ending)) return sukunOnDroppedNun;
  if (morphology === "afalul_khamsah" && state === "marfu" && facts.emphaticNun && !fiveVerbNunWritten(facts.segments)) {
    const { badges, ...tableSign } = afalulKhamsahSigns.marfu!;
    return { ...tableSign, ...nunDroppedBeforeEmphasis, badges };
  }
  return undefined;
}
