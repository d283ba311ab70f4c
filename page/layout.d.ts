// The window's stated layout as the page's script needs it: written when the page is built, from
// the session's own table (pagetools/assemble.mjs).

/** The client area's width in CSS pixels. */
export const windowWidth: number;
/** The client area's height in CSS pixels. */
export const windowHeight: number;
