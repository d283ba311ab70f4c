// The error box: a modal alert dialog titled with the application's name, one OK button, the
// message as its text. A message naming a huge or hostile pasted text shows its two ends, whole
// clusters, on one line, with the whole message under "Show Details...". Focus goes back where
// it was when the box closes.

import { onOneLine, shortenedAtClusters } from "./displaytext.js";

export class ErrorBox {
  /** @param {HTMLDialogElement} dialog */
  constructor(dialog) {
    this.dialog = dialog;
    this.text = /** @type {HTMLElement} */ (dialog.querySelector("#ErrorText"));
    this.details = /** @type {HTMLDetailsElement} */ (dialog.querySelector("#ErrorDetails"));
    this.whole = /** @type {HTMLElement} */ (dialog.querySelector("#ErrorWhole"));
    /** @type {Element | null} */
    this.returnFocus = null;
    dialog.addEventListener("close", () => {
      if (this.returnFocus instanceof HTMLElement) this.returnFocus.focus();
    });
  }

  /** @param {string} message */
  show(message) {
    this.returnFocus = document.activeElement;
    const shown = onOneLine(shortenedAtClusters(message, 1000, 500));
    this.text.textContent = shown;
    this.details.hidden = shown === message;
    this.details.open = false;
    this.whole.textContent = shown === message ? "" : message;
    if (!this.dialog.open) this.dialog.showModal();
    /** @type {HTMLElement} */ (this.dialog.querySelector("#ErrorOk")).focus();
  }
}
