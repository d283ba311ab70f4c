// Debian's Chromium, headless, driven by playwright-core (which never downloads a browser of
// its own), and the page as built.
import { chromium } from "playwright-core";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

export const buildDir =
  process.env.KELMORA_WEB_BUILD ?? join(dirname(fileURLToPath(import.meta.url)), "../../build-web");
export const singlePage = join(buildDir, "kelmora.html");
export const chromiumPath = process.env.KELMORA_CHROMIUM ?? "/usr/bin/chromium";
/**
 * Chromium's switches for every test and the benchmark. Each new context opens a browser window,
 * and Chromium preloads that window's address-bar popup, a page of its own that keeps one of the
 * machine's cores busy while the test's page loads.
 */
export const chromiumArgs = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-features=PreloadTopChromeWebUI,WebUIOmniboxPopup,WebUIOmniboxFullPopup,WebUIOmniboxAimPopup",
];

export async function launch() {
  if (!existsSync(singlePage)) throw new Error(`${singlePage} is missing: build build-web first`);
  return chromium.launch({ executablePath: chromiumPath, args: chromiumArgs });
}

/**
 * Opens the single-file page from disk, ready to use.
 * @param {import("playwright-core").Browser} browser
 * @param {{ mark?: string, width?: number, height?: number, url?: string, language?: string }}
 *   [options] language: what navigator.language says, whatever the engine would take
 */
export async function openPage(browser, options = {}) {
  const context = await browser.newContext({
    viewport: { width: options.width ?? 900, height: options.height ?? 700 },
    locale: "en-US",
  });
  const page = await context.newPage();
  if (options.language !== undefined)
    await page.addInitScript((language) => {
      Object.defineProperty(Navigator.prototype, "language", { get: () => language });
    }, options.language);
  /** @type {string[]} */
  const problems = [];
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning")
      problems.push(`console ${message.type()}: ${message.text()}`);
  });
  const url = new URL(options.url ?? pathToFileURL(singlePage).href);
  if (options.mark) url.searchParams.set("mark", options.mark);
  await page.goto(url.href);
  await page.waitForSelector("html[data-ready=true]");
  return { page, context, problems };
}
