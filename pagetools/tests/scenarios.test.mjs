// The scenarios the desktop window runs too (tests/scenarios/window.json), through the page
// with the user's keys and clicks, in every engine (tests/engines.mjs). Copy and paste go
// through the keyboard and the engine's own clipboard.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { buildDir } from "./browser.mjs";
import { copyByKeys, describeEngines, pasteByKeys } from "./engines.mjs";

const { scenarios } = JSON.parse(
  readFileSync(new URL("../../tests/scenarios/window.json", import.meta.url), "utf8"),
);

// The scenarios name the controls as the window does (Edit1, SpinEdit2); the page by their
// roles, from the same layout table (written beside the built page).
/** @type {{ controls: { name: string, role: string }[] }} */
const layout = JSON.parse(readFileSync(join(buildDir, "layout.json"), "utf8"));
/** The page's id of a control the scenarios name. @param {string} name */
function idOf(name) {
  const control = layout.controls.find((c) => c.name === name);
  return control ? control.role.replaceAll(".", "-") : name;
}

/** @param {[number, number]} at */
const cellSelector = ([column, row]) => `#table-${column}-${row}`;

/**
 * Makes a cell the current one by a click; a click on the current cell opens its editor, which
 * Enter closes again.
 * @param {import("./engines.mjs").EnginePage} page @param {[number, number]} at
 */
async function goToCell(page, at) {
  await page.click(cellSelector(at));
  if (await page.isVisible("#table .editor")) await page.press("Enter");
}

/** A key as the scenarios name it ("Up", "Ctrl+End", "Shift+Ctrl+Home") as the browser's. */
const keyNamed = (/** @type {string} */ name) =>
  name
    .split("+")
    .map((part) => ({ Ctrl: "Control", Up: "ArrowUp", Down: "ArrowDown" })[part] ?? part)
    .map((part) => ({ Left: "ArrowLeft", Right: "ArrowRight" })[part] ?? part)
    .join("+");

/**
 * The center of a cell, scrolled into view.
 * @param {import("./engines.mjs").EnginePage} page @param {[number, number]} at
 */
async function cellCenter(page, at) {
  const box = await page.box(cellSelector(at));
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

/**
 * What the page shows under a scenario's name: a control's text, a cell's, or the grid's state.
 * @param {import("./engines.mjs").EnginePage} page @param {string} name
 */
function shown(page, name) {
  return page.evaluate(
    ({ name, id }) => {
      const grid = /** @type {HTMLElement} */ (document.getElementById("table"));
      const editor = /** @type {HTMLInputElement} */ (grid.querySelector(".editor"));
      /** @param {Element} cell */
      const at = (cell) => [
        Number(/** @type {HTMLElement} */ (cell).dataset.column),
        Number(/** @type {HTMLElement} */ (cell).dataset.row),
      ];
      const parts = name.split(" ");
      if (parts[0] === "cell")
        return document.getElementById(`table-${parts[1]}-${parts[2]}`)?.textContent;
      if (name === "current") {
        const current = grid.querySelector(".current");
        return current && at(current);
      }
      if (name === "block") {
        const cells = [...grid.querySelectorAll(".current, .marked")].map(at);
        const columns = cells.map(([c]) => c);
        const rows = cells.map(([, r]) => r);
        return [Math.min(...columns), Math.min(...rows), Math.max(...columns), Math.max(...rows)];
      }
      if (name === "editing") return !editor.hidden;
      if (name === "editor") return editor.value;
      if (name === "selection") return [editor.selectionStart, editor.selectionEnd];
      if (name === "CheckSlips" || name === "CheckPossibleSlips" || name === "CheckTableSlips")
        return [...document.querySelectorAll(`#${name} li`)].map((item) => item.textContent);
      if (name.startsWith("working row ")) {
        const row = document.querySelectorAll("#WorkingTerms tbody tr")[Number(parts[2])];
        return row && [...row.children].map((cell) => cell.textContent);
      }
      if (name.startsWith("convergence row ")) {
        const row = document.querySelectorAll("#ConvergenceRows tbody tr")[Number(parts[2])];
        return row && [...row.children].map((cell) => cell.textContent);
      }
      const control = /** @type {HTMLElement} */ (document.getElementById(id));
      return control instanceof HTMLInputElement ? control.value : control.textContent;
    },
    { name, id: idOf(name) },
  );
}

/**
 * @param {import("./engines.mjs").EnginePage} page
 * @param {Record<string, any>} step
 */
async function run(page, step) {
  if ("type" in step) {
    await page.click(`#${idOf(step.type)}`);
    await page.press("Control+A");
    if (step.text === "") await page.press("Backspace");
    await page.type(step.text);
  } else if ("click" in step) {
    await page.click(`#${idOf(step.click)}`);
  } else if ("arrow" in step) {
    await page.click(`#${idOf(step.arrow)}-box .arrows button:nth-child(${step.up ? 1 : 2})`);
  } else if ("key" in step) {
    await page.focus(`#${idOf(step.key)}`);
    await page.press(step.name === "Up" ? "ArrowUp" : "ArrowDown");
  } else if ("focus" in step) {
    await page.focus(step.focus === "StringGrid1" ? "#table-grid" : `#${idOf(step.focus)}`);
  } else if ("press" in step) {
    for (const name of step.press) await page.press(keyNamed(name));
  } else if ("rule" in step) {
    // The Arithmetic beside the tabs: its kind by the rule's name (the core's order), then its
    // count.
    const [name, count] = String(step.rule).split(":");
    const kinds = ["exact", "round", "chop", "decimals", "decimals-chop"];
    await page.evaluate(
      ({ index, count }) => {
        const kind = /** @type {HTMLSelectElement} */ (document.getElementById("RuleKind"));
        kind.selectedIndex = index;
        kind.dispatchEvent(new Event("change"));
        if (count === undefined) return;
        const input = /** @type {HTMLInputElement} */ (document.getElementById("RuleCount"));
        input.value = count;
        input.dispatchEvent(new Event("change"));
      },
      { index: kinds.indexOf(name), count },
    );
  } else if ("form" in step) {
    // The working's Form, by the form's name.
    await page.click("#WorkingTab");
    await page.evaluate((name) => {
      const form = /** @type {HTMLSelectElement} */ (document.getElementById("WorkingForm"));
      form.value = name;
      form.dispatchEvent(new Event("change"));
    }, step.form);
  } else if ("check" in step) {
    // The Check tab chosen, its fields typed in (the terms beside the window's rows), then
    // Enter in the estimate's field.
    await page.click("#CheckTab");
    const { estimate = "", error = "", terms = [] } = step.check;
    await page.fill("#CheckEstimate", estimate);
    await page.fill("#CheckError", error);
    await page.fill("#CheckTolerance", String(step.check.tolerance ?? 0));
    await page.fill("#CheckDecimals", step.check.decimals ? String(step.check.decimals) : "");
    await page.evaluate((terms) => {
      const inputs = /** @type {NodeListOf<HTMLInputElement>} */ (
        document.querySelectorAll("#CheckTerms input")
      );
      inputs.forEach((input, r) => (input.value = terms[r] ?? ""));
    }, terms);
    // In the Working's form: the table's entries, in the table's order.
    await page.evaluate((table) => {
      const inputs = /** @type {NodeListOf<HTMLInputElement>} */ (
        document.querySelectorAll("#CheckTable input")
      );
      inputs.forEach((input, r) => (input.value = table[r] ?? ""));
    }, step.check.table ?? []);
    await page.focus("#CheckEstimate");
    await page.press("Enter");
  } else if ("typeText" in step) {
    await page.type(step.typeText);
  } else if ("clickCell" in step) {
    await page.click(cellSelector(step.clickCell), { shift: Boolean(step.shift) });
  } else if ("drag" in step) {
    const from = await cellCenter(page, step.drag);
    const to = await cellCenter(page, step.to);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, 4);
    await page.mouse.up();
  } else if ("cell" in step) {
    await goToCell(page, step.cell);
    await page.press("Backspace");
    await page.type(step.text);
    await page.press("Enter");
  } else if ("select" in step) {
    const [fromColumn, fromRow] = step.select;
    const [toColumn, toRow] = step.to;
    await goToCell(page, step.select);
    for (let c = fromColumn; c !== toColumn; c += toColumn > fromColumn ? 1 : -1)
      await page.press(toColumn > fromColumn ? "Shift+ArrowRight" : "Shift+ArrowLeft");
    for (let r = fromRow; r !== toRow; r += toRow > fromRow ? 1 : -1)
      await page.press(toRow > fromRow ? "Shift+ArrowDown" : "Shift+ArrowUp");
  } else if ("paste" in step) {
    // The text onto the clipboard by a copy that a listener fills, then Ctrl+V at the cell.
    await goToCell(page, step.paste);
    await pasteByKeys(page, step.text);
  } else if ("copy" in step) {
    assert.equal(await copyByKeys(page), step.copy, "the copied block");
  } else if ("copyResults" in step) {
    await page.evaluate(() => {
      addEventListener("copy", (event) => {
        // @ts-ignore: a note for the step below
        window.copied = event.clipboardData?.getData("text/plain");
      });
    });
    await page.click("#results-estimate", { button: "right" });
    await page.clickMenuItem("Copy Results");
    // @ts-ignore: the note above
    assert.equal(await page.evaluate(() => window.copied), step.copyResults, "Copy Results");
  } else if ("expect" in step) {
    for (const [name, expected] of Object.entries(step.expect))
      assert.deepEqual(await shown(page, name), expected, `${name} shows`);
  } else {
    throw new Error(`unknown step ${JSON.stringify(step)}`);
  }
}

/** @param {import("./engines.mjs").EnginePage} page */
const errorBoxOpen = (page) =>
  page.evaluate(() => document.querySelector("#ErrorBox")?.hasAttribute("open"));

describeEngines(({ withPage }) => {
  for (const scenario of scenarios)
    test(scenario.name, () =>
      withPage(
        async (page) => {
          const steps = scenario.steps;
          for (let i = 0; i < steps.length; ++i) {
            const step = steps[i];
            if ("error" in step) {
              assert.ok(await errorBoxOpen(page), `step ${i + 1}: an error box`);
              assert.equal(await page.textContent("#ErrorTitle"), "Kelmora");
              assert.equal(await page.textContent("#ErrorText"), step.error);
              await page.click("#ErrorOk");
              assert.ok(!(await errorBoxOpen(page)), "the box closes with OK");
              continue;
            }
            await run(page, step);
            if ((await errorBoxOpen(page)) && !("error" in (steps[i + 1] ?? {})))
              assert.fail(
                `step ${i + 1}: unexpected error box: ${await page.textContent("#ErrorText")}`,
              );
          }
          assert.deepEqual(await page.problems(), [], "nothing in the console");
        },
        { mark: scenario.mark },
      ),
    );
});
