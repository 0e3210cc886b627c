/** The property under which the desktop host injects its bridge object. */
export const hostBridgeProperty = "__ORVANTA_HOST__";

interface HostBridge {
  invoke(command: string, args?: Record<string, unknown>, options?: unknown): Promise<unknown>;
}

function bridge(): HostBridge | undefined {
  if (typeof window === "undefined") return undefined;
  return (window as unknown as Record<string, HostBridge | undefined>)[hostBridgeProperty];
}

export function hasHostBridge(): boolean {
  return typeof window !== "undefined" && hostBridgeProperty in window;
}

/** Rejects with the host's plain error text when the command fails. */
export function invokeHostCommand(
  command: string,
  args: Record<string, unknown> = {},
  options?: unknown,
): Promise<unknown> {
  const host = bridge();
  if (!host) return Promise.reject(new Error(`Host bridge missing for ${command}`));
  return host.invoke(command, args, options);
}

/**
 * Where the page puts the function the desktop host calls when the session ends (logout, shutdown)
 * and waits for before it exits: it saves what is still waiting and answers true once every save
 * has been answered and none failed.
 */
export const hostSettleProperty = "__ORVANTA_SETTLE_STATE__";
