// The teacher's desk: a class's answers checked as kelmora-calc --check checks them (the file
// read here, never sent anywhere), a batch at a time between frames so that the page stays
// responsive and shows its progress; and a sheet's documents as kelmora-calc --sheet writes
// them. Every text, option and byte is the core's.

import { bodyRows, headerCells } from "./tables.js";

/**
 * @typedef {import("./kelmora-core").KelmoraCoreModule} Core
 * @typedef {import("./kelmora-core").WindowSession} WindowSession
 * @typedef {import("./kelmora-core").ClassDesk} ClassDesk
 * @typedef {import("./kelmora-core").DeskDownload} DeskDownload
 */

/** @param {HTMLElement} root @param {string} id */
const deskControl = (root, id) => /** @type {HTMLInputElement} */ (root.querySelector(`#${id}`));

/** A long class is checked in slices of about this many milliseconds, a frame between. */
const kSliceMs = 40;

/** Saves a text as a file of the machine's downloads. @param {string} text @param {DeskDownload} download */
function saveDownload(text, download) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([text], { type: download.type }));
  link.download = download.file;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

/**
 * A button for each download, in `row`.
 * @param {HTMLElement} row @param {DeskDownload[]} downloads
 * @param {(download: DeskDownload, which: number) => void} chose
 */
function downloadButtons(row, downloads, chose) {
  const buttons = downloads.map((download, which) => {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = download.caption;
    button.title = download.file;
    button.addEventListener("click", () => chose(download, which));
    return button;
  });
  row.replaceChildren(...buttons);
  return buttons;
}

/**
 * A table's rows below its captions (the row's first text its header).
 * @param {HTMLTableElement} table @param {string[]} columns @param {string[][]} rows
 * @param {boolean} [more] rows added to those shown
 */
function fillTable(table, columns, rows, more = false) {
  const head = /** @type {HTMLTableRowElement} */ (table.querySelector("thead tr"));
  if (!more) head.replaceChildren(...headerCells(columns));
  const body = /** @type {HTMLTableSectionElement} */ (table.tBodies[0]);
  if (more) body.append(...bodyRows(rows));
  else body.replaceChildren(...bodyRows(rows));
}

export class ClassPane {
  /** @param {HTMLElement} pane @param {Core} core @param {WindowSession} session */
  constructor(pane, core, session) {
    this.core = core;
    this.session = session;
    this.file = deskControl(pane, "ClassFile");
    this.decimals = deskControl(pane, "ClassDecimals");
    this.decimals.max = String(core.mostAskedDecimals);
    this.decimals.title = core.optionHint("--decimals");
    this.tolerance = deskControl(pane, "ClassTolerance");
    this.tolerance.max = String(core.mostCheckTolerance);
    this.tolerance.title = core.optionHint("--tolerance");
    this.button = /** @type {HTMLButtonElement} */ (deskControl(pane, "ClassCheck"));
    this.progress = /** @type {HTMLProgressElement} */ (
      /** @type {unknown} */ (deskControl(pane, "ClassProgress"))
    );
    this.status = deskControl(pane, "ClassStatus");
    this.summary = /** @type {HTMLTableElement} */ (
      /** @type {unknown} */ (deskControl(pane, "ClassSummary"))
    );
    this.verdicts = /** @type {HTMLTableElement} */ (
      /** @type {unknown} */ (deskControl(pane, "ClassVerdicts"))
    );
    /** @type {{ text: string, name: string } | null} */
    this.answers = null;
    /** @type {ClassDesk | null} */
    this.desk = null;
    this.run = 0; // the check under way; a newer one stops it
    this.downloads = downloadButtons(
      deskControl(pane, "ClassDownloads"),
      core.classDownloads(),
      (download, which) => {
        if (this.desk?.ended()) saveDownload(this.desk.written(which), download);
      },
    );
    for (const button of this.downloads) button.disabled = true;
    deskControl(pane, "ClassOpen").addEventListener("click", () => this.file.click());
    this.file.addEventListener("change", () => {
      const chosen = this.file.files?.[0];
      if (chosen) this.open(chosen);
      this.file.value = "";
    });
    // A file dropped anywhere on the view.
    pane.addEventListener("dragover", (event) => {
      if (event.dataTransfer?.types.includes("Files")) event.preventDefault();
    });
    pane.addEventListener("drop", (event) => {
      const dropped = event.dataTransfer?.files[0];
      if (!dropped) return;
      event.preventDefault();
      this.open(dropped);
    });
    this.button.addEventListener("click", () => this.check());
    for (const field of [this.decimals, this.tolerance])
      field.addEventListener("keydown", (event) => {
        if (event.key === "Enter" && this.answers) this.check();
      });
  }

  /** @param {File} file */
  async open(file) {
    try {
      this.answers = { text: await file.text(), name: file.name };
    } catch (error) {
      this.status.textContent = error instanceof Error ? error.message : String(error);
      return;
    }
    this.button.disabled = false;
    await this.check();
  }

  /** The check's options as the command line spells them. */
  arguments() {
    /** @type {string[]} */
    const given = [];
    if (this.decimals.value.trim()) given.push("--decimals", this.decimals.value.trim());
    if (this.tolerance.value.trim()) given.push("--tolerance", this.tolerance.value.trim());
    return given;
  }

  async check() {
    if (!this.answers) return;
    const run = ++this.run;
    this.desk?.delete();
    this.desk = null;
    for (const button of this.downloads) button.disabled = true;
    fillTable(this.summary, [], []);
    fillTable(this.verdicts, [], []);
    this.progress.value = 0;
    performance.mark("kelmora:class-start");
    try {
      this.desk = this.session.classDesk(this.answers.text, this.answers.name, this.arguments());
    } catch (error) {
      this.status.textContent = error instanceof Error ? error.message : String(error);
      return;
    }
    const desk = this.desk;
    fillTable(this.verdicts, desk.columns(), []);
    let shown = 0;
    while (!desk.ended()) {
      const until = performance.now() + kSliceMs;
      try {
        while (!desk.ended() && performance.now() < until) desk.step(8);
      } catch (error) {
        this.status.textContent = error instanceof Error ? error.message : String(error);
        return;
      }
      const rows = desk.rows(shown);
      shown += rows.length;
      fillTable(this.verdicts, [], rows, true);
      this.progress.value = desk.progress();
      this.status.textContent = desk.status();
      await new Promise((next) => setTimeout(next, 0));
      if (run !== this.run) return; // a newer check began
    }
    performance.measure("kelmora:class", "kelmora:class-start");
    this.progress.value = 1;
    this.status.textContent = desk.status();
    fillTable(this.summary, desk.summaryColumns(), desk.summaryRows());
    for (const button of this.downloads) button.disabled = false;
  }
}

export class SheetPane {
  /** @param {HTMLElement} pane @param {Core} core @param {WindowSession} session */
  constructor(pane, core, session) {
    this.session = session;
    const form = /** @type {HTMLSelectElement} */ (pane.querySelector("#SheetForm"));
    const names = core.formKindNames();
    form.append(...core.formTitles().map((title, k) => new Option(title, names[k])));
    this.fields = /** @type {HTMLInputElement[]} */ ([...pane.querySelectorAll("[data-option]")]);
    for (const field of this.fields) field.title = core.optionHint(String(field.dataset.option));
    this.working = deskControl(pane, "SheetWorking");
    this.working.title = core.optionHint("--working");
    this.names = /** @type {HTMLTextAreaElement} */ (
      /** @type {unknown} */ (deskControl(pane, "SheetNames"))
    );
    this.names.title = core.optionHint("--names");
    this.status = deskControl(pane, "SheetStatus");
    downloadButtons(
      deskControl(pane, "SheetDownloads"),
      core.sheetDownloads(),
      (download, which) => {
        try {
          const text = core.sheetDocument(
            which,
            this.arguments(),
            this.working.checked,
            this.names.value,
            session.decimalMark(),
          );
          this.status.textContent = "";
          saveDownload(text, download);
        } catch (error) {
          this.status.textContent = error instanceof Error ? error.message : String(error);
        }
      },
    );
  }

  /** The sheet's options as the command line spells them: the fields given, in their order. */
  arguments() {
    /** @type {string[]} */
    const given = [];
    for (const field of this.fields) {
      const option = String(field.dataset.option);
      if (field.type === "checkbox") {
        if (field.checked) given.push(option);
      } else if (field.tagName === "SELECT") {
        // Lagrange's form, the first, is the sheet's own: only another is said.
        const choice = /** @type {HTMLSelectElement} */ (/** @type {unknown} */ (field));
        if (choice.selectedIndex > 0) given.push(option, choice.value);
      } else if (field.value.trim()) given.push(option, field.value.trim());
    }
    return given;
  }
}
