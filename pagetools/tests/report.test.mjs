// The page's Print, in Chromium: the exercise whole on one page of A4 and of US Letter, every
// section there and nothing past the page's edges (the PDF read back with poppler).
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { launch, openPage } from "./browser.mjs";

test("Print lays the exercise out whole on one page", async () => {
  const browser = await launch();
  const scratch = mkdtempSync(join(tmpdir(), "kelmora-report-"));
  try {
    const { page, context, problems } = await openPage(browser);
    await page.fill("#angle", "30");
    await page.click("#calculate");
    await page.click("#CheckTab");
    await page.fill("#CheckEstimate", "0.5031");
    await page.press("#CheckEstimate", "Enter");
    // The browser's own print dialog is not the test's: the report is made, then printed here.
    await page.evaluate(() => (window.print = () => {}));
    await page.click("#PrintReport");
    for (const format of /** @type {const} */ (["A4", "Letter"])) {
      const pdf = join(scratch, `report-${format}.pdf`);
      writeFileSync(pdf, await page.pdf({ format }));
      const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
      assert.match(info, /Pages:\s+1\n/, format);
      const text = execFileSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" });
      for (const expected of [
        "Kelmora: Lagrange interpolation of the sine",
        "Exercise",
        "Results",
        "Plot",
        "Working",
        "Convergence",
        "Check",
        "0.502095",
        "0.2095 %",
        "x = 30 lies between rows 1 and 2; 3 points from row 1",
        "Error bound 0.265891 %",
        "3 (in use)",
        "Estimate: differs from the 3rd decimal: yours 0.5031",
        // For the student: a line for the name and the date, the parts side by side.
        "Name: ____",
        "Date: ____",
        "Yours",
        "Kelmora's",
        "Verdict",
      ])
        assert.ok(text.includes(expected), `${format}: ${expected}`);
      const boxes = execFileSync("pdftotext", ["-bbox", pdf, "-"], { encoding: "utf8" });
      const [, width, height] = /<page width="([\d.]+)" height="([\d.]+)"/.exec(boxes) ?? [];
      for (const [, xMin, yMin, xMax, yMax] of boxes.matchAll(
        /xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)"/g,
      )) {
        assert.ok(Number(xMin) >= 0 && Number(yMin) >= 0, `${format}: a word before the edge`);
        assert.ok(Number(xMax) <= Number(width) && Number(yMax) <= Number(height), format);
      }
    }
    assert.deepEqual(problems, []);
    await context.close();
  } finally {
    await browser.close();
    rmSync(scratch, { recursive: true, force: true });
  }
});

test("kelmora-calc's HTML key prints a page a variant with its answers", async () => {
  const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
  const calc = process.env.KELMORA_CALC ?? join(root, "build/cli/kelmora-calc");
  const arguments_ = ["--sheet", "--key", "--seed", "7", "--count", "30", "--ask-error"];
  const html = execFileSync(calc, [...arguments_, "--format", "html"], { encoding: "utf8" });
  const tsv = execFileSync(calc, [...arguments_, "--format", "tsv"], { encoding: "utf8" });
  const browser = await launch();
  const scratch = mkdtempSync(join(tmpdir(), "kelmora-key-"));
  try {
    const page = await (await browser.newContext()).newPage();
    await page.setContent(html);
    const pdf = join(scratch, "key.pdf");
    writeFileSync(pdf, await page.pdf({ format: "A4" }));
    const text = execFileSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" });
    for (const line of tsv.trim().split("\n").slice(1)) {
      const [id, angle, , , , estimate, error] = line.split("\t");
      // A page a variant: its heading, its instruction, then Kelmora's answers under the boxes.
      const escaped = (/** @type {string} */ text) => text.replace(/[.%]/g, "\\$&");
      assert.match(
        text,
        new RegExp(
          `Variant ${id}\\b[\\s\\S]*?sin ${escaped(angle)}[\\s\\S]*?Estimate: ${escaped(estimate)}[\\s\\S]*?Error: ${escaped(error)}`,
        ),
        line,
      );
    }
  } finally {
    await browser.close();
    rmSync(scratch, { recursive: true, force: true });
  }
});
