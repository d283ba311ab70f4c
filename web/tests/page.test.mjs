// The page as people and screen readers meet it: its layout and tab order, roles and names,
// axe's verdict, a phone's width, the plot, and both builds (the single file from disk, the
// hosted folder from a server) keeping to their own files.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { readFileSync } from "node:fs";
import { extname, join, normalize } from "node:path";
import { createRequire } from "node:module";
import { buildDir, launch, openPage } from "./browser.mjs";

const axeSource = readFileSync(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8",
);

/** @type {import("playwright-core").Browser} */
let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

/** @param {import("playwright-core").Page} page */
async function calculate(page, angle) {
  await page.getByLabel("Enter X Value:").fill(angle);
  await page.getByRole("button", { name: "Calculate" }).click();
}

/** @param {import("playwright-core").Page} page */
async function axeViolations(page) {
  if (!(await page.evaluate(() => "axe" in window)))
    await page.addScriptTag({ content: axeSource });
  const results = await page.evaluate(() =>
    // @ts-ignore: axe is the script just added
    window.axe.run(document, { resultTypes: ["violations"] }),
  );
  return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`);
}

test("every control stands at its place in the stated layout", async () => {
  const { page, context } = await openPage(browser);
  const places = {
    Edit1: [88, 72, 97, 21],
    Edit2: [296, 72, 89, 21],
    Button1: [96, 96, 75, 33],
    SpinEdit1Box: [344, 32, 41, 22],
    StringGrid1: [96, 176, 217, 401],
    SpinEdit2Box: [232, 32, 41, 22],
    Edit3: [296, 104, 89, 21],
    Edit4: [296, 136, 89, 21],
    Edit5: [144, 136, 33, 21],
  };
  for (const [id, place] of Object.entries(places)) {
    const box = await page.locator(`#${id}`).boundingBox();
    assert.deepEqual(box && [box.x, box.y, box.width, box.height], place, id);
  }
  const window_ = await page.locator(".window").boundingBox();
  assert.deepEqual(window_ && [window_.width, window_.height], [406, 627]);
  await context.close();
});

test("Tab visits the controls in the window's order, starting in the angle", async () => {
  const { page, context } = await openPage(browser);
  const visited = [await page.evaluate(() => document.activeElement?.id)];
  for (let i = 0; i < 8; ++i) {
    await page.keyboard.press("Tab");
    visited.push(await page.evaluate(() => document.activeElement?.id));
  }
  assert.deepEqual(visited, [
    "Edit1",
    "Edit2",
    "Button1",
    "SpinEdit1",
    "StringGrid1Table",
    "SpinEdit2",
    "Edit3",
    "Edit4",
    "Edit5",
  ]);
  await context.close();
});

test("controls are found by role and name, as a screen reader finds them", async () => {
  const { page, context } = await openPage(browser);
  const samples = page.getByRole("spinbutton", { name: "Samples" });
  assert.equal(await samples.getAttribute("aria-valuenow"), "5");
  assert.equal(await samples.getAttribute("aria-valuemin"), "3");
  assert.equal(await samples.getAttribute("aria-valuemax"), "17");
  const points = page.getByRole("spinbutton", { name: "Points Used" });
  assert.equal(await points.getAttribute("aria-valuenow"), "3");
  const grid = page.getByRole("grid", { name: "Sample table" });
  assert.equal(await grid.getByRole("columnheader", { name: "y value" }).count(), 1);
  assert.equal(await grid.getByRole("rowheader", { name: "4", exact: true }).count(), 1);
  assert.equal(await grid.getByRole("gridcell", { name: "0.984808", exact: true }).count(), 2);
  for (const name of ["Calculated Y Value:", "Sine (x)", "Error", "Iterations"])
    assert.equal(await page.getByRole("textbox", { name }).count(), 1, name);
  await page.getByRole("gridcell", { name: "0.342020", exact: true }).first().click();
  await page.keyboard.type("x");
  assert.equal(await page.getByRole("textbox", { name: "y value, row 1" }).count(), 1);
  await page.keyboard.press("Enter");
  await page.getByRole("button", { name: "Calculate" }).click();
  const box = page.getByRole("alertdialog", { name: "Kelmora" });
  assert.equal(
    await box.textContent().then((t) => t?.includes("'x' is not a valid floating point value.")),
    true,
  );
  await box.getByRole("button", { name: "OK" }).click();
  assert.equal(await box.count(), 0);
  await context.close();
});

test("axe finds nothing at start, after a calculation and with the error box open", async () => {
  const { page, context } = await openPage(browser);
  assert.deepEqual(await axeViolations(page), [], "at start");
  await calculate(page, "30");
  assert.equal(await page.inputValue("#Edit2"), "0.502095");
  assert.deepEqual(await axeViolations(page), [], "after a calculation");
  await page.click("#StringGrid1-2-3");
  await page.keyboard.type("abc");
  await page.keyboard.press("Enter");
  await page.click("#Button1");
  assert.equal(await page.textContent("#ErrorText"), "'abc' is not a valid floating point value.");
  assert.deepEqual(await axeViolations(page), [], "with the error box open");
  await context.close();
});

test("on a 360-pixel phone the window fits, scaled whole, and works by touch", async () => {
  const context = await browser.newContext({
    viewport: { width: 360, height: 740 },
    hasTouch: true,
    isMobile: true,
    deviceScaleFactor: 2,
  });
  const page = await context.newPage();
  await page.goto(new URL(`file://${join(buildDir, "kelmora.html")}`).href);
  await page.waitForSelector("html[data-ready=true]");
  const widths = await page.evaluate(() => [
    document.documentElement.scrollWidth,
    document.documentElement.clientWidth,
  ]);
  assert.ok(widths[0] <= widths[1], `no sideways scrolling: ${widths}`);
  const edit1 = await page.locator("#Edit1").boundingBox();
  const edit2 = await page.locator("#Edit2").boundingBox();
  assert.ok(edit1 && edit2 && edit1.x + edit1.width <= edit2.x, "fields side by side, apart");
  const scale = 360 / 406;
  assert.ok(edit1 && Math.abs(edit1.width - 97 * scale) < 0.5, "scaled as a whole");
  await page.locator("#Edit1").tap();
  await page.keyboard.type("30");
  await page.locator("#Button1").tap();
  assert.equal(await page.inputValue("#Edit2"), "0.502095");
  await page.locator("#SpinEdit1Box .arrows button").first().tap();
  assert.equal(await page.inputValue("#SpinEdit1"), "4");
  await context.close();
});

test("the plot follows each calculation and saves as an SVG image", async () => {
  const { page, context, problems } = await openPage(browser);
  const described = () => page.locator("#PlotPane svg").getAttribute("aria-label");
  assert.match(String(await described()), /^largest error over 0 to 80: 0\.\d{4} %$/);
  await calculate(page, "30");
  assert.match(
    String(await described()),
    /^Estimate 0\.502095 at 30; largest error over 0 to 80: /,
  );
  assert.equal(await page.locator("#PlotPane .sample.window").count(), 3);
  await page.click("#StringGrid1-1-3");
  await page.keyboard.type("20");
  await page.keyboard.press("Enter");
  await calculate(page, "10");
  assert.equal(await page.textContent("#ErrorText"), "Floating point division by zero.");
  await page.click("#ErrorOk");
  assert.match(
    String(await page.textContent("#PlotPane .reason")),
    /^Left out where the interpolation fails: two abscissae in the window are equal$/,
  );
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#SaveImage")]);
  assert.equal(download.suggestedFilename(), "plot.svg");
  const path = await download.path();
  assert.match(readFileSync(path, "utf8"), /^<svg [^>]*xmlns="http:\/\/www\.w3\.org\/2000\/svg"/);
  assert.deepEqual(problems, []);
  await context.close();
});

test("the working follows each calculation, reads as a table and copies whole", async () => {
  const { page, context, problems } = await openPage(browser);
  const tab = page.getByRole("tab", { name: "Working" });
  await tab.click();
  assert.equal(await tab.getAttribute("aria-selected"), "true");
  assert.ok(await page.locator("#PlotPane").isHidden());
  assert.match(String(await page.textContent("#WorkingReason")), /^Calculate to see/);
  assert.ok(await page.locator("#WorkingCopy").isDisabled());

  await calculate(page, "30");
  assert.equal(
    await page.textContent("#WorkingReason"),
    "x = 30 lies between rows 1 and 2; 3 points from row 1",
  );
  const table = page.getByRole("table");
  assert.deepEqual(await table.getByRole("rowheader").allTextContents(), ["1", "2", "3"]);
  assert.deepEqual(await table.getByRole("columnheader").allTextContents(), [
    "Row",
    "x",
    "y",
    "Numerator",
    "Denominator",
    "Term",
    "Sum",
  ]);
  const estimate = await page.inputValue("#Edit2");
  assert.equal(await table.locator("tbody tr:last-child td:last-child").textContent(), estimate);
  assert.equal(await page.textContent("#WorkingSum"), `Sum = ${estimate}, the estimate`);
  assert.deepEqual(await axeViolations(page), [], "with the working shown");

  await page.evaluate(() =>
    document.addEventListener("copy", (event) => {
      // @ts-ignore: a test's note on the window
      window.copied = event.clipboardData?.getData("text/plain");
    }),
  );
  await page.click("#WorkingCopy");
  // @ts-ignore
  const copied = String(await page.evaluate(() => window.copied)).split("\n");
  assert.equal(copied[1], "Row\tx\ty\tNumerator\tDenominator\tTerm\tSum");
  assert.equal(copied[2], "1\t20\t0.34201999999999999\t300\t800\t0.1282575\t0.1282575");
  assert.equal(copied.at(-1), `Sum = ${estimate}, the estimate`);

  // Arrow keys move between the views, as tabs do.
  await tab.focus();
  await page.keyboard.press("ArrowLeft");
  assert.ok(await page.locator("#PlotPane").isVisible());
  assert.ok(await page.locator("#WorkingPane").isHidden());
  assert.deepEqual(problems, []);
  await context.close();
});

test("hostile text is shown on one line and a huge one by its ends, stored as it came", async () => {
  const { page, context, problems } = await openPage(browser);
  /** @param {string} text */
  const paste = (text) =>
    page.evaluate((text) => {
      const data = new DataTransfer();
      data.setData("text/plain", text);
      const event = new ClipboardEvent("paste", { clipboardData: data, bubbles: true });
      document.activeElement?.dispatchEvent(event);
    }, text);
  // A line separator, a paragraph separator, a vertical tab and a right-to-left override, with
  // a letter and its mark and a joined emoji that must stay whole.
  const hostile = "1\u20282\u20293\u000b4\u202e56 e\u0301 \u{1F469}\u200d\u{1F4BB}";
  await page.click("#StringGrid1-2-6");
  await paste(hostile);
  assert.equal(
    await page.textContent("#StringGrid1-2-6"),
    "1\ufffd2\ufffd3\ufffd4\ufffd56 e\u0301 \u{1F469}\u200d\u{1F4BB}",
  );
  const box = await page.locator("#StringGrid1-2-6").boundingBox();
  const row = await page.locator("#StringGrid1-1-6").boundingBox();
  assert.ok(box && row && box.height === row.height, "one line");

  // A cell of 998 "a", a joined emoji across the cut, 3,000 "b" and an override: the box shows
  // both ends, whole clusters, no override, and the whole message under Show Details.
  const huge = `${"a".repeat(998)}\u{1F469}\u200d\u{1F4BB}${"b".repeat(3000)}\u202e`;
  await page.click("#StringGrid1-2-1");
  await paste(huge);
  await calculate(page, "30");
  const message = `'${huge}' is not a valid floating point value.`;
  const shown = String(await page.textContent("#ErrorText"));
  assert.ok(shown.startsWith(`'${"a".repeat(998)}\u{1F469}\u200d\u{1F4BB}\u2026`), "the head");
  assert.ok(shown.endsWith("b\ufffd' is not a valid floating point value."), "the tail");
  assert.ok(!shown.includes("\u202e"));
  assert.ok(await page.locator("#ErrorDetails").isVisible());
  assert.equal(await page.textContent("#ErrorWhole"), message);
  // What is stored is what was pasted: the copy gives it back.
  await page.click("#ErrorOk");
  await page.click("#StringGrid1-2-6");
  const copied = await page.evaluate(() => {
    const data = new DataTransfer();
    const event = new ClipboardEvent("copy", { clipboardData: data, bubbles: true });
    document.activeElement?.dispatchEvent(event);
    return data.getData("text/plain");
  });
  assert.equal(copied, hostile);
  assert.deepEqual(problems, []);
  await context.close();
});

/** Serves build-web/site on a loopback port, as any static server would. */
function serveSite() {
  const root = join(buildDir, "site");
  const types = {
    ".html": "text/html",
    ".js": "text/javascript",
    ".css": "text/css",
    ".wasm": "application/wasm",
  };
  const server = createServer((request, response) => {
    const path = normalize(join(root, new URL(request.url ?? "/", "http://x").pathname));
    const file = path.endsWith("/") ? join(path, "index.html") : path;
    try {
      if (!file.startsWith(root)) throw new Error("outside");
      const body = readFileSync(file);
      response.writeHead(200, {
        "content-type":
          types[/** @type {keyof types} */ (extname(file))] ?? "application/octet-stream",
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

for (const build of ["single file from disk", "hosted folder"]) {
  test(`the ${build} calculates, asks only for its own files and keeps nothing`, async () => {
    /** @type {import("node:http").Server | null} */
    const server = build === "hosted folder" ? await serveSite() : null;
    const address = server?.address();
    const url =
      address && typeof address === "object" ? `http://127.0.0.1:${address.port}/` : undefined;
    const { page, context, problems } = await openPage(browser, { url });
    try {
      const requests = [];
      page.on("request", (request) => requests.push(request.url()));
      await page.reload();
      await page.waitForSelector("html[data-ready=true]");
      await calculate(page, "30");
      assert.equal(await page.inputValue("#Edit2"), "0.502095");
      const origin = url ? new URL(url).origin : "file://";
      assert.deepEqual(
        requests.filter((r) => !r.startsWith(origin) && !r.startsWith("data:")),
        [],
      );
      if (url)
        assert.ok(
          requests.some((r) => r.endsWith("/kelmora-core.wasm")),
          "the module streams in",
        );
      else assert.ok(requests.length === 1, `one file: ${requests}`);
      assert.deepEqual(await context.cookies(), []);
      assert.deepEqual(
        await page.evaluate(() => [localStorage.length, sessionStorage.length]),
        [0, 0],
      );
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
      server?.closeAllConnections();
      server?.close();
    }
  });
}

test("two window sessions side by side keep their own controls, state and decimal mark", async () => {
  const server = await serveSite();
  const address = server.address();
  const url = address && typeof address === "object" ? `http://127.0.0.1:${address.port}/` : "";
  const { page, context, problems } = await openPage(browser, { url });
  try {
    const shown = await page.evaluate(async () => {
      const { default: KelmoraCore } = await import("./kelmora-core.js");
      const core = await KelmoraCore();
      const dot = new core.WindowSession(".");
      const comma = new core.WindowSession(",");
      dot.formShow();
      comma.formShow();
      /** @param {import("../page/kelmora-core.js").WindowSession} s @param {string} angle */
      const calculate = (s, angle) => {
        s.edit1().setText(angle);
        return s.button1Click();
      };
      const results = (/** @type {import("../page/kelmora-core.js").WindowSession} */ s) => [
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
    assert.equal(await page.inputValue("#Edit2"), "", "the page's own session is untouched");
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
    server.closeAllConnections();
    server.close();
  }
});
