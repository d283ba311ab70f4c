// The side pane's tables of texts from the core: a line above, the table (captions as column
// headers, each row's first text its row header, so that a screen reader names every cell by
// both), a line and Copy below.

import { copyText } from "./clipboard.js";

/** A table's column headers. @param {string[]} columns */
export const headerCells = (columns) =>
  columns.map((caption) => {
    const cell = document.createElement("th");
    cell.scope = "col";
    cell.textContent = caption;
    return cell;
  });

/**
 * A table's rows, each row's first text its row header.
 * @param {string[][]} rows @param {boolean[]} [marked] the rows drawn marked
 */
export const bodyRows = (rows, marked = []) =>
  rows.map(([header, ...cells], r) => {
    const line = document.createElement("tr");
    line.classList.toggle("in-use", Boolean(marked[r]));
    const headerCell = document.createElement("th");
    headerCell.scope = "row";
    headerCell.textContent = header;
    line.append(
      headerCell,
      ...cells.map((text) => {
        const cell = document.createElement("td");
        cell.textContent = text;
        return cell;
      }),
    );
    return line;
  });

export class TableView {
  /**
   * @param {HTMLElement} pane the panel that holds the table
   * @param {{caption: string, foot: string, copy: string}} ids its lines' and its button's
   * @param {string[]} columns the table's captions, the row's own first
   */
  constructor(pane, ids, columns) {
    this.caption = /** @type {HTMLElement} */ (pane.querySelector(`#${ids.caption}`));
    this.body = /** @type {HTMLTableSectionElement} */ (pane.querySelector("tbody"));
    this.foot = /** @type {HTMLElement} */ (pane.querySelector(`#${ids.foot}`));
    this.copy = /** @type {HTMLButtonElement} */ (pane.querySelector(`#${ids.copy}`));
    this.copyLatex = /** @type {HTMLButtonElement} */ (pane.querySelector(`#${ids.copy}Latex`));
    this.copyMarkdown = /** @type {HTMLButtonElement} */ (
      pane.querySelector(`#${ids.copy}Markdown`)
    );
    this.head = /** @type {HTMLTableRowElement} */ (pane.querySelector("thead tr"));
    /** @type {string[]} */
    this.columns = [];
    this.setColumns(columns);
    this.copyText = "";
    this.latex = "";
    this.markdown = "";
    this.copy.addEventListener("click", () => copyText(this.copyText));
    this.copyLatex.addEventListener("click", () => copyText(this.latex));
    this.copyMarkdown.addEventListener("click", () => copyText(this.markdown));
  }

  /** New captions (a rule adds columns), the row's own first. @param {string[]} columns */
  setColumns(columns) {
    if (columns.join("\t") === this.columns.join("\t")) return;
    this.columns = columns;
    this.head.replaceChildren(...headerCells(columns));
  }

  /** Before there is anything to show. @param {string} invitation */
  showNothing(invitation) {
    this.show(invitation, [], "", "");
    this.copy.disabled = true;
  }

  /** The table for a LaTeX document and a Markdown page. @param {string} latex @param {string} markdown */
  documents(latex, markdown) {
    this.latex = latex;
    this.markdown = markdown;
    this.copyLatex.disabled = !latex;
    this.copyMarkdown.disabled = !markdown;
  }

  /**
   * @param {string} caption @param {string[][]} rows each row's header first
   * @param {string} foot @param {string} copy what Copy puts on the clipboard
   * @param {boolean[]} [marked] the rows drawn marked
   */
  show(caption, rows, foot, copy, marked = []) {
    this.caption.textContent = caption;
    this.foot.textContent = foot;
    this.copyText = copy;
    this.copy.disabled = false;
    this.documents("", "");
    this.body.replaceChildren(...bodyRows(rows, marked));
  }
}
