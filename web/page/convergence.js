// How the last estimate changes with the points count, as the core writes it: a caption, a
// table with a row per count (its row header the count; the count in use marked and in bold),
// the note when a row has no bound, and Copy for a spreadsheet.

import { copyText } from "./clipboard.js";
import { headedRow, setColumnHeaders } from "./tables.js";

/** @typedef {import("./kelmora-core.js").Convergence} Convergence */

export class ConvergencePane {
  /**
   * @param {HTMLElement} pane the panel that holds the table
   * @param {string[]} columns the table's captions, the row's own first
   */
  constructor(pane, columns) {
    this.caption = /** @type {HTMLElement} */ (pane.querySelector("#ConvergenceCaption"));
    this.body = /** @type {HTMLTableSectionElement} */ (pane.querySelector("tbody"));
    this.note = /** @type {HTMLElement} */ (pane.querySelector("#ConvergenceNote"));
    this.copy = /** @type {HTMLButtonElement} */ (pane.querySelector("#ConvergenceCopy"));
    setColumnHeaders(/** @type {HTMLTableRowElement} */ (pane.querySelector("thead tr")), columns);
    /** @type {Convergence | null} */
    this.convergence = null;
    this.copy.addEventListener("click", () => {
      if (this.convergence) copyText(this.convergence.copyText);
    });
    this.show(null);
  }

  /** @param {Convergence | null} convergence nothing before a calculation has read its angle */
  show(convergence) {
    this.convergence = convergence;
    this.copy.disabled = !convergence;
    this.caption.textContent = convergence
      ? convergence.caption
      : "Calculate to see the estimate with every points count.";
    this.note.textContent = convergence?.note ?? "";
    this.body.replaceChildren(
      ...(convergence?.rows ?? []).map((row) => {
        const line = headedRow(row.cells);
        line.classList.toggle("in-use", row.inUse);
        return line;
      }),
    );
  }
}
