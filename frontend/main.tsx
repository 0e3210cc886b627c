import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { AppShell } from "./shell/AppShell";
import { RenderErrorBoundary } from "./frame/RenderErrorBoundary";
import "./frame/stylesheet.css";

// The boundary shows the error on the page; nothing goes to the console.
createRoot(document.getElementById("root")!, { onCaughtError: () => {} }).render(
  <StrictMode>
    <RenderErrorBoundary>
      <AppShell />
    </RenderErrorBoundary>
  </StrictMode>,
);
