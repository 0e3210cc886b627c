import type { ComponentProps } from "react";
import { ShapedArabicText } from "./ShapedArabicText";

type ShapedArabicWhenNearProps = ComponentProps<typeof ShapedArabicText> & {
  /** Near the view (see useNearView): drawn; otherwise only its real text holds its place, unseen. */
  near: boolean;
};

/**
 * Shaped Arabic drawn only once its holder comes near the view. Until then the real text lies
 * where the drawing will, invisible, so the box keeps its size, and it is still found and copied.
 */
export function ShapedArabicWhenNear({ near, ...props }: ShapedArabicWhenNearProps) {
  if (near) return <ShapedArabicText {...props} />;
  const common = {
    className: `shaped-arabic shaped-arabic-waiting${props.className ? ` ${props.className}` : ""}`,
    style: props.style,
    dir: props.dir,
    "data-shaped": "false",
  };
  return props.block ? <div {...common}>{props.text}</div> : <span {...common}>{props.text}</span>;
}
