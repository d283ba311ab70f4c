// The working of the last estimate, as the core writes it: which rows the window took and why,
// a table of the terms with a row header per window row, the sum line, the error bound's line,
// and Copy for the full working with 17 significant digits.

import { TableView } from "./tables.js";

/** @typedef {import("./kelmora-core.js").Working} Working */

export class WorkingPane {
  /**
   * @param {HTMLElement} pane the panel that holds the working
   * @param {string[]} columns the table's captions, the row's own first
   * @param {string} placeholder what stands in the table's place before a calculation
   */
  constructor(pane, columns, placeholder) {
    this.view = new TableView(
      pane,
      { caption: "WorkingReason", foot: "WorkingSum", copy: "WorkingCopy" },
      columns,
    );
    this.bound = /** @type {HTMLElement} */ (pane.querySelector("#WorkingBound"));
    this.ledger = /** @type {HTMLElement} */ (pane.querySelector("#WorkingLedger"));
    this.show(null, placeholder);
  }

  /**
   * @param {Working | null} working nothing before a calculation has begun
   * @param {string} placeholder what stands in the table's place when there is nothing
   */
  show(working, placeholder) {
    if (working) {
      this.view.show(working.reason, working.rows, working.sum, working.copyText);
      this.view.documents(working.latex, working.markdown);
    } else this.view.showNothing(placeholder);
    this.bound.textContent = working?.bound ?? "";
    this.ledger.textContent = working?.ledger ?? "";
    this.ledger.hidden = !working?.ledger;
  }
}
