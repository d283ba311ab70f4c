// The browser edition's figures: the page ready (module compiled, table drawn) over cold loads of
// the single file in Chromium, Firefox ESR and WebKitGTK (KELMORA_ENGINES picks some), its size
// raw and gzipped, and, in Chromium, Calculate and the plot's redraw with 17 rows and 16 points,
// observed in the page's user-timing measures; and when each engine first drew the page.
// Usage: node bench/web_bench.mjs   (after bash scripts/web.sh --build; LOADS=20 by default)
// With KELMORA_WEB_BASELINE=another/kelmora.html, that build runs side by side with this one in
// the same run: its loads alternate with this one's, and its Calculate, plot and check measures
// are taken in turn with this one's.
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { launch, openPage, singlePage } from "../pagetools/tests/browser.mjs";
import { engineNames, launchEngine } from "../pagetools/tests/engines.mjs";

const loads = Number(process.env.LOADS ?? 20);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(3)} ms`;

const html = readFileSync(singlePage);
const baseline = process.env.KELMORA_WEB_BASELINE;
for (const [name, bytes] of [
  ["kelmora.html", html],
  ...(baseline ? [["the baseline", readFileSync(baseline)]] : []),
])
  console.log(
    `${name}: ${(bytes.length / 1024).toFixed(1)} KiB, gzipped ${(gzipSync(bytes, { level: 9 }).length / 1024).toFixed(1)} KiB`,
  );
/** The builds measured, this one first. */
const builds = [
  { name: "kelmora.html", url: pathToFileURL(singlePage).href },
  ...(baseline ? [{ name: "the baseline", url: pathToFileURL(baseline).href }] : []),
];

// The page ready in every engine, each load in a fresh browsing context (a fresh browser in
// WebKit), beside the same measure for a page with nothing in it and for one that only asks the
// browser for its number format: what the engine takes before the page does anything; and for
// the page's own file with none of its scripts run, asking the same: what reading its bytes
// costs, apart from the work its scripts do. Loads of the pages alternate, so that a busier
// moment of the machine falls on all of them.
/** A module script that marks the page ready, after `ask`. @param {string} ask */
const readyScript = (ask) =>
  `<script type="module">${ask}performance.mark("kelmora:ready"); document.documentElement.dataset.ready = "true";</script>`;
/** @param {string} ask */
const emptyPage = (ask) =>
  `<!doctype html><html lang="en"><meta charset="utf-8"><title>empty</title>${readyScript(ask)}</html>`;
const askIntl = "new Intl.NumberFormat(navigator.language).formatToParts(1.5);";
const inert = html
  .toString("latin1")
  .replace(/<script(?: type="module")?>/g, '<script type="text/plain">')
  // Still laid out as the page is before its start (not at all), but a pixel high: the drivers
  // wait for a page they can see.
  .replace('class="starting"', 'class="starting" style="min-height: 1px"')
  .replace("</body>", `${readyScript(askIntl)}</body>`);
const floors = [
  ["an empty page", emptyPage("")],
  ["an empty page asking Intl for the decimal mark", emptyPage(askIntl)],
  ["the page's file asking the same, none of its scripts run", inert],
].map(([name, text]) => {
  const file = join(mkdtempSync(join(tmpdir(), "kelmora-bench-")), "floor.html");
  writeFileSync(file, text, "latin1");
  return { name, url: pathToFileURL(file).href };
});
/**
 * When the engine first drew the page's content (paint timing), or null where it does not say.
 * @returns {Promise<number | null>}
 */
function firstContentfulPaint() {
  return new Promise((resolve) => {
    if (!PerformanceObserver.supportedEntryTypes?.includes("paint")) return resolve(null);
    new PerformanceObserver((list) => {
      const entry = list.getEntriesByName("first-contentful-paint")[0];
      if (entry) resolve(entry.startTime);
    }).observe({ type: "paint", buffered: true });
    setTimeout(() => resolve(null), 2000);
  });
}

for (const engineName of engineNames) {
  const engine = await launchEngine(engineName);
  const pages = [...builds, ...floors];
  const times = pages.map(() => []);
  /** @type {number[]} */
  const painted = [];
  try {
    for (let i = 0; i < loads; ++i)
      for (const [at, { url }] of pages.entries()) {
        const page = await engine.open({ url });
        times[at].push(
          await page.evaluate(() => performance.getEntriesByName("kelmora:ready")[0].startTime),
        );
        if (at === 0) {
          const paint = await page.evaluate(firstContentfulPaint);
          if (paint !== null) painted.push(paint);
        }
        await page.close();
      }
  } finally {
    await engine.close(); // a failed load leaves no browser, driver or display behind
  }
  const readies = times.slice(0, builds.length);
  const [, floor, bytes] = times.slice(builds.length);
  for (const [at, { name }] of builds.entries())
    console.log(
      `${engineName}: ${name} ready, median of ${loads} cold loads: ${ms(median(readies[at]))} (min ${ms(Math.min(...readies[at]))}, max ${ms(Math.max(...readies[at]))})`,
    );
  console.log(
    painted.length
      ? `  its first contentful paint: ${ms(median(painted))} (median of ${painted.length})`
      : "  its first contentful paint: not reported by this engine",
  );
  for (const [at, { name }] of floors.entries())
    console.log(`  for comparison, ${name}: ${ms(median(times[builds.length + at]))}`);
  for (const [at, { name }] of builds.entries())
    console.log(
      `  ${name}: ready / the Intl page: ${(median(readies[at]) / median(floor)).toFixed(2)} (the page's bytes alone: ${(median(bytes) / median(floor)).toFixed(2)})`,
    );
}

const browser = await launch();
/** Calculate, the plot's redraw, the side views and the worst check in one build's page. */
async function measure(/** @type {{ name: string, url: string }} */ build) {
  const { page, context } = await openPage(browser, { url: build.url });
  await page.fill("#samples", "17");
  await page.fill("#points", "16");
  await page.fill("#angle", "170");
  await page.click("#calculate");
  /**
   * The page's measures over 200 clicks of Calculate, under the side views' rule (as spelled),
   * with the working in a form (Lagrange's by default: a build without the choice has only it).
   */
  async function clicked(/** @type {string} */ rule, form = "lagrange") {
    return page.evaluate(
      async ({ rule, form }) => {
        const formChoice = /** @type {HTMLSelectElement | null} */ (
          document.getElementById("WorkingForm")
        );
        if (formChoice) {
          formChoice.value = form;
          formChoice.dispatchEvent(new Event("change"));
        }
        const [name, count] = rule.split(":");
        const kind = /** @type {HTMLSelectElement} */ (document.getElementById("RuleKind"));
        kind.selectedIndex = ["exact", "round", "chop", "decimals", "decimals-chop"].indexOf(name);
        kind.dispatchEvent(new Event("change"));
        if (count !== undefined) {
          const input = /** @type {HTMLInputElement} */ (document.getElementById("RuleCount"));
          input.value = count;
          input.dispatchEvent(new Event("change"));
        }
        // The page keeps only the last measure of each name: an observer collects them all.
        /** @type {Record<string, number[]>} */
        const durations = {
          "kelmora:calculate": [],
          "kelmora:plot": [],
          "kelmora:working": [],
          "kelmora:convergence": [],
        };
        const observer = new PerformanceObserver((list) => {
          for (const entry of list.getEntries()) durations[entry.name]?.push(entry.duration);
        });
        observer.observe({ type: "measure" });
        const button = /** @type {HTMLButtonElement} */ (document.getElementById("calculate"));
        for (let i = 0; i < 200; ++i) button.click();
        await new Promise((resolve) => setTimeout(resolve, 100));
        observer.disconnect();
        return {
          calculate: durations["kelmora:calculate"],
          plot: durations["kelmora:plot"],
          working: durations["kelmora:working"],
          convergence: durations["kelmora:convergence"],
          steps: /** @type {HTMLInputElement} */ (document.getElementById("results-iterations"))
            .value,
        };
      },
      { rule, form },
    );
  }

  const measures = await clicked("exact");
  console.log(
    `${build.name}, with 17 rows, 16 points at 170 (${measures.steps} steps), median of ${measures.calculate.length} clicks:`,
  );
  console.log(`  Calculate: ${ms(median(measures.calculate))}`);
  console.log(
    `  plot redraw: ${ms(median(measures.plot))} (${await page.evaluate(() => document.querySelector("#PlotPane svg").clientWidth)} px wide)`,
  );
  console.log(
    `  working: ${ms(median(measures.working))}, convergence: ${ms(median(measures.convergence))}`,
  );
  const ruled = await clicked("round:4");
  console.log(
    `  under round:4: working ${ms(median(ruled.working))}, convergence ${ms(median(ruled.convergence))} (Calculate ${ms(median(ruled.calculate))})`,
  );
  // The working in Newton's and Neville's forms, with 16 points, exact and under two rules.
  if (await page.evaluate(() => Boolean(document.getElementById("WorkingForm"))))
    for (const form of ["newton", "neville"]) {
      const figures = [];
      for (const rule of ["exact", "round:4", "round:15", "decimals:6"])
        figures.push(`${rule} ${ms(median((await clicked(rule, form)).working))}`);
      const title = form === "newton" ? "Newton's divided differences" : "Neville's tableau";
      console.log(`  the working as ${title}, 16 points: ${figures.join(", ")}`);
    }

  // A check's worst case: an answer no slip gives, with every term, so that every single slip
  // and every pair is worked; exact and under four-digit rounding.
  for (const rule of ["exact", "round:4"]) {
    const checks = await page.evaluate(async (rule) => {
      const [name, count] = rule.split(":");
      const kind = /** @type {HTMLSelectElement} */ (document.getElementById("RuleKind"));
      kind.selectedIndex = ["exact", "round"].indexOf(name);
      kind.dispatchEvent(new Event("change"));
      if (count !== undefined) {
        const input = /** @type {HTMLInputElement} */ (document.getElementById("RuleCount"));
        input.value = count;
        input.dispatchEvent(new Event("change"));
      }
      /** @type {HTMLButtonElement} */ (document.getElementById("CheckTab")).click();
      /** @type {HTMLInputElement} */ (document.getElementById("CheckEstimate")).value = "9.9";
      /** @type {HTMLInputElement} */ (document.getElementById("CheckError")).value = "1.2345 %";
      for (const input of /** @type {NodeListOf<HTMLInputElement>} */ (
        document.querySelectorAll("#CheckTerms input")
      ))
        input.value = "0.1";
      /** @type {number[]} */
      const durations = [];
      const observer = new PerformanceObserver((list) => {
        for (const entry of list.getEntries())
          if (entry.name === "kelmora:check") durations.push(entry.duration);
      });
      observer.observe({ type: "measure" });
      const button = /** @type {HTMLButtonElement} */ (document.getElementById("CheckButton"));
      for (let i = 0; i < 20; ++i) button.click();
      await new Promise((resolve) => setTimeout(resolve, 100));
      observer.disconnect();
      return durations;
    }, rule);
    console.log(`  check, worst case (${rule}), median of ${checks.length}: ${ms(median(checks))}`);
  }
  await context.close();
}
// Each build's measures in turn, twice, so that a busier moment of the machine falls on both.
for (let round = 0; round < (builds.length > 1 ? 2 : 1); ++round)
  for (const build of builds) await measure(build);
await browser.close();
