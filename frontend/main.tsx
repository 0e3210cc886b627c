import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
// First: the views' own stylesheets follow it and win where they meet it at equal weight.
import "./frame/stylesheet.css";
import { AppShell } from "./shell/AppShell";
import { RenderErrorBoundary } from "./frame/RenderErrorBoundary";
// Last: a data colour set as text wins over the views' own colours.
import "./frame/themeInk.css";

// The boundary shows the error on the page; nothing goes to the console.
createRoot(document.getElementById("root")!, { onCaughtError: () => {} }).render(
  <StrictMode>
    <RenderErrorBoundary>
      <AppShell />
    </RenderErrorBoundary>
  </StrictMode>,
);
