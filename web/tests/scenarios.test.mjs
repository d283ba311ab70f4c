// The scenarios the desktop window runs too (tests/scenarios/window.json), through the page
// with the user's keys and clicks.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { launch, openPage } from "./browser.mjs";

const { scenarios } = JSON.parse(
  readFileSync(new URL("../../tests/scenarios/window.json", import.meta.url), "utf8"),
);

/** @type {import("playwright-core").Browser} */
let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

/** @param {[number, number]} at */
const cellSelector = ([column, row]) => `#StringGrid1-${column}-${row}`;

/**
 * Makes a cell the current one by a click; a click on the current cell opens its editor, which
 * Enter closes again.
 * @param {import("playwright-core").Page} page @param {[number, number]} at
 */
async function goToCell(page, at) {
  await page.click(cellSelector(at));
  if (await page.isVisible("#StringGrid1 .editor")) await page.keyboard.press("Enter");
}

/**
 * @param {import("playwright-core").Page} page
 * @param {Record<string, any>} step
 */
async function run(page, step) {
  if ("type" in step) {
    await page.click(`#${step.type}`);
    await page.keyboard.press("Control+A");
    if (step.text === "") await page.keyboard.press("Backspace");
    await page.keyboard.type(step.text);
  } else if ("click" in step) {
    await page.click(`#${step.click}`);
  } else if ("arrow" in step) {
    await page.click(`#${step.arrow}Box .arrows button:nth-child(${step.up ? 1 : 2})`);
  } else if ("key" in step) {
    await page.focus(`#${step.key}`);
    await page.keyboard.press(step.name === "Up" ? "ArrowUp" : "ArrowDown");
  } else if ("focus" in step) {
    await page.focus(`#${step.focus}`);
  } else if ("cell" in step) {
    await goToCell(page, step.cell);
    await page.keyboard.press("Backspace");
    await page.keyboard.type(step.text);
    await page.keyboard.press("Enter");
  } else if ("select" in step) {
    const [fromColumn, fromRow] = step.select;
    const [toColumn, toRow] = step.to;
    await goToCell(page, step.select);
    for (let c = fromColumn; c !== toColumn; c += toColumn > fromColumn ? 1 : -1)
      await page.keyboard.press(toColumn > fromColumn ? "Shift+ArrowRight" : "Shift+ArrowLeft");
    for (let r = fromRow; r !== toRow; r += toRow > fromRow ? 1 : -1)
      await page.keyboard.press(toRow > fromRow ? "Shift+ArrowDown" : "Shift+ArrowUp");
  } else if ("paste" in step) {
    await goToCell(page, step.paste);
    await page.evaluate((text) => {
      const data = new DataTransfer();
      data.setData("text/plain", text);
      const event = new ClipboardEvent("paste", {
        clipboardData: data,
        bubbles: true,
        cancelable: true,
      });
      document.activeElement?.dispatchEvent(event);
    }, step.text);
  } else if ("copy" in step) {
    const copied = await page.evaluate(() => {
      const data = new DataTransfer();
      const event = new ClipboardEvent("copy", {
        clipboardData: data,
        bubbles: true,
        cancelable: true,
      });
      document.activeElement?.dispatchEvent(event);
      return data.getData("text/plain");
    });
    assert.equal(copied, step.copy, "the copied block");
  } else if ("copyResults" in step) {
    await page.evaluate(() => {
      addEventListener("copy", (event) => {
        // @ts-ignore: a note for the step below
        window.copied = event.clipboardData?.getData("text/plain");
      });
    });
    await page.click("#Edit2", { button: "right" });
    await page.getByRole("menuitem", { name: "Copy Results" }).click();
    // @ts-ignore: the note above
    assert.equal(await page.evaluate(() => window.copied), step.copyResults, "Copy Results");
  } else if ("expect" in step) {
    for (const [name, expected] of Object.entries(step.expect)) {
      const shown = await page.evaluate((name) => {
        const at = name.split(" ");
        if (at[0] === "cell")
          return document.getElementById(`StringGrid1-${at[1]}-${at[2]}`)?.textContent;
        return /** @type {HTMLInputElement} */ (document.getElementById(name)).value;
      }, name);
      assert.equal(shown, expected, `${name} shows`);
    }
  } else {
    throw new Error(`unknown step ${JSON.stringify(step)}`);
  }
}

/** @param {import("playwright-core").Page} page */
const errorBoxOpen = (page) =>
  page.evaluate(() => document.querySelector("#ErrorBox")?.hasAttribute("open"));

for (const scenario of scenarios) {
  test(scenario.name, async () => {
    const { page, context, problems } = await openPage(browser, { mark: scenario.mark });
    try {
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
      assert.deepEqual(problems, [], "nothing in the console");
    } finally {
      await context.close();
    }
  });
}
