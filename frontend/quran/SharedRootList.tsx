import { Fragment } from "react";

interface SharedRoot {
  readonly root: string;
  readonly sampleArabic: string;
  readonly gloss_id?: string;
}

/**
 * Shared roots inside an Indonesian line, each as "root (sample)" or, with
 * glosses, "root (sample · gloss)", every Arabic run isolated so the list
 * reads in its own order on every line it wraps onto.
 */
export function SharedRootList({ roots, separator, withGloss = false }: { roots: readonly SharedRoot[]; separator: string; withGloss?: boolean }) {
  return (
    <>
      {roots.map((shared, index) => (
        <Fragment key={`${shared.root}-${index}`}>
          {index > 0 && separator}
          <bdi>{shared.root}</bdi> (<bdi>{shared.sampleArabic}</bdi>
          {withGloss ? ` · ${shared.gloss_id ?? ""}` : ""})
        </Fragment>
      ))}
    </>
  );
}
