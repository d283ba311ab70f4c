// How the last estimate changes with the points count, as the core writes it: a caption, a
// table with a row per count (its row header the count; the count in use marked and in bold),
// the note when a row has no bound, and Copy for a spreadsheet.

import { TableView } from "./tables.js";

/** @typedef {import("./kelmora-core.js").Convergence} Convergence */

export class ConvergencePane {
  /**
   * @param {HTMLElement} pane the panel that holds the table
   * @param {string[]} columns the table's captions, the row's own first
   * @param {string} placeholder what stands in the table's place before a calculation
   */
  constructor(pane, columns, placeholder) {
    this.view = new TableView(
      pane,
      { caption: "ConvergenceCaption", foot: "ConvergenceNote", copy: "ConvergenceCopy" },
      columns,
    );
    this.show(null, placeholder);
  }

  /**
   * @param {Convergence | null} convergence nothing before a calculation has read its angle
   * @param {string} placeholder what stands in the table's place when there is nothing
   */
  show(convergence, placeholder) {
    if (!convergence) {
      this.view.showNothing(placeholder);
      return;
    }
    this.view.setColumns(convergence.columns);
    this.view.show(
      convergence.caption,
      convergence.rows.map((row) => row.cells),
      convergence.note,
      convergence.copyText,
      convergence.rows.map((row) => row.inUse),
    );
    this.view.documents(convergence.latex, convergence.markdown);
  }
}
