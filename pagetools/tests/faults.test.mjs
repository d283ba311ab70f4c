// Faults found by trying the page as users do, each pinned here in every engine: copy and paste
// that follow the grid rather than the document's selection, the grid's scroll box as a tab
// stop of its own, a language the engine cannot read, the current cell kept out from under the
// header row, the results' menu inside a narrow screen, a plot of samples too large to place,
// the window's looks: grid lines that a scaled-down window keeps, a Calculate label drawn black
// rather than in the system's greyed look; and a module that cannot start, said in the window.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { PNG } from "pngjs";
import { singlePage } from "./browser.mjs";
import { describeEngines, pasteByKeys } from "./engines.mjs";

/**
 * The darkest grey in a box of the page's pixels (0 black, 255 white).
 * @param {import("pngjs").PNG} image @param {{ x: number, y: number, width: number, height: number }} box
 */
function darkest(image, box) {
  let least = 255;
  for (let y = Math.floor(box.y); y < Math.ceil(box.y + box.height); ++y)
    for (let x = Math.floor(box.x); x < Math.ceil(box.x + box.width); ++x) {
      const at = (y * image.width + x) * 4;
      least = Math.min(least, (image.data[at] + image.data[at + 1] + image.data[at + 2]) / 3);
    }
  return least;
}

/** @param {[number, number]} at */
const cell = ([column, row]) => `#table-${column}-${row}`;

/** @param {import("./engines.mjs").EnginePage} page */
const value = (page, /** @type {string} */ id) =>
  page.evaluate((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).value, id);

describeEngines(({ withPage: onPage }) => {
  /**
   * A test's body on a fresh page, which must leave nothing in the console.
   * @param {(page: import("./engines.mjs").EnginePage) => Promise<void>} body
   * @param {import("./engines.mjs").OpenOptions} [options]
   */
  const withPage = (body, options) =>
    onPage(async (page) => {
      await body(page);
      assert.deepEqual(await page.problems(), [], "nothing in the console");
    }, options);

  test("Ctrl+C and Ctrl+V reach the grid after a drag over other text", () =>
    withPage(async (page) => {
      // The document's selection in the title, as a user leaves it after dragging over it.
      const title = await page.box("#title");
      await page.mouse.move(title.x + 2, title.y + title.height / 2);
      await page.mouse.down();
      await page.mouse.move(title.x + title.width - 2, title.y + title.height / 2, 4);
      await page.mouse.up();
      assert.notEqual(await page.evaluate(() => String(getSelection())), "");
      await page.evaluate(() => {
        addEventListener("copy", (event) => {
          // @ts-ignore: a note for the assertion below
          window.copied = event.clipboardData?.getData("text/plain");
        });
      });
      await page.click(cell([1, 2]));
      await page.press("Shift+ArrowDown");
      await page.press("Control+C");
      // @ts-ignore: the note above
      assert.equal(await page.evaluate(() => window.copied), " 20\n 40");
      await page.click(cell([2, 5]));
      await page.press("Control+V");
      assert.equal(await page.textContent(cell([2, 5])), " 20");
      assert.equal(await page.textContent(cell([2, 6])), " 40");
    }));

  test("a page whose module cannot be compiled says so in its error box, nothing unhandled", () => {
    // The single file with its module's first bytes (the format's magic word) worn away.
    const html = readFileSync(singlePage, "latin1");
    const start = '<script type="text/plain" id="kelmora-core-bytes">AGFzbQ';
    assert.ok(html.includes(start));
    const damaged = join(mkdtempSync(join(tmpdir(), "kelmora-damaged-")), "kelmora.html");
    writeFileSync(damaged, html.replace(start, start.replace("AGFzbQ", "AAAAAA")), "latin1");
    return withPage(
      async (page) => {
        assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), "failed");
        assert.ok(await page.isVisible("#ErrorBox"));
        assert.match(String(await page.textContent("#ErrorText")), /^Kelmora could not start: \S/);
        assert.ok(await page.isVisible("#calculate"), "the window is shown behind the box");
      },
      { url: pathToFileURL(damaged).href },
    );
  });

  test("a call that needs the module's second part before it is made makes it at once", () => {
    // The single file whose browser stream cannot inflate the second part: the first call that
    // needs it (a calculation) inflates and makes it then, and gets its answer.
    const html = readFileSync(singlePage, "latin1");
    assert.equal(html.split('"deflate-raw"').length, 2);
    const file = join(mkdtempSync(join(tmpdir(), "kelmora-late-")), "kelmora.html");
    writeFileSync(file, html.replace('"deflate-raw"', '"no-such-format"'), "latin1");
    return withPage(
      async (page) => {
        await page.fill("#angle", "30");
        await page.click("#calculate");
        assert.equal(await value(page, "results-estimate"), "0.502095");
        assert.equal(
          await page.evaluate(() => document.documentElement.dataset.secondPart),
          "first-call",
        );
      },
      { url: pathToFileURL(file).href },
    );
  });

  test("Tab goes from Points Used to the table: its scroll box is no stop", () =>
    withPage(async (page) => {
      await page.focus("#points");
      await page.press("Tab");
      assert.equal(await page.evaluate(() => document.activeElement?.id), "table-grid");
      await page.press("Tab");
      assert.equal(await page.evaluate(() => document.activeElement?.id), "samples");
    }));

  for (const language of ["C", "en_US.UTF-8"])
    test(`a browser language the engine cannot read (${language}) starts with "."`, () =>
      withPage(
        async (page) => {
          assert.equal(await page.evaluate(() => navigator.language), language);
          assert.equal(
            await page.evaluate(() => document.documentElement.dataset.decimalMark),
            ".",
          );
          assert.equal(await page.textContent(cell([2, 2])), "0.342020");
          await page.fill("#angle", "30");
          await page.click("#calculate");
          assert.equal(await value(page, "results-estimate"), "0.502095");
        },
        { language },
      ));

  test("the current cell is never hidden under the header row", () =>
    withPage(async (page) => {
      const header = await page.box(cell([1, 0]));
      /** The top of row 1's cell against the header's bottom, after some keys. */
      const uncovered = async (/** @type {string[]} */ keys) => {
        await page.focus("#table-grid");
        for (const key of keys) await page.press(key);
        const first = await page.evaluate(
          () => document.getElementById("table-1-1")?.getBoundingClientRect().top ?? 0,
        );
        return first >= header.y + header.height - 1;
      };
      assert.ok(await uncovered(["Control+End", "Control+Home"]), "after Ctrl+Home");
      assert.ok(
        await uncovered(["Control+End", ...Array(18).fill("ArrowUp")]),
        "after Up back to row 1",
      );
    }));

  test("the results' menu opens inside a narrow screen", () =>
    withPage(
      async (page) => {
        await page.click("#results-estimate", { button: "right" });
        const menu = await page.box('[role="menu"]');
        assert.ok(
          menu.x >= 0 && menu.x + menu.width <= 340,
          `menu from ${menu.x} to ${menu.x + menu.width}`,
        );
      },
      { width: 340, height: 640 },
    ));

  test("samples too large to place leave the plot without NaN", () =>
    withPage(async (page) => {
      await page.click(cell([2, 1]));
      await pasteByKeys(page, "1e308");
      assert.equal(await page.textContent(cell([2, 1])), "1e308");
      await page.fill("#angle", "10");
      await page.click("#calculate");
      const drawn = await page.evaluate(() =>
        [...document.querySelectorAll("#PlotPane svg *")]
          .flatMap((element) => [...element.attributes].map((a) => a.value))
          .filter((value) => /NaN|Infinity/.test(value)),
      );
      assert.deepEqual(drawn, []);
    }));

  test("a phone's scaled-down window keeps every grid line; Calculate reads black", async () => {
    await withPage(
      async (page) => {
        // Between one row's cell and the next, across the middle of the x column: a line.
        const cells = await page.evaluate(() =>
          Array.from({ length: 11 }, (_, i) => {
            const { x, y, width, height } = /** @type {Element} */ (
              document.getElementById(`table-1-${i + 1}`)
            ).getBoundingClientRect();
            return { x, y, width, height };
          }),
        );
        const image = PNG.sync.read(await page.screenshot());
        const missing = [];
        for (const [i, above] of cells.entries()) {
          const boundary = above.y + above.height;
          const line = {
            x: above.x + above.width / 2 - 2,
            y: boundary - 1.5,
            width: 4,
            height: 3,
          };
          if (darkest(image, line) > 235) missing.push(i + 1);
        }
        assert.deepEqual(missing, [], "rows without their bottom line");
      },
      { width: 360, height: 740 },
    );
    await withPage(async (page) => {
      const button = await page.box("#calculate");
      const image = PNG.sync.read(await page.screenshot());
      assert.ok(darkest(image, button) < 60, "the label is black");
    });
  });

  test("a Calculate click after typing in a cell is not lost: the document never scrolls", () =>
    withPage(
      async (page) => {
        await page.click(cell([2, 14]));
        await page.type("0.5");
        await page.evaluate(() => window.scrollTo(0, 0));
        const before = await page.evaluate(() => window.scrollY);
        await page.click("#calculate");
        assert.equal(await page.evaluate(() => window.scrollY), before, "the page stays put");
        assert.notEqual(await value(page, "results-iterations"), "", "Calculate ran");
        assert.equal(await page.textContent(cell([2, 14])), "0.5");
      },
      { width: 1200, height: 495 },
    ));

  test("the grid scrolls by whole rows, the header over none, as the desktop's does", () =>
    withPage(async (page) => {
      /** The first row wholly below the header, and where it starts against the header. */
      const offsets = () =>
        page.evaluate(() => {
          const box = (/** @type {string} */ id) =>
            document.getElementById(id)?.getBoundingClientRect() ?? { top: NaN, bottom: NaN };
          const header = box("table-1-0");
          const topRow =
            Array.from({ length: 19 }, (_, i) => i + 1).find(
              (row) => box(`table-1-${row}`).top >= header.bottom - 1,
            ) ?? 0;
          return { topRow, below: box(`table-1-${topRow}`).top - header.bottom };
        });
      const start = (await offsets()).below; // row 1 unscrolled: where every top row must stand
      /** @param {string} when @param {number} topRow */
      const expect = async (when, topRow) => {
        const { topRow: shown, below } = await offsets();
        assert.equal(shown, topRow, when);
        assert.ok(Math.abs(below - start) <= 1, `${when}: ${below - start} px off a whole row`);
      };
      await page.click(cell([1, 1])); // the current cell: its editor opens
      await page.press("Control+End");
      await expect("Ctrl+End in the editor", 1);
      await page.press("Enter");
      await page.press("Control+End");
      await expect("after Ctrl+End", 6);
      await page.press("Control+Home");
      await expect("after Ctrl+Home", 1);
      // A scroll by the user moves the model's top row: from row 1, Down then brings row 2 back
      // into view, as the desktop's grid does.
      await page.evaluate(() => {
        /** @type {HTMLElement} */ (document.getElementById("table")).scrollTop = 72;
      });
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(null))));
      await page.press("ArrowDown");
      await expect("Down after a scroll of three rows", 2);
    }));

  test("a right click outside the marked block makes the clicked cell current", () =>
    withPage(async (page) => {
      await page.click(cell([1, 2]));
      await page.click(cell([2, 4]), { shift: true });
      await page.click(cell([1, 3]), { button: "right" });
      await page.press("Escape"); // the browser's own menu
      const current = () =>
        page.evaluate(() =>
          document.getElementById("table-grid")?.getAttribute("aria-activedescendant"),
        );
      assert.equal(await current(), "table-2-4", "inside the block nothing moves");
      await page.click(cell([2, 9]), { button: "right" });
      await page.press("Escape");
      assert.equal(await current(), "table-2-9");
    }));

  test("a long result is shown whole, smaller, its sign and exponent in view", () =>
    withPage(async (page) => {
      await page.fill("#angle", "1e20");
      await page.click("#calculate");
      for (const id of ["results-estimate", "results-error"]) {
        const shown = await page.evaluate((id) => {
          const field = /** @type {HTMLInputElement} */ (document.getElementById(id));
          return {
            value: field.value,
            size: parseFloat(getComputedStyle(field).fontSize),
            // The text laid out in the field's font, against the room inside its padding.
            fits: (() => {
              const style = getComputedStyle(field);
              const span = document.body.appendChild(document.createElement("span"));
              span.style.font = style.font;
              span.style.whiteSpace = "pre";
              span.textContent = field.value;
              const width = span.getBoundingClientRect().width;
              span.remove();
              const padding = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
              return width <= field.clientWidth - padding + 0.5;
            })(),
            title: field.title,
          };
        }, id);
        assert.match(shown.value, /^-1\.3056750+\d*E3[68]/, id);
        assert.ok(shown.size < 11, `${id} at ${shown.size}px`);
        assert.ok(shown.fits, `${id} shows its whole text`);
        assert.ok(shown.title.startsWith(`${shown.value}\n`), `${id}'s tooltip`);
      }
      await page.fill("#angle", "30");
      await page.click("#calculate");
      assert.equal(
        await page.evaluate(
          () =>
            getComputedStyle(/** @type {Element} */ (document.getElementById("results-estimate")))
              .fontSize,
        ),
        "11px",
      );
    }));

  test("on a 360-pixel phone the working and the convergence fit their pane", () =>
    withPage(
      async (page) => {
        await page.fill("#angle", "30");
        await page.click("#calculate");
        for (const [tab, table] of [
          ["#WorkingTab", "WorkingTerms"],
          ["#ConvergenceTab", "ConvergenceRows"],
        ]) {
          await page.click(tab);
          const overflow = await page.evaluate((id) => {
            const box = /** @type {HTMLElement} */ (document.getElementById(id)?.parentElement);
            return box.scrollWidth - box.clientWidth;
          }, table);
          assert.ok(overflow <= 0, `${table} overflows by ${overflow} px`);
        }
      },
      { width: 360, height: 740 },
    ));

  test("the working follows the arithmetic rule chosen beside the tabs, the results do not", () =>
    withPage(async (page) => {
      await page.fill("#angle", "30");
      await page.click("#calculate");
      assert.equal(await page.isVisible(".rule-chooser"), false, "hidden beside the plot");
      await page.click("#WorkingTab");
      await page.evaluate(() => {
        const kind = /** @type {HTMLSelectElement} */ (document.getElementById("RuleKind"));
        kind.selectedIndex = 1; // significant digits, rounded: 4 at first
        kind.dispatchEvent(new Event("change"));
      });
      assert.equal(
        await page.textContent("#WorkingSum"),
        "Sum = 0.5021 in 4 significant digits, rounded after every operation; 0.502095 in the extended format",
      );
      assert.match(
        String(await page.textContent("#WorkingLedger")),
        /^Error ledger: interpolation/,
      );
      assert.equal(await value(page, "results-estimate"), "0.502095");
      await page.evaluate(() => {
        const kind = /** @type {HTMLSelectElement} */ (document.getElementById("RuleKind"));
        kind.selectedIndex = 0;
        kind.dispatchEvent(new Event("change"));
      });
      assert.equal(await page.textContent("#WorkingSum"), "Sum = 0.502095, the estimate");
    }));
});
