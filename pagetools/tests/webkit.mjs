// WebKitGTK (the engine family of Safari) for the page's tests: Debian's MiniBrowser on an Xvfb
// display of its own, driven by Debian's WebKitWebDriver over W3C WebDriver, spoken here with
// fetch. The protocol has no console events and no scripts run before the page's own, so the
// page is opened from a copy with a small prelude in front that records console errors and
// warnings, uncaught errors and rejections, and sets navigator.language when a test asks.
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { singlePage } from "./browser.mjs";

const miniBrowser =
  process.env.KELMORA_MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

/** W3C WebDriver's code points for the keys the tests press. */
const keyCodes = {
  Backspace: "\uE003",
  Tab: "\uE004",
  Enter: "\uE007",
  Shift: "\uE008",
  Control: "\uE009",
  Alt: "\uE00A",
  Escape: "\uE00C",
  PageUp: "\uE00E",
  PageDown: "\uE00F",
  End: "\uE010",
  Home: "\uE011",
  ArrowLeft: "\uE012",
  ArrowUp: "\uE013",
  ArrowRight: "\uE014",
  ArrowDown: "\uE015",
  Insert: "\uE016",
  Delete: "\uE017",
  F2: "\uE032",
};

/** @param {string} key a key's name as the tests write it, or one character */
function keyCode(key) {
  const code = keyCodes[/** @type {keyof keyCodes} */ (key)];
  if (code) return code;
  if ([...key].length === 1) return key;
  throw new Error(`no key ${key}`);
}

/** Records what the console and uncaught errors report on window.__kelmoraProblems. */
const recorder = `
  const problems = (window.__kelmoraProblems = []);
  for (const level of ["error", "warn"]) {
    const original = console[level];
    console[level] = (...args) => {
      problems.push("console " + level + ": " + args.map(String).join(" "));
      original.apply(console, args);
    };
  }
  addEventListener("error", (event) => problems.push("page error: " + event.message));
  addEventListener("unhandledrejection", (event) =>
    problems.push("page error: " + String(event.reason)));`;

/** The recorder and the language a test asks for, before the page's own scripts run. */
function prelude(/** @type {string | undefined} */ language) {
  const setLanguage =
    language === undefined
      ? ""
      : `Object.defineProperty(Navigator.prototype, "language", { get: () => ${JSON.stringify(language)} });`;
  return `<script>(() => {${recorder}\n${setLanguage}})();</script>`;
}

const freePort = () =>
  new Promise((resolve, reject) => {
    const server = createServer();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      server.close(() => resolve(typeof address === "object" && address ? address.port : 0));
    });
  });

/**
 * Starts Xvfb on the first free display; resolves with the display and the process. Without
 * -noreset the server resets each time its last client leaves, as a page's MiniBrowser does on
 * closing, and the next MiniBrowser to connect in that moment cannot open the display: its
 * session never starts (seen twice in some 100 sessions).
 */
function startXvfb() {
  const xvfb = spawn(
    "Xvfb",
    ["-noreset", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
    {
      stdio: ["ignore", "ignore", "ignore", "pipe"],
    },
  );
  return new Promise((resolve, reject) => {
    let text = "";
    xvfb.on("error", reject);
    xvfb.on("exit", (code) => reject(new Error(`Xvfb stopped (${code})`)));
    /** @type {import("node:stream").Readable} */ (xvfb.stdio[3]).on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) resolve({ display: `:${text.trim()}`, xvfb });
    });
  });
}

/** @param {string} base @returns {Promise<void>} */
async function waitForDriver(base) {
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(`${base}/status`)).ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error("WebKitWebDriver did not start");
}

/** @returns {Promise<import("./engines.mjs").Engine>} */
export async function launchWebKit() {
  const { display, xvfb } =
    /** @type {{ display: string, xvfb: import("node:child_process").ChildProcess }} */ (
      await startXvfb()
    );
  const port = await freePort();
  const env = { ...process.env, DISPLAY: display, LANG: "en_US.UTF-8", LANGUAGE: "en_US" };
  const driver = spawn("WebKitWebDriver", [`--port=${port}`], { stdio: "ignore", env });
  const base = `http://127.0.0.1:${port}`;
  try {
    await waitForDriver(base);
  } catch (error) {
    driver.kill();
    xvfb.kill();
    throw error;
  }
  const pages = mkdtempSync(join(tmpdir(), "kelmora-webkit-"));
  const html = readFileSync(singlePage, "utf8");
  let copies = 0;

  /**
   * @param {string} method @param {string} path @param {unknown} [body]
   * @param {AbortSignal} [signal]
   */
  async function call(method, path, body, signal) {
    const response = await fetch(`${base}${path}`, {
      method,
      headers: { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal,
    });
    const { value } = /** @type {{ value: any }} */ (await response.json());
    if (value && typeof value === "object" && "error" in value)
      throw new Error(`WebDriver ${path}: ${value.error}: ${value.message}`);
    return value;
  }

  return {
    name: "webkit",
    async close() {
      driver.kill();
      xvfb.kill();
    },
    async open(options = {}) {
      // The driver waits without end for a browser that could not start: a minute is plenty.
      const { sessionId } = await call(
        "POST",
        "/session",
        {
          capabilities: {
            alwaysMatch: {
              "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] },
            },
          },
        },
        AbortSignal.timeout(60_000),
      ).catch((error) => {
        throw error?.name === "TimeoutError"
          ? new Error("MiniBrowser did not start within a minute")
          : error;
      });
      const session = `/session/${sessionId}`;
      /** @param {string} method @param {string} path @param {unknown} [body] */
      const sessionCall = (method, path, body) => call(method, `${session}${path}`, body);
      /** @param {string} script @param {unknown[]} args */
      const execute = (script, args = []) =>
        sessionCall("POST", "/execute/async", {
          script: `const done = arguments[arguments.length - 1];
            Promise.resolve((${script}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
              .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
          args,
        }).then((/** @type {{ value?: any, error?: string }} */ result) => {
          if (result.error !== undefined) throw new Error(result.error);
          return result.value;
        });
      /** @param {unknown[]} actions */
      const perform = (actions) => sessionCall("POST", "/actions", { actions });
      /** @param {string[]} keys the keys pressed together, modifiers first */
      const chordActions = (keys) => [
        ...keys.map((key) => ({ type: "keyDown", value: keyCode(key) })),
        ...[...keys].reverse().map((key) => ({ type: "keyUp", value: keyCode(key) })),
      ];
      /** @param {string} text */
      const typeActions = (text) =>
        [...text].flatMap((character) => [
          { type: "keyDown", value: character },
          { type: "keyUp", value: character },
        ]);
      let pointerAt = { x: 0, y: 0 };
      let pressed = 0;
      const pointer = (/** @type {unknown[]} */ actions) =>
        perform([{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }]);

      try {
        const width = options.width ?? 900;
        const height = options.height ?? 700;
        await sessionCall("POST", "/window/rect", { width, height });
        const [innerWidth, innerHeight] = await execute("() => [innerWidth, innerHeight]");
        await sessionCall("POST", "/window/rect", {
          width: 2 * width - innerWidth,
          height: 2 * height - innerHeight,
        });
        // MiniBrowser's window is never narrower than its toolbar: a narrower viewport is a
        // frame of that size at the window's top left, which the steps then address.
        const narrow = (await execute("() => innerWidth")) > width;

        let url;
        if (options.url) {
          url = new URL(options.url);
        } else {
          const copy = join(pages, `kelmora-${++copies}.html`);
          writeFileSync(copy, html.replace("<head>", `<head>${prelude(options.language)}`));
          url = new URL(pathToFileURL(copy).href);
        }
        if (options.mark) url.searchParams.set("mark", options.mark);
        if (options.url) {
          // A served page gets no prelude: what it reports is recorded from its load on.
          await sessionCall("POST", "/url", { url: url.href });
          await execute(`() => { ${recorder} }`);
        } else if (narrow) {
          const frame = join(pages, `frame-${++copies}.html`);
          writeFileSync(
            frame,
            `<!doctype html><body style="margin:0"><iframe src="${url.href}" style="display:block;border:0;width:${width}px;height:${height}px"></iframe>`,
          );
          await sessionCall("POST", "/url", { url: pathToFileURL(frame).href });
          await sessionCall("POST", "/frame", { id: 0 });
        } else {
          await sessionCall("POST", "/url", { url: url.href });
        }
        await execute(`() => new Promise((resolve) => {
          const ready = () => document.documentElement.dataset.ready ? resolve(true) : setTimeout(ready, 10);
          ready();
        })`);
      } catch (error) {
        await call("DELETE", session).catch(() => {});
        throw error;
      }

      /** @type {import("./engines.mjs").EnginePage} */
      const page = {
        async click(selector, { button = "left", shift = false } = {}) {
          const box = await page.box(selector);
          const x = Math.round(box.x + box.width / 2);
          const y = Math.round(box.y + box.height / 2);
          const buttonNumber = button === "right" ? 2 : 0;
          const keys = shift
            ? [
                {
                  type: "key",
                  id: "keyboard",
                  actions: [
                    { type: "keyDown", value: keyCodes.Shift },
                    { type: "pause" },
                    { type: "pause" },
                    { type: "keyUp", value: keyCodes.Shift },
                  ],
                },
              ]
            : [];
          await perform([
            ...keys,
            {
              type: "pointer",
              id: "mouse",
              parameters: { pointerType: "mouse" },
              actions: [
                { type: "pointerMove", x, y, origin: "viewport" },
                { type: "pointerDown", button: buttonNumber },
                { type: "pointerUp", button: buttonNumber },
                { type: "pause" },
              ],
            },
          ]);
          pointerAt = { x, y };
        },
        async tap(selector) {
          const box = await page.box(selector);
          const x = Math.round(box.x + box.width / 2);
          const y = Math.round(box.y + box.height / 2);
          await perform([
            {
              type: "pointer",
              id: "finger",
              parameters: { pointerType: "touch" },
              actions: [
                { type: "pointerMove", x, y, origin: "viewport" },
                { type: "pointerDown", button: 0 },
                { type: "pointerUp", button: 0 },
              ],
            },
          ]);
        },
        press: (chord) =>
          perform([{ type: "key", id: "keyboard", actions: chordActions(chord.split("+")) }]),
        type: (text) => perform([{ type: "key", id: "keyboard", actions: typeActions(text) }]),
        async fill(selector, text) {
          await page.focus(selector);
          await execute("(selector) => document.querySelector(selector).select()", [selector]);
          await (text === "" ? page.press("Backspace") : page.type(text));
        },
        focus: (selector) =>
          execute("(selector) => document.querySelector(selector).focus()", [selector]),
        evaluate: (fn, arg) => execute(String(fn), arg === undefined ? [] : [arg]),
        textContent: (selector) =>
          execute("(selector) => document.querySelector(selector)?.textContent ?? null", [
            selector,
          ]),
        isVisible: (selector) =>
          execute(
            `(selector) => {
              const element = document.querySelector(selector);
              if (!element) return false;
              const box = element.getBoundingClientRect();
              return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== "hidden";
            }`,
            [selector],
          ),
        box: (selector) =>
          execute(
            `(selector) => {
              const element = document.querySelector(selector);
              if (!element) throw new Error("no " + selector);
              element.scrollIntoView({ block: "nearest", inline: "nearest" });
              const { x, y, width, height } = element.getBoundingClientRect();
              return { x, y, width, height };
            }`,
            [selector],
          ),
        // The chooser is the desktop's own dialog, which WebDriver cannot answer: the file is
        // set on the input as WebDriver sets files.
        async chooseFile(_button, input, path) {
          const found = await sessionCall("POST", "/element", {
            using: "css selector",
            value: input,
          });
          const id = found["element-6066-11e4-a52e-4f735466cecf"];
          await sessionCall("POST", `/element/${id}/value`, { text: path });
        },
        async clickMenuItem(name) {
          const found = await execute(
            `(name) => {
              for (const item of document.querySelectorAll('[role="menuitem"]'))
                item.toggleAttribute("data-test-target", item.textContent.trim() === name);
              return document.querySelector("[data-test-target]") !== null;
            }`,
            [name],
          );
          if (!found) throw new Error(`no menu item ${name}`);
          await page.click("[data-test-target]");
        },
        mouse: {
          async move(x, y, steps = 1) {
            const from = pointerAt;
            const moves = [];
            for (let i = 1; i <= steps; ++i)
              moves.push({
                type: "pointerMove",
                x: Math.round(from.x + ((x - from.x) * i) / steps),
                y: Math.round(from.y + ((y - from.y) * i) / steps),
                origin: "viewport",
              });
            await pointer(moves);
            pointerAt = { x, y };
          },
          async down() {
            pressed = 1;
            await pointer([
              { type: "pointerMove", ...pointerAt, origin: "viewport" },
              { type: "pointerDown", button: 0 },
            ]);
          },
          async up() {
            pressed = 0;
            await pointer([
              { type: "pointerMove", ...pointerAt, origin: "viewport" },
              { type: "pointerUp", button: 0 },
            ]);
          },
        },
        screenshot: async () =>
          Buffer.from(/** @type {string} */ (await sessionCall("GET", "/screenshot")), "base64"),
        problems: () => execute("() => window.__kelmoraProblems ?? []"),
        async close() {
          if (pressed) await sessionCall("DELETE", "/actions").catch(() => {});
          await call("DELETE", session);
        },
      };
      return page;
    },
  };
}
