// Every control of every side view where it is drawn, in each engine at three widths: a real
// click at its middle lands on it (a text field then has the focus), it lies inside the page,
// and the page is no wider than its window, so that no view can again place one control on
// another or push one out of reach. The views show their fullest: the working in Newton's form
// (the Check view's table boxes with it) and a class checked in the Class view.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { describeEngines } from "./engines.mjs";

// A class's answers for the Class view, so that its check and downloads are shown too.
const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
const calc = process.env.KELMORA_CALC ?? join(root, "build/cli/kelmora-calc");
const classFile = join(mkdtempSync(join(tmpdir(), "kelmora-sideviews-")), "class.tsv");
writeFileSync(
  classFile,
  execFileSync(calc, ["--mark", ".", "--sheet", "--key", "--count", "5", "--format", "tsv"]),
);

const tabs = ["PlotTab", "WorkingTab", "ConvergenceTab", "CheckTab", "ClassTab", "SheetTab"];
const sizes = [
  { width: 1280, height: 800 },
  { width: 900, height: 700 },
  { width: 360, height: 740 },
];

/** The side pane's visible, enabled controls, each marked for a selector. */
const probe = () => {
  for (const marked of document.querySelectorAll("[data-probe]"))
    marked.removeAttribute("data-probe");
  const controls = [
    ...document.querySelectorAll(
      "#SidePane button, #SidePane input, #SidePane select, #SidePane summary, #SidePane textarea",
    ),
  ].filter((element) => {
    const control = /** @type {HTMLInputElement} */ (element);
    return control.getClientRects().length > 0 && !control.disabled;
  });
  return controls.map((control, index) => {
    control.setAttribute("data-probe", String(index));
    const input = /** @type {HTMLInputElement} */ (control);
    const typed =
      control.tagName === "TEXTAREA" ||
      (control.tagName === "INPUT" && ["text", "number", ""].includes(input.type));
    return { selector: `[data-probe="${index}"]`, name: control.id || control.tagName, typed };
  });
};

describeEngines(({ withPage }) => {
  for (const size of sizes)
    test(`every side view's controls can be clicked where they stand at ${size.width} px`, () =>
      withPage(async (page) => {
        await page.click("#angle");
        await page.type("30");
        await page.click("#calculate");
        // The Working in Newton's form, so that the Check view shows its table's boxes too.
        await page.click("#WorkingTab");
        await page.evaluate(() => {
          const form = /** @type {HTMLSelectElement} */ (document.getElementById("WorkingForm"));
          form.value = "newton";
          form.dispatchEvent(new Event("change"));
        });
        for (const tab of tabs) {
          await page.click(`#${tab}`);
          if (tab === "ClassTab") {
            // A class checked: the check's button and the downloads enabled.
            await page.chooseFile("#ClassOpen", "#ClassFile", classFile);
            await page.evaluate(
              () =>
                new Promise((done) => {
                  const shown = () =>
                    document.querySelector("#ClassDownloads button:not([disabled])")
                      ? done(true)
                      : setTimeout(shown, 20);
                  shown();
                }),
            );
          }
          for (const { selector, name, typed } of await page.evaluate(probe)) {
            const box = await page.box(selector);
            const x = box.x + box.width / 2;
            const y = box.y + box.height / 2;
            const where = await page.evaluate(
              ({ selector, x, y }) => {
                const control = /** @type {HTMLElement} */ (document.querySelector(selector));
                const hit = document.elementFromPoint(x, y);
                const labels = /** @type {HTMLInputElement} */ (control).labels ?? [];
                return {
                  hit: Boolean(
                    hit && (control.contains(hit) || [...labels].some((l) => l.contains(hit))),
                  ),
                  on: hit ? hit.id || hit.tagName : "nothing",
                  right: control.getBoundingClientRect().right,
                  page: document.documentElement.clientWidth,
                };
              },
              { selector, x, y },
            );
            assert.ok(where.hit, `${tab}: ${name}'s middle is on ${where.on}`);
            assert.ok(where.right <= where.page + 1, `${tab}: ${name} ends past the page`);
            if (typed) {
              await page.click(selector);
              const focused = await page.evaluate(
                (selector) => document.activeElement === document.querySelector(selector),
                selector,
              );
              assert.ok(focused, `${tab}: a click in ${name} gives it the focus`);
            }
          }
          const widths = await page.evaluate(() => [
            document.documentElement.scrollWidth,
            document.documentElement.clientWidth,
          ]);
          assert.ok(widths[0] <= widths[1] + 1, `${tab}: the page is ${widths} wide`);
        }
        assert.deepEqual(await page.problems(), []);
      }, size));
});
