// The working of the last estimate, as the core writes it: which rows the window took and why,
// a table of the terms with a row header per window row, the sum line, the error bound's line,
// and Copy for the full working with 17 significant digits.

import { copyText } from "./clipboard.js";
import { headedRow, setColumnHeaders } from "./tables.js";

/** @typedef {import("./kelmora-core.js").Working} Working */

export class WorkingPane {
  /**
   * @param {HTMLElement} pane the panel that holds the working
   * @param {string[]} columns the table's captions, the row's own first
   */
  constructor(pane, columns) {
    this.reason = /** @type {HTMLElement} */ (pane.querySelector("#WorkingReason"));
    this.body = /** @type {HTMLTableSectionElement} */ (pane.querySelector("tbody"));
    this.sum = /** @type {HTMLElement} */ (pane.querySelector("#WorkingSum"));
    this.copy = /** @type {HTMLButtonElement} */ (pane.querySelector("#WorkingCopy"));
    this.bound = /** @type {HTMLElement} */ (pane.querySelector("#WorkingBound"));
    setColumnHeaders(/** @type {HTMLTableRowElement} */ (pane.querySelector("thead tr")), columns);
    /** @type {Working | null} */
    this.working = null;
    this.copy.addEventListener("click", () => {
      if (this.working) copyText(this.working.copyText);
    });
    this.show(null);
  }

  /** @param {Working | null} working nothing before a calculation has begun */
  show(working) {
    this.working = working;
    this.copy.disabled = !working;
    this.reason.textContent = working
      ? working.reason
      : "Calculate to see the working of the estimate.";
    this.sum.textContent = working?.sum ?? "";
    this.bound.textContent = working?.bound ?? "";
    this.body.replaceChildren(...(working?.rows ?? []).map(headedRow));
  }
}
