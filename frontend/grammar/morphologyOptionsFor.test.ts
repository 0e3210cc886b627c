import { morphologyOptionsFor } from "./morphologyOptionsFor";
import { syntacticRoles } from "./syntacticRoles";

describe("the wizard's form and position answers", () => {
  it.each([
    ["ism", 14, { value: "mufrad", label: "Isim Mufrad", label_ar: "اسم مفرد" }, { value: "mabni_zarf", label: "Zharaf Mabni", label_ar: "ظرف مبني" }],
    ["fiil", 5, { value: "fiil_madhi", label: "Fi'il Madhi", label_ar: "فعل ماضٍ" }, { value: "fiil_amr", label: "Fi'il Amr", label_ar: "فعل أمر" }],
    ["harf", 2, { value: "harf_amil", label: "Harf 'Amil", label_ar: "حرف عامل" }, { value: "harf_ghairu_amil", label: "Harf Ghairu 'Amil", label_ar: "حرف غير عامل" }],
  ])("offers the %s categories in table order", (wordClass, count, first, last) => {
    const options = morphologyOptionsFor(wordClass);
    expect(options).toHaveLength(count);
    expect([options[0], options.at(-1)]).toEqual([first, last]);
  });

  it("offers nothing for an unknown word class", () => {
    expect(morphologyOptionsFor("kata")).toEqual([]);
  });

  it("offers 14 noun, 4 verb and 1 particle positions, each fixing the state of its kind; a follower fixes none of its own", () => {
    const fixed = (pos: string) =>
      syntacticRoles.filter((role) => role.pos === pos).map((role) => role.lockedState ?? `${role.id}: follows`);
    const tally = (states: string[]) => Object.fromEntries([...new Set(states)].map((s) => [s, states.filter((t) => t === s).length]));
    expect(tally(fixed("ism"))).toEqual({ marfu: 6, manshub: 5, majrur: 2, "naat: follows": 1 });
    expect(fixed("fiil")).toEqual(["marfu", "manshub", "majzum", "mabni"]);
    expect(fixed("harf")).toEqual(["mabni"]);
  });
});
