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

export interface KelmoraCoreModule {
  sampleCapacity: number;
  setDecimalMark(mark: string): void;
  readNumber(text: string): { ok: true; value: number } | Failure;
  readWholeNumber(text: string): number | null;
  writeWholeNumber(value: number): string;
  formatDecimals(value: number, decimals: number): string;
  defaultRow(k: number): { x: string; y: string };
  interpolate(
    points: number,
    xs: number[],
    x: number,
    ys: number[],
    sampleCount: number,
  ): { ok: true; estimate: number; steps: number; texts: ResultTexts } | Failure;
}

export default function KelmoraCore(): Promise<KelmoraCoreModule>;
