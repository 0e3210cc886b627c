// The roles, noun governors and patterns of the rule-analysed surahs against teachers' checks of
// samples of their words: the one the rules were tuned on (tests/data/fixtures/rule-role-sample.tsv)
// and a fresh one held out from that tuning (rule-role-heldout.tsv), which tells how the rules do on
// words nobody tuned them for. ORVANTA_QURAN_FILES chooses the folder of the data files (default
// build/quran-data/quran).
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import type { CorpusToken } from "../../frontend/grammar/types";
import { readBuiltSurah } from "./builtDataFiles";

const repoRoot = fileURLToPath(new URL("../..", import.meta.url));

interface Checked {
  readonly ref: string;
  readonly word: string;
  readonly role: string;
  readonly governor: string;
  readonly pattern: string;
}

/** Each checked word with the values a teacher holds right: the build's own where it was right. */
function readSample(fixture: string): Checked[] {
  const lines = readFileSync(join(repoRoot, "tests/data/fixtures", fixture), "utf8").split("\n");
  const rows = lines.filter((line) => line !== "" && !line.startsWith("#")).slice(1);
  return rows.map((line) => {
    const [, ref, word, role, governor, pattern, rightRole, rightGovernor, rightPattern] = line.split("\t");
    return { ref, word, role: rightRole || role, governor: rightGovernor || governor || "-", pattern: rightPattern || pattern };
  });
}

const roleName = (token: CorpusToken) => token.irab.role.replace(/ \(.*$/, "");
const isNoun = (role: string) => !/^(Fi'il|Harf)/.test(role);

const tokens = new Map<string, { token: CorpusToken; ayah: readonly CorpusToken[] }>();

/** Loads the built tokens of every surah the checked words come from. */
async function loadTokens(sample: readonly Checked[]): Promise<void> {
  const surahs = new Set(sample.map((c) => Number(c.ref.split(":")[0])));
  for (const surah of surahs) {
    const file = await readBuiltSurah(surah);
    for (const ayah of file.ayahs) for (const token of ayah.tokens) tokens.set(`${surah}:${ayah.ayahNumber}:${token.token_id}`, { token, ayah: ayah.tokens });
  }
}

/** The share of the sample's words whose built value is the checked one, with the words that miss. */
function accuracy(sample: readonly Checked[], field: "role" | "governor" | "pattern"): { share: number; misses: string[] } {
  const scored = sample.filter((c) => (field === "governor" ? isNoun(c.role) : field === "pattern" ? c.pattern !== "" : true));
  const misses = scored.flatMap((c) => {
    const { token, ayah } = tokens.get(c.ref)!;
    const governorId = token.irab.governor_id;
    const built = field === "role" ? roleName(token) : field === "pattern" ? token.wazan : governorId ? ayah[governorId - 1].surface_text : "-";
    // The marks over one letter may be written in either order (فَإِنَّ).
    return built?.normalize("NFC") === c[field].normalize("NFC") ? [] : [`${c.ref} ${c.word}: ${built}, not ${c[field]}`];
  });
  return { share: 1 - misses.length / scored.length, misses };
}

// [what the sample is, its file, the fewest words it holds, the share each field must reach]
describe.each([
  ["a teacher's sample of the rule-analysed words", "rule-role-sample.tsv", 200, { role: 0.96, governor: 0.92, pattern: 0.985 }],
  ["a held-out sample of the rule-analysed words", "rule-role-heldout.tsv", 150, { role: 0.92, governor: 0.85, pattern: 0.99 }],
] as const)("%s", (_title, fixture, fewest, floors) => {
  let sample: Checked[] = [];

  beforeAll(async () => {
    sample = readSample(fixture);
    await loadTokens(sample);
  }, 120_000);

  it(`holds at least ${fewest} words of the surahs the treebank leaves to the rules, each as the build wrote it`, () => {
    expect(sample.length).toBeGreaterThanOrEqual(fewest);
    for (const c of sample) {
      const surah = Number(c.ref.split(":")[0]);
      expect(surah >= 10 && surah <= 58, c.ref).toBe(true);
      expect(tokens.get(c.ref)?.token.surface_text, c.ref).toBe(c.word);
    }
  });

  it.each(["role", "governor", "pattern"] as const)("%s is right for at least its floor of the words", (field) => {
    const { share, misses } = accuracy(sample, field);
    console.log(`${fixture} ${field}: ${(share * 100).toFixed(1)}%${misses.length ? `\n  ${misses.join("\n  ")}` : ""}`);
    expect(share).toBeGreaterThanOrEqual(floors[field]);
  });
});

it("the held-out sample shares no word with the one the rules were tuned on", () => {
  const tuned = new Set(readSample("rule-role-sample.tsv").map((c) => c.ref));
  expect(readSample("rule-role-heldout.tsv").filter((c) => tuned.has(c.ref))).toEqual([]);
});
