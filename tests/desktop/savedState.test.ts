import { existsSync, lstatSync, mkdirSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { AppHome, DesktopApp, enterApp } from "./driver";

// What a learner saved survives odd and damaged state files, and a save that fails says so.

const homes: AppHome[] = [];
afterAll(async () => {
  for (const home of homes) await home.removeWhenQuiet();
});

function homeWithStateFile(content: string | ((file: string) => void)): AppHome {
  const home = new AppHome();
  homes.push(home);
  mkdirSync(dirname(home.stateFile), { recursive: true });
  if (typeof content === "string") writeFileSync(home.stateFile, content);
  else content(home.stateFile);
  return home;
}

const keptAside = (home: AppHome): string[] =>
  readdirSync(dirname(home.stateFile))
    .filter((name) => name.startsWith("vorel_user_state.corrupt-"))
    .map((name) => readFileSync(join(dirname(home.stateFile), name), "utf8"));

const savedTheme = (home: AppHome) => {
  try {
    return JSON.parse(home.readState() ?? "null")?.theme;
  } catch {
    return undefined;
  }
};

async function withApp(home: AppHome, steps: (app: DesktopApp) => Promise<void>): Promise<void> {
  const app = await DesktopApp.launch(home);
  try {
    await steps(app);
  } finally {
    await app.close();
  }
}

async function toggleTheme(app: DesktopApp, to: string): Promise<void> {
  await app.click('[title="Ganti tema tampilan"]');
  await app.waitFor((wanted: string) => document.documentElement.getAttribute("data-theme") === wanted, to);
}

describe("saved state in the desktop window", () => {
  it.each([
    ["a state behind a byte-order mark", '\uFEFF{"theme":"obsidian","bookmarkedIds":["q1-1"]}', "obsidian", []],
    ["JSON that is not an object", "[1,2]", "parchment", ["[1,2]"]],
    ["a lone surrogate escape", '{"theme":"obsidian","note":"\\ud800"}', "obsidian", []],
  ])("%s: restores what it can and keeps aside what it could not", async (_name, content, themeAfterRestore, aside) => {
    const home = homeWithStateFile(content);
    await withApp(home, async (app) => {
      await app.waitFor((wanted: string) => document.documentElement.getAttribute("data-theme") === wanted, themeAfterRestore);
      await enterApp(app);
      const next = themeAfterRestore === "obsidian" ? "parchment" : "obsidian";
      await toggleTheme(app, next);
      await app.waitFor(() => !document.querySelector('[role="alert"]'));
      await vi.waitFor(() => expect(savedTheme(home)).toBe(next), { timeout: 10_000 });
      // What could not be restored is said, with the name of its copy.
      const notice = aside.length > 0 ? await app.waitFor(() => document.querySelector(".state-notice code")?.textContent) : null;
      expect(notice ?? null).toBe(aside.length > 0 ? readdirSync(dirname(home.stateFile)).find((name) => name.startsWith("vorel_user_state.corrupt-")) : null);
      if (aside.length === 0) expect(await app.run(() => document.querySelector(".state-notice"))).toBeNull();
    });
    expect(home.readState()?.startsWith("\uFEFF")).toBe(false);
    expect(keptAside(home)).toEqual(aside);
  });

  it("keeps saving past a field nested too deeply to write, and keeps the original aside", async () => {
    const original = `{"theme":"obsidian","lastSurah":2,"deep":${"[".repeat(100_000)}${"]".repeat(100_000)}}`;
    const home = homeWithStateFile(original);
    await withApp(home, async (app) => {
      await app.waitFor(() => document.documentElement.getAttribute("data-theme") === "obsidian");
      await enterApp(app);
      await toggleTheme(app, "parchment");
      await vi.waitFor(() => expect(savedTheme(home)).toBe("parchment"), { timeout: 10_000 });
      expect(await app.run(() => document.querySelector('[role="alert"]'))).toBeNull();
    });
    const saved = JSON.parse(home.readState() ?? "{}");
    expect([saved.lastSurah, "deep" in saved]).toEqual([2, false]);
    expect(keptAside(home)).toEqual([original]);
  });

  it("says that changes are not saved while a folder stands at the file's place, and saves once it is gone", async () => {
    const home = homeWithStateFile((file) => {
      mkdirSync(file);
      writeFileSync(join(file, "note.txt"), "not the app's");
    });
    await withApp(home, async (app) => {
      await enterApp(app);
      await toggleTheme(app, "obsidian");
      const notice = await app.waitFor(() => document.querySelector('[role="alert"]')?.textContent);
      expect(notice).toContain("Perubahan tidak tersimpan");
      expect(notice).toContain("Di tempat berkas status (vorel_user_state.json) ada sebuah folder.");
      expect(notice).toContain("Failed to write state file: Is a directory");
      expect(readFileSync(join(home.stateFile, "note.txt"), "utf8")).toBe("not the app's");

      rmSync(home.stateFile, { recursive: true });
      await app.clickText("button", "Coba simpan lagi");
      await app.waitFor(() => !document.querySelector('[role="alert"]'));
      expect(savedTheme(home)).toBe("obsidian");
    });
  });
  it("a large state, sent in pieces after its first save, reaches the file and its local copy whole", async () => {
    const entries = Array.from({ length: 3_000 }, (_, n) => ({
      id: `custom-${1700000000000 + n}`,
      title: `Catatan "${n}"`,
      createdAt: "2025-01-31T08:15:00.000Z",
      arabicInput: "إِنَّ الطَّالِبِينَ مُجْتَهِدُونَ فِي الدَّرْسِ",
      corrections: [],
    }));
    const home = homeWithStateFile(JSON.stringify({ theme: "parchment", customXrayEntries: entries, note: { kept: [1, "٢"] } }));
    await withApp(home, async (app) => {
      await enterApp(app);
      for (const theme of ["obsidian", "parchment", "obsidian"]) {
        await toggleTheme(app, theme);
        await vi.waitFor(() => expect(savedTheme(home)).toBe(theme), { timeout: 10_000 });
      }
      const saved = JSON.parse(home.readState() ?? "{}");
      expect(saved.customXrayEntries).toEqual(entries);
      expect(saved.note).toEqual({ kept: [1, "٢"] });
      const fileText = home.readState();
      await vi.waitFor(
        async () => expect(await app.run(() => localStorage.getItem("dravo_vorel_offline_state_v1"))).toBe(fileText),
        { timeout: 10_000 },
      );
    });
  });

  const noticeText = (app: DesktopApp, saying: string) =>
    app.waitFor((wanted: string) => {
      const text = document.querySelector(".state-notice")?.textContent;
      return text?.includes(wanted) ? text : null;
    }, saying);

  it("a state file linked to another program's settings leaves them alone and says where the state now lives", async () => {
    const theirs = '{"editor":{"fontSize":14}}';
    // Another program's file beside the app's folder.
    const home = homeWithStateFile((file) => {
      writeFileSync(join(dirname(dirname(file)), "other.json"), theirs);
      symlinkSync(join(dirname(dirname(file)), "other.json"), file);
    });
    await withApp(home, async (app) => {
      await enterApp(app);
      await toggleTheme(app, "obsidian");
      await vi.waitFor(() => expect(savedTheme(home)).toBe("obsidian"), { timeout: 10_000 });
      const notice = await noticeText(app, "Data belajar kini disimpan di tempat baru");
      expect(notice).toContain(home.stateFile);
    });
    expect(readFileSync(join(dirname(dirname(home.stateFile)), "other.json"), "utf8")).toBe(theirs);
    expect(lstatSync(home.stateFile).isSymbolicLink()).toBe(false);
  });

  it("a link whose target is missing is told at start, kept until a change is saved, and then gives way", async () => {
    const target = join(tmpdir(), `orvanta-unmounted-${process.pid}`, "vorel_user_state.json");
    const home = homeWithStateFile((file) => symlinkSync(target, file));
    await withApp(home, async (app) => {
      const atStart = await noticeText(app, "Berkas status tidak ditemukan");
      expect(atStart).toContain(target);
      // The state as restored has gone to local storage by now, and not through the link.
      await app.waitFor(() => localStorage.getItem("dravo_vorel_offline_state_v1"));
      expect(lstatSync(home.stateFile).isSymbolicLink()).toBe(true);

      await enterApp(app);
      await toggleTheme(app, "obsidian");
      await vi.waitFor(() => expect(savedTheme(home)).toBe("obsidian"), { timeout: 10_000 });
      const afterSave = await noticeText(app, "Data belajar kini disimpan di tempat baru");
      expect(afterSave).toContain(home.stateFile);
    });
    expect(lstatSync(home.stateFile).isSymbolicLink()).toBe(false);
    expect(existsSync(target)).toBe(false);
  });

  it.each(["SIGTERM", "SIGHUP"] as const)("a change made as %s ends the session is saved before the app exits", async (signal) => {
    const home = homeWithStateFile('{"theme":"parchment","bookmarkedIds":["q1-1"]}');
    await withApp(home, async (app) => {
      await enterApp(app);
      const pid = app.appProcessId();
      // The signal follows the click at once: the change still waits in the page, or is being saved.
      await app.click('[title="Ganti tema tampilan"]');
      process.kill(pid, signal);
      await vi.waitFor(() => expect(existsSync(`/proc/${pid}`)).toBe(false), { timeout: 10_000 });
    });
    expect(savedTheme(home)).toBe("obsidian");
    expect(existsSync(`${home.stateFile}.tmp`)).toBe(false);
    expect(readdirSync(dirname(home.stateFile)).filter((name) => name.startsWith("vorel_user_state.") && name !== "vorel_user_state.json")).toEqual([]);
  });

  it("says at start that the last change was not saved when a save was cut off", async () => {
    const home = homeWithStateFile((file) => {
      writeFileSync(file, '{"theme":"obsidian"}');
      writeFileSync(`${file}.tmp`, '{"theme":"parchment","bookm');
    });
    await withApp(home, async (app) => {
      await noticeText(app, "Perubahan terakhir belum tersimpan");
      // The notice may be drawn a frame before the restored theme is set.
      await app.waitFor(() => document.documentElement.getAttribute("data-theme") === "obsidian");
      // The save after the restore clears what the cut-off save left.
      await vi.waitFor(() => expect(existsSync(`${home.stateFile}.tmp`)).toBe(false), { timeout: 10_000 });
    });
    expect(savedTheme(home)).toBe("obsidian");
  });
});
