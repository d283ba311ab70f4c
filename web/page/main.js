// The browser edition's window: the same controls, start-up state and handlers as the
// desktop's, every number text from the core module.
import KelmoraCore from "./kelmora-core.js";
import { SpinEdit } from "./spin.js";
import { StringGrid } from "./grid.js";
import { ErrorBox } from "./dialog.js";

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
  const scale = Math.min(1, document.documentElement.clientWidth / 406);
  window_.style.transform = scale < 1 ? `scale(${scale})` : "";
  document.body.style.height = scale < 1 ? `${627 * scale}px` : "";
}

async function start() {
  const core = await KelmoraCore();
  const mark = decimalMark();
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
  grid.decimalMark = () => mark;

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
    spinEdit1.setMaxValue(Math.max(spinEdit2.value(), -2147483647) - 1);
  }

  /** @param {string} text */
  function readCell(text) {
    const read = core.readNumber(text);
    if (!read.ok) throw new ShownError(read.message);
    return read.value;
  }

  function button1Click() {
    const sampleCount = spinEdit2.value();
    const xs = [];
    const ys = [];
    for (let r = 1; r <= sampleCount; ++r) {
      xs.push(readCell(grid.cell(1, r)));
      ys.push(readCell(grid.cell(2, r)));
    }
    const points = spinEdit1.value();
    let x = 0;
    const angle = core.readNumber(edit1.value);
    if (angle.ok) x = angle.value;
    else edit1.value = "0";
    const result = core.interpolate(
      points,
      xs,
      x,
      ys,
      Math.min(Math.max(sampleCount, 1), core.sampleCapacity),
    );
    if (!result.ok) throw new ShownError(result.message);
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
      grid.setCell(0, k + 1, core.writeWholeNumber(k));
      grid.setCell(1, k + 1, row.x);
      grid.setCell(2, k + 1, row.y);
    }
    spinEdit2.setMinValue(3);
    spinEdit2.setMaxValue(17);
    spinEdit2.setValue(5); // runs spinEdit2Change, nested
  }

  byId("Button1").addEventListener("click", () => guarded(button1Click));
  spinEdit1.onChange = () => guarded(spinEdit1Change);
  spinEdit2.onChange = () => guarded(spinEdit2Change);
  guarded(formShow);
  fitToViewport();
  addEventListener("resize", fitToViewport);
  edit1.focus();
  document.documentElement.dataset.ready = "true";
}

/** An error whose message is the text the box shows. */
class ShownError extends Error {}

start();
