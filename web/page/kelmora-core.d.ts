// The core module built from web/Bindings.cpp: each function a step of the window's handlers.

export interface Failure {
  ok: false;
  /** The error box's text. */
  message: string;
}

export interface ResultTexts {
  estimate: string;
  sine: string;
  error: string;
  steps: string;
}

/** The working of one evaluation, as every front end shows it. */
export interface Working {
  /** Which rows the window took and why. */
  reason: string;
  /** Per window row: the row, x, y, numerator, denominator, term and running sum. */
  rows: string[][];
  /** The sum line (the estimate as its field shows it), or where the loop stopped. */
  sum: string;
  /** Reason, header, rows tab-separated with 17 significant digits, and the sum line. */
  copyText: string;
}

export interface KelmoraCoreModule {
  sampleCapacity: number;
  setDecimalMark(mark: string): void;
  readNumber(text: string): { ok: true; value: number } | Failure;
  readWholeNumber(text: string): number | null;
  writeWholeNumber(value: number): string;
  formatDecimals(value: number, decimals: number): string;
  /** A pasted block as the grid takes it, under the current decimal mark: lines of cells. */
  blockFromText(text: string, maxRows: number, maxColumns: number): string[][];
  defaultRow(k: number): { x: number; y: number; xText: string; yText: string };
  interpolate(
    points: number,
    xs: number[],
    x: number,
    ys: number[],
    sampleCount: number,
  ):
    | { ok: true; estimate: number; steps: number; texts: ResultTexts; working: Working }
    | (Failure & { working: Working });
  /** The working table's captions, the row's own first. */
  workingColumns(): string[];
  /** The captions of the angle and the four results, as Copy Results writes them. */
  resultCaptions(): string[];
  plot(
    xs: number[],
    ys: number[],
    sampleCount: number,
    points: number,
    x: number | null,
    estimate: number | null,
    columns: number,
  ): PlotData;
}

/** A curve as x, y, x, y, ...; a list of runs is broken where the window moves or a fault is. */
export type Run = Float64Array;

export interface PlotData {
  xMin: number;
  xMax: number;
  estimate: Run[];
  sine: Run;
  error: Run[];
  inWindow: boolean[];
  faultReason: string;
  description: string;
}

/** The module's bytes, when the page already holds them; fetched beside the module otherwise. */
export interface KelmoraCoreOptions {
  wasmBinary?: Uint8Array;
}

export default function KelmoraCore(options?: KelmoraCoreOptions): Promise<KelmoraCoreModule>;
