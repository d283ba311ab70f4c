// Assembles the page from page/ and the core module: site/ for hosting (the module beside its
// .wasm, compiled while it streams in) and kelmora.html, one file with everything inside that
// works opened from disk.
// Usage: node assemble.mjs PAGE_DIR CORE_JS OUT_DIR LAYOUT_JS
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { basename, dirname, join } from "node:path";
import { deflateRawSync } from "node:zlib";
import { splitCore } from "./split.mjs";

const [pageDir, coreModule, outDir, layoutProgram] = process.argv.slice(2);
// Debian's terser and acorn (which emcc uses too), found through NODE_PATH, as emcc finds them.
const require = createRequire(import.meta.url);
const terser = require("terser");
const acorn = require("acorn");
const site = join(outDir, "site");
mkdirSync(site, { recursive: true });

// The window's stated layout, from the session's own table (pagetools/LayoutJson.cpp): the page's
// placement as style rules, and the window's size for its script, written here once.
/** @type {{ window: { width: number, height: number }, controls: { name: string, role: string, kind: string, left: number, top: number, width: number, height: number }[], texts: Record<string, string> }} */
const layout = JSON.parse(
  execFileSync(process.execPath, ["--no-experimental-fetch", layoutProgram], {
    encoding: "utf8",
  }),
);
const px = (/** @type {number} */ n) => `${n}px`;
const layoutCss = [
  "/* Written from the window's stated layout (session/WindowLayout.cpp) when the page is built. */",
  `:root {\n  --window-width: ${px(layout.window.width)};\n  --window-height: ${px(layout.window.height)};\n}`,
  ...layout.controls.map(({ role, kind, left, top, width, height }) => {
    // The page names each control by its role (results.error: #results-error); a label sizes
    // itself to its caption; a spin box is its field and arrows in one box.
    const size = kind === "label" ? "" : `\n  width: ${px(width)};\n  height: ${px(height)};`;
    const id = `${role.replaceAll(".", "-")}${kind === "spin" ? "-box" : ""}`;
    return `#${id} {\n  left: ${px(left)};\n  top: ${px(top)};${size}\n}`;
  }),
].join("\n");
const layoutModule = `// Written from the window's stated layout when the page is built.
export const windowWidth = ${layout.window.width};
export const windowHeight = ${layout.window.height};
`;

// The page's modules in the order they depend on one another; main.js last.
const modules = [
  "layout.js",
  "inflate.js",
  "coreparts.js",
  "corebinary.js",
  "corebinding.js",
  "displaytext.js",
  "clipboard.js",
  "spin.js",
  "grid.js",
  "dialog.js",
  "plot.js",
  "resultsmenu.js",
  "fittedfield.js",
  "tables.js",
  "working.js",
  "convergence.js",
  "sideviews.js",
  "rulechooser.js",
  "check.js",
  "desk.js",
  "main.js",
];
for (const file of modules.filter((file) => file !== "layout.js"))
  copyFileSync(join(pageDir, file), join(site, file));
const style = `${readFileSync(join(pageDir, "kelmora.css"), "utf8")}\n${layoutCss}\n`;
writeFileSync(join(site, "kelmora.css"), style);
writeFileSync(join(site, "layout.js"), layoutModule);
// For the page's tests, which name the controls as the shared scenarios do.
writeFileSync(join(outDir, "layout.json"), `${JSON.stringify(layout, null, 1)}\n`);
copyFileSync(coreModule, join(site, "kelmora-core.js"));
const wasm = join(dirname(coreModule), basename(coreModule, ".js") + ".wasm");
// The module in its two parts: what the page's start runs, and the rest (pagetools/split.mjs).
const work = join(outDir, "split");
mkdirSync(work, { recursive: true });
const parts = await splitCore(coreModule, wasm, join(pageDir, "corebinding.js"), work);
writeFileSync(join(site, "kelmora-core.wasm"), parts.first);
writeFileSync(join(site, "kelmora-core.more.wasm"), parts.second);

// One classic script: the core (its default export made a plain binding), then the page's
// modules without their imports and export keywords, inside one strict function. The engines
// run a classic script as soon as the parser reaches it; a module script waits for a task of
// its own after the parse, and Chromium may draw a frame first. The glue asks for its own
// address, which in one file is the page's.
const read = (file) => readFileSync(file, "utf8");
const core = read(coreModule)
  .replace(/export default KelmoraCore;\s*$/, "")
  .replaceAll("import.meta.url", "document.baseURI");
// The module's bytes inside the page, handed to it directly: no request, not even for a data:
// address, which the browser would load like any other. They stand as base64 in a data block of
// their own, which the browser reads as plain text, not in the script it must parse as code. A
// small classic script right after the block decodes them (one native call) and hands them to the
// compiler, which works on the engine's own threads while the rest of the page is read and the
// number format looked up. Deflated, the page would be half as large, but the browser unpacks on
// the main thread, through streams: measured side by side, that cost more at start than reading
// the longer text (Chromium under 1 ms, Firefox ~4 ms, WebKitGTK ~7 ms).
// The second part, which the page makes only once it is idle, stands deflated: the browser inflates
// it then, off the start's path (page/inflate.js does at once should a call need it sooner).
const bytesBlock = `<script type="text/plain" id="kelmora-core-bytes">${parts.first.toString("base64")}</script>
<script type="text/plain" id="kelmora-core-more">${deflateRawSync(parts.second, { level: 9 }).toString("base64")}</script>
<script>
  window.kelmoraCoreCompiling = (async () => {
    const base64 = String(document.getElementById("kelmora-core-bytes")?.textContent);
    let bytes;
    if (Uint8Array.fromBase64) bytes = Uint8Array.fromBase64(base64);
    else {
      // Browsers before 2025: a plain loop, no call a byte.
      const text = atob(base64);
      bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    }
    return WebAssembly.compile(bytes);
  })();
  // Damaged bytes are the page's to report (its error box), never a stray rejection.
  window.kelmoraCoreCompiling.catch(() => {});
</script>`;
const embeddedBinary = `async function coreOptions() {
  const compiled = window.kelmoraCoreCompiling;
  const packed = () => {
    const base64 = String(document.getElementById("kelmora-core-more")?.textContent);
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  };
  let more = null;
  const options = {
    instantiateWasm(imports, receive) {
      // The page says how its second part was made: ahead, while idle, or at a call that came
      // sooner (the page's tests hold the start to "ahead").
      const second = withSecondPart(
        imports,
        () => (more ??= new WebAssembly.Module(inflateRaw(packed()))),
        (how) => (document.documentElement.dataset.secondPart = how),
      );
      // Made at once, in the task that finds the module compiled: no further wait for a task. A
      // module that cannot be compiled or made rejects "instantiated", which the page awaits.
      options.instantiated = compiled.then((module) => {
        const instance = new WebAssembly.Instance(module, imports);
        second.firstMade(instance);
        receive(instance);
        // The second part once the page is idle: inflated by the browser's stream, compiled on
        // the engine's threads, then made, so that no first call waits for it.
        setTimeout(async () => {
          try {
            const stream = new Blob([packed()]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
            const module = await WebAssembly.compile(await new Response(stream).arrayBuffer());
            more ??= module;
            second.make();
          } catch {} // made at its first call instead
        }, 0);
      });
      return {};
    },
  };
  return options;
}
`;
const page = modules
  .map((file) =>
    (file === "corebinary.js"
      ? embeddedBinary
      : file === "layout.js"
        ? layoutModule
        : read(join(pageDir, file))
    )
      .replace(/^import .* from "\.\/.*";\n/gm, "")
      .replace(/^export /gm, ""),
  )
  .join("\n");
// Minified (Debian's terser): a third less for the engine to read and compile at start, with
// fewer and smaller functions to compile at their first call (~0.6 ms in Chromium); the hosted
// folder keeps the files as written. Every character outside ASCII is written as an escape: one
// such character anywhere makes the engines hold the whole page, and then the script, as
// two-byte text, which costs Chromium some 40 ms of parsing at start.
const minified = await terser.minify(`(() => {\n"use strict";\n${core}\n${page}\n})();\n`, {
  ecma: 2020,
  module: false,
  format: { ascii_only: true, inline_script: true },
});
const classicScript = String(minified.code);
if (/[^\0-\x7f]/.test(classicScript)) throw new Error("the script holds a character outside ASCII");
if (/<\/script/i.test(classicScript)) throw new Error("a script holds </script");
// Throws where the script still holds what only a module may (import.meta, import, export).
acorn.parse(classicScript, { ecmaVersion: "latest", sourceType: "script" });
/**
 * The page's markup with each {{Name}} written as that text of the views' table
 * (session/UiTexts.cpp), escaped for HTML, every character outside ASCII as a reference.
 * @param {string} markup
 */
function withTexts(markup) {
  return markup.replace(/\{\{(\w+)\}\}/g, (_, /** @type {string} */ name) => {
    const text = layout.texts[name];
    if (text === undefined) throw new Error(`index.html names {{${name}}}, which no text has`);
    return text.replace(
      /[&<>"\u{80}-\u{10ffff}]/gu,
      (c) => `&#x${/** @type {number} */ (c.codePointAt(0)).toString(16)};`,
    );
  });
}
/** Replaces the one match of `pattern` in `text`, which must be there. */
function replaceOnce(text, pattern, replacement) {
  if (!pattern.test(text)) throw new Error(`index.html has no ${pattern}`);
  return text.replace(pattern, () => replacement);
}
let html = withTexts(read(join(pageDir, "index.html")));
html = replaceOnce(
  html,
  /<link rel="stylesheet" href="kelmora\.css"\s*\/?>/,
  `<style>\n${style}</style>`,
);
html = replaceOnce(
  html,
  /<script type="module" src="main\.js"><\/script>/,
  `${bytesBlock}\n<script>\n${classicScript}</script>`,
);
if (/[^\0-\x7f]/.test(html))
  throw new Error("the page's markup or style holds a character outside ASCII");
// All ASCII, so any ASCII-compatible encoding reads it alike; the single-byte one spares the
// engines the UTF-8 decoding of the whole file before its parse (some 5 ms in Chromium).
html = replaceOnce(html, /<meta charset="utf-8" \/>/, '<meta charset="windows-1252" />');
writeFileSync(join(outDir, "kelmora.html"), html);

// The hosted folder as an installable app: a manifest with the program's own icon, and a service
// worker that caches the page's files for offline use, its cache named by their content.
const icon = join(pageDir, "../app/icons/kelmora.svg");
mkdirSync(join(site, "icons"), { recursive: true });
copyFileSync(icon, join(site, "icons/kelmora.svg"));
const manifest = {
  name: "Kelmora",
  short_name: "Kelmora",
  description:
    "Estimates the sine by Lagrange interpolation over a table, with its working, convergence and error bound",
  start_url: "./",
  scope: "./",
  display: "standalone",
  theme_color: "#1c457a",
  background_color: "#f0f0f0",
  icons: [{ src: "icons/kelmora.svg", sizes: "any", type: "image/svg+xml", purpose: "any" }],
};
writeFileSync(join(site, "manifest.webmanifest"), `${JSON.stringify(manifest, null, 2)}\n`);
copyFileSync(join(pageDir, "install/install.js"), join(site, "install.js"));
let hosted = withTexts(read(join(pageDir, "index.html")));
hosted = replaceOnce(
  hosted,
  /<link rel="stylesheet" href="kelmora\.css"\s*\/?>/,
  `<link rel="stylesheet" href="kelmora.css" />\n    <link rel="manifest" href="manifest.webmanifest" />\n    <meta name="theme-color" content="${manifest.theme_color}" />\n    <script src="install.js" defer></script>`,
);
writeFileSync(join(site, "index.html"), hosted);
const cached = [
  "index.html",
  "kelmora.css",
  "layout.js",
  "kelmora-core.js",
  "kelmora-core.wasm",
  "kelmora-core.more.wasm",
  "manifest.webmanifest",
  "install.js",
  "icons/kelmora.svg",
  ...modules.filter((file) => file !== "layout.js"),
].filter((file, i, all) => all.indexOf(file) === i);
const { createHash } = await import("node:crypto");
const digest = createHash("sha256");
for (const file of cached) digest.update(file).update(readFileSync(join(site, file)));
const worker = read(join(pageDir, "install/serviceworker.js"))
  .replace("__KELMORA_CACHE__", `kelmora-${digest.digest("hex").slice(0, 16)}`)
  .replace("__KELMORA_FILES__", JSON.stringify(["./", ...cached]));
writeFileSync(join(site, "serviceworker.js"), worker);
