/**
 * Deeper than anything the app itself stores, and shallow enough for any engine's
 * JSON.stringify: past this, a stored value is treated as one that cannot be written back.
 * (A failed JSON.stringify of a 100,000-deep value costs the web view over a second.)
 */
export const deepestStoredNesting = 1000;

/** Whether arrays and objects in the value nest at most `limit` deep; walks without recursion. */
export function nestsWithin(value: unknown, limit = deepestStoredNesting): boolean {
  const pending: [unknown, number][] = [[value, 1]];
  while (pending.length > 0) {
    const [item, depth] = pending.pop()!;
    if (typeof item !== "object" || item === null) continue;
    if (depth > limit) return false;
    for (const child of Array.isArray(item) ? item : Object.values(item)) pending.push([child, depth + 1]);
  }
  return true;
}
