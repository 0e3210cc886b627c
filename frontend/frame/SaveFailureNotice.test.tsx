// @vitest-environment jsdom
import { act, fireEvent, render, screen } from "@testing-library/react";
import { hostBridgeProperty } from "./hostBridge";
import type { SaveFailure } from "./saveFailure";
import { SaveFailureNotice } from "./SaveFailureNotice";
import type { UserStateStore } from "./userStateStore";

const host = window as unknown as Record<string, unknown>;
afterEach(() => {
  delete host[hostBridgeProperty];
});

function storeFailing(initial: SaveFailure | null) {
  let failure = initial;
  const listeners = new Set<() => void>();
  const store: UserStateStore = {
    restore: vi.fn(),
    persist: vi.fn(),
    retry: vi.fn(async () => {
      failure = null;
      listeners.forEach((listener) => listener());
    }),
    saveFailure: () => failure,
    persistSoon: vi.fn(),
    flush: vi.fn(),
    settle: vi.fn(async () => true),
    stateNotice: () => null,
    dismissStateNotice: vi.fn(),
    subscribe: (listener) => {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
  return store;
}

describe("SaveFailureNotice", () => {
  it("says nothing while saving works", () => {
    render(<SaveFailureNotice store={storeFailing(null)} />);
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it.each([
    [true, "tidak dapat disimpan ke disk"],
    [false, "tidak dapat disimpan di browser ini"],
  ])("inside the host %s it names where, why and the system's words, and goes once the retry saves", async (inHost, where) => {
    if (inHost) host[hostBridgeProperty] = { invoke: vi.fn() };
    const message = "Failed to write state file: Permission denied";
    const store = storeFailing({ kind: "host", message });
    render(<SaveFailureNotice store={store} />);
    const notice = screen.getByRole("alert");
    expect(notice.textContent).toContain("Perubahan tidak tersimpan");
    expect(notice.textContent).toContain(where);
    expect(notice.textContent).toContain("Penyebab: Folder data Orvanta tidak boleh ditulis (izin ditolak).");
    expect(notice.textContent).toContain(message);
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "Coba simpan lagi" })));
    expect(store.retry).toHaveBeenCalledOnce();
    expect(screen.queryByRole("alert")).toBeNull();
  });
});
