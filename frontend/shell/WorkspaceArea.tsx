import type { ReactNode } from "react";
import type { CorpusSentence, CorpusToken } from "../grammar/index";
import type { AppMode } from "../frame/appModes";
import { LockedInspectorCard } from "./LockedInspectorCard";
import { SentenceSummaryCard } from "./SentenceSummaryCard";

interface WorkspaceAreaProps {
  appMode: AppMode;
  drillRevealed: boolean;
  /** The summary card shows only while no custom entry is on the canvas. */
  hasCustomEntry: boolean;
  currentSentence: CorpusSentence;
  selectedToken: CorpusToken | undefined;
  onSelectTag: (tag: string) => void;
  canvas?: ReactNode;
  /** Over the canvas while a long own text is shown a page at a time. */
  canvasPager?: ReactNode;
  inspector?: ReactNode;
  sandboxPanel?: ReactNode;
  wizard?: ReactNode;
  customTextPanel?: ReactNode;
}

/**
 * The three zones of "xray", "sandbox" and "drill". Every zone keeps its
 * place in the tree whatever the mode, so the canvas, and the inspector while
 * it is shown without a break, stay mounted when the mode changes among the three.
 */
export function WorkspaceArea(props: WorkspaceAreaProps) {
  const { appMode } = props;
  const locked = appMode === "drill" && !props.drillRevealed;
  return (
    <>
      {appMode === "xray" ? (props.canvasPager ?? null) : null}
      {props.canvas}
      <div className="lower-zones-grid workspace-zones">
        {locked ? <LockedInspectorCard token={props.selectedToken} /> : props.inspector}
        <div className="workspace-mode-panels">
          {appMode === "sandbox" && props.sandboxPanel}
          {appMode === "drill" && props.wizard}
          {appMode === "xray" && !props.hasCustomEntry && (
            <SentenceSummaryCard sentence={props.currentSentence} onSelectTag={props.onSelectTag} />
          )}
          {appMode === "xray" && props.customTextPanel}
        </div>
      </div>
    </>
  );
}
