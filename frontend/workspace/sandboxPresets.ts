import {
  resolveIrabSign,
  stripHarakat,
  type CorpusToken,
  type IrabStateId,
  type MorphologyTypeKey,
  type WordClass,
} from "../grammar/index";
import type { SandboxPreset } from "./sandboxTypes";

interface BaseWord {
  readonly surface: string;
  readonly root: string;
  readonly wazan: string;
  readonly gloss: string;
  readonly pos: WordClass;
  readonly type: MorphologyTypeKey;
  readonly state: IrabStateId;
  readonly role: string;
  readonly role_ar: string;
  readonly relation: string;
  readonly forms?: Partial<Record<IrabStateId, string>>;
}

// Word 1 has no governor; every later word is governed by word 1.
function baseTokens(words: readonly BaseWord[]): readonly CorpusToken[] {
  return Object.freeze(
    words.map((word, index) => {
      const token: CorpusToken = {
        token_id: index + 1,
        surface_text: word.surface,
        unvocalized: stripHarakat(word.surface),
        root: word.root,
        wazan: word.wazan,
        gloss_id: word.gloss,
        pos: word.pos,
        morphology_type: word.type,
        inflectable: "murab",
        irab: {
          ...resolveIrabSign(word.type, word.state),
          state: word.state,
          role: word.role,
          role_ar: word.role_ar,
          governor_id: index === 0 ? null : 1,
          relation_label: word.relation,
        },
        ...(word.forms ? { forms: Object.freeze({ ...word.forms }) } : {}),
      };
      return Object.freeze({ ...token, irab: Object.freeze(token.irab) });
    }),
  );
}

const preset = (row: SandboxPreset): SandboxPreset =>
  Object.freeze({ ...row, modifiedTranslations: Object.freeze({ ...row.modifiedTranslations }) });

/** The sandbox's base sentences, in the order of the panel's chips. */
export const sandboxPresets: readonly SandboxPreset[] = Object.freeze([
  preset({
    id: "sb-jamak-mudzakkar",
    title: "Jamak Mudzakkar Salim",
    subtitle: "الْمُسْلِمُونَ صَادِقُونَ — Perubahan Wawu ↔ Ya’",
    kind: "jumlah_ismiyyah",
    baseTranslation: "Orang-orang Muslim itu jujur.",
    modifiedTranslations: {
      inna: "Sesungguhnya orang-orang Muslim itu jujur.",
      laalla: "Semoga orang-orang Muslim itu jujur.",
      kana: "Dahulu orang-orang Muslim itu jujur.",
      laysa: "Orang-orang Muslim itu tidaklah jujur.",
      zhanna: "Aku mengira orang-orang Muslim itu jujur.",
    },
    baseTokens: baseTokens([
      {
        surface: "الْمُسْلِمُونَ",
        root: "س-ل-م",
        wazan: "مُفْعِلُونَ",
        gloss: "Orang-orang Muslim",
        pos: "ism",
        type: "jamak_mudzakkar_salim",
        state: "marfu",
        role: "Mubtada'",
        role_ar: "مبتدأ",
        relation: "Dirafa'kan oleh amil maknawi ibtida'",
        forms: { marfu: "الْمُسْلِمُونَ", manshub: "الْمُسْلِمِينَ", majrur: "الْمُسْلِمِينَ" },
      },
      {
        surface: "صَادِقُونَ",
        root: "ص-د-ق",
        wazan: "فَاعِلُونَ",
        gloss: "orang-orang yang jujur",
        pos: "ism",
        type: "jamak_mudzakkar_salim",
        state: "marfu",
        role: "Khabar",
        role_ar: "خبر",
        relation: "Dirafa'kan oleh Mubtada'",
        forms: { marfu: "صَادِقُونَ", manshub: "صَادِقِينَ", majrur: "صَادِقِينَ" },
      },
    ]),
  }),
  preset({
    id: "sb-asmaul-khamsah",
    title: "Asma'ul Khamsah",
    subtitle: "أَبُوكَ ذُو عِلْمٍ — Perubahan Wawu ↔ Alif",
    kind: "jumlah_ismiyyah",
    baseTranslation: "Ayahmu adalah pemilik ilmu.",
    modifiedTranslations: {
      inna: "Sesungguhnya ayahmu adalah pemilik ilmu.",
      laalla: "Semoga ayahmu seorang pemilik ilmu.",
      kana: "Dahulu ayahmu adalah pemilik ilmu.",
      laysa: "Ayahmu bukanlah pemilik ilmu.",
      zhanna: "Aku mengira ayahmu pemilik ilmu.",
    },
    baseTokens: baseTokens([
      {
        surface: "أَبُوكَ",
        root: "أ-ب-و",
        wazan: "فَعُلٌ + ضمير",
        gloss: "Ayahmu",
        pos: "ism",
        type: "asmaul_khamsah",
        state: "marfu",
        role: "Mubtada'",
        role_ar: "مبتدأ",
        relation: "Dirafa'kan oleh ibtida'",
        forms: { marfu: "أَبُوكَ", manshub: "أَبَاكَ", majrur: "أَبِيكَ" },
      },
      {
        surface: "ذُو عِلْمٍ",
        root: "ذ-و / ع-ل-م",
        wazan: "فُعْلٌ",
        gloss: "pemilik ilmu",
        pos: "ism",
        type: "asmaul_khamsah",
        state: "marfu",
        role: "Khabar",
        role_ar: "خبر",
        relation: "Dirafa'kan oleh Mubtada'",
        forms: { marfu: "ذُو عِلْمٍ", manshub: "ذَا عِلْمٍ", majrur: "ذِي عِلْمٍ" },
      },
    ]),
  }),
  preset({
    id: "sb-jamak-muannats",
    title: "Jamak Mu'annats Salim",
    subtitle: "الطَّالِبَاتُ مُجْتَهِدَاتٌ — Nashab dengan Kasrah!",
    kind: "jumlah_ismiyyah",
    baseTranslation: "Para siswi itu bersungguh-sungguh.",
    modifiedTranslations: {
      inna: "Sesungguhnya para siswi itu bersungguh-sungguh.",
      laalla: "Semoga para siswi itu bersungguh-sungguh.",
      kana: "Dahulu para siswi itu bersungguh-sungguh.",
      laysa: "Para siswi itu tidaklah bersungguh-sungguh.",
      zhanna: "Aku mengira para siswi itu bersungguh-sungguh.",
    },
    baseTokens: baseTokens([
      {
        surface: "الطَّالِبَاتُ",
        root: "ط-ل-ب",
        wazan: "فَاعِلَاتٌ",
        gloss: "Para siswi",
        pos: "ism",
        type: "jamak_muannats_salim",
        state: "marfu",
        role: "Mubtada'",
        role_ar: "مبتدأ",
        relation: "Dirafa'kan oleh ibtida'",
        forms: { marfu: "الطَّالِبَاتُ", manshub: "الطَّالِبَاتِ", majrur: "الطَّالِبَاتِ" },
      },
      {
        surface: "مُجْتَهِدَاتٌ",
        root: "ج-ه-د",
        wazan: "مُفْتَعِلَاتٌ",
        gloss: "bersungguh-sungguh",
        pos: "ism",
        type: "jamak_muannats_salim",
        state: "marfu",
        role: "Khabar",
        role_ar: "خبر",
        relation: "Dirafa'kan oleh Mubtada'",
        forms: { marfu: "مُجْتَهِدَاتٌ", manshub: "مُجْتَهِدَاتٍ", majrur: "مُجْتَهِدَاتٍ" },
      },
    ]),
  }),
  preset({
    id: "sb-mudhari-mutal",
    title: "Fi'il Mudhari' Mu'tal & Af'alul Khamsah",
    subtitle: "يَدْعُو الْمُؤْمِنُ — Efek لَنْ vs لَمْ",
    kind: "jumlah_filiyyah",
    baseTranslation: "Orang mukmin itu berdoa kepada Rabb-nya.",
    modifiedTranslations: {
      lan: "Orang mukmin itu tidak akan berdoa kepada Rabb-nya.",
      lam: "Orang mukmin itu tidak berdoa kepada Rabb-nya.",
    },
    baseTokens: baseTokens([
      {
        surface: "يَدْعُو",
        root: "د-ع-و",
        wazan: "يَفْعُلُ",
        gloss: "berdoa",
        pos: "fiil",
        type: "fiil_mudhari_mutal",
        state: "marfu",
        role: "Fi'il Mudhari'",
        role_ar: "فعل مضارع",
        relation: "Kosong dari nashib dan jazim (tajarrud)",
        forms: { marfu: "يَدْعُو", manshub: "يَدْعُوَ", majzum: "يَدْعُ" },
      },
      {
        surface: "الْمُؤْمِنُ",
        root: "أ-م-ن",
        wazan: "مُفْعِلٌ",
        gloss: "orang mukmin",
        pos: "ism",
        type: "mufrad",
        state: "marfu",
        role: "Fa'il",
        role_ar: "فاعل",
        relation: "Dirafa'kan oleh fi'il يَدْعُو",
      },
      {
        surface: "رَبَّهُ",
        root: "ر-ب-ب",
        wazan: "فَعْلٌ + ضمير",
        gloss: "Tuhannya",
        pos: "ism",
        type: "mufrad",
        state: "manshub",
        role: "Maf'ul Bih",
        role_ar: "مفعول به",
        relation: "Dinashabkan oleh fi'il يَدْعُو",
      },
    ]),
  }),
  preset({
    id: "sb-afalul-khamsah",
    title: "Af'alul Khamsah",
    subtitle: "يَحْفَظُونَ الْعَهْدَ — Tsubutun Nun ↔ Hadzfun Nun",
    kind: "jumlah_filiyyah",
    baseTranslation: "Mereka menjaga janji itu.",
    modifiedTranslations: {
      lan: "Mereka tidak akan menjaga janji itu.",
      lam: "Mereka tidak menjaga janji itu.",
    },
    baseTokens: baseTokens([
      {
        surface: "يَحْفَظُونَ",
        root: "ح-ف-ظ",
        wazan: "يَفْعَلُونَ",
        gloss: "mereka menjaga",
        pos: "fiil",
        type: "afalul_khamsah",
        state: "marfu",
        role: "Fi'il Mudhari'",
        role_ar: "فعل مضارع",
        relation: "Kosong dari 'amil nashab & jazm",
        forms: { marfu: "يَحْفَظُونَ", manshub: "يَحْفَظُوا", majzum: "يَحْفَظُوا" },
      },
      {
        surface: "الْعَهْدَ",
        root: "ع-ه-د",
        wazan: "فَعْلٌ",
        gloss: "janji itu",
        pos: "ism",
        type: "mufrad",
        state: "manshub",
        role: "Maf'ul Bih",
        role_ar: "مفعول به",
        relation: "Dinashabkan oleh fi'il",
      },
    ]),
  }),
  preset({
    id: "sb-mamnu-maqshur",
    title: "Mamnu' minash Sharf & Maqshur",
    // The sentence holds a diptote and its adjective; the subtitle names those two words.
    subtitle: "مَسَاجِدُ وَاسِعَةٌ — Efek Masuknya Harf Jar فِي",
    kind: "jar_mamnu",
    baseTranslation: "Masjid-masjid yang luas.",
    modifiedTranslations: {
      fi: "Di dalam masjid-masjid yang luas.",
    },
    baseTokens: baseTokens([
      {
        surface: "مَسَاجِدُ",
        root: "س-ج-د",
        wazan: "مَفَاعِلُ",
        gloss: "masjid-masjid",
        pos: "ism",
        type: "mamnu_minash_sharf",
        state: "marfu",
        role: "Mubtada'",
        role_ar: "مبتدأ",
        relation: "Dirafa'kan oleh ibtida'",
        forms: { marfu: "مَسَاجِدُ", manshub: "مَسَاجِدَ", majrur: "مَسَاجِدَ" },
      },
      {
        surface: "وَاسِعَةٌ",
        root: "و-س-ع",
        wazan: "فَاعِلَةٌ",
        gloss: "yang luas",
        pos: "ism",
        type: "mufrad",
        state: "marfu",
        role: "Na'at / Khabar",
        role_ar: "نعت / خبر",
        relation: "Mengikuti i'rab مَسَاجِدُ (ketika di-jar-kan mengikuti status Majrur dengan Kasrah!)",
        forms: { marfu: "وَاسِعَةٌ", manshub: "وَاسِعَةً", majrur: "وَاسِعَةٍ" },
      },
    ]),
  }),
]);

/** The preset with the id, or the first one. */
export function presetById(id: string): SandboxPreset {
  return sandboxPresets.find((candidate) => candidate.id === id) ?? sandboxPresets[0];
}
