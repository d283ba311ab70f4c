// The plot beside the window, drawn as SVG with the desktop pane's content: the sine (dashed),
// the samples (the window's rows filled), the estimate with its breaks, the angle's estimate
// (square) and sine (cross), the error strip beneath and the reason for any gap. The curves
// and every label's digits come from the core.

const SVG = "http://www.w3.org/2000/svg";
const LEFT = 58;
const RIGHT = 14;
const TOP = 30;
const GAP = 34;
const BOTTOM = 44;
const LINE = 14; // the height of a line of text

/**
 * @typedef {import("./kelmora-core").KelmoraCoreModule} Core
 * @typedef {import("./kelmora-core").Run} Run
 * @typedef {import("./kelmora-core").PlotInput} PlotInput
 */

/** One axis: a value range mapped onto a pixel range, with round tick steps. */
class Axis {
  /** @param {number} low @param {number} high @param {number} pixelLow @param {number} pixelHigh */
  constructor(low, high, pixelLow, pixelHigh) {
    this.low = low;
    this.high = high;
    this.pixelLow = pixelLow;
    this.pixelHigh = pixelHigh;
  }
  /** In halves: the span of any two finite numbers is then finite too. @param {number} v */
  map(v) {
    const span = this.high / 2 - this.low / 2;
    return this.pixelLow + ((v / 2 - this.low / 2) / span) * (this.pixelHigh - this.pixelLow);
  }
  step() {
    const raw = (this.high / 2 - this.low / 2) / 2.5;
    const power = 10 ** Math.floor(Math.log10(raw));
    for (const m of [1, 2, 5]) if (m * power >= raw) return m * power;
    return 10 * power;
  }
  decimals() {
    return Math.min(Math.max(-Math.floor(Math.log10(this.step()) + 1e-9), 0), 6);
  }
}

/**
 * The value range of some runs, never empty, with a little room above and below.
 * @param {Run[]} runs @param {number} top @param {number} bottom
 */
function valueAxis(runs, top, bottom) {
  let low = Infinity;
  let high = -Infinity;
  for (const run of runs)
    for (let i = 1; i < run.length; i += 2)
      if (Number.isFinite(run[i])) {
        low = Math.min(low, run[i]);
        high = Math.max(high, run[i]);
      }
  if (!(high > low)) {
    if (low > high) low = high = 0; // no finite value at all
    low -= 1;
    high += 1;
  }
  const room = (high / 2 - low / 2) / 6;
  const most = Number.MAX_VALUE;
  return new Axis(Math.max(low - room, -most), Math.min(high + room, most), bottom, top);
}

/**
 * @param {string} name
 * @param {Record<string, string | number>} attributes
 * @param {string} [text]
 */
function node(name, attributes, text) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  if (text !== undefined) element.textContent = text;
  return element;
}

/** @param {Run} run @param {Axis} x @param {Axis} y */
function pathOf(run, x, y) {
  let path = "";
  let move = "M";
  for (let i = 0; i < run.length; i += 2) {
    const px = x.map(run[i]);
    const py = Math.min(Math.max(y.map(run[i + 1]), -1e4), 1e4);
    if (!Number.isFinite(px) || !Number.isFinite(py)) {
      move = "M"; // a point the plot cannot place breaks the curve, as a fault does
      continue;
    }
    path += `${move}${px.toFixed(2)},${py.toFixed(2)}`;
    move = "L";
  }
  return path;
}

export class PlotPane {
  /**
   * @param {HTMLElement} pane the section that holds the drawing and its buttons
   * @param {Core} core
   */
  constructor(pane, core) {
    this.pane = pane;
    this.core = core;
    this.svg = /** @type {SVGSVGElement} */ (pane.querySelector("svg"));
    this.reason = /** @type {HTMLElement} */ (pane.querySelector(".reason"));
    /** @type {PlotInput | null} */
    this.input = null;
    // Off at first; kept while the page is open.
    this.basisToggle = /** @type {HTMLInputElement} */ (pane.querySelector("#BasisToggle"));
    /** @type {HTMLElement} */ (pane.querySelector("#BasisToggleCaption")).textContent =
      core.basisToggleCaption();
    this.basisToggle.addEventListener("change", () => this.draw());
    const style = document.createElement("style");
    style.textContent = PLOT_STYLE.replaceAll(/^(\S)/gm, "#PlotPane $1");
    document.head.append(style);
    new ResizeObserver(() => this.draw()).observe(this.svg);
  }

  /** @param {PlotInput} input */
  setInput(input) {
    this.input = input;
    this.draw();
  }

  draw() {
    const input = this.input;
    if (!input) return;
    const width = Math.max(this.svg.clientWidth, 200);
    const height = Math.max(this.svg.clientHeight, 200);
    const data = this.core.plot(
      input.xs,
      input.ys,
      input.sampleCount,
      input.points,
      input.x,
      input.estimate,
      Math.max(width - LEFT - RIGHT, 2),
      input.decimalMark,
      this.basisToggle.checked,
      input.note,
    );
    this.svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
    this.svg.setAttribute(
      "aria-label",
      data.basis.description ? `${data.description}. ${data.basis.description}` : data.description,
    );
    this.reason.textContent = data.notice;
    const usable = Math.max(height - BOTTOM - TOP - GAP, 40);
    const main = { left: LEFT, top: TOP, width: width - LEFT - RIGHT, height: usable * 0.68 };
    const lower = { ...main, top: main.top + main.height + GAP, height: usable * 0.32 };
    const x = new Axis(data.xMin, data.xMax, main.left, main.left + main.width);
    const count = data.inWindow.length;
    /** @type {Run} */
    const samples = Float64Array.from({ length: 2 * count }, (_, i) =>
      i % 2 ? input.ys[(i - 1) / 2] : input.xs[i / 2],
    );
    const yMain = valueAxis(
      [...data.estimate, samples, data.sine],
      main.top,
      main.top + main.height,
    );
    const yError = valueAxis(data.error, lower.top, lower.top + lower.height);

    const parts = [];
    parts.push(...this.#frame(main, x, yMain, false), ...this.#frame(lower, x, yError, true));
    parts.push(
      node(
        "text",
        {
          x: LEFT + main.width / 2,
          y: lower.top + lower.height + 2 * LINE + 2,
          "text-anchor": "middle",
        },
        "x in degrees",
      ),
      node("text", { x: LEFT, y: lower.top - 5 }, "Error (estimate - sine) x 100, in %"),
      node(
        "text",
        { x: LEFT, y: 6 + LINE - 3 },
        "- - sine   \u2014 estimate   \u25cf window   \u25cb samples   \u25a1 + at x",
      ),
    );
    const clipMain = node("g", { "clip-path": "url(#plot-main)" });
    clipMain.append(
      ...data.estimate.map((run) => node("path", { d: pathOf(run, x, yMain), class: "estimate" })),
      node("path", { d: pathOf(data.sine, x, yMain), class: "sine" }),
    );
    data.basis.curves.forEach((runs, i) => {
      const colour = data.basis.colours[i];
      const [rx, ry] = [x.map(data.basis.rows[2 * i]), yMain.map(data.basis.rows[2 * i + 1])];
      clipMain.append(
        ...runs.map((run) =>
          node("path", { d: pathOf(run, x, yMain), class: "basis", stroke: colour }),
        ),
        node("path", {
          d: `M${rx},${ry - 4}L${rx + 4},${ry}L${rx},${ry + 4}L${rx - 4},${ry}Z`,
          class: "basis-row",
          fill: colour,
        }),
      );
    });
    for (let k = 0; k < count; ++k)
      clipMain.append(
        node("circle", {
          cx: x.map(samples[2 * k]),
          cy: yMain.map(samples[2 * k + 1]),
          r: data.inWindow[k] ? 4.5 : 3,
          class: data.inWindow[k] ? "sample window" : "sample",
        }),
      );
    if (input.x !== null) {
      const px = x.map(input.x);
      clipMain.append(
        node("line", { x1: px, y1: main.top, x2: px, y2: main.top + main.height, class: "angle" }),
      );
      if (input.estimate !== null) {
        const py = yMain.map(input.estimate);
        clipMain.append(
          node("rect", { x: px - 4, y: py - 4, width: 8, height: 8, class: "at-estimate" }),
        );
      }
      for (let i = 0; i < data.sine.length; i += 2)
        if (data.sine[i] === input.x) {
          const py = yMain.map(data.sine[i + 1]);
          clipMain.append(
            node("path", {
              d: `M${px - 5},${py}H${px + 5}M${px},${py - 5}V${py + 5}`,
              class: "at-sine",
            }),
          );
        }
    }
    const clipLower = node("g", { "clip-path": "url(#plot-lower)" });
    clipLower.append(
      node("line", {
        x1: lower.left,
        y1: yError.map(0),
        x2: lower.left + lower.width,
        y2: yError.map(0),
        class: "zero",
      }),
      ...data.error.map((run) => node("path", { d: pathOf(run, x, yError), class: "error" })),
    );
    const defs = node("defs", {});
    for (const [id, area] of /** @type {const} */ ([
      ["plot-main", main],
      ["plot-lower", lower],
    ])) {
      const clip = node("clipPath", { id });
      clip.append(
        node("rect", { x: area.left, y: area.top, width: area.width, height: area.height }),
      );
      defs.append(clip);
    }
    this.svg.replaceChildren(
      defs,
      node("rect", { width, height, class: "background" }),
      ...parts,
      clipMain,
      clipLower,
    );
  }

  /**
   * The frame of one area with its dotted grid and the tick labels (x labels below when asked).
   * @param {{left: number, top: number, width: number, height: number}} area
   * @param {Axis} x @param {Axis} y @param {boolean} xLabels
   */
  #frame(area, x, y, xLabels) {
    const parts = [
      node("rect", {
        x: area.left,
        y: area.top,
        width: area.width,
        height: area.height,
        class: "frame",
      }),
    ];
    const label = (
      /** @type {number} */ v,
      /** @type {number} */ step,
      /** @type {number} */ decimals,
    ) =>
      this.core.formatDecimals(
        Math.abs(v) < step / 1e6 ? 0 : v,
        decimals,
        this.input?.decimalMark ?? ".",
      );
    const yStep = y.step();
    for (let v = Math.ceil(y.low / yStep) * yStep; v <= y.high; v += yStep) {
      const py = y.map(v);
      parts.push(
        node("line", {
          x1: area.left,
          y1: py,
          x2: area.left + area.width,
          y2: py,
          class: "grid-line",
        }),
        node(
          "text",
          { x: area.left - 6, y: py + 4, "text-anchor": "end" },
          label(v, yStep, y.decimals()),
        ),
      );
    }
    const xStep = x.step();
    for (let v = Math.ceil(x.low / xStep) * xStep; v <= x.high; v += xStep) {
      const px = x.map(v);
      parts.push(
        node("line", {
          x1: px,
          y1: area.top,
          x2: px,
          y2: area.top + area.height,
          class: "grid-line",
        }),
      );
      if (xLabels)
        parts.push(
          node(
            "text",
            { x: px, y: area.top + area.height + LINE, "text-anchor": "middle" },
            label(v, xStep, x.decimals()),
          ),
        );
    }
    return parts;
  }

  /** The drawing as a standalone SVG file's text, its styles inside. */
  svgText() {
    const copy = /** @type {SVGSVGElement} */ (this.svg.cloneNode(true));
    copy.setAttribute("xmlns", SVG);
    copy.setAttribute("width", String(this.svg.clientWidth));
    copy.setAttribute("height", String(this.svg.clientHeight));
    copy.prepend(node("style", {}, PLOT_STYLE));
    return new XMLSerializer().serializeToString(copy);
  }

  /** Downloads the drawing as an SVG file. */
  saveImage() {
    const url = URL.createObjectURL(new Blob([this.svgText()], { type: "image/svg+xml" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = "plot.svg";
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }
}

/** The drawing's styles, also written into a saved image. */
export const PLOT_STYLE = `
text { font: 11px "Liberation Sans", Arial, sans-serif; fill: #000; }
.background { fill: #fff; }
.frame { fill: none; stroke: #a0a0a0; }
.grid-line { stroke: #e3e3e3; stroke-dasharray: 1 2; }
.estimate { fill: none; stroke: #3070c0; stroke-width: 2; }
.sine { fill: none; stroke: #000; stroke-dasharray: 4 3; }
.sample { fill: #fff; stroke: #000; }
.sample.window { fill: #3070c0; stroke: #3070c0; stroke-width: 1.5; }
.angle { stroke: #a0a0a0; stroke-dasharray: 4 3; }
.at-estimate { fill: #fff; stroke: #3070c0; stroke-width: 2; }
.at-sine { fill: none; stroke: #000; stroke-width: 1.5; }
.zero { stroke: #a0a0a0; }
.error { fill: none; stroke: rgb(200, 60, 60); stroke-width: 1.5; }
.basis { fill: none; stroke-width: 1.5; }
`;
