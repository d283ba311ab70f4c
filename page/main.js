// The browser edition's window: the desktop's window session (its controls' models, its state
// and handlers, from the core module) with the page's controls as views of it.
import KelmoraCore from "./kelmora-core.js";
import { coreOptions } from "./corebinary.js";
import { bindCore } from "./corebinding.js";
import { windowHeight, windowWidth } from "./layout.js";
import { SpinEdit } from "./spin.js";
import { StringGrid } from "./grid.js";
import { ErrorBox } from "./dialog.js";
import { PlotPane } from "./plot.js";
import { ResultsMenu } from "./resultsmenu.js";
import { FittedField } from "./fittedfield.js";
import { CheckPane } from "./check.js";
import { RuleChooser } from "./rulechooser.js";
import { FormChooser, WorkingPane } from "./working.js";
import { ConvergencePane } from "./convergence.js";
import { installSideViews } from "./sideviews.js";
import { ClassPane, SheetPane } from "./desk.js";

/** The decimal mark forced by the address (?mark=,), if one is. */
const forcedMark = () => new URLSearchParams(location.search).get("mark");

/** The browser's language's decimal mark, or null when the language cannot be read. */
function languageMark() {
  try {
    const part = new Intl.NumberFormat(navigator.language)
      .formatToParts(1.5)
      .find((p) => p.type === "decimal");
    return part?.value ?? null;
  } catch {
    return null; // a language the engine cannot read ("C" on a minimal system)
  }
}

/** @param {string} id */
function byId(id) {
  return /** @type {HTMLInputElement} */ (document.getElementById(id));
}

// Narrow viewports scale the whole window so that it fits without sideways scrolling.
function fitToViewport() {
  const window_ = /** @type {HTMLElement} */ (document.querySelector(".window"));
  const frame = /** @type {HTMLElement} */ (document.querySelector(".window-frame"));
  // A query, not a measure, on screens wide enough even beside a scroll bar: it needs no layout
  // at start.
  const wide = matchMedia("(min-width: 440px)").matches;
  const scale = wide ? 1 : Math.min(1, document.documentElement.clientWidth / windowWidth);
  // Zoomed, so that the window is laid out at its new size and every 1-px line stays a whole
  // pixel (a scaled drawing can lose some); transformed where the engine's zoom leaves the
  // window's boxes at their old size for scripts (WebKit's), which would misplace the editor.
  window_.style.transform = "";
  window_.style.zoom = scale < 1 ? String(scale) : "";
  if (scale < 1 && Math.abs(window_.getBoundingClientRect().width - windowWidth * scale) > 1) {
    window_.style.zoom = "";
    window_.style.transform = `scale(${scale})`;
  }
  frame.style.width = `${windowWidth * scale}px`;
  frame.style.height = `${windowHeight * scale}px`;
}

async function start() {
  // The module compiles on the engine's own threads while the browser's number format is looked
  // up.
  const options = await coreOptions();
  const compiling = KelmoraCore(options);
  const forced = forcedMark();
  // Asked only when the address forces none: the browser's answer is the start's longest wait.
  const language = forced === null ? languageMark() : null;
  await options.instantiated; // a module that cannot be made throws here
  const core = bindCore(await compiling);
  // The core's rule says which marks number texts can use; "." when neither is one.
  const usable = (/** @type {string | null} */ text) =>
    text === null ? null : core.usableDecimalMark(text);
  const mark = usable(forced) ?? usable(forced === null ? language : languageMark()) ?? ".";
  document.documentElement.dataset.decimalMark = mark;

  // The window's behaviour is the session's; the page's controls are views of its models.
  const session = new core.WindowSession(mark);
  const errorBox = new ErrorBox(
    /** @type {HTMLDialogElement} */ (document.getElementById("ErrorBox")),
  );
  // The page names its controls by role; the session's stated names stay at its boundary.
  const angle = { field: byId("angle"), model: session.edit1() };
  const results = {
    estimate: { field: byId("results-estimate"), model: session.edit2() },
    sine: { field: byId("results-sine"), model: session.edit3() },
    error: { field: byId("results-error"), model: session.edit4() },
    iterations: { field: byId("results-iterations"), model: session.edit5() },
  };
  const shownFields = [angle, ...Object.values(results)];
  const points = new SpinEdit(byId("points"), session.spinEdit1(), refresh);
  const samples = new SpinEdit(byId("samples"), session.spinEdit2(), refresh);
  const tableElement = /** @type {HTMLElement} */ (document.getElementById("table"));
  const table = new StringGrid(
    tableElement,
    session.stringGrid1(),
    tableElement.dataset.name ?? "",
    refresh,
  );
  angle.field.addEventListener("input", () => angle.model.setText(angle.field.value));
  // A long result is shown whole, smaller, its sign and exponent in view.
  const resultsHint = core.copyResultsHint();
  const fitted = new Map(
    Object.values(results).map(({ field }) => [field, new FittedField(field, core, resultsHint)]),
  );

  // Draws what the models hold after an action, then shows the errors of any spin box handler
  // that a write ran nested.
  function refresh() {
    table.render();
    points.render();
    samples.render();
    for (const { field, model } of shownFields) {
      const text = model.text();
      if (field.value === text) continue;
      field.value = text;
      fitted.get(field)?.fit();
    }
    for (const message of session.takeReports()) errorBox.show(message);
  }

  /** @param {string | null} message the error that ended a handler, if one did */
  function report(message) {
    refresh();
    if (message !== null) errorBox.show(message);
  }

  /**
   * The views beside the window (the results' menu, the plot, the working, the convergence and
   * the check), made once, as the first frame is drawn (or at a Calculate before it): the
   * window's own controls come first.
   * @type {{ plot: PlotPane, working: WorkingPane, convergence: ConvergencePane, check: CheckPane } | undefined}
   */
  let besides;
  /** The working in the session's form, under its rule. */
  const showWorking = () =>
    besides?.working.show(session.working(), session.workingPlaceholder(), session.formWorking());
  function besideViews() {
    if (besides) return besides;
    new ResultsMenu(
      [angle.field, ...Object.values(results).map(({ field }) => field)],
      () => session.resultsText(),
      {
        caption: core.copyResultsCaption(),
        hint: core.copyResultsHint(),
      },
    );
    const plot = new PlotPane(
      /** @type {HTMLElement} */ (document.getElementById("PlotPane")),
      core,
    );
    byId("SaveImage").addEventListener("click", () => plot.saveImage());
    besides = {
      plot,
      working: new WorkingPane(
        /** @type {HTMLElement} */ (document.getElementById("WorkingPane")),
        core.workingColumns(),
        session.workingPlaceholder(),
      ),
      convergence: new ConvergencePane(
        /** @type {HTMLElement} */ (document.getElementById("ConvergencePane")),
        core.convergenceColumns(),
        session.convergencePlaceholder(),
      ),
      check: new CheckPane(
        /** @type {HTMLElement} */ (document.getElementById("CheckPane")),
        core,
        session,
      ),
    };
    for (const button of document.querySelectorAll(".copy-latex, .copy-markdown")) {
      const latex = button.classList.contains("copy-latex");
      button.textContent = latex ? core.copyLatexCaption() : core.copyMarkdownCaption();
      /** @type {HTMLElement} */ (button).title = latex
        ? core.copyLatexHint()
        : core.copyMarkdownHint();
    }
    const print = /** @type {HTMLButtonElement} */ (document.getElementById("PrintReport"));
    print.textContent = core.printCaption();
    print.title = core.reportHint();
    print.addEventListener("click", () => {
      prepareReport(core, session, plot);
      window.print();
    });
    const rule = new RuleChooser(
      /** @type {HTMLElement} */ (document.querySelector(".rule-chooser")),
      core,
      session,
      () => {
        showWorking();
        besides?.convergence.show(session.convergence(), session.convergencePlaceholder());
      },
    );
    // The teacher's desk, made when its view is first chosen: the class's check takes the
    // window's exercise and the rule chosen here; the sheet has its own.
    /** @type {Map<string, unknown>} */
    const desks = new Map();
    const desk = (
      /** @type {string} */ id,
      /** @type {typeof ClassPane | typeof SheetPane} */ View,
    ) => {
      if (!desks.has(id))
        desks.set(
          id,
          new View(/** @type {HTMLElement} */ (document.getElementById(id)), core, session),
        );
    };
    new FormChooser(
      /** @type {HTMLSelectElement} */ (document.getElementById("WorkingForm")),
      core,
      session,
      () => {
        showWorking();
        besides?.check.setEntries(); // the Check view's table takes the new form
      },
    );
    installSideViews(/** @type {HTMLElement} */ (document.querySelector(".side-tabs")), (panel) => {
      rule.show(panel !== "PlotPane" && panel !== "SheetPane");
      if (panel === "CheckPane") besides?.check.setRows();
      if (panel === "ClassPane") desk(panel, ClassPane);
      if (panel === "SheetPane") desk(panel, SheetPane);
    });
    return besides;
  }

  byId("calculate").addEventListener("click", () => {
    timed("kelmora:calculate", () => report(session.button1Click()));
    const { plot, convergence, check } = besideViews();
    timed("kelmora:plot", () => plot.setInput(session.plotInput()));
    timed("kelmora:working", showWorking);
    timed("kelmora:convergence", () =>
      convergence.show(session.convergence(), session.convergencePlaceholder()),
    );
    check.setRows();
  });
  report(session.formShow());
  // Shown and laid out once, now that the views are made and hold the start-up state: by the
  // browser, as it draws the first frame, not forced here.
  document.documentElement.classList.remove("starting");
  fitToViewport();
  addEventListener("resize", fitToViewport);
  performance.mark("kelmora:ready");
  // The focus, given here, would lay the window out at once; given as the first frame is made,
  // before anything is drawn, the window is laid out once. The start-up plot follows that frame:
  // the window comes first.
  requestAnimationFrame(() => {
    const { plot } = besideViews();
    angle.field.focus();
    document.documentElement.dataset.ready = "true";
    setTimeout(() => plot.setInput(session.plotInput()));
  });
}

/**
 * Runs a step as a user-timing measure, which the benchmark observes (bench/web_bench.mjs).
 * @template T
 * @param {string} name @param {() => T} step
 * @returns {T}
 */
function timed(name, step) {
  const start = performance.now();
  try {
    return step();
  } finally {
    performance.clearMeasures(name); // only the last is kept: a long session grows nothing
    performance.measure(name, { start, end: performance.now() });
  }
}

start().catch((error) => {
  // A module that cannot be compiled or started (a damaged file, a browser without WebAssembly):
  // the window says so in its error box, and nothing is left unhandled in the console.
  document.documentElement.classList.remove("starting");
  fitToViewport();
  const box = /** @type {HTMLDialogElement} */ (document.getElementById("ErrorBox"));
  new ErrorBox(box).show(
    `${box.dataset.startFailed}${error instanceof Error ? error.message : String(error)}`,
  );
  document.documentElement.dataset.ready = "failed";
});

/**
 * The report the browser prints (the print style sheet shows it alone): the session's sections,
 * the plot's picture drawn at the page's width, as an image of its own (its styles inside, none
 * leaking out).
 * @param {import("./kelmora-core").KelmoraCoreModule} core
 * @param {import("./kelmora-core").WindowSession} session
 * @param {PlotPane} plot
 */
function prepareReport(core, session, plot) {
  const report = /** @type {HTMLElement} */ (document.getElementById("Report"));
  report.innerHTML = session.reportHtml("<!--kelmora-plot-->");
  const picture = document.createElement("img");
  picture.className = "report-plot";
  picture.alt = plot.svg.getAttribute("aria-label") ?? "";
  // Drawn again at the printed page's width, so that nothing of it is shrunk or cut.
  const svg = plot.svgTextAt(core.reportPlotWidth, core.reportPlotHeight);
  picture.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
  const spot = /** @type {ChildNode | null} */ (
    document.createTreeWalker(report, NodeFilter.SHOW_COMMENT).nextNode()
  );
  spot?.replaceWith(picture);
}
