import { ajAsmaulKhamsah } from "./corpus/aj-asmaul-khamsah";
import { ajKalamFailDasar } from "./corpus/aj-kalam-fail-dasar";
import { ajManshubatTamyizAjlih } from "./corpus/aj-manshubat-tamyiz-ajlih";
import { ajMuslimunSadiqun } from "./corpus/aj-muslimun-sadiqun";
import { ajNaibulFailTawabi } from "./corpus/aj-naibul-fail-tawabi";
import { alfLaTaqrabu } from "./corpus/alf-la-taqrabu";
import { alfSubhanaRabbiya } from "./corpus/alf-subhana-rabbiya";
import { hadisInnamalAmalu } from "./corpus/hadis-innamal-amalu";
import { mutMamnuMasajida } from "./corpus/mut-mamnu-masajida";
import { mutTaqdiriQadhiFata } from "./corpus/mut-taqdiri-qadhi-fata";
import { qurAfalulKhamsah } from "./corpus/qur-afalul-khamsah";
import { qurDzalikaKitabu } from "./corpus/qur-dzalika-kitabu";
import { qurIsytaalaRasu } from "./corpus/qur-isytaala-rasu";
import { qurIyyakaNabudu } from "./corpus/qur-iyyaka-nabudu";
import { qurWasalilQaryah } from "./corpus/qur-wasalil-qaryah";
import { turatsQullataini } from "./corpus/turats-qullataini";
import type { CorpusSentence } from "./types";

/** The built-in example sentences in sidebar order; the first is the initial selection. */
export const grammarCorpus: readonly CorpusSentence[] = Object.freeze([
  ajMuslimunSadiqun,
  ajAsmaulKhamsah,
  mutTaqdiriQadhiFata,
  mutMamnuMasajida,
  qurAfalulKhamsah,
  alfLaTaqrabu,
  alfSubhanaRabbiya,
  hadisInnamalAmalu,
  turatsQullataini,
  qurDzalikaKitabu,
  ajKalamFailDasar,
  ajNaibulFailTawabi,
  ajManshubatTamyizAjlih,
  qurIyyakaNabudu,
  qurIsytaalaRasu,
  qurWasalilQaryah,
]);
