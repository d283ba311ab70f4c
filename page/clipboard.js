// Putting a text on the clipboard through the browser's own copy event, which needs no
// permission: the next copy event writes the text instead of the selection.

/** @type {string | null} */
let pending = null;

document.addEventListener("copy", (event) => {
  if (pending === null) return;
  event.preventDefault();
  event.clipboardData?.setData("text/plain", pending);
  pending = null;
});

/** @param {string} text */
export function copyText(text) {
  pending = text;
  document.execCommand("copy");
  pending = null;
}
