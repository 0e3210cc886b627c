import type { CorpusSentence, CorpusToken, SyntaxTreeNode } from "../grammar/index";
import { readableTokens } from "../workspace/readableToken";
import type { AppMode } from "../frame/appModes";
import type { OpenCustomEntry } from "../frame/userState";

/** What the canvas and the inspector show for the current mode. `Diffs` is the sandbox's change map. */
export interface WorkspaceView<Diffs = unknown> {
  readonly title: string;
  readonly subtitle?: string;
  readonly translation?: string;
  readonly tokens: readonly CorpusToken[];
  readonly tree?: SyntaxTreeNode;
  readonly diffs?: Diffs;
  /** True only for the user's own text. */
  readonly editable: boolean;
  /** True in the drill until the answer is shown. */
  readonly hideStateColors: boolean;
}

/** The sandbox's base sentence and its evaluation under the chosen modifier, as far as the workspace reads them. */
export interface SandboxWorkspaceSource<Diffs> {
  readonly preset: { readonly title: string; readonly subtitle: string; readonly baseTranslation: string };
  readonly evaluation: {
    readonly tokens: readonly CorpusToken[];
    readonly diffs: Diffs;
    /** The translation that fits the rewritten sentence. */
    readonly translation: string;
  };
}

export interface WorkspaceViewInputs<Diffs> {
  readonly appMode: AppMode;
  readonly currentSentence: CorpusSentence;
  readonly activeCustomEntry: OpenCustomEntry | null;
  readonly drillRevealed: boolean;
  readonly sandbox?: SandboxWorkspaceSource<Diffs>;
}

export function deriveWorkspaceView<Diffs>({
  appMode,
  currentSentence,
  activeCustomEntry,
  drillRevealed,
  sandbox,
}: WorkspaceViewInputs<Diffs>): WorkspaceView<Diffs> {
  if (appMode === "sandbox" && sandbox) {
    return {
      title: `Simulasi ‘Amil: ${sandbox.preset.title}`,
      subtitle: sandbox.preset.subtitle,
      translation: sandbox.evaluation.translation,
      tokens: sandbox.evaluation.tokens,
      diffs: sandbox.evaluation.diffs,
      editable: false,
      hideStateColors: false,
    };
  }
  if (appMode === "xray" && activeCustomEntry) {
    return {
      title: `Bedah Mandiri: ${activeCustomEntry.title}`,
      subtitle: activeCustomEntry.analysing
        ? "Teks panjang sedang dibedah kata demi kata… kata-katanya tampil sebentar lagi."
        : "Teks Arab kustom — klik tiap kata untuk menyempurnakan jabatan & hukum i’rab",
      // Own texts come back from a saved file; a damaged word must not take the page down.
      tokens: readableTokens(activeCustomEntry.tokens),
      editable: true,
      hideStateColors: false,
    };
  }
  return {
    title: currentSentence.title,
    subtitle: `${currentSentence.level} · ${currentSentence.source_type} (${currentSentence.source_ref})`,
    translation: currentSentence.translation_id,
    tokens: currentSentence.tokens,
    tree: currentSentence.tree,
    editable: false,
    hideStateColors: appMode === "drill" && !drillRevealed,
  };
}
