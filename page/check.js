// A student's answer checked against the exercise, as the core checks it: their estimate,
// their error and their terms (one per window row), the decimals the exercise asks, Check (Enter
// in a field checks too), the verdict with its differing digit marked, the error's and the first
// differing term's lines, and the slips that give the answer: the likely ones, the possible ones
// folded under them.

import { copyText } from "./clipboard.js";
import { onOneLine, shortenedAtClusters } from "./displaytext.js";

/**
 * @typedef {import("./kelmora-core").KelmoraCoreModule} Core
 * @typedef {import("./kelmora-core").WindowSession} WindowSession
 * @typedef {import("./kelmora-core").CheckResult} CheckResult
 * @typedef {import("./kelmora-core").CheckRow} CheckRow
 * @typedef {import("./kelmora-core").Slip} Slip
 */

/** @param {HTMLElement} root @param {string} id */
const part = (root, id) => /** @type {HTMLElement} */ (root.querySelector(`#${id}`));

/**
 * A line with one stretch of it marked, the rest as text; the whole line, where it had to be
 * shortened, as its title and accessible description.
 * @param {HTMLElement} line @param {string} text @param {number | null} at @param {number} length
 * @param {(text: string) => string} shown a stretch as it is shown
 */
function showMarked(line, text, at, length, shown) {
  const marked = at !== null && length > 0;
  const before = shown(marked ? text.slice(0, at ?? 0) : text);
  const mark = marked ? onOneLine(text.slice(at ?? 0, (at ?? 0) + length)) : "";
  const after = marked ? shown(text.slice((at ?? 0) + length)) : "";
  const whole = onOneLine(text);
  const shortened = before + mark + after !== whole;
  line.title = shortened ? whole : "";
  if (shortened) line.setAttribute("aria-description", whole);
  else line.removeAttribute("aria-description");
  if (!marked) {
    line.textContent = before;
    return;
  }
  const element = document.createElement("mark");
  element.textContent = mark;
  line.replaceChildren(before, element, after);
}

export class CheckPane {
  /**
   * @param {HTMLElement} pane the Check panel
   * @param {Core} core
   * @param {WindowSession} session
   */
  constructor(pane, core, session) {
    this.core = core;
    this.session = session;
    /**
     * A stretch of a check's line as it is shown: on one line (control and bidirectional
     * characters as the placeholder) and by its ends, as the core's budgets say, so that a
     * 10,000-digit answer neither widens the page nor hides the digit marked.
     * @param {string} text
     */
    this.shown = (text) =>
      onOneLine(shortenedAtClusters(text, core.checkShownHead, core.checkShownTail));
    this.estimate = /** @type {HTMLInputElement} */ (part(pane, "CheckEstimate"));
    this.error = /** @type {HTMLInputElement} */ (part(pane, "CheckError"));
    this.tolerance = /** @type {HTMLInputElement} */ (part(pane, "CheckTolerance"));
    this.tolerance.max = String(core.mostCheckTolerance);
    this.tolerance.title = core.checkToleranceHint();
    this.decimals = /** @type {HTMLInputElement} */ (part(pane, "CheckDecimals"));
    this.decimals.max = String(core.mostAskedDecimals);
    this.decimals.placeholder = core.checkDecimalsAsWritten();
    this.decimals.title = core.checkDecimalsHint();
    part(pane, "CheckDecimalsCaption").textContent = core.checkDecimalsCaption();
    this.terms = /** @type {HTMLTableSectionElement} */ (pane.querySelector("#CheckTerms tbody"));
    this.tableBox = part(pane, "CheckTableBox");
    this.table = /** @type {HTMLTableSectionElement} */ (pane.querySelector("#CheckTable tbody"));
    this.tableLine = part(pane, "CheckTableLine");
    this.tableSlips = part(pane, "CheckTableSlips");
    /** @type {string} */
    this.shownEntries = "";
    this.verdict = part(pane, "CheckVerdict");
    this.errorVerdict = part(pane, "CheckErrorVerdict");
    this.termLine = part(pane, "CheckTermLine");
    this.slipsCaption = part(pane, "CheckSlipsCaption");
    this.slips = part(pane, "CheckSlips");
    this.possible = /** @type {HTMLDetailsElement} */ (part(pane, "CheckPossible"));
    this.possible.title = core.checkPossibleHint();
    this.possibleCaption = part(pane, "CheckPossibleCaption");
    this.possibleSlips = part(pane, "CheckPossibleSlips");
    this.nothing = part(pane, "CheckNothing");
    this.copy = /** @type {HTMLButtonElement} */ (part(pane, "CheckCopy"));
    this.copyLatex = /** @type {HTMLButtonElement} */ (part(pane, "CheckCopyLatex"));
    this.copyMarkdown = /** @type {HTMLButtonElement} */ (part(pane, "CheckCopyMarkdown"));
    part(pane, "CheckCaption").textContent = core.checkInvitation();
    part(pane, "CheckEstimateCaption").textContent = core.checkEstimateCaption();
    part(pane, "CheckErrorCaption").textContent = core.checkErrorCaption();
    part(pane, "CheckToleranceCaption").textContent = core.checkToleranceCaption();
    this.slipsCaption.textContent = core.checkSlipsCaption();
    const button = part(pane, "CheckButton");
    button.textContent = core.checkButtonCaption();
    /** @type {HTMLElement} */ (document.getElementById("CheckTab")).title = core.checkHint();
    /** @type {HTMLTableRowElement} */ (pane.querySelector("#CheckTerms thead tr")).replaceChildren(
      ...core.checkTermColumns().map((caption) => {
        const cell = document.createElement("th");
        cell.scope = "col";
        cell.textContent = caption;
        return cell;
      }),
    );
    /** @type {string} */
    this.shownRows = "";
    this.copyText = "";
    this.latex = "";
    this.markdown = "";
    button.addEventListener("click", () => this.check());
    for (const field of [this.estimate, this.error, this.decimals])
      field.addEventListener("keydown", (event) => {
        if (event.key === "Enter") this.check();
      });
    this.copy.addEventListener("click", () => copyText(this.copyText));
    this.copyLatex.addEventListener("click", () => copyText(this.latex));
    this.copyMarkdown.addEventListener("click", () => copyText(this.markdown));
    this.setRows();
  }

  /** The table's entries in the Working's form (none in Lagrange's), each with its box. */
  setEntries() {
    const names = this.session.tableauEntryNames();
    const key = names.join("\n");
    if (key === this.shownEntries) return;
    this.shownEntries = key;
    this.tableBox.hidden = names.length === 0;
    this.table.replaceChildren(
      ...names.map((name) => {
        const line = document.createElement("tr");
        const header = document.createElement("th");
        header.scope = "row";
        header.textContent = name;
        const input = document.createElement("input");
        input.className = "edit";
        input.autocomplete = "off";
        input.setAttribute("aria-label", name);
        input.addEventListener("keydown", (event) => {
          if (event.key === "Enter") this.check();
        });
        const yours = document.createElement("td");
        yours.append(input);
        line.append(header, yours);
        return line;
      }),
    );
  }

  /** The window's rows as the exercise stands now; the terms typed stay where the rows do. */
  setRows() {
    this.setEntries();
    const rows = this.session.checkRows();
    const key = rows.map(({ row, x }) => `${row}\t${x}`).join("\n");
    if (key === this.shownRows) return;
    this.shownRows = key;
    this.terms.replaceChildren(
      ...rows.map(({ row, x }) => {
        const line = document.createElement("tr");
        const header = document.createElement("th");
        header.scope = "row";
        header.textContent = row;
        const at = document.createElement("td");
        at.textContent = x;
        const input = document.createElement("input");
        input.className = "edit";
        input.autocomplete = "off";
        input.setAttribute("aria-label", this.core.checkTermBoxName(row));
        input.addEventListener("keydown", (event) => {
          if (event.key === "Enter") this.check();
        });
        // A block from a spreadsheet fills the boxes from this one down, as the grid's paste.
        input.addEventListener("paste", (event) => {
          const text = event.clipboardData?.getData("text/plain") ?? "";
          if (!/[\t\r\n]/.test(text)) return;
          event.preventDefault();
          const inputs = [...this.terms.querySelectorAll("input")];
          const from = inputs.indexOf(input);
          this.session.pastedTerms(text, inputs.length - from).forEach((term, k) => {
            inputs[from + k].value = term;
          });
        });
        const yours = document.createElement("td");
        yours.append(input);
        line.append(header, at, yours);
        return line;
      }),
    );
  }

  check() {
    this.setRows();
    const terms = [...this.terms.querySelectorAll("input")].map((input) => input.value);
    performance.mark("kelmora:check-start");
    const result = this.session.check(
      this.estimate.value,
      this.error.value,
      terms,
      this.tolerance.value,
      this.decimals.value,
    );
    performance.measure("kelmora:check", "kelmora:check-start");
    this.show(result);
    const entries = [...this.table.querySelectorAll("input")].map((input) => input.value);
    const table =
      entries.length > 0
        ? this.session.checkTableau(entries, this.tolerance.value, this.decimals.value)
        : null;
    this.tableLine.textContent = table ? this.shown(table.line) : "";
    this.tableSlips.replaceChildren(
      ...(table?.slips ?? []).map((slip) => {
        const item = document.createElement("li");
        item.textContent = this.shown(slip.text);
        item.title = `${slip.kind} (${slip.certainty}): ${slip.value}`;
        return item;
      }),
    );
  }

  /** @param {CheckResult} result */
  show(result) {
    showMarked(this.verdict, result.text, result.markAt, result.markLength, this.shown);
    showMarked(
      this.errorVerdict,
      result.errorText,
      result.errorMarkAt,
      result.errorMarkLength,
      this.shown,
    );
    showMarked(this.termLine, result.term, null, 0, this.shown);
    /** @param {Slip[]} slips */
    const items = (slips) =>
      slips.map((slip) => {
        const item = document.createElement("li");
        item.textContent = this.shown(slip.text);
        item.title = `${slip.kind}: ${slip.value}`;
        return item;
      });
    // The likely slips shown; the possible ones folded under them, open when they are all.
    const likely = result.slips.filter((slip) => slip.certainty === "likely");
    const possible = result.slips.filter((slip) => slip.certainty !== "likely");
    this.slips.replaceChildren(...items(likely));
    this.possibleSlips.replaceChildren(...items(possible));
    this.possibleCaption.textContent = result.possibleCaption;
    this.slips.hidden = likely.length === 0;
    this.slipsCaption.hidden = result.slips.length === 0;
    this.possible.hidden = possible.length === 0;
    this.possible.open = possible.length > 0 && likely.length === 0;
    showMarked(this.nothing, result.nothing, null, 0, this.shown);
    this.copyText = result.copyText;
    this.latex = result.latex;
    this.markdown = result.markdown;
    this.copy.disabled = this.copyLatex.disabled = this.copyMarkdown.disabled = false;
  }
}
