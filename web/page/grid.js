// A table of text cells addressed (column, row) from 0, with row 0 and column 0 fixed, keyed as
// the desktop grid: arrows, Page Up/Down, Home/End (with Ctrl: the corners) move, Shift marks a
// block, a typed character replaces the cell, Backspace empties it, F2 edits with the caret at
// the end, Enter edits with the text selected and ends editing. What is typed is in the cell at
// once, and Escape does not undo it. The clipboard goes through the browser's own copy and
// paste events: the marked block as tab-separated lines out, a block written from the current
// cell in; Ctrl+A marks the whole table and Ctrl+Z undoes the last paste.

import { blockToText } from "./blocktext.js";
import { onOneLine, shortenedAtClusters } from "./displaytext.js";

export class StringGrid {
  /**
   * @param {HTMLElement} scroller the element that scrolls the table
   * @param {number} columns
   * @param {number} rows
   * @param {string} name the table's accessible name
   */
  constructor(scroller, columns, rows, name) {
    this.scroller = scroller;
    this.columns = columns;
    this.rows = rows;
    /** @type {string[]} */
    this.cells = Array(columns * rows).fill("");
    this.column = 1;
    this.row = 1;
    this.anchorColumn = 1;
    this.anchorRow = 1;
    this.allMarked = false;
    /**
     * How a pasted text becomes lines of at most so many cells; the owner supplies the
     * program's rules, which follow the decimal mark.
     * @type {(text: string, maxRows: number, maxColumns: number) => string[][]}
     */
    this.blockFromText = (text) => [[text]];
    /** @type {{ column: number, row: number, before: string[][] } | null} */
    this.undo = null;
    this.table = document.createElement("table");
    this.table.setAttribute("role", "grid");
    this.table.setAttribute("aria-label", name);
    this.table.tabIndex = 0;
    this.table.id = `${scroller.id}Table`;
    /** @type {HTMLElement[]} */
    this.elements = [];
    this.#build();
    this.editor = document.createElement("input");
    this.editor.className = "editor";
    this.editor.hidden = true;
    this.editor.autocomplete = "off";
    this.editor.spellcheck = false;
    scroller.style.position = "absolute";
    scroller.append(this.table, this.editor);
    this.table.addEventListener("keydown", (event) => this.#keyDown(event));
    this.table.addEventListener("focus", () => this.#paintCurrent());
    this.table.addEventListener("pointerdown", (event) => this.#pointerDown(event));
    this.table.addEventListener("copy", (event) => this.#copy(event));
    this.table.addEventListener("paste", (event) => this.#paste(event));
    this.editor.addEventListener("input", () =>
      this.#store(this.column, this.row, this.editor.value),
    );
    this.editor.addEventListener("keydown", (event) => this.#editorKeyDown(event));
    this.editor.addEventListener("blur", () => this.#hideEditor(false));
    this.#paintCurrent();
  }

  /** @param {number} column @param {number} row */
  cell(column, row) {
    if (column < 0 || column >= this.columns || row < 0 || row >= this.rows) return "";
    return this.cells[row * this.columns + column];
  }

  /** @param {number} column @param {number} row @param {string} text */
  setCell(column, row, text) {
    if (column < 0 || column >= this.columns || row < 0 || row >= this.rows) return;
    this.#store(column, row, text);
    if (this.isEditing() && column === this.column && row === this.row) this.editor.value = text;
  }

  isEditing() {
    return !this.editor.hidden;
  }

  /** The marked block as {left, top, right, bottom}. */
  selectedBlock() {
    if (this.allMarked) return { left: 0, top: 0, right: this.columns - 1, bottom: this.rows - 1 };
    return {
      left: Math.min(this.column, this.anchorColumn),
      right: Math.max(this.column, this.anchorColumn),
      top: Math.min(this.row, this.anchorRow),
      bottom: Math.max(this.row, this.anchorRow),
    };
  }

  /** @param {number} column @param {number} row */
  #element(column, row) {
    return this.elements[row * this.columns + column];
  }

  #build() {
    const head = this.table.createTHead();
    const body = this.table.createTBody();
    for (let row = 0; row < this.rows; ++row) {
      const line = (row === 0 ? head : body).insertRow();
      for (let column = 0; column < this.columns; ++column) {
        const fixed = row === 0 || column === 0;
        // The corner heads nothing: a plain cell, so that no header is left without a name.
        const header = fixed && !(row === 0 && column === 0);
        const element = document.createElement(header ? "th" : "td");
        if (element instanceof HTMLTableCellElement && header)
          element.scope = row === 0 ? "col" : "row";
        element.id = `${this.scroller.id}-${column}-${row}`;
        element.dataset.column = String(column);
        element.dataset.row = String(row);
        if (!fixed) element.setAttribute("aria-selected", "false");
        line.append(element);
        this.elements.push(element);
      }
    }
  }

  /** The marked block, or the current cell alone, as tab-separated lines. */
  blockText() {
    const block = this.selectedBlock();
    const lines = [];
    for (let row = block.top; row <= block.bottom; ++row) {
      const line = [];
      for (let column = block.left; column <= block.right; ++column)
        line.push(this.cell(column, row));
      lines.push(line);
    }
    return blockToText(lines);
  }

  /**
   * Writes a block from the current cell rightwards and downwards and marks it.
   * @param {string} text
   */
  pasteText(text) {
    const block = this.blockFromText(text, this.rows - this.row, this.columns - this.column);
    if (block.length === 0) return false;
    this.#hideEditor(true);
    const before = block.map((line, l) =>
      line.map((_, c) => this.cell(this.column + c, this.row + l)),
    );
    block.forEach((line, l) =>
      line.forEach((text, c) => this.#store(this.column + c, this.row + l, text)),
    );
    this.undo = { column: this.column, row: this.row, before };
    this.allMarked = false;
    this.anchorColumn = this.column + Math.max(...block.map((line) => line.length)) - 1;
    this.anchorRow = this.row + block.length - 1;
    this.#paintCurrent();
    return true;
  }

  undoPaste() {
    const undo = this.undo;
    if (!undo) return false;
    undo.before.forEach((line, l) =>
      line.forEach((text, c) => this.#store(undo.column + c, undo.row + l, text)),
    );
    this.undo = null;
    return true;
  }

  markAll() {
    this.#hideEditor(true);
    this.allMarked = true;
    this.#paintCurrent();
  }

  /** @param {ClipboardEvent} event */
  #copy(event) {
    event.preventDefault();
    event.clipboardData?.setData("text/plain", this.blockText());
  }

  /** @param {ClipboardEvent} event */
  #paste(event) {
    event.preventDefault();
    this.pasteText(event.clipboardData?.getData("text/plain") ?? "");
  }

  /** @param {number} column @param {number} row @param {string} text */
  #store(column, row, text) {
    this.undo = null; // the cells changed: the last paste can no longer be undone alone
    this.cells[row * this.columns + column] = text;
    // Drawn on one line and at most a screenful long: a pasted megabyte stays a cell.
    this.#element(column, row).textContent = onOneLine(shortenedAtClusters(text, 512, 0));
  }

  #paintCurrent() {
    const block = this.selectedBlock();
    for (let row = 0; row < this.rows; ++row)
      for (let column = 0; column < this.columns; ++column) {
        const element = this.#element(column, row);
        const marked =
          column >= block.left && column <= block.right && row >= block.top && row <= block.bottom;
        element.classList.toggle("marked", marked && !(column === this.column && row === this.row));
        element.classList.toggle("current", column === this.column && row === this.row);
        if (row > 0 && column > 0) element.setAttribute("aria-selected", String(marked));
      }
    this.table.setAttribute("aria-activedescendant", this.#element(this.column, this.row).id);
  }

  #visibleRows() {
    return Math.max(1, Math.floor(this.scroller.clientHeight / 25) - 1);
  }

  /** @param {number} column @param {number} row @param {boolean} extend */
  #moveTo(column, row, extend) {
    column = Math.min(Math.max(column, 1), this.columns - 1);
    row = Math.min(Math.max(row, 1), this.rows - 1);
    if (column !== this.column || row !== this.row) this.#hideEditor(true);
    this.allMarked = false;
    this.column = column;
    this.row = row;
    if (!extend) {
      this.anchorColumn = column;
      this.anchorRow = row;
    }
    this.#paintCurrent();
    this.#element(column, row).scrollIntoView({ block: "nearest" });
  }

  /** @param {KeyboardEvent} event */
  #keyDown(event) {
    const extend = event.shiftKey;
    const control = event.ctrlKey || event.metaKey;
    const page = this.#visibleRows();
    /** @type {Record<string, () => void>} */
    const moves = {
      ArrowUp: () => this.#moveTo(this.column, this.row - 1, extend),
      ArrowDown: () => this.#moveTo(this.column, this.row + 1, extend),
      ArrowLeft: () => this.#moveTo(this.column - 1, this.row, extend),
      ArrowRight: () => this.#moveTo(this.column + 1, this.row, extend),
      PageUp: () => this.#moveTo(this.column, this.row - page, extend),
      PageDown: () => this.#moveTo(this.column, this.row + page, extend),
      Home: () => this.#moveTo(1, control ? 1 : this.row, extend),
      End: () => this.#moveTo(this.columns - 1, control ? this.rows - 1 : this.row, extend),
    };
    if (control && !event.altKey && (event.key === "a" || event.key === "A")) {
      event.preventDefault();
      this.markAll();
    } else if (control && !event.altKey && (event.key === "z" || event.key === "Z")) {
      event.preventDefault();
      this.undoPaste();
    } else if (event.key in moves && !event.altKey) {
      event.preventDefault();
      moves[event.key]();
    } else if (event.key === "F2") {
      event.preventDefault();
      this.#showEditor("caretAtEnd");
    } else if (event.key === "Enter") {
      event.preventDefault();
      this.#showEditor("selectAll");
    } else if (event.key === "Backspace") {
      event.preventDefault();
      this.#showEditor("replace", "");
    } else if (event.key.length === 1 && !control && !event.altKey) {
      event.preventDefault();
      this.#showEditor("replace", event.key);
    }
  }

  /** @param {KeyboardEvent} event */
  #editorKeyDown(event) {
    if (event.key === "Enter") {
      event.preventDefault();
      this.#hideEditor(true);
      this.table.focus();
    } else if (event.key === "ArrowUp" || event.key === "ArrowDown") {
      event.preventDefault();
      this.table.focus();
      this.#moveTo(this.column, this.row + (event.key === "ArrowUp" ? -1 : 1), false);
    } else if (event.key === "Escape") {
      event.preventDefault(); // typing is already in the cell; nothing to undo
    }
  }

  /** @param {"replace" | "caretAtEnd" | "selectAll"} start */
  #showEditor(start, typed = "") {
    this.allMarked = false;
    this.anchorColumn = this.column;
    this.anchorRow = this.row;
    this.#paintCurrent();
    const element = this.#element(this.column, this.row);
    element.scrollIntoView({ block: "nearest" });
    this.editor.value = start === "replace" ? typed : this.cell(this.column, this.row);
    if (start === "replace") this.#store(this.column, this.row, typed);
    this.editor.setAttribute(
      "aria-label",
      `${this.cell(this.column, 0)}, row ${this.cell(0, this.row)}`,
    );
    this.editor.style.left = `${element.offsetLeft + 1}px`;
    this.editor.style.top = `${element.offsetTop + 1}px`;
    this.editor.style.width = `${element.offsetWidth - 2}px`;
    this.editor.style.height = `${element.offsetHeight - 2}px`;
    this.editor.hidden = false;
    this.editor.focus();
    if (start === "selectAll") this.editor.select();
    else this.editor.setSelectionRange(this.editor.value.length, this.editor.value.length);
  }

  /** @param {boolean} keepFocus the grid takes the focus back from the editor */
  #hideEditor(keepFocus) {
    if (!this.isEditing()) return;
    const hadFocus = document.activeElement === this.editor;
    this.editor.hidden = true;
    if (keepFocus && hadFocus) this.table.focus();
  }

  /** @param {PointerEvent} event */
  #pointerDown(event) {
    const target = /** @type {HTMLElement} */ (event.target).closest("td");
    if (!target || target.dataset.row === "0") return; // the corner is no cell to move to
    event.preventDefault();
    this.table.focus();
    this.#moveTo(Number(target.dataset.column), Number(target.dataset.row), event.shiftKey);
  }
}
