// The plot beside the window, drawn as SVG with the desktop pane's content: the sine (dashed),
// the samples (the window's rows filled), the estimate with its breaks, the angle's estimate
// (square) and sine (cross), the error strip beneath and the reason for any gap. The whole
// picture, in the view's pixels, comes from the core (plot/PlotPicture.h): this only draws it.

const SVG = "http://www.w3.org/2000/svg";
const LINE = 14; // the height of a line of text
const BASELINE = 11; // from a line's top to its baseline

/**
 * @typedef {import("./kelmora-core").KelmoraCoreModule} Core
 * @typedef {import("./kelmora-core").Run} Run
 * @typedef {import("./kelmora-core").PlotInput} PlotInput
 * @typedef {import("./kelmora-core").PlotRect} PlotRect
 * @typedef {import("./kelmora-core").PlotLabel} PlotLabel
 */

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

/** A run of points in pixels as a path. @param {Run} run */
function pathOf(run) {
  let path = "";
  for (let i = 0; i < run.length; i += 2)
    path += `${i ? "L" : "M"}${run[i].toFixed(2)},${run[i + 1].toFixed(2)}`;
  return path;
}

/**
 * The frame of one area with its dotted grid.
 * @param {PlotRect} area @param {Float64Array} lines @param {Float64Array} xLines
 */
function frame(area, lines, xLines) {
  const right = area.left + area.width;
  const bottom = area.top + area.height;
  return [
    node("rect", {
      x: area.left,
      y: area.top,
      width: area.width,
      height: area.height,
      class: "frame",
    }),
    ...Array.from(lines, (y) =>
      node("line", { x1: area.left, y1: y, x2: right, y2: y, class: "grid-line" }),
    ),
    ...Array.from(xLines, (x) =>
      node("line", { x1: x, y1: area.top, x2: x, y2: bottom, class: "grid-line" }),
    ),
  ];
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
    if (!this.input) return;
    this.drawInto(
      this.svg,
      Math.max(this.svg.clientWidth, 200),
      Math.max(this.svg.clientHeight, 200),
    );
  }

  /**
   * Draws the plot into `svg` at a size of its own: the pane's, or a printed page's.
   * @param {SVGSVGElement} svg @param {number} width @param {number} height
   */
  drawInto(svg, width, height) {
    const input = /** @type {PlotInput} */ (this.input);
    const data = this.core.plot(
      input.xs,
      input.ys,
      input.sampleCount,
      input.points,
      input.x,
      input.estimate,
      width,
      height,
      LINE,
      input.decimalMark,
      this.basisToggle.checked,
      input.note,
    );
    const picture = data.picture;
    svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
    svg.setAttribute(
      "aria-label",
      data.basis.description ? `${data.description}. ${data.basis.description}` : data.description,
    );
    if (svg === this.svg) this.reason.textContent = data.notice;
    const { main, lower } = picture;
    /** A label whose top is at its y. @param {PlotLabel} label @param {Record<string, string>} [more] */
    const text = (label, more = {}) =>
      node("text", { x: label.x, y: label.y + BASELINE, ...more }, label.text);

    const parts = [
      ...frame(main, picture.mainLines, picture.xLines),
      ...frame(lower, picture.lowerLines, picture.xLines),
      ...picture.yLabels.map((label) =>
        node("text", { x: label.x, y: label.y + 4, "text-anchor": "end" }, label.text),
      ),
      ...picture.xLabels.map((label) => text(label, { "text-anchor": "middle" })),
      text(picture.xCaption, { "text-anchor": "middle" }),
      text(picture.errorCaption),
      text(picture.legend),
    ];
    const clipMain = node("g", { "clip-path": "url(#plot-main)" });
    clipMain.append(
      ...picture.estimate.map((run) => node("path", { d: pathOf(run), class: "estimate" })),
      ...picture.sine.map((run) => node("path", { d: pathOf(run), class: "sine" })),
    );
    picture.basis.forEach((runs, i) => {
      const colour = data.basis.colours[i];
      const [rx, ry] = [picture.basisRows[2 * i], picture.basisRows[2 * i + 1]];
      clipMain.append(
        ...runs.map((run) => node("path", { d: pathOf(run), class: "basis", stroke: colour })),
        node("path", {
          d: `M${rx},${ry - 4}L${rx + 4},${ry}L${rx},${ry + 4}L${rx - 4},${ry}Z`,
          class: "basis-row",
          fill: colour,
        }),
      );
    });
    picture.inWindow.forEach((inWindow, k) =>
      clipMain.append(
        node("circle", {
          cx: picture.samples[2 * k],
          cy: picture.samples[2 * k + 1],
          r: inWindow ? 4.5 : 3,
          class: inWindow ? "sample window" : "sample",
        }),
      ),
    );
    if (picture.angleX !== null) {
      const px = picture.angleX;
      clipMain.append(
        node("line", { x1: px, y1: main.top, x2: px, y2: main.top + main.height, class: "angle" }),
      );
    }
    if (picture.estimateAt) {
      const [px, py] = picture.estimateAt;
      clipMain.append(
        node("rect", { x: px - 4, y: py - 4, width: 8, height: 8, class: "at-estimate" }),
      );
    }
    if (picture.sineAt) {
      const [px, py] = picture.sineAt;
      clipMain.append(
        node("path", {
          d: `M${px - 5},${py}H${px + 5}M${px},${py - 5}V${py + 5}`,
          class: "at-sine",
        }),
      );
    }
    const clipLower = node("g", { "clip-path": "url(#plot-lower)" });
    clipLower.append(
      node("line", {
        x1: lower.left,
        y1: picture.zeroY,
        x2: lower.left + lower.width,
        y2: picture.zeroY,
        class: "zero",
      }),
      ...picture.error.map((run) => node("path", { d: pathOf(run), class: "error" })),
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
    svg.replaceChildren(
      defs,
      node("rect", { width, height, class: "background" }),
      ...parts,
      clipMain,
      clipLower,
    );
  }

  /**
   * The plot drawn afresh at a size of its own, as a standalone SVG file's text: for a printed
   * page, whose width lays out its ticks, labels, legend and captions as the core places them.
   * @param {number} width @param {number} height
   */
  svgTextAt(width, height) {
    const svg = /** @type {SVGSVGElement} */ (document.createElementNS(SVG, "svg"));
    this.drawInto(svg, width, height);
    svg.setAttribute("xmlns", SVG);
    svg.setAttribute("width", String(width));
    svg.setAttribute("height", String(height));
    svg.prepend(node("style", {}, PLOT_STYLE));
    return new XMLSerializer().serializeToString(svg);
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
