// The browser edition's window: the same controls, start-up state and handlers as the
// desktop's, every number text from the core module.
import KelmoraCore from "./kelmora-core.js";
import { coreOptions } from "./corebinary.js";
import { SpinEdit } from "./spin.js";
import { StringGrid } from "./grid.js";
import { ErrorBox } from "./dialog.js";
import { PlotPane } from "./plot.js";
import { ResultsMenu } from "./resultsmenu.js";
import { WorkingPane } from "./working.js";
import { installSideViews } from "./sideviews.js";

/** The decimal mark: forced by ?mark=, or ?mark=. , otherwise the browser's language's. */
function decimalMark() {
  const forced = new URLSearchParams(location.search).get("mark");
  if (forced === "," || forced === ".") return forced;
  const part = new Intl.NumberFormat(navigator.language)
    .formatToParts(1.5)
    .find((p) => p.type === "decimal");
  return part?.value === "," ? "," : ".";
}

/** @param {string} id */
function byId(id) {
  return /** @type {HTMLInputElement} */ (document.getElementById(id));
}

// Narrow viewports scale the whole window so that it fits without sideways scrolling.
function fitToViewport() {
  const window_ = /** @type {HTMLElement} */ (document.querySelector(".window"));
  const frame = /** @type {HTMLElement} */ (document.querySelector(".window-frame"));
  const scale = Math.min(1, document.documentElement.clientWidth / 406);
  window_.style.transform = scale < 1 ? `scale(${scale})` : "";
  frame.style.width = `${406 * scale}px`;
  frame.style.height = `${627 * scale}px`;
}

async function start() {
  // The module compiles on another thread while the browser's number format is looked up; the
  // pause lets its compilation start first.
  const compiling = KelmoraCore(await coreOptions());
  await new Promise((resolve) => setTimeout(resolve));
  const mark = decimalMark();
  const core = await compiling;
  core.setDecimalMark(mark);
  document.documentElement.dataset.decimalMark = mark;

  /** @type {import("./spin.js").SpinTextRules} */
  const rules = {
    read: (text) => core.readWholeNumber(text),
    write: (value) => core.writeWholeNumber(value),
    decimalMark: () => mark,
  };
  const errorBox = new ErrorBox(
    /** @type {HTMLDialogElement} */ (document.getElementById("ErrorBox")),
  );
  const edit1 = byId("Edit1");
  const [edit2, edit3, edit4, edit5] = ["Edit2", "Edit3", "Edit4", "Edit5"].map(byId);
  const spinEdit1 = new SpinEdit(byId("SpinEdit1"), rules); // points used
  const spinEdit2 = new SpinEdit(byId("SpinEdit2"), rules); // samples
  const grid = new StringGrid(
    /** @type {HTMLElement} */ (document.getElementById("StringGrid1")),
    3,
    20,
    "Sample table",
  );
  grid.blockFromText = (text, maxRows, maxColumns) => core.blockFromText(text, maxRows, maxColumns);

  new ResultsMenu([edit1, edit2, edit3, edit4, edit5], core.resultCaptions());
  const plot = new PlotPane(/** @type {HTMLElement} */ (document.getElementById("PlotPane")), core);
  byId("SaveImage").addEventListener("click", () => plot.saveImage());
  const working = new WorkingPane(
    /** @type {HTMLElement} */ (document.getElementById("WorkingPane")),
    core.workingColumns(),
  );
  installSideViews(/** @type {HTMLElement} */ (document.querySelector(".side-tabs")));

  // The calculation state the handlers keep, as the desktop's: the table read by the last
  // calculation (rows beyond those in use keep what an earlier one read), the counts, the
  // angle and the estimate.
  const state = {
    /** @type {number[]} */ xs: Array(core.sampleCapacity).fill(0),
    /** @type {number[]} */ ys: Array(core.sampleCapacity).fill(0),
    sampleCount: 0,
    points: 0,
    x: 0,
    estimate: 0,
    /** @type {import("./kelmora-core.js").Working | null} written by the last interpolation */
    working: null,
  };

  /** @param {boolean} calculated */
  function updatePlotInput(calculated) {
    plot.setInput({
      xs: [...state.xs],
      ys: [...state.ys],
      sampleCount: state.sampleCount,
      points: calculated ? state.points : spinEdit1.value(),
      x: calculated ? state.x : null,
      estimate: calculated ? state.estimate : null,
    });
  }

  // The stored state of the controls, before any handler is attached.
  spinEdit1.setMinValue(2);
  spinEdit1.setMaxValue(2);
  spinEdit1.text = core.writeWholeNumber(3);
  spinEdit2.setMinValue(5);
  spinEdit2.setMaxValue(10);
  spinEdit2.text = core.writeWholeNumber(9);

  // An error ends the handler and is shown in the box; the page goes on.
  /** @param {() => void} handler */
  const guarded = (handler) => {
    try {
      handler();
    } catch (error) {
      errorBox.show(error instanceof ShownError ? error.message : String(error));
    }
  };

  function spinEdit1Change() {
    if (spinEdit1.value() > spinEdit2.value()) spinEdit1.setValue(spinEdit2.value());
  }

  function spinEdit2Change() {
    if (spinEdit2.value() <= spinEdit1.value())
      spinEdit2.setValue(Math.min(spinEdit1.value() + 1, 2147483647));
    state.sampleCount = spinEdit2.value();
    spinEdit1.setMaxValue(Math.max(state.sampleCount, -2147483647) - 1);
  }

  /** @param {string} text */
  function readCell(text) {
    const read = core.readNumber(text);
    if (!read.ok) throw new ShownError(read.message);
    return read.value;
  }

  function button1Click() {
    state.working = null;
    state.sampleCount = spinEdit2.value();
    // Never past the table, whatever the box says (its bounds keep it inside anyway).
    const rows = Math.min(state.sampleCount, core.sampleCapacity);
    for (let r = 1; r <= rows; ++r) {
      state.xs[r - 1] = readCell(grid.cell(1, r));
      state.ys[r - 1] = readCell(grid.cell(2, r));
    }
    state.points = spinEdit1.value();
    const angle = core.readNumber(edit1.value);
    if (angle.ok) state.x = angle.value;
    else {
      edit1.value = "0";
      state.x = 0;
    }
    const result = core.interpolate(state.points, state.xs, state.x, state.ys, state.sampleCount);
    state.working = result.working;
    if (!result.ok) throw new ShownError(result.message);
    state.estimate = result.estimate;
    edit2.value = result.texts.estimate;
    edit3.value = result.texts.sine;
    edit4.value = result.texts.error;
    edit5.value = result.texts.steps;
  }

  function formShow() {
    grid.setCell(1, 0, "x value");
    grid.setCell(2, 0, "y value");
    for (let k = 0; k < core.sampleCapacity; ++k) {
      const row = core.defaultRow(k);
      state.xs[k] = row.x;
      state.ys[k] = row.y;
      grid.setCell(0, k + 1, core.writeWholeNumber(k));
      grid.setCell(1, k + 1, row.xText);
      grid.setCell(2, k + 1, row.yText);
    }
    spinEdit2.setMinValue(3);
    spinEdit2.setMaxValue(17);
    spinEdit2.setValue(5); // runs spinEdit2Change, nested
  }

  byId("Button1").addEventListener("click", () => {
    let calculated = false;
    guarded(() => {
      timed("kelmora:calculate", button1Click);
      calculated = true;
    });
    guarded(() => timed("kelmora:plot", () => updatePlotInput(calculated)));
    guarded(() => working.show(state.working));
  });
  spinEdit1.onChange = () => guarded(spinEdit1Change);
  spinEdit2.onChange = () => guarded(spinEdit2Change);
  guarded(formShow);
  // The start-up table, no angle yet: drawn once the window is up.
  requestAnimationFrame(() => guarded(() => updatePlotInput(false)));
  fitToViewport();
  addEventListener("resize", fitToViewport);
  edit1.focus();
  document.documentElement.dataset.ready = "true";
  performance.mark("kelmora:ready");
}

/**
 * Runs a step as a user-timing measure, which the benchmark observes (bench/web_bench.mjs).
 * @param {string} name @param {() => void} step
 */
function timed(name, step) {
  const start = performance.now();
  try {
    step();
  } finally {
    performance.clearMeasures(name); // only the last is kept: a long session grows nothing
    performance.measure(name, { start, end: performance.now() });
  }
}

/** An error whose message is the text the box shows. */
class ShownError extends Error {}

start();
