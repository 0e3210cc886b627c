import { makeCorpusToken } from "../makeCorpusToken";
import { partInPlace } from "../partInPlace";
import type { CorpusSentence } from "../types";
import { binaHuruf, binaHurufQuote } from "./matanRefs";

export const qurAfalulKhamsah: CorpusSentence = {
  id: "qur-afalul-khamsah",
  title: "Af'alul Khamsah: Nashab dengan Membuang Nun",
  level: "Mutammimah",
  source_type: "Al-Quran",
  source_ref: "QS. Ali 'Imran [3]: 92",
  arabic_full: "لَنْ تَنَالُوا الْبِرَّ حَتَّىٰ تُنْفِقُوا مِمَّا تُحِبُّونَ",
  arabic_unvocalized: "لن تنالوا البر حتى تنفقوا مما تحبون",
  translation_id:
    "Kalian tidak akan meraih kebajikan (yang sempurna) hingga kalian menafkahkan sebagian dari apa yang kalian cintai.",
  grammar_summary:
    "Tiga fi'il dalam ayat ini termasuk Af'alul Khamsah. تَنَالُوا dinashabkan oleh لَنْ dan تُنْفِقُوا dinashabkan sesudah حَتَّىٰ; tanda nashab keduanya adalah membuang Nun (asalnya تَنَالُونَ dan تُنْفِقُونَ). Sebaliknya تُحِبُّونَ tidak didahului nashib maupun jazim, maka Nun-nya tetap sebagai tanda rafa'. Menurut Al-Ajurrumiyyah حَتَّىٰ sendiri termasuk nawashib, sedangkan ulama Bashrah memandang yang menashabkan adalah أَنْ yang wajib disembunyikan sesudahnya.",
  tags: ["Af'alul Khamsah", "Nashab Mudhari", "Al-Quran", "Tanda Far'iyyah"],
  tokens: [
    makeCorpusToken(1, "لَنْ", "ح-ر-ف", "حَرْفُ نَفْيٍ وَنَصْبٍ وَاسْتِقْبَالٍ", "tidak akan", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf Nashab",
      role_ar: "حرف نفي ونصب واستقبال",
      governor_id: null,
      relation_label: "'Amil nashab yang menashabkan تَنَالُوا",
      reason: "Harf nafi, nashab dan istiqbal, mabni 'alas sukun, tidak memiliki mahal i'rab.",
      matan_ref: binaHuruf,
      matan_quote: binaHurufQuote,
      badges: [],
    }),
    makeCorpusToken(2, "تَنَالُوا", "ن-ي-ل", "تَفْعَلُوا", "kalian meraih", "fiil", "afalul_khamsah", "murab", {
      state: "manshub",
      role: "Fi'il Mudhari' Manshub",
      role_ar: "فعل مضارع منصوب",
      governor_id: 1,
      relation_label: "Dinashabkan oleh لَنْ",
    }),
    makeCorpusToken(3, "الْبِرَّ", "ب-ر-ر", "الْفِعْلَ", "kebajikan", "ism", "mufrad", "murab", {
      state: "manshub",
      role: "Maf'ul Bih",
      role_ar: "مفعول به",
      governor_id: 2,
      relation_label: "Dinashabkan oleh تَنَالُوا",
    }),
    makeCorpusToken(4, "حَتَّىٰ", "ح-ر-ف", "حَرْفُ غَايَةٍ وَنَصْبٍ", "hingga", "harf", "harf_amil", "mabni", {
      state: "mabni",
      role: "Harf Ghayah & Nashab",
      role_ar: "حرف غاية ونصب",
      governor_id: null,
      relation_label: "'Amil nashab bagi تُنْفِقُوا (dengan أَنْ mudhmarah menurut ulama Bashrah)",
      reason:
        "Harf ghayah mabni 'alas sukun; Al-Ajurrumiyyah menggolongkannya ke dalam nawashib, sedangkan ulama Bashrah menetapkan أَنْ yang wajib disembunyikan sesudahnya sebagai penashab.",
      matan_ref: "Alfiyah — Bab I’rab Al-Fi’l",
      matan_quote: "وَبَعْدَ حَتَّى هَكَذَا إِضْمَارُ أَنْ ... حَتْمٌ كَجُدْ حَتَّى تَسُرَّ ذَا حَزَنْ",
      badges: ["taqdir_hadzf"],
    }),
    makeCorpusToken(5, "تُنْفِقُوا", "ن-ف-ق", "تُفْعِلُوا", "kalian menafkahkan", "fiil", "afalul_khamsah", "murab", {
      state: "manshub",
      role: "Fi'il Mudhari' Manshub",
      role_ar: "فعل مضارع منصوب",
      governor_id: 4,
      relation_label: "Dinashabkan oleh حَتَّىٰ",
    }),
    makeCorpusToken(6, "مِمَّا", "ح-ر-ف + —", "مِنْ + مَا", "dari apa yang", "harf", "harf_amil", "mabni", {
      state: "mabni",
      ...partInPlace("مَا", "ما", "majrur"),
      role: "Jar-Majrur (مِنْ + Maushul)",
      role_ar: "جار ومجرور",
      governor_id: 5,
      relation_label: "Berta'alluq dengan تُنْفِقُوا",
      reason:
        "مِنْ harf jar yang tidak memiliki mahal i'rab, dan مَا isim maushul mabni 'alas sukun fi mahalli jarr; jar-majrur ini berta'alluq dengan تُنْفِقُوا.",
      matan_ref: binaHuruf,
      matan_quote: binaHurufQuote,
      badges: ["mahalli"],
    }),
    makeCorpusToken(7, "تُحِبُّونَ", "ح-ب-ب", "تُفْعِلُونَ", "kalian cintai", "fiil", "afalul_khamsah", "murab", {
      state: "marfu",
      role: "Fi'il Mudhari' Marfu' (Shilah)",
      role_ar: "فعل مضارع مرفوع",
      governor_id: null,
      relation_label: "Marfu' karena bebas dari nashib dan jazim; jumlahnya menjadi shilah bagi مَا",
    }),
  ],
  tree: {
    id: "root",
    label: "Jumlah Fi'liyyah Manfiyyah dengan Ghayah",
    label_ar: "جملة فعلية منفية بلن مع غاية بحتى",
    token_ids: [1, 2, 3, 4, 5, 6, 7],
    children: [
      {
        id: "jumlah_lan",
        label: "Nafi dengan لَنْ: Fi'il Manshub & Maf'ul Bih",
        label_ar: "لَنْ تَنَالُوا الْبِرَّ",
        token_ids: [1, 2, 3],
        children: [
          {
            id: "lan_fiil",
            label: "لَنْ & Fi'il Manshub (Hadzfun Nun)",
            label_ar: "لَنْ تَنَالُوا",
            token_ids: [1, 2],
          },
          { id: "maful_bih", label: "Maf'ul Bih", label_ar: "مفعول به", role_state: "manshub", token_ids: [3] },
        ],
      },
      {
        id: "ghayah",
        label: "Ghayah: Fi'il Manshub sesudah حَتَّىٰ",
        label_ar: "تُنْفِقُوا مِمَّا تُحِبُّونَ",
        token_ids: [5, 6, 7],
      },
    ],
  },
};
