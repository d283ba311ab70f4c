// Faults found by trying the page as users do, each pinned here: copy and paste that follow the
// grid rather than the document's selection, a language the engine cannot read, the current
// cell kept out from under the header row, the results' menu inside a narrow screen, and a plot
// of samples too large to place.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { launch, openPage } from "./browser.mjs";

/** @type {import("playwright-core").Browser} */
let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

/** @param {[number, number]} at */
const cell = ([column, row]) => `#StringGrid1-${column}-${row}`;

test("Ctrl+C and Ctrl+V reach the grid after a drag over other text", async () => {
  const { page, context, problems } = await openPage(browser);
  try {
    // The document's selection in the title, as a user leaves it after dragging over it.
    const title = await page.locator("#Label1").boundingBox();
    if (!title) throw new Error("no title");
    await page.mouse.move(title.x + 2, title.y + title.height / 2);
    await page.mouse.down();
    await page.mouse.move(title.x + title.width - 2, title.y + title.height / 2, { steps: 4 });
    await page.mouse.up();
    assert.notEqual(await page.evaluate(() => String(getSelection())), "");
    await page.evaluate(() => {
      addEventListener("copy", (event) => {
        // @ts-ignore: a note for the assertion below
        window.copied = event.clipboardData?.getData("text/plain");
      });
    });
    await page.click(cell([1, 2]));
    await page.keyboard.press("Shift+ArrowDown");
    await page.keyboard.press("Control+C");
    // @ts-ignore: the note above
    assert.equal(await page.evaluate(() => window.copied), " 20\n 40");
    await page.click(cell([2, 5]));
    await page.keyboard.press("Control+V");
    assert.equal(await page.textContent(cell([2, 5])), " 20");
    assert.equal(await page.textContent(cell([2, 6])), " 40");
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

for (const language of ["C", "en_US.UTF-8"])
  test(`a browser language the engine cannot read (${language}) starts with "."`, async () => {
    const { page, context, problems } = await openPage(browser, { language });
    try {
      assert.equal(await page.evaluate(() => navigator.language), language);
      assert.equal(await page.getAttribute("html", "data-decimal-mark"), ".");
      assert.equal(await page.textContent(cell([2, 2])), "0.342020");
      await page.getByLabel("Enter X Value:").fill("30");
      await page.getByRole("button", { name: "Calculate" }).click();
      assert.equal(await page.inputValue("#Edit2"), "0.502095");
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

test("the current cell is never hidden under the header row", async () => {
  const { page, context } = await openPage(browser);
  try {
    const header = await page.locator(cell([1, 0])).boundingBox();
    /** The top of row 1's cell against the header's bottom, after some keys. */
    const uncovered = async (/** @type {string[]} */ keys) => {
      await page.focus("#StringGrid1Table");
      for (const key of keys) await page.keyboard.press(key);
      const first = await page.locator(cell([1, 1])).boundingBox();
      return first && header ? first.y >= header.y + header.height - 1 : false;
    };
    assert.ok(await uncovered(["Control+End", "Control+Home"]), "after Ctrl+Home");
    assert.ok(
      await uncovered(["Control+End", ...Array(18).fill("ArrowUp")]),
      "after Up back to row 1",
    );
  } finally {
    await context.close();
  }
});

test("the results' menu opens inside a narrow screen", async () => {
  const { page, context } = await openPage(browser, { width: 340, height: 640 });
  try {
    const field = await page.locator("#Edit2").boundingBox();
    if (!field) throw new Error("no field");
    await page.mouse.click(field.x + field.width - 2, field.y + 4, { button: "right" });
    const menu = await page.getByRole("menu").boundingBox();
    assert.ok(menu, "the menu is open");
    assert.ok(
      menu.x >= 0 && menu.x + menu.width <= 340,
      `menu from ${menu.x} to ${menu.x + menu.width}`,
    );
  } finally {
    await context.close();
  }
});

test("samples too large to place leave the plot without NaN", async () => {
  const { page, context, problems } = await openPage(browser);
  try {
    await page.click(cell([2, 1]));
    await page.evaluate(() => {
      const data = new DataTransfer();
      data.setData("text/plain", "1e308");
      document.activeElement?.dispatchEvent(
        new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }),
      );
    });
    await page.getByLabel("Enter X Value:").fill("10");
    await page.getByRole("button", { name: "Calculate" }).click();
    const drawn = await page.evaluate(() =>
      [...document.querySelectorAll("#PlotPane svg *")]
        .flatMap((element) => [...element.attributes].map((a) => a.value))
        .filter((value) => /NaN|Infinity/.test(value)),
    );
    assert.deepEqual(drawn, []);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
