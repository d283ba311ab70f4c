// The teacher's desk in Chromium: a class of 1,000 answers checked in the page's Class view,
// from the file chosen to the last verdict (the page's user-timing measure "kelmora:class"), and
// the page's responsiveness meanwhile: the longest stretch the page's thread was busy without a
// frame (long tasks), and how late a timer set to fire every 50 ms fired at worst.
// Two classes: answers of the shape a class hands in (half right, a quarter made by a common
// slip, a quarter off by a blunder), and the worst: every answer off by 0.0137, which no slip
// gives, so that every single slip and every pair is tried.
// Usage: taskset -c 0,1 node bench/desk_bench.mjs   (after bash scripts/web.sh --build; RUNS=3)
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, openPage } from "../pagetools/tests/browser.mjs";

const runs = Number(process.env.RUNS ?? 3);
const calc = process.env.KELMORA_CALC ?? "build/cli/kelmora-calc";
const work = mkdtempSync(join(tmpdir(), "kelmora-desk-bench-"));
const key = execFileSync(
  calc,
  ["--mark", ".", "--sheet", "--key", "--seed", "11", "--count", "1000", "--format", "tsv"],
  { encoding: "utf8" },
).split("\n");

/** The key with each answer's estimate changed by `change(estimate, n)`. */
const classOf = (/** @type {(estimate: number, n: number) => string} */ change) =>
  key
    .map((line, n) => {
      if (n === 0 || !line) return line;
      const cells = line.split("\t");
      cells[5] = change(Number(cells[5]), n);
      return cells.join("\t");
    })
    .join("\n");
const classes = {
  "as handed in": classOf((estimate, n) =>
    n % 4 < 2
      ? estimate.toFixed(4)
      : n % 4 === 2
        ? Math.sin((Number(key[n].split("\t")[1]) * Math.PI) / 180).toFixed(4) // the sine itself
        : (estimate + 0.0003 * (n % 7)).toFixed(4),
  ),
  "every answer off": classOf((estimate) => (estimate + 0.0137).toFixed(4)),
};

const browser = await launch();
for (const [name, text] of Object.entries(classes)) {
  const file = join(work, `${name.replaceAll(" ", "-")}.tsv`);
  writeFileSync(file, text);
  const times = [];
  const blocks = [];
  const lates = [];
  for (let run = 0; run < runs; ++run) {
    const { page, context } = await openPage(browser);
    await page.click("#ClassTab");
    await page.evaluate(() => {
      const w = /** @type {any} */ (window);
      w.longest = 0;
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) w.longest = Math.max(w.longest, entry.duration);
      }).observe({ type: "longtask" });
      w.late = 0;
      let due = performance.now() + 50;
      const tick = () => {
        w.late = Math.max(w.late, performance.now() - due);
        due = performance.now() + 50;
        w.ticking = setTimeout(tick, 50);
      };
      w.ticking = setTimeout(tick, 50);
    });
    const [chooser] = await Promise.all([
      page.waitForEvent("filechooser"),
      page.click("#ClassOpen"),
    ]);
    await chooser.setFiles(file);
    await page.waitForSelector("#ClassDownloads button:not([disabled])", { timeout: 120_000 });
    const figures = await page.evaluate(() => {
      const w = /** @type {any} */ (window);
      clearTimeout(w.ticking);
      const [measure] = performance.getEntriesByName("kelmora:class");
      return { time: measure.duration, longest: w.longest, late: w.late };
    });
    times.push(figures.time);
    blocks.push(figures.longest);
    lates.push(figures.late);
    await context.close();
  }
  const fixed = (/** @type {number[]} */ values) => values.map((v) => v.toFixed(0)).join(", ");
  console.log(
    `${name}: 1000 answers in ${fixed(times)} ms; longest task ${fixed(blocks)} ms; ` +
      `a 50 ms timer late by at most ${fixed(lates)} ms`,
  );
}
await browser.close();
