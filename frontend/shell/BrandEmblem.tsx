import type { CSSProperties } from "react";

export function BrandEmblem({ style }: { style?: CSSProperties }) {
  return (
    <span className="brand-emblem" aria-hidden="true" style={style}>
      KZ
    </span>
  );
}
