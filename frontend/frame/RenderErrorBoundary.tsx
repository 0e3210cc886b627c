import { Component, type ReactNode } from "react";

interface RenderErrorBoundaryState {
  error: unknown;
}

/** Replaces the whole page with the error; only a reload brings the application back. */
export class RenderErrorBoundary extends Component<{ children: ReactNode }, RenderErrorBoundaryState> {
  state: RenderErrorBoundaryState = { error: null };

  static getDerivedStateFromError(error: unknown): RenderErrorBoundaryState {
    // A thrown null would read as "no error" and re-render the broken tree.
    return { error: error ?? new Error(String(error)) };
  }

  render() {
    const { error } = this.state;
    if (error === null) return this.props.children;
    const message = error instanceof Error ? error.message : String(error);
    const stack = error instanceof Error ? (error.stack ?? "") : "";
    return (
      <div style={{ padding: 24, fontFamily: "Segoe UI, sans-serif", color: "#991b1b" }}>
        <h2>Terjadi kesalahan render UI</h2>
        <pre style={{ whiteSpace: "pre-wrap", background: "#fef2f2", padding: 12, borderRadius: 8 }}>
          {message}
          {"\n"}
          {stack}
        </pre>
      </div>
    );
  }
}
