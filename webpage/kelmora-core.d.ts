// The core module built from webmodule/*Bindings.cpp, as webpage/corebinding.js binds it: the
// window's session and its controls' models as classes, the plot and the program's captions as
// functions. Held to the module's table by web/bindingcheck.mjs: a member here that the table
// lacks, or one whose types differ from the C++ ones, fails the page's checks.

/** One kind of arithmetic rule as a view offers it: its caption, its name, its counts. */
export interface ArithmeticRuleKind {
  caption: string;
  name: string;
  fewest: number;
  most: number;
  usual: number;
}

/** A slip that gives a student's digits. */
export interface Slip {
  /** "window", "arithmetic", "points+arithmetic", ... */
  kind: string;
  text: string;
  value: string;
  /** "likely" or "possible" (a coincidence as likely). */
  certainty: string;
}

/** A student's answer checked against the exercise (check/Check.h). */
export interface CheckResult {
  /** The whole answer's: "correct", "differs", "missing", "not-a-number" or "stopped". */
  verdict: string;
  /** Each part's: "", "correct", "differs", "not-a-number", "missing", "follows". */
  estimateVerdict: string;
  errorVerdict: string;
  termVerdicts: string[];
  line: string;
  /** Where the differing digit stands in the line (UTF-16 units), or null. */
  markAt: number | null;
  markLength: number;
  errorLine: string;
  errorMarkAt: number | null;
  errorMarkLength: number;
  termLine: string;
  slips: Slip[];
  /** The fold of the possible slips: "Could also be (2)". */
  possibleCaption: string;
  nothing: string;
  copyText: string;
  latex: string;
  markdown: string;
}

/** A row of the exercise's window, for the terms a student gives. */
export interface CheckRow {
  row: string;
  x: string;
}

/** How a field shows a text wider than itself: a smaller font, then its end in view. */
export interface TextFit {
  scale: number;
  showEnd: boolean;
}

/** The marked block, both corners included. */
export interface CellRange {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

/**
 * A table of text cells addressed (column, row) from 0, row 0 and column 0 fixed, as the desktop
 * grid behaves. Keys are the browser's names (KeyboardEvent.key); Ctrl stands for Command too.
 */
export interface GridModel {
  colCount(): number;
  rowCount(): number;
  cell(column: number, row: number): string;
  /** A cell as a screen reader names it: "x value, row 3". */
  cellName(column: number, row: number): string;
  /** How much of a cell's text is laid out: the rest is never seen. */
  shownLength(): number;
  /** Every cell's text, row by row. */
  cells(): string[];
  setCell(column: number, row: number, text: string): void;
  column(): number;
  row(): number;
  setCurrentCell(column: number, row: number): void;
  selectedBlock(): CellRange;
  markAll(): void;
  isEditing(): boolean;
  /** How the editor opened: what it shows and where its caret is. */
  editMode(): "replace" | "caretAtEnd" | "selectAll" | "caretAtPoint";
  /** A key on the grid, a typed character included: true when the grid used it. */
  keyDown(
    key: string,
    shift: boolean,
    control: boolean,
    alt: boolean,
    visibleRows: number,
  ): boolean;
  /** A key on the open editor: true when the grid takes it (the editor must not). */
  editorKeyDown(
    key: string,
    shift: boolean,
    control: boolean,
    alt: boolean,
    visibleRows: number,
  ): boolean;
  editorEdited(text: string): void;
  closeEditor(): void;
  pointerDown(column: number, row: number, shift: boolean): void;
  pointerDrag(column: number, row: number): void;
  /** A right click on a cell: outside the marked block it moves there. True when it moved. */
  menuPointerDown(column: number, row: number): boolean;
  /** The first non-fixed row in view: the grid scrolls by whole rows. */
  topRow(): number;
  /** A scroll by the view, kept within the rows there are. */
  scrollTo(topRow: number, visibleRows: number): void;
  /** As little scrolling as brings the row wholly into view. */
  scrollIntoView(row: number, visibleRows: number): void;
  blockText(): string;
  paste(text: string): boolean;
  undoPaste(): boolean;
  /** Counts every change: nothing to redraw while it stays the same. */
  revision(): number;
  /** Frees a grid the page made (a session's grid is freed with its session). */
  delete(): void;
}

/** A spin box whose value exists only as its text. */
export interface SpinModel {
  text(): string;
  setText(text: string): void;
  value(): number;
  setValue(value: number): void;
  /** The whole number the text stands for, or null. */
  reading(): number | null;
  minValue(): number;
  maxValue(): number;
  bounded(): boolean;
  stepBy(sign: number): void;
  keyDown(key: string): "ignored" | "handled" | "refused";
  acceptsTyped(typed: string): boolean;
  /** The focus left for another control. */
  leave(): void;
}

export interface EditModel {
  text(): string;
  setText(text: string): void;
}

/** The working of one evaluation, as every front end shows it. */
export interface Working {
  /** Which rows the window took and why. */
  reason: string;
  /** Per window row: the row, x, y, numerator, denominator, term and running sum. */
  rows: string[][];
  /** The sum line (the estimate as its field shows it), or where the loop stopped. */
  sum: string;
  /** The error bound's line, or why there is none; empty when the loop stopped. */
  bound: string;
  /** Under an arithmetic rule, the error ledger; empty otherwise. */
  ledger: string;
  /** Reason, header, rows tab-separated with 17 significant digits, the sum and bound lines. */
  copyText: string;
  /** The same as a LaTeX tabular with booktabs rules, and as a Markdown pipe table. */
  latex: string;
  markdown: string;
}

/** One points count of the convergence. */
export interface ConvergenceRow {
  points: number;
  /** The count Calculate used. */
  inUse: boolean;
  /** Points, estimate, error, error bound, iterations; under a rule, its estimate and error. */
  cells: string[];
}

/** The estimate at the last angle with every points count, as every front end shows it. */
export interface Convergence {
  caption: string;
  /** The captions, the row's own first: a rule adds two. */
  columns: string[];
  rows: ConvergenceRow[];
  /** Why a row has no bound; empty when every row has one. */
  note: string;
  /** Caption, header, rows tab-separated, and the note. */
  copyText: string;
  latex: string;
  markdown: string;
}

/** What the plot draws: a copy of the table and the last calculation (null before one). */
export interface PlotInput {
  xs: number[];
  ys: number[];
  sampleCount: number;
  points: number;
  x: number | null;
  estimate: number | null;
  decimalMark: string;
  /** Why it shows an earlier calculation, when it does. */
  note: string;
}

/** The main window's controls, state and handlers; handlers give null or the error's text. */
export interface WindowSession {
  decimalMark(): string;
  setDecimalMark(mark: string): void;
  edit1(): EditModel;
  edit2(): EditModel;
  edit3(): EditModel;
  edit4(): EditModel;
  edit5(): EditModel;
  spinEdit1(): SpinModel;
  spinEdit2(): SpinModel;
  stringGrid1(): GridModel;
  formShow(): string | null;
  button1Click(): string | null;
  /** The errors of spin box handlers run nested by a write, since the last call. */
  takeReports(): string[];
  calculated(): boolean;
  /** The working of the last estimate, up to the fault that stopped it; null before one. */
  working(): Working | null;
  convergence(): Convergence | null;
  plotInput(): PlotInput;
  /** What the working view shows in place of its table: an invitation, or why reading stopped. */
  workingPlaceholder(): string;
  /** The same for the convergence view. */
  convergencePlaceholder(): string;
  /** The angle and the four results as two tab-separated lines: captions, then values. */
  resultsText(): string;
  sampleCount(): number;
  stepCount(): number;
  /** The working's arithmetic rule as it is spelled ("exact", "round:4"). */
  sideRule(): string;
  /** Chooses the working's arithmetic rule by its spelling: false for one that is none. */
  setSideRule(spelling: string): boolean;
  /**
   * Checks an answer: the estimate, the error and the terms (one per row), with a
   * tolerance in units of the answer's last decimal as its box holds it (a text that is no
   * count from 0 to mostCheckTolerance counts as 0) and the decimals asked (a text that is no
   * count from 0 to mostAskedDecimals: as written).
   */
  check(
    estimate: string,
    error: string,
    terms: string[],
    tolerance: string,
    decimals: string,
  ): CheckResult;
  /** A block pasted into a term box: its cells in reading order, at most `boxesLeft`. */
  pastedTerms(text: string, boxesLeft: number): string[];
  /** The rows of the exercise's window as it stands, for the terms. */
  checkRows(): CheckRow[];
  /** The exercise whole for printing, as HTML; the plot's markup stands where `plot` is. */
  reportHtml(plot: string): string;
  /** Frees the session and its controls' models. */
  delete(): void;
}

export interface KelmoraCoreModule {
  sampleCapacity: number;
  /** The smallest font a long text is drawn in, as a share of its field's. */
  smallestTextScale: number;
  WindowSession: new (decimalMark: string) => WindowSession;
  GridModel: new (columns: number, rows: number) => GridModel;
  formatDecimals(value: number, decimals: number, decimalMark: string): string;
  /** How a field shows a text of that width in that room (controls/TextFit.h). */
  fitText(textWidth: number, room: number): TextFit;
  /** The decimal mark a setting names, when number texts can use it; otherwise null. */
  usableDecimalMark(text: string): string | null;
  /** The working table's captions, the row's own first. */
  workingColumns(): string[];
  convergenceColumns(): string[];
  /** The captions of the angle and the four results, as Copy Results writes them. */
  resultCaptions(): string[];
  /** The arithmetic rules a view offers, a kind at a time. */
  arithmeticRuleKinds(): ArithmeticRuleKind[];
  /** "Arithmetic", the rule chooser's caption. */
  arithmeticRuleCaption(): string;
  /** The rule chooser's hint. */
  arithmeticRuleHint(): string;
  /** The Check view's texts. */
  checkInvitation(): string;
  checkEstimateCaption(): string;
  checkErrorCaption(): string;
  checkButtonCaption(): string;
  checkToleranceCaption(): string;
  checkToleranceHint(): string;
  /** The largest tolerance the Check view takes, in units of the answer's last decimal. */
  mostCheckTolerance: number;
  /** The decimals asked: caption, hint, the box's text for none, and the most it takes. */
  checkDecimalsCaption(): string;
  checkDecimalsHint(): string;
  checkDecimalsAsWritten(): string;
  mostAskedDecimals: number;
  /** A check's line is shown by its ends: at most so many characters of each. */
  checkShownHead: number;
  checkShownTail: number;
  checkSlipsCaption(): string;
  /** The hint of the fold of the possible slips. */
  checkPossibleHint(): string;
  checkHint(): string;
  /** The terms table's captions. */
  checkTermColumns(): string[];
  /** "Copy as LaTeX" and "Copy as Markdown", beside each side view's Copy, and their hints. */
  copyLatexCaption(): string;
  copyMarkdownCaption(): string;
  copyLatexHint(): string;
  copyMarkdownHint(): string;
  /** "Print", and the report's hint. */
  printCaption(): string;
  reportHint(): string;
  /** "Copy Results", the result fields' menu item. */
  copyResultsCaption(): string;
  /** The result fields' hint: how to take all the results out. */
  copyResultsHint(): string;
  /** The plot in a view of width x height pixels, its text lines lineHeight high. */
  plot(
    xs: number[],
    ys: number[],
    sampleCount: number,
    points: number,
    x: number | null,
    estimate: number | null,
    width: number,
    height: number,
    lineHeight: number,
    decimalMark: string,
    withBasis: boolean,
    note: string,
  ): PlotData;
  /** The plot's toggle for the basis polynomials. */
  basisToggleCaption(): string;
}

/** A curve as x, y, x, y, ...; a list of runs is broken where the window moves or a fault is. */
export type Run = Float64Array;

export interface PlotData {
  /** The line under the plot: why it shows an earlier calculation, then why stretches are missing. */
  notice: string;
  description: string;
  /** Empty unless asked for and there is an angle. */
  basis: PlotBasis;
  picture: PlotPicture;
}

/** The basis polynomials of the angle's window: Li is 1 at its own row, 0 at the others. */
export interface PlotBasis {
  /** Per Li, "#rrggbb". */
  colours: string[];
  description: string;
}

export interface PlotRect {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface PlotLabel {
  x: number;
  y: number;
  text: string;
}

/** The plot in the view's pixels: a view only draws it (plot/PlotPicture.h says what each is). */
export interface PlotPicture {
  main: PlotRect;
  lower: PlotRect;
  mainLines: Float64Array;
  lowerLines: Float64Array;
  xLines: Float64Array;
  /** Right-aligned to x, centred on y. */
  yLabels: PlotLabel[];
  /** Centred on x, their top at y. */
  xLabels: PlotLabel[];
  estimate: Run[];
  sine: Run[];
  error: Run[];
  /** Per Li, its runs, in its colour. */
  basis: Run[][];
  basisRows: Run;
  samples: Run;
  inWindow: boolean[];
  angleX: number | null;
  estimateAt: Run | null;
  sineAt: Run | null;
  zeroY: number;
  legend: PlotLabel;
  xCaption: PlotLabel;
  errorCaption: PlotLabel;
}

/**
 * How the module is made when the page already holds its bytes: the hook instantiates it with
 * the imports given and hands the instance back. Without it, the .wasm beside the module is
 * fetched and compiled as it streams in.
 */
export interface KelmoraCoreOptions {
  instantiateWasm?: (
    imports: WebAssembly.Imports,
    receive: (instance: WebAssembly.Instance, module?: WebAssembly.Module) => void,
  ) => object;
}

/** The module as it comes, before the page binds it: its memory and its three exports. */
export interface CoreExports {
  HEAPU8: Uint8Array;
  /** The table of what it offers, as a tape holding one text. */
  _kelmora_methods(): number;
  /** Where calls' arguments go: room for at least `size` bytes, kept until a larger is asked. */
  _kelmora_arguments(size: number): number;
  /** Calls a method on the object at `self` (0 for none) with `size` bytes of arguments. */
  _kelmora_call(method: number, self: number, size: number): number;
  /** Each entry's type as these declarations write it, a line per entry: for their check. */
  _kelmora_types(): number;
}

export default function KelmoraCore(options?: KelmoraCoreOptions): Promise<CoreExports>;
