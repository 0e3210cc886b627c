import { useEffect, useRef, type RefObject } from "react";

const focusableSelector = [
  "a[href]",
  "button:not([disabled])",
  "input:not([disabled])",
  "select:not([disabled])",
  "textarea:not([disabled])",
  '[tabindex]:not([tabindex="-1"])',
].join(",");

/** The dialog's controls a Tab can reach, in document order. */
export function focusableIn(root: HTMLElement): HTMLElement[] {
  return [...root.querySelectorAll<HTMLElement>(focusableSelector)].filter((element) => !element.closest("[inert],[hidden]"));
}

/**
 * Where Tab or Shift+Tab from `current` goes inside the dialog: round from the
 * last control to the first and back, and into the dialog from anywhere outside it.
 */
export function nextFocusTarget(
  controls: readonly HTMLElement[],
  current: Element | null,
  backwards: boolean,
): HTMLElement | undefined {
  if (controls.length === 0) return undefined;
  const index = current ? controls.indexOf(current as HTMLElement) : -1;
  if (index === -1) return backwards ? controls[controls.length - 1] : controls[0];
  const step = backwards ? -1 : 1;
  return controls[(index + step + controls.length) % controls.length];
}

/** Where focus goes when a dialog closes and what had it before is gone: the current mode tab. */
function fallbackFocus(): HTMLElement | null {
  return document.querySelector<HTMLElement>(".mode-tabs .mode-tab.active");
}

/**
 * A modal dialog's keyboard behaviour: it takes focus when it opens (its
 * `initialFocus` control, else its first), keeps Tab and Shift+Tab inside it,
 * closes on Escape when it has a way to close, and gives focus back when it goes.
 */
export function useDialogFocus(
  dialogRef: RefObject<HTMLElement | null>,
  options: { onEscape?: () => void; initialFocus?: RefObject<HTMLElement | null> } = {},
): void {
  const escapeRef = useRef(options.onEscape);
  escapeRef.current = options.onEscape;
  const initialFocus = options.initialFocus;

  useEffect(() => {
    const dialog = dialogRef.current;
    if (!dialog) return;
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const first = initialFocus?.current ?? focusableIn(dialog)[0] ?? dialog;
    first.focus({ preventScroll: true });

    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === "Escape" && escapeRef.current) {
        event.preventDefault();
        event.stopPropagation();
        escapeRef.current();
        return;
      }
      if (event.key !== "Tab") return;
      const target = nextFocusTarget(focusableIn(dialog), document.activeElement, event.shiftKey);
      event.preventDefault();
      target?.focus();
    };
    // Focus that leaves the dialog some other way (a click on the page behind) is brought back.
    const onFocusIn = (event: FocusEvent) => {
      if (event.target instanceof Node && !dialog.contains(event.target)) {
        (focusableIn(dialog)[0] ?? dialog).focus({ preventScroll: true });
      }
    };
    document.addEventListener("keydown", onKeyDown, true);
    document.addEventListener("focusin", onFocusIn);
    return () => {
      document.removeEventListener("keydown", onKeyDown, true);
      document.removeEventListener("focusin", onFocusIn);
      const back = previous && previous !== document.body && previous.isConnected ? previous : fallbackFocus();
      back?.focus({ preventScroll: true });
    };
  }, [dialogRef, initialFocus]);
}
