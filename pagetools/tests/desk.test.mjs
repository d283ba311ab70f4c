// The teacher's desk in the page, used as a teacher uses it: a class file opened in the Class
// view and each download, and the Sheet view's options typed and each document downloaded, byte
// for byte what kelmora-calc writes for the same options and file; a refusal said in the view.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { describeEngines } from "./engines.mjs";
import { catchDownloads, downloads } from "./downloads.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
const calc = process.env.KELMORA_CALC ?? join(root, "build/cli/kelmora-calc");
const work = mkdtempSync(join(tmpdir(), "kelmora-desk-"));
/** @param {string[]} args */
const run = (args) => execFileSync(calc, ["--mark", ".", ...args], { encoding: "utf8" });

// A class of 40: a sheet's key with every third answer moved off and every fifth left empty.
const classFile = join(work, "class.tsv");
writeFileSync(
  classFile,
  run(["--sheet", "--key", "--seed", "3", "--count", "40", "--format", "tsv"])
    .split("\n")
    .map((line, n) => {
      if (n === 0 || !line) return line;
      const cells = line.split("\t");
      if (n % 3 === 0) cells[5] = (Number(cells[5]) + 0.0137).toFixed(4);
      if (n % 5 === 0) cells[5] = "";
      return cells.join("\t");
    })
    .join("\n"),
);
const namesFile = join(work, "names.txt");
writeFileSync(namesFile, "Ada Lovelace\nBo Peep\n");

/**
 * Clicks a download's button and gives the file the page handed the browser.
 * @param {import("./engines.mjs").EnginePage} page @param {string} selector
 */
async function download(page, selector) {
  const before = (await downloads(page)).length;
  await page.click(selector);
  const after = await downloads(page);
  assert.equal(after.length, before + 1, `${selector} handed the browser no file`);
  return after[after.length - 1];
}

/**
 * Waits for the view to show `selector`; the view's status says what it shows instead.
 * @param {import("./engines.mjs").EnginePage} page @param {string} selector
 */
async function waitFor(page, selector) {
  const shown = await page.evaluate(
    (selector) =>
      new Promise((done) => {
        const until = performance.now() + 20_000;
        const look = () =>
          document.querySelector(selector) || performance.now() > until
            ? done(Boolean(document.querySelector(selector)))
            : setTimeout(look, 20);
        look();
      }),
    selector,
  );
  assert.ok(shown, `no ${selector}: ${await page.textContent("#ClassStatus")}`);
}

/** @param {import("./engines.mjs").EnginePage} page @param {string} selector @param {string} text */
async function typeInto(page, selector, text) {
  await page.click(selector);
  await page.type(text);
}

describeEngines(({ withPage }) => {
  test("the Class view checks a class file to kelmora-calc's bytes", () =>
    withPage(async (page) => {
      await catchDownloads(page);
      await page.click("#ClassTab");
      await typeInto(page, "#ClassDecimals", "4");
      await page.chooseFile("#ClassOpen", "#ClassFile", classFile);
      await waitFor(page, "#ClassDownloads button:not([disabled])");
      assert.equal(await page.textContent("#ClassStatus"), "class.tsv: 40 answers checked");
      const shown = await page.evaluate(() => [
        document.querySelectorAll("#ClassVerdicts tbody tr").length,
        document.querySelector("#ClassSummary tbody tr")?.textContent,
        /** @type {HTMLProgressElement} */ (document.querySelector("#ClassProgress")).value,
      ]);
      assert.deepEqual(shown, [40, "all40", 1]);
      const expected = [
        ["verdicts.tsv", ["--format", "tsv"]],
        ["verdicts.json", ["--format", "json"]],
        ["verdicts.html", ["--format", "html"]],
        ["summary.html", ["--summary", "--format", "html"]],
      ];
      for (const [k, [name, format]] of expected.entries()) {
        const saved = await download(page, `#ClassDownloads button:nth-child(${k + 1})`);
        assert.equal(saved.name, name);
        assert.equal(saved.text, run(["--check", classFile, "--decimals", "4", ...format]), name);
      }
    }));

  test("the Sheet view writes kelmora-calc's sheets, keys, hand-outs and quizzes", () =>
    withPage(async (page) => {
      await catchDownloads(page);
      await page.click("#SheetTab");
      const options = [
        ["#SheetSeed", "--seed", "7"],
        ["#SheetCount", "--count", "6"],
        ["#SheetSamples", "--samples", "5:9"],
        ["#SheetPoints", "--points", "2:4"],
        ["#SheetAngleDecimals", "--angle-decimals", "1"],
        ["#SheetDecimals", "--decimals", "4"],
        ["#SheetTolerance", "--tolerance", "2"],
      ];
      for (const [selector, , value] of options) await typeInto(page, selector, value);
      await page.click("#SheetAskError");
      await page.click("#SheetWorking");
      await typeInto(page, "#SheetNames", "Ada Lovelace");
      await page.press("Enter");
      await page.type("Bo Peep");
      const given = options
        .filter(([selector]) => selector !== "#SheetTolerance")
        .flatMap(([, option, value]) => [option, value]);
      const sheet = ["--sheet", ...given, "--ask-error"];
      const names = ["--names", namesFile];
      const expected = [
        ["sheet.tsv", ["--format", "tsv"]],
        ["key.tsv", ["--key", "--working", "--format", "tsv"]],
        ["handout.html", ["--format", "html", ...names]],
        ["handout-key.html", ["--key", "--working", "--format", "html", ...names]],
        ["handout.tex", ["--format", "latex", ...names]],
        ["handout-key.tex", ["--key", "--working", "--format", "latex", ...names]],
        ["quiz.gift.txt", ["--tolerance", "2", "--format", "gift"]],
        ["quiz.xml", ["--tolerance", "2", "--format", "moodle"]],
      ];
      for (const [k, [name, more]] of expected.entries()) {
        const saved = await download(page, `#SheetDownloads button:nth-child(${k + 1})`);
        assert.equal(saved.name, name);
        assert.equal(saved.text, run([...sheet, ...more]), name);
      }
      assert.equal(await page.textContent("#SheetStatus"), "");
    }));

  test("the desk says a refusal as the command line says it", () =>
    withPage(async (page) => {
      await catchDownloads(page);
      await page.click("#SheetTab");
      await typeInto(page, "#SheetCount", "ten");
      await page.click("#SheetDownloads button:nth-child(1)");
      assert.equal(
        await page.textContent("#SheetStatus"),
        "--count takes a whole number from 1 to 10000, not 'ten'",
      );
      assert.deepEqual(await downloads(page), []);
      const noEstimate = join(work, "no-estimate.csv");
      writeFileSync(noEstimate, "id,angle,answer\n1,30,0.5\n");
      await page.click("#ClassTab");
      await page.chooseFile("#ClassOpen", "#ClassFile", noEstimate);
      await waitFor(page, "#ClassStatus:not(:empty)");
      assert.equal(
        await page.textContent("#ClassStatus"),
        "the answers' header has no column estimate",
      );
      assert.deepEqual(await page.problems(), []);
    }));

  test("the keyboard alone reaches every control of the desk in order", () =>
    withPage(async (page) => {
      const focused = () =>
        page.evaluate(
          () =>
            document.activeElement?.id ||
            document.activeElement?.getAttribute("aria-label") ||
            document.activeElement?.tagName,
        );
      await page.click("#CheckTab");
      await page.press("ArrowRight");
      assert.equal(await focused(), "ClassTab");
      const classOrder = [
        "RuleKind",
        "PrintReport",
        "ClassOpen",
        "ClassDecimals",
        "ClassTolerance",
        "The class in brief",
        "Each answer's verdict",
      ];
      for (const id of classOrder) {
        await page.press("Tab");
        assert.equal(await focused(), id);
      }
      await page.click("#ClassTab");
      await page.press("ArrowRight");
      assert.equal(await focused(), "SheetTab");
      const sheetOrder = [
        "PrintReport",
        "SheetSeed",
        "SheetCount",
        "SheetSamples",
        "SheetPoints",
        "SheetAngles",
        "SheetAngleDecimals",
        "SheetDecimals",
        "SheetArithmetic",
        "SheetForm",
        "SheetTolerance",
        "SheetAskError",
        "SheetWorking",
        "SheetNames",
      ];
      for (const id of sheetOrder) {
        await page.press("Tab");
        assert.equal(await focused(), id);
      }
      await page.press("Tab");
      assert.equal(await page.evaluate(() => document.activeElement?.textContent), "Sheet (tsv)");
    }));
});
