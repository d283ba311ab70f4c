// The page's binding of the module, in Node: its declarations written from the module's tables
// (a field renamed there fails the page's type check), and the calls' own rules (arguments read
// whole, objects freed once).
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  writeFileSync,
} from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import ts from "typescript";
import { buildDir } from "./browser.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
const generated = join(root, "build/pagecore/types/kelmora-core.d.ts");

/**
 * The page's modules type-checked as pagetools/jsconfig.json checks them, against the declarations
 * given: each error as "file(line): message".
 * @param {string} declarations
 */
function typeErrors(declarations) {
  const types = join(mkdtempSync(join(tmpdir(), "kelmora-types-")), "types");
  mkdirSync(types);
  writeFileSync(join(types, "kelmora-core.d.ts"), declarations);
  const page = join(root, "page");
  const config = ts.parseJsonConfigFileContent(
    JSON.parse(readFileSync(join(root, "pagetools/jsconfig.json"), "utf8")),
    ts.sys,
    join(root, "pagetools"),
  );
  const files = readdirSync(page)
    .filter((name) => /\.(js|d\.ts)$/.test(name))
    .map((name) => join(page, name));
  const program = ts.createProgram([...files, join(types, "kelmora-core.d.ts")], {
    ...config.options,
    rootDirs: [page, types],
  });
  return ts.getPreEmitDiagnostics(program).map((d) => {
    const message = ts.flattenDiagnosticMessageText(d.messageText, " ");
    if (!d.file || d.start === undefined) return message;
    const { line } = d.file.getLineAndCharacterOfPosition(d.start);
    return `${d.file.fileName.slice(root.length + 1)}(${line + 1}): ${message}`;
  });
}

test("a field renamed or retyped in the module's tables fails the page's type check", () => {
  assert.ok(existsSync(generated), `${generated} is missing: build build/ first`);
  const declarations = readFileSync(generated, "utf8");
  assert.deepEqual(typeErrors(declarations), []);
  // As kelmora-binding-types would write them had CheckResult.markAt been renamed in its field
  // table, and CheckRow.row become a number.
  const drifted = declarations
    .replace("  markAt: number | null;", "  markAtUnits: number | null;")
    .replace(/(interface CheckRow \{\n  row: )string/, "$1number");
  assert.notEqual(drifted, declarations);
  const errors = typeErrors(drifted);
  assert.ok(
    errors.some((e) => /^page\/check\.js\(\d+\): Property 'markAt' does not exist/.test(e)),
    errors.join("\n"),
  );
  assert.ok(
    errors.some((e) => /^page\/check\.js\(\d+\): .*'number'.*'string'/.test(e)),
    errors.join("\n"),
  );
});

/** The module as the hosted page gets it, made in Node from the built folder's files. */
async function loadCore() {
  const site = join(buildDir, "site");
  // The module's glue reads these in Node, where an ES module has neither.
  Object.assign(globalThis, { __dirname: site, require: createRequire(import.meta.url) });
  const { default: KelmoraCore } = await import(pathToFileURL(join(site, "kelmora-core.js")).href);
  const [first, more] = ["kelmora-core.wasm", "kelmora-core.more.wasm"].map(
    (file) => new WebAssembly.Module(readFileSync(join(site, file))),
  );
  const { withSecondPart } = await import(pathToFileURL(join(root, "page/coreparts.js")).href);
  const exports = await KelmoraCore({
    instantiateWasm(
      /** @type {WebAssembly.Imports} */ imports,
      /** @type {(instance: WebAssembly.Instance) => void} */ receive,
    ) {
      const second = withSecondPart(imports, () => more);
      const instance = new WebAssembly.Instance(first, imports);
      second.firstMade(instance);
      receive(instance);
      return {};
    },
  });
  const { bindCore } = await import(pathToFileURL(join(root, "page/corebinding.js")).href);
  return bindCore(exports);
}

test("a call reads its arguments whole, and the page frees what it made once", async () => {
  const core = await loadCore();
  const grid = new core.GridModel(3, 5);
  assert.equal(grid.rowCount(), 5);
  assert.throws(() => grid.cell(1, 2, 3), {
    message: "The core was called with more arguments than cell takes.",
  });
  assert.throws(() => grid.cell(1), {
    message: "The core was called with an argument of the wrong kind.",
  });
  assert.throws(() => grid.setCell(1, "2", "x"), {
    message: "The core was called with an argument of the wrong kind.",
  });
  // Numbers cross bit for bit, a mark as its one character.
  assert.equal(core.formatDecimals(0.1 + 0.2, 6, ","), "0,300000");
  assert.equal(core.usableDecimalMark(";"), ";");
  assert.equal(core.usableDecimalMark("5"), null);

  grid.delete();
  assert.throws(() => grid.rowCount(), {
    message: "The core was called on an object already freed.",
  });
  const session = new core.WindowSession(",");
  assert.throws(() => session.stringGrid1().delete(), {
    message: "This GridModel belongs to another object.",
  });
  session.delete();
  assert.throws(() => session.formShow(), { message: /already freed/ });
});
