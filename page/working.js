// The working of the last estimate, as the core writes it: which rows the window took and why,
// a table of the terms with a row header per window row, the sum line, the error bound's line,
// and Copy for the full working with 17 significant digits.

import { TableView } from "./tables.js";

/**
 * @typedef {import("./kelmora-core.js").Working} Working
 * @typedef {import("./kelmora-core.js").FormWorking} FormWorking
 */

export class WorkingPane {
  /**
   * @param {HTMLElement} pane the panel that holds the working
   * @param {string[]} columns the table's captions, the row's own first
   * @param {string} placeholder what stands in the table's place before a calculation
   */
  constructor(pane, columns, placeholder) {
    this.columns = columns;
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
   * @param {FormWorking | null} [form] the working in Newton's or Neville's form, when chosen
   */
  show(working, placeholder, form = null) {
    this.view.setColumns(form ? form.columns : this.columns);
    if (form) {
      // The textbooks' layout: a row of the window on every other line, the entries between.
      this.view.show(form.title, form.rows, form.estimate, form.copyText);
      this.view.documents(form.latex, form.markdown);
      this.bound.textContent = form.steps.join("\n");
      this.ledger.textContent = form.comparison;
      this.ledger.hidden = !form.comparison;
      return;
    }
    if (working) {
      this.view.show(working.reason, working.rows, working.sum, working.copyText);
      this.view.documents(working.latex, working.markdown);
    } else this.view.showNothing(placeholder);
    this.bound.textContent = working?.bound ?? "";
    this.ledger.textContent = working?.ledger ?? "";
    this.ledger.hidden = !working?.ledger;
  }
}

/** The working's form, chosen from the core's list; the session keeps it. */
export class FormChooser {
  /**
   * @param {HTMLSelectElement} select
   * @param {import("./kelmora-core").KelmoraCoreModule} core
   * @param {import("./kelmora-core").WindowSession} session
   * @param {() => void} chosen told after a new form is the session's
   */
  constructor(select, core, session, chosen) {
    const names = core.formKindNames();
    select.append(...core.formTitles().map((title, k) => new Option(title, names[k])));
    select.addEventListener("change", () => {
      if (session.setWorkingForm(select.value)) chosen();
    });
  }
}
