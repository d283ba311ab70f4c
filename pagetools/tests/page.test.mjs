// The page as people and screen readers meet it, in every engine (tests/engines.mjs): its
// layout and tab order, roles and names, axe's verdict, a phone's width, the plot, the working,
// and both builds (the single file from disk, the hosted folder from a server) keeping to their
// own files. Roles and names are axe's reading of the page, the same in every engine.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { serveSite } from "./serve.mjs";
import { copyByKeys, describeEngines, pasteByKeys } from "./engines.mjs";
import { catchDownloads, downloads } from "./downloads.mjs";

/** @typedef {import("./engines.mjs").EnginePage} EnginePage */

const axeSource = readFileSync(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8",
);

/** @param {EnginePage} page @param {string} angle */
async function calculate(page, angle) {
  await page.fill("#angle", angle);
  await page.click("#calculate");
}

/** @param {EnginePage} page @param {string} id */
const valueOf = (page, id) =>
  page.evaluate((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).value, id);

/** axe into the page once, as an inline script (the page allows those). @param {EnginePage} page */
async function withAxe(page) {
  await page.evaluate((source) => {
    if ("axe" in window) return;
    const script = document.createElement("script");
    script.textContent = source;
    document.head.append(script);
  }, axeSource);
}

/** @param {EnginePage} page */
async function axeViolations(page) {
  await withAxe(page);
  return page.evaluate(async () => {
    // @ts-ignore: axe is the script added above
    const results = await window.axe.run(document, { resultTypes: ["violations"] });
    return results.violations.map(
      (/** @type {any} */ v) =>
        `${v.id}: ${v.nodes.map((/** @type {any} */ n) => n.target).join(", ")}`,
    );
  });
}

/**
 * The elements that a screen reader finds with this role and accessible name, by axe's reading:
 * each as its id, or its text where it has none.
 * @param {EnginePage} page @param {string} role @param {string} [name] any name when absent
 * @param {string} [within] a selector the elements stand in
 * @returns {Promise<string[]>}
 */
async function byRole(page, role, name, within = "body") {
  await withAxe(page);
  return page.evaluate(
    ({ role, name, within }) => {
      // @ts-ignore: axe is in the page
      const axe = window.axe;
      axe.setup(document);
      try {
        return [...(document.querySelector(within)?.querySelectorAll("*") ?? [])]
          .filter((element) => {
            const node = axe.utils.getNodeFromTree(element);
            return (
              node &&
              axe.commons.aria.getRole(node) === role &&
              (name === null || axe.commons.text.accessibleTextVirtual(node) === name)
            );
          })
          .map((element) => element.id || String(element.textContent).trim());
      } finally {
        axe.teardown();
      }
    },
    { role, name: name ?? null, within },
  );
}

/** Waits until the page's answer is truthy and gives it. @template T */
async function waitFor(/** @type {() => Promise<T>} */ answer, timeout = 5000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await answer();
    if (value || Date.now() > end) return value;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

describeEngines(({ withPage }) => {
  /**
   * Runs `body` on the hosted folder's page, served for the test alone.
   * @param {(page: import("./engines.mjs").EnginePage) => Promise<void>} body
   */
  async function withHostedPage(body) {
    const server = await serveSite();
    const address = server.address();
    const url = address && typeof address === "object" ? `http://127.0.0.1:${address.port}/` : "";
    try {
      await withPage(body, { url });
    } finally {
      server.closeAllConnections();
      server.close();
    }
  }

  test("every control stands at its place in the stated layout", () =>
    withPage(async (page) => {
      const places = {
        angle: [88, 72, 97, 21],
        "results-estimate": [296, 72, 89, 21],
        calculate: [96, 96, 75, 33],
        "points-box": [344, 32, 41, 22],
        table: [96, 176, 217, 401],
        "samples-box": [232, 32, 41, 22],
        "results-sine": [296, 104, 89, 21],
        "results-error": [296, 136, 89, 21],
        "results-iterations": [144, 136, 33, 21],
        window: [0, 0, 406, 627],
      };
      const shown = await page.evaluate(
        (ids) =>
          ids.map((id) => {
            const element = /** @type {Element} */ (
              id === "window" ? document.querySelector(".window") : document.getElementById(id)
            );
            const { x, y, width, height } = element.getBoundingClientRect();
            return [x, y, width, height];
          }),
        Object.keys(places),
      );
      Object.keys(places).forEach((id, i) =>
        assert.deepEqual(shown[i], places[/** @type {keyof places} */ (id)], id),
      );
    }));

  test("Tab visits the controls in the window's order, starting in the angle", () =>
    withPage(async (page) => {
      const visited = [await page.evaluate(() => document.activeElement?.id)];
      for (let i = 0; i < 8; ++i) {
        await page.press("Tab");
        visited.push(await page.evaluate(() => document.activeElement?.id));
      }
      assert.deepEqual(visited, [
        "angle",
        "results-estimate",
        "calculate",
        "points",
        "table-grid",
        "samples",
        "results-sine",
        "results-error",
        "results-iterations",
      ]);
    }));

  test("controls are found by role and name, as a screen reader finds them", () =>
    withPage(async (page) => {
      const [samples] = await byRole(page, "spinbutton", "Samples");
      assert.deepEqual(
        await page.evaluate(
          (id) =>
            ["aria-valuenow", "aria-valuemin", "aria-valuemax"].map((name) =>
              document.getElementById(id)?.getAttribute(name),
            ),
          samples,
        ),
        ["5", "3", "17"],
      );
      const [points] = await byRole(page, "spinbutton", "Points Used");
      assert.equal(
        await page.evaluate(
          (id) => document.getElementById(id)?.getAttribute("aria-valuenow"),
          points,
        ),
        "3",
      );
      const [grid] = await byRole(page, "grid", "Sample table");
      assert.ok(grid, "the grid");
      assert.equal((await byRole(page, "columnheader", "y value", `#${grid}`)).length, 1);
      assert.equal((await byRole(page, "rowheader", "4", `#${grid}`)).length, 1);
      assert.equal((await byRole(page, "gridcell", "0.984808", `#${grid}`)).length, 2);
      for (const name of ["Calculated Y Value:", "Sine (x)", "Error", "Iterations"])
        assert.equal((await byRole(page, "textbox", name)).length, 1, name);
      const [cell] = await byRole(page, "gridcell", "0.342020");
      await page.click(`#${cell}`);
      await page.type("x");
      assert.equal((await byRole(page, "textbox", "y value, row 1")).length, 1);
      await page.press("Enter");
      await page.click((await byRole(page, "button", "Calculate")).map((id) => `#${id}`)[0]);
      const [box] = await byRole(page, "alertdialog", "Kelmora");
      assert.ok(box, "the error box");
      assert.ok(
        (await page.textContent(`#${box}`))?.includes("'x' is not a valid floating point value."),
      );
      const [ok] = await byRole(page, "button", "OK", `#${box}`);
      await page.click(`#${ok}`);
      assert.deepEqual(await byRole(page, "alertdialog", "Kelmora"), []);
    }));

  test("axe finds nothing in the teacher's desk", () =>
    withPage(async (page) => {
      for (const tab of ["ClassTab", "SheetTab"]) {
        await page.click(`#${tab}`);
        assert.deepEqual(await axeViolations(page), [], tab);
      }
    }));

  test("axe finds nothing at start, after a calculation and with the error box open", () =>
    withPage(async (page) => {
      assert.deepEqual(await axeViolations(page), [], "at start");
      await calculate(page, "30");
      assert.equal(await valueOf(page, "results-estimate"), "0.502095");
      assert.deepEqual(await axeViolations(page), [], "after a calculation");
      await page.click("#table-2-3");
      await page.type("abc");
      await page.press("Enter");
      await page.click("#calculate");
      assert.equal(
        await page.textContent("#ErrorText"),
        "'abc' is not a valid floating point value.",
      );
      assert.deepEqual(await axeViolations(page), [], "with the error box open");
    }));

  test("on a 360-pixel phone the window fits, scaled whole, and works by touch", () =>
    withPage(
      async (page) => {
        const widths = await page.evaluate(() => [
          document.documentElement.scrollWidth,
          document.documentElement.clientWidth,
        ]);
        assert.ok(widths[0] <= widths[1], `no sideways scrolling: ${widths}`);
        const edit1 = await page.box("#angle");
        const edit2 = await page.box("#results-estimate");
        assert.ok(edit1.x + edit1.width <= edit2.x, "fields side by side, apart");
        const scale = widths[1] / 406; // beside a scroll bar where the engine shows one
        assert.ok(Math.abs(edit1.width - 97 * scale) < 0.5, `scaled as a whole: ${edit1.width}`);
        await page.tap("#angle");
        await page.type("30");
        await page.tap("#calculate");
        assert.equal(await valueOf(page, "results-estimate"), "0.502095");
        await page.tap("#points-box .arrows button");
        assert.equal(await valueOf(page, "points"), "4");
        assert.deepEqual(await page.problems(), []);
      },
      { width: 360, height: 740, touch: true },
    ));

  test("the plot follows each calculation and saves as an SVG image", () =>
    withPage(async (page) => {
      const described = () =>
        page.evaluate(() => document.querySelector("#PlotPane svg")?.getAttribute("aria-label"));
      // The start-up table is drawn in the first frame after the page is ready.
      assert.match(String(await waitFor(described)), /^largest error over 0 to 80: 0\.\d{4} %$/);
      await calculate(page, "30");
      assert.match(
        String(await described()),
        /^Estimate 0\.502095 at 30; largest error over 0 to 80: /,
      );
      assert.equal(
        await page.evaluate(() => document.querySelectorAll("#PlotPane .sample.window").length),
        3,
      );
      await page.click("#table-1-3");
      await page.type("20");
      await page.press("Enter");
      await calculate(page, "10");
      assert.equal(await page.textContent("#ErrorText"), "Floating point division by zero.");
      await page.click("#ErrorOk");
      assert.equal(
        await page.textContent("#PlotPane .reason"),
        "Left out where the interpolation fails: two abscissae in the window are equal",
      );
      await catchDownloads(page);
      await page.click("#SaveImage");
      const [saved] = await downloads(page);
      assert.equal(saved.name, "plot.svg");
      assert.match(saved.text, /^<svg [^>]*xmlns="http:\/\/www\.w3\.org\/2000\/svg"/);
      assert.deepEqual(await page.problems(), []);
    }));

  test("the basis polynomials are drawn when asked, kept, and saved with the image", () =>
    withPage(async (page) => {
      const basis = () =>
        page.evaluate(() => ({
          curves: [...document.querySelectorAll("#PlotPane path.basis")].map((path) =>
            path.getAttribute("stroke"),
          ),
          rows: document.querySelectorAll("#PlotPane .basis-row").length,
          described: document.querySelector("#PlotPane svg")?.getAttribute("aria-label"),
        }));
      assert.equal(
        String(await page.textContent("label.basis-toggle")).trim(),
        "Basis polynomials",
      );
      await calculate(page, "30");
      assert.deepEqual((await basis()).curves, []);
      await page.click("#BasisToggle");
      const on = await basis();
      assert.equal(on.rows, 3);
      assert.equal(new Set(on.curves).size, 3, "each in its own colour");
      assert.match(String(on.described), /\. Basis polynomials L0 to L2 of rows 1 to 3$/);

      await page.fill("#samples", "9");
      await page.fill("#points", "5");
      await calculate(page, "170");
      assert.match(String((await basis()).described), /L0 to L4 of rows 4 to 8$/);
      await catchDownloads(page);
      await page.click("#SaveImage");
      const [saved] = await downloads(page);
      assert.equal(saved.text.match(/class="basis-row"/g)?.length, 5);
      assert.deepEqual(await axeViolations(page), [], "with the basis polynomials");
      assert.deepEqual(await page.problems(), []);
    }));

  test("the working follows each calculation, reads as a table and copies whole", () =>
    withPage(async (page) => {
      await page.click("#WorkingTab");
      assert.equal(
        await page.evaluate(() =>
          document.getElementById("WorkingTab")?.getAttribute("aria-selected"),
        ),
        "true",
      );
      assert.ok(!(await page.isVisible("#PlotPane")));
      assert.match(String(await page.textContent("#WorkingReason")), /^Calculate to see/);
      assert.ok(
        await page.evaluate(
          () => /** @type {HTMLButtonElement} */ (document.getElementById("WorkingCopy")).disabled,
        ),
      );

      await calculate(page, "30");
      assert.equal(
        await page.textContent("#WorkingReason"),
        "x = 30 lies between rows 1 and 2; 3 points from row 1",
      );
      const [table] = await byRole(page, "table");
      const texts = (/** @type {string} */ role) => byRole(page, role, undefined, `#${table}`);
      assert.deepEqual(await texts("rowheader"), ["1", "2", "3"]);
      assert.deepEqual(await texts("columnheader"), [
        "Row",
        "x",
        "y",
        "Numerator",
        "Denominator",
        "Term",
        "Sum",
      ]);
      const estimate = await valueOf(page, "results-estimate");
      assert.equal(
        await page.evaluate(
          (table) =>
            document.querySelector(`#${table} tbody tr:last-child td:last-child`)?.textContent,
          table,
        ),
        estimate,
      );
      assert.equal(await page.textContent("#WorkingSum"), `Sum = ${estimate}, the estimate`);
      assert.deepEqual(await axeViolations(page), [], "with the working shown");

      await page.evaluate(() =>
        document.addEventListener("copy", (event) => {
          // @ts-ignore: a test's note on the window
          window.copied = event.clipboardData?.getData("text/plain");
        }),
      );
      await page.click("#WorkingCopy");
      // @ts-ignore: the note above
      const copied = String(await page.evaluate(() => window.copied)).split("\n");
      assert.equal(copied[1], "Row\tx\ty\tNumerator\tDenominator\tTerm\tSum");
      assert.equal(copied[2], "1\t20\t0.34201999999999999\t300\t800\t0.1282575\t0.1282575");
      assert.equal(copied.at(-2), `Sum = ${estimate}, the estimate`);
      assert.equal(copied.at(-1), await page.textContent("#WorkingBound"));
      assert.equal(
        copied.at(-1),
        "Error bound 0.265891 %: 0.265829 % from interpolating, 0.000063 % from the table's six decimals",
      );
      // The same table for a document, as the desktop's (the shared C++ writes both).
      await page.click("#WorkingCopyLatex");
      // @ts-ignore: the note above
      const latex = String(await page.evaluate(() => window.copied));
      assert.ok(
        latex.includes("\\toprule\nRow & x & y & Numerator & Denominator & Term & Sum \\\\"),
      );
      assert.ok(latex.includes("2 & 40.000000 & 0.642788 & $-300.000000$ & $-400.000000$"));
      await page.click("#WorkingCopyMarkdown");
      // @ts-ignore: the note above
      const markdown = String(await page.evaluate(() => window.copied));
      assert.ok(markdown.includes("| 1 | 20.000000 | 0.342020 | 300.000000 | 800.000000 |"));

      // Arrow keys move between the views, as tabs do.
      await page.focus("#WorkingTab");
      await page.press("ArrowLeft");
      assert.ok(await page.isVisible("#PlotPane"));
      assert.ok(!(await page.isVisible("#WorkingPane")));
      assert.deepEqual(await page.problems(), []);
    }));

  test("the convergence shows every points count as Calculate gives it, as a table", () =>
    withPage(async (page) => {
      await page.click("#ConvergenceTab");
      assert.ok(!(await page.isVisible("#PlotPane")));
      assert.match(String(await page.textContent("#ConvergenceCaption")), /^Calculate to see/);

      await page.fill("#samples", "9");
      await page.fill("#points", "4");
      await calculate(page, "10");
      assert.equal(
        await page.textContent("#ConvergenceCaption"),
        "At x = 10 over the first 9 rows: points 2 to 8",
      );
      const table = "ConvergenceRows";
      const texts = (/** @type {string} */ role) => byRole(page, role, undefined, `#${table}`);
      assert.deepEqual(await texts("rowheader"), ["2", "3", "4 (in use)", "5", "6", "7", "8"]);
      assert.deepEqual(await texts("columnheader"), [
        "Points",
        "Estimate",
        "Error",
        "Error bound",
        "Iterations",
      ]);
      const inUse = await page.evaluate(
        (table) =>
          [...document.querySelectorAll(`#${table} tr.in-use td`)].map((cell) => cell.textContent),
        table,
      );
      assert.deepEqual(inUse, [
        await valueOf(page, "results-estimate"),
        "0.025088 %",
        "0.058076 %",
        await valueOf(page, "results-iterations"),
      ]);
      assert.equal(await page.textContent("#ConvergenceNote"), "");
      assert.ok(
        await page.evaluate(() => {
          const box = /** @type {HTMLElement} */ (
            document.querySelector("#ConvergencePane .working-terms")
          );
          return box.scrollWidth <= box.clientWidth;
        }),
        "every column in view",
      );
      assert.deepEqual(await axeViolations(page), [], "with the convergence shown");

      // A row in use that is not the sine's: no bound, and the note says why.
      await page.fill("#angle", "50");
      await page.click("#table-2-4");
      await pasteByKeys(page, "0.9");
      await page.click("#calculate");
      assert.equal(
        await page.textContent("#ConvergenceNote"),
        "No error bound: the rows in use do not hold the sine to six decimals",
      );
      assert.deepEqual(await page.problems(), []);
    }));

  test("hostile text is shown on one line and a huge one by its ends, stored as it came", () =>
    withPage(async (page) => {
      // A line separator, a paragraph separator, a vertical tab and a right-to-left override,
      // with a letter and its mark and a joined emoji that must stay whole.
      const hostile = "1\u20282\u20293\u000b4\u202e56 e\u0301 \u{1F469}\u200d\u{1F4BB}";
      await page.click("#table-2-6");
      await pasteByKeys(page, hostile);
      assert.equal(
        await page.textContent("#table-2-6"),
        "1\ufffd2\ufffd3\ufffd4\ufffd56 e\u0301 \u{1F469}\u200d\u{1F4BB}",
      );
      const box = await page.box("#table-2-6");
      const row = await page.box("#table-1-6");
      assert.ok(box.height === row.height, "one line");

      // A cell of 998 "a", a joined emoji across the cut, 3,000 "b" and an override: the box
      // shows both ends, whole clusters, no override, and the whole message under Show
      // Details.
      const huge = `${"a".repeat(998)}\u{1F469}\u200d\u{1F4BB}${"b".repeat(3000)}\u202e`;
      await page.click("#table-2-1");
      await pasteByKeys(page, huge);
      await calculate(page, "30");
      const message = `'${huge}' is not a valid floating point value.`;
      const shown = String(await page.textContent("#ErrorText"));
      assert.ok(shown.startsWith(`'${"a".repeat(998)}\u{1F469}\u200d\u{1F4BB}\u2026`), "the head");
      assert.ok(shown.endsWith("b\ufffd' is not a valid floating point value."), "the tail");
      assert.ok(!shown.includes("\u202e"));
      assert.ok(await page.isVisible("#ErrorDetails"));
      assert.equal(await page.textContent("#ErrorWhole"), message);
      // What is stored is what was pasted: the copy gives it back.
      await page.click("#ErrorOk");
      await page.click("#table-2-6");
      const copied = await copyByKeys(page);
      assert.equal(copied, hostile);
      assert.deepEqual(await page.problems(), []);
    }));

  for (const build of ["single file from disk", "hosted folder"])
    test(`the ${build} calculates, asks only for its own files and keeps nothing`, async () => {
      /** @type {import("node:http").Server | null} */
      const server = build === "hosted folder" ? await serveSite() : null;
      const address = server?.address();
      const url =
        address && typeof address === "object" ? `http://127.0.0.1:${address.port}/` : undefined;
      try {
        await withPage(
          async (page) => {
            // The module's second part is made ahead of any call that needs it: nothing the
            // start runs waits for it.
            assert.equal(
              await page.evaluate(async () => {
                const root = document.documentElement;
                for (let i = 0; i < 100 && !root.dataset.secondPart; ++i)
                  await new Promise((resolve) => setTimeout(resolve, 20));
                return root.dataset.secondPart;
              }),
              "ahead",
            );
            await calculate(page, "30");
            assert.equal(await valueOf(page, "results-estimate"), "0.502095");
            const fetched = await page.evaluate(() =>
              performance.getEntriesByType("resource").map((entry) => entry.name),
            );
            const origin = url ? new URL(url).origin : "file://";
            assert.deepEqual(
              fetched.filter((r) => !r.startsWith(origin) && !r.startsWith("data:")),
              [],
            );
            if (url)
              assert.ok(
                fetched.some((r) => r.endsWith("/kelmora-core.wasm")),
                "the module streams in",
              );
            else
              assert.deepEqual(
                fetched.filter((r) => !r.startsWith("data:")),
                [],
                "one file",
              );
            assert.deepEqual(
              await page.evaluate(() => [
                document.cookie,
                localStorage.length,
                sessionStorage.length,
              ]),
              ["", 0, 0],
            );
            assert.deepEqual(await page.problems(), []);
          },
          { url },
        );
      } finally {
        server?.closeAllConnections();
        server?.close();
      }
    });

  test("two window sessions side by side keep their own controls, state and decimal mark", () =>
    withHostedPage(async (page) => {
      const shown = await page.evaluate(async () => {
        const { default: KelmoraCore } = await import("./kelmora-core.js");
        const { bindCore } = await import("./corebinding.js");
        const { coreOptions } = await import("./corebinary.js");
        const options = await coreOptions(); // both parts of the module, as the page has them
        const made = KelmoraCore(options);
        await options.instantiated;
        const core = bindCore(await made);
        const dot = new core.WindowSession(".");
        const comma = new core.WindowSession(",");
        dot.formShow();
        comma.formShow();
        /** @param {import("../../page/kelmora-core.js").WindowSession} s @param {string} angle */
        const calculate = (s, angle) => {
          s.edit1().setText(angle);
          return s.button1Click();
        };
        const results = (/** @type {import("../../page/kelmora-core.js").WindowSession} */ s) => [
          s.edit2().text(),
          s.stepCount(),
          s.spinEdit2().text(),
          s.stringGrid1().cell(2, 2),
        ];
        comma.spinEdit2().setValue(9);
        const first = [calculate(dot, "30"), calculate(comma, "30,0")];
        dot.stringGrid1().setCell(2, 3, "abc");
        dot.spinEdit1().stepBy(-1);
        const fault = calculate(dot, "45");
        return { first, fault, dot: results(dot), comma: results(comma) };
      });
      assert.deepEqual(shown.first, [null, null]);
      assert.equal(shown.fault, "'abc' is not a valid floating point value.");
      assert.deepEqual(shown.dot, ["0.502095", 24, "5", "0.342020"]);
      assert.deepEqual(shown.comma, ["0,502095", 24, "9", "0,342020"]);
      assert.equal(
        await valueOf(page, "results-estimate"),
        "",
        "the page's own session is untouched",
      );
      assert.deepEqual(await page.problems(), []);
    }));

  test("the core's binding carries texts, numbers and errors whole", () =>
    withHostedPage(async (page) => {
      const shown = await page.evaluate(async () => {
        const { default: KelmoraCore } = await import("./kelmora-core.js");
        const { bindCore } = await import("./corebinding.js");
        const { coreOptions } = await import("./corebinary.js");
        const options = await coreOptions(); // both parts of the module, as the page has them
        const made = KelmoraCore(options);
        await options.instantiated;
        const core = bindCore(await made);
        const grid = new core.GridModel(3, 4);
        // Texts read in JavaScript up to 32 bytes and by the decoder beyond; a megabyte
        // makes the module's memory grow under the page's feet.
        const texts = [
          "",
          "a".repeat(32),
          "b".repeat(33),
          "\u00e9".repeat(16),
          "x\u00e9".repeat(11),
          "\u{1F600} \u0661\u0662 \u200F",
          "c".repeat(1 << 20),
        ];
        const echoed = texts.map((text) => {
          grid.setCell(1, 1, text);
          return grid.cell(1, 1) === text;
        });
        /** @param {() => unknown} call */
        const thrown = (call) => {
          try {
            call();
            return "nothing";
          } catch (error) {
            return error instanceof Error ? error.message : String(error);
          }
        };
        return {
          echoed,
          cells: grid.cells().length,
          // Numbers bit for bit, whole numbers wrapped into 32 bits as JavaScript does.
          decimals: [
            core.formatDecimals(2.675, 2, ","), // a little below 2.675 in binary
            core.formatDecimals(2.675 + 2 ** -51, 2, ","), // the next double, a little above
            core.formatDecimals(5e-324, 3, "."),
          ],
          nonFinite: thrown(() => core.formatDecimals(NaN, 2, ".")),
          column: (grid.setCurrentCell(2 ** 32 + 2, 1), grid.column()),
          wrongKind: thrown(() => grid.setCell(1, 1, 5)),
          missing: thrown(() => grid.setCell(1)),
          notAValue: thrown(() => grid.paste(/** @type {any} */ ({}))),
          stillWorks: grid.paste("1\t2") && grid.cell(2, 1),
        };
      });
      assert.deepEqual(shown.echoed, Array(7).fill(true));
      assert.equal(shown.cells, 12);
      assert.deepEqual(shown.decimals, ["2,67", "2,68", "0.000"]);
      assert.equal(shown.nonFinite, "cannot format a non-finite value");
      assert.equal(shown.column, 2);
      const wrong = "The core was called with an argument of the wrong kind.";
      assert.deepEqual([shown.wrongKind, shown.missing], [wrong, wrong]);
      assert.equal(shown.notAValue, "The core takes no object here.");
      assert.equal(shown.stillWorks, "1");
      assert.deepEqual(await page.problems(), []);
    }));
});
