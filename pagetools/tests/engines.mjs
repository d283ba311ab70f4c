// The browser engines the page is tested in, each behind the same small set of steps: Debian's
// Chromium (playwright-core over CDP), Firefox ESR (puppeteer-core over WebDriver BiDi) and
// WebKitGTK (MiniBrowser over W3C WebDriver, tests/webkit.mjs). No driver ever downloads a
// browser. KELMORA_ENGINES (e.g. "webkit" or "chromium,firefox") runs a part of them.
import { after, before, describe } from "node:test";
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";
import { existsSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { chromiumArgs, chromiumPath, singlePage } from "./browser.mjs";
import { launchWebKit } from "./webkit.mjs";

/**
 * @typedef {{ x: number, y: number, width: number, height: number }} Box
 * @typedef {object} EnginePage the steps a test takes, the same in every engine
 * @property {(selector: string, options?: { button?: "left" | "right", shift?: boolean }) => Promise<void>} click
 * @property {(chord: string) => Promise<void>} press a key, with "Shift+", "Control+" before it
 * @property {(text: string) => Promise<void>} type
 * @property {(selector: string, text: string) => Promise<void>} fill a field's text replaced by typing
 * @property {(selector: string) => Promise<void>} tap a touch at the element's center
 * @property {(selector: string) => Promise<void>} focus
 * @property {<T, A>(fn: (arg: A) => T, arg?: A) => Promise<Awaited<T>>} evaluate
 * @property {(selector: string) => Promise<string | null>} textContent
 * @property {(selector: string) => Promise<boolean>} isVisible
 * @property {(selector: string) => Promise<Box>} box scrolled into view first
 * @property {(name: string) => Promise<void>} clickMenuItem
 * @property {{ move: (x: number, y: number, steps?: number) => Promise<void>, down: () => Promise<void>, up: () => Promise<void> }} mouse
 * @property {(button: string, input: string, path: string) => Promise<void>} chooseFile a file
 *   given to a file input as its chooser gives it: the button that opens the chooser clicked
 *   where the engine's driver can answer the chooser, else the file set as WebDriver sets it
 * @property {() => Promise<Buffer>} screenshot the viewport as a PNG image
 * @property {() => Promise<string[]>} problems console errors and warnings, uncaught errors
 * @property {() => Promise<void>} close
 *
 * @typedef {object} OpenOptions
 * @property {string} [mark] the page's ?mark=
 * @property {number} [width] the viewport's, 900 by default
 * @property {number} [height] 700 by default
 * @property {string} [language] what navigator.language says, whatever the engine would take
 * @property {string} [url] another page than the single file from disk
 * @property {boolean} [touch] a phone's screen: touch events, twice the pixels
 * @typedef {{ name: string, open: (options?: OpenOptions) => Promise<EnginePage>, close: () => Promise<void> }} Engine
 */

export const engineNames = (process.env.KELMORA_ENGINES ?? "chromium,firefox,webkit")
  .split(",")
  .map((name) => name.trim())
  .filter(Boolean);

/** The single page's address with its options. @param {OpenOptions} options */
export function pageUrl(options) {
  if (options.url) {
    const url = new URL(options.url);
    if (options.mark) url.searchParams.set("mark", options.mark);
    return url.href;
  }
  if (!existsSync(singlePage)) throw new Error(`${singlePage} is missing: build build-web first`);
  const url = new URL(pathToFileURL(singlePage).href);
  if (options.mark) url.searchParams.set("mark", options.mark);
  return url.href;
}

/** navigator.language as a test asks, whatever the engine itself would take. */
const setLanguage = (/** @type {string} */ language) =>
  Object.defineProperty(Navigator.prototype, "language", { get: () => language });

/** @param {string} chord */
const splitChord = (chord) => {
  const parts = chord.split("+");
  return { modifiers: parts.slice(0, -1), key: parts[parts.length - 1] };
};

/** @returns {Promise<Engine>} */
async function launchChromium() {
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    args: chromiumArgs,
  });
  return {
    name: "chromium",
    close: () => browser.close(),
    async open(options = {}) {
      const context = await browser.newContext({
        viewport: { width: options.width ?? 900, height: options.height ?? 700 },
        locale: "en-US",
        ...(options.touch ? { hasTouch: true, isMobile: true, deviceScaleFactor: 2 } : {}),
      });
      const page = await context.newPage();
      /** @type {string[]} */
      const problems = [];
      page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
      page.on("console", (message) => {
        if (message.type() === "error" || message.type() === "warning")
          problems.push(`console ${message.type()}: ${message.text()}`);
      });
      if (options.language !== undefined) await page.addInitScript(setLanguage, options.language);
      await page.goto(pageUrl(options));
      await page.waitForSelector("html[data-ready]");
      return {
        click: (selector, { button = "left", shift = false } = {}) =>
          page.click(selector, { button, modifiers: shift ? ["Shift"] : [] }),
        press: (chord) => page.keyboard.press(chord),
        type: (text) => page.keyboard.type(text),
        tap: (selector) => page.tap(selector),
        fill: (selector, text) => page.fill(selector, text),
        focus: (selector) => page.focus(selector),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        textContent: (selector) => page.textContent(selector),
        isVisible: (selector) => page.isVisible(selector),
        async box(selector) {
          const element = page.locator(selector);
          await element.scrollIntoViewIfNeeded();
          const box = await element.boundingBox();
          if (!box) throw new Error(`${selector} is not shown`);
          return box;
        },
        clickMenuItem: (name) => page.getByRole("menuitem", { name }).click(),
        async chooseFile(button, _input, path) {
          const [chooser] = await Promise.all([
            page.waitForEvent("filechooser"),
            page.click(button),
          ]);
          await chooser.setFiles(path);
        },
        mouse: {
          move: (x, y, steps = 1) => page.mouse.move(x, y, { steps }),
          down: () => page.mouse.down(),
          up: () => page.mouse.up(),
        },
        screenshot: () => page.screenshot(),
        problems: async () => problems,
        close: () => context.close(),
      };
    },
  };
}

/** @returns {Promise<Engine>} */
async function launchFirefox() {
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.KELMORA_FIREFOX ?? "/usr/bin/firefox-esr",
    headless: true,
    protocol: "webDriverBiDi",
  });
  return {
    name: "firefox",
    close: () => browser.close(),
    async open(options = {}) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({
        width: options.width ?? 900,
        height: options.height ?? 700,
        ...(options.touch ? { hasTouch: true, isMobile: true, deviceScaleFactor: 2 } : {}),
      });
      /** @type {string[]} */
      const problems = [];
      page.on("pageerror", (error) => problems.push(`page error: ${String(error)}`));
      page.on("console", (message) => {
        if (message.type() === "error" || message.type() === "warn")
          problems.push(`console ${message.type()}: ${message.text()}`);
      });
      if (options.language !== undefined)
        await page.evaluateOnNewDocument(setLanguage, options.language);
      await page.goto(pageUrl(options));
      await page.waitForSelector("html[data-ready]");
      /** @param {string[]} modifiers @param {() => Promise<unknown>} step */
      const holding = async (modifiers, step) => {
        for (const modifier of modifiers) await page.keyboard.down(/** @type {any} */ (modifier));
        await step();
        for (const modifier of [...modifiers].reverse())
          await page.keyboard.up(/** @type {any} */ (modifier));
      };
      return {
        click: (selector, { button = "left", shift = false } = {}) =>
          holding(shift ? ["Shift"] : [], () => page.click(selector, { button })),
        press(chord) {
          const { modifiers, key } = splitChord(chord);
          return holding(modifiers, () => page.keyboard.press(/** @type {any} */ (key)));
        },
        type: (text) => page.keyboard.type(text),
        async tap(selector) {
          const element = await page.$(selector);
          if (!element) throw new Error(`no ${selector}`);
          await element.tap();
        },
        async fill(selector, text) {
          await page.focus(selector);
          await page.$eval(selector, (element) =>
            /** @type {HTMLInputElement} */ (element).select(),
          );
          if (text === "") await page.keyboard.press("Backspace");
          else await page.keyboard.type(text);
        },
        focus: (selector) => page.focus(selector),
        evaluate: (fn, arg) => page.evaluate(/** @type {any} */ (fn), arg),
        textContent: (selector) =>
          page.$eval(selector, (element) => element.textContent).catch(() => null),
        isVisible: (selector) =>
          page
            .$eval(selector, (element) => {
              const box = element.getBoundingClientRect();
              return (
                box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== "hidden"
              );
            })
            .catch(() => false),
        async box(selector) {
          const element = await page.$(selector);
          if (!element) throw new Error(`no ${selector}`);
          await element.scrollIntoView();
          const box = await element.boundingBox();
          if (!box) throw new Error(`${selector} is not shown`);
          return box;
        },
        async clickMenuItem(name) {
          for (const item of await page.$$('[role="menuitem"]'))
            if ((await item.evaluate((element) => element.textContent?.trim())) === name)
              return item.click();
          throw new Error(`no menu item ${name}`);
        },
        async chooseFile(button, _input, path) {
          const [chooser] = await Promise.all([page.waitForFileChooser(), page.click(button)]);
          await chooser.accept([path]);
        },
        mouse: {
          move: (x, y, steps = 1) => page.mouse.move(x, y, { steps }),
          down: () => page.mouse.down(),
          up: () => page.mouse.up(),
        },
        screenshot: async () => Buffer.from(await page.screenshot()),
        problems: async () => problems,
        close: () => context.close(),
      };
    },
  };
}

/** @param {string} name @returns {Promise<Engine>} */
export function launchEngine(name) {
  if (name === "chromium") return launchChromium();
  if (name === "firefox") return launchFirefox();
  if (name === "webkit") return launchWebKit();
  throw new Error(`no engine ${name}`);
}

/**
 * One describe block per engine, the engine launched once for it. `define` gets `withPage`,
 * which opens a page with the options given, runs a test's body on it and closes it.
 * @param {(steps: { withPage: (body: (page: EnginePage) => Promise<void>, options?: OpenOptions) => Promise<void> }) => void} define
 */
export function describeEngines(define) {
  for (const engineName of engineNames)
    describe(engineName, () => {
      /** @type {Engine} */
      let engine;
      before(async () => {
        engine = await launchEngine(engineName);
      });
      after(async () => {
        await engine?.close();
      });
      define({
        async withPage(body, options = {}) {
          const page = await engine.open(options);
          try {
            await body(page);
          } finally {
            await page.close();
          }
        },
      });
    });
}

/**
 * Pastes this text at the focus by Ctrl+V, with the text put on the engine's own clipboard by a
 * Ctrl+C that a listener answers.
 * @param {EnginePage} page @param {string} text
 */
export async function pasteByKeys(page, text) {
  await page.evaluate((text) => {
    addEventListener(
      "copy",
      (event) => {
        event.preventDefault();
        event.clipboardData?.setData("text/plain", text);
      },
      { once: true },
    );
  }, text);
  await page.press("Control+C");
  await page.press("Control+V");
}

/** What Ctrl+C copies from the focus. @param {EnginePage} page @returns {Promise<string>} */
export async function copyByKeys(page) {
  await page.evaluate(() => {
    addEventListener(
      "copy",
      (event) => {
        // @ts-ignore: a note for the caller
        window.copied = event.clipboardData?.getData("text/plain");
      },
      { once: true },
    );
  });
  await page.press("Control+C");
  // @ts-ignore: the note above
  return page.evaluate(() => window.copied);
}
