// A seeded random run of the page: clicks, drags, keys, typing, pastes and Calculate, in any
// order. After each action nothing is in the console, the plot holds no NaN, the results stand
// in their patterns, and a count box just left holds a whole number within its bounds or a text
// that is none.
// SOAK_SEED and SOAK_ACTIONS replay or lengthen a run.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { launch, openPage } from "./browser.mjs";

const seed = Number(process.env.SOAK_SEED ?? 20261216);
const actions = Number(process.env.SOAK_ACTIONS ?? 2500);

/** mulberry32: a small PRNG whose runs a seed repeats. @param {number} state */
function random(state) {
  return () => {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** @type {import("playwright-core").Browser} */
let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

const keys = [
  ..."ArrowUp ArrowDown ArrowLeft ArrowRight PageUp PageDown Home End".split(" "),
  ..."Shift+ArrowDown Shift+ArrowRight Control+Home Control+End Shift+Control+End".split(" "),
  ..."F2 Enter Backspace Escape Tab Shift+Tab Control+A Control+Z Delete".split(" "),
];
const texts = [
  "0",
  "7",
  "30",
  "-45.5",
  "1e308",
  "-1e308",
  "1e-320",
  "abc",
  "3,5",
  " 20 ",
  "9".repeat(12),
];
const counts = ["3", "5", "17", "42", "-1", "2.5", "", "99999999999", "-2147483649", "+4"];

test(`a seeded random run of ${actions} actions (seed ${seed})`, async () => {
  const { page, context, problems } = await openPage(browser);
  const next = random(seed);
  /** @template T @param {T[]} list */
  const pick = (list) => list[Math.floor(next() * list.length)];
  const cell = () => `#table-${1 + Math.floor(next() * 2)}-${1 + Math.floor(next() * 19)}`;
  const whole = (/** @type {string} */ text) => (/^ *[+-]?\d+$/.test(text) ? Number(text) : null);
  /** A click where a cell is, on whatever is drawn there (the editor over the current one). */
  const clickAt = async (/** @type {string} */ selector) => {
    const target = page.locator(selector);
    await target.scrollIntoViewIfNeeded();
    const box = await target.boundingBox();
    if (box) await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  };
  const done = [];
  let focused = "";
  let previousSamples = "5";
  try {
    for (let i = 0; i < actions; ++i) {
      const kind = pick([
        "cell",
        "key",
        "key",
        "type",
        "count",
        "arrow",
        "calculate",
        "paste",
        "drag",
      ]);
      if (kind === "cell") {
        const at = cell();
        const shift = next() < 0.2;
        if (shift) await page.keyboard.down("Shift");
        await clickAt(at);
        if (shift) await page.keyboard.up("Shift");
        done.push(`click ${shift ? "with Shift " : ""}${at}`);
      } else if (kind === "key") {
        const key = pick(keys);
        await page.keyboard.press(key);
        done.push(`press ${key}`);
      } else if (kind === "type") {
        const text = pick(texts);
        await page.keyboard.type(text);
        done.push(`type ${JSON.stringify(text)}`);
      } else if (kind === "count") {
        const box = pick(["#points", "#samples", "#angle"]);
        const text = box === "#angle" ? pick(texts) : pick(counts);
        await page.fill(box, text);
        done.push(`fill ${box} ${JSON.stringify(text)}`);
      } else if (kind === "arrow") {
        const at = `#${pick(["points", "samples"])}-box .arrows button:nth-child(${pick([1, 2])})`;
        await page.click(at);
        done.push(`click ${at}`);
      } else if (kind === "calculate") {
        await page.click("#calculate");
        done.push("calculate");
      } else if (kind === "paste") {
        const at = cell();
        const text = pick([...texts, "1\t2\n3\t4", "x\ty\n5", "1e308\t-1e308"]);
        await clickAt(at);
        await page.evaluate((text) => {
          const data = new DataTransfer();
          data.setData("text/plain", text);
          document.activeElement?.dispatchEvent(
            new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }),
          );
        }, text);
        done.push(`paste ${JSON.stringify(text)} at ${at}`);
      } else {
        const [start, end] = [cell(), cell()];
        await page.locator(start).scrollIntoViewIfNeeded();
        const from = await page.locator(start).boundingBox();
        const to = await page.locator(end).boundingBox();
        if (from && to) {
          await page.mouse.move(from.x + 5, from.y + 5);
          await page.mouse.down();
          await page.mouse.move(to.x + 5, to.y + 5, { steps: 3 });
          await page.mouse.up();
        }
        done.push(`drag ${start} to ${end}`);
      }
      const state = await page.evaluate(() => {
        const value = (/** @type {string} */ id) =>
          /** @type {HTMLInputElement} */ (document.getElementById(id)).value;
        const box = /** @type {HTMLDialogElement} */ (document.getElementById("ErrorBox"));
        const svg = document.querySelector("#PlotPane svg")?.innerHTML ?? "";
        return {
          results: ["results-estimate", "results-sine", "results-error", "results-iterations"].map(
            value,
          ),
          points: value("points"),
          samples: value("samples"),
          focused: document.activeElement?.id ?? "",
          error: box.open ? String(document.getElementById("ErrorText")?.textContent) : null,
          badPlot: /NaN|Infinity/.test(svg),
        };
      });
      const where = `after action ${i + 1} (seed ${seed}): ${done.slice(-6).join("; ")}`;
      assert.deepEqual(problems, [], where);
      assert.ok(!state.badPlot, `the plot draws NaN ${where}`);
      const [estimate, sine, error, steps] = state.results;
      if (steps !== "") {
        // Fixed decimals, or from 1E18 on the exponent form, right-aligned in their width.
        const large = "\\d(\\.\\d+)?E\\d+";
        assert.match(estimate, new RegExp(`^ *-?(\\d+\\.\\d{6}|${large})$`), where);
        assert.match(sine, /^-?[01]\.\d{6}$/, where);
        assert.match(error, new RegExp(`^ *-?(\\d+\\.\\d{4}|${large}) %$`), where);
        assert.match(steps, /^\d+$/, where);
      }

      const samples = whole(state.samples);
      if (state.focused !== "samples" && samples !== null)
        assert.ok(samples >= 3 && samples <= 17, `samples ${state.samples} ${where}`);
      // The point box's bounds follow the rows (none with 3 rows, when they are equal), but its
      // text only when it is next left; the rows may change in the same action after that.
      const points = whole(state.points);
      const rows = [whole(previousSamples) ?? 3, samples ?? 3];
      if (focused === "points" && state.focused !== "points" && points !== null)
        if (Math.min(...rows) > 3)
          assert.ok(points >= 2 && points < Math.max(...rows), `points ${state.points} ${where}`);
      focused = state.focused;
      previousSamples = state.samples;
      if (state.error !== null) {
        assert.notEqual(state.error, "", where);
        await page.click("#ErrorOk");
        done.push("OK");
      }
    }
  } finally {
    await context.close();
  }
});
