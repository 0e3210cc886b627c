import { plainLemma } from "./transliteration";
import type { WordFacts } from "./wordFacts";

/** What the لَا that denies a whole kind does; the role rules name it where they find its noun. */
export const laJinsiDescription = "La nafiyah lil jinsi yang beramal seperti إِنَّ, menafikan seluruh jenis";

/** What a particle does to the words after it. */
export type ParticleWork =
  | "jar"
  | "inna"
  | "kaffah"
  | "la_jinsi"
  | "laysa"
  | "jazm"
  | "nashb"
  | "syarth_jazim"
  | "syarth"
  | "athaf"
  | "nafi"
  | "istitsna"
  | "hashr"
  | "nida"
  | "plain";

export interface ParticleFunction {
  readonly work: ParticleWork;
  /** An Indonesian phrase naming the particle's function, for its relation label. */
  readonly description: string;
}

const byPosx: Readonly<Record<string, ParticleFunction>> = {
  certainty: { work: "plain", description: "Harf tahqiq (penegas) yang tidak beramal" },
  future: { work: "plain", description: "Harf istiqbal (masa depan) yang tidak beramal" },
  interrogative: { work: "plain", description: "Harf istifham (tanya) yang tidak beramal" },
  retraction: { work: "plain", description: "Harf idhrab (peralihan) yang tidak beramal" },
  inceptive: { work: "plain", description: "Harf ibtida' (permulaan) yang tidak beramal" },
  explanation: { work: "plain", description: "Harf tafshil (perincian) yang tidak beramal" },
  amendment: { work: "plain", description: "Harf istidrak yang tidak beramal" },
  interpretation: { work: "plain", description: "Harf tafsir yang tidak beramal" },
  answer: { work: "plain", description: "Harf jawab yang tidak beramal" },
  exhortation: { work: "plain", description: "Harf tahdhidh (anjuran) yang tidak beramal" },
  surprise: { work: "plain", description: "Harf mufaja'ah (kejutan) yang tidak beramal" },
  aversion: { work: "plain", description: "Harf rad' (sanggahan) yang tidak beramal" },
  supplemental: { work: "plain", description: "Harf zaidah (tambahan penguat) yang tidak beramal" },
  preventive: { work: "plain", description: "Ma kaffah yang mencegah 'amal kata sebelumnya" },
  coordinating: { work: "athaf", description: "Harf 'athaf yang menyamakan i'rab kata sesudahnya dengan sebelumnya" },
  restriction: { work: "hashr", description: "Harf hashr (pembatasan) yang tidak beramal" },
  exceptive: { work: "istitsna", description: "Harf istitsna' (pengecualian)" },
  vocative: { work: "nida", description: "Harf nida' (seruan)" },
  prohibition: { work: "jazm", description: "La nahiyah yang menjazmkan fi'il mudhari'" },
};

export function particleFunction(facts: WordFacts): ParticleFunction {
  const stem = facts.stem;
  const lemma = plainLemma(stem.lemma);
  if (stem.pos === "preposition") {
    return { work: "jar", description: "Harf jar yang menjarkan isim sesudahnya" };
  }
  if (stem.pos === "initials") {
    return { work: "plain", description: "Huruf muqaththa'ah; maknanya hanya Allah yang mengetahui" };
  }
  if (stem.sp === "<in~") {
    if (facts.secondStem?.posx === "preventive") {
      return { work: "kaffah", description: "Harf taukid yang dicegah beramal oleh ma kaffah; kalimat sesudahnya mubtada' dan khabar" };
    }
    if (lemma === "laA") {
      return { work: "la_jinsi", description: laJinsiDescription };
    }
    return { work: "inna", description: "Harf nasikh yang menashabkan isim dan merafa'kan khabar" };
  }
  if (stem.sp === "kaAn") {
    return { work: "laysa", description: "Harf nafi yang beramal seperti لَيْسَ: merafa'kan isim dan menashabkan khabar" };
  }
  if (stem.posx === "negative") {
    if (lemma === "l~am~aA") return { work: "jazm", description: "Harf nafi dan jazm yang menjazmkan fi'il mudhari'; penafiannya berlanjut hingga saat berbicara" };
    if (lemma === "lam") return { work: "jazm", description: "Harf nafi, jazm, dan qalb yang menjazmkan fi'il mudhari'" };
    if (lemma === "lan") return { work: "nashb", description: "Harf nafi dan nashab yang menashabkan fi'il mudhari'" };
    return { work: "nafi", description: "Harf nafi (peniadaan) yang tidak beramal" };
  }
  if (stem.posx === "conditional") {
    if (lemma === "<im~aA") return { work: "syarth_jazim", description: "Harf syarth إِنْ yang digabung dengan ma zaidah, menjazmkan fi'il syarth dan jawabnya" };
    if (lemma === "<in") return { work: "syarth_jazim", description: "Harf syarth yang menjazmkan fi'il syarth dan jawabnya" };
    return { work: "syarth", description: "Harf syarth yang tidak menjazmkan" };
  }
  if (stem.posx === "subordinating") {
    if (lemma === ">an" || lemma === "kaY") {
      return { work: "nashb", description: "Harf mashdari dan nashab yang menashabkan fi'il mudhari'" };
    }
    return { work: "plain", description: "Harf mashdari yang tidak beramal" };
  }
  return byPosx[stem.posx ?? ""] ?? { work: "plain", description: "Harf ma'ani yang tidak beramal" };
}
