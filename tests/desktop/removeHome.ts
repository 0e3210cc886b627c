import type { AppHome } from "./driver";

/** Removes a test home once the closed app's processes have stopped writing their GPU cache into it. */
export async function removeHome(home: AppHome): Promise<void> {
  for (let tries = 0; ; tries++) {
    try {
      home.remove();
      return;
    } catch (error) {
      if (tries >= 40) throw error;
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
  }
}
