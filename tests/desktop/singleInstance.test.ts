import { spawn, type ChildProcess } from "node:child_process";
import { AppHome, DesktopApp, appBinary } from "./driver";

// One running app per user's data folder: a second launch hands over to the first window and ends.

let bus: ChildProcess | undefined;
let busAddress = "";
const homes: AppHome[] = [];

beforeAll(async () => {
  bus = spawn("dbus-daemon", ["--session", "--nofork", "--print-address=1"], { stdio: ["ignore", "pipe", "ignore"] });
  busAddress = await new Promise<string>((resolve, reject) => {
    let text = "";
    bus!.stdout!.on("data", (chunk: Buffer) => {
      text += chunk.toString();
      if (text.includes("\n")) resolve(text.trim());
    });
    bus!.once("error", reject);
  });
});

afterAll(async () => {
  bus?.kill();
  for (const home of homes) await home.removeWhenQuiet();
});

/** Launches the executable itself, as a learner would, and waits for it to end (or gives up). */
function launchPlainly(home: AppHome, environment: Record<string, string>): Promise<number | null> {
  const child = spawn(appBinary, [], {
    stdio: "ignore",
    env: {
      ...process.env,
      ...home.environment,
      ...environment,
    },
  });
  return new Promise((resolve) => {
    const timer = setTimeout(() => {
      child.kill();
      resolve(null);
    }, 20_000);
    child.once("exit", (code) => {
      clearTimeout(timer);
      resolve(code);
    });
  });
}

describe("a second launch", () => {
  it("on the same data folder ends at once and leaves the first window running", async () => {
    const home = new AppHome();
    homes.push(home);
    const environment = { DBUS_SESSION_BUS_ADDRESS: busAddress };
    const first = await DesktopApp.launch(home, environment);
    try {
      expect(await launchPlainly(home, environment)).toBe(0);
      expect(await first.run(() => document.title)).toBe("Orvanta");
    } finally {
      await first.close();
    }
  });

  it("on another data folder opens a window of its own", async () => {
    const [one, two] = [new AppHome(), new AppHome()];
    homes.push(one, two);
    const environment = { DBUS_SESSION_BUS_ADDRESS: busAddress };
    const first = await DesktopApp.launch(one, environment);
    try {
      const second = await DesktopApp.launch(two, environment);
      expect(await second.run(() => document.title)).toBe("Orvanta");
      await second.close();
    } finally {
      await first.close();
    }
  });
});
