import { grammarCorpus, type CorpusSentence } from "../grammar/index";
import { filterCorpus } from "./corpusFilter";

const base = grammarCorpus[0];
const sentence = (id: string, change: Partial<CorpusSentence>): CorpusSentence => ({ ...base, id, ...change });

const corpus = [
  sentence("inna", {
    level: "Ajurrumiyyah",
    title: "Nawasikh: Inna pada Jamak Mudzakkar Salim",
    arabic_full: "إِنَّ الْمُسْلِمِينَ صَادِقُونَ",
    arabic_unvocalized: "إن المسلمين صادقون",
    translation_id: "Sesungguhnya orang-orang Muslim itu adalah orang-orang yang jujur.",
    tags: ["Nawasikh", "Tanda Far'iyyah"],
  }),
  sentence("subhana", {
    level: "Alfiyah",
    title: "Maf'ul Muthlaq",
    arabic_full: "سُبْحَانَ رَبِّيَ",
    arabic_unvocalized: "سبحان ربي",
    translation_id: "Maha Suci Tuhanku.",
    tags: ["Maf'ul Muthlaq", "Taqdiri"],
  }),
  sentence("iyyaka", {
    level: "Balaghah",
    title: "Qashr dengan Mendahulukan Maf'ul",
    arabic_full: "إِيَّاكَ نَعْبُدُ",
    arabic_unvocalized: "إياك نعبد",
    translation_id: "Hanya kepada-Mu kami menyembah.",
    tags: ["Qashr", "Sastra Quran", "Taqdiri"],
  }),
];

describe("filterCorpus", () => {
  it.each([
    ["no filter shows all, in order", "", "Semua", "Semua", ["inna", "subhana", "iyyaka"]],
    ["title, trimmed and without case", "  INNA pada ", "Semua", "Semua", ["inna"]],
    ["bare Arabic through the unvocalised text", "المسلمين", "Semua", "Semua", ["inna"]],
    ["vocalised Arabic through the full text", "رَبِّيَ", "Semua", "Semua", ["subhana"]],
    ["marks are not removed from the query", "سُبحان", "Semua", "Semua", []],
    ["translation", "menyembah", "Semua", "Semua", ["iyyaka"]],
    ["tag text", "far'iyyah", "Semua", "Semua", ["inna"]],
    ["level chip", "", "Alfiyah", "Semua", ["subhana"]],
    ["tag chip", "", "Semua", "Taqdiri", ["subhana", "iyyaka"]],
    ["tag chip compares exactly", "", "Semua", "taqdiri", []],
    ["level, tag and query together", "maf'ul", "Balaghah", "Taqdiri", ["iyyaka"]],
    ["nothing matches", "zzz", "Semua", "Semua", []],
  ])("%s", (_name, query, level, tag, ids) => {
    expect(filterCorpus(corpus, query, level, tag).map((found) => found.id)).toEqual(ids);
  });
});
