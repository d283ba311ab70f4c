// "Copy Results" on the result fields, as on the desktop: a right click (or a long press, or
// the context-menu key) opens a small menu whose Copy copies the field's selection and whose
// Copy Results puts the angle and the four results on the clipboard as two tab-separated
// lines, captions then values. Both go through the browser's own copy event.

import { copyText } from "./clipboard.js";

export class ResultsMenu {
  /**
   * @param {HTMLInputElement[]} fields the angle first, then the four results
   * @param {() => string} resultsText the angle and the four results as two tab-separated
   *   lines, captions then values (the window session's)
   * @param {{ caption: string, hint: string }} texts the item's caption and the fields' hint
   */
  constructor(fields, resultsText, texts) {
    this.fields = fields;
    this.resultsText = resultsText;
    this.menu = document.createElement("div");
    this.menu.className = "results-menu";
    this.menu.setAttribute("role", "menu");
    this.menu.hidden = true;
    this.menu.append(
      this.#item("Copy", () => document.execCommand("copy")),
      this.#item(texts.caption, () => this.copyResults()),
    );
    document.body.append(this.menu);
    for (const field of fields.slice(1)) {
      field.title = texts.hint;
      field.addEventListener("contextmenu", (event) => {
        event.preventDefault();
        this.#open(field, event.clientX, event.clientY);
      });
    }
    document.addEventListener("pointerdown", (event) => {
      if (!this.menu.contains(/** @type {Node} */ (event.target))) this.close();
    });
    this.menu.addEventListener("keydown", (event) => this.#keyDown(event));
  }

  copyResults() {
    copyText(this.resultsText());
  }

  close() {
    if (this.menu.hidden) return;
    this.menu.hidden = true;
    this.returnFocus?.focus();
  }

  /** @param {HTMLInputElement} field @param {number} x @param {number} y */
  #open(field, x, y) {
    this.returnFocus = field;
    this.menu.hidden = false;
    // Inside the viewport: moved left or up by what would stand past its edge.
    const { width, height } = this.menu.getBoundingClientRect();
    const view = document.documentElement;
    this.menu.style.left = `${Math.max(0, Math.min(x, view.clientWidth - width))}px`;
    this.menu.style.top = `${Math.max(0, Math.min(y, view.clientHeight - height))}px`;
    /** @type {HTMLElement} */ (this.menu.firstElementChild).focus();
  }

  /** @param {string} label @param {() => void} action */
  #item(label, action) {
    const item = document.createElement("button");
    item.type = "button";
    item.setAttribute("role", "menuitem");
    item.tabIndex = -1;
    item.textContent = label;
    item.addEventListener("click", () => {
      const field = this.returnFocus;
      this.close();
      field?.focus();
      action();
    });
    return item;
  }

  /** @param {KeyboardEvent} event */
  #keyDown(event) {
    const items = /** @type {HTMLElement[]} */ ([...this.menu.children]);
    const at = items.indexOf(/** @type {HTMLElement} */ (document.activeElement));
    if (event.key === "Escape" || event.key === "Tab") {
      event.preventDefault();
      this.close();
    } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      const step = event.key === "ArrowDown" ? 1 : items.length - 1;
      items[(at + step) % items.length].focus();
    }
  }
}
