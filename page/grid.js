// The grid's view: a table of text cells drawn from the grid model, row 0 and column 0 fixed,
// with an in-place editor over the current cell. Keys, clicks, drags and what is typed into the
// editor go to the model, which holds every rule (the key table, the marked block, when the
// editor opens and closes, paste and undo); this draws what it holds. The clipboard goes
// through the browser's own copy and paste events.

import { onOneLine, shortenedAtClusters } from "./displaytext.js";

/** @typedef {import("./kelmora-core").GridModel} GridModel */

export class StringGrid {
  /**
   * @param {HTMLElement} scroller the element that scrolls the table
   * @param {GridModel} model
   * @param {string} name the table's accessible name
   * @param {() => void} changed told after each action passed to the model, to redraw the window
   */
  constructor(scroller, model, name, changed) {
    this.scroller = scroller;
    this.model = model;
    this.changed = changed;
    this.columns = model.colCount();
    this.shownLength = model.shownLength();
    this.rows = model.rowCount();
    /** @type {(string | null)[]} the texts drawn, to touch only the cells that changed */
    this.drawn = Array(this.columns * this.rows).fill(null);
    this.drawnRevision = -1;
    this.drawnCurrent = "";
    /** @type {number | null} where the last press was, for an editor opened by it */
    this.pressX = null;
    this.dragging = false;
    /** @type {CanvasRenderingContext2D | null | undefined} measures text for the caret */
    this.measure = undefined;
    /** The rows' pitch in pixels, measured when the grid first scrolls. */
    this.pitch = 0;
    /** The model's top row as the scroll box shows it. */
    this.shownTop = 1;
    /** When the editor last kept a key for itself. */
    this.editorKeyAt = -Infinity;
    this.table = document.createElement("table");
    this.table.setAttribute("role", "grid");
    this.table.setAttribute("aria-label", name);
    this.table.tabIndex = 0;
    this.table.id = `${scroller.id}-grid`;
    /** @type {HTMLElement[]} */
    this.elements = [];
    this.#build();
    this.editor = document.createElement("input");
    this.editor.className = "editor";
    this.editor.hidden = true;
    this.editor.autocomplete = "off";
    this.editor.spellcheck = false;
    scroller.style.position = "absolute";
    scroller.tabIndex = -1; // the table takes the focus; its scroll box is no stop of its own
    scroller.append(this.table, this.editor);
    this.table.addEventListener("keydown", (event) => this.#keyDown(event));
    this.table.addEventListener("pointerdown", (event) => this.#pointerDown(event));
    this.table.addEventListener("pointermove", (event) => this.#pointerMove(event));
    this.table.addEventListener("pointerup", () => (this.dragging = false));
    this.table.addEventListener("pointercancel", () => (this.dragging = false));
    this.table.addEventListener("focus", () => this.#holdSelection());
    this.table.addEventListener("contextmenu", (event) => this.#menuPointerDown(event));
    scroller.addEventListener("scroll", () => this.#scrolled());
    // Copy and paste go to the node that holds the document's selection, which a click on the
    // grid does not move: they are taken wherever they land while the grid has the focus.
    document.addEventListener("copy", (event) => {
      if (document.activeElement === this.table) this.#copy(event);
    });
    document.addEventListener("paste", (event) => {
      if (document.activeElement === this.table) this.#paste(event);
    });
    this.editor.addEventListener("input", () =>
      this.#act(() => model.editorEdited(this.editor.value)),
    );
    this.editor.addEventListener("keydown", (event) => this.#editorKeyDown(event));
    this.editor.addEventListener("blur", () => this.#act(() => model.closeEditor()));
    this.render();
  }

  /** Draws what the model holds; nothing when it has not changed since the last time. */
  render() {
    const model = this.model;
    if (model.revision() === this.drawnRevision) return;
    this.drawnRevision = model.revision();
    const block = model.selectedBlock();
    const column = model.column();
    const row = model.row();
    const texts = model.cells();
    for (let r = 0; r < this.rows; ++r)
      for (let c = 0; c < this.columns; ++c) {
        const element = this.#element(c, r);
        const text = texts[r * this.columns + c];
        if (this.drawn[r * this.columns + c] !== text) {
          this.drawn[r * this.columns + c] = text;
          // Drawn on one line and at most a screenful long: a pasted megabyte stays a cell.
          element.textContent = onOneLine(shortenedAtClusters(text, this.shownLength, 0));
        }
        const marked = c >= block.left && c <= block.right && r >= block.top && r <= block.bottom;
        const current = c === column && r === row;
        element.classList.toggle("marked", marked && !current);
        element.classList.toggle("current", current);
        if (r > 0 && c > 0) element.setAttribute("aria-selected", String(marked));
      }
    const currentElement = this.#element(column, row);
    this.table.setAttribute("aria-activedescendant", currentElement.id);
    const current = `${column} ${row} ${model.isEditing()}`;
    const moved = current !== this.drawnCurrent;
    // Nothing is scrolled yet on the first drawing, and asking would lay the page out early.
    // Only the grid's own box scrolls, by whole rows, never the document.
    if (moved && this.drawnCurrent !== "") model.scrollIntoView(row, this.#visibleRows());
    if (model.topRow() !== this.shownTop) this.#showTopRow();
    this.drawnCurrent = current;
    if (model.isEditing()) {
      if (moved || this.editor.hidden) this.#showEditor(currentElement);
      else if (this.editor.value !== model.cell(column, row))
        this.editor.value = model.cell(column, row);
    } else if (!this.editor.hidden) {
      const hadFocus = document.activeElement === this.editor;
      this.editor.hidden = true;
      if (hadFocus) this.table.focus({ preventScroll: true });
    }
    this.drawnRevision = model.revision(); // a scroll into view is drawn already
  }

  /** The rows' pitch, measured once: the grid is laid out by the time it first scrolls. */
  #rowPitch() {
    if (!this.pitch) {
      this.pitch = this.#element(0, 2).offsetTop - this.#element(0, 1).offsetTop || 25;
      // Room below the last row, so that every top row the model allows is a whole-row
      // position of the box, the last one included (the desktop's grid leaves it blank too).
      const spacer = document.createElement("div");
      spacer.className = "grid-end";
      const lastTop = Math.max(1, this.rows - this.#visibleRows());
      const needed = (lastTop - 1) * this.pitch + this.scroller.clientHeight;
      spacer.style.height = `${Math.max(0, needed - this.table.offsetHeight)}px`;
      this.scroller.append(spacer);
    }
    return this.pitch;
  }

  /** The box scrolled to the model's top row. */
  #showTopRow() {
    this.shownTop = this.model.topRow();
    this.scroller.scrollTop = (this.shownTop - 1) * this.#rowPitch();
  }

  /**
   * A scroll of the box by the user (its scroll bar, the wheel, a finger): the model's top row
   * is the nearest whole one. (The box is not snapped to it: a snap after the scroll would race
   * a click aimed at a cell.)
   */
  #scrolled() {
    const pitch = this.#rowPitch();
    // A key the editor keeps moves its caret only: should the browser scroll the box too (Ctrl+End
    // would show the table's end), it goes back where the model has it.
    if (document.activeElement === this.editor && performance.now() - this.editorKeyAt < 250) {
      this.scroller.scrollTop = (this.shownTop - 1) * pitch;
      return;
    }
    const top = Math.round(this.scroller.scrollTop / pitch) + 1;
    if (top === this.shownTop) return;
    this.model.scrollTo(top, this.#visibleRows());
    this.shownTop = this.model.topRow();
  }

  /** A right click on a cell, before the browser's menu. @param {MouseEvent} event */
  #menuPointerDown(event) {
    if (event.button !== 2) return; // a menu opened by the keyboard acts where the grid is
    const at = this.#cellAt(event.clientX, event.clientY);
    if (!at) return;
    this.#act(() => {
      if (this.model.menuPointerDown(at[0], at[1])) this.table.focus({ preventScroll: true });
    });
  }

  /** @param {() => unknown} action an action on the model */
  #act(action) {
    action();
    this.changed();
  }

  /** @param {number} column @param {number} row */
  #element(column, row) {
    return this.elements[row * this.columns + column];
  }

  // Written as markup and read by the browser's parser in one go: quicker at start than a
  // call for each cell and attribute.
  #build() {
    const lines = [];
    for (let row = 0; row < this.rows; ++row) {
      let line = "<tr>";
      for (let column = 0; column < this.columns; ++column) {
        const fixed = row === 0 || column === 0;
        const corner = row === 0 && column === 0;
        // The corner heads nothing: a plain cell, so that no header is left without a name. A
        // cell of the header row heads a column unless it says otherwise.
        const tag = fixed && !corner ? "th" : "td";
        const kind = corner
          ? ' role="gridcell"'
          : fixed
            ? ` scope="${row === 0 ? "col" : "row"}"`
            : ' aria-selected="false"';
        line += `<${tag} id="${this.scroller.id}-${column}-${row}" data-column="${column}" data-row="${row}"${kind}></${tag}>`;
      }
      lines.push(`${line}</tr>`);
    }
    this.table.innerHTML = `<thead>${lines[0]}</thead><tbody>${lines.slice(1).join("")}</tbody>`;
    this.elements = [...this.table.querySelectorAll("th, td")].map(
      (cell) => /** @type {HTMLElement} */ (cell),
    );
  }

  /** The document's selection into the grid, so that no text elsewhere is copied instead. */
  #holdSelection() {
    const selection = document.getSelection();
    if (selection && !this.table.contains(selection.anchorNode)) selection.collapse(this.table, 0);
  }

  /** @param {ClipboardEvent} event */
  #copy(event) {
    event.preventDefault();
    event.clipboardData?.setData("text/plain", this.model.blockText());
  }

  /** @param {ClipboardEvent} event */
  #paste(event) {
    event.preventDefault();
    const text = event.clipboardData?.getData("text/plain") ?? "";
    this.#act(() => this.model.paste(text));
  }

  /** The rows in view below the header, as the model counts them from its rows' pitch. */
  #visibleRows() {
    return this.model.rowsInView(this.scroller.clientHeight);
  }

  /** @param {KeyboardEvent} event */
  #keyDown(event) {
    const control = event.ctrlKey || event.metaKey;
    const { key, shiftKey, altKey } = event;
    this.pressX = null;
    this.#act(() => {
      if (this.model.keyDown(key, shiftKey, control, altKey, this.#visibleRows()))
        event.preventDefault();
    });
  }

  /** @param {KeyboardEvent} event */
  #editorKeyDown(event) {
    const control = event.ctrlKey || event.metaKey;
    const { key, shiftKey, altKey } = event;
    this.#act(() => {
      if (this.model.editorKeyDown(key, shiftKey, control, altKey, this.#visibleRows()))
        event.preventDefault();
      else this.editorKeyAt = performance.now();
    });
  }

  /** The cell under a point, as [column, row], or null. @param {number} x @param {number} y */
  #cellAt(x, y) {
    const element = document.elementFromPoint(x, y)?.closest("[data-row]");
    if (!(element instanceof HTMLElement) || !this.table.contains(element)) return null;
    return [Number(element.dataset.column), Number(element.dataset.row)];
  }

  /** @param {PointerEvent} event */
  #pointerDown(event) {
    if (event.button !== 0) return;
    const target = /** @type {HTMLElement} */ (event.target).closest("[data-row]");
    if (!(target instanceof HTMLElement)) return;
    const column = Number(target.dataset.column);
    const row = Number(target.dataset.row);
    if (column === 0 || row === 0) return; // fixed cells are no place to move to
    event.preventDefault();
    this.table.focus({ preventScroll: true });
    this.#holdSelection();
    this.table.setPointerCapture(event.pointerId);
    this.dragging = true;
    this.pressX = event.clientX;
    this.#act(() => this.model.pointerDown(column, row, event.shiftKey));
  }

  /** @param {PointerEvent} event */
  #pointerMove(event) {
    if (!this.dragging || !(event.buttons & 1)) return;
    const at = this.#cellAt(event.clientX, event.clientY);
    if (at) this.#act(() => this.model.pointerDrag(at[0], at[1]));
  }

  /** @param {HTMLElement} element the current cell */
  #showEditor(element) {
    const model = this.model;
    this.editor.value = model.cell(model.column(), model.row());
    this.editor.setAttribute("aria-label", model.cellName(model.column(), model.row()));
    this.editor.style.left = `${element.offsetLeft + 1}px`;
    this.editor.style.top = `${element.offsetTop + 1}px`;
    this.editor.style.width = `${element.offsetWidth - 2}px`;
    this.editor.style.height = `${element.offsetHeight - 2}px`;
    this.editor.hidden = false;
    this.editor.focus({ preventScroll: true });
    const end = this.editor.value.length;
    const mode = model.editMode();
    if (mode === "selectAll") this.editor.select();
    else if (mode === "caretAtPoint" && this.pressX !== null) {
      const at = this.#offsetAt(this.pressX);
      this.editor.setSelectionRange(at, at);
    } else this.editor.setSelectionRange(end, end);
  }

  /** The caret position in the editor's text nearest to a point's x. @param {number} x */
  #offsetAt(x) {
    const style = getComputedStyle(this.editor);
    this.measure ??= document.createElement("canvas").getContext("2d");
    if (!this.measure) return this.editor.value.length;
    this.measure.font = style.font;
    const box = this.editor.getBoundingClientRect();
    const scale = box.width / (this.editor.offsetWidth || 1); // the window may be scaled
    const left =
      box.left +
      (parseFloat(style.borderLeftWidth) + parseFloat(style.paddingLeft) - this.editor.scrollLeft) *
        scale;
    const text = this.editor.value;
    let best = 0;
    for (let i = 1; i <= text.length; ++i) {
      const edge = left + this.measure.measureText(text.slice(0, i)).width * scale;
      const before = left + this.measure.measureText(text.slice(0, i - 1)).width * scale;
      if (x < (before + edge) / 2) break; // nearer the edge before character i
      best = i;
    }
    return best;
  }
}
