import { formatDataFileJson, parseDataFileJson } from "./dataFileJson";
import type { TaskSlicer } from "./taskSlices";

const utf8 = (text: string) => new TextEncoder().encode(text);

function countingSlicer(): TaskSlicer & { pauses: number } {
  const slicer = {
    pauses: 0,
    async pause() {
      slicer.pauses++;
    },
  };
  return slicer;
}

// What decoding and parsing the text whole gives: the value as JSON text, or the kind of error.
function reference(bytes: Uint8Array): string {
  let text: string;
  try {
    text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  } catch {
    return "throws NotUtf8Error";
  }
  try {
    return JSON.stringify(JSON.parse(text));
  } catch (error) {
    return `throws ${(error as Error).name}`;
  }
}

async function sliced(bytes: Uint8Array, slicer: TaskSlicer = countingSlicer()): Promise<string> {
  try {
    return JSON.stringify(await parseDataFileJson(bytes, slicer));
  } catch (error) {
    return `throws ${(error as Error).name}`;
  }
}

// Large enough to be read a slice at a time.
const padding = "ب".repeat(200_000);
const ayah = (n: number) => ({ id: `q2-${n}`, arabicText: "ذَٰلِكَ ٱلْكِتَٰبُ لَا رَيْبَ ۛ فِيهِ", tokens: [{ token_id: 1, root: "ك-ت-ب" }] });

describe("formatDataFileJson", () => {
  it.each([
    ["an empty list", []],
    ["a list", [1, "a", null, { x: [1, 2] }, undefined]],
    ["an object ending in its list", { surahNumber: 2, ayahs: [ayah(1), ayah(2)] }],
    ["an object with only a list", { ayahs: [ayah(1)] }],
    ["an object whose list is empty", { surahNumber: 2, ayahs: [] }],
    ["an object whose list is not last", { ayahs: [1], surahNumber: 2 }],
    ["keys that JSON orders numbers first", { list: [1], 7: [2, 3] }],
    ["members left out as undefined", { gone: undefined, ayahs: [{ kept: 1, gone: undefined }] }],
    ["text with line breaks and separators", ["baris\nbaru", "\u2028", "\r\n"]],
    ["a value with its own JSON form", { when: new Date(0), list: [1] }],
    ["a scalar", "ٱلْفَاتِحَة"],
  ])("writes %s as the same JSON, its big list one element per line", (_name, value) => {
    const text = formatDataFileJson(value);
    expect(JSON.parse(text)).toEqual(JSON.parse(JSON.stringify(value)));
    const list = Array.isArray(value) ? value : (Object.values(value as object).at(-1) as unknown);
    if (Array.isArray(list) && list.length > 0 && !(value instanceof Date)) {
      expect(text.split("\n")).toHaveLength(list.length + 2);
    }
  });
});

describe("parseDataFileJson", () => {
  const surah = { surahNumber: 2, pad: padding, ayahs: Array.from({ length: 2000 }, (_, i) => ayah(i + 1)) };

  it.each([
    ["a laid-out surah file", formatDataFileJson(surah)],
    ["a laid-out list", formatDataFileJson([padding, ...surah.ayahs])],
    ["the same JSON printed with indentation", JSON.stringify(surah, null, 2)],
    ["the same JSON on one line", JSON.stringify(surah)],
    ["a list with no elements", `{"pad":"${padding}","ayahs":[\n]}`],
    ["a comma after the last element", `[\n"${padding}",\n1,\n2,\n]`],
    ["an element line that is only a comma", `[\n"${padding}",\n1,\n,\n2\n]`],
    ["a long line of spaces and a comma", `[\n"${padding}",\n${" ".repeat(40_000)},\n2\n]`],
    ["two lines without a comma between them", `[\n"${padding}",\n1\n2\n]`],
    ["a line break inside a string", `[\n"${padding}",\n"a\nb"\n]`],
    ["a byte-order mark opening a line", `[\n"${padding}",\n\uFEFF1\n]`],
    ["text after the closing brackets", `[\n"${padding}",\n1\n] 2`],
    ["the placeholder's text already in the file", `{"p":["\\u0000orvanta-list\\u0000"],"q":[\n"${padding}",\n2\n]}`],
    ["an object key written twice", `{"ayahs":1,"ayahs":[\n"${padding}",\n2\n]}`],
    ["an own __proto__ key in an element", `[\n"${padding}",\n{"__proto__":{"x":1}}\n]`],
  ])("reads %s as parsing it whole would", async (_name, text) => {
    const bytes = utf8(text);
    expect(await sliced(bytes)).toBe(reference(bytes));
  });

  it.each([
    ["a byte-order mark at the start", [0xef, 0xbb, 0xbf], "a value"],
    ["invalid UTF-8 inside a string", [], "throws NotUtf8Error"],
    ["a lead byte cut off by a line break", [], "throws NotUtf8Error"],
  ])("handles %s as a strict TextDecoder does", async (name, prefix, outcome) => {
    const body = utf8(formatDataFileJson([padding, "x", ...surah.ayahs]));
    const bytes = new Uint8Array([...prefix, ...body]);
    const x = bytes.indexOf(0x78);
    if (name.startsWith("invalid")) bytes[x] = 0xc3; // "x" becomes a lone lead byte
    if (name.startsWith("a lead byte")) bytes[x + 2] = 0xd8; // the line ends in half of an Arabic letter
    const result = await sliced(bytes);
    expect(result).toBe(reference(bytes));
    expect(result.startsWith("throws") ? result : "a value").toBe(outcome);
  });

  it("gives the event loop turns while it reads a large laid-out file, and none for a small one", async () => {
    const large = countingSlicer();
    await parseDataFileJson(utf8(formatDataFileJson(surah)), large);
    expect(large.pauses).toBeGreaterThan(4);
    const small = countingSlicer();
    await parseDataFileJson(utf8(formatDataFileJson([1, 2, 3])), small);
    expect(small.pauses).toBe(0);
  });
});
