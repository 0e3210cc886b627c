/**
 * The tajwid colours as the page draws them: each category's colour is a theme variable of
 * the stylesheet (the data's colour under the light theme, a lighter shade of it under the
 * dark one, each at least 3:1 on its background).
 */
const slug = (category: string) => category.replace(/_/g, "-");

export const tajwidColour = (category: string) => `var(--tajwid-${slug(category)})`;

/** Text on a chip filled with a tajwid colour. */
export const onTajwidColour = "var(--tajwid-on-colour)";

