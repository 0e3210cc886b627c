import { createArrivalGate } from "./arrivalGate";

type Step = "deliver a" | "deliver b" | "drop b" | "release";

describe("the arrival gate", () => {
  it.each<[string, boolean, Step[], string[][]]>([
    ["open: each arrival goes on at once", false, ["deliver a", "deliver b"], [["a"], ["a", "b"]]],
    ["holding: nothing until the last expected load ends, then all in order", true, ["deliver a", "deliver b"], [[], ["a", "b"]]],
    ["holding: a cancelled load is not waited for", true, ["deliver a", "drop b"], [[], ["a"]]],
    ["holding: release puts on what has come so far", true, ["deliver a", "release", "deliver b"], [[], ["a"], ["a", "b"]]],
  ])("%s", (_, holding, steps, shownAfterEach) => {
    const gate = createArrivalGate(holding);
    const a = gate.expect();
    const b = gate.expect();
    const shown: string[] = [];
    steps.forEach((step, k) => {
      if (step === "deliver a") a.deliver(() => shown.push("a"));
      if (step === "deliver b") b.deliver(() => shown.push("b"));
      if (step === "drop b") b.drop();
      if (step === "release") gate.release();
      expect(shown).toEqual(shownAfterEach[k]);
    });
  });

  it("takes each arrival once: a late drop or a second delivery changes nothing", () => {
    const gate = createArrivalGate(true);
    const a = gate.expect();
    const b = gate.expect();
    const shown: string[] = [];
    a.deliver(() => shown.push("a"));
    a.drop();
    a.deliver(() => shown.push("a again"));
    expect(shown).toEqual([]);
    b.deliver(() => shown.push("b"));
    expect(shown).toEqual(["a", "b"]);
  });
});
