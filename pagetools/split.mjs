// Splits the core module in two (binaryen's wasm-split): the functions the page runs from its
// start stay in the first part, the rest go to the second, which the page makes later
// (page/coreparts.js). Which functions the start runs is measured, not guessed: the module,
// instrumented, runs in Node what the page does at its start (the views' texts, the window
// session, its controls' models as their views first draw them, the plot of the table), and
// every function that ran stays in the first part. A function the measure
// missed still works from the second part, made at its first call. The start alone: what the
// page does later (a calculation, a key) finds the second part made while the page was idle.
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { pathToFileURL } from "node:url";

const features = ["--enable-mutable-globals", "--enable-sign-ext"];

/** What the page does from its start, through the page's own binding of the module. */
function runStart(/** @type {any} */ core) {
  for (const [name, value] of Object.entries(core))
    if (typeof value === "function" && !/^[A-Z]/.test(name))
      try {
        value(); // the views' texts and tables; a function that takes arguments refuses
      } catch {}
  // The decimal mark the browser's language gives, whatever it is.
  for (const mark of [".", ",", "\u066b", "'", ""]) core.usableDecimalMark(mark);
  for (const row of ["1", "2", "17"]) core.checkTermBoxName(row); // the Check view's term boxes
  core.formatDecimals(0.5, 6, ".");
  const session = new core.WindowSession(".");
  session.formShow();
  const grid = session.stringGrid1();
  const edits = [
    session.edit1(),
    session.edit2(),
    session.edit3(),
    session.edit4(),
    session.edit5(),
  ];
  const spins = [session.spinEdit1(), session.spinEdit2()];
  const draw = () => {
    for (let c = 0; c < grid.colCount(); ++c)
      for (let r = 0; r < grid.rowCount(); ++r) (grid.cell(c, r), grid.cellName(c, r));
    (grid.cells(), grid.shownLength(), grid.selectedBlock(), grid.editMode(), grid.isEditing());
    (grid.column(), grid.row(), grid.topRow(), grid.revision(), grid.rowsInView(300));
    for (const spin of spins)
      (spin.text(), spin.reading(), spin.minValue(), spin.maxValue(), spin.bounded(), spin.value());
    for (const edit of edits) edit.text();
    const input = session.plotInput();
    // The plot of the table, at the sizes its view takes on a phone, beside the window and on a
    // wide screen (the basis is drawn only when asked).
    for (const width of [200, 320, 484, 640, 960, 1400])
      for (const height of [200, 320, 627, 900])
        for (const mark of [".", ","])
          core.plot(
            input.xs,
            input.ys,
            input.sampleCount,
            input.points,
            input.x,
            input.estimate,
            width,
            height,
            14,
            mark,
            false,
            input.note,
          );
    (session.working(), session.convergence(), session.workingPlaceholder());
    (session.convergencePlaceholder(), session.resultsText(), session.takeReports());
    (session.calculated(), session.sideRule(), session.checkRows());
    (session.tableauEntryNames(), session.formWorking()); // the Check view's table, the form
    (core.fitScales(200, 80), core.fitScales(50, 80));
  };
  draw();
  session.delete();
}

/**
 * @param {string} glue the module's JavaScript
 * @param {string} wasm its WebAssembly
 * @param {string} binding page/corebinding.js
 * @param {string} work a folder for the measure
 * @returns {Promise<{ first: Buffer, second: Buffer }>}
 */
export async function splitCore(glue, wasm, binding, work) {
  const instrumented = join(work, "kelmora-core.instrumented.wasm");
  execFileSync("wasm-split", ["--instrument", ...features, wasm, "-o", instrumented]);
  // The module's glue reads these in Node, where an ES module has neither.
  Object.assign(globalThis, { __dirname: dirname(glue), require: createRequire(import.meta.url) });
  const { default: KelmoraCore } = await import(`${pathToFileURL(glue).href}?measure`);
  /** @type {WebAssembly.Instance | null} */
  let instance = null;
  const exports = await KelmoraCore({
    instantiateWasm(
      /** @type {WebAssembly.Imports} */ imports,
      /** @type {(instance: WebAssembly.Instance) => void} */ receive,
    ) {
      WebAssembly.instantiate(readFileSync(instrumented), imports).then((made) => {
        instance = made.instance;
        receive(made.instance);
      });
      return {};
    },
  });
  const { bindCore } = await import(pathToFileURL(binding).href);
  runStart(bindCore(exports));
  const room = 1 << 20;
  const at = exports._kelmora_arguments(room);
  const write = /** @type {any} */ (instance).exports.__write_profile;
  const length = write(at, room);
  const profile = join(work, "kelmora-core.profile");
  writeFileSync(profile, exports.HEAPU8.slice(at, at + length));
  const first = join(work, "kelmora-core.first.wasm");
  const second = join(work, "kelmora-core.second.wasm");
  execFileSync("wasm-split", [
    ...features,
    wasm,
    `--profile=${profile}`,
    "-o1",
    first,
    "-o2",
    second,
  ]);
  return { first: readFileSync(first), second: readFileSync(second) };
}
