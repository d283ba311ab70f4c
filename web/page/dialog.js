// The error box: a modal alert dialog titled with the application's name, one OK button, the
// message as its text. Focus goes back where it was when the box closes.

export class ErrorBox {
  /** @param {HTMLDialogElement} dialog */
  constructor(dialog) {
    this.dialog = dialog;
    this.text = /** @type {HTMLElement} */ (dialog.querySelector("#ErrorText"));
    /** @type {Element | null} */
    this.returnFocus = null;
    dialog.addEventListener("close", () => {
      if (this.returnFocus instanceof HTMLElement) this.returnFocus.focus();
    });
  }

  /** @param {string} message */
  show(message) {
    this.returnFocus = document.activeElement;
    this.text.textContent = message;
    if (!this.dialog.open) this.dialog.showModal();
    /** @type {HTMLElement} */ (this.dialog.querySelector("#ErrorOk")).focus();
  }
}
